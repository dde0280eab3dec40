/*
 * Keeps ships as lists of pointers to squares, and finds the squares around them. A state changed
 * through a ship is therefore seen by whatever else points to the square. Squares are compared by
 * column and row, and taille must stay equal to the length of cases, since many loops here index
 * the list by it. The neighbour search serves both to look for squares in a given state around a
 * ship and, through EstConnexe, to decide whether Retire may take a square away.
 */
#include "model/Bateau.h"

#include <algorithm>

#include "model/Composition.h"
#include "model/Dimensions.h"
#include "model/Grille.h"
#include "model/Hasard.h"

bool TBateau::Contient(int colonne, int ligne) const {
    for (const TCase* c : cases)
        if (c->colonne == colonne && c->ligne == ligne) return true;
    return false;
}

// Refuses a square whose place the ship already holds and then changes nothing. The square's state
// is left to AjouteAvecEtat, which sets it only once the square is accepted.
bool TBateau::Ajoute(TCase* c) {
    if (Contient(c->colonne, c->ligne)) return false;
    // A ship made without a grid takes the grid of its first square rather
    // than cutting the square off its own grid.
    if (grille) c->grille = grille;
    else grille = c->grille;
    cases.push_back(c);
    ++taille;
    return true;
}

bool TBateau::AjouteAvecEtat(TCase* c, int32_t etat) {
    if (!Ajoute(c)) return false;
    c->etat = etat;
    return true;
}

bool TBateau::AjoutePartie(TCase* c) { return AjouteAvecEtat(c, CaseBateau); }

bool TBateau::Retire(TCase* c) {
    auto it = std::find_if(cases.begin(), cases.end(), [c](const TCase* x) {
        return x->colonne == c->colonne && x->ligne == c->ligne;
    });
    if (it == cases.end()) return false;
    cases.erase(it);
    taille = static_cast<int32_t>(cases.size());
    c->etat = CaseVide;
    // A square left without a neighbour in the ship would split it: undo.
    if (!EstConnexe()) AjoutePartie(c);
    // True tells that the square was found in the ship, including when it has just been put back.
    return true;
}

// Asks that each square have at least one neighbour in the ship. Neighbours are sought in state
// CaseBateau, so a square in another state does not count as one. A ship without a grid passes,
// and so does one of a single square.
bool TBateau::EstConnexe() const {
    if (!grille) return true;
    for (int i = 0; i < taille; ++i) {
        // A ship of one square makes the search look on all sides even when ships are straight,
        // and lets it return the other squares of this ship, which it would otherwise leave out.
        TBateau seul(grille);
        seul.cases.push_back(cases[static_cast<size_t>(i)]);
        seul.taille = 1;
        bool voisin = false;
        for (const TCase* v : CasesVoisinesOrdonnees(*grille, seul, FormeBateaux, CaseBateau))
            if (Contient(v->colonne, v->ligne)) { voisin = true; break; }
        if (!voisin) return taille == 1;
    }
    return true;
}

// A ship with no squares counts as sunk.
bool TBateau::EstCoule() const {
    for (int i = 0; i < taille; ++i)
        if (cases[static_cast<size_t>(i)]->etat == CaseBateau) return false;
    return true;
}

// The corner is tested first, so a ship with one square in a corner and others along the edge
// gives 1, not 2. The shape matters only away from both.
int ClassePosition(bool dansUnCoin, bool auBord, TForme forme) {
    if (dansUnCoin) return 1;
    if (auBord) return 2;
    return forme == TForme::Droite ? 3 : 4;
}

int TBateau::ClassePosition() const {
    bool coin = false, bord = false;
    for (const TCase* c : cases) {
        coin = coin || c->EstDansUnCoin();
        bord = bord || c->EstAuBord();
    }
    // The "::" is needed: the method of the same name hides the free function.
    return ::ClassePosition(coin, bord, FormeBateaux);
}

