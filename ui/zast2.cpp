#include "zast2.h"
