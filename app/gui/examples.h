#pragma once

namespace tovel {

// Loads the worked example of mode `number` (1 to 8) into its input sheet,
// or with `load` false clears that sheet to zeros, after the user confirms.
// The mode's results are then reset; nothing is computed.
void CARGAR_EJEMPLO(int number, bool load = true);

} // namespace tovel
