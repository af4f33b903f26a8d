#include "displaycheck.h"
#include "report/reportfile.h"
#include "ui/tform1.h"

int main(int argc, char *argv[])
{
    report::ignoreFileSizeSignal();
    const auto app = applicationOrExit(argc, argv);
    QApplication::setApplicationDisplayName(QString::fromUtf8(ProgramTitle));
    QGuiApplication::setDesktopFileName(QStringLiteral("zuv"));
    TForm1 Form1;
    Form1.show();
    return app->exec();
}
