// The computer's own fleet: up to 1000 random fleets, the one closest to a
// class drawn from its record is kept.
#include "ai/Placement.h"

#include <charconv>
#include <cmath>

#include "ai/Copie.h"
#include "ai/PoseBateau.h"
#include "game/Erreur.h"
#include "game/FenetreJeu.h"
#include "game/Joueur.h"
#include "i18n/Dictionnaire.h"
#include "model/Composition.h"

namespace {
// "%2.2f " whatever the locale the toolkit chose: the log always shows a point.
std::wstring Distance(double d) {
    char texte[64];
    const auto fin = std::to_chars(texte, texte + sizeof texte - 1, d, std::chars_format::fixed, 2);
    std::wstring resultat(texte, fin.ptr);
    if (resultat.size() < 2) resultat.insert(0, 2 - resultat.size(), L' ');
    return resultat + L" ";
}
}  // namespace

void TJoueur::FlottilleAleatoire() {
    int relances = RelancesFlottille;
    for (;;) {
        try {
            // The largest ships first, on the emptiest grid.
            for (int t = NombreTailles; t >= 1; --t)
                for (int n = 0; n < CompositionAttendue[static_cast<size_t>(t - 1)]; ++n) {
                    luiMeme.bateaux.push_back(NouveauBateau(luiMeme.grille, t));
                    // No later ship may touch it, not even at a corner.
                    luiMeme.grille.MarqueAbords(luiMeme.bateaux.back());
                }
            return;
        } catch (const TErreur_qelmor&) {
            Reinitialise();
            if (relances == 0) throw;
            --relances;
        }
    }
}

void TJoueur::PlaceFlottille() {
    TFlottille meilleur(L"meilleur", CaseVide);
    Fenetre().AjouteJournal(L"\n" + nom + L" " + Traduit(L"flottille en construction") + L"\n");
    const auto [c, k] = TirageNiveaux(luiMeme.personnalite);
    double meilleure = 1000.0;
    for (int i = 0; i < NbEssaisPlacement; ++i) {
        Reinitialise();
        if (i % EssaisEntreCessions == 0) Fenetre().Cede();
        try {
            FlottilleAleatoire();
        } catch (const TErreur_qelmor&) {
            if (i == NbEssaisPlacement - 1 && meilleure == 1000.0) {
                Fenetre().AjouteJournal(L"1000 essais ");
                throw;
            }
            continue;
        }
        const double d = std::hypot(luiMeme.ValeurCompacte() - c * ValeurParNiveau,
                                    luiMeme.ValeurMarginale() - k * ValeurParNiveau);
        if (d < meilleure) {
            CopieBateauxEtCases(luiMeme, meilleur);
            meilleure = d;
            Fenetre().AjouteJournal(Distance(d));
        }
        if (meilleure < DistanceSuffisante) break;
    }
    // Only the layout comes back: the record stays as the player may have
    // changed it while the window ran (a chart click, an erase, an Open).
    CopieBateauxEtCases(meilleur, luiMeme);
}
