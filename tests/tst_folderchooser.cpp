// The real folder chooser: its title, the instruction above the folders, where it opens and what it returns.
#include "ui/PlatformServices.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// The names a folder view shows at its root, as far as its model has loaded them.
QStringList shownNames(const QAbstractItemView* view) {
    QStringList names;
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        names << model->index(row, 0, view->rootIndex()).data().toString();
    }
    names.sort();
    return names;
}

} // namespace

class TestFolderChooser : public QObject {
    Q_OBJECT

private slots:
    void init();

    void showsInstructionAboveFoldersAtStartFolder();
    void cancelGivesEmptyText();
    void typedFolderIsReturnedNatively();

private:
    // Calls `step` with the chooser's dialog once it is open, then returns what ChooseFolder returned.
    QString choose(const std::function<void(QDialog*, QFileDialog*)>& step);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_start;
};

void TestFolderChooser::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_start = m_dir->filePath("drive_c");
    for (const char* folder : {"drive_c/.hidden", "drive_c/Program Files/Fishsim2"}) {
        QVERIFY(QDir(m_dir->path()).mkpath(folder));
    }
    QFile file(m_dir->filePath("drive_c/notes.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
}

QString TestFolderChooser::choose(const std::function<void(QDialog*, QFileDialog*)>& step) {
    QtFolderChooser chooser;
    QDialog* dialog = nullptr;
    bool stepping = false;
    // Whatever stays open (the dialog after its step, a message box on top of it, a dialog of another kind) is
    // cancelled, so that a fault fails the test instead of leaving it waiting.
    QTimer guard;
    guard.setInterval(50);
    QObject::connect(&guard, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && (modal != dialog || !stepping)) {
            modal->close();
        }
    });
    QTimer::singleShot(0, this, [&] {
        dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        auto* folders = qobject_cast<QFileDialog*>(dialog);
        if (dialog != nullptr && folders == nullptr) {
            folders = dialog->findChild<QFileDialog*>("folders");
        }
        guard.start();
        if (folders != nullptr) {
            stepping = true;
            step(dialog, folders);
            stepping = false;
        }
    });
    const QString chosen = chooser.ChooseFolder("Choose FS2 Folder", QDir::toNativeSeparators(m_start));
    if (dialog == nullptr) {
        qWarning("the chooser's dialog was not found");
        return QStringLiteral("<no dialog>");
    }
    return chosen;
}

void TestFolderChooser::showsInstructionAboveFoldersAtStartFolder() {
    QString title;
    Qt::WindowModality modality = Qt::NonModal;
    QString instruction;
    bool instructionAboveFolders = false;
    QString directory;
    QString typedName = "<unset>";
    QStringList names;
    const QString chosen = choose([&](QDialog* dialog, QFileDialog* folders) {
        title = dialog->windowTitle();
        modality = dialog->windowModality();
        const auto* label = dialog->findChild<QLabel*>("instruction");
        const auto* view = folders->findChild<QAbstractItemView*>("listView");
        if (label != nullptr && view != nullptr) {
            instruction = label->text();
            const int labelBottom = label->mapTo(dialog, QPoint(0, label->height())).y();
            instructionAboveFolders = labelBottom <= view->mapTo(dialog, QPoint(0, 0)).y();
            // The model lists the folder's entries from a thread of its own.
            // The comparison below tells what is missing should the wait end first.
            (void)QTest::qWaitFor([&] { return shownNames(view).size() >= 2; });
            names = shownNames(view);
        }
        directory = folders->directory().absolutePath();
        if (const auto* name = folders->findChild<QLineEdit*>("fileNameEdit")) {
            typedName = name->text();
        }
        dialog->reject();
    });
    QCOMPARE(chosen, QString());
    QCOMPARE(title, QStringLiteral("Browse For Folder"));
    QCOMPARE(modality, Qt::ApplicationModal);
    QCOMPARE(instruction, QStringLiteral("Choose FS2 Folder"));
    QVERIFY(instructionAboveFolders);
    QCOMPARE(directory, m_start);
    // Hidden folders too (a Wine prefix is one), but no files, and nothing chosen beforehand.
    QCOMPARE(names, (QStringList{".hidden", "Program Files"}));
    QCOMPARE(typedName, QString());
}

void TestFolderChooser::cancelGivesEmptyText() {
    const QString chosen = choose([](QDialog*, QFileDialog* folders) {
        QTest::keyClick(folders->findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Escape);
    });
    QCOMPARE(chosen, QString());
}

void TestFolderChooser::typedFolderIsReturnedNatively() {
    const QString chosen = choose([](QDialog*, QFileDialog* folders) {
        auto* name = folders->findChild<QLineEdit*>("fileNameEdit");
        QTest::keyClicks(name, "Program Files");
        QTest::keyClick(name, Qt::Key_Return);
    });
    QCOMPARE(chosen, QDir::toNativeSeparators(m_start + "/Program Files"));
}

QTEST_MAIN(TestFolderChooser)
#include "tst_folderchooser.moc"
