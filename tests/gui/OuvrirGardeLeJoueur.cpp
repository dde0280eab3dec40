// Open and a restart keep the player chosen on the card when the profile
// holds them; Open says in the log what it opened.
#include <wx/ffile.h>

#include "app/JoueurRetenu.h"
#include "app/Repertoires.h"
#include "tests/gui/FicheOutils.h"

namespace essais_ouvrir_garde_joueur {

// Checks which player is chosen after a profile is opened or the main window is made anew.
// Profiles are written as raw records and opened through the main window; the choice is then read
// from Joueur2, the card and the log. One test saves over the default profile, so the fixture
// keeps its contents in SetUp and writes them back in TearDown.
class GardeJoueur : public FicheTest {
protected:
    void SetUp() override {
        FicheTest::SetUp();
        const wxString defaut = RepertoireProfils() + "/default.qelmor";
        wxFFile f(defaut, "rb");
        // ISO 8859-1 gives one character per byte and back, so the binary profile can be kept in a
        // string. If the file cannot be opened, the string stays empty.
        if (f.IsOpened()) f.ReadAll(&defaut_, wxConvISO8859_1);
    }
    void TearDown() override {
        wxFFile f(RepertoireProfils() + "/default.qelmor", "wb");
        if (f.IsOpened()) f.Write(defaut_, wxConvISO8859_1);
        f.Close();
        wxRemoveFile(RepertoireProfils() + "/joueur");
        FicheTest::TearDown();
    }
    // Records go back to back with no header, so four names make four records. Copying the raw
    // bytes requires TPersonnalite to hold its data within itself.
    static void Ecrit(const wxString& chemin, const std::vector<std::wstring>& noms) {
        wxFFile f(chemin, "wb");
        for (const std::wstring& n : noms) {
            const TPersonnalite p(n);
            f.Write(&p, sizeof p);
        }
    }

private:
    wxString defaut_;
};

TEST_F(GardeJoueur, OuvrirGardeLeJoueurChoisiEtDitCeQuIlAOuvert) {
    const wxString dossier = DossierDonnees();
    Ecrit(dossier + "/club.qelmor", {L"Machine1", L"Alice", L"Bob", L"Carole"});
    Ecrit(dossier + "/autre.qelmor", {L"Machine1", L"Alice", L"Denis"});
    Liste({L"Machine1", L"Machine2", L"Bob"});
    // The choice counts from 0 after Machine1, so 1 is Bob.
    Choisis(1);
    ASSERT_EQ(Joueur2().nom, L"Bob");
    Principale().m_journal->Clear();
    // The order matters: the second case changes the player to Alice, and the third relies on it.
    const struct {
        const char* fichier;
        const wchar_t* joueur;
        const char* nombre;
    } cas[] = {
        {"club.qelmor", L"Bob", "4"},      // Bob is there: still Bob
        {"autre.qelmor", L"Alice", "3"},   // not there: the file's first player
        {"club.qelmor", L"Alice", "4"},    // Alice was chosen meanwhile
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fichier);
        ASSERT_TRUE(Principale().OuvreProfils(dossier, c.fichier));
        EXPECT_EQ(Joueur2().nom, c.joueur);
        Pompe(30);
        const wxString journal = Journal();
        EXPECT_TRUE(journal.Contains(dossier + "/" + c.fichier)) << journal;
        EXPECT_TRUE(journal.Contains(wxString(", ") + c.nombre + " joueurs")) << journal;
        EXPECT_EQ(Fiche().m_choixJoueur->GetValue(), c.joueur) << "the card shows them";
    }
}

TEST_F(GardeJoueur, ApresUnRedemarrageLaFicheRevientAuJoueurChoisi) {
    Liste({L"Machine1", L"Machine2", L"Bob"});
    Principale().m_repertoire = RepertoireProfils();
    Principale().m_fichier = "default.qelmor";
    // The restart reads the profile from disk, so the list must be saved first.
    ASSERT_TRUE(Principale().EnregistreProfils());
    Choisis(1);
    ASSERT_EQ(Joueur2().nom, L"Bob");
    EXPECT_EQ(JoueurRetenu(), L"Bob");
    NouvellePrincipale("fr_FR.UTF-8");
    EXPECT_EQ(Joueur2().nom, L"Bob");
    // A player the profile no longer holds: its first player, as ever.
    RetientJoueur(L"Personne");
    NouvellePrincipale("fr_FR.UTF-8");
    EXPECT_EQ(Joueur2().nom, L"Machine2");
}

}  // namespace essais_ouvrir_garde_joueur
