// The recovery of unsaved learning: written after every game and when the
// session is ended from outside (SIGTERM, SIGHUP, the toolkit's end of
// session), never over the profile; offered at the next start, where
// Restore brings the records back byte for byte, unsaved, and Discard
// deletes it.
#include <wx/app.h>
#include <wx/msgdlg.h>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

#include "app/FinDeSession.h"
#include "app/MainFrame.h"
#include "app/Recuperation.h"
#include "commands/Identifiants.h"
#include "game/ChoixRegles.h"
#include "game/PersonnalitesEnJeu.h"
#include "personalities/FichierProfils.h"
#include "personalities/JournalRecuperation.h"
#include "tests/core/ProfilsOutils.h"
#include "tests/gui/Environnement.h"

namespace essais_fenetre_recuperation {

Octets Bout(const std::vector<Octets>& entrees) {
    Octets tout;
    for (const Octets& o : entrees) tout = tout + o;
    return tout;
}


class RecuperationTest : public FenetreTest {
protected:
    void SetUp() override {
        FenetreTest::SetUp();
        sortie_ = SortieDeSession();
        SortieDeSession() = [this](int signal) { fins_.push_back(signal); };
        profil_ = Principale().CheminProfils().ToStdString(wxConvFile);
        depart_ = LitFichier(profil_);
        for (int i = 0; i < TListePersonnalites::Instance().Taille(); ++i)
            liste_.push_back(TListePersonnalites::Instance().Element(i));
        Commande(ID_ENREGISTRER);  // the profile holds the list as it is
        ASSERT_FALSE(PersonnalitesModifiees());
        enregistre_ = LitFichier(profil_);
    }
    void TearDown() override {
        SortieDeSession() = sortie_;
        FixeReponseDialogues({});
        // The next tests find the list and the default profile as they were.
        TListePersonnalites::Instance().Remplace(liste_);
        DonneProfilsAuxJoueurs();
        EcritOctets(profil_, depart_);
        // Read again: the window knows the file as the test left it, and its
        // next Save has no other program's writing to ask about.
        Principale().ChargeProfils(Principale().CheminProfils());
        ChoisitRegles(10, TForme::Droite);
    }

    // Answers the recovery's question `reponse`, OK to any other box.
    void Repond(int reponse) {
        FixeReponseDialogues([this, reponse](wxDialog* d) -> int {
            auto* boite = dynamic_cast<wxMessageDialogBase*>(d);
            if (!boite || !(boite->GetMessageDialogStyle() & wxYES_NO)) return wxID_OK;
            questions_.push_back(boite->GetMessage());
            titres_.push_back(boite->GetTitle());
            EXPECT_EQ(boite->GetYesLabel(), "Restaurer");
            EXPECT_EQ(boite->GetNoLabel(), "Effacer");
            return reponse;
        });
    }

    static void UnePartie() {
        ChoisitRegles(5, TForme::Droite);
        Commande(ID_MODE_MACHINE);
        Commande(ID_LANCE);
    }

