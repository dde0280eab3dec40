/*
 * Keeps one program-wide record of changed list entries, created at first use, which the note
 * functions add to until it is reset.
 */
#include "game/ChangementsListe.h"

namespace {
TChangementsListe& Changements() {
    static TChangementsListe changements;
    return changements;
}
}  // namespace

void NoteEntreeChangee(int indice) {
    if (indice < 0) return;
    Changements().indices.insert(indice);
}

void NoteEntreesDepuis(int indice) {
    TChangementsListe& c = Changements();
    // Keeps the lowest start: noting 7, then 4, then 9 leaves 4, which covers all three.
    if (indice >= 0 && (c.depuis < 0 || indice < c.depuis)) c.depuis = indice;
}

const TChangementsListe& ChangementsListe() { return Changements(); }

void OublieChangements() { Changements() = TChangementsListe(); }
