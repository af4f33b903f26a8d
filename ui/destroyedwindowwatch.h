#pragma once

#include <QAbstractNativeEventFilter>
#include <QtGlobal>

class QWidget;

// Ends the program when the window system destroys the window from outside (a tool closing
// it, its connection's window killed): Qt does not notice, and the process would linger with
// no window, as if still running the questionnaire.
class DestroyedWindowWatch : public QAbstractNativeEventFilter {
public:
    explicit DestroyedWindowWatch(const QWidget *window);

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    const QWidget *window;
};
