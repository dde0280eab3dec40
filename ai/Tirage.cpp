// The draw of the class the computer aims its fleet (or its prediction) at.
#include "ai/Tirage.h"

#include <algorithm>

#include "model/Hasard.h"

std::array<TClasse, 100> TableTirage(const TPersonnalite& p) {
    double v[NbNiveaux][NbNiveaux];
    double minimum = 10000.0;
    for (int c = 0; c < NbNiveaux; ++c)
        for (int k = 0; k < NbNiveaux; ++k) {
            v[c][k] = p.preference[c][k];
            minimum = std::min(minimum, v[c][k]);
        }
    double somme = 0;
    for (auto& ligne : v)
        for (double& x : ligne) {
            x -= minimum;
            somme += x;
        }
    for (auto& ligne : v)
        for (double& x : ligne) x = somme != 0 ? x * 100 / somme : 100 / (NbNiveaux * NbNiveaux);

    std::array<TClasse, 100> table{};
    size_t j = 0;
    for (int c = 0; c < NbNiveaux; ++c)
        for (int k = 0; k < NbNiveaux; ++k)
            // One slot per whole number below the value less one half. Once the
            // last slot is reached it is written again, so the last cell that
            // asks for more keeps it. No cell can ask for more than 100 slots:
            // the bound only keeps the loop finite on values read from any file.
            for (int m = 0; m < 100 && m < v[c][k] - 0.5; ++m) {
                table[j] = {c, k};
                if (j < 99) ++j;
            }
    return table;
}

TClasse TirageNiveaux(TPersonnalite p) {
    return TableTirage(p)[static_cast<size_t>(EntierAuHasard(0, 100))];
}
