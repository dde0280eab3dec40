#include "Placeurs.h"

#include <time.h>

#include "ai/Reponses.h"
#include "ai/Tireur.h"
#include "game/EtatPartie.h"
#include "game/Joueur.h"
#include "game/Erreur.h"
#include "game/Partie.h"
#include "model/Composition.h"
#include "model/Dimensions.h"
#include "model/RejetFlotte.h"
#include "model/Tir.h"

namespace {
// The squares of the ships drawn and the water around them.
struct TOccupationMasque {
    TMasque bloque;
    void Vide() { bloque = TMasque(); }
    bool Libre(const TEmplacement& e) const { return !e.cases.Croise(bloque); }
    void Pose(const TEmplacement& e) { bloque |= e.cases | e.abords; }
};
}  // namespace

TFlotte PlaceurUniforme(int cote, int forme, TAlea& alea) {
    const TEmplacements& t = Emplacements(cote, forme);
    const std::array<int, 5> compo = FlotteEntiere(cote);
    std::vector<int> tailles;
    for (int s = 4; s >= 1; --s)
        for (int n = 0; n < compo[static_cast<size_t>(s)]; ++n) tailles.push_back(s);
    TOccupationMasque occupation;
    std::vector<const TEmplacement*> choix;
    // Every rule set has fleets: the draw ends, the most crowded (free ships
    // on 10 squares) after some 33 000 fleets thrown away on average.
    while (!TireFlotteParRejet(tailles, t.parTaille, occupation, [&](int n) { return alea.Entier(n); }, 1 << 20,
                               choix)) {
    }
    TFlotte flotte;
    for (const TEmplacement* e : choix) flotte.push_back(e->cases);
    return flotte;
}

TFlotte PlaceurJeu(const TPersonnalite& record) {
    TJoueur& j = Joueur2();
    j.Reinitialise();
    j.luiMeme.personnalite = record;
    j.PlaceFlottille();
    TFlotte flotte;
    for (const TBateau& b : j.luiMeme.bateaux) {
        TMasque m;
        for (const TCase* c : b.cases) m.Ajoute(TMasque::Indice(c->colonne, c->ligne));
        flotte.push_back(m);
    }
    j.Reinitialise();
    return flotte;
}

TPersonnalite RecordHabituel(int c, int m) {
    TPersonnalite p(L"Habitudes");
    // So high that a series of wins and losses never shifts the draw.
    p.preference[c][m] = 1e6f;
    return p;
}

namespace {
// The fleet laid on a side's own grid, as the game lays its ships.
void Pose(TFlottille& f, const TFlotte& flotte) {
    f.Vide(CaseVide);
    for (const TMasque& m : flotte) {
        TBateau b(&f.grille);
        m.PourChaque([&](int i) { b.AjoutePartie(&f.grille.Case(TMasque::Colonne(i), TMasque::Ligne(i))); });
        f.bateaux.push_back(b);
    }
    for (const TBateau& b : f.bateaux) f.grille.MarqueAbords(b);
}
}  // namespace

namespace {
double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}
}  // namespace

int TirsDuJeu(const TFlotte& flotte, const TPersonnalite& modele, TTireur& choix, std::vector<double>* durees) {
    TJoueur& tireur = Joueur1();
    TJoueur& cible = Joueur2();
    tireur.Reinitialise();
    cible.Reinitialise();
    // The shooter's own ships stand for the composition it looks for.
    Pose(tireur.luiMeme, flotte);
    Pose(cible.luiMeme, flotte);
    tireur.adversaire.personnalite = modele;
    TTireur& avant = tireur.Tireur();
    tireur.PrendTireur(choix);
    int tirs = 0;
    const int plafond = 2 * TailleGrille * TailleGrille;
    try {
        while (!FlotteComplete(tireur.adversaire.bateaux) && tirs < plafond) {
            const double debut = durees ? CpuMs() : 0;
            const TCase c = tireur.Reflechit();
            if (durees) durees->push_back(CpuMs() - debut);
            ++tirs;
            EnregistreReponse(tireur, c, ResoudTir(c.colonne, c.ligne, cible.luiMeme, tireur.adversaire));
        }
    } catch (const TErreur_qelmor&) {
        tirs = plafond;  // truthful answers never get here
    }
    tireur.PrendTireur(avant);
    tireur.Reinitialise();
    cible.Reinitialise();
    return tirs;
}

TPersonnalite ModeleEntraine(const TPersonnalite& record, int parties) {
    // The games of a series, one after the other, as the launch command
    // plays them, but with the model starting fresh rather than loaded from
    // the player's own record: what is measured is what the games teach.
    Joueur1().Reinitialise();
    Joueur2().Reinitialise();
    Joueur1().luiMeme.personnalite = TPersonnalite(Joueur1().nom);
    Joueur1().adversaire.personnalite = TPersonnalite(Joueur2().nom);
    modeHumain = false;
    modeSerie = true;
    for (int i = 0; i < parties; ++i) {
        // The player keeps its habit whatever its own record learns.
        Joueur2().luiMeme.personnalite = record;
        partieEnCours = true;
        PartieMachineMachine();
        Joueur1().Reinitialise();
        Joueur2().Reinitialise();
    }
    partieEnCours = false;
    partiePreparee = false;
    return Joueur1().adversaire.personnalite;
}
