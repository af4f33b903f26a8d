// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QSize>

#include <memory>

class QAbstractNativeEventFilter;
class QWidget;

// The client size for a window of the given outer size under a frame with these margins: the
// outer size less the frame, grown by just the shortfall where that would cut a control
// reaching to `needed`.
[[nodiscard]] constexpr QSize clientSizeFor(QSize outer, QMargins frame, QSize needed)
{
    return outer.shrunkBy(frame).expandedTo(needed);
}

// Holds a top-level window at a fixed outer size, frame and title bar included, centred in
// its screen's free area (the screen less its panels) when first shown. The frame's margins
// are known only once the window manager has framed the window, and change with its theme,
// so the client size follows them; the frame's top-left corner stays wherever it is, moved
// by the user or not. A frame too thick for the outer size never cuts a visible control:
// the window then grows by just the shortfall. The window only says which outer size it
// wants, once its controls for that state are in place; the rest happens here. It watches
// the native window for the frame's changes.
class OuterFrame : public QObject {
    Q_OBJECT

public:
    explicit OuterFrame(QWidget *framed);
    ~OuterFrame() override;

    // Sets the outer size and fits the client area to it and to the visible controls; a
    // shown window keeps its top-left corner.
    void setOuterSize(QSize outer);
    // The client size this window takes, with its controls as they are, under such a frame.
    [[nodiscard]] QSize clientSize(QMargins frame) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void firstShow();
    void fit();
    void followMargins();
    [[nodiscard]] QMargins margins() const;
    [[nodiscard]] QSize needed() const;

    QWidget *window;
    QSize outer;
    // Where the frame's top-left corner goes, and where it went before the window's last move.
    QPoint corner;
    QPoint cornerBeforeLastMove;
    QPoint lastMove;
    bool shown = false;
    QMargins applied{-1, -1, -1, -1};
    // Whether the size has been asked for again since the last fit, after the window system
    // set another.
    bool sizeAskedAgain = false;
    std::unique_ptr<QAbstractNativeEventFilter> nativeWatch;
};
