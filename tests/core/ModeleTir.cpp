// How a computer side answers a shot, and the names of the answers.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "i18n/Dictionnaire.h"
#include "model/Bateau.h"
#include "model/Case.h"
#include "model/Composition.h"
#include "model/Dimensions.h"
#include "model/Flottille.h"
#include "model/Tir.h"

namespace essais_modele_tir {

// A target's own fleet and the shooter's picture of it, on a 10-square grid.
class ModeleTir : public ::testing::Test {
protected:
    // The initialiser list saves the five process-wide settings before the body replaces them.
    // Both fleets are created only after the sizes are set, which is why they are pointers and not
    // plain members.
    ModeleTir()
        : taille_(TailleGrille), largeur_(LargeurGrille), hauteur_(HauteurGrille),
          forme_(FormeBateaux), langue_(TDictionnaire::LangueCourante()) {
        TailleGrille = LargeurGrille = HauteurGrille = 10;
        FormeBateaux = TForme::Droite;
        TDictionnaire::LangueCourante() = TLangue::Francais;
        cible_ = std::make_unique<TFlottille>(L"Lui même", CaseVide);
        vue_ = std::make_unique<TFlottille>(L"adversaire", CaseVide);
    }
    // These settings are shared by the whole process, so without this later tests would run with
    // this grid, ship shape and language.
    ~ModeleTir() override {
        TailleGrille = taille_;
        LargeurGrille = largeur_;
        HauteurGrille = hauteur_;
        FormeBateaux = forme_;
        TDictionnaire::LangueCourante() = langue_;
    }

    // Lays one ship on the target's fleet only; the shooter's picture learns nothing of it. The
    // ship goes into the list once complete, because push_back stores a copy that parts added to b
    // later would not reach.
    void Arme(const std::vector<std::pair<int, int>>& cases) {
        TBateau b(&cible_->grille);
        for (const auto& [c, l] : cases) b.AjoutePartie(&cible_->grille.Case(c, l));
        cible_->bateaux.push_back(b);
    }
    int32_t Tir(int c, int l) { return ResoudTir(c, l, *cible_, *vue_); }
    int32_t EtatCible(int c, int l) { return cible_->grille.Case(c, l).etat; }

private:
    int32_t taille_, largeur_, hauteur_;
    TForme forme_;
    TLangue langue_;

protected:
    // Built once the size is set.
    std::unique_ptr<TFlottille> cible_, vue_;
};

// Fires at the same square for every row. Both states are written before the shot, so no row
// depends on what the previous one left.
TEST_F(ModeleTir, ChaqueEtatDeLaCaseVisee) {
    struct Cas {
        const char* nom;
        int32_t cible, vue;  // state of the target's square, of the shooter's picture
        // The answer expected, then the state the target's square must hold after the shot.
        int32_t resultat, apres;
    };
    // Inutile needs two things: a target square that is CaseVide or CaseInterdite, and a picture
    // showing CaseInterdite. Water already found or a part already hit is answered from the target
    // alone. Unlisted states such as 0 and 4 count as water and become CaseEau. A CaseBateau
    // square that belongs to no listed ship sinks at once.
    const Cas cas[] = {
        {"eau libre", CaseVide, CaseVide, AlEau, CaseEau},
        {"eau que le tireur sait vide", CaseVide, CaseInterdite, Inutile, CaseVide},
        {"abords que le tireur ignore", CaseInterdite, CaseVide, AlEau, CaseEau},
        {"abords que le tireur connait", CaseInterdite, CaseInterdite, Inutile, CaseInterdite},
        {"eau deja trouvee", CaseEau, CaseEau, DejaJoue, CaseEau},
        {"eau deja trouvee, image interdite", CaseEau, CaseInterdite, DejaJoue, CaseEau},
        {"partie deja touchee", CaseTouchee, CaseTouchee, DejaTouche, CaseTouchee},
        {"etat jamais initialise", 0, CaseInterdite, AlEau, CaseEau},
        {"etat inconnu", 4, CaseVide, AlEau, CaseEau},
        {"bateau absent de la liste", CaseBateau, CaseVide, Coule, CaseTouchee},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        cible_->grille.Case(2, 3).etat = c.cible;
        vue_->grille.Case(2, 3).etat = c.vue;
        EXPECT_EQ(Tir(2, 3), c.resultat);
        EXPECT_EQ(EtatCible(2, 3), c.apres);
        EXPECT_EQ(vue_->grille.Case(2, 3).etat, c.vue) << "the shooter's picture is not touched";
    }
}

TEST_F(ModeleTir, UneVedetteCouleAuPremierCoup) {
    Arme({{0, 0}});
    EXPECT_EQ(Tir(0, 0), Coule);
    EXPECT_EQ(EtatCible(0, 0), CaseTouchee);
    EXPECT_EQ(Tir(0, 0), DejaTouche);
}

// The first hit, on (5, 6), leaves (5, 5) intact and gives Touche; the second takes the last part
// and gives Coule. The ship still afloat at (0, 0) must not turn that Coule into Touche.
TEST_F(ModeleTir, UnEscorteurEstTouchePuisCoule) {
    Arme({{0, 0}});  // another ship, already afloat elsewhere
    Arme({{5, 5}, {5, 6}});
    const std::array<std::array<int, 3>, 4> tirs = {{
        {5, 6, Touche}, {5, 5, Coule}, {5, 5, DejaTouche}, {5, 6, DejaTouche}}};
    for (const auto& [c, l, resultat] : tirs) {
        SCOPED_TRACE(testing::Message() << c << "," << l);
        EXPECT_EQ(Tir(c, l), resultat);
        EXPECT_EQ(EtatCible(c, l), CaseTouchee);
    }
    EXPECT_EQ(EtatCible(0, 0), CaseBateau);
}

// Inutile leaves the target's square as it was, so the same shot gets the same answer again. AlEau
// turns (6, 6) into CaseEau, so the second shot there gives DejaJoue.
TEST_F(ModeleTir, LeTireurQuiSaitLaCaseVideTireInutilementAChaqueFois) {
    vue_->grille.Case(4, 4).etat = CaseInterdite;
    EXPECT_EQ(Tir(4, 4), Inutile);
    EXPECT_EQ(Tir(4, 4), Inutile);
    EXPECT_EQ(Tir(6, 6), AlEau);
    EXPECT_EQ(Tir(6, 6), DejaJoue);
}

TEST_F(ModeleTir, NomsDesResultats) {
    struct Cas {
        int32_t code;
        std::wstring francais, anglais;
    };
    const Cas cas[] = {
        {AlEau, L"A l'eau!", L"You missed!"},     {DejaTouche, L"déjà touché", L"double hit"},
        {Inutile, L"inutile", L"useless"},        {DejaJoue, L"déjà joué", L"previously tried"},
        {Touche, L"Touché!", L"Hit!"},            {Coule, L"Coulé!", L"She sinks!"},
        {9, L"", L""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.code);
        // The name follows the language current at the time of the call, so it is switched before
        // each look-up. Code 9 has no name and must give an empty string in both languages.
        TDictionnaire::LangueCourante() = TLangue::Francais;
        EXPECT_EQ(NomResultat(c.code), c.francais);
        TDictionnaire::LangueCourante() = TLangue::Anglais;
        EXPECT_EQ(NomResultat(c.code), c.anglais);
    }
    NomsResultats().erase(9);  // the look-up left an empty entry behind
}

}  // namespace essais_modele_tir
