/*
 * Scores a fleet's layout twice: how tightly its ships stand, and how much of them lies on the
 * edge. TFlottille measures its ships and the water around them, the free functions turn those
 * sums into a raw number, and EchelleQualite brings it onto a common scale whose integer part is
 * the level. Grid size and shape rule come from the settings in use, so they must be those of the
 * fleet measured.
 */
#include "ai/Qualite.h"

#include <algorithm>

#include "model/Composition.h"
#include "model/Dimensions.h"
#include "model/Flottille.h"

// EchelleQualite computes the index, so the order of the pairs must match it: with three shapes,
// the compact pair of shape 1 on the 10 grid is at 2 * (1 + 3) = 8, {1, 5}.
const std::array<std::pair<int32_t, int32_t>, 18> BornesQualite = {{
    // 5 squares: straight, bent, free
    {0, 5}, {2, 5}, {0, 5}, {2, 5}, {0, 5}, {2, 5},
    // 10 squares
    {0, 4}, {0, 4}, {1, 5}, {1, 4}, {0, 5}, {1, 4},
    // 12 squares
    {0, 2}, {0, 5}, {1, 4}, {0, 5}, {0, 4}, {0, 5},
}};

int IndiceTaille(int cote) {
    switch (cote) {
        case 10: return 1;
        case 12: return 2;
        default: return 0;
    }
}

int IndiceTailleGrille() { return IndiceTaille(TailleGrille); }

double HaloEtaleBateau(int taille, int classe) { return (taille + 1.68) * classe * 0.85; }

double HaloSerreBateau(int taille, int classe) { return (taille + 0.48) * classe * 0.7; }

// About 5 when the halo equals the close sum, 0 when it equals the spread one, negative beyond:
// sums of 60 and 40 with a halo of 48 give 2.5. The 0.001 terms keep an empty fleet from dividing
// by zero.
double CompacteBrute(double etale, double serre, double halo) {
    return 5 * serre * (etale - halo) / ((etale - serre + 0.001) * (halo + 0.001));
}

double MarginaleBrute(int auBord, int taille) { return auBord / (taille + 0.001) * 5 + 0.5; }

// With five levels the excess is divided by 6: -1 becomes 0.25, and 7.5 becomes 5, which
// EchelleQualite then caps.
double AdoucitBornes(double v) {
    constexpr double n = NbNiveaux - 2;
    if (v < 0.5) return 0.5 - (0.5 - v) / (2 * n);
    if (v > 4.5) return 4.5 + (v - 4.5) / (2 * n);
    return v;
}

double EchelleQualite(int indiceTaille, TForme forme, bool compacte, double x) {
    const auto [bas, haut] = BornesQualite[static_cast<size_t>(2 * (Numero(forme) + NombreFormes * indiceTaille) + (compacte ? 0 : 1))];
    const double v = (x - bas) / ((haut - bas) + 0.001) * 5;
    const double g = AdoucitBornes(v);
    if (g < 0) return 0;
    return std::min(g, ValeurMaxQualite);
}

double TFlottille::HaloEtale() const {
    double somme = 0;
    for (const TBateau& b : bateaux) somme += HaloEtaleBateau(b.taille, b.ClassePosition());
    return somme;
}

double TFlottille::HaloSerre() const {
    double somme = 0;
    for (const TBateau& b : bateaux) somme += HaloSerreBateau(b.taille, b.ClassePosition());
    return somme;
}

int TFlottille::Halo() const {
    // The water squares around each ship in the eight directions, each counted
    // once however many ships it touches. Marks on the 12 x 12 storage stand
    // for the set of squares.
    bool vu[TailleMaxGrille][TailleMaxGrille] = {};
    int compte = 0;
    for (const TBateau& b : bateaux) {
        for (int i = 0; i < b.taille; ++i) {
            const TCase* c = b.cases[static_cast<size_t>(i)];
            for (int dc = -1; dc <= 1; ++dc)
                for (int dl = -1; dl <= 1; ++dl) {
                    if (dc == 0 && dl == 0) continue;
                    const int col = c->colonne + dc;
                    const int lig = c->ligne + dl;
                    if (col < 0 || col >= LargeurGrille || lig < 0 || lig >= HauteurGrille) continue;
                    if (vu[col][lig]) continue;
                    const int32_t etat = grille.cases[col][lig].etat;
                    if (etat != CaseVide && etat != CaseEau && etat != CaseInterdite) continue;
                    // A square of the ship itself is no halo, whatever it holds.
                    if (b.Contient(col, lig)) continue;
                    // Marked only once counted, so a square refused for one ship is still tested
                    // for the next.
                    vu[col][lig] = true;
                    ++compte;
                }
        }
    }
    return compte;
}

double TFlottille::ValeurCompacte() const {
    const double a = HaloEtale();
    const double b = HaloSerre();
    const double c = Halo();
    return EchelleQualite(IndiceTailleGrille(), FormeBateaux, true, CompacteBrute(a, b, c));
}

double TFlottille::ValeurMarginale() const {
    int taille = 0;
    int auBord = 0;
    for (const TBateau& b : bateaux) {
        taille += b.taille;
        for (const TCase* c : b.cases)
            if (c->EstAuBord()) ++auBord;
    }
    return EchelleQualite(IndiceTailleGrille(), FormeBateaux, false, MarginaleBrute(auBord, taille));
}
