#include "RudidaLabel.h"