    std::function<void(int)> sortie_;
    std::vector<int> fins_;
    std::string profil_;
    Octets enregistre_, depart_;
    std::vector<TPersonnalite> liste_;
    std::vector<wxString> questions_, titres_;
};

TEST_F(RecuperationTest, UnSignalApresUnePartieLaisseUneRecuperationQueLeDemarrageSuivantOffre) {
    struct Cas {
        const char* nom;
        int signal, reponse;
    };
    for (const Cas& c : {Cas{"SIGTERM, Restaurer", SIGTERM, wxID_YES},
                         Cas{"SIGHUP, Effacer", SIGHUP, wxID_NO}}) {
        SCOPED_TRACE(c.nom);
        fins_.clear();
        questions_.clear();
        titres_.clear();
        Repond(wxID_OK);
        UnePartie();
        ASSERT_TRUE(PersonnalitesModifiees());
        // Kept after the game, never in the profile.
        const std::string recuperation = CheminRecuperation();
        EXPECT_EQ(ListeRecuperee(recuperation), Bout(OctetsDeLaListe()));
        EXPECT_EQ(LitFichier(profil_), enregistre_);

        // Learned since the game: only the signal's own writing keeps it.
        TListePersonnalites::Instance().Ajoute(TPersonnalite(L"Zed"));
        const Octets appris = Bout(OctetsDeLaListe());
        ::kill(::getpid(), c.signal);
        ASSERT_TRUE(AttendsQue([this] { return !fins_.empty(); }));
        EXPECT_EQ(fins_, std::vector<int>{c.signal});
        EXPECT_EQ(ListeRecuperee(recuperation), appris);
        EXPECT_EQ(LitFichier(profil_), enregistre_);

        // The next start.
        Repond(c.reponse);
        MainFrame& f = NouvellePrincipale("fr_FR.UTF-8");
        ASSERT_TRUE(AttendsQue([this] { return !questions_.empty(); }));
        Pompe(50);
        ASSERT_EQ(questions_.size(), 1u);
        EXPECT_TRUE(questions_[0].StartsWith(wxString::FromUTF8("Restaurer l'apprentissage de la session terminée le ")))
            << questions_[0];
        EXPECT_EQ(titres_[0], "Session interrompue");
        EXPECT_EQ(LitFichier(profil_), enregistre_) << "the profile only when the player saves";
        if (c.reponse == wxID_YES) {
            EXPECT_EQ(Bout(OctetsDeLaListe()), appris);
            EXPECT_TRUE(PersonnalitesModifiees());
            EXPECT_EQ(f.GetTitle(), "*Bataille navale");
            // Saved, the recovery is of no more use.
            Commande(ID_ENREGISTRER);
            EXPECT_EQ(LitFichier(profil_), appris);
            enregistre_ = appris;
        } else {
            EXPECT_EQ(Bout(OctetsDeLaListe()), enregistre_);
            EXPECT_FALSE(PersonnalitesModifiees());
            EXPECT_EQ(f.GetTitle(), "Bataille navale");
        }
        EXPECT_FALSE(std::filesystem::exists(CheminRecuperation()));
        EXPECT_FALSE(std::filesystem::exists(recuperation));
    }
}

TEST_F(RecuperationTest, LaFinDeSessionDuToolkitEcritLaRecuperationPuisFinit) {
    TListePersonnalites::Instance().Ajoute(TPersonnalite(L"Zed"));
    const Octets appris = Bout(OctetsDeLaListe());

    // Asked whether the session may end: kept, and the program goes on.
    wxCloseEvent question(wxEVT_QUERY_END_SESSION);
    wxTheApp->ProcessEvent(question);
    EXPECT_EQ(ListeRecuperee(CheminRecuperation()), appris);
    EXPECT_TRUE(fins_.empty());

    TListePersonnalites::Instance().Ajoute(TPersonnalite(L"Ada"));
    wxCloseEvent fin(wxEVT_END_SESSION);
    wxTheApp->ProcessEvent(fin);
    EXPECT_EQ(ListeRecuperee(CheminRecuperation()), Bout(OctetsDeLaListe()));
    EXPECT_EQ(fins_, std::vector<int>{0});
    EXPECT_EQ(LitFichier(profil_), enregistre_);
    TListePersonnalites::Instance().Retire(TListePersonnalites::Instance().Taille() - 1);
    TListePersonnalites::Instance().Retire(TListePersonnalites::Instance().Taille() - 1);
}

TEST_F(RecuperationTest, UneRecuperationPlusVieilleQueSonProfilNEstPasOfferte) {
    Repond(wxID_OK);
    UnePartie();
    const std::string chemin = CheminRecuperation();
    ASSERT_TRUE(std::filesystem::exists(chemin));
    // Another save of the profile since (another run of the game): it holds more.
    const auto recuperation = std::filesystem::last_write_time(chemin);
    std::filesystem::last_write_time(profil_, recuperation + std::chrono::seconds(5));
    questions_.clear();
    Repond(wxID_YES);
    NouvellePrincipale("fr_FR.UTF-8");
    ASSERT_TRUE(AttendsQue([&] { return !std::filesystem::exists(chemin); }));
    EXPECT_TRUE(questions_.empty());
    EXPECT_EQ(LitFichier(profil_), enregistre_);
}

TEST_F(RecuperationTest, CeQuiSeTrouveAuNomDeLaRecuperationSansEtreANousResteTelQuel) {
    // A pipe there: a game neither waits for it nor replaces it, and says why.
    const std::string chemin = CheminRecuperation();
    ASSERT_EQ(::mkfifo(chemin.c_str(), 0600), 0);
    Repond(wxID_OK);
    UnePartie();
    EXPECT_TRUE(Journal().Contains(wxString::FromUTF8(
        "Erreur: impossible d'écrire la récupération (ce n'est pas un fichier ordinaire)\n")))
        << Journal();
    EXPECT_TRUE(std::filesystem::is_fifo(chemin));
    // Nor does the next start take it for a recovery.
    questions_.clear();
    MainFrame& f = NouvellePrincipale("fr_FR.UTF-8");
    // The start looks for a recovery in a call queued as the window is
    // built: one queued now runs after it.
    bool apres = false;
    f.CallAfter([&apres] { apres = true; });
    ASSERT_TRUE(AttendsQue([&apres] { return apres; }));
    EXPECT_TRUE(questions_.empty());
    EXPECT_TRUE(std::filesystem::is_fifo(chemin));
    std::filesystem::remove(chemin);
}

TEST_F(RecuperationTest, UnSignalPendantLOffreGardeLaRecuperation) {
    Repond(wxID_OK);
    UnePartie();
    const std::string chemin = CheminRecuperation();
    const Octets appris = LitFichier(chemin);
    ASSERT_FALSE(appris.empty());
    // The session ends while the offer waits for its answer, or the box is
    // closed unanswered: the recovery is still whole for the next start.
    bool vue = false;
    FixeReponseDialogues([&](wxDialog* d) -> int {
        auto* boite = dynamic_cast<wxMessageDialogBase*>(d);
        if (!boite || !(boite->GetMessageDialogStyle() & wxYES_NO)) return wxID_OK;
        vue = true;
        ::kill(::getpid(), SIGTERM);
        return wxID_CANCEL;  // the box closed unanswered
    });
    NouvellePrincipale("fr_FR.UTF-8");
    ASSERT_TRUE(AttendsQue([&] { return vue; }));
    ASSERT_TRUE(AttendsQue([this] { return !fins_.empty(); }));
    EXPECT_EQ(fins_, std::vector<int>{SIGTERM});
    EXPECT_EQ(LitFichier(chemin), appris);
    EXPECT_FALSE(PersonnalitesModifiees()) << "nothing restored without the player";
}

}  // namespace essais_fenetre_recuperation
