#pragma once

#include "pages/categories/CategoryDescription.h"

#include <vector>

// Every field of a category's page in the layout's order: its fields, the rows of its value
// boxes and of its size boxes, the fields after those boxes, then its credits. Worked out once
// per category.
const std::vector<FieldDesign>& fieldsOf(const CategoryDescription& description);
