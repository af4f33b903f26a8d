// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void installRussianQtTranslations(QCoreApplication &app)
{
    auto *translator = new QTranslator(&app);
    const auto loadFrom = [translator](const QString &directory) {
        return translator->load(QLocale(QLocale::Russian, QLocale::Russia),
                                QStringLiteral("qtbase"), QStringLiteral("_"), directory);
    };
    // Qt's installed translations, else the copy built into the Windows exe.
    if (loadFrom(QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        loadFrom(QStringLiteral(":/translations")))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
