// Where the game's small files are written: the level through a link into
// the file it names, as the profiles are, and the reason a save gives when
// its folder could not be made.
#include "tests/core/ProfilsOutils.h"

#include <sys/stat.h>
#include <unistd.h>

#include "ai/Expert.h"
#include "personalities/FichierProfils.h"
#include "personalities/ProvisoiresProfils.h"

namespace essais_chemins_ecriture {

class CheminsTest : public ProfilsTest {
protected:
    void TearDown() override {
        AdversaireExpert() = false;
        ProfilsTest::TearDown();
    }
};

TEST_F(CheminsTest, LeNiveauSEcritAuBoutDeSonLienQuiReste) {
    std::filesystem::create_directory(Chemin("reglages"));
    const std::string cible = Chemin("reglages/niveau");
    EcritOctets(cible, Octets{'n', 'o', 'r', 'm', 'a', 'l', '\n'});
    ASSERT_EQ(::symlink(cible.c_str(), Chemin("niveau").c_str()), 0);
    for (bool expert : {true, false}) {
        SCOPED_TRACE(expert);
        AdversaireExpert() = expert;
        ASSERT_TRUE(EcritNiveau(Chemin("niveau")));
        EXPECT_TRUE(std::filesystem::is_symlink(Chemin("niveau")));
        const std::string attendu = expert ? "expert\n" : "normal\n";
        EXPECT_EQ(LitFichier(cible), Octets(attendu.begin(), attendu.end()));
        AdversaireExpert() = !expert;
        ASSERT_TRUE(LitNiveau(Chemin("niveau")));
        EXPECT_EQ(AdversaireExpert(), expert);
    }
    // Nothing of ours left beside either.
    for (const std::string& d : {dossier_, Chemin("reglages")})
        for (const auto& f : std::filesystem::directory_iterator(d))
            EXPECT_FALSE(NomDeProvisoire(f.path().filename().string())) << f.path();
}

TEST_F(CheminsTest, UnDossierQuiNAPasPuEtreFaitDitPourquoi) {
    TDictionnaire::LangueCourante() = TLangue::Francais;
    std::filesystem::create_directory(Chemin("ferme"));
    ::chmod(Chemin("ferme").c_str(), 0500);
    const bool refuse = ::access(Chemin("ferme").c_str(), W_OK) != 0;
    struct Cas {
        const char* nom;
        std::string chemin;
        std::wstring raison;
    };
    std::vector<Cas> cas = {{"no folder, in a folder one may write", Chemin("absent/p.qelmor"), L"dossier absent"}};
    // The superuser writes everywhere: the refusal is seen by players only.
    if (refuse)
        cas.push_back({"no folder, in one that may not be written", Chemin("ferme/quelmor/p.qelmor"),
                       L"permission refusée"});
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::string cible;
        TEchecProfils echec;
        EXPECT_FALSE(CibleEcriture(c.chemin, cible, echec));
        EXPECT_EQ(echec.Raison(), c.raison);
    }
    ::chmod(Chemin("ferme").c_str(), 0700);
}

}  // namespace essais_chemins_ecriture
