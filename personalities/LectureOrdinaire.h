// The window reads profiles (the default one, Open, the recovery) only from
// regular files or links to them: a pipe, a socket or a device standing at
// that name would hang or flood the window, so it is refused at once with
// the reason, never waited for.
#pragma once
#include <string>

#include "personalities/FichierProfils.h"

// The records of a regular profile file, or the reason it gave none.
TLectureProfils LitProfilsOrdinaires(const std::string& chemin);
