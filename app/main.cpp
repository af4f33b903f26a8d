#include "report/reportfile.h"
#include "ui/tform1.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    // Without a display Qt aborts with a long plugin message; say it plainly instead.
    const auto unset = [](const char *name) { return qEnvironmentVariableIsEmpty(name); };
    if (unset("DISPLAY") && unset("WAYLAND_DISPLAY") && unset("QT_QPA_PLATFORM")) {
        std::fputs("Нет графического дисплея: окно опросника показать негде.\n", stderr);
        return EXIT_FAILURE;
    }

    report::ignoreFileSizeSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QString::fromUtf8(ProgramTitle));
    TForm1 Form1;
    Form1.showCentred();
    return app.exec();
}
