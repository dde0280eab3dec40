// Records of every awkward kind (names of stray units, counters at their
// limits, tables of NaNs and infinities) loaded from files and then used by
// everything that reads them: the class draw, the chart levels, the
// computer's placement and targeting in both phases, learning at the end of
// whole games, and saving again. Each use ends, in bounded work, with sound
// results.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "ai/Tirage.h"
#include "game/Partie.h"
#include "personalities/FichierProfils.h"
#include "tests/core/PartieEtat.h"
#include "tests/core/ProfilsOutils.h"

namespace essais_robustesse_profils {

class RobustesseProfils : public TPartieTest {
protected:
    std::string dossier_;

    void SetUp() override {
        std::string modele = (std::filesystem::temp_directory_path() / "quelmor-corpus-XXXXXX").string();
        ASSERT_NE(::mkdtemp(&modele[0]), nullptr);
        dossier_ = modele;
    }
    void TearDown() override {
        std::error_code ignore;
        std::filesystem::remove_all(dossier_, ignore);
    }

    std::string Chemin(const std::string& nom) const { return dossier_ + "/" + nom; }

    // What the chart, the card and the draws make of a record.
    static void VerifieLectures(const TPersonnalite& p) {
        ASSERT_NO_FATAL_FAILURE(VerifieAffichable(p));
        for (const TClasse& k : TableTirage(p)) {
            ASSERT_TRUE(k.first >= 0 && k.first < NbNiveaux && k.second >= 0 && k.second < NbNiveaux);
        }
        const TClasse k = TirageNiveaux(p);
        ASSERT_TRUE(k.first >= 0 && k.first < NbNiveaux && k.second >= 0 && k.second < NbNiveaux);
        // The card's score line is made of the two counters, whatever they hold.
        char score[64];
        std::snprintf(score, sizeof score, "score=%4i/%3i", static_cast<int>(p.nbGagnees),
                      static_cast<int>(p.nbParties));
        ASSERT_LT(std::strlen(score), 30u);
    }

    // A whole machine game with the records the sides took from the file:
    // placement, targeting in search and hunt, answers, learning, saving.
    void PartieAvecLesEnregistrements() {
        ModeMachine();
        partiePreparee = true;  // the sides keep the records the load gave them
        fenetre_.historique.clear();
        const int32_t avant = Joueur1().luiMeme.personnalite.nbParties;
        Lance();
        ASSERT_FALSE(partieEnCours);
        EXPECT_EQ(fenetre_.Occurrences(L" gagne\n"), 1) << "the game ended once";
        // Each shot is one line of answer: a bounded number per side.
        EXPECT_LE(fenetre_.Occurrences(L" répond:"), 2 * LargeurGrille * HauteurGrille);
        // One more game learned, unless the counter already stood at its limit.
        const int32_t apres = Joueur1().luiMeme.personnalite.nbParties;
        EXPECT_EQ(apres, avant == INT32_MAX ? avant : avant + 1);
        for (TJoueur* j : {&Joueur1(), &Joueur2()}) {
            VerifieLectures(j->luiMeme.personnalite);
            VerifieLectures(j->adversaire.personnalite);
        }
    }
};

TEST_F(RobustesseProfils, ToutFichierSeChargeSeLitSeJoueEtSeResauve) {
    struct Regle {
        int taille, forme, fichiers, parties;
    };
    // Every grid size and shape rule; a whole game every few files.
    const Regle regles[] = {{10, 0, 120, 8}, {5, 1, 60, 6}, {12, 2, 60, 4}, {10, 1, 60, 4}, {5, 2, 60, 6}};
    int fichiers = 0, parties = 0, enregistrements = 0;
    for (const Regle& r : regles) {
        SCOPED_TRACE("grid " + std::to_string(r.taille) + ", shape " + std::to_string(r.forme));
        ChoisitRegles(r.taille, static_cast<TForme>(r.forme));
        for (int i = 0; i < r.fichiers && !HasFatalFailure(); ++i) {
            FixeGraine(9000u + static_cast<unsigned>(fichiers));
            const robustesse::TOctets contenu = robustesse::FichierAuHasard();
            SCOPED_TRACE("file " + std::to_string(fichiers) + ", " + std::to_string(contenu.size()) + " bytes");
            ++fichiers;
            robustesse::EcritOctets(Chemin("corpus.qelmor"), contenu);
            ASSERT_TRUE(ChargeProfils(Chemin("corpus.qelmor"), L"corpus.qelmor"));
            TListePersonnalites& liste = TListePersonnalites::Instance();
            ASSERT_EQ(liste.Taille(), std::max<int>(static_cast<int>((contenu.size() + 139) / 140), 2));
            enregistrements += liste.Taille();
            for (int k = 0; k < liste.Taille(); ++k) VerifieLectures(liste.Element(k));

            // Saved again, the list comes back byte for byte, padding included.
            ASSERT_TRUE(EnregistreProfils(Chemin("copie.qelmor"), L"copie.qelmor"));
            std::vector<TPersonnalite> avant;
            for (int k = 0; k < liste.Taille(); ++k) avant.push_back(liste.Element(k));
            ASSERT_TRUE(ChargeProfils(Chemin("copie.qelmor"), L"copie.qelmor"));
            ASSERT_EQ(liste.Taille(), static_cast<int>(avant.size()));
            for (int k = 0; k < liste.Taille(); ++k)
                EXPECT_EQ(std::memcmp(&liste.Element(k), &avant[static_cast<size_t>(k)], sizeof(TPersonnalite)), 0);

            if (i % (r.fichiers / r.parties) == 0) {
                // The house player takes the first record whatever its name.
                Joueur1().luiMeme.personnalite = liste.Element(0);
                Joueur2().adversaire.personnalite = liste.Element(0);
                PartieAvecLesEnregistrements();
                ++parties;
            }
        }
    }
    EXPECT_EQ(fichiers, 360);
    EXPECT_GT(parties, 20);
    EXPECT_GT(enregistrements, 1000);
}

// A file of thousands of records loads in one pass and every record of it
// can still be drawn from.
TEST_F(RobustesseProfils, UnGrandFichierSeChargeEntier) {
    FixeGraine(4711);
    robustesse::TOctets contenu;
    for (int i = 0; i < 5000; ++i) {
        const TPersonnalite p = robustesse::EnregistrementAuHasard();
        const auto* octets = reinterpret_cast<const unsigned char*>(&p);
        contenu.insert(contenu.end(), octets, octets + sizeof p);
    }
    contenu.resize(contenu.size() - 70);
    robustesse::EcritOctets(Chemin("grand.qelmor"), contenu);
    ASSERT_TRUE(ChargeProfils(Chemin("grand.qelmor"), L"grand.qelmor"));
    TListePersonnalites& liste = TListePersonnalites::Instance();
    ASSERT_EQ(liste.Taille(), 5000);
    for (int k = 0; k < liste.Taille() && !HasFatalFailure(); ++k) VerifieLectures(liste.Element(k));
    EXPECT_EQ(Joueur2().nom, liste.Element(1).Nom());
}

}  // namespace essais_robustesse_profils
