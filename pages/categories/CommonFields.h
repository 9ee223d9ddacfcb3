#pragma once

#include "pages/categories/CategoryDescription.h"

#include <optional>

// Fields that most pages share, with their usual captions, placeholders and colours.

// Where a page puts a credit, and the column it shows. The placeholder and the value's colour are
// the credit's usual ones unless given.
struct CreditPlace {
    std::string_view captionName;
    Point captionAt;
    std::string_view valueName;
    Point valueAt;
    int column = NoColumn;
    std::optional<std::string_view> placeholder{};
    std::optional<Colour> valueColour{};
    Colour captionColour = Colour::WindowText;
};

// The creator of the add-on that brought the record, at the foot of the page; its value
// shows ampersands as typed.
constexpr FieldDesign creatorCredit(const CreditPlace& credit) {
    return {.caption = {.name = credit.captionName,
                        .at = credit.captionAt,
                        .text = "Creator:",
                        .colour = credit.captionColour},
            .value = {.name = credit.valueName,
                      .at = credit.valueAt,
                      .text = credit.placeholder.value_or("автор аддона"),
                      .colour = credit.valueColour.value_or(Colour::Navy),
                      .ampersands = Ampersands::AsTyped},
            .column = credit.column};
}

// The name of that add-on, beside the creator.
constexpr FieldDesign addonCredit(const CreditPlace& credit) {
    return {.caption =
                {.name = credit.captionName, .at = credit.captionAt, .text = "Addon:", .colour = credit.captionColour},
            .value = {.name = credit.valueName,
                      .at = credit.valueAt,
                      .text = credit.placeholder.value_or("название аддона"),
                      .colour = credit.valueColour.value_or(Colour::Blue)},
            .column = credit.column};
}

// Where a page puts its note label, and the note's column.
struct NotePlace {
    std::string_view name;
    Point at;
    int column;
};

// The note column, written into a label that nothing ever shows.
constexpr FieldDesign noteField(const NotePlace& note) {
    return {.value = {.name = note.name, .at = note.at, .text = "Примечание", .colour = Colour::Fuchsia},
            .column = note.column,
            .rule = rules::hidden()};
}
