// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "outerframe.h"

#include "windowwatch.h"

#include <QAbstractNativeEventFilter>
#include <QEvent>
#include <QMoveEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <utility>

OuterFrame::OuterFrame(QWidget *framed) : QObject(framed), window(framed)
{
    window->installEventFilter(this);
    NativeWindowEvents events;
    // A theme change of the window manager shows only as a changed property of the window,
    // the frame extents, which Qt has yet to read when told: fit once it has.
    events.propertyChanged = [this] {
        QMetaObject::invokeMethod(this, &OuterFrame::followMargins, Qt::QueuedConnection);
    };
    nativeWatch = watchNativeWindow(window, std::move(events));
}

OuterFrame::~OuterFrame() = default;

// Before the native window exists, a move places the frame's corner, not the client's, so the
// first place the respondent sees is the centred one, however late the frame comes.
void OuterFrame::setOuterSize(QSize size)
{
    outer = size;
    if (!window->testAttribute(Qt::WA_WState_Created)) {
        corner = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, outer,
                                     window->screen()->availableGeometry())
                     .topLeft();
        window->move(corner);
    }
    fit();
}

void OuterFrame::fit()
{
    applied = margins();
    sizeAskedAgain = false;
    window->setFixedSize(clientSize(applied));
}

QSize OuterFrame::clientSize(QMargins frame) const
{
    return clientSizeFor(outer, frame, needed());
}

// On the first show the controls are in place and the native window exists, not yet mapped.
void OuterFrame::firstShow()
{
    shown = true;
    fit();
    window->windowHandle()->installEventFilter(this);
}

// Some window managers keep the client where it is when the frame changes, so the frame's
// corner moves: put it back where it was, the centre or where the user has moved the window.
void OuterFrame::followMargins()
{
    const QMargins now = margins();
    if (!window->isVisible() || now == applied)
        return;
    // Others keep the frame and move the client inside it, some (openbox) before they tell of
    // the new frame: a last move by just the frame's growth was the frame's, not the user's.
    if (!applied.isNull() &&
        lastMove == QPoint(now.left() - applied.left(), now.top() - applied.top()))
        corner = cornerBeforeLastMove;
    fit();
    // QWidget::move() would compare with a frame it may still think is the old one, and stay.
    window->windowHandle()->setFramePosition(corner);
}

bool OuterFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window && event->type() == QEvent::Show && !shown) {
        firstShow();
    } else if (watched == window && event->type() == QEvent::Move) {
        // Moved under the frame it has been fitted to: by the user or the window manager.
        // Unframed, it still stands where the frame's corner is to go.
        if (margins() == applied && !applied.isNull()) {
            const auto *move = static_cast<const QMoveEvent *>(event);
            lastMove = move->pos() - move->oldPos();
            cornerBeforeLastMove = corner;
            corner = window->windowHandle()->framePosition();
        } else {
            followMargins();
        }
    } else if (watched == window->windowHandle() && event->type() == QEvent::Expose) {
        followMargins();
    } else if (watched == window && event->type() == QEvent::Resize &&
               window->size() != window->minimumSize() && !sizeAskedAgain) {
        // Resized by the window system against its fixed size. mutter's configure as it
        // activates a Wayland window still carries the size it had before the program's last
        // resize, whose new limits take effect only with the next frame, and Qt 6.8 takes that
        // size up: once Qt is done with the configure, back to the size of this state (which
        // setFixedSize() would not do, its limits being unchanged). Asked once per fit, so a
        // window manager that insists has the last word instead of a resize loop.
        sizeAskedAgain = true;
        QMetaObject::invokeMethod(
            this, [this] { window->resize(window->minimumSize()); }, Qt::QueuedConnection);
    }
    return false;
}

QMargins OuterFrame::margins() const
{
    return window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
}

// Touching the client area's edge cuts nothing: a control needs room up to its own edge.
QSize OuterFrame::needed() const
{
    const QRect controls = window->childrenRect();
    if (controls.isNull())
        return {};
    return {controls.right() + 1, controls.bottom() + 1};
}
