#pragma once

namespace tovel {

struct CalculationMode;

// A calculation procedure of a mode with formulas. Compute (true): warn once
// about zero inputs, copy the input sheet into the model, run the formulas,
// copy the results out and enable the mode's print button. Reset (false):
// disable the print button and zero the result sheet.
void calculate(const CalculationMode &mode, bool compute);

void CALCULAR_NOF_CARGA(bool compute);
void CALCULAR_NOF_PERMANENCIA(bool compute);
void CALCULAR_HORAS_CARGA(bool compute);
void CALCULAR_HORAS_SUPERFICIE(bool compute);
void CALCULAR_FRANJA_CARGA(bool compute);
void CALCULAR_FRANJA_SUPERFICIE(bool compute);

// Makes every CALCULAR_ procedure callable by name.
void registerCalculationProcedures();

} // namespace tovel
