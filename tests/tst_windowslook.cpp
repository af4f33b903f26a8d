// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's look on the Windows the prefix plays (ZUV_WINDOWS: 10 or 11), whatever mode it
// asks programs for (ZUV_MODE: light or dark): the style the layout is measured in, and the
// window's own light colours as the screen shows them.

#include "form1fixture.h"

#include "lightpalette.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QOperatingSystemVersion>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QStyleHints>
#include <QTest>

namespace {

// The colour that covers most of the widget's area on the screen.
QColor commonestOnScreen(const QWidget *widget)
{
    const QPoint at = widget->mapToGlobal(QPoint());
    const QImage shot = widget->screen()
                            ->grabWindow(0, at.x(), at.y(), widget->width(), widget->height())
                            .toImage();
    QHash<QRgb, int> counts;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            ++counts[shot.pixel(x, y) | 0xff000000];
    QRgb commonest = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            commonest = it.key();
            most = it.value();
        }
    return QColor::fromRgb(commonest);
}

} // namespace

class TestWindowsLook : public Form1Test {
    Q_OBJECT

private slots:
    void prefixPlaysItsWindows();
    void chosenStyle();
    void lightOnScreen();
};

// Without this the checks below would pass in a prefix that plays neither mode.
void TestWindowsLook::prefixPlaysItsWindows()
{
    const bool eleven = qgetenv("ZUV_WINDOWS") == "11";
    QVERIFY2(eleven || qgetenv("ZUV_WINDOWS") == "10", "ZUV_WINDOWS is 10 or 11");
    QCOMPARE(QOperatingSystemVersion::current() >= QOperatingSystemVersion::Windows11, eleven);
    const bool dark = qgetenv("ZUV_MODE") == "dark";
    QVERIFY2(dark || qgetenv("ZUV_MODE") == "light", "ZUV_MODE is light or dark");
    const QSettings personal(
        "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
        QSettings::NativeFormat);
    QCOMPARE(personal.value("AppsUseLightTheme").toInt(), dark ? 0 : 1);
}

// Qt 6.8 would take its Windows 11 style on Windows 11, with other button sizes and margins.
void TestWindowsLook::chosenStyle()
{
    QCOMPARE(QApplication::style()->name(), QStringLiteral("windowsvista"));
}

// In dark mode Qt 6.8 would darken the title bar (on Windows 10 too, whose Vista style keeps
// its light palette), and with the Windows 11 style hand out a dark palette: the application's,
// which the error box and the save dialog start from, and the style's drawing of the window.
void TestWindowsLook::lightOnScreen()
{
    QCOMPARE(QGuiApplication::styleHints()->colorScheme(), Qt::ColorScheme::Light);
    const QPalette application = QApplication::palette();
    QVERIFY2(application.color(QPalette::Window).lightness() >
                 application.color(QPalette::WindowText).lightness(),
             "the application's palette is light");
    QVERIFY(showForm());
    QCOMPARE(form->palette(), lightPalette());
    QCOMPARE(commonestOnScreen(form.get()), ButtonFace);
    QCOMPARE(commonestOnScreen(control<QPlainTextEdit>(form.get(), "Memo1")->viewport()),
             ButtonFace);
}

QTEST_MAIN(TestWindowsLook)
#include "tst_windowslook.moc"
