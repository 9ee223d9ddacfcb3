#include "ui/PlatformServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QProcess>
#include <QVBoxLayout>

QString QtFolderChooser::ChooseFolder(const QString& instruction, const QString& startFolder) {
    // As the shell's folder browser shows it: a plain title, the instruction above the folders. Qt's own file
    // dialog, embedded as a widget, shows the folders, since a native one has no place for the instruction.
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("BrowseForFolder"));
    dialog.setWindowTitle(QStringLiteral("Browse For Folder"));
    dialog.setWindowModality(Qt::ApplicationModal);
    auto* label = new QLabel(instruction, &dialog);
    label->setObjectName(QStringLiteral("instruction"));
    label->setTextFormat(Qt::PlainText);
    auto* folders = new QFileDialog(&dialog, QString(), startFolder);
    folders->setObjectName(QStringLiteral("folders"));
    folders->setWindowFlags(Qt::Widget);
    folders->setFileMode(QFileDialog::Directory);
    folders->setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    // A Wine prefix (~/.wine) is a hidden folder.
    folders->setFilter(folders->filter() | QDir::Hidden);
    // The dialog's own margins frame both, so the instruction lines up with the folders.
    folders->layout()->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(folders);
    QObject::connect(folders, &QDialog::finished, &dialog, &QDialog::done);
    if (dialog.exec() != QDialog::Accepted || folders->selectedFiles().isEmpty()) {
        return {};
    }
    return QDir::toNativeSeparators(folders->selectedFiles().constFirst());
}

bool QtProgramStarter::startOn(const QString& tablesFolder, const QStringList& options) {
    // The folder is an argument of its own, whatever it begins with.
    return QProcess::startDetached(QCoreApplication::applicationFilePath(),
                                   options + QStringList{QStringLiteral("--"), tablesFolder});
}
