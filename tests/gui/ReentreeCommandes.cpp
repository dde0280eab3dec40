// A user who keeps working the window while the game runs: at every yield of
// a 100-game series and of the computer's fleet placement in a human game,
// a random menu command, tool, answer button, rule box, grid click, card
// action, Esc or close request is handled inside the running play. Nothing
// may crash, no launch may nest, the rules may not change during a game, and
// closing stops the play first and quits once the launch has returned.
#include <map>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "commands/APropos.h"
#include "game/EtatPartie.h"
#include "game/Partie.h"
#include "i18n/Dictionnaire.h"
#include "model/Dimensions.h"
#include "model/Hasard.h"
#include "tests/Parcours.h"
#include "tests/gui/FicheOutils.h"
#include "tests/support/CorpusProfils.h"
#include "tests/support/HumainAuHasard.h"
#include "views/Tgraphique.h"

namespace essais_reentree_commandes {

int Hasard(int n) { return EntierAuHasard(0, n); }

// What a user can do to the window; each action tells whether it could be
// done now (a disabled control takes no click).
enum class Genre { Libre, Arret, Fermeture };
struct TAction {
    std::string nom;
    Genre genre;
    std::function<bool()> faire;
};

class Reentree : public FicheTest {
protected:
    std::vector<TAction> actions_;
    std::map<std::string, int> faites_;  // actions done, by name
    std::map<std::string, int> fautes_;  // what went wrong, and how often
    bool actif_ = false;
    bool dansRepos_ = false;
    bool avecArrets_ = false;
    int taille_ = 0;
    TForme forme_ = TForme::Droite;
    int Parties() const { return Suivi().effacements; }  // games started since the launch

    // The grid size chosen as the user does, between games.
    static void ChoisitGrille(int article) {
        wxRadioBox* boite = Principale().m_choixGrille;
        ASSERT_TRUE(boite->IsEnabled());
        boite->SetSelection(article);
        wxCommandEvent evenement(wxEVT_RADIOBOX, boite->GetId());
        evenement.SetInt(article);
        evenement.SetEventObject(boite);
        boite->GetEventHandler()->ProcessEvent(evenement);
    }
    int partiesAuPremierArret_ = -1;
    bool quitteAttendu_ = false;
    bool fermeEnSerie_ = false;  // a close request came while the run went on
    int ouvertures_ = 0;
    int arretApres_ = -1;  // the user stops the series once that many games started
    wxWindow* surveillee_ = nullptr;
    std::vector<wxString> corpus_;  // profile files Open picks from, when any
    int charges_ = 0;

    void SetUp() override {
        FicheTest::SetUp();
        Commande(ID_ENREGISTRER);  // the file an Open may load again
        // Open answers with the current profile file now and then; every
        // other dialog is cancelled and every message box answered.
        FixeReponseDialogues([this](wxDialog* d) -> int {
            // Boxes are read; the question on unsaved learning is answered no.
            // Esc in a game against the computer asks first: either answer.
            if (auto* message = dynamic_cast<wxMessageDialogBase*>(d)) {
                if (message->GetMessage() == wxString(Traduit(L"Abandonner la partie ?")))
                    return Hasard(2) == 0 ? wxID_YES : wxID_NO;
                return (message->GetMessageDialogStyle() & wxYES_NO) ? wxID_NO : wxID_OK;
            }
            auto* fichier = dynamic_cast<wxFileDialog*>(d);
            if (fichier && (fichier->GetWindowStyle() & wxFD_OPEN) && ouvertures_++ % 2 == 0) {
                fichier->SetPath(corpus_.empty() ? Principale().CheminProfils()
                                                 : corpus_[static_cast<size_t>(Hasard(static_cast<int>(corpus_.size())))]);
                ++charges_;
                return wxID_OK;
            }
            return wxID_CANCEL;
        });
        wxTheApp->Bind(wxEVT_IDLE, &Reentree::SurRepos, this);
        Actions();
    }

    void TearDown() override {
        wxTheApp->Unbind(wxEVT_IDLE, &Reentree::SurRepos, this);
        actif_ = false;
        for (const auto& [faute, n] : fautes_) ADD_FAILURE() << faute << " (" << n << " times)";
        RecordProperty("actions", Total());
        Principale();
        Pompe(50);
        FicheTest::TearDown();
    }

    void Faute(const std::string& texte) { ++fautes_[texte]; }

    int Total() const {
        int n = 0;
        for (const auto& [nom, k] : faites_) n += k;
        return n;
    }

