// check --watch: the program checks again as the table files are saved, in place or by a rename, reports a
// folder that disappears and waits for it, and ends with status 0 on Ctrl+C.
#include "pages/categories/Categories.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <signal.h>

namespace {

// A rods table of one rod whose type is `type`: a type above 7 is a problem that the check reports.
QByteArray rods(const QByteArray& type) {
    QByteArray bytes = "1\r\nRod\r\n" + type + "\r\n";
    for (int column = 2; column < describe(Category::Rods).columns; ++column) {
        bytes += column == 12 ? "0\r\n" : "\r\n";
    }
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Writes the ten tables, clean but for the rod's type.
void writeTables(const QString& folder, const QByteArray& rodType) {
    QDir().mkpath(folder);
    for (Category category : pageOrder()) {
        writeFile(QDir(folder).filePath(qtText(describe(category).tableFile)), "0\r\n");
    }
    writeFile(QDir(folder).filePath(QStringLiteral("rods.st3")), rods(rodType));
}

// The program watching a folder; what it writes is read as it comes.
class Watching {
public:
    explicit Watching(const QString& root) {
        m_program.setWorkingDirectory(root);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("BRENK_WATCH_DEBOUNCE_MS"), QStringLiteral("50"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root);
        m_program.setProcessEnvironment(environment);
        m_program.start(QStringLiteral(BRENK_PROGRAM), {QStringLiteral("check"), QStringLiteral("--watch"),
                                                        QStringLiteral("--tables"), QStringLiteral("tables")});
    }
    ~Watching() {
        if (m_program.state() != QProcess::NotRunning) {
            m_program.kill();
            m_program.waitForFinished();
        }
    }

    // Waits until standard output (or error) holds `text`, for a generous time: only a fault takes that long.
    bool waitFor(const QString& text, bool onError = false) {
        const QDeadlineTimer deadline(30000);
        while (!(onError ? m_err : m_out).contains(text) && !deadline.hasExpired()) {
            m_program.waitForReadyRead(100);
            m_out += QString::fromUtf8(m_program.readAllStandardOutput());
            m_err += QString::fromUtf8(m_program.readAllStandardError());
        }
        return (onError ? m_err : m_out).contains(text);
    }

    // Ctrl+C, and the exit status it ends with.
    int interrupt() {
        ::kill(pid_t(m_program.processId()), SIGINT);
        if (!m_program.waitForFinished(30000) || m_program.exitStatus() != QProcess::NormalExit) {
            return -1;
        }
        return m_program.exitCode();
    }

    // The exit status once the program has ended by itself.
    int exitStatus() {
        if ((m_program.state() != QProcess::NotRunning && !m_program.waitForFinished(30000)) ||
            m_program.exitStatus() != QProcess::NormalExit) {
            return -1;
        }
        return m_program.exitCode();
    }

    QString out() const { return m_out; }
    QString err() const { return m_err; }

private:
    QProcess m_program;
    QString m_out;
    QString m_err;
};

QString problem(const char* type) {
    return QStringLiteral("rods.st3:3: Rod type: code \"%1\" is not listed").arg(QLatin1String(type));
}

} // namespace

class TestCheckWatch : public QObject {
    Q_OBJECT

private slots:
    void checksAgainOnSave_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("saved in place") << "in place";
        QTest::newRow("saved by a rename") << "rename";
        QTest::newRow("folder deleted and made again") << "folder";
    }
    void checksAgainOnSave() {
        QFETCH(QString, how);
        QTemporaryDir root;
        const QString tables = root.filePath(QStringLiteral("tables"));
        writeTables(tables, "10");
        Watching watching(root.path());
        QVERIFY2(watching.waitFor(problem("10")), qPrintable(watching.out() + watching.err()));
        QVERIFY(!watching.out().contains(QStringLiteral("---")));

        const QString rodsFile = QDir(tables).filePath(QStringLiteral("rods.st3"));
        if (how == u"in place") {
            writeFile(rodsFile, rods("8"));
        } else if (how == u"rename") {
            writeFile(rodsFile + QStringLiteral(".new"), rods("8"));
            QCOMPARE(std::rename(QFile::encodeName(rodsFile + QStringLiteral(".new")).constData(),
                                 QFile::encodeName(rodsFile).constData()),
                     0);
        } else {
            QVERIFY(QDir(tables).removeRecursively());
            QVERIFY2(watching.waitFor(QStringLiteral("no such folder: tables; watching for it to come back"), true),
                     qPrintable(watching.err()));
            writeTables(tables, "8");
        }
        QVERIFY2(watching.waitFor(problem("8")), qPrintable(watching.out() + watching.err()));
        // A separator with the time stands before the new report.
        const QString out = watching.out();
        const qsizetype separator = out.indexOf(QRegularExpression(QStringLiteral("--- \\d\\d:\\d\\d:\\d\\d ---\n")));
        QVERIFY2(separator > out.indexOf(problem("10")) && separator < out.lastIndexOf(problem("8")), qPrintable(out));

        // A second save in place after a rename: the new file is watched too.
        writeFile(rodsFile, rods("9"));
        QVERIFY2(watching.waitFor(problem("9")), qPrintable(watching.out() + watching.err()));
        QCOMPARE(watching.interrupt(), 0);
    }

    // A folder that is not there at the start is a mistyped name, not one to wait for.
    void missingFolderAtTheStart() {
        QTemporaryDir root;
        Watching watching(root.path());
        QVERIFY(watching.waitFor(QStringLiteral("brenk-rudida: no such folder: tables\n"), true));
        QCOMPARE(watching.exitStatus(), 2);
    }
};

QTEST_GUILESS_MAIN(TestCheckWatch)
#include "tst_checkwatch.moc"
