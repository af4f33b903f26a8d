#include "displaycheck.h"

#include <QList>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> held;

// Qt's only fatal message while the application is made is the failed platform plugin.
void holdWhileConnecting(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fputs("Нет доступного графического дисплея: окно опросника показать негде.\n", stderr);
        std::_Exit(EXIT_FAILURE);
    }
    held.append({type, context.category, text});
}

} // namespace

std::unique_ptr<QApplication> applicationOrExit(int &argc, char **argv)
{
    previousHandler = qInstallMessageHandler(holdWhileConnecting);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &message : std::exchange(held, {}))
        qt_message_output(message.type,
                          QMessageLogContext(nullptr, 0, nullptr, message.category.constData()),
                          message.text);
    return app;
}
