// Open through its real dialog: it asks before unsaved learning gives way,
// each answer does what it says, and a file that is no regular file (a pipe
// with or without a writer, a socket, a device) is refused at once with the
// reason in a box, in the player's language, leaving everything as it was.
// The same files as the default profile or the expert level at start-up;
// and the card refuses a player beyond the bound.
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <functional>

#include "ai/Expert.h"
#include "game/PersonnalitesEnJeu.h"
#include "i18n/Dictionnaire.h"
#include "personalities/ListePersonnalites.h"
#include "personalities/FichierProfils.h"
#include "tests/core/ProfilsOutils.h"
#include "tests/gui/FicheOutils.h"

namespace essais_ouvrir_profils {

// What stands at a path, without opening it.
mode_t Genre(const std::string& chemin) {
    // lstat looks at the name itself: it opens nothing, so a pipe cannot block it, and it does not
    // follow links, so the /dev/zero case reads as S_IFLNK, not as a device. A path that is not
    // there gives 0.
    struct stat etat;
    return ::lstat(chemin.c_str(), &etat) == 0 ? (etat.st_mode & S_IFMT) : 0;
}

// A hostile target made in the folder; `fin` undoes what it holds open.
struct Cible {
    const char* nom;
    // Creates the target under `dossier` and returns its path. `fin` is set only by the cases that
    // keep a descriptor open; the others leave it empty, so callers test it before the call. The
    // target itself is left for the caller to remove.
    std::function<std::string(const std::string& dossier, std::function<void()>& fin)> fait;
};

// Both tests below run through this whole table, once per language. Each target must be removed or
// renamed before its next turn, as mkfifo, bind and symlink all fail on a name already taken.
const Cible Cibles[] = {
    {"pipe sans écrivain", [](const std::string& d, std::function<void()>&) {
         // With no writer, a plain blocking open for reading would wait for ever.
         const std::string c = d + "/tube.qelmor";
         EXPECT_EQ(::mkfifo(c.c_str(), 0600), 0);
         return c;
     }},
    {"pipe à l'écrivain muet", [](const std::string& d, std::function<void()>& fin) {
         const std::string c = d + "/muet.qelmor";
         EXPECT_EQ(::mkfifo(c.c_str(), 0600), 0);
         // Read and write: a writer that never writes, and never blocks us.
         const int fd = ::open(c.c_str(), O_RDWR | O_NONBLOCK);
         EXPECT_GE(fd, 0);
         // The descriptor has to stay open during the test: while it does, the pipe has a writer
         // and a blocking read waits for bytes that never come. Closed earlier, this would be the
         // first case again.
         fin = [fd] { ::close(fd); };
         return c;
     }},
    {"socket", [](const std::string& d, std::function<void()>& fin) {
         const std::string c = d + "/prise.qelmor";
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un adresse{};
         adresse.sun_family = AF_UNIX;
         // copy() adds no terminator; the zeroed structure and the byte held back supply it.
         c.copy(adresse.sun_path, sizeof adresse.sun_path - 1);
         EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
         ::listen(fd, 1);
         fin = [fd] { ::close(fd); };
         return c;
     }},
    {"/dev/zero", [](const std::string& d, std::function<void()>&) {
         const std::string c = d + "/zero.qelmor";
         // A link, so that removing the target later takes away the link and not the device.
         // Reading through it would never reach an end of file.
         EXPECT_EQ(::symlink("/dev/zero", c.c_str()), 0);
         return c;
     }},
};

class OuvrirTest : public FicheTest {
protected:
    void SetUp() override {
        FicheTest::SetUp();
        // A folder of its own, emptied first in case an interrupted run left files there. The
        // window is then told that its current profile is mien.qelmor, without loading anything.
        dossier_ = (DossierDonnees() + "/ouvrir").ToStdString();
        std::filesystem::remove_all(dossier_);
        std::filesystem::create_directories(dossier_);
        MainFrame& f = Principale();
        f.m_repertoire = dossier_;
        f.m_fichier = "mien.qelmor";
    }
    void TearDown() override {
        // The answering function holds `this`, so it is taken out before the fixture goes.
        FixeReponseDialogues({});
        std::filesystem::remove_all(dossier_);
        FicheTest::TearDown();
    }

