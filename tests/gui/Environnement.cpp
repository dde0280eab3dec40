// The window tests' main(): starts the toolkit once with the game's own
// application object, then runs the tests (see Environnement.h).
#include "tests/gui/Environnement.h"

#include <cstdlib>

#include <dlfcn.h>

#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include "app/MainFrame.h"
#include "app/ProjetdeBaseApp.h"
#include "app/Recuperation.h"
#include "app/SansOpenGL.h"
#include "commands/APropos.h"
#include "game/ChoixRegles.h"
#include "game/CoursPartie.h"
#include "game/EtatPartie.h"
#include "game/LigneEtat.h"
#include "game/PersonnalitesEnJeu.h"
#include "i18n/Dictionnaire.h"
#include "model/Composition.h"
#include "model/Dimensions.h"
#include "personalities/FichePerso.h"
#include "personalities/RecuperationFenetre.h"

wxIMPLEMENT_APP_NO_MAIN(ProjetdeBaseApp);

namespace {
wxString dossierDonnees;
std::vector<wxString> messages;
std::vector<wxString> titres;
std::function<int(wxDialog*)> reponseDialogues;

class RepondeurDialogues : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dialogue) override {
        if (reponseDialogues) return reponseDialogues(dialogue);
        if (auto* message = dynamic_cast<wxMessageDialogBase*>(dialogue)) {
            messages.push_back(message->GetMessage());
            titres.push_back(message->GetTitle());
            // A question (save the learning?) is answered no: the test's
            // profiles stay as they are.
            return (message->GetMessageDialogStyle() & wxYES_NO) ? wxID_NO : wxID_OK;
        }
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

// A recovery left by an earlier test's games is no session of this one.
class SansRecuperation : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        if (MainFrame* f = FenetrePrincipale()) f->SupprimeRecuperation();
        for (const std::string& chemin : RecuperationsEnAttente(DossierRecuperations()))
            wxRemoveFile(wxString(chemin.c_str(), wxConvFile));
    }
    // A test's own answerer holds its locals: a box shown after the test
    // would call into them.
    void OnTestEnd(const ::testing::TestInfo&) override { reponseDialogues = {}; }
};

// Everything the X server owes the program is in its queue, then handled:
// a notice of a window shown and hidden at once can no longer come late.
void RattrapeServeurX() {
    // The X library's own round trip, looked up at run time: its header's
    // macros stay out of the tests.
    using FonctionSynchronise = int (*)(void*, int);
    static const auto synchronise = reinterpret_cast<FonctionSynchronise>(dlsym(RTLD_DEFAULT, "XSync"));
    const wxDisplayInfo affichage = wxGetDisplayInfo();
    if (!synchronise || affichage.type != wxDisplayX11 || !affichage.dpy) {
        Pompe(100);
        return;
    }
    synchronise(affichage.dpy, 0);
    wxTheApp->Yield(true);
    wxTheApp->ProcessPendingEvents();
}

void EchecAssertion(const wxString& fichier, int ligne, const wxString& fonction,
                    const wxString& condition, const wxString& message) {
    ADD_FAILURE_AT(fichier.utf8_str(), ligne)
        << "toolkit assertion in " << fonction << ": " << condition << " " << message;
}
}  // namespace

const wxString& DossierDonnees() { return dossierDonnees; }

void FixeReponseDialogues(std::function<int(wxDialog*)> reponse) {
    reponseDialogues = std::move(reponse);
}

std::vector<wxString> MessagesVus() {
    std::vector<wxString> vus;
    vus.swap(messages);
    titres.clear();
    return vus;
}

std::vector<std::pair<wxString, wxString>> MessagesEtTitresVus() {
    std::vector<std::pair<wxString, wxString>> vus;
    for (size_t i = 0; i < messages.size() && i < titres.size(); ++i) vus.emplace_back(messages[i], titres[i]);
    messages.clear();
    titres.clear();
    return vus;
}

void Pompe(int dureeMs) {
    const wxLongLong fin = wxGetLocalTimeMillis() + dureeMs;
    do {
        wxTheApp->Yield(true);
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
        wxMilliSleep(2);
    } while (wxGetLocalTimeMillis() < fin);
}

bool AttendsQue(const std::function<bool()>& condition, int delaiMs) {
    const wxLongLong fin = wxGetLocalTimeMillis() + delaiMs;
    while (!condition()) {
        if (wxGetLocalTimeMillis() >= fin) return false;
        Pompe(5);
    }
    return true;
}

