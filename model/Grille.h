// A board of 12 x 12 squares of which TailleGrille x TailleGrille are in use.
#pragma once
#include <string>
#include <vector>

#include "model/Case.h"
#include "model/Dimensions.h"

class TBateau;
class TVueGrille;

class TGrille {
public:
    TVueGrille* vue = nullptr;                         // not owned
    TCase cases[TailleMaxGrille][TailleMaxGrille];     // [colonne][ligne]
    std::wstring nom;

    TGrille(const std::wstring& nom, int32_t etat);
    // Ships and views point into the squares: a grid is never moved or copied.
    TGrille(const TGrille&) = delete;
    TGrille& operator=(const TGrille&) = delete;

    void Initialise(int32_t etat);
    TCase& Case(int colonne, int ligne) { return cases[colonne][ligne]; }
    const TCase& Case(int colonne, int ligne) const { return cases[colonne][ligne]; }
    void MarqueAbords(const TBateau& bateau);
    // The size in force was just chosen: the columns and rows in use follow it,
    // the view takes it, the squares in use empty.
    void AppliqueTaille();
};

// Every CaseVide square in use, column by column.
std::vector<TCase*> CasesVides(TGrille& grille);
// The same, into `vides` (emptied first).
void CasesVides(TGrille& grille, std::vector<TCase*>& vides);
// The same squares, shuffled.
std::vector<TCase*> CasesLibres(TGrille& grille);
