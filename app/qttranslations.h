#pragma once

class QCoreApplication;

// Qt's own texts (system error reasons, standard buttons, context menus) in Russian, whatever
// the user's language: the program speaks only Russian. Where Qt's translations are neither
// installed nor built in (the Windows build has them inside), Qt keeps its English.
void installRussianQtTranslations(QCoreApplication &app);
