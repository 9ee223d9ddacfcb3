/*
 * Turns the page descriptions into one flat field list per category, so that a reader of a page
 * need not deal with its boxes. The first fieldsOf call builds the lists for all of pageOrder(),
 * expanding each box row into a caption and, unless it is a heading, a value; later calls only
 * index an array. The generated fields hold pointers into the descriptions and views of names kept
 * beside the lists, so both must outlive any use of the result.
 */
#include "pages/categories/Fields.h"

#include "pages/categories/Categories.h"

#include <array>
#include <deque>
#include <string>

namespace {

// Row captions of a value box stand at the box's caption column; headings are indented.
constexpr int RowCaptionX = 12;
constexpr int HeadingX = 28;

class FieldLists {
public:
    FieldLists() {
        // A category that pageOrder() leaves out keeps an empty list. describe() has to refer to
        // lasting data, because addRows stores the address of each box.
        for (Category category : pageOrder()) {
            const CategoryDescription& description = describe(category);
            std::vector<FieldDesign>& fields = m_fields[std::size_t(category)];
            fields.assign(description.fields.begin(), description.fields.end());
            for (const ValueBoxDesign& valueBox : description.valueBoxes) {
                addRows(valueBox, fields);
            }
            for (const SizeBoxDesign& sizeBox : description.sizeBoxes.boxes) {
                addRows(sizeBox, description.sizeBoxes, fields);
            }
            fields.insert(fields.end(), description.fieldsAfterBoxes.begin(), description.fieldsAfterBoxes.end());
            fields.insert(fields.end(), description.credits.begin(), description.credits.end());
        }
    }

    const std::vector<FieldDesign>& of(Category category) const { return m_fields[std::size_t(category)]; }

private:
    // Caption names count every row, while value labels and columns count only the rows with a
    // value. With firstValueLabel 385 and firstColumn 7, four value rows take Label385 to Label388
    // and columns 7 to 10; a heading in fifth place uses up Row5 but no label or column, so the
    // sixth row is Row6 with Label389 and column 11.
    void addRows(const ValueBoxDesign& valueBox, std::vector<FieldDesign>& fields) {
        int rowNumber = 0;
        int value = 0;
        for (const BoxRow& row : valueBox.rows) {
            const std::string_view caption = name(std::string(valueBox.box.name) + "Row" + std::to_string(++rowNumber));
            if (row.heading) {
                fields.push_back({.box = &valueBox.box,
                                  .caption = {.name = caption,
                                              .at = {HeadingX, row.top},
                                              .text = row.caption,
                                              .colour = valueBox.headingColour},
                                  .rule = rules::caption()});
                continue;
            }
            fields.push_back({.box = &valueBox.box,
                              .caption = {.name = caption,
                                          .at = {RowCaptionX, row.top},
                                          .text = row.caption,
                                          .colour = valueBox.rowColour},
                              .value = {.name = name("Label" + std::to_string(valueBox.firstValueLabel + value)),
                                        .at = {valueBox.valueX, row.top},
                                        .text = "100",
                                        .colour = valueBox.valueColour,
                                        .align = valueBox.valueAlign},
                              .column = valueBox.firstColumn + value});
            ++value;
        }
    }

    void addRows(const SizeBoxDesign& sizeBox, const SizeBoxesDesign& sizeBoxes, std::vector<FieldDesign>& fields) {
        for (const SizeBoxRow& row : sizeBoxes.rows) {
            const std::string labelName = std::string(sizeBox.labelPrefix) + std::string(row.name);
            // Only a hook-size row can read a table column directly, and only when its box names
            // one. Otherwise the field gets NoColumn, and its rule is told which box and row it
            // stands for.
            const bool shownAsWritten = row.sizeRow == SizeRow::HookSize && sizeBox.hookSizeColumn != NoColumn;
            fields.push_back({.box = &sizeBox.box,
                              .caption = {.name = name(labelName + "Caption"),
                                          .at = {sizeBoxes.captionX, row.top},
                                          .text = row.caption,
                                          .colour = sizeBoxes.captionColour},
                              .value = {.name = name(labelName),
                                        .at = {sizeBoxes.valueX, row.top},
                                        .text = sizeBoxes.placeholder,
                                        .colour = sizeBoxes.valueColour,
                                        .align = sizeBoxes.valueAlign},
                              .column = shownAsWritten ? sizeBox.hookSizeColumn : NoColumn,
                              .rule = shownAsWritten ? rules::text() : rules::baitSize(sizeBox.sizeBox, row.sizeRow)});
        }
    }

    // A name made here, kept for the whole run: the fields refer to it.
    std::string_view name(std::string text) { return m_names.emplace_back(std::move(text)); }

    // A deque leaves its elements in place when it grows at the end, so earlier views stay valid.
    // A vector could move its strings on reallocation and leave views of short ones dangling.
    std::deque<std::string> m_names;
    std::array<std::vector<FieldDesign>, CategoryCount> m_fields;
};

} // namespace

// Only description.category picks the list, through an unchecked index, so it must lie below
// CategoryCount. The static is built once, even if the first calls come from several threads, and
// the reference returned stays good until static objects are destroyed at exit.
const std::vector<FieldDesign>& fieldsOf(const CategoryDescription& description) {
    static const FieldLists lists;
    return lists.of(description.category);
}
