#include "outerframe.h"

#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

OuterFrame::OuterFrame(QWidget *window) : QObject(window), window(window) {}

void OuterFrame::centreBeforeFirstShow()
{
    window->winId();
    window->windowHandle()->installEventFilter(this);
    window->installEventFilter(this);
    apply(); // offscreen knows its margins now; an X11 window manager only after mapping
    topLeft = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, outer,
                                  window->screen()->availableGeometry())
                  .topLeft();
    window->move(topLeft);
}

void OuterFrame::setOuterSize(QSize size)
{
    outer = size;
    apply();
}

bool OuterFrame::eventFilter(QObject *watched, QEvent *event)
{
    const bool framed = (watched == window->windowHandle() && event->type() == QEvent::Expose) ||
                        (watched == window && event->type() == QEvent::Move);
    if (framed && window->isVisible() && margins() != applied) {
        apply();
        window->move(topLeft);
    }
    return false;
}

QMargins OuterFrame::margins() const
{
    return window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
}

void OuterFrame::apply()
{
    applied = margins();
    window->setFixedSize(outer.shrunkBy(applied));
}
