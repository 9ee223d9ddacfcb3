#pragma once

#include "pages/categories/CategoryDescription.h"

// The ten descriptions, each defined in the file of its category.
extern const CategoryDescription LuresCategory;
extern const CategoryDescription FliesCategory;
extern const CategoryDescription HooksCategory;
extern const CategoryDescription LinesCategory;
extern const CategoryDescription FloatsCategory;
extern const CategoryDescription ReelsCategory;
extern const CategoryDescription FeedersCategory;
extern const CategoryDescription RodsCategory;
extern const CategoryDescription BaitsCategory;
extern const CategoryDescription GroundbaitsCategory;
