// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "outerframe.h"

#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

OuterFrame::OuterFrame(QWidget *window) : QObject(window), window(window) {}

void OuterFrame::centreBeforeFirstShow()
{
    fit();
    topLeft = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, outer,
                                  window->screen()->availableGeometry())
                  .topLeft();
    // Before the native window exists, a move places the frame's corner, not the client's:
    // the first place the respondent sees is the centred one, however late the frame comes.
    window->move(topLeft);
}

void OuterFrame::followFrame()
{
    window->windowHandle()->installEventFilter(this);
    window->installEventFilter(this);
    followMargins(); // offscreen knows its margins now; an X11 window manager only after mapping
}

void OuterFrame::setOuterSize(QSize size)
{
    outer = size;
    fit();
}

void OuterFrame::fit()
{
    applied = margins();
    window->setFixedSize(clientSize(applied));
}

QSize OuterFrame::clientSize(QMargins frame) const
{
    return clientSizeFor(outer, frame, needed());
}

void OuterFrame::followMargins()
{
    if (!window->isVisible() || margins() == applied)
        return;
    fit();
    // QWidget::move() would compare with a frame it may still think is the old one, and stay.
    window->windowHandle()->setFramePosition(topLeft);
}

bool OuterFrame::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == window->windowHandle() && event->type() == QEvent::Expose) ||
        (watched == window && event->type() == QEvent::Move))
        followMargins();
    return false;
}

QMargins OuterFrame::margins() const
{
    return window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
}

QSize OuterFrame::needed() const
{
    const QRect controls = window->childrenRect();
    if (controls.isNull())
        return {};
    return {controls.right() + 1 + Spare, controls.bottom() + 1 + Spare};
}
