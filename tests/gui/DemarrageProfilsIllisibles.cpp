// A default profile file that is there but cannot be read at start: it is
// left untouched, the player is told why, and Save asks before replacing it.
#include <cerrno>
#include <cstring>

#include <wx/dialog.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include "app/MainFrame.h"
#include "commands/Identifiants.h"
#include "personalities/AppelsFichiers.h"
#include "personalities/ListePersonnalites.h"
#include "tests/core/ProfilsOutils.h"
#include "tests/gui/Environnement.h"

namespace essais_demarrage_profils_illisibles {

class IllisibleTest : public ::testing::Test {
protected:
    void SetUp() override {
        dossier_ = (DossierDonnees() + "/quelmor").ToStdString();
        fichier_ = dossier_ + "/default.qelmor";
        wxFileName::Mkdir(dossier_, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        std::filesystem::remove(fichier_);
    }
    void TearDown() override {
        AppelsFichiers() = AppelsSysteme();
        FixeReponseDialogues({});
        std::filesystem::remove(fichier_);
        NouvellePrincipale("fr_FR.UTF-8");  // a default file made afresh
        MessagesVus();
    }

    // Starts the game, then waits for the box that tells about the file.
    MainFrame& Demarre(std::vector<wxString>& messages) {
        MainFrame& f = NouvellePrincipale("fr_FR.UTF-8");
        AttendsQue([&] {
            for (const wxString& m : MessagesVus()) messages.push_back(m);
            return !messages.empty();
        });
        return f;
    }

    // The next message boxes are answered `reponse`; their texts are kept.
    void Repond(int reponse) {
        FixeReponseDialogues([this, reponse](wxDialog* d) {
            if (auto* m = dynamic_cast<wxMessageDialogBase*>(d)) {
                vues_.push_back(m->GetMessage());
                // Labels of the game's own, not the toolkit's defaults.
                boutons_.push_back((m->HasCustomLabels() ? "" : "toolkit ") + m->GetYesLabel() + "/" +
                                   m->GetNoLabel());
            }
            return reponse;
        });
    }

    std::string dossier_, fichier_;
    std::vector<wxString> vues_;
    std::vector<wxString> boutons_;  // each box's yes and no buttons
};

const Octets Club = Enregistrement(L"Machine1", 900, 400, 7.0f) + Enregistrement(L"Zoé", 80, 30) +
                    Enregistrement(L"Bob", 12, 2);

TEST_F(IllisibleTest, UnFichierQuiNeSeLitPasResteEtEnregistrerDemande) {
    EcritOctets(fichier_, Club);
    // The system refuses to open it (as for a file of another user).
    AppelsFichiers().ouvre = [this](const char* chemin, int options) {
        if (fichier_ == chemin) {
            errno = EACCES;
            return -1;
        }
        return ::open(chemin, options);
    };
    std::vector<wxString> messages;
    MainFrame& f = Demarre(messages);

    EXPECT_EQ(LitFichier(fichier_), Club) << "left untouched";
    std::vector<std::wstring> noms;
    for (int i = 0; i < TListePersonnalites::Instance().Taille(); ++i)
        noms.push_back(TListePersonnalites::Instance().Element(i).Nom());
    EXPECT_EQ(noms, (std::vector<std::wstring>{L"Machine1", L"Machine2"}));
    const wxString ligne = L"Erreur: impossible d'ouvrir le fichier default.qelmor (permission refusée)";
    const wxString explication = L"Le fichier est laissé tel quel : la partie continue avec les joueurs de base.";
    EXPECT_NE(Journal().Find(ligne + "\n" + explication + "\n"), wxNOT_FOUND) << Journal();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], ligne + "\n\n" + explication);

    // Save asks; no keeps the file, even once it can be read again.
    AppelsFichiers() = AppelsSysteme();
    Repond(wxID_NO);
    Commande(ID_ENREGISTRER);
    ASSERT_EQ(vues_.size(), 1u);
    EXPECT_EQ(vues_[0], L"Ce fichier n'a pas pu être lu au démarrage : l'enregistrer remplacera tout ce "
                        L"qu'il contient. Continuer ?");
    EXPECT_EQ(LitFichier(fichier_), Club);
    // Its buttons speak the game's language, whatever the system's.
    EXPECT_EQ(boutons_, std::vector<wxString>{"Oui/Non"});

    // Yes replaces it, and the next Save no longer asks.
    Repond(wxID_YES);
    Commande(ID_ENREGISTRER);
    EXPECT_EQ(LitFichier(fichier_), Enregistrement(L"Machine1") + Enregistrement(L"Machine2"));
    Commande(ID_ENREGISTRER);
    EXPECT_EQ(vues_.size(), 2u);
    EXPECT_TRUE(f.m_cheminIllisible.empty());
}

TEST_F(IllisibleTest, UnLienVersUnDisqueAbsentResteUnLien) {
    std::filesystem::create_symlink("/media/cle-absente/default.qelmor", fichier_);
    std::vector<wxString> messages;
    Demarre(messages);

    EXPECT_TRUE(std::filesystem::is_symlink(fichier_));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].StartsWith(L"Erreur: impossible d'ouvrir le fichier default.qelmor (fichier absent)"))
        << messages[0];
    // Only a missing file is made at start: a link is no missing file. (The
    // history of games an earlier test played may stand beside it.)
    size_t fichiers = 0;
    for (const auto& e : std::filesystem::directory_iterator(dossier_))
        if (e.path().filename().string().rfind("historique.sqlite", 0) != 0) ++fichiers;
    EXPECT_EQ(fichiers, 1u);
}

TEST_F(IllisibleTest, SeulUnFichierAbsentEstCree) {
    NouvellePrincipale("fr_FR.UTF-8");
    Pompe(100);
    EXPECT_TRUE(MessagesVus().empty());
    EXPECT_EQ(LitFichier(fichier_), Enregistrement(L"Machine1") + Enregistrement(L"Machine2"));
}

}  // namespace essais_demarrage_profils_illisibles
