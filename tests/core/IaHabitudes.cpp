// The computer's picture of what a player does: a fleet laid out again is
// found at once, a class kept is expected, and a player with no habit
// leaves the expert's prior as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PartieEtat.h"
#include "ai/Expert.h"
#include "ai/Habitudes.h"
#include "ai/Tireur.h"
#include "tools/force/Habitudes.h"
#include "tools/force/Placeurs.h"

namespace essais_ia_habitudes {

class IaHabitudes : public TPartieTest {
protected:
    TReglagesExpert reglages_ = ReglagesExpert();
    IaHabitudes() {
        // Fewer draws a shot: the same choices, faster.
        ReglagesExpert().flottes = 300;
        HabitudesAdversaire() = THabitudes();
    }
    ~IaHabitudes() override {
        ReglagesExpert() = reglages_;
        HabitudesAdversaire() = THabitudes();
    }

    static THabitudes Vues(const std::vector<TFlotte>& flottes) { return HabitudesDe(flottes, 10, 0); }

    // How far the classes the expert now expects stand from random fleets'.
    static double Ecart(const THabitudes& h) {
        const TPoidsClasses p = h.PoidsClasses();
        const auto& base = ClassesDeBase(h.Cote(), h.Forme());
        double ecart = 0;
        for (size_t c = 0; c < 5; ++c)
            for (size_t m = 0; m < 5; ++m)
                ecart += std::fabs(p.poids[c][m] * std::max(base[c][m], 0.002) - base[c][m]) / 2;
        return ecart;
    }
};

TEST_F(IaHabitudes, UneFlotteSEcritEtSeRelitCommeLeJournalLaNote) {
    // Rows 10 and 11 of the 12-square grid are ':' and ';'.
    TMasque a, b;
    a.Ajoute(TMasque::Indice(0, 10));
    a.Ajoute(TMasque::Indice(0, 11));
    b.Ajoute(TMasque::Indice(11, 3));
    const TFlotteVue f{a, b};
    EXPECT_EQ(TexteFlotte(f), "a:a; l3");
    EXPECT_EQ(FlotteDuTexte("a:a; l3"), f);
    for (const char* abime : {"a", "z0", "a0 b", "a0a1 !2"}) EXPECT_TRUE(FlotteDuTexte(abime).empty()) << abime;
}

TEST_F(IaHabitudes, UneFlotteRepriseDevientLaPlusProbableEtEstCouleeAussitot) {
    TAlea alea(7);
    const TFlotte gardee = PlaceurUniforme(10, 0, alea);
    FixeGraine(3);
    const int sansHistoire = TirsDuJeu(gardee, TPersonnalite(L"Habitudes"), TireurExpert());
    std::vector<TFlotte> vues;
    for (int i = 0; i < 3; ++i) vues.push_back(PlaceurUniforme(10, 0, alea));
    for (int i = 0; i < 3; ++i) vues.push_back(gardee);
    HabitudesAdversaire() = Vues(vues);
    EXPECT_GT(HabitudesAdversaire().Repetition(), 0.3);
    FixeGraine(3);
    const int avecHistoire = TirsDuJeu(gardee, TPersonnalite(L"Habitudes"), TireurExpert());
    // Its 20 squares, and the few misses that rule the other past fleets out.
    EXPECT_LE(avecHistoire, 24);
    EXPECT_GT(sansHistoire, 35);
}

TEST_F(IaHabitudes, UnJoueurSansHabitudeLaisseLesPoidsCommeAuHasard) {
    TAlea alea(11);
    std::vector<TFlotte> auHasard, dUneClasse;
    for (int i = 0; i < 30; ++i) auHasard.push_back(PlaceurUniforme(10, 0, alea));
    auto placeur = PlaceurHabituel("class", 10, 0, 3, 4, alea);
    for (int i = 0; i < 20; ++i) dUneClasse.push_back(placeur->Suivante(alea));
    const THabitudes hasard = Vues(auHasard), classe = Vues(dUneClasse);
    // No fleet came back: hardly any chance of a repeat.
    EXPECT_LT(hasard.Repetition(), 0.05);
    EXPECT_LT(Ecart(hasard), 0.3);
    EXPECT_GT(Ecart(classe), 0.5);
    EXPECT_EQ(classe.ClassePreferee(), std::make_pair(3, 4));
    EXPECT_GT(classe.PoidsClasses().poids[3][4], 5);
}

TEST_F(IaHabitudes, UneReponseQueLaFlotteReprisenAPasDonneeLaMetHorsJeu) {
    TAlea alea(5);
    const TFlotte gardee = PlaceurUniforme(10, 0, alea);
    const THabitudes h = Vues({gardee, gardee});
    TConnaissance k;
    k.cote = 10;
    k.forme = 0;
    k.inconnu = Emplacements(10, 0).grille;
    k.restants = {0, 4, 3, 2, 1};
    TDensite d;
    d.total = 1;
    d.score.fill(0.2);
    std::array<double, 144> score = d.score;
    TMelangeHabitudes melange;
    EXPECT_GT(melange.Melange(k, h, d, score), 0.4);
    // Its ships' squares first, every one alike.
    int case0 = -1;
    gardee[0].PourChaque([&](int i) { case0 = i; });
    EXPECT_GT(score[static_cast<size_t>(case0)], 0.5);
    // Water where the kept fleet has a ship: it is out.
    melange.NoteTir(case0, 0.2);
    k.inconnu.Retire(case0);
    EXPECT_EQ(melange.Melange(k, h, d, score), 0);
}

}  // namespace essais_ia_habitudes