    // The file dialog chooses `chemin`; the learning question is answered
    // `reponse` and counted; every other box is kept and answered OK.
    void Repond(const std::string& chemin, int reponse = wxID_CANCEL) {
        FixeReponseDialogues([this, chemin, reponse](wxDialog* d) -> int {
            if (auto* dialogue = dynamic_cast<wxFileDialog*>(d)) {
                // The path goes through the file name conversion, and is captured by value because
                // the caller's string may be gone when the dialog opens.
                dialogue->SetPath(wxString(chemin.c_str(), wxConvFile));
                return wxID_OK;
            }
            auto* boite = dynamic_cast<wxMessageDialogBase*>(d);
            if (!boite) return wxID_CANCEL;
            // A Cancel button is what tells the learning question from a plain notice. Notices
            // fall through and are kept as (message, title).
            if (boite->GetMessageDialogStyle() & wxCANCEL) {
                ++questions_;
                titreQuestion_ = boite->GetTitle();
                return reponse;
            }
            boites_.emplace_back(boite->GetMessage(), boite->GetTitle());
            return wxID_OK;
        });
    }

    std::string dossier_;
    // These pile up from one command to the next: a test running several cases resets them before
    // each.
    int questions_ = 0;
    wxString titreQuestion_;
    std::vector<std::pair<wxString, wxString>> boites_;
};

TEST_F(OuvrirTest, AvecDeLApprentissageNonEnregistreOuvrirDemandeEtChaqueReponseFaitCeQuElleDit) {
    const std::string mien = dossier_ + "/mien.qelmor", club = dossier_ + "/club.qelmor";
    const Octets Club = Enregistrement(L"Machine1") + Enregistrement(L"Zoé", 5, 2);
    // `parOutil` picks the toolbar rather than the menu; `ouvert` and `enregistre` are what must
    // follow: the list replaced by the club's, and mien.qelmor rewritten.
    struct Cas {
        const char* nom;
        int reponse;
        bool parOutil;
        bool ouvert, enregistre;
    };
    const Cas cas[] = {
        {"Annuler", wxID_CANCEL, false, false, false},
        {"Ne pas enregistrer", wxID_NO, true, true, false},
        {"Enregistrer", wxID_YES, false, true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        MainFrame& f = Principale();
        // Everything is set up again for each case, since a case that opens the club file leaves
        // another list and another current file behind.
        f.m_repertoire = dossier_;
        f.m_fichier = "mien.qelmor";
        EcritOctets(club, Club);
        Liste({L"Machine1", L"Machine2", L"Léa"});
        ASSERT_TRUE(EnregistreProfils(mien, L"mien.qelmor"));
        // Taken before the 17 games are learned: `avant` is the file without them, `appris` the
        // list with them. The final comparison tells by this whether the learning was saved.
        const Octets avant = LitFichier(mien);
        TListePersonnalites::Instance().Element(2).nbParties = 17;  // learned, not yet saved
        const std::vector<Octets> appris = OctetsDeLaListe();
        f.MajTitre();
        ASSERT_EQ(f.GetTitle(), "*mien.qelmor - Bataille navale");
        questions_ = 0;
        Repond(club, c.reponse);

        if (c.parOutil) ClicOutil(ID_OUVRIR);
        else Commande(ID_OUVRIR);

        EXPECT_EQ(questions_, 1);
        EXPECT_EQ(titreQuestion_, L"Ouvrir un fichier de personnalités");
        EXPECT_EQ(LitFichier(club), Club) << "the opened file is only read";
        if (c.ouvert) {
            EXPECT_EQ(NomsDeLaListe(), (std::vector<std::wstring>{L"Machine1", L"Zoé"}));
            EXPECT_EQ(f.m_fichier, "club.qelmor");
            EXPECT_EQ(f.GetTitle(), "club.qelmor - Bataille navale");
        } else {
            EXPECT_EQ(OctetsDeLaListe(), appris);
            EXPECT_EQ(f.m_fichier, "mien.qelmor");
            EXPECT_EQ(f.GetTitle(), "*mien.qelmor - Bataille navale");
        }
        // Saved whole before it gave way, or left as it was.
        Octets attendu;
        // The saved file is expected to be the records end to end, in list order.
        for (const Octets& o : appris) attendu = attendu + o;
        EXPECT_EQ(LitFichier(mien), c.enregistre ? attendu : avant);
    }
    // Nothing unsaved: nothing asked.
    Principale().m_fichier = "club.qelmor";
    questions_ = 0;
    // Cancel is the telling answer here: were the question asked, the open would be given up and
    // the current file would stay club.qelmor.
    Repond(mien, wxID_CANCEL);
    Commande(ID_OUVRIR);
    EXPECT_EQ(questions_, 0);
    EXPECT_EQ(Principale().m_fichier, "mien.qelmor");
}

TEST_F(OuvrirTest, UnFichierQuiNEstPasOrdinaireEstRefuseAussitotAvecLaRaisonDansUneBoite) {
    struct Langue {
        TLangue langue;
        const char *ligne, *titre, *raison;
    };
    const Langue langues[] = {
        {TLangue::Francais, "Erreur: impossible d'ouvrir le fichier ", "Ouverture impossible",
         " (ce n'est pas un fichier ordinaire)"},
        {TLangue::Anglais, "Error: unable to open the file ", "Could not open", " (not a regular file)"},
        {TLangue::Espagnol, "Error: imposible abrir el archivo", "No se pudo abrir",
         " (no es un archivo normal)"},
    };
    for (const Langue& l : langues) {
        for (const Cible& cible : Cibles) {
            // Three languages by four targets: twelve refusals, each named in the trace.
            SCOPED_TRACE(testing::Message() << cible.nom << " " << l.titre);
            std::function<void()> fin;
            const std::string chemin = cible.fait(dossier_, fin);
            const mode_t genre = Genre(chemin);
            TDictionnaire::LangueCourante() = l.langue;
            Principale().m_journal->Clear();
            Liste({L"Machine1", L"Machine2", L"Léa"});
            // Unsaved learning is there on purpose: with no question counted afterwards, the
            // refusal must have come before the question.
            TListePersonnalites::Instance().Element(2).nbParties = 17;
            const std::vector<Octets> avant = OctetsDeLaListe();
            questions_ = 0;
            boites_.clear();
            Repond(chemin);

            Commande(ID_OUVRIR);

            // The message names the file without its folder, for instance "Erreur: impossible
            // d'ouvrir le fichier tube.qelmor (ce n'est pas un fichier ordinaire)".
            const wxString nom = wxFileName(chemin).GetFullName();
            const wxString attendu = wxString::FromUTF8(l.ligne) + nom + wxString::FromUTF8(l.raison);
            // Fatal, because the lines after it index the first box.
            ASSERT_EQ(boites_.size(), 1u);
            EXPECT_EQ(boites_[0].first, attendu);
            EXPECT_EQ(boites_[0].second, wxString::FromUTF8(l.titre));
            // The log has the line, and no word of a missing file.
            EXPECT_EQ(Journal(), attendu + "\n");
            EXPECT_EQ(questions_, 0) << "a refused file asks nothing";
            EXPECT_EQ(OctetsDeLaListe(), avant);
            EXPECT_EQ(Principale().m_fichier, "mien.qelmor");
            EXPECT_EQ(Genre(chemin), genre) << "left where it stands";
            if (fin) fin();
            std::filesystem::remove(chemin);
        }
    }
}

TEST_F(OuvrirTest, LaFicheRefuseUnJoueurAuDelaDeLaBorne) {
    // The list is filled to the bound in one go, not player by player through the card. It holds
    // only the names Machine1 and Machine2, so finding the new name later could only mean it was
    // added.
    std::vector<TPersonnalite> pleine(static_cast<size_t>(MaxJoueurs), TPersonnalite(L"Machine1"));
    pleine[1] = TPersonnalite(L"Machine2");
    TListePersonnalites::Instance().Remplace(std::move(pleine));
    Fiche();
    boites_.clear();
    // No file dialog is expected, hence the empty path; this is only to collect the boxes.
    Repond(std::string());

    Tape(L"Un de trop");

    EXPECT_EQ(TListePersonnalites::Instance().Taille(), MaxJoueurs);
    EXPECT_FALSE(TListePersonnalites::Instance().Contient(L"Un de trop"));
    ASSERT_EQ(boites_.size(), 1u);
    EXPECT_EQ(boites_[0].first, wxString::FromUTF8("Impossible de créer un joueur de plus : la liste en "
                                                   "compte déjà un million, le maximum."));
    EXPECT_EQ(boites_[0].second, wxString::FromUTF8("Personnalité"));
}

// At start-up: the default profile or the expert level standing as one of
// those files is refused at once, the game starts on the built-in players
// and says why, and the file stays.
class DemarrageHostileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dossier_ = (DossierDonnees() + "/quelmor").ToStdString();
        std::filesystem::create_directories(dossier_);
    }
    void TearDown() override {
        FixeReponseDialogues({});
        // The files go before the new window is made, so that it starts without them and the next
        // tests get an ordinary French window. The last call drains its messages.
        std::filesystem::remove(dossier_ + "/default.qelmor");
        std::filesystem::remove(dossier_ + "/" + FichierNiveau);
        AdversaireExpert() = false;
        NouvellePrincipale("fr_FR.UTF-8");
        MessagesVus();
    }
    std::string dossier_;
};

