// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QCoreApplication;

// Qt's own texts (system error reasons, standard buttons, context menus) in Russian, whatever
// the user's language: the program speaks only Russian. Where Qt's translations are neither
// installed nor built in (the Windows build has them inside), Qt keeps its English.
void installRussianQtTranslations(QCoreApplication &app);
