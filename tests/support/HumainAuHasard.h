// A human who clicks and answers at random, and lies now and then: whole
// machine-against-human games played through the very functions the main
// window's handlers call, with what must hold after each game checked.
//
// Shared by the core tests (tests/core/Robustesse*.cpp) and the long-run
// driver (quelmor-robustesse). Every draw comes from the game's own
// generator (EntierAuHasard), so a run is reproducible from its seed.
#pragma once
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <exception>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/ChoixRegles.h"
#include "game/Erreur.h"
#include "game/EtatPartie.h"
#include "game/Joueur.h"
#include "game/Partie.h"
#include "i18n/Dictionnaire.h"
#include "model/Composition.h"
#include "model/Dimensions.h"
#include "model/Hasard.h"
#include "model/Tir.h"
#include "personalities/ListePersonnalites.h"
#include "tests/support/Enregistreur.h"

namespace robustesse {

// How the human of one game behaves.
struct TConduite {
    int pourMilleMensonges = 0;  // chance that an answer is a lie
    bool flotteConnue = false;   // clicks a known legal fleet, largest ships first
    int pourCentBruit = 25;      // otherwise: stray clicks among the building ones
    int pourCentRejoue = 10;     // shots at any square, played or not
    int abandonApres = -1;       // "Arrête" after that many actions (-1: never)
    int pourMilleRelances = 5;   // "Lance une partie" pressed during the game
};

// Bounds that make a stuck game a failure instead of a hang.
constexpr int MaxClicsConstruction = 3000;
constexpr int MaxActionsPartie = 2000;

// Totals over the games played.
struct TBilan {
    long parties = 0;
    long gagneesMachine1 = 0, gagneesMachine2 = 0;
    long reponses = 0, veridiques = 0, mensonges = 0;
    long partiesAvecMensonges = 0;
    long mensongesDemasques = 0;  // games ended by a check of the answers
    long abandons = 0;
    long tirsHumain = 0, tirsRejoues = 0, clics = 0, relancesRefusees = 0;
    long flottesAuHasard = 0, flottesConnues = 0, reparations = 0, reconstructions = 0;
    int maxActions = 0, maxClics = 0;
    int plusGrandeRecherche = 0;  // largest size the search phase looked for
    int plusLongGroupe = 0;       // longest hit group of the computer at a game's end
    long groupesTropLongs = 0;    // games ended with a group longer than every ship
    std::map<std::string, long> motifs;  // how the caught lies were caught
    std::vector<std::string> erreurs;
};


namespace detail {

inline int Hasard(int n) { return EntierAuHasard(0, n); }

inline std::string Ascii(const std::wstring& texte) {
    std::string s;
    for (wchar_t c : texte) s += c < 128 ? static_cast<char>(c) : '?';
    return s;
}

inline bool Adjacentes(const TCase* a, const TCase* b, TForme forme) {
    const int dc = std::abs(a->colonne - b->colonne), dl = std::abs(a->ligne - b->ligne);
    if (forme == TForme::Libre) return std::max(dc, dl) == 1;
    return dc + dl == 1;
}

// The squares of a ship in an order a human can click them: each one next to
// those already clicked under the shape rule (for a straight ship, that is at
// one end of the line).
inline std::vector<std::pair<int, int>> OrdreDeClic(const TBateau& b) {
    std::vector<const TCase*> reste(b.cases.begin(), b.cases.end());
    std::vector<const TCase*> faits;
    std::vector<std::pair<int, int>> ordre;
    while (!reste.empty()) {
        std::vector<size_t> possibles;
        for (size_t i = 0; i < reste.size(); ++i) {
            bool voisin = faits.empty();
            for (const TCase* f : faits) voisin = voisin || Adjacentes(f, reste[i], FormeBateaux);
            if (voisin) possibles.push_back(i);
        }
        if (possibles.empty()) break;  // never for a ship the game laid out
        const size_t i = possibles[static_cast<size_t>(Hasard(static_cast<int>(possibles.size())))];
        faits.push_back(reste[i]);
        ordre.emplace_back(reste[i]->colonne, reste[i]->ligne);
        reste.erase(reste.begin() + static_cast<long>(i));
    }
    return ordre;
}

// A legal fleet for the current rules, laid out by the computer's own
// random placement on a side of its own.
inline std::vector<std::vector<std::pair<int, int>>> FlotteLegale(bool grandsDAbord) {
    static TJoueur modele(L"modele");
    for (int essai = 0;; ++essai) {
        modele.Reinitialise();
        try {
            modele.FlottilleAleatoire();
            break;
        } catch (const TErreur_qelmor&) {
            if (essai == 20) throw;
        }
    }
    std::vector<TBateau> bateaux = modele.luiMeme.bateaux;
    if (grandsDAbord) {
        std::stable_sort(bateaux.begin(), bateaux.end(),
                         [](const TBateau& a, const TBateau& b) { return a.taille > b.taille; });
    } else {
        for (size_t i = 0; i < bateaux.size(); ++i)
            std::swap(bateaux[i], bateaux[static_cast<size_t>(EntierAuHasard(static_cast<int>(i),
                                                                             static_cast<int>(bateaux.size())))]);
    }
    std::vector<std::vector<std::pair<int, int>>> flotte;
    for (const TBateau& b : bateaux) flotte.push_back(OrdreDeClic(b));
    return flotte;
}

// What the human's own fleet says about a shot at (c, l), the squares the
// computer shot before included in `tirees`.
inline int VraieReponse(int c, int l, const std::set<std::pair<int, int>>& tirees) {
    for (const TBateau& b : Joueur2().luiMeme.bateaux) {
        if (!b.Contient(c, l)) continue;
        for (const TCase* x : b.cases)
            if (!(x->colonne == c && x->ligne == l) && !tirees.count({x->colonne, x->ligne})) return Touche;
        return Coule;
    }
    return AlEau;
}

// Exactly what the three answer buttons do.
inline void Bouton(int code) {
    if (!ReponseAttendue()) return;
    switch (code) {
        case AlEau:
            EcritJournal(Traduit(L"A l'eau!"));
            ReponseHumain(AlEau, CaseEau);
            break;
        case Touche:
            EcritJournal(Traduit(L"Touché!"));
            ReponseHumain(Touche, CaseTouchee);
            break;
        default:
            EcritJournal(Traduit(L"Coulé!"));
            ReponseHumain(Coule, CaseTouchee);
            break;
    }
}

inline int NombreDe(const std::wstring& texte, const std::wstring& motif) {
    int n = 0;
    for (size_t p = texte.find(motif); p != std::wstring::npos; p = texte.find(motif, p + motif.size())) ++n;
    return n;
}

// A message that ends the game because the answers cannot all be true.
inline bool EstDemasque(const std::wstring& m) {
    return m.rfind(Traduit(L"Tricheur!"), 0) == 0 || m == Traduit(L"Bien essayé !") ||
           m == Traduit(L"Impossible de caser ce bateau");
}

inline TPersonnalite Fiche(const std::wstring& nom) {
    TListePersonnalites& liste = TListePersonnalites::Instance();
    const int i = liste.Indice(nom);
    return i >= 0 ? liste.Element(i) : TPersonnalite(L"?");
}

inline bool MemesOctets(const TPersonnalite& a, const TPersonnalite& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class TPartie {
public:
    TPartie(TEnregistreur& f, const TConduite& c, TBilan& b, const std::string& nom)
        : fenetre_(f), conduite_(c), bilan_(b), nom_(nom) {}

    void Joue() {
        try {
            Deroule();
        } catch (const TErreur_qelmor& e) {
            Erreur("a failure of the computer player escaped the game: " + Ascii(e.message));
        } catch (const std::exception& e) {
            Erreur(std::string("exception: ") + e.what());
        }
    }

private:
    TEnregistreur& fenetre_;
    const TConduite& conduite_;
    TBilan& bilan_;
    std::string nom_;
    std::set<std::pair<int, int>> tirees_;  // squares the computer shot
    int clics_ = 0;
    bool erreur_ = false;

    void Erreur(const std::string& texte) {
        erreur_ = true;
        bilan_.erreurs.push_back(nom_ + ": " + texte);
    }

    void Clic(int c, int l) {
        ++clics_;
        ClicConstruction(c, l);
    }
    bool Complete() const { return FlotteComplete(Joueur2().luiMeme.bateaux); }

    // Random building: the ships of a legal fleet, in any order or largest
    // first, each square next to the last ones, with stray clicks in
    // between. What the noise spoils is mended: stray squares taken off and
    // missing ones clicked again, largest ships first; failing that, every
    // ship is taken off and the fleet built again.
    void ConstruitAuHasard() {
        auto flotte = FlotteLegale(Hasard(2) == 0);
        for (const auto& bateau : flotte)
            for (const auto& [c, l] : bateau) {
                while (!Complete() && Hasard(100) < conduite_.pourCentBruit)
                    Clic(Hasard(LargeurGrille), Hasard(HauteurGrille));
                if (Complete()) return;
                Clic(c, l);
            }
        if (Complete()) return;

        ++bilan_.reparations;
        std::set<std::pair<int, int>> voulues;
        for (const auto& bateau : flotte) voulues.insert(bateau.begin(), bateau.end());
        TGrille& g = Joueur2().luiMeme.grille;
        // A square is taken off a ship only if that leaves the ship whole:
        // the leaves go first, over a few passes.
        auto Retire = [&](bool tout) {
            for (int passe = 0; passe < 20; ++passe)
                for (int c = 0; c < LargeurGrille; ++c)
                    for (int l = 0; l < HauteurGrille; ++l) {
                        if (Complete()) return;
                        if (g.Case(c, l).etat == CaseBateau && (tout || !voulues.count({c, l}))) Clic(c, l);
                    }
        };
        Retire(false);
        std::stable_sort(flotte.begin(), flotte.end(),
                         [](const auto& a, const auto& b) { return a.size() > b.size(); });
        for (const auto& bateau : flotte)
            for (const auto& [c, l] : bateau)
                if (!Complete() && g.Case(c, l).etat != CaseBateau) Clic(c, l);
        if (Complete()) return;

        ++bilan_.reconstructions;
        Retire(true);
        if (Complete()) return;
        if (!Joueur2().luiMeme.bateaux.empty()) Erreur("the built ships could not be taken off");
        ConstruitConnue();
    }

    void ConstruitConnue() {
        for (const auto& bateau : FlotteLegale(true))
            for (const auto& [c, l] : bateau) Clic(c, l);
    }

    bool Construit() {
        if (conduite_.flotteConnue) {
            ++bilan_.flottesConnues;
            ConstruitConnue();
        } else {
            ++bilan_.flottesAuHasard;
            ConstruitAuHasard();
        }
        bilan_.clics += clics_;
        bilan_.maxClics = std::max(bilan_.maxClics, clics_);
        if (clics_ > MaxClicsConstruction) Erreur("too many clicks to build the fleet");
        if (!Complete()) {
            Erreur("the fleet could not be built");
            return false;
        }
        if (NombreDe(fenetre_.historique, Traduit(L"flottille terminée, maintenant on joue")) != 1)
            Erreur("the completed fleet was not announced once");
        return true;
    }

    void Deroule() {
        fenetre_.historique.clear();
        fenetre_.messages.clear();
        fenetre_.annoncesFin.clear();
        const TPersonnalite avant1 = Fiche(Joueur1().nom), avant2 = Fiche(Joueur2().nom);

        ModeHumain();
        Lance();  // incomplete fleet: the building opens
        if (partieEnCours || !partiePreparee) Erreur("a launch with no fleet started a game");
        if (!Construit()) {
            Arrete();  // give up the game being prepared
            return;
        }
        Lance();
        const std::wstring debutPartie = fenetre_.historique;
        if (NombreDe(fenetre_.historique, Traduit(L"Nouvelle partie")) != 1) Erreur("the game did not start");
        if (!partieEnCours) Erreur("the game ended before any shot");

        int actions = 0;
        long mensonges = 0;
        while (partieEnCours && actions < MaxActionsPartie) {
            ++actions;
            if (actions == conduite_.abandonApres) {
                ++bilan_.abandons;
                Arrete();
                break;
            }
            if (Hasard(1000) < conduite_.pourMilleRelances) {
                const size_t longueur = fenetre_.historique.size();
                Lance();  // a launch during a game is ignored
                if (fenetre_.historique.size() != longueur || !partieEnCours)
                    Erreur("a launch during the game did something");
                ++bilan_.relancesRefusees;
            }
            if (fenetre_.boutonsReponse) {
                const TCase t = Joueur2().tirEnAttente;
                const int vraie = VraieReponse(t.colonne, t.ligne, tirees_);
                tirees_.insert({t.colonne, t.ligne});
                int code = vraie;
                if (Hasard(1000) < conduite_.pourMilleMensonges) {
                    const int autres[3][2] = {{Touche, Coule}, {AlEau, Coule}, {AlEau, Touche}};
                    code = autres[vraie == AlEau ? 0 : vraie == Touche ? 1 : 2][Hasard(2)];
                    ++mensonges;
                } else {
                    ++bilan_.veridiques;
                }
                ++bilan_.reponses;
                Bouton(code);
            } else {
                // What the computer will look for if this shot does not end the game.
                if (Joueur1().candidats.empty())
                    bilan_.plusGrandeRecherche = std::max(bilan_.plusGrandeRecherche, Joueur1().PlusGrandRestant());
                const TGrille& vue = Joueur2().adversaire.grille;
                std::vector<const TCase*> libres;
                for (int c = 0; c < LargeurGrille; ++c)
                    for (int l = 0; l < HauteurGrille; ++l)
                        if (vue.Case(c, l).etat == CaseVide) libres.push_back(&vue.Case(c, l));
                TCase tir;
                if (libres.empty() || Hasard(100) < conduite_.pourCentRejoue) {
                    tir = vue.Case(Hasard(LargeurGrille), Hasard(HauteurGrille));
                    ++bilan_.tirsRejoues;
                } else {
                    tir = *libres[static_cast<size_t>(Hasard(static_cast<int>(libres.size())))];
                }
                ++bilan_.tirsHumain;
                TirHumain(tir);
            }
        }
        bilan_.mensonges += mensonges;
        if (mensonges > 0) ++bilan_.partiesAvecMensonges;
        bilan_.maxActions = std::max(bilan_.maxActions, actions);
        int plusLong = 0;
        for (const TBateau& b : Joueur1().adversaire.bateaux) plusLong = std::max(plusLong, static_cast<int>(b.taille));
        bilan_.plusLongGroupe = std::max(bilan_.plusLongGroupe, plusLong);
        if (plusLong > NombreTailles) ++bilan_.groupesTropLongs;
        if (partieEnCours) {
            Erreur("the game did not end within " + std::to_string(MaxActionsPartie) + " actions");
            Arrete();
            return;
        }
        Verifie(debutPartie, mensonges, avant1, avant2);
    }

    void Verifie(const std::wstring& debutPartie, long mensonges, const TPersonnalite& avant1,
                 const TPersonnalite& avant2) {
        const std::wstring& h = fenetre_.historique;
        const std::wstring n1 = Joueur1().nom, n2 = Joueur2().nom;
        const std::wstring gagne = L" " + Traduit(L"gagne") + L"\n";
        if (partiePreparee) Erreur("the game is still prepared after its end");
        if (fenetre_.boutonsReponse) Erreur("the answer buttons stay enabled after the end");
        if (NombreDe(h, gagne) != 1) {
            Erreur("the game ended " + std::to_string(NombreDe(h, gagne)) + " times");
            return;
        }
        const int fins1 = NombreDe(h, L"\n" + n1 + L"\n" + n1 + gagne);
        const int fins2 = NombreDe(h, L"\n" + n2 + L"\n" + n2 + gagne);
        if (fins1 + fins2 != 1) {
            Erreur("the two closing lines are missing");
            return;
        }
        const bool machine1 = fins1 == 1;
        (machine1 ? bilan_.gagneesMachine1 : bilan_.gagneesMachine2)++;
        if (NombreDe(h.substr(debutPartie.size()), gagne) != 1) Erreur("the game ended outside its course");

        bool demasque = false;
        // The check's message has a box of its own, or opens the end box.
        std::vector<std::wstring> textes;
        for (const auto& m : fenetre_.messages) textes.push_back(m.texte);
        for (const auto& m : fenetre_.annoncesFin) textes.push_back(m.texte.substr(0, m.texte.find(L"\n\n")));
        for (const std::wstring& texte : textes)
            if (EstDemasque(texte)) {
                demasque = true;
                ++bilan_.motifs[Ascii(texte)];
            }
        if (demasque) {
            ++bilan_.mensongesDemasques;
            if (!machine1) Erreur("the human won a game ended by a caught lie");
        }
        if (demasque && mensonges == 0) Erreur("truthful answers were called lies");

        // Each game is learned once by each side's own record, and the list
        // keeps what the sides hold.
        const TPersonnalite apres1 = Fiche(n1), apres2 = Fiche(n2);
        if (apres1.nbParties != avant1.nbParties + 1 || apres2.nbParties != avant2.nbParties + 1)
            Erreur("a record did not learn the game exactly once");
        if (apres1.nbGagnees != avant1.nbGagnees + (machine1 ? 1 : 0) ||
            apres2.nbGagnees != avant2.nbGagnees + (machine1 ? 0 : 1))
            Erreur("the games won do not follow the winner");
        if (apres1.nbGagnees > apres1.nbParties || apres2.nbGagnees > apres2.nbParties)
            Erreur("more games won than played");
        if (!MemesOctets(apres1, Joueur1().luiMeme.personnalite) ||
            !MemesOctets(apres2, Joueur2().luiMeme.personnalite))
            Erreur("the list does not hold the sides' own records");
    }
};

}  // namespace detail

// One game from no game at all to its end, with the current rules.
inline void JouePartie(TEnregistreur& fenetre, const TConduite& conduite, TBilan& bilan,
                       const std::string& nom) {
    detail::TPartie(fenetre, conduite, bilan, nom).Joue();
    ++bilan.parties;
}

// The conduct of game number i of a run: every mix of building, lying,
// replaying and giving up comes round.
inline TConduite ConduiteNumero(long i) {
    static const int mensonges[] = {0, 0, 20, 100, 300, 1000};
    TConduite c;
    c.pourMilleMensonges = mensonges[i % 6];
    c.flotteConnue = (i / 6) % 2 == 1;
    c.pourCentBruit = static_cast<int>(10 + 15 * ((i / 12) % 3));
    c.pourCentRejoue = static_cast<int>(5 * ((i / 3) % 4));
    c.abandonApres = i % 37 == 5 ? static_cast<int>(1 + i % 60) : -1;
    return c;
}

}  // namespace robustesse
