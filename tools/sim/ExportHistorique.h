// quelmor-sim --history FILE --export-csv NAME: one player's games of the
// history as CSV on standard output; nothing is played.
#pragma once

// Whether the command line asks for the export (--export-csv anywhere).
bool ExportDemande(int argc, char** argv);
// Runs it: the exit code (0, or 2 with a one-line reason on stderr).
int ExporteHistorique(int argc, char** argv);
