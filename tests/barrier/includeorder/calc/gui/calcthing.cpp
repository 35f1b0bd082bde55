#include "viewer/gui/viewerthing.h"
