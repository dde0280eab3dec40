// The personality records in play. The list holds one entry per player; each
// side works on copies of two of them (its own record and its model of the
// opponent). Copies move between the list and the sides here and nowhere
// else, and only here is it known whether the list changed since it was last
// loaded or saved.
#pragma once
#include <string>
#include <vector>

#include "personalities/Personnalite.h"

class TJoueur;

// Records recovered from a session that ended unsaved go into play as a
// loaded file's do, but the list keeps differing from its profile file.
void RestaurePersonnalites(std::vector<TPersonnalite> enregistrements);
// Both sides take their records from the list (a launch that resets them).
void DonnePersonnalitesAuxCamps();
// After a profile file was read into the list: a list of fewer than two
// entries is completed with the built-in ones it lacks, the second entry
// names the human's side, both sides take their records, and the list counts
// as saved.
void DonneProfilsAuxJoueurs();
// The sides' own records back into the list (end of every game, erase);
// true when both sides were found in it.
bool SauvePersonnalites();

// The card's commands.
void ChoisitJoueur2(int indice);             // entry `indice` becomes the human's side
// What became of a new player's name.
enum class TAjoutJoueur { Ajoute, DejaLa, ListePleine };
TAjoutJoueur CreeJoueur(const std::wstring& nom);  // ListePleine: MaxJoueurs reached, nothing added
bool AjouteJoueur(const std::wstring& nom);  // false: that name is in the list already, or the list is full
void SupprimeJoueur(int indice);             // entry 1 then becomes the human's side
void EffacePersonnalites();                  // the four records in play, then the list
// A click on a chart: one cell of a side's own record, and of its entry.
void ModifiePreference(TJoueur& cote, int compact, int marginal, float delta);

// Whether the list differs from what was last loaded or saved.
bool PersonnalitesModifiees();
// The list as it is now is what the profile file holds.
void MarquePersonnalitesEnregistrees();