TEST_F(DemarrageHostileTest, ProfilOuNiveauQuiNeSontPasDesFichiersNeBloquentPasLeDemarrage) {
    struct Depart {
        const char* lang;
        const char* raison;
    };
    const Depart departs[] = {{"en_US.UTF-8", "(not a regular file)"},
                              {"fr_FR.UTF-8", "(ce n'est pas un fichier ordinaire)"}};
    for (const Depart& d : departs) {
        for (const Cible& cible : Cibles) {
            SCOPED_TRACE(testing::Message() << cible.nom << " " << d.lang);
            std::filesystem::remove(dossier_ + "/default.qelmor");
            std::function<void()> fin;
            const std::string fait = cible.fait(dossier_, fin);
            // Renaming keeps the kind of the target, and the descriptor held for `fin` still
            // refers to the same pipe or socket under its new name.
            std::filesystem::rename(fait, dossier_ + "/default.qelmor");
            const std::string niveau = dossier_ + "/" + FichierNiveau;
            std::filesystem::remove(niveau);
            // The level is a pipe without a writer in every turn, so start-up meets two bad files
            // at once.
            ASSERT_EQ(::mkfifo(niveau.c_str(), 0600), 0);
            // Set to true first, so that finding it false after the start proves that the start
            // itself reset it.
            AdversaireExpert() = true;
            MessagesVus();
            const std::vector<Octets> liste = OctetsDeLaListe();

            MainFrame& f = NouvellePrincipale(d.lang);
            std::vector<wxString> vus;
            // The message may come after the window is built, so the loop polls until one arrives.
            // Each call hands over the messages seen since the last, which is why they are
            // gathered in `vus`.
            AttendsQue([&] {
                for (const wxString& m : MessagesVus()) vus.push_back(m);
                return !vus.empty();
            });

            ASSERT_EQ(vus.size(), 1u);
            EXPECT_NE(vus[0].Find(wxString::FromUTF8(d.raison)), wxNOT_FOUND) << vus[0];
            EXPECT_EQ(OctetsDeLaListe(), liste) << "nothing read from it";
            EXPECT_FALSE(AdversaireExpert()) << "a pipe is no level";
            EXPECT_EQ(Genre(niveau), static_cast<mode_t>(S_IFIFO));
            EXPECT_NE(Genre(dossier_ + "/default.qelmor"), static_cast<mode_t>(S_IFREG));
            EXPECT_EQ(f.m_cheminIllisible, f.CheminProfils()) << "Save asks before replacing it";
            if (fin) fin();
        }
    }
}

}  // namespace essais_ouvrir_profils
