#include "commands/Identifiants.h"

#include <wx/utils.h>

void ReserveIdentifiants() { wxRegisterId(ID_DERNIER_RESERVE); }

namespace {
// Before any window exists; the main window calls it again for the case
// where this file's initialisers run after someone else's first wxNewId.
const bool identifiantsReserves = (ReserveIdentifiants(), true);
}  // namespace
