#pragma once

#include <QString>

#include <functional>

namespace tovel {

// The procedures that a text can name at run time, such as the change action
// "Calcular_NOF_CARGA (.F.)" of an input sheet. Names compare without regard
// to case.
using Procedure = std::function<void(bool)>;

void registerProcedure(const QString &name, Procedure procedure);

// Runs "NAME", "NAME()", "NAME (.F.)" or "NAME (.T.)": the argument is false
// for ".F.", true for ".T." or when none is given. An unknown name is a fatal
// error, and so is an argument list that is neither.
void runProcedureText(const QString &text);

} // namespace tovel
