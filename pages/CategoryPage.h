#pragma once

#include "pages/categories/CategoryDescription.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class RecordText;
class TImage;
class TLabel;
class TShape;
class TStringGrid;

// What every page reads: the game folder settled at start-up, and the way to the Hooks page.
struct PageContext {
    const QString* gameDir = nullptr;
    // The hook link of the Lures and Flies pages: shows the hook whose REF code is
    // `reference` (bytes), stepping the page control `pagesForward` pages on.
    std::function<void(const QByteArray& reference, int pagesForward)> followHookLink;
};

// A tackle category page, built from its category's description: the list at the left and
// the chosen record's fields beside it.
class CategoryPage : public QWidget {
    Q_OBJECT

public:
    CategoryPage(const CategoryDescription& description, PageContext context, QWidget* parent);

    const CategoryDescription& description() const { return m_description; }
    TStringGrid* list() const { return m_list; }

    // The fill operation: the list raises it before its selection moves to row `ARow`, and it
    // shows that record. `ACol` is ignored and the selection always goes ahead.
    void selectCell(QObject* Sender, int ACol, int ARow, bool& CanSelect);

    // The page's controls beside its list are made when the page is first shown, or when asked
    // for here: start-up loads and fills ten pages that nobody sees until their tab is chosen.
    // Fills that come before are kept and made when the controls are.
    void ensureBuilt();
    bool isBuilt() const { return m_built; }

    // The page's keyboard stops after its list, in reading order: the "J" button, and while a
    // screen reader follows the focus, every value, swatch, heading and the picture too, each read
    // with its caption. Without a screen reader the page keeps its plain order: the list, then its button.
    std::vector<QWidget*> keyboardStops() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The controls of one field.
    struct Field {
        const FieldDesign* design = nullptr;
        TLabel* caption = nullptr;
        TLabel* value = nullptr;
        TShape* swatch = nullptr;
    };

    // A control in the page's keyboard order after the list; a reading stop is one only while a
    // screen reader follows the focus.
    struct KeyboardStop {
        QWidget* control = nullptr;
        bool readingStop = true;
    };

    void addField(const FieldDesign& design, QWidget* parent);
    void addKeyboardStops(const Field& field);
    void arrangeKeyboardStops();
    void stopAtValueWithCaptionOnly(const Field& field) const;
    void nameForScreenReaders(const Field& field);
    void fill(int row);
    void showField(const Field& field, const RecordText& record) const;
    void showPicture(const RecordText& record) const;
    void followHookLink() const;

    const CategoryDescription& m_description;
    PageContext m_context;
    TStringGrid* m_list = nullptr;
    TLabel* m_title = nullptr;
    TImage* m_picture = nullptr;
    TLabel* m_hookReference = nullptr;
    std::vector<Field> m_fields;
    std::vector<KeyboardStop> m_keyboardStops;
    std::vector<int> m_rowsToFill;
    std::optional<int> m_filledRow; // the row the fields show, once a fill came
    bool m_built = false;
};
