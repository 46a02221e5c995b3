#include "nUi_U.h"
