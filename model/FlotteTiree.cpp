#include "model/FlotteTiree.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "model/Dimensions.h"
#include "model/Hasard.h"
#include "model/RejetFlotte.h"

namespace {
// Whole fleets drawn before the draw settles for ship after ship. The
// most crowded rules (free shapes on 10 squares) take some 33 000 on average,
// a tenth of a second: running out is a chance of about e^-30.
constexpr int EssaisFlotteEntiere = 1000000;
constexpr int EssaisSuccessifs = 1000;
// Draws that start again from the ships laid before the completion gives
// up: a grid with room left is filled at the first draws.
constexpr int EssaisCompletion = 2000;

// Side by side means a difference of one in a single coordinate. (2,3) and (3,4) differ by one in
// both, so they join only under Libre. A square is not its own neighbour.
bool Voisines(const TPosition& a, const TPosition& b, TForme forme) {
    const int dc = std::abs(a.colonne - b.colonne), dl = std::abs(a.ligne - b.ligne);
    if (dc + dl == 1) return true;
    return forme == TForme::Libre && dc == 1 && dl == 1;
}

// Puts the squares in an order where each touches one before it.
std::vector<TPosition> OrdreDeCroissance(std::vector<TPosition> cases, TForme forme) {
    std::vector<TPosition> ordre;
    if (cases.empty()) return ordre;
    ordre.push_back(cases.front());
    cases.erase(cases.begin());
    // Each pass moves the first remaining square that touches an ordered one: (0,0), (0,2), (0,1)
    // comes out as (0,0), (0,1), (0,2).
    while (!cases.empty()) {
        auto suivante = std::find_if(cases.begin(), cases.end(), [&](const TPosition& c) {
            return std::any_of(ordre.begin(), ordre.end(),
                               [&](const TPosition& o) { return Voisines(c, o, forme); });
        });
        // The empty result is shorter than the input, which is how PlanLegal recognises a ship in
        // pieces.
        if (suivante == cases.end()) return {};  // not one ship
        ordre.push_back(*suivante);
        cases.erase(suivante);
    }
    return ordre;
}

// Says nothing about gaps: PlanLegal tests that the squares are connected before calling it.
bool EnLigne(const std::vector<TPosition>& cases) {
    const bool colonne = std::all_of(cases.begin(), cases.end(),
                                     [&](const TPosition& c) { return c.colonne == cases[0].colonne; });
    const bool ligne = std::all_of(cases.begin(), cases.end(),
                                   [&](const TPosition& c) { return c.ligne == cases[0].ligne; });
    return colonne || ligne;
}

// Squares taken by a ship or touching one, as the draw goes.
class TOccupation {
public:
    // cote must not exceed TailleMaxGrille: the array has a fixed size and Indice checks no
    // bounds.
    explicit TOccupation(int cote) : cote_(cote) {}
    void Vide() { prises_.fill(false); }
    // Testing the ship's own squares is enough to keep ships apart, because Pose has already
    // marked the border of those laid before. The squares must lie on the grid.
    bool Libre(const std::vector<TPosition>& bateau) const {
        for (const TPosition& c : bateau)
            if (prises_[Indice(c.colonne, c.ligne)]) return false;
        return true;
    }
    // Marks the 3 x 3 block around each square, clipped to the grid: a one-square ship takes 4
    // squares in a corner and 9 away from the edges.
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
    // No allocation: a draw makes tens of thousands of them.
    std::array<bool, TailleMaxGrille * TailleMaxGrille> prises_{};
};

// The sizes to place, largest first: a draw that fails tends to fail early.
std::vector<int> Tailles(const std::array<int32_t, 4>& composition) {
    // A composition of {4, 3, 2, 1} gives 4, 3, 3, 2, 2, 2, 1, 1, 1, 1.
    std::vector<int> tailles;
    for (int t = 4; t >= 1; --t)
        for (int k = 0; k < composition[static_cast<size_t>(t - 1)]; ++k) tailles.push_back(t);
    return tailles;
}
}  // namespace

std::vector<std::vector<TPosition>> EmplacementsBateau(int taille, int cote, TForme forme) {
    // Squares inside a shape are kept sorted, so the set drops a shape reached twice, such as the
    // horizontal and vertical forms of a one-square ship.
    std::set<std::vector<TPosition>> formes;
    if (forme == TForme::Droite) {
        for (int x = 0; x < cote; ++x)
            for (int y = 0; y < cote; ++y) {
                std::vector<TPosition> horizontal, vertical;
                for (int k = 0; k < taille; ++k) {
                    horizontal.push_back({x + k, y});
                    vertical.push_back({x, y + k});
                }
                // A ship of 4 on a side of 10 fits from x = 6, taking columns 6 to 9, but not from
                // x = 7.
                if (x + taille <= cote) formes.insert(horizontal);
                if (y + taille <= cote) formes.insert(vertical);
            }
    } else {
        // Grown a square at a time from every square: every connected set.
        for (int x = 0; x < cote; ++x)
            for (int y = 0; y < cote; ++y) formes.insert({{x, y}});
        // Each round replaces the shapes of n squares by those of n + 1, so a size of 1 needs no
        // round.
        for (int n = 1; n < taille; ++n) {
            std::set<std::vector<TPosition>> suivantes;
            for (const auto& f : formes)
                for (const TPosition& c : f)
                    for (int dc = -1; dc <= 1; ++dc)
                        for (int dl = -1; dl <= 1; ++dl) {
                            const TPosition v{c.colonne + dc, c.ligne + dl};
                            if (v.colonne < 0 || v.colonne >= cote || v.ligne < 0 || v.ligne >= cote) continue;
                            if (!Voisines(c, v, forme) || std::find(f.begin(), f.end(), v) != f.end()) continue;
                            auto g = f;
                            // Inserting in sorted position gives one list per shape: (0,0) grown
                            // by (0,1) equals (0,1) grown by (0,0).
                            g.insert(std::upper_bound(g.begin(), g.end(), v), v);
                            suivantes.insert(g);
                        }
            formes.swap(suivantes);
        }
    }
    std::vector<std::vector<TPosition>> emplacements;
    // Sorted order may not be growth order: under Tordue, (0,1), (1,0), (1,1) must become (0,1),
    // (1,1), (1,0), since corners do not join.
    for (const auto& f : formes) emplacements.push_back(OrdreDeCroissance(f, forme));
    return emplacements;
}