    // The main window of this run: its destruction is noted, never used.
    // What the main window of a run lived through. The window may outlive
    // this test, so what its handlers note lives beyond any fixture.
    struct TSuivi {
        bool actif = false;
        bool detruite = false, detruiteEnLancement = false;
        int effacements = 0;  // each game's start clears the log
        wxWindow* fenetre = nullptr;
    };
    static TSuivi& Suivi() {
        static TSuivi suivi;
        return suivi;
    }

    void Surveille() {
        TSuivi& suivi = Suivi();
        suivi.detruite = suivi.detruiteEnLancement = false;
        suivi.effacements = 0;
        wxWindow* fenetre = &Principale();
        if (fenetre == suivi.fenetre) return;
        suivi.fenetre = fenetre;
        fenetre->Bind(wxEVT_DESTROY, [fenetre](wxWindowDestroyEvent& e) {
            TSuivi& s = Suivi();
            if (e.GetEventObject() == fenetre) {
                s.detruite = true;
                if (LancementEnCours()) s.detruiteEnLancement = true;
                s.fenetre = nullptr;
            }
            e.Skip();
        });
        wxTextCtrl* journal = Principale().m_journal;
        journal->Bind(wxEVT_TEXT, [journal](wxCommandEvent& e) {
            if (Suivi().actif && journal->GetLastPosition() == 0) ++Suivi().effacements;
            e.Skip();
        });
    }

    static bool Clic(Tgraphique* vue, bool gauche) {
        if (!vue->IsEnabled() || !vue->IsShown()) return false;
        const wxSize t = vue->GetClientSize();
        wxMouseEvent clic(gauche ? wxEVT_LEFT_DOWN : wxEVT_RIGHT_DOWN);
        clic.SetPosition(wxPoint(Hasard(std::max(1, t.x)), Hasard(std::max(1, t.y))));
        clic.SetEventObject(vue);
        vue->GetEventHandler()->ProcessEvent(clic);
        if (gauche) {
            // Released where it was pressed: a click, not a ship dragged.
            wxMouseEvent relache(wxEVT_LEFT_UP);
            relache.SetPosition(clic.GetPosition());
            relache.SetEventObject(vue);
            vue->GetEventHandler()->ProcessEvent(relache);
        }
        return true;
    }

    static bool Radio(wxRadioBox* boite) {
        if (!boite->IsEnabled()) return false;
        const int k = Hasard(static_cast<int>(boite->GetCount()));
        if (k == boite->GetSelection()) return false;  // the box sends nothing then
        boite->SetSelection(k);
        wxCommandEvent evenement(wxEVT_RADIOBOX, boite->GetId());
        evenement.SetInt(k);
        evenement.SetEventObject(boite);
        boite->GetEventHandler()->ProcessEvent(evenement);
        return true;
    }

    static bool Bouton(wxButton* bouton) {
        if (!bouton->IsEnabled()) return false;
        Clique(bouton);
        return true;
    }

    static void Echap() {
        wxKeyEvent touche(wxEVT_KEY_DOWN);
        touche.m_keyCode = WXK_ESCAPE;
        touche.SetEventObject(Principale().m_journal);
        Principale().m_journal->GetEventHandler()->ProcessEvent(touche);
    }

    // A launch while one runs must leave everything as it was.
    void LancementRefuse(const std::function<void()>& lance) {
        MainFrame& f = Principale();
        const long longueur = f.m_journal->GetLastPosition();
        const bool lancements = LancementEnCours();
        const bool enCours = partieEnCours, interrompu = interruption;
        const size_t navires = Joueur1().luiMeme.bateaux.size();
        lance();
        if (f.m_journal->GetLastPosition() != longueur || LancementEnCours() != lancements ||
            partieEnCours != enCours || interruption != interrompu ||
            Joueur1().luiMeme.bateaux.size() != navires)
            Faute("a launch nested inside the running one");
    }

    // What a close request must lead to, worked out before it is made.
    void Fermeture(const std::function<void()>& ferme) {
        // A machine run only stops; a human game's launch closes once it is over.
        if (MachineEnJeu()) fermeEnSerie_ = true;
        else if (LancementEnCours()) quitteAttendu_ = true;
        if (MachineEnJeu() && partiesAuPremierArret_ < 0) partiesAuPremierArret_ = Parties();
        ferme();
        if (!FenetrePrincipale() || Suivi().detruite) Faute("the window went while the launch still ran");
        if (MachineEnJeu() && !interruption) Faute("a close request did not stop the play");
    }

