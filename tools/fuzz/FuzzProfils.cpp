// Any bytes as a profile file: loading must end, and the names, the chart
// levels and the class draws of the records it gives must stay sound.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "ai/Tirage.h"
#include "game/Joueur.h"
#include "model/Hasard.h"
#include "game/PersonnalitesEnJeu.h"
#include "personalities/FichierProfils.h"
#include "personalities/ListePersonnalites.h"

namespace {
void Verifie(const TPersonnalite& p) {
    for (wchar_t c : p.Nom())
        if (c == 0 || (c >= 0xD800 && c <= 0xDFFF)) std::abort();  // not a showable name
    for (int c = 0; c < NbNiveaux; ++c)
        for (int m = 0; m < NbNiveaux; ++m) {
            const float n = p.Niveau(c, m);
            if (!(n >= 0.0f && n <= 5.0f)) std::abort();  // no chart colour for it
        }
    const TClasse classe = TirageNiveaux(p);
    if (classe.first < 0 || classe.first >= NbNiveaux || classe.second < 0 ||
        classe.second >= NbNiveaux)
        std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    FixeGraine(1);
    size_t lus = 0;
    const auto enregistrements =
        LitProfils(static_cast<long long>(taille), [&](char* tampon, size_t n) -> long {
            const size_t k = std::min(n, taille - lus);
            std::memcpy(tampon, donnees + lus, k);
            lus += k;
            return static_cast<long>(k);
        }).enregistrements;
    TListePersonnalites& liste = TListePersonnalites::Instance();
    liste.Vide();
    for (const TPersonnalite& p : enregistrements) liste.Ajoute(p);
    DonneProfilsAuxJoueurs();

    if (liste.Taille() < 2 || Joueur2().nom != liste.Element(1).Nom()) std::abort();
    for (int i = 0; i < liste.Taille(); ++i) Verifie(liste.Element(i));
    for (TJoueur* j : {&Joueur1(), &Joueur2()}) {
        Verifie(j->luiMeme.personnalite);
        Verifie(j->adversaire.personnalite);
    }
    return 0;
}
