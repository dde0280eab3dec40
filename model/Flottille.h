// A fleet: a named grid, the ships laid out on it and the personality record
// that goes with that layout.
#pragma once
#include <string>
#include <vector>

#include "model/Bateau.h"
#include "model/Grille.h"
#include "personalities/Personnalite.h"

class TFlottille {
public:
    std::wstring nom;
    TGrille grille;
    std::vector<TBateau> bateaux;
    TPersonnalite personnalite;

    TFlottille(const std::wstring& nom, int32_t etat);
    TFlottille(const TFlottille&) = delete;
    TFlottille& operator=(const TFlottille&) = delete;

    void Vide(int32_t etat);
    int GroupeVoisin(int colonne, int ligne);

    // Layout measures (computer player)
    double HaloEtale() const;
    double HaloSerre() const;
    int Halo() const;
    double ValeurCompacte() const;
    double ValeurMarginale() const;

    // Learning
    bool Apprend(bool gagne);

    // Copies ships, squares and record into g; g keeps its name.
    void CopieVers(TFlottille& g) const;
};
