#pragma once

namespace tovel {

struct CalculationMode;

// Shows a mode on its page: hides the other mode's sheets and print button,
// shows this mode's, disables its mode button and enables the other, sets the
// page title and puts the keyboard focus on the input sheet. Contents, the
// page selector and the print buttons' enabled state are left alone.
void activateMode(const CalculationMode &mode);

void ACTIVAR_NOF_CARGA();
void ACTIVAR_NOF_PERMANENCIA();
void ACTIVAR_HORAS_CARGA();
void ACTIVAR_HORAS_SUPERFICIE();
void ACTIVAR_FRANJA_CARGA();
void ACTIVAR_FRANJA_SUPERFICIE();

// Makes every ACTIVAR_ procedure callable by name.
void registerActivateProcedures();

} // namespace tovel
