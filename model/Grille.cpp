/*
 * Resets a board, marks the surroundings of a ship as forbidden, and lists the empty squares in
 * order or shuffled. The reset and the listing cover only the columns and rows in use.
 */
#include "model/Grille.h"

#include <algorithm>

#include "model/Bateau.h"
#include "model/Hasard.h"
#include "model/VueGrille.h"

TGrille::TGrille(const std::wstring& n, int32_t etat) : nom(n) {
    Initialise(etat);
}

void TGrille::Initialise(int32_t etat) {
    for (int c = 0; c < LargeurGrille; ++c)
        for (int l = 0; l < HauteurGrille; ++l)
            cases[c][l] = TCase{etat, std::clamp(c, 0, LargeurGrille),
                                std::clamp(l, 0, HauteurGrille), this};
}

void TGrille::MarqueAbords(const TBateau& bateau) {
    static thread_local std::vector<TCase*> abords;
    // Libre is passed whatever shape rule is in force, because ships may not touch even at the
    // corners.
    CasesVoisinesOrdonnees(*this, bateau, TForme::Libre, CaseVide, abords);
    for (TCase* c : abords) c->etat = CaseInterdite;
}

void TGrille::AppliqueTaille() {
    // The dimensions must change first, since Initialise loops over them.
    LargeurGrille = HauteurGrille = TailleGrille;
    if (vue) vue->ReprendCote();
    Initialise(CaseVide);
}

std::vector<TCase*> CasesVides(TGrille& grille) {
    std::vector<TCase*> vides;
    vides.reserve(static_cast<size_t>(LargeurGrille * HauteurGrille));
    CasesVides(grille, vides);
    return vides;
}

void CasesVides(TGrille& grille, std::vector<TCase*>& vides) {
    vides.clear();
    for (int c = 0; c < LargeurGrille; ++c)
        for (int l = 0; l < HauteurGrille; ++l)
            if (grille.cases[c][l].etat == CaseVide) vides.push_back(&grille.cases[c][l]);
}

// The pointers lead into the grid itself, so they show any later change of state.
std::vector<TCase*> CasesLibres(TGrille& grille) {
    std::vector<TCase*> libres = CasesVides(grille);
    Melange(libres);
    return libres;
}