namespace {
using TParTaille = std::vector<std::vector<std::vector<TPosition>>>;  // index = size

// The places of every size `tailles` names.
TParTaille PlacesDesTailles(const std::vector<int>& tailles, int cote, TForme forme) {
    TParTaille emplacements(5);
    for (int t : tailles)
        if (emplacements[static_cast<size_t>(t)].empty())
            emplacements[static_cast<size_t>(t)] = EmplacementsBateau(t, cote, forme);
    return emplacements;
}

// After the ships of `posee` (their squares and water taken in `depart`),
// each ship of `tailles` among the places still free, drawn again from
// `posee` up to `essais` times; the whole fleet, or empty.
TPlanFlotte PoseUnParUn(const TPlanFlotte& posee, const TOccupation& depart, const std::vector<int>& tailles,
                        const TParTaille& emplacements, int essais) {
    for (int essai = 0; essai < essais; ++essai) {
        TOccupation occupation = depart;
        TPlanFlotte plan = posee;
        for (int t : tailles) {
            std::vector<const std::vector<TPosition>*> libres;
            for (const auto& e : emplacements[static_cast<size_t>(t)])
                if (occupation.Libre(e)) libres.push_back(&e);
            if (libres.empty()) break;
            const auto& bateau = *libres[static_cast<size_t>(EntierAuHasard(0, static_cast<int>(libres.size())))];
            occupation.Pose(bateau);
            plan.push_back(bateau);
        }
        if (plan.size() == posee.size() + tailles.size()) return plan;
    }
    return {};
}
}  // namespace

TPlanFlotte TireFlotte(int cote, TForme forme, const std::array<int32_t, 4>& composition) {
    const std::vector<int> tailles = Tailles(composition);
    const TParTaille emplacements = PlacesDesTailles(tailles, cote, forme);
    for (int t : tailles)
        if (emplacements[static_cast<size_t>(t)].empty()) return {};

    std::vector<const std::vector<TPosition>*> poses;
    TOccupation rejet(cote);
    if (TireFlotteParRejet(tailles, emplacements, rejet, [](int n) { return EntierAuHasard(0, n); },
                           EssaisFlotteEntiere, poses)) {
        TPlanFlotte plan;
        for (const auto* bateau : poses) plan.push_back(*bateau);
        return plan;
    }
    // A grid too crowded for that: each ship among the places still free.
    return PoseUnParUn({}, TOccupation(cote), tailles, emplacements, EssaisSuccessifs);
}

TPlanFlotte CompleteFlotte(const TPlanFlotte& posee, int cote, TForme forme,
                           const std::array<int32_t, 4>& composition) {
    std::array<int32_t, 4> manque = composition;
    for (const auto& bateau : posee) {
        const size_t t = bateau.size();
        if (t < 1 || t > manque.size() || --manque[t - 1] < 0) return {};
    }
    const std::vector<int> tailles = Tailles(manque);
    TOccupation depart(cote);
    for (const auto& bateau : posee) {
        if (!depart.Libre(bateau)) return {};  // ships that touch: no fleet to complete
        depart.Pose(bateau);
    }
    return PoseUnParUn(posee, depart, tailles, PlacesDesTailles(tailles, cote, forme), EssaisCompletion);
}

bool PlanLegal(const TPlanFlotte& plan, int cote, TForme forme,
               const std::array<int32_t, 4>& composition) {
    std::array<int32_t, 4> compte{};
    TOccupation occupation(cote);
    for (const auto& bateau : plan) {
        const int t = static_cast<int>(bateau.size());
        // Must come before the count, since t - 1 indexes four counters.
        if (t < 1 || t > 4) return false;
        // Without this, (0,0), (0,1), (0,0) would pass as a connected ship of 3.
        if (std::set<TPosition>(bateau.begin(), bateau.end()).size() != bateau.size()) return false;
        ++compte[static_cast<size_t>(t - 1)];
        // Must come before the occupancy test, which reads its array without checking bounds.
        for (const TPosition& c : bateau)
            if (c.colonne < 0 || c.colonne >= cote || c.ligne < 0 || c.ligne >= cote) return false;
        if (OrdreDeCroissance(bateau, forme).size() != bateau.size()) return false;
        if (forme == TForme::Droite && !EnLigne(bateau)) return false;
        if (!occupation.Libre(bateau)) return false;
        occupation.Pose(bateau);
    }
    // Counts must match exactly, so a missing or extra ship fails; the order of the ships does not
    // matter.
    return compte == composition;
}