    void Arret(const std::function<void()>& arrete) {
        if (MachineEnJeu() && partiesAuPremierArret_ < 0) partiesAuPremierArret_ = Parties();
        arrete();
    }

    void Actions() {
        struct Commande_ {
            int id;
            const char* nom;
            bool outil;  // also on the toolbar
        };
        const Commande_ commandes[] = {
            {ID_OUVRIR, "open", true},          {ID_ENREGISTRER, "save", true},
            {ID_ENREGISTRER_SOUS, "save as", false}, {ID_QUALITES, "qualities", false},
            {ID_PERSONNALITE, "card", true},    {ID_MODE_HOMME, "mode human", false},
            {ID_MODE_SERIE, "mode series", false}, {ID_MODE_MACHINE, "mode machine", false},
            {ID_FRANCAIS, "French", true},      {ID_ENGLISH, "English", true},
            {ID_ESPAGNOL, "Spanish", true},     {ID_AVERTISSEMENT, "disclaimer", false},
            {ID_APROPOS, "About", false},       {ID_AIDE, "help", true},
            {ID_REPRENDRE_FLOTTE, "last fleet", true}, {ID_FLOTTE_HASARD, "random fleet", true},
        };
        for (const Commande_& c : commandes) {
            const int id = c.id;
            actions_.push_back({std::string("menu ") + c.nom, Genre::Libre, [id] {
                                    Commande(id);
                                    return true;
                                }});
            if (c.outil)
                actions_.push_back({std::string("tool ") + c.nom, Genre::Libre, [id] {
                                        ClicOutil(id);
                                        return true;
                                    }});
        }
        actions_.push_back({"menu launch", Genre::Libre, [this] {
                                LancementRefuse([] { Commande(ID_LANCE); });
                                return true;
                            }});
        actions_.push_back({"tool launch", Genre::Libre, [this] {
                                LancementRefuse([] { ClicOutil(ID_LANCE); });
                                return true;
                            }});
        actions_.push_back({"answer water", Genre::Libre, [] { return Bouton(Principale().m_boutonEau); }});
        actions_.push_back({"answer hit", Genre::Libre, [] { return Bouton(Principale().m_boutonTouche); }});
        actions_.push_back({"answer sunk", Genre::Libre, [] { return Bouton(Principale().m_boutonCoule); }});
        actions_.push_back({"shape box", Genre::Libre, [] { return Radio(Principale().m_choixForme); }});
        actions_.push_back({"grid box", Genre::Libre, [] { return Radio(Principale().m_choixGrille); }});
        actions_.push_back({"own grid click", Genre::Libre,
                            [] { return Clic(Principale().m_vueVotreGrille, Hasard(2) == 0); }});
        actions_.push_back({"shooting grid click", Genre::Libre,
                            [] { return Clic(Principale().m_vueGrilleConnue, Hasard(2) == 0); }});
        actions_.push_back({"computer's grid click", Genre::Libre,
                            [] { return Clic(Principale().m_vueGrilleAdversaire, Hasard(2) == 0); }});
        actions_.push_back({"chart click", Genre::Libre, [] {
                                FichePerso& fiche = Fiche();
                                return Clic(Hasard(2) ? fiche.m_grapheJoueur : fiche.m_grapheAdversaire,
                                            Hasard(2) == 0);
                            }});
        actions_.push_back({"card choice", Genre::Libre, [] {
                                Choisis(Hasard(static_cast<int>(Fiche().m_choixJoueur->GetCount()) + 1) - 1);
                                return true;
                            }});
        actions_.push_back({"card new player", Genre::Libre, [] {
                                static const wchar_t* const noms[] = {L"Alice", L"Bob", L"", L"Machine2",
                                                                      L"Un nom bien trop long pour tenir"};
                                Tape(noms[Hasard(5)]);
                                return true;
                            }});
        actions_.push_back({"card erase", Genre::Libre, [] { return Bouton(Fiche().m_boutonEfface); }});
        actions_.push_back({"card delete", Genre::Libre, [] { return Bouton(Fiche().m_boutonSupprime); }});
        actions_.push_back({"card close box", Genre::Libre, [] { return Fiche().Close(); }});
        actions_.push_back({"About close box", Genre::Libre, [] { return Principale().FenetreAPropos().Close(); }});
        actions_.push_back({"menu stop", Genre::Arret, [this] {
                                Arret([] { Commande(ID_ARRETE); });
                                return true;
                            }});
        actions_.push_back({"tool stop", Genre::Arret, [this] {
                                Arret([] { ClicOutil(ID_ARRETE); });
                                return true;
                            }});
        actions_.push_back({"Esc", Genre::Arret, [this] {
                                Arret(Echap);
                                return true;
                            }});
        actions_.push_back({"menu quit", Genre::Fermeture, [this] {
                                Fermeture([] { Commande(ID_QUITTER); });
                                return true;
                            }});
        actions_.push_back({"tool quit", Genre::Fermeture, [this] {
                                Fermeture([] { ClicOutil(ID_QUITTER); });
                                return true;
                            }});
        actions_.push_back({"close box", Genre::Fermeture, [this] {
                                Fermeture([] { Principale().Close(); });
                                return true;
                            }});
    }

