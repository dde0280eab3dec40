// The Open, Save and Save-as commands of the main window, through their
// real dialogs (answered by the test) and the real log.
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include <functional>

#include "commands/Identifiants.h"
#include "game/ChoixRegles.h"
#include "game/PersonnalitesEnJeu.h"
#include "views/Tgraphique.h"
#include "i18n/Dictionnaire.h"
#include "tests/gui/FicheOutils.h"

namespace essais_fiche_fichiers {

// Copies of a file dialog's properties, so the tests can read them after the dialog is gone.
// Repond fills it by position, so the order of the fields must match the order of its getters.
struct DialogueVu {
    wxString nom, message, repertoire, fichier, filtres;
    long style = 0;
};

// Adds to the shared fixture a scratch folder of its own and a record of the dialogs each command
// brings up. A test calls Repond first, then the command, then reads `vus` and `boites`.
class FichiersTest : public FicheTest {
protected:
    void SetUp() override {
        FicheTest::SetUp();
        dossier_ = DossierDonnees() + "/fichiers";
        // A run cut short may have left files here, and the Cancel test needs a folder without
        // any.
        wxFileName::Rmdir(dossier_, wxPATH_RMDIR_RECURSIVE);
        wxFileName::Mkdir(dossier_, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }
    // The folder goes first; the base class then puts back the main window's folder and file name,
    // which the tests point into it.
    void TearDown() override {
        wxFileName::Rmdir(dossier_, wxPATH_RMDIR_RECURSIVE);
        FicheTest::TearDown();
    }

    // The next file dialogs are answered with `reponse`, after choosing
    // `chemin` when it is not empty; what they showed is kept in `vus`.
    void Repond(int reponse, const wxString& chemin = wxString()) {
        // The answer is given later, when a command opens its dialog, so `reponse` and `chemin`
        // are captured by value: both parameters are gone by then.
        FixeReponseDialogues([this, reponse, chemin](wxDialog* d) -> int {
            auto* dialogue = dynamic_cast<wxFileDialog*>(d);
            // Message boxes pass through here too, for instance the one a failed opening shows.
            // They ignore `reponse`: a yes/no question gets No, a plain notice gets OK.
            if (auto* boite = dynamic_cast<wxMessageDialogBase*>(d)) {
                boites.emplace_back(boite->GetMessage(), boite->GetTitle());
                return (boite->GetMessageDialogStyle() & wxYES_NO) ? wxID_NO : wxID_OK;
            }
            if (!dialogue) return wxID_CANCEL;
            // Recorded before SetPath, so the folder and file name kept are those the program
            // proposed and not the test's choice.
            vus.push_back({dialogue->GetName(), dialogue->GetMessage(), dialogue->GetDirectory(),
                           dialogue->GetFilename(), dialogue->GetWildcard(),
                           dialogue->GetWindowStyle()});
            if (!chemin.empty()) dialogue->SetPath(chemin);
            return reponse;
        });
    }

    // Writes a profile file as the raw bytes of one TPersonnalite after another, with no header.
    // The wxFFile closes on leaving the function, so the file is complete when a command reads it.
    static void Ecrit(const wxString& chemin, const std::vector<std::wstring>& noms) {
        wxFFile f(chemin, "wb");
        for (const std::wstring& n : noms) {
            const TPersonnalite p(n);
            f.Write(&p, sizeof p);
        }
    }

    // A missing file counts as 0 bytes, because wxFileName::GetSize would give wxInvalidSize for
    // it. A size check then fails with a readable number.
    static size_t Taille(const wxString& chemin) {
        return wxFileExists(chemin) ? static_cast<size_t>(wxFileName::GetSize(chemin).GetValue()) : 0;
    }

    wxString dossier_;
    std::vector<DialogueVu> vus;
    std::vector<std::pair<wxString, wxString>> boites;  // message boxes: text, title
};

TEST_F(FichiersTest, AnnulerLesDialoguesNeChangeRien) {
    TDictionnaire::LangueCourante() = TLangue::Anglais;
    MainFrame& f = Principale();
    // A folder and a name set by the test: they show that both dialogs start from m_repertoire,
    // and any change made by a cancelled command would be seen.
    f.m_repertoire = dossier_;
    f.m_fichier = "mien.qelmor";
    Liste({L"Machine1", L"Machine2", L"Léa"});
    Repond(wxID_CANCEL);

    Commande(ID_OUVRIR);
    Commande(ID_ENREGISTRER_SOUS);

    // Stops the test here if a dialog is missing, since the lines below index both entries: Open
    // first, then Save as.
    ASSERT_EQ(vus.size(), 2u);
    EXPECT_EQ(vus[0].nom, "filedlg");
    EXPECT_EQ(vus[0].message, "Open a profiles' file");
    EXPECT_EQ(vus[0].repertoire, dossier_);
    EXPECT_EQ(vus[0].filtres, "Fichiers qelmor(*.qelmor)|*.qelmor|All files(*.*)|*.*");
    EXPECT_TRUE(vus[0].style & wxFD_OPEN);
    EXPECT_EQ(vus[1].nom, "filedlg");
    EXPECT_EQ(vus[1].message, "Save current profiles");
    EXPECT_EQ(vus[1].repertoire, dossier_);
    EXPECT_EQ(vus[1].filtres, Traduit(L"Fichiers quelmor") + "(*.qelmor)|*.qelmor|All files(*.*)|*.*");
    // Masked and compared with the pair, since a plain truth test would pass with just one of the
    // two flags set.
    EXPECT_EQ(vus[1].style & (wxFD_SAVE | wxFD_OVERWRITE_PROMPT), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);

    EXPECT_EQ(f.m_repertoire, dossier_);
    EXPECT_EQ(f.m_fichier, "mien.qelmor");
    EXPECT_EQ(Noms(), (std::vector<std::wstring>{L"Machine1", L"Machine2", L"Léa"}));
    EXPECT_FALSE(wxDir(dossier_).HasFiles());
    EXPECT_EQ(Journal(), "");
}

TEST_F(FichiersTest, OuvrirUnFichierIlliscibleGardeLesJoueursEtLeFichierCourant) {
    TDictionnaire::LangueCourante() = TLangue::Anglais;
    MainFrame& f = Principale();
    f.m_repertoire = dossier_;
    f.m_fichier = "mien.qelmor";
    Liste({L"Machine1", L"Machine2", L"Léa"});
    // This count exists in memory alone. If opening emptied or reloaded the list before finding
    // that the file can't be read, the 17 would be lost.
    TListePersonnalites::Instance().Element(2).nbParties = 17;  // learned, not yet saved
    // SetUp has just emptied the folder, so this file does not exist.
    Repond(wxID_OK, dossier_ + "/absent.qelmor");

    Commande(ID_OUVRIR);

    // Each line ends with its own line break; the box says why, in the
    // player's language.
    EXPECT_EQ(Journal(), "Error: unable to open the file absent.qelmor\nFile missing\n");
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(boites[0].first, "Error: unable to open the file absent.qelmor (missing file)");
    EXPECT_EQ(boites[0].second, "Could not open");
    EXPECT_EQ(Noms(), (std::vector<std::wstring>{L"Machine1", L"Machine2", L"Léa"}));
    EXPECT_EQ(TListePersonnalites::Instance().Element(2).nbParties, 17);
    // The failed path must not become the current one, or the next plain save would go to
    // absent.qelmor.
    EXPECT_EQ(f.m_repertoire, dossier_);
    EXPECT_EQ(f.m_fichier, "mien.qelmor");
}

TEST_F(FichiersTest, OuvrirUnFichierLeChargeEtRemplitLaFicheMontree) {
    MainFrame& f = Principale();
    Ecrit(dossier_ + "/club.qelmor", {L"Machine1", L"Zoé", L"Bob"});
    // The card is on screen before the file is opened, so its box has to be refilled by the
    // command itself.
    MontreFiche();
    ASSERT_TRUE(Fiche().IsShown());
    Repond(wxID_OK, dossier_ + "/club.qelmor");

    Commande(ID_OUVRIR);

    EXPECT_EQ(Noms(), (std::vector<std::wstring>{L"Machine1", L"Zoé", L"Bob"}));
    EXPECT_EQ(Joueur2().nom, L"Zoé");
    // The box leaves out the list's first entry: Zoé is entry 1 of the list but item 0 of the box,
    // hence the selection 0 below.
    EXPECT_EQ(Articles(), (std::vector<wxString>{L"Zoé", "Bob"}));
    EXPECT_EQ(Fiche().m_choixJoueur->GetSelection(), 0);
    EXPECT_EQ(f.m_repertoire, dossier_);
    EXPECT_EQ(f.m_fichier, "club.qelmor");
    // Said in the log: the file, how many players it holds, who plays now.
    EXPECT_EQ(Journal(), "Fichier ouvert : " + dossier_ + "/club.qelmor, 3 joueurs ; joueur choisi : " +
                             wxString(L"Zoé") + "\n");
}

TEST_F(FichiersTest, EnregistrerSousPuisEnregistrerEcriventLeMemeFichier) {
    MainFrame& f = Principale();
    Liste({L"Machine1", L"Machine2"});
    Repond(wxID_OK, dossier_ + "/autre.qelmor");

    Commande(ID_ENREGISTRER_SOUS);
    ASSERT_EQ(vus.size(), 1u);
    // The name proposed by the program, recorded before the answer replaced it with autre.qelmor.
    EXPECT_EQ(vus[0].fichier, "sans titre.qelmor");
    EXPECT_EQ(f.m_repertoire, dossier_);
    EXPECT_EQ(f.m_fichier, "autre.qelmor");
    // Two records of 140 bytes make 280; with Léa added, three make 420. A change in the size of
    // TPersonnalite changes both numbers, and the layout of the files with them.
    EXPECT_EQ(Taille(dossier_ + "/autre.qelmor"), 280u);

    TListePersonnalites::Instance().Ajoute(TPersonnalite(L"Léa"));
    // The plain save has to reuse the path that Save as left in m_repertoire and m_fichier: the
    // same file grows.
    Commande(ID_ENREGISTRER);
    EXPECT_EQ(Taille(dossier_ + "/autre.qelmor"), 420u);
    // One line for each save, naming the file.
    const wxString ligne = wxString::FromUTF8("Personnalités enregistrées dans ") + dossier_ + "/autre.qelmor\n";
    EXPECT_EQ(Journal(), ligne + ligne);
}

TEST_F(FichiersTest, LeTitreNommeLeProfilEtMarqueCeQuiNEstPasEnregistre) {
    MainFrame& f = Principale();
    Liste({L"Machine1", L"Machine2"});
    // The default profile: the bare title, marked while unsaved.
    Commande(ID_ENREGISTRER);
    EXPECT_EQ(f.GetTitle(), "Bataille navale");
    // Adding a player changes the list without writing it, so the star appears.
    Tape(L"Léa");
    EXPECT_TRUE(PersonnalitesModifiees());
    EXPECT_EQ(f.GetTitle(), "*Bataille navale");

    Repond(wxID_OK, dossier_ + "/club.qelmor");
    Commande(ID_ENREGISTRER_SOUS);
    EXPECT_EQ(f.GetTitle(), "club.qelmor - Bataille navale");
    // Every change of the records in play marks it, until the next save.
    struct Cas {
        const char* nom;
        std::function<void()> change;
    };
    // Each case starts from a saved profile, because the loop saves again after checking the star.
    // A star seen after a change therefore comes from that change.
    const Cas cas[] = {
        {"new player", [] { Tape(L"Bob"); }},
        {"chart click", [&f] {
             // The click is handed straight to the chart's handler, with no real pointer. Half the
             // client size in each direction falls in the middle cell of the five by five chart.
             Tgraphique* graphe = Fiche().m_grapheJoueur;
             wxMouseEvent clic(wxEVT_LEFT_DOWN);
             const wxSize t = graphe->GetClientSize();
             clic.SetPosition(wxPoint(t.x / 2, t.y / 2));
             clic.SetEventObject(graphe);
             graphe->GetEventHandler()->ProcessEvent(clic);
             (void)f;
         }},
        {"a game learned", [] {
             // A whole game is launched under the setting 5, then the rules go to 10 before the
             // title is read.
             ChoisitRegles(5, TForme::Droite);
             Commande(ID_MODE_MACHINE);
             Commande(ID_LANCE);
             ChoisitRegles(10, TForme::Droite);
         }},
    };
    // The chart click reads the chart's client size, so the card is shown before the cases run.
    MontreFiche();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        c.change();
        // Pending events run before the title is read.
        Pompe(20);
        EXPECT_EQ(f.GetTitle(), "*club.qelmor - Bataille navale");
        Commande(ID_ENREGISTRER);
        EXPECT_EQ(f.GetTitle(), "club.qelmor - Bataille navale");
    }
    MessagesVus();
    // In the game's language, like the rest.
    Commande(ID_ENGLISH);
    Repeint();
    EXPECT_EQ(f.GetTitle(), "club.qelmor - Battleships");
    // Opening the default profile again gives the bare title back.
    Repond(wxID_OK, DossierDonnees() + "/quelmor/default.qelmor");
    Commande(ID_OUVRIR);
    EXPECT_EQ(f.GetTitle(), "Battleships");
}

TEST_F(FichiersTest, UnEnregistrementImpossibleLeDitDansLeJournal) {
    MainFrame& f = Principale();
    // This subfolder is not created, so the save fails on the folder and not on the file name.
    f.m_repertoire = dossier_ + "/nulle-part";
    f.m_fichier = "default.qelmor";

    // Takes the messages shown so far, so that the comparison at the end meets the one from this
    // save alone.
    MessagesVus();
    Commande(ID_ENREGISTRER);

    // Said in the log and aloud, with the reason.
    const wxString attendu = L"Erreur: impossible d'enregistrer le fichier default.qelmor (dossier absent)";
    EXPECT_EQ(Journal(), attendu + "\n");
    EXPECT_EQ(MessagesVus(), std::vector<wxString>{attendu});
}

}  // namespace essais_fiche_fichiers
