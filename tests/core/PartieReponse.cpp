// An answer to a shot: its log line, its message, and the end of the game
// it may bring.
#include <gtest/gtest.h>

#include "PartieEtat.h"
#include "game/Partie.h"
#include "model/Tir.h"

namespace essais_partie_reponse {

class PartieReponse : public TPartieTest {
protected:
    PartieReponse() { partieEnCours = partiePreparee = true; }

    TJoueur& tireur = Joueur1();
    const TCase& Case(int c, int l) { return tireur.adversaire.grille.Case(c, l); }
    int Victoires() const { return fenetre_.Occurrences(L" " + Traduit(L"gagne") + L"\n"); }
};

struct CasReponse {
    int code;
    const wchar_t* ligne;     // French
    const wchar_t* ligneEn;   // English
    const wchar_t* message;   // French key of the message shown, or null
    int32_t etat;             // the square of the shooter's picture after
    bool coule = false;       // the wreck is named in the log
};

class PartieReponses : public PartieReponse, public ::testing::WithParamInterface<CasReponse> {};

TEST_P(PartieReponses, LigneMessageEtCase) {
    const CasReponse& cas = GetParam();
    for (int langue : {0, 1}) {
        SCOPED_TRACE(langue);
        TDictionnaire::LangueCourante() = static_cast<TLangue>(langue);
        tireur.Reinitialise();
        fenetre_.journal.clear();
        fenetre_.messages.clear();
        TraiteReponse(Case(4, 4), Joueur2(), cas.code);
        const auto lignes = fenetre_.Lignes();
        ASSERT_FALSE(lignes.empty());
        EXPECT_EQ(lignes[0], langue ? cas.ligneEn : cas.ligne);
        EXPECT_EQ(Case(4, 4).etat, cas.etat);
        if (!cas.message) {
            EXPECT_TRUE(fenetre_.messages.empty());
            ASSERT_EQ(lignes.size(), cas.coule ? 2u : 1u);
            if (cas.coule) {
                EXPECT_EQ(lignes[1], Traduit(L"Vedette") + L" " + Traduit(L"coulé"));
            }
            continue;
        }
        ASSERT_EQ(fenetre_.messages.size(), 1u);
        EXPECT_EQ(fenetre_.messages[0].texte, Traduit(cas.message));
        EXPECT_EQ(fenetre_.messages[0].titre, L"Message");
        ASSERT_EQ(lignes.size(), 2u);
        EXPECT_EQ(lignes[1], Traduit(cas.message));
    }
    EXPECT_EQ(Victoires(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, PartieReponses,
    ::testing::Values(
        CasReponse{AlEau, L"Machine2 répond:A l'eau!", L"Machine2 answers:You missed!", nullptr, CaseEau},
        CasReponse{DejaTouche, L"Machine2 répond:déjà touché", L"Machine2 answers:double hit", L"Nul! déjà jouée",
                   CaseVide},
        CasReponse{Inutile, L"Machine2 répond:inutile", L"Machine2 answers:useless", L"Un bien mauvais coup!",
                   CaseEau},
        CasReponse{DejaJoue, L"Machine2 répond:déjà joué", L"Machine2 answers:previously tried",
                   L"Nul! déjà jouée", CaseVide},
        CasReponse{Touche, L"Machine2 répond:Touché!", L"Machine2 answers:Hit!", nullptr, CaseTouchee},
        CasReponse{Coule, L"Machine2 répond:Coulé!", L"Machine2 answers:She sinks!", nullptr, CaseTouchee, true},
        // Anything above the known results is water, with an empty name.
        CasReponse{9, L"Machine2 répond:", L"Machine2 answers:", nullptr, CaseEau}));

TEST_F(PartieReponse, UneReponseImpossibleFinitLaPartieUneFois) {
    // Hunting with nothing left to try: water there is a lie.
    tireur.enChasse = true;
    TDictionnaire::LangueCourante() = TLangue::Anglais;
    TraiteReponse(Case(2, 2), Joueur2(), AlEau);
    EXPECT_FALSE(partieEnCours);
    EXPECT_EQ(Victoires(), 1);
    EXPECT_EQ(fenetre_.Lignes().back(), L"Machine1 wins");
    // Against a human, one box: the check's message, the end, and the answer refused.
    EXPECT_TRUE(fenetre_.messages.empty());
    ASSERT_EQ(fenetre_.annoncesFin.size(), 1u);
    const std::wstring& boite = fenetre_.annoncesFin[0].texte;
    EXPECT_EQ(boite.rfind(L"Cheater! there WAS something here!\n\nMachine1 wins", 0), 0u) << boite;
    EXPECT_NE(boite.find(L"\nContradicted answer: \u201cYou missed!\u201d at c2"), std::wstring::npos) << boite;
    EXPECT_EQ(fenetre_.annoncesFin[0].titre, L"Game over");
}

TEST_F(PartieReponse, LaFlotteEntiereTrouveeDonneLaVictoireAuTireur) {
    // The whole 5-square fleet but one ship, then the last one sunk.
    ChoisitRegles(5, TForme::Droite);
    TraiteReponse(Case(0, 0), Joueur2(), Coule);
    TraiteReponse(Case(4, 0), Joueur2(), Coule);
    TraiteReponse(Case(0, 2), Joueur2(), Touche);
    TraiteReponse(Case(1, 2), Joueur2(), Coule);
    TraiteReponse(Case(0, 4), Joueur2(), Touche);
    TraiteReponse(Case(1, 4), Joueur2(), Touche);
    EXPECT_EQ(Victoires(), 0);
    EXPECT_TRUE(partieEnCours);
    TraiteReponse(Case(2, 4), Joueur2(), Coule);
    EXPECT_EQ(Victoires(), 1);
    EXPECT_EQ(fenetre_.Lignes().back(), L"Machine1 gagne");
    EXPECT_TRUE(fenetre_.messages.empty());
}

TEST_F(PartieReponse, TirMachineRepondPourLaCibleEtDitSiLaFlotteEstTrouvee) {
    ChoisitRegles(5, TForme::Droite);
    FixeGraine(8);
    tireur.PlaceFlottille();  // its own fleet tells it what to look for
    Joueur2().PlaceFlottille();
    int tirs = 0;
    bool fini = false;
    while (!fini && tirs < 25) {
        fini = TirMachine(tireur, Joueur2());
        ++tirs;
    }
    EXPECT_TRUE(fini);
    EXPECT_EQ(fenetre_.Occurrences(L"Machine1 réfléchit\n"), tirs);
    EXPECT_EQ(fenetre_.Occurrences(L"Machine2 répond:"), tirs);
    EXPECT_EQ(Victoires(), 1);
    // Every ship of the target was hit through and through.
    for (const TBateau& b : Joueur2().luiMeme.bateaux) EXPECT_TRUE(b.EstCoule());
}

}  // namespace essais_partie_reponse
