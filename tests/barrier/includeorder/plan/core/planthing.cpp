// Arrows that run down, into a lower folder, PDF writing and its own folder:
// never reported.
#include "app/core/appthing.h"
#include "pdf/pagedpdf.h"
#include "plan/core/planthing.h"
