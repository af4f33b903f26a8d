// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/platformchoice.h"
#include "app/qttranslations.h"

#include <QRegularExpression>
#include <QTest>

Q_DECLARE_METATYPE(System)

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void platformChoice_data();
    void platformChoice();
    void qtSpeaksRussian();
};

void TestStartup::platformChoice_data()
{
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("session");
    QTest::addColumn<QByteArray>("x11");
    QTest::addColumn<System>("system");
    QTest::addColumn<QByteArray>("request");

    // On Wayland the window could be neither centred nor held at its outer size.
    QTest::newRow("Wayland and Xwayland: X11 first, Wayland if X11 fails")
        << QByteArray() << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray(":0")
        << System::Unix << QByteArray("xcb;wayland");
    QTest::newRow("Wayland session named only by XDG_SESSION_TYPE, X11 there")
        << QByteArray() << QByteArray() << QByteArray("wayland") << QByteArray(":1") << System::Unix
        << QByteArray("xcb;wayland");
    // Qt alone would try X11 there and call a missing Wayland plugin a missing display.
    QTest::newRow("Wayland only: Wayland")
        << QByteArray() << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray()
        << System::Unix << QByteArray("wayland");
    QTest::newRow("Wayland only, no XDG_SESSION_TYPE: Wayland")
        << QByteArray() << QByteArray("wayland-0") << QByteArray() << QByteArray() << System::Unix
        << QByteArray("wayland");
    QTest::newRow("Wayland session named only by XDG_SESSION_TYPE, no display: Qt's own choice")
        << QByteArray() << QByteArray() << QByteArray("wayland") << QByteArray() << System::Unix
        << QByteArray();
    QTest::newRow("X11 only: Qt's own choice") << QByteArray() << QByteArray() << QByteArray("x11")
                                               << QByteArray(":0") << System::Unix << QByteArray();
    QTest::newRow("the user chose Wayland: kept")
        << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray("wayland")
        << QByteArray(":0") << System::Unix << QByteArray();
    QTest::newRow("the user chose offscreen: kept")
        << QByteArray("offscreen") << QByteArray("wayland-0") << QByteArray() << QByteArray(":0")
        << System::Unix << QByteArray();
    QTest::newRow("no display at all: Qt's own choice, and its failure")
        << QByteArray() << QByteArray() << QByteArray() << QByteArray() << System::Unix
        << QByteArray();
    // The layout is measured with GDI's fonts; Qt 6.8 alone would read DirectWrite's.
    QTest::newRow("Windows: GDI's font database")
        << QByteArray() << QByteArray() << QByteArray() << QByteArray() << System::Windows
        << QByteArray("windows:fontengine=gdi");
    // Wine hands Linux's display variables on to Windows programs.
    QTest::newRow("Windows under Wine on Wayland: GDI's font database still")
        << QByteArray() << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray(":0")
        << System::Windows << QByteArray("windows:fontengine=gdi");
    QTest::newRow("the user chose DirectWrite's fonts on Windows: kept")
        << QByteArray("windows") << QByteArray() << QByteArray() << QByteArray() << System::Windows
        << QByteArray();
}

void TestStartup::platformChoice()
{
    QFETCH(QByteArray, chosen);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, session);
    QFETCH(QByteArray, x11);
    QFETCH(System, system);
    QFETCH(QByteArray, request);

    QCOMPARE(platformRequest({chosen, wayland, session, x11}, system), request);
}

// Qt words the report's failure reasons; without its Russian texts (installed with Qt on Linux,
// built into the Windows exe) the respondent would read English.
void TestStartup::qtSpeaksRussian()
{
    installRussianQtTranslations(*QCoreApplication::instance());
    const QString reason =
        QCoreApplication::translate("QSaveFile", "Filename refers to a directory");
    QVERIFY2(reason.contains(QRegularExpression("[а-я]")), qPrintable(reason));
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
