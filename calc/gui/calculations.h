#pragma once

namespace tovel {

struct CalculationMode;

// The calculation procedure of a mode with formulas. Compute (true): warn once
// about zero inputs, copy the input sheet into the model, run the formulas,
// copy the results out and enable the mode's print button. Reset (false):
// disable the print button and zero the result sheet.
void calculate(const CalculationMode &mode, bool compute);

// Makes the CALCULAR_ procedure of every mode with formulas callable by name
// (CALCULAR_NOF_CARGA ... CALCULAR_FRANJA_SUPERFICIE), taking the argument
// that chooses compute or reset.
void registerCalculationProcedures();

} // namespace tovel
