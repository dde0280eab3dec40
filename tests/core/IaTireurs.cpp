// Each side shoots through the shooter it was given, whichever side it is:
// the level the player chose belongs to the first side's shooter, and every
// answer a side records reaches its shooter once.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "PartieEtat.h"
#include "ai/Expert.h"
#include "ai/Reponses.h"
#include "ai/Tireur.h"
#include "game/Erreur.h"
#include "model/Tir.h"

namespace essais_ia_tireurs {

using TTir = std::pair<int, int>;

class IaTireurs : public TPartieTest {
protected:
    IaTireurs() : reglages_(ReglagesExpert()), expert_(AdversaireExpert()) {
        ReglagesExpert().flottes = 200;  // the same kind of choices, faster
    }
    ~IaTireurs() override {
        ReglagesExpert() = reglages_;
        AdversaireExpert() = expert_;
        Joueur2().PrendTireur(TireurDuJeu());
    }

    // The shots `tireur` takes at `cible`'s fleet, laid from the seed, until
    // it is sunk (at most twice the squares of the grid).
    static std::vector<TTir> Partie(TJoueur& tireur, TJoueur& cible, unsigned graine) {
        FixeGraine(graine);
        tireur.Reinitialise();
        cible.Reinitialise();
        tireur.FlottilleAleatoire();
        cible.FlottilleAleatoire();
        std::vector<TTir> tirs;
        const int plafond = 2 * TailleGrille * TailleGrille;
        while (!FlotteComplete(tireur.adversaire.bateaux) && static_cast<int>(tirs.size()) < plafond) {
            const TCase c = tireur.Reflechit();
            tirs.emplace_back(c.colonne, c.ligne);
            EnregistreReponse(tireur, c, ResoudTir(c.colonne, c.ligne, cible.luiMeme, tireur.adversaire));
        }
        return tirs;
    }

private:
    TReglagesExpert reglages_;
    bool expert_;
};

TEST_F(IaTireurs, LeNiveauSuitLeTireurDuCoteEtNonLeCote) {
    // The same seeded game played by sides holding different shooters: the
    // shots depend only on the shooter. The first side at the expert level
    // shoots as the second side given the expert's shooter, and the second
    // side keeps the game's targeting whatever the level.
    struct Cas {
        const char* nom;
        int taille;
        TForme forme;
    };
    const Cas cas[] = {{"10 straight", 10, TForme::Droite}, {"5 bent", 5, TForme::Tordue}};
    for (const Cas& r : cas) {
        SCOPED_TRACE(r.nom);
        ChoisitRegles(r.taille, r.forme);
        for (unsigned graine : {11u, 12u}) {
            AdversaireExpert() = true;
            const std::vector<TTir> premierExpert = Partie(Joueur1(), Joueur2(), graine);
            Joueur2().PrendTireur(TireurExpert());
            const std::vector<TTir> secondExpert = Partie(Joueur2(), Joueur1(), graine);
            EXPECT_EQ(secondExpert, premierExpert) << "seed " << graine;

            AdversaireExpert() = false;
            const std::vector<TTir> premierJeu = Partie(Joueur1(), Joueur2(), graine);
            AdversaireExpert() = true;
            Joueur2().PrendTireur(TireurDuJeu());
            const std::vector<TTir> secondJeu = Partie(Joueur2(), Joueur1(), graine);
            EXPECT_EQ(secondJeu, premierJeu) << "seed " << graine;
            // The two levels differ on these games: the checks above tell them apart.
            EXPECT_NE(premierJeu, premierExpert) << "seed " << graine;
        }
    }
}

// A shooter that plays as the game's targeting and keeps what it is told.
class TEcoute : public TTireur {
public:
    struct TEcho {
        int colonne, ligne, resultat;
        int32_t etat;  // the square in the side's picture when it heard it
        bool operator==(const TEcho& o) const {
            return std::tie(colonne, ligne, resultat, etat) == std::tie(o.colonne, o.ligne, o.resultat, o.etat);
        }
    };
    std::vector<TEcho> entendu;
    int choix = 0;
    TCase Choisit(TJoueur& p) override {
        ++choix;
        return TireurDuJeu().Choisit(p);
    }
    void Entend(const TJoueur& p, const TCase& c, int resultat) override {
        entendu.push_back({c.colonne, c.ligne, resultat, p.adversaire.grille.Case(c.colonne, c.ligne).etat});
    }
};

TEST_F(IaTireurs, ChaqueReponseEnregistreeParvientAuTireurUneFois) {
    ChoisitRegles(10, TForme::Droite);
    TEcoute ecoute;
    Joueur2().PrendTireur(ecoute);
    FixeGraine(21);
    Joueur1().Reinitialise();
    Joueur2().Reinitialise();
    Joueur1().FlottilleAleatoire();
    Joueur2().FlottilleAleatoire();  // its own ships stand for the fleet it looks for
    std::vector<TEcoute::TEcho> attendu;
    int tirs = 0;
    while (!FlotteComplete(Joueur2().adversaire.bateaux) && tirs < 200) {
        const TCase c = Joueur2().Reflechit();
        ++tirs;
        const int code = ResoudTir(c.colonne, c.ligne, Joueur1().luiMeme, Joueur2().adversaire);
        EnregistreReponse(Joueur2(), c, code);
        attendu.push_back({c.colonne, c.ligne, code, code == AlEau ? CaseEau : CaseTouchee});
    }
    ASSERT_TRUE(FlotteComplete(Joueur2().adversaire.bateaux));
    EXPECT_EQ(ecoute.choix, tirs) << "Reflechit asks the side's shooter";
    EXPECT_EQ(ecoute.entendu, attendu) << "each answer once, after it is written in the picture";

    // An answer that cannot be true is refused before the shooter hears it:
    // every shot said sunk, the fifth one-square ship is one too many.
    Joueur2().adversaire.Vide(CaseVide);
    Joueur2().OublieCiblage();
    ecoute.entendu.clear();
    int refus = 0;
    for (int tir = 1; tir <= 10 && refus == 0; ++tir) {
        try {
            EnregistreReponse(Joueur2(), Joueur2().Reflechit(), Coule);
        } catch (const TErreur_qelmor& e) {
            EXPECT_EQ(e.gagnant, &Joueur2());
            refus = tir;
        }
    }
    EXPECT_EQ(refus, 5);
    EXPECT_EQ(ecoute.entendu.size(), 4u);
}

}  // namespace essais_ia_tireurs
