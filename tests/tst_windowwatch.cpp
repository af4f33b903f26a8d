// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The native watch that tells of the window's end: what X11 tells of the window and Qt does
// not. The X server's own events are sent through Qt's native filters as Qt would send
// them; the real-window test destroys a real window.

#include "form1fixture.h"

// The window's own part, reached through ui_internals.
#include "windowend.h"

#include <QAbstractEventDispatcher>
#include <QSignalSpy>
#include <QTest>

#include <xcb/xcb.h>

namespace {

enum class Target { ThisWindow, AnotherWindow };

} // namespace

Q_DECLARE_METATYPE(Target)

class TestWindowWatch : public Form1Test {
    Q_OBJECT

private slots:
    void destroyedWindowIsTold_data();
    void destroyedWindowIsTold();
};

void TestWindowWatch::destroyedWindowIsTold_data()
{
    QTest::addColumn<QByteArray>("eventType");
    QTest::addColumn<int>("responseType");
    QTest::addColumn<Target>("target");
    QTest::addColumn<int>("told");

    const QByteArray x11("xcb_generic_event_t");
    const auto row = [](const char *name, const QByteArray &type, int response, Target target,
                        int told) { QTest::newRow(name) << type << response << target << told; };
    row("this window destroyed", x11, XCB_DESTROY_NOTIFY, Target::ThisWindow, 1);
    // Another client may send it as its own: the top bit marks such an event.
    row("this window destroyed, sent by another client", x11, XCB_DESTROY_NOTIFY | 0x80,
        Target::ThisWindow, 1);
    row("another window destroyed: not the program's end", x11, XCB_DESTROY_NOTIFY,
        Target::AnotherWindow, 0);
    row("this window's property changed: a new frame, not its end", x11, XCB_PROPERTY_NOTIFY,
        Target::ThisWindow, 0);
    row("this window unmapped: minimised, not ended", x11, XCB_UNMAP_NOTIFY, Target::ThisWindow, 0);
    row("not an X11 event at all", "windows_generic_MSG", XCB_DESTROY_NOTIFY, Target::ThisWindow,
        0);
}

// The program ends on the watch's word: a window destroyed behind Qt's back would otherwise
// leave it running with nothing on screen, and any other event taken for it would end a
// questionnaire in the middle.
void TestWindowWatch::destroyedWindowIsTold()
{
    QFETCH(QByteArray, eventType);
    QFETCH(int, responseType);
    QFETCH(Target, target);
    QFETCH(int, told);

    QVERIFY(showForm());
    const auto *end = form->findChild<WindowEnd *>();
    QVERIFY(end);
    QSignalSpy destroyed(end, &WindowEnd::windowDestroyed);

    // A property event names its window where a destroy or unmap event names the event's:
    // both fields hold it.
    xcb_destroy_notify_event_t event{};
    event.response_type = uint8_t(responseType);
    const auto id = xcb_window_t(form->winId());
    event.window = target == Target::ThisWindow ? id : id + 1;
    event.event = event.window;
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent(eventType, &event, &result);

    QCOMPARE(destroyed.count(), told);
}

QTEST_MAIN(TestWindowWatch)
#include "tst_windowwatch.moc"
