#pragma once

#include <QWidget>

// The splash window shown while the tables load.
class TForm2 : public QWidget {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);
};
