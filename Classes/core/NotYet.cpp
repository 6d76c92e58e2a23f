#include "core/NotYet.h"
