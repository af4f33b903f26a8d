// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "displaycheck.h"
#include "platformchoice.h"
#include "qttranslations.h"
#include "report/reportfile.h"
#include "ui/tform1.h"

int main(int argc, char *argv[])
{
    report::ignoreFileSizeSignal();
    if (const QByteArray platform = platformRequest(currentDisplayEnvironment());
        !platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    const auto app = applicationOrExit(argc, argv);
    installRussianQtTranslations(*app);
    QApplication::setApplicationDisplayName(QString::fromUtf8(ProgramTitle));
    QGuiApplication::setDesktopFileName(QStringLiteral("zuv"));
    TForm1 Form1;
    Form1.show();
    return app->exec();
}
