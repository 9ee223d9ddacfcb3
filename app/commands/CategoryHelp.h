#pragma once

#include <QString>

struct CategoryDescription;

// `help CATEGORY`: what the category's table holds and what export writes of it, column by column, read from the
// category's description: the table file, then each exported column with the table columns it comes from and how
// a cell becomes its value.
QString categoryHelp(const CategoryDescription& category);