    // The card shows the score of the human's side, whatever its record holds.
    void VerifieFiche() {
        if (!FenetrePrincipale() || !Fiche().IsShown()) return;
        Fiche().Dispose();  // what its repaint does
        const TPersonnalite& p = Joueur2().luiMeme.personnalite;
        const wxString attendu = "score=" + wxString::Format("%4i", static_cast<int>(p.nbGagnees)) + "/" +
                                 wxString::Format("%3i", static_cast<int>(p.nbParties));
        if (Fiche().m_texteScore->GetLabel() != attendu)
            Faute("the card shows " + Fiche().m_texteScore->GetLabel().ToStdString() + " for " +
                  attendu.ToStdString());
    }

    // Every yield of the running launch: the checks, then one random action.
    void SurRepos(wxIdleEvent& evenement) {
        evenement.Skip();
        if (!actif_ || dansRepos_ || !LancementEnCours() || !FenetrePrincipale()) return;
        dansRepos_ = true;
        MainFrame& f = Principale();
        if (partieEnCours) {
            if (TailleGrille != taille_ || FormeBateaux != forme_) Faute("the rules changed during a game");
            if (f.m_choixForme->IsEnabled() || f.m_choixGrille->IsEnabled())
                Faute("a rule box is enabled during a game");
        }
        if (arretApres_ > 0 && Parties() >= arretApres_ && !interruption) {
            Commande(ID_ARRETE);
            ++faites_["menu stop"];
        }
        for (int essai = 0; essai < 10; ++essai) {
            const TAction& a = actions_[static_cast<size_t>(Hasard(static_cast<int>(actions_.size())))];
            if (a.genre != Genre::Libre && !avecArrets_) continue;
            if (a.faire()) {
                ++faites_[a.nom];
                VerifieFiche();
                break;
            }
        }
        dansRepos_ = false;
    }

