#include "app/platformchoice.h"

#include <QTest>

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void platformChoice_data();
    void platformChoice();
};

void TestStartup::platformChoice_data()
{
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("session");
    QTest::addColumn<QByteArray>("x11");
    QTest::addColumn<QByteArray>("request");

    // On Wayland the window could be neither centred nor held at its outer size.
    QTest::newRow("Wayland and Xwayland: X11 first, Wayland if X11 fails")
        << QByteArray() << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray(":0")
        << QByteArray("xcb;wayland");
    QTest::newRow("Wayland session named only by XDG_SESSION_TYPE, X11 there")
        << QByteArray() << QByteArray() << QByteArray("wayland") << QByteArray(":1")
        << QByteArray("xcb;wayland");
    QTest::newRow("Wayland only: Qt's own choice")
        << QByteArray() << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray()
        << QByteArray();
    QTest::newRow("X11 only: Qt's own choice")
        << QByteArray() << QByteArray() << QByteArray("x11") << QByteArray(":0") << QByteArray();
    QTest::newRow("the user chose Wayland: kept")
        << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray("wayland")
        << QByteArray(":0") << QByteArray();
    QTest::newRow("the user chose offscreen: kept")
        << QByteArray("offscreen") << QByteArray("wayland-0") << QByteArray() << QByteArray(":0")
        << QByteArray();
    QTest::newRow("no display at all: Qt's own choice, and its failure")
        << QByteArray() << QByteArray() << QByteArray() << QByteArray() << QByteArray();
}

void TestStartup::platformChoice()
{
    QFETCH(QByteArray, chosen);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, session);
    QFETCH(QByteArray, x11);
    QFETCH(QByteArray, request);

    QCOMPARE(platformRequest({chosen, wayland, session, x11}), request);
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
