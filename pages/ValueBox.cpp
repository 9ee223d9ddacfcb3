/*
 * Builds a framed box from a layout table and fills it from a record. The constructor collects one
 * value label per non-heading row, and show() walks that list, so row order decides which column
 * each label gets.
 */
#include "pages/ValueBox.h"

namespace {

constexpr int RowCaptionLeft = 12;
constexpr int HeadingLeft = 28;

} // namespace

ValueBox::ValueBox(CategoryPage& page, const ValueBoxLayout& layout)
    : m_box(page.addGroupBox(layout.name, layout.place, QString::fromLatin1(layout.caption), layout.captionColour)) {
    int rowNumber = 0;
    for (const ValueBoxRow& row : layout.rows) {
        ++rowNumber;
        const QByteArray captionName = QByteArray(layout.name) + "Row" + QByteArray::number(rowNumber);
        page.addLabel(m_box, captionName.constData(), row.heading ? HeadingLeft : RowCaptionLeft, row.top,
                      QString::fromLatin1(row.caption), row.heading ? layout.headingColour : layout.rowColour);
        if (row.heading) {
            continue;
        }
        // Numbered by values so far, not by rows: with a heading between two rows and a first
        // label of 20, the values are Label20 and Label21.
        const QByteArray valueName = "Label" + QByteArray::number(layout.firstValueLabel + m_values.size());
        const QString placeholder = QStringLiteral("100");
        m_values << (layout.alignment == ValueAlignment::Right
                         ? page.addRightAlignedLabel(m_box, valueName.constData(), layout.valueX, row.top, placeholder,
                                                     layout.valueColour)
                         : page.addLabel(m_box, valueName.constData(), layout.valueX, row.top, placeholder,
                                         layout.valueColour));
    }
}

void ValueBox::show(const Record& record, int firstColumn) const {
    int column = firstColumn;
    for (TLabel* value : m_values) {
        // The column advances per value, so headings use up no column.
        CategoryPage::showText(value, record[column++]);
    }
}
