// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"

#include "app/platformchoice.h"
#include "app/qttranslations.h"
#include "app/windowslook.h"
#include "displaycheck.h"

#include "questionnaire/questionnaire.h"
#include "report/reportfile.h"

std::unique_ptr<QApplication> startApplication(int &argc, char **argv)
{
    report::ignoreFileSizeSignal();
    requestPlatform();
    // Qt 6.4 reads the accessibility bus's status only as it starts and misses its later
    // changes: a screen reader started after the program would never hear it. So the program
    // joins the bus whenever there is one, as GTK programs do.
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    auto app = applicationOrExit(argc, argv);
    installRussianQtTranslations(*app);
    keepWindowsLook();
    QApplication::setApplicationDisplayName(QString::fromUtf8(questionnaire::Title));
    QGuiApplication::setDesktopFileName(QStringLiteral("zuv"));
    return app;
}
