/*
 * Shows errors in a box that blocks the program's other windows until closed, and hands web
 * addresses to the desktop.
 */
#include "ui/PlatformServices.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

void QtMessageBox::showError(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void QtUrlOpener::openUrl(const QString& address) {
    QDesktopServices::openUrl(QUrl(address));
}
