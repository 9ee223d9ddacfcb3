#pragma once

#include "pages/categories/CategoryDescription.h"

// Fields that most pages share, with their usual captions, placeholders and colours.

// A row of a box.
constexpr FieldDesign boxRow(const BoxDesign& box, LabelDesign caption, LabelDesign value, int column, Rule rule = {}) {
    return {.box = &box, .caption = caption, .value = value, .column = column, .rule = rule};
}

// The creator of the add-on that brought the record, at the foot of the page; its value
// shows ampersands as typed.
constexpr FieldDesign creatorCredit(std::string_view captionName, Point captionAt, std::string_view valueName,
                                    Point valueAt, int column, std::string_view placeholder = "автор аддона",
                                    Colour valueColour = Colour::Navy, Colour captionColour = Colour::WindowText) {
    return {.caption = {captionName, captionAt, "Creator:", captionColour},
            .value = {valueName, valueAt, placeholder, valueColour, Align::Left, Ampersands::AsTyped},
            .column = column};
}

// The name of that add-on, beside the creator.
constexpr FieldDesign addonCredit(std::string_view captionName, Point captionAt, std::string_view valueName,
                                  Point valueAt, int column, std::string_view placeholder = "название аддона",
                                  Colour valueColour = Colour::Blue, Colour captionColour = Colour::WindowText) {
    return {.caption = {captionName, captionAt, "Addon:", captionColour},
            .value = {valueName, valueAt, placeholder, valueColour},
            .column = column};
}

// The note column, written into a label that nothing ever shows.
constexpr FieldDesign noteField(std::string_view name, Point at, int column) {
    return {.value = {name, at, "Примечание", Colour::Fuchsia}, .column = column, .rule = rules::hidden()};
}
