#include "forecaster/archive_records.h"
