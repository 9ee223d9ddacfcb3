#pragma once

#include <QDialog>

class QPlainTextEdit;

// The About window: a read-only description of the utility.
class TForm3 : public QDialog {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1 = nullptr;
};