bool AttendsAffichage(wxWindow* fenetre, int delaiMs) {
    // The toolkit's own test, looked up at run time: the tests link no GTK.
    using FonctionEstAffiche = int (*)(void*);
    static const auto estAffiche =
        reinterpret_cast<FonctionEstAffiche>(dlsym(RTLD_DEFAULT, "gtk_widget_get_mapped"));
    if (!estAffiche) {
        Pompe(300);
        return fenetre->IsShown();
    }
    if (!AttendsQue([&] { return estAffiche(fenetre->GetHandle()) != 0; }, delaiMs)) return false;
    // The X server's own notice of the mapping comes a little later; the
    // toolkit takes it as "shown" even if the window was hidden meanwhile.
    Pompe(150);
    return true;
}

MainFrame& Principale() {
    if (!FenetrePrincipale()) {
        auto* fenetre = new MainFrame();
        fenetre->Show();
        AttendsQue([fenetre] { return fenetre->IsShownOnScreen(); });
    }
    return *FenetrePrincipale();
}

bool AttendsDestruction(int delaiMs) {
    return AttendsQue([] { return FenetrePrincipale() == nullptr; }, delaiMs);
}

MainFrame& NouvellePrincipale(const char* lang) {
    if (MainFrame* ancienne = FenetrePrincipale()) {
        ancienne->Destroy();
        AttendsDestruction();
    }
    wxSetEnv("LANG", lang);
    return Principale();
}

bool Repeint() {
    MainFrame& f = Principale();
    f.m_majLibelles = true;
    f.Refresh(true);
    const bool fait = AttendsQue([&f] { return !f.m_majLibelles; });
    Pompe(30);
    return fait;
}

void Commande(int identifiant) {
    wxCommandEvent evenement(wxEVT_MENU, identifiant);
    evenement.SetEventObject(&Principale());
    Principale().GetEventHandler()->ProcessEvent(evenement);
}

void ClicOutil(int identifiant) {
    wxToolBar* outils = Principale().GetToolBar();
    wxToolBarToolBase* outil = outils->FindById(identifiant);
    outils->OnLeftClick(identifiant, outil && outil->IsToggled());
}

wxString Journal() { return Principale().m_journal->GetValue(); }

void FenetreTest::SetUp() {
    FixeReponseDialogues({});  // before anything here can show a box
    MainFrame& f = Principale();
    TDictionnaire::LangueCourante() = TLangue::Francais;
    modeHumain = true;
    modeSerie = true;
    partieEnCours = false;
    partiePreparee = false;
    interruption = false;
    PrendFermetureDemandee();  // a close left waiting by the last test goes
    if (FormeBateaux != TForme::Droite || TailleGrille != 10 || LargeurGrille != 10) {
        ChoisitRegles(10, TForme::Droite);
    }
    f.m_choixForme->SetSelection(0);
    f.m_choixGrille->SetSelection(1);
    // A fresh start has learned nothing yet: the games of earlier tests
    // leave no unsaved mark in the title.
    MarquePersonnalitesEnregistrees();
    EtatAttente();  // the status line a fresh start shows
    // A window shown and hidden at once by the previous test may still get
    // its late "shown" notice: let it come, then hide again.
    for (int i = 0; i < 2; ++i) {
        if (f.m_apropos) f.m_apropos->Hide();
        if (f.m_fiche) f.m_fiche->Hide();
        if (i == 0) RattrapeServeurX();
    }
    // Learning an earlier test left unsaved would mark the title.
    MarquePersonnalitesEnregistrees();
    Repeint();
    f.m_journal->Clear();
    MessagesVus();
    FixeReponseDialogues({});
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);

    // Never the player's own profiles.
    dossierDonnees = wxFileName::CreateTempFileName("quelmor-tests");
    wxRemoveFile(dossierDonnees);
    wxFileName::Mkdir(dossierDonnees, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxSetEnv("XDG_DATA_HOME", dossierDonnees);
    wxUnsetEnv("LC_ALL");
    wxUnsetEnv("LC_MESSAGES");
    wxSetEnv("LANG", "fr_FR.UTF-8");

    wxSetAssertHandler(EchecAssertion);
    EcarteOpenGL();  // started as the game starts
    if (!wxEntryStart(argc, argv)) return 2;
    delete wxLog::SetActiveTarget(new wxLogStderr);
    RepondeurDialogues repondeur;
    repondeur.Register();
    // The game yields to the active loop; the tests run that loop by hand.
    wxGUIEventLoop boucle;
    wxEventLoopBase::SetActive(&boucle);
    if (!wxTheApp->CallOnInit()) return 3;

    ::testing::UnitTest::GetInstance()->listeners().Append(new SansRecuperation);
    const int resultat = RUN_ALL_TESTS();

    if (MainFrame* fenetre = FenetrePrincipale()) {
        fenetre->Destroy();
        AttendsDestruction();
    }
    Pompe(20);
    wxEventLoopBase::SetActive(nullptr);
    repondeur.Unregister();
    wxTheApp->OnExit();
    wxEntryCleanup();
    wxFileName::Rmdir(dossierDonnees, wxPATH_RMDIR_RECURSIVE);
    return resultat;
}
