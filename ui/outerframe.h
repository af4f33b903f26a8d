// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QSize>

class QWidget;

// The client size for a window of the given outer size under a frame with these margins: the
// outer size less the frame, grown by just the shortfall where that would not hold `needed`.
[[nodiscard]] constexpr QSize clientSizeFor(QSize outer, QMargins frame, QSize needed)
{
    return outer.shrunkBy(frame).expandedTo(needed);
}

// Holds a top-level window at a fixed outer size, frame and title bar included, centred on its
// screen. The frame's margins are known only once the window manager has framed the window,
// and change with its theme, so the client size follows them, keeping the frame's top-left
// corner. A frame too thick for the outer size never hides a visible control: the window then
// grows by the shortfall.
class OuterFrame : public QObject {
    Q_OBJECT

public:
    // Room left between the visible controls and the client area's right and bottom edges.
    static constexpr int Spare = 4;

    explicit OuterFrame(QWidget *window);

    // Places the window centred on its screen; call just before it is first shown, while
    // the window system can still be told where its frame goes.
    void centreBeforeFirstShow();
    // Starts following the frame; call once the window is shown.
    void followFrame();
    // Changes the outer size; a shown window keeps its top-left corner.
    void setOuterSize(QSize outer);
    [[nodiscard]] QSize outerSize() const { return outer; }
    // Fits the client area again, once the window's visible controls have changed.
    void fit();
    // Fits again if the margins have changed since the last fit.
    void followMargins();
    // The client size this window takes, with its controls as they are, under such a frame.
    [[nodiscard]] QSize clientSize(QMargins frame) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[nodiscard]] QMargins margins() const;
    [[nodiscard]] QSize needed() const;

    QWidget *window;
    QSize outer;
    QPoint topLeft;
    QMargins applied{-1, -1, -1, -1};
};
