// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/reportfile.h"

#include "app/qttranslations.h"

#include "reportfixtures.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <functional>

using report::ReportError;

// Faults made on purpose around the report file: a full disk, a file-size limit, a directory
// that takes no new files. They need Unix facilities (mounts, resource limits). CTest runs the
// suite in a user and mount namespace of its own, where any user may mount a tmpfs.

namespace {

// Makes a fault around a directory holding an old report and returns what undoes it; returns
// nothing where the fault cannot be made (mounting outside such a namespace needs root).
using Fault = std::function<std::function<void()>(const QString &dir)>;

bool run(const QString &program, const QStringList &arguments)
{
    return QProcess::execute(program, arguments) == 0;
}

// Root, whether the real one or a namespace's, passes every permission check; without these
// capabilities the file system checks the modes as for anyone. Returns what restores them.
std::function<void()> dropPermissionOverrides()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> caps{};
    if (syscall(SYS_capget, &header, caps.data()) != 0)
        qFatal("cannot read the capabilities: %s", std::strerror(errno));
    const auto before = caps;
    caps[0].effective &= ~(1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH | 1U << CAP_FOWNER);
    if (syscall(SYS_capset, &header, caps.data()) != 0)
        qFatal("cannot drop the capabilities: %s", std::strerror(errno));
    return [header, before]() mutable { syscall(SYS_capset, &header, before.data()); };
}

} // namespace

Q_DECLARE_METATYPE(Fault)

class TestReportFaults : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void failureKeepsTheOldReport_data();
    void failureKeepsTheOldReport();
};

void TestReportFaults::initTestCase()
{
    report::ignoreFileSizeSignal();
    installRussianQtTranslations(*QCoreApplication::instance());
}

// Each fault must end in a ReportError that names the file and says why in Russian, whatever
// the locale, with the old report byte for byte as it was and no temporary file left beside it.
void TestReportFaults::failureKeepsTheOldReport_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("reason");

    // Buffered, the report's bytes fit in the write buffer and the shortfall had no reason.
    QTest::newRow("disk full to the last byte") << Fault([](const QString &dir) {
        if (!run("mount", {"-t", "tmpfs", "-o", "size=16k", "tmpfs", dir}))
            return std::function<void()>();
        writeBytes(QDir(dir).filePath("report.txt"), "old report\r\n");
        QFile file(QDir(dir).filePath("filler"));
        if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            const QByteArray page(4096, 'f');
            while (file.write(page) == page.size()) {
            }
            while (file.write(page.constData(), 1) == 1) {
            }
        }
        return std::function<void()>([dir] { run("umount", {dir}); });
    }) << "На диске не осталось свободного места.";

    // Left at its default, SIGXFSZ would end the process before any message.
    QTest::newRow("file-size limit below the report's size") << Fault([](const QString &dir) {
        writeBytes(QDir(dir).filePath("report.txt"), "old report\r\n");
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit limit = before;
        limit.rlim_cur = 300;
        setrlimit(RLIMIT_FSIZE, &limit);
        return std::function<void()>([before] { setrlimit(RLIMIT_FSIZE, &before); });
    }) << "Файл превысил наибольший допустимый размер.";

    // Written in place, the old report would be truncated before the new one was known to fit.
    QTest::newRow("directory takes no new files, report.txt writable")
        << Fault([](const QString &dir) {
               writeBytes(QDir(dir).filePath("report.txt"), "old report\r\n");
               QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                              QFile::ExeOther);
               const auto restoreCapabilities = dropPermissionOverrides();
               return std::function<void()>([dir, restoreCapabilities] {
                   restoreCapabilities();
                   QFile::setPermissions(dir,
                                         QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
               });
           })
        << "Нет прав на запись в эту папку или в этот файл.";

    QTest::newRow("read-only file system") << Fault([](const QString &dir) {
        if (!run("mount", {"-t", "tmpfs", "-o", "size=16k", "tmpfs", dir}))
            return std::function<void()>();
        writeBytes(QDir(dir).filePath("report.txt"), "old report\r\n");
        const auto unmount = [dir] { run("umount", {dir}); };
        if (!run("mount", {"-t", "tmpfs", "-o", "remount,ro", "tmpfs", dir})) {
            unmount();
            return std::function<void()>();
        }
        return std::function<void()>(unmount);
    }) << "Диск доступен только для чтения.";
}

void TestReportFaults::failureKeepsTheOldReport()
{
    QFETCH(Fault, fault);
    QFETCH(QString, reason);

    QTemporaryDir root;
    const QString dir = root.filePath("reports");
    QVERIFY(QDir().mkdir(dir));
    const QString path = QDir(dir).filePath("report.txt");

    const std::function<void()> undo = fault(dir);
    if (!undo)
        QSKIP("the fault cannot be made here: run the suite through ctest, which gives it a mount "
              "namespace");
    const auto guard = qScopeGuard(undo);
    const QStringList entries = entriesOf(dir);
    const QByteArray old = readAll(path);
    QCOMPARE(old, "old report\r\n");

    try {
        report::writeReport(allNoResultLines(), {path, path});
        QFAIL("the report was written despite the fault");
    } catch (const ReportError &e) {
        const QString message = QString::fromUtf8(e.what());
        QVERIFY2(message.contains("«" + path + "»"), qPrintable(message));
        QCOMPARE(message.section('\n', 1), reason);
    }
    QCOMPARE(readAll(path), old);
    QCOMPARE(entriesOf(dir), entries);
}

QTEST_GUILESS_MAIN(TestReportFaults)
#include "tst_reportfaults.moc"
