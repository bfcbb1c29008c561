#include "responsefile/safefile.h"
