#pragma once

#include <QDialog>

class QPlainTextEdit;

// The About window: a read-only description of the utility.
//
// Its owner, the main window, is the window that it stays above while it is open.
class TForm3 : public QDialog {
    Q_OBJECT

public:
    explicit TForm3(QWidget* owner = nullptr);

    QPlainTextEdit* Memo1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
