// The search phase: where the largest enemy ship not found yet may still lie.
#include "ai/Recherche.h"

#include <algorithm>

#include "ai/PoseBateau.h"
#include "ai/Reponses.h"
#include "game/Erreur.h"
#include "game/Joueur.h"
#include "i18n/Dictionnaire.h"
#include "model/Composition.h"
#include "model/Grille.h"
#include "model/Hasard.h"

int TJoueur::PlusGrandRestant() const {
    const auto attendus = Histogramme(luiMeme.bateaux);
    const auto trouves = Histogramme(adversaire.bateaux);
    for (int s = 10; s >= 1; --s)
        if (attendus[static_cast<size_t>(s - 1)] != trouves[static_cast<size_t>(s - 1)]) return s;
    return 0;
}

std::vector<TCase*> TJoueur::ZoneRecherche(int taille) {
    // A random packing of ships of that size into the squares not shot yet,
    // worked out on a copy: the picture itself never changes here.
    TFlottille zone(L"Sans nom", CaseVide);
    adversaire.CopieVers(zone);
    TBateau reunion(&zone.grille);
    for (;;) {
        TBateau bateau(&zone.grille);
        try {
            bateau = NouveauBateau(zone.grille, taille);
        } catch (const TErreur_qelmor&) {
            break;  // no room left for another one
        }
        for (TCase* c : bateau.cases) reunion.Ajoute(c);
        zone.bateaux.push_back(bateau);
    }
    TBateau report(&adversaire.grille);
    reunion.ReporteSur(report);
    if (report.taille < taille) throw TErreur_qelmor(L"Impossible de caser ce bateau", this);
    std::vector<TCase*> cases = CasesInformatives(adversaire.grille, report.cases);
    Melange(cases);
    return cases;
}

std::vector<TCase*> ToutesCasesInconnues(TGrille& grille) {
    std::vector<TCase*> libres = CasesLibres(grille);
    if (libres.empty())
        throw Triche(L"Il manque un bateau!", nullptr);
    return CasesInformatives(grille, libres);
}

std::vector<TCase*> CasesInformatives(TGrille& grille, const std::vector<TCase*>& cases) {
    if (EntierAuHasard(0, 100) > SeuilInformatif) return cases;
    enum { Coin, Bord, Interieur };
    auto classe = [](const TCase* c) { return c->EstDansUnCoin() ? Coin : c->EstAuBord() ? Bord : Interieur; };
    std::vector<int> inconnues(cases.size());
    int plusGrand[3] = {0, 0, 0};
    for (size_t i = 0; i < cases.size(); ++i) {
        TBateau seul(&grille);
        seul.cases.push_back(cases[i]);
        seul.taille = 1;
        // Only how many: their order is never read.
        inconnues[i] = static_cast<int>(CasesVoisinesOrdonnees(grille, seul, TForme::Libre, CaseVide).size());
        plusGrand[classe(cases[i])] = std::max(plusGrand[classe(cases[i])], inconnues[i]);
    }
    std::vector<TCase*> gardees;
    for (size_t i = 0; i < cases.size(); ++i)
        if (inconnues[i] == plusGrand[classe(cases[i])]) gardees.push_back(cases[i]);
    return gardees;
}
