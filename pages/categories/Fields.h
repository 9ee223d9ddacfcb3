#pragma once

#include "pages/categories/CategoryDescription.h"

#include <vector>

// Every field of a category's page in the layout's order: its fields, the rows of its value
// boxes, then its credits. Worked out once per category.
const std::vector<FieldDesign>& fieldsOf(const CategoryDescription& description);
