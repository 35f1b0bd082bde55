#pragma once

#include "app/core/paddocktable.h"
#include "calc/gui/paddockeditor.h"

#include <functional>

// Opens the paddock editor of `kind` over `table` as the rotational page
// does, runs `drive` on it once it is the active modal window, and accepts
// it unless `drive` closed it. Returns what editPaddocks returns; the
// editor's VALOR_CAMBIOS is kept in `valorCambios`.
bool runPaddockEditor(tovel::PaddockEditorKind kind, tovel::PaddockTable &table,
                      double &valorCambios,
                      const std::function<void(tovel::PaddockEditor *)> &drive);
