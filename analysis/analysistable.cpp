#include "analysis/analysistable.h"
