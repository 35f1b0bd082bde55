#pragma once

#include "cli/core/calcrun.h"

#include <QStringList>

namespace tovel {

// Whether the arguments ask to compute a plan file (--plan), rather than
// one sheet. --help keeps its meaning.
bool asksForPlan(const QStringList &arguments);

// tovel-calc --plan FILE.tovel [MODE] [--format text|csv|json]: computes
// every mode of the plan, in mode order, or only MODE, each as CALCULAR does
// on its page with the plan's inputs and paddock table. One mode is written
// exactly as a single calculation is; every mode gives each mode's output in
// turn (text under a heading line, csv with the mode's key in a first column,
// json as an array of the modes' objects). Warnings go to `err`, each after
// its mode's key when every mode is computed. Throws UsageError for a
// mistake in the arguments or the plan file (nothing is written then) and
// SystemError when the output cannot be written.
void runPlan(const QStringList &arguments, const OutputSink &out, const OutputSink &err);

} // namespace tovel
