// Must not compile: core code cannot reach the GUI's headers. The test
// core_cannot_include_gui builds this file against the core library and
// expects the header not to be found.
#include "app/gui/toolkit.h"
