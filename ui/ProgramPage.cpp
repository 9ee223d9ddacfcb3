#include "ProgramPage.h"
