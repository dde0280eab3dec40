/*
 * Fills a partly laid fleet by random trial. CompleteFlotte works out which sizes are missing,
 * lists their possible places and marks the laid ships in a TPrises grid. Each try copies that
 * grid and the laid plan, adds the missing ships one by one among the places still free, and is
 * dropped whole when a ship has none left.
 */
#include "model/FlotteCompletee.h"

#include <array>
#include <cstddef>
#include <vector>

#include "model/Dimensions.h"
#include "model/Hasard.h"

namespace {
// Draws that start again from the ships laid before the completion gives
// up: a grid with room left is filled at the first draws.
constexpr int EssaisCompletion = 2000;

// Pose takes the ship's squares and their neighbours, corners included, so a later Libre refuses
// touching ships by testing only their own squares. Libre has no range check: squares must lie on
// the grid, and cote may not exceed TailleMaxGrille.
class TPrises {
public:
    explicit TPrises(int cote) : cote_(cote) {}
    bool Libre(const std::vector<TPosition>& bateau) const {
        for (const TPosition& c : bateau)
            if (prises_[Indice(c.colonne, c.ligne)]) return false;
        return true;
    }
    void Pose(const std::vector<TPosition>& bateau) {
        for (const TPosition& c : bateau)
            for (int dc = -1; dc <= 1; ++dc)
                for (int dl = -1; dl <= 1; ++dl) {
                    const int x = c.colonne + dc, y = c.ligne + dl;
                    if (x >= 0 && x < cote_ && y >= 0 && y < cote_) prises_[Indice(x, y)] = true;
                }
    }

private:
    size_t Indice(int x, int y) const { return static_cast<size_t>(x * cote_ + y); }
    int cote_;
    std::array<bool, TailleMaxGrille * TailleMaxGrille> prises_{};
};
}  // namespace

TPlanFlotte CompleteFlotte(const TPlanFlotte& posee, int cote, TForme forme,
                           const std::array<int32_t, 4>& composition) {
    std::array<int32_t, 4> manque = composition;
    for (const auto& bateau : posee) {
        const size_t t = bateau.size();
        // The decrement runs only once the size is known to fit the array; a second ship of four
        // against a count of 1 brings it to -1 and ends here.
        if (t < 1 || t > manque.size() || --manque[t - 1] < 0) return {};
    }
    std::vector<int> tailles;
    for (int t = 4; t >= 1; --t)
        for (int k = 0; k < manque[static_cast<size_t>(t - 1)]; ++k) tailles.push_back(t);
    std::vector<std::vector<std::vector<TPosition>>> emplacements(5);
    for (int t : tailles)
        if (emplacements[static_cast<size_t>(t)].empty())
            emplacements[static_cast<size_t>(t)] = EmplacementsBateau(t, cote, forme);

    TPrises depart(cote);
    for (const auto& bateau : posee) {
        if (!depart.Libre(bateau)) return {};  // ships that touch: no fleet to complete
        depart.Pose(bateau);
    }
    for (int essai = 0; essai < EssaisCompletion; ++essai) {
        TPrises prises = depart;
        TPlanFlotte plan = posee;
        for (int t : tailles) {
            std::vector<const std::vector<TPosition>*> libres;
            for (const auto& e : emplacements[static_cast<size_t>(t)])
                if (prises.Libre(e)) libres.push_back(&e);
            // Leaves the plan short, which the size test after the loop detects, and keeps the
            // draw below from indexing an empty list.
            if (libres.empty()) break;
            const auto& bateau = *libres[static_cast<size_t>(EntierAuHasard(0, static_cast<int>(libres.size())))];
            prises.Pose(bateau);
            plan.push_back(bateau);
        }
        if (plan.size() == posee.size() + tailles.size()) return plan;
    }
    return {};
}
