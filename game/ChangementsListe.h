// Which entries of the personality list changed since the recovery last took
// them: a game's end then writes two records, not the whole list.
#pragma once
#include <set>

struct TChangementsListe {
    std::set<int> indices;  // entries changed in place
    int depuis = -1;           // every entry from there on (a removal shifts them); -1: none
};

void NoteEntreeChangee(int indice);
void NoteEntreesDepuis(int indice);
const TChangementsListe& ChangementsListe();
// Taken by the recovery (or the list was saved, read, replaced).
void OublieChangements();
