#include "CategoryPage.h"
