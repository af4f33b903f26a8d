#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QSize>

class QWidget;

// Holds a top-level window at a fixed outer size, frame and title bar included. The frame's
// margins are known only once the window manager has framed the window, so the client size
// is corrected when they become known, keeping the frame's top-left corner.
class OuterFrame : public QObject {
    Q_OBJECT

public:
    explicit OuterFrame(QWidget *window);

    // Places the window centred on its screen and starts following its frame; call just
    // before the window is first shown.
    void centreBeforeFirstShow();
    // Changes the outer size; a shown window keeps its top-left corner.
    void setOuterSize(QSize outer);
    [[nodiscard]] QSize outerSize() const { return outer; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[nodiscard]] QMargins margins() const;
    void apply();

    QWidget *window;
    QSize outer;
    QPoint topLeft;
    QMargins applied{-1, -1, -1, -1};
};
