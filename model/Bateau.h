// A ship: the squares it holds on one grid, in the order they were added.
#pragma once
#include <cstdint>
#include <vector>

#include "model/Case.h"
#include "model/Forme.h"

class TGrille;

class TBateau {
public:
    TGrille* grille = nullptr;     // not owned
    std::vector<TCase*> cases;     // not owned; point into grille
    int32_t taille = 0;

    TBateau() = default;
    explicit TBateau(TGrille* g) : grille(g) {}

    bool Contient(int colonne, int ligne) const;
    bool Ajoute(TCase* c);
    bool AjouteAvecEtat(TCase* c, int32_t etat);
    bool AjoutePartie(TCase* c);
    bool Retire(TCase* c);
    bool EstConnexe() const;
    bool EstCoule() const;
    int ClassePosition() const;
    void ReporteSur(TBateau& cible) const;

    // A copy of b that also holds every square of a it does not hold yet.
    static TBateau Reunion(const TBateau& a, const TBateau& b);
    // Replaces this ship by the union of itself with b.
    void Reunion(const TBateau& b);
};

// The position class of a ship: 1 with a square in a corner, else 2 with one
// on the edge, else 3 for straight ships and 4 for bent or free ones.
int ClassePosition(bool dansUnCoin, bool auBord, TForme forme);

// Squares next to the ship under a shape rule, in the given state, shuffled.
std::vector<TCase*> CasesVoisines(TGrille& grille, const TBateau& bateau, TForme forme, int32_t etat);
// The same set, in the order of the steps, for callers that never read the order.
std::vector<TCase*> CasesVoisinesOrdonnees(TGrille& grille, const TBateau& bateau, TForme forme, int32_t etat);
// The same, into `resultat` (emptied first): a search that asks again and
// again keeps one list.
void CasesVoisinesOrdonnees(TGrille& grille, const TBateau& bateau, TForme forme, int32_t etat,
                            std::vector<TCase*>& resultat);

// Copy of the last ship holding that square, or an empty ship.
TBateau TrouveBateau(const std::vector<TBateau>& bateaux, int colonne, int ligne);