// Maps the ship by coordinates onto the target's own grid, which must be set. The target's former
// squares are dropped.
void TBateau::ReporteSur(TBateau& cible) const {
    cible.cases.clear();
    for (const TCase* c : cases) cible.cases.push_back(&cible.grille->Case(c->colonne, c->ligne));
    cible.taille = taille;
}

// The squares of b come first, and Ajoute refuses those of a already there: {A, B} and {B, C} give
// B, C, A.
TBateau TBateau::Reunion(const TBateau& a, const TBateau& b) {
    TBateau r = b;
    for (TCase* c : a.cases) r.Ajoute(c);
    return r;
}

void TBateau::Reunion(const TBateau& b) { *this = Reunion(*this, b); }

std::vector<TCase*> CasesVoisinesOrdonnees(TGrille& grille, const TBateau& bateau, TForme forme,
                                           int32_t etat) {
    std::vector<TCase*> resultat;
    resultat.reserve(16);
    CasesVoisinesOrdonnees(grille, bateau, forme, etat, resultat);
    return resultat;
}

// Replaces what resultat held, so a caller can reuse one vector. The order is fixed: by square of
// the ship, then by step.
void CasesVoisinesOrdonnees(TGrille& grille, const TBateau& bateau, TForme forme, int32_t etat,
                            std::vector<TCase*>& resultat) {
    static const int orth[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    static const int diag[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    int pas[8][2];
    int nbPas = 0;
    // From two squares on, a straight ship can only grow along its line, which its first two
    // squares give. For (3,5) and (4,5) the candidates are (2,5), then (5,5).
    if (forme == TForme::Droite && bateau.taille > 1) {
        const TCase* a = bateau.cases[0];
        const TCase* b = bateau.cases[1];
        const bool memeLigne = a->ligne == b->ligne;
        pas[0][0] = memeLigne ? 1 : 0;  pas[0][1] = memeLigne ? 0 : 1;
        pas[1][0] = memeLigne ? -1 : 0; pas[1][1] = memeLigne ? 0 : -1;
        nbPas = 2;
    } else {
        for (const auto& p : orth) { pas[nbPas][0] = p[0]; pas[nbPas][1] = p[1]; ++nbPas; }
        if (forme == TForme::Libre)
            for (const auto& p : diag) { pas[nbPas][0] = p[0]; pas[nbPas][1] = p[1]; ++nbPas; }
    }

    resultat.clear();
    for (int i = 0; i < bateau.taille; ++i) {
        const TCase* c = bateau.cases[static_cast<size_t>(i)];
        for (int p = 0; p < nbPas; ++p) {
            const int col = c->colonne + pas[p][0];
            const int lig = c->ligne + pas[p][1];
            // Must come before the grid is indexed.
            if (col < 0 || col >= LargeurGrille || lig < 0 || lig >= HauteurGrille) continue;
            TCase* v = &grille.cases[col][lig];
            if (v->etat != etat) continue;
            // A square may touch two squares of the ship but is listed once.
            if (std::find(resultat.begin(), resultat.end(), v) != resultat.end()) continue;
            if (bateau.Contient(col, lig)) continue;
            resultat.push_back(v);
        }
    }
}

std::vector<TCase*> CasesVoisines(TGrille& grille, const TBateau& bateau, TForme forme, int32_t etat) {
    std::vector<TCase*> resultat = CasesVoisinesOrdonnees(grille, bateau, forme, etat);
    Melange(resultat);
    return resultat;
}

// Searches from the end, so the last ship holding the square wins. The result is a copy that
// points to the same squares, or a default ship when none holds it.
TBateau TrouveBateau(const std::vector<TBateau>& bateaux, int colonne, int ligne) {
    for (auto b = bateaux.rbegin(); b != bateaux.rend(); ++b)
        for (int i = 0; i < b->taille; ++i) {
            const TCase* c = b->cases[static_cast<size_t>(i)];
            if (c->colonne == colonne && c->ligne == ligne) return *b;
        }
    return TBateau();
}
