#pragma once

namespace tovel {

struct CalculationMode;

// Shows a mode on its page: hides the other mode's sheets and print button,
// shows this mode's, disables its mode button and enables the other, sets the
// page title and puts the keyboard focus on the input sheet. Contents, the
// page selector and the print buttons' enabled state are left alone.
void activateMode(const CalculationMode &mode);

// Makes the ACTIVAR_ procedure of every mode with formulas callable by name
// (ACTIVAR_NOF_CARGA ... ACTIVAR_FRANJA_SUPERFICIE).
void registerActivateProcedures();

} // namespace tovel
