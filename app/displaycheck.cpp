// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "displaycheck.h"

#include <QList>
#include <QMutex>
#include <QRegularExpression>
#include <QStringList>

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
// Qt may report from its other threads while the application is made, as it starts them, and
// a thread may still be in the handler as it is taken away: such a late message goes on as
// any other.
QMutex heldLock;
QList<HeldMessage> held;
bool holding = false;

// A platform that cannot reach its display says so before the failure: X11 under its own
// category (qt.qpa.xcb), Wayland under none. A plugin that cannot be found or loaded says so
// only under the plugin loader's category, and names the plugin in quotes.
bool saysNoDisplay(const HeldMessage &message)
{
    return (message.category.startsWith("qt.qpa.") && message.category != "qt.qpa.plugin") ||
           message.text.startsWith(QLatin1String("Failed to create wl_display"));
}

QString firstLine()
{
    QStringList plugins;
    for (const HeldMessage &message : std::as_const(held)) {
        if (saysNoDisplay(message))
            return QStringLiteral(
                "Нет доступного графического дисплея: окно опросника показать негде.");
        if (message.category != "qt.qpa.plugin")
            continue;
        static const QRegularExpression quoted(QStringLiteral("\"([^\"]+)\""));
        const QString name = quoted.match(message.text).captured(1);
        if (!name.isEmpty() && !plugins.contains(name))
            plugins << name;
    }
    return QStringLiteral("Не удалось запустить модуль графической платформы Qt %1: окно "
                          "опросника показать негде.")
        .arg(plugins.isEmpty() ? QStringLiteral("(не назван)")
                               : "«" + plugins.join(QStringLiteral("», «")) + "»");
}

// As Qt's own context: a message without a category prints none.
QMessageLogContext contextOf(const HeldMessage &message)
{
    return {nullptr, 0, nullptr,
            message.category.isEmpty() ? nullptr : message.category.constData()};
}

void print(const QString &line)
{
    std::fputs(qPrintable(line + '\n'), stderr);
}

// Qt's only fatal message while the application is made is the failed platform plugin: the
// respondent's sentence first, then everything Qt said, as Qt would have printed it.
void holdWhileConnecting(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    QMutexLocker lock(&heldLock);
    if (!holding) {
        lock.unlock();
        qt_message_output(type, context, text);
        return;
    }
    if (type != QtFatalMsg) {
        held.append({type, context.category, text});
        return;
    }
    print(firstLine());
    for (const HeldMessage &message : std::as_const(held))
        print(qFormatLogMessage(message.type, contextOf(message), message.text));
    print(qFormatLogMessage(type, context, text));
    std::_Exit(EXIT_FAILURE);
}

} // namespace

std::unique_ptr<QApplication> applicationOrExit(int &argc, char **argv)
{
    holding = true;
    previousHandler = qInstallMessageHandler(holdWhileConnecting);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    const QList<HeldMessage> passedOn = [] {
        const QMutexLocker lock(&heldLock);
        holding = false;
        return std::exchange(held, {});
    }();
    for (const HeldMessage &message : passedOn)
        qt_message_output(message.type, contextOf(message), message.text);
    return app;
}
