#include "Luref.h"
