// Where a series of machine games stands: which game is being played and
// how many each side has won so far, for the window's progress display and
// the log's closing line.
#pragma once
#include <string>

#include "model/LongueurSerie.h"

class TJoueur;

struct TBilanSerie {
    int partie = 0;             // the game being played, from 1; 0 before the first
    int longueur = 0;           // games asked for; 0 when no series has run
    int jouees = 0;             // games finished
    int victoires[2] = {0, 0};  // Joueur1's, Joueur2's
};

const TBilanSerie& BilanSerie();

// A run of `longueur` machine games starts; its count starts from nothing.
// A single game is no series: the window's progress display is cleared.
void DebutSerie(int longueur);
// Game `partie` (from 1) of the series starts: the window shows it.
void DebutPartieSerie(int partie);
// A game ended with this winner; counted only while a series runs.
void NoteFinPartie(const TJoueur& gagnant);
// The series is over, played out or stopped: one line in the log, and the
// window shows the final count.
void FinSerie();

// A series of several games is being played (from its start to FinSerie).
bool SerieEnCours();
// The status line while a series runs, e.g. "Série en cours : partie 37 sur
// 100 — victoires : Machine1 20, Machine2 16".
std::wstring TexteEtatSerie();

// The progress display in the current language, e.g. "Partie 37/100 —
// victoires : Machine1 20, Machine2 16"; empty when no series has run.
std::wstring TexteProgression();
// The log's closing line of a series: played out, or stopped before its end.
std::wstring LigneFinSerie();
