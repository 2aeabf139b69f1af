#include "forecaster/archive.h"
