// Files the window reads (profiles, the expert level, the recovery) are read
// only when they are regular files or links to them: a pipe, a socket or a
// device standing at that name would hang or flood the window, so it is
// refused at once with the reason, and never waited for.
#pragma once
#include <string>

#include "personalities/EchecProfils.h"
#include "personalities/FichierProfils.h"

// A descriptor open for reading, or -1 with the reason in `echec`. Looked at
// before it is opened, then opened without waiting and looked at again, in
// case the name changed between the two. `longueur`, when given, gets the
// file's length.
int OuvreFichierOrdinaire(const std::string& chemin, TEchecProfils& echec, long long* longueur = nullptr);

// The records of a regular profile file, or the reason it gave none.
TLectureProfils LitProfilsOrdinaires(const std::string& chemin);
