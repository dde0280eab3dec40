// Opening a file the window may read: a regular file, or a link to one.
// Pipes, sockets and devices are refused at once, before anything can wait
// on them (a pipe without a writer, a writer that never writes).
#pragma once
#include <string>

#include "personalities/EchecProfils.h"

// The file opened for reading, its size in `taille` when given; -1 with the
// reason in `echec` (absent, a folder, not a regular file...). Never blocks.
int OuvreFichierOrdinaire(const std::string& chemin, TEchecProfils& echec, long long* taille = nullptr);
// Whether a read could start there now: the same checks, the file closed again.
bool EstFichierOrdinaire(const std::string& chemin, TEchecProfils& echec);