    // Launches with the user at work; returns the games ended meanwhile.
    int LanceAvecUtilisateur() {
        taille_ = TailleGrille;
        forme_ = FormeBateaux;
        partiesAuPremierArret_ = -1;
        quitteAttendu_ = fermeEnSerie_ = false;
        Surveille();
        EcritJournal(L"--");  // a game's start clears the log: never empty before
        Suivi().actif = actif_ = true;
        Commande(ID_LANCE);
        Suivi().actif = actif_ = false;
        if (Suivi().detruiteEnLancement) Faute("the main window was destroyed inside the launch");
        return Parties();
    }
};

TEST_F(Reentree, UneSerieDeCentPartiesSupporteToutesLesCommandes) {
    FixeGraine(20260101);
    ChoisitGrille(0);  // 5 squares: short games, so the series is quick
    Commande(ID_MODE_SERIE);
    avecArrets_ = false;
    // Under the sanitizers the user stops the series a quarter of the way:
    // the window's series is played to its end there by another test.
    arretApres_ = Parcours(-1, LongueurSerie / 4);
    const int parties = LanceAvecUtilisateur();
    EXPECT_EQ(parties, SousSanitiseurs ? arretApres_ : LongueurSerie);
    EXPECT_FALSE(partieEnCours);
    EXPECT_FALSE(LancementEnCours());
    EXPECT_FALSE(AttendsDestruction(100));
    // The user really worked the window all along.
    EXPECT_GT(Total(), 5 * parties) << "actions done";
    for (const char* nom : {"menu launch", "tool launch", "card choice", "menu mode human", "tool open",
                            "chart click", "menu save"})
        EXPECT_GT(faites_[nom], 0) << nom;
    std::string vu;
    for (const auto& [nom, n] : faites_) vu += nom + "=" + std::to_string(n) + " ";
    RecordProperty("actions_by_name", vu);
    // The rules are free again once the series is over.
    EXPECT_TRUE(Repeint());
    EXPECT_TRUE(Principale().m_choixGrille->IsEnabled());
}

TEST_F(Reentree, ArretsEtFermeturesPendantLaSerie) {
    Commande(ID_MODE_SERIE);
    avecArrets_ = true;
    int fermetures = 0;
    for (unsigned essai = 0; essai < 6; ++essai) {
        SCOPED_TRACE("run " + std::to_string(essai));
        FixeGraine(31 + essai);
        Commande(ID_MODE_SERIE);
        const int parties = LanceAvecUtilisateur();
        EXPECT_LT(parties, LongueurSerie);
        if (partiesAuPremierArret_ >= 0) {
            EXPECT_LE(parties, partiesAuPremierArret_ + 1) << "the play went on after a stop";
        }
        EXPECT_FALSE(partieEnCours);
        EXPECT_FALSE(LancementEnCours());
        // Close requests during the run only stopped it; the one after it quits.
        EXPECT_FALSE(AttendsDestruction(100)) << "a close request during the run must not quit";
        if (fermeEnSerie_) {
            Principale().Close();
            EXPECT_TRUE(AttendsDestruction()) << "the close request after the run must quit";
            ++fermetures;
            Principale();
            Commande(ID_MODE_SERIE);
        }
        // Whatever was chosen meanwhile, the next run plays a series again.
        Commande(ID_FRANCAIS);
    }
    EXPECT_GT(fermetures, 0);
}

TEST_F(Reentree, LePlacementDeLaMachineSupporteToutesLesCommandes) {
    avecArrets_ = true;
    int fermetures = 0, parties = 0;
    for (unsigned essai = 0; essai < static_cast<unsigned>(Parcours(24, 8)); ++essai) {
        SCOPED_TRACE("game " + std::to_string(essai));
        FixeGraine(77 + essai);
        Commande(ID_MODE_HOMME);
        // The building opens, the fleet is clicked in, the launch starts the game.
        Commande(ID_LANCE);
        ASSERT_FALSE(partieEnCours);
        for (const auto& bateau : robustesse::detail::FlotteLegale(true))
            for (const auto& [c, l] : bateau) ClicConstruction(c, l);
        ASSERT_TRUE(FlotteComplete(Joueur2().luiMeme.bateaux));
        Principale().m_journal->Clear();
        LanceAvecUtilisateur();
        if (quitteAttendu_) {
            EXPECT_TRUE(AttendsDestruction()) << "a close request during the placement quits once it is over";
            EXPECT_FALSE(partieEnCours);
            ++fermetures;
            Principale();
            continue;
        }
        EXPECT_FALSE(AttendsDestruction(50));
        // The game ends once: by the user's stop during the placement, or now.
        if (partieEnCours) Commande(ID_ARRETE);
        EXPECT_FALSE(partieEnCours);
        // The language may have changed on the way: the closing line in any.
        const wxString journal = Journal();
        int fins = 0;
        for (const char* gagne : {" gagne\n", " wins\n", " gana\n"})
            for (size_t p = journal.find(gagne); p != wxString::npos; p = journal.find(gagne, p + 1)) ++fins;
        EXPECT_EQ(fins, 1) << journal;
        ++parties;
    }
    EXPECT_GT(fermetures, 0);
    EXPECT_GT(parties, 0);
}

// Open, during the series, loads profile files of every awkward kind while
// the card and its charts are shown: the computer goes on placing and aiming
// with whatever records the file gave, the card and the charts show them.
TEST_F(Reentree, UneSerieChargeDesProfilsDeToutesSortes) {
    FixeGraine(1999);
    for (int i = 0; i < 40; ++i) {
        const wxString chemin = wxFileName(DossierDonnees(), wxString::Format("corpus%02d.qelmor", i)).GetFullPath();
        robustesse::EcritOctets(chemin.ToStdString(), robustesse::FichierAuHasard());
        corpus_.push_back(chemin);
    }
    MontreFiche();
    ChoisitGrille(0);
    Commande(ID_MODE_SERIE);
    avecArrets_ = false;
    arretApres_ = Parcours(30, 12);  // then the user stops the series
    const int parties = LanceAvecUtilisateur();
    EXPECT_EQ(parties, arretApres_) << "the series stops after the game under way";
    EXPECT_FALSE(partieEnCours);
    EXPECT_GT(charges_, arretApres_ / 3) << "files loaded during the series";
    VerifieFiche();
    for (const wxString& chemin : corpus_) wxRemoveFile(chemin);
}

}  // namespace essais_reentree_commandes
