#pragma once

// A core file of a low folder reaching up into a higher one: refused.
#include "budget/core/feedbudget.h"
