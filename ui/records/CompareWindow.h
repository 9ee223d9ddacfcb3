#pragma once

#include <QWidget>
#include <vector>

class QCheckBox;
class QTableWidget;
class RecordTableModel;

// Records side by side: one column a record, one row a field, each record's picture and colour
// swatch on top. A row whose values differ is marked by a sign and bold text, and says so to a
// screen reader; "Differences only" hides the others. Ctrl+C copies what shows as tab-separated text.
class CompareWindow : public QWidget {
    Q_OBJECT

public:
    // `records` of the model's category, in their order; the model outlives the window.
    CompareWindow(const RecordTableModel& model, const std::vector<int>& records, const QString& gameDir,
                  QWidget* parent);

    QTableWidget* table() const { return m_table; }
    // The rows that show, with a header row of the records' names, as tab-separated text.
    QString shownText() const;
    // Whether the row of the model's column `column` differs between the records.
    bool differs(int column) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showDifferencesOnly(bool only);

    const RecordTableModel& m_model;
    std::vector<int> m_columns;    // the model's column of each row of the table; -1 for the picture row
    std::vector<bool> m_differing; // by row
    QTableWidget* m_table = nullptr;
    QCheckBox* m_differencesOnly = nullptr;
};
