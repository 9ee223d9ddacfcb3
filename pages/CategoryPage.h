#pragma once

#include "pages/TImage.h"
#include "pages/TLabel.h"
#include "pages/TShape.h"
#include "pages/rules/CellRules.h"
#include "tables/CategoryTable.h"
#include "ui/BrenkStringGrid1.h"

#include <QGroupBox>
#include <functional>
#include <span>
#include <string_view>

// A decode table, as the code rule compares a cell with it.
using CodeTable = std::span<const CodeWord>;

// What every page reads: the game folder settled at start-up.
struct PageContext {
    const QString* GameDir = nullptr;
    // The hook link of the Lures and Flies pages: shows the hook whose REF code is
    // `reference` (bytes), stepping the page control `pagesForward` pages on.
    std::function<void(const QByteArray& reference, int pagesForward)> FollowHookLink;
};

// One row of a category table, read by column; a missing cell reads as empty text.
class Record {
public:
    Record(const CategoryTable& table, int row)
        : m_table(table)
        , m_row(row) {}
    std::string_view operator[](int column) const { return m_table.cell(column, m_row); }

private:
    const CategoryTable& m_table;
    int m_row;
};

// A fixed caption of a page: navy, or in the window-text colour.
struct Caption {
    const char* name;
    int x;
    int y;
    const char* text;
    bool navy;
};

// A tackle category page: its list at the left and the chosen record's fields.
//
// A page builds its controls with the add* helpers and fills them, in its
// selection handler, with the show* steps, which apply the shared cell rules.
class CategoryPage : public QWidget {
    Q_OBJECT
    // The value boxes of the Lures and Flies pages are built and filled with these helpers.
    friend class ValueBox;

public:
    CategoryPage(const QString& objectName, PageContext context, QWidget* parent);

    virtual TStringGrid* list() const = 0;

protected:
    // Building the page.
    template <typename Grid> Grid* addList(const char* name, const QRect& place, int ownColumns);
    TLabel* addTitle(const char* name, const QRect& place, const QColor& colour, int pixelSize = 13);
    TLabel* addLabel(QWidget* parent, const char* name, int x, int y, const QString& text,
                     const QColor& colour = QColor());
    TLabel* addLabel(const char* name, int x, int y, const QString& text, const QColor& colour = QColor());
    // A right-aligned label whose right edge stays at `right` as its text grows to the left.
    TLabel* addRightAlignedLabel(QWidget* parent, const char* name, int right, int y, const QString& text,
                                 const QColor& colour = QColor());
    void addCaptions(std::span<const Caption> captions);
    QGroupBox* addGroupBox(const char* name, const QRect& place, const QString& caption, const QColor& colour);
    TShape* addSwatch(const char* name, const QRect& place, TShape::Kind kind = TShape::Kind::RoundRect);
    TImage* addPicture(const char* name, const QRect& place);
    // The value labels at the foot of most pages, with their placeholders: the creator (navy,
    // ampersands shown as typed), the add-on name (blue) and the note field (fuchsia), which
    // stays hidden whatever a fill writes into it.
    TLabel* addCreatorValue(const char* name, int x, int y);
    TLabel* addAddonValue(const char* name, int x, int y);
    TLabel* addNoteField(const char* name, int x, int y);

    // Filling the page from a record.
    static void showText(TLabel* label, std::string_view cell);
    static void showWithUnit(TLabel* label, std::string_view cell, const char* unit);
    static void showCode(TLabel* label, std::string_view cell, CodeTable table, UnlistedCode whenUnlisted);
    static void showSwatch(TShape* swatch, std::string_view red, std::string_view green, std::string_view blue);
    // Loads GameDir + folderText + cell into the box, or hides the box when that fails.
    void showPicture(TImage* box, const char* folderText, std::string_view cell) const;

private:
    PageContext m_context;
};

template <typename Grid> Grid* CategoryPage::addList(const char* name, const QRect& place, int ownColumns) {
    auto* grid = new Grid(this);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setGeometry(place);
    grid->setColCount(ownColumns);
    return grid;
}
