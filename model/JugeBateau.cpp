/*
 * Judges one ship against the others already laid and reports the first rule it breaks. JugeBateau
 * tests in a fixed order: grid, overlap, shape, length, contact, then count; some later steps rely
 * on earlier ones having passed. FormeRespectee decides the shape alone, from the squares in
 * whatever order they come.
 */
#include "model/JugeBateau.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {
bool JointSelonForme(const TPosition& a, const TPosition& b, TForme forme) {
    const int dc = std::abs(a.colonne - b.colonne), dl = std::abs(a.ligne - b.ligne);
    if (dc + dl == 1) return true;
    return forme == TForme::Libre && dc == 1 && dl == 1;
}
}  // namespace

bool FormeRespectee(const std::vector<TPosition>& cases, TForme forme) {
    if (cases.empty()) return false;
    // The span test below needs distinct squares: columns 2, 4, 4 in one row span 3 and would pass
    // as a ship of three.
    if (std::set<TPosition>(cases.begin(), cases.end()).size() != cases.size()) return false;
    if (forme == TForme::Droite) {
        const bool ligne = std::all_of(cases.begin(), cases.end(),
                                       [&](const TPosition& c) { return c.ligne == cases[0].ligne; });
        const bool colonne = std::all_of(cases.begin(), cases.end(),
                                         [&](const TPosition& c) { return c.colonne == cases[0].colonne; });
        if (!ligne && !colonne) return false;
        // No gap: the span is as long as the ship.
        int bas = 1 << 20, haut = -(1 << 20);
        for (const TPosition& c : cases) {
            // A single square counts as both row and column; either axis gives it a span of 1.
            const int x = ligne ? c.colonne : c.ligne;
            bas = std::min(bas, x);
            haut = std::max(haut, x);
        }
        // Columns 2, 3, 5 span 4 for three squares, so the gap is refused.
        return haut - bas + 1 == static_cast<int>(cases.size());
    }
    // Connected: grown from the first square, each square joining one reached.
    std::vector<bool> atteinte(cases.size(), false);
    atteinte[0] = true;
    // Passes repeat until one adds nothing, since the squares may come unordered: with (0,0),
    // (2,0), (1,0) the first pass reaches only (1,0) and the second (2,0).
    for (bool encore = true; encore;) {
        encore = false;
        for (size_t i = 0; i < cases.size(); ++i)
            if (!atteinte[i])
                for (size_t j = 0; j < cases.size(); ++j)
                    if (atteinte[j] && JointSelonForme(cases[i], cases[j], forme)) {
                        atteinte[i] = encore = true;
                        break;
                    }
    }
    return std::all_of(atteinte.begin(), atteinte.end(), [](bool a) { return a; });
}

TVerdictPose JugeBateau(const std::vector<TPosition>& bateau, const TPlanFlotte& autres, int cote,
                        TForme forme, const std::array<int32_t, 4>& composition) {
    TVerdictPose verdict;
    const int taille = static_cast<int>(bateau.size());
    verdict.taille = taille;
    for (const TPosition& c : bateau)
        if (c.colonne < 0 || c.ligne < 0 || c.colonne >= cote || c.ligne >= cote) {
            verdict.raison = TRaisonPose::HorsGrille;
            return verdict;
        }
    for (const TPosition& c : bateau)
        for (const auto& autre : autres)
            if (std::find(autre.begin(), autre.end(), c) != autre.end()) {
                verdict.raison = TRaisonPose::Occupee;
                verdict.contact = c;
                return verdict;
            }
    // Also refuses an empty ship, so taille is at least 1 from here on.
    if (!FormeRespectee(bateau, forme)) {
        verdict.raison = TRaisonPose::Forme;
        return verdict;
    }
    int plusGrande = 0;
    for (int t = 1; t <= static_cast<int>(composition.size()); ++t)
        if (composition[static_cast<size_t>(t - 1)] > 0) plusGrande = t;
    if (taille > plusGrande) {
        verdict.raison = TRaisonPose::TropLong;
        // The verdict carries the longest size the composition allows, not the ship's own.
        verdict.taille = plusGrande;
        return verdict;
    }
    for (const TPosition& c : bateau)
        for (const auto& autre : autres)
            for (const TPosition& a : autre)
                if (std::abs(a.colonne - c.colonne) <= 1 && std::abs(a.ligne - c.ligne) <= 1) {
                    verdict.raison = TRaisonPose::Touche;
                    // The square reported is the neighbour's, not the new ship's.
                    verdict.contact = a;
                    return verdict;
                }
    const auto deLaTaille = std::count_if(autres.begin(), autres.end(), [&](const std::vector<TPosition>& a) {
        return static_cast<int>(a.size()) == taille;
    });
    // The ship judged is not counted, so reaching the allowed number is already too many: with two
    // ships of three laid and a count of 2, a third is refused. The shape and length tests keep
    // the index in range.
    if (deLaTaille >= composition[static_cast<size_t>(taille - 1)]) verdict.raison = TRaisonPose::PlusDeTaille;
    return verdict;
}
