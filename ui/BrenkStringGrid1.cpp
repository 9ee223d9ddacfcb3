#include "BrenkStringGrid1.h"
