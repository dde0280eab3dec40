// quelmor-mesure-fenetre: seeded machine games played in the real main
// window, through the launch command as a player starts them, timed and
// signed like the match runner's headless games.
//
//   quelmor-mesure-fenetre --games 1|100 --seed S [--grid 5|10|12]
//                          [--esc MS] [--xpid PID]
//
// --esc posts the Esc key MS milliseconds into the run and reports how long
// the window took to handle it and to stop; --xpid names the X server, whose
// CPU time is reported too (drawing costs the server as much as the game).
// It prints the lines the runner prints ("Total time", "Signature") so that
// tools/mesures/mesure_fenetre.sh can put both side by side.
#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include "FenetreSignee.h"
#include "app/MainFrame.h"
#include "app/ProjetdeBaseApp.h"
#include "app/SansOpenGL.h"
#include "commands/Identifiants.h"
#include "game/ChoixRegles.h"
#include "game/EtatPartie.h"
#include "game/Lancement.h"
#include "game/Partie.h"
#include "i18n/Dictionnaire.h"
#include "model/Hasard.h"

wxIMPLEMENT_APP_NO_MAIN(ProjetdeBaseApp);

namespace {
using Horloge = std::chrono::steady_clock;

double Secondes(Horloge::time_point debut) {
    return std::chrono::duration<double>(Horloge::now() - debut).count();
}

double CpuProcessus() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// User and system time of another process, from /proc; 0 when unknown.
double CpuAutre(long pid) {
    if (pid <= 0) return 0;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string ligne;
    if (!std::getline(stat, ligne)) return 0;
    // Fields after the command's closing parenthesis: state is field 3,
    // utime and stime are fields 14 and 15.
    std::string::size_type p = ligne.rfind(')');
    if (p == std::string::npos) return 0;
    std::string reste = ligne.substr(p + 2);
    unsigned long long utime = 0, stime = 0;
    char etat = 0;
    int lus = std::sscanf(reste.c_str(), "%c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &etat,
                          &utime, &stime);
    if (lus != 3) return 0;
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Waits until the X server has handled every request sent so far: what the
// window drew is on the screen, and the server's time is spent.
void SynchroniseServeur() {
    using Defaut = void* (*)();
    using Synchro = void (*)(void*);
    static const auto defaut = reinterpret_cast<Defaut>(dlsym(RTLD_DEFAULT, "gdk_display_get_default"));
    static const auto synchro = reinterpret_cast<Synchro>(dlsym(RTLD_DEFAULT, "gdk_display_sync"));
    if (defaut && synchro) synchro(defaut());
}

void Pompe(int dureeMs) {
    const auto fin = Horloge::now() + std::chrono::milliseconds(dureeMs);
    do {
        wxTheApp->Yield(true);
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
        wxMilliSleep(2);
    } while (Horloge::now() < fin);
}

// The "Fin de partie" box of a single game would wait for a player: it is
// answered at once, and the run's time is the game's, not the reader's.
class RepondeurBoites : public wxModalDialogHook {
protected:
    int Enter(wxDialog*) override { return wxID_OK; }
    void Exit(wxDialog*) override {}
};

struct TOptionsMesure {
    int parties = 1;
    unsigned graine = 1;
    int grille = 10;
    int echapMs = -1;
    long pidServeur = 0;
};

bool LitOptions(int argc, char** argv, TOptionsMesure& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string nom = argv[i];
        if (i + 1 >= argc) return false;
        const long valeur = std::strtol(argv[++i], nullptr, 10);
        if (nom == "--games") o.parties = static_cast<int>(valeur);
        else if (nom == "--seed") o.graine = static_cast<unsigned>(valeur);
        else if (nom == "--grid") o.grille = static_cast<int>(valeur);
        else if (nom == "--esc") o.echapMs = static_cast<int>(valeur);
        else if (nom == "--xpid") o.pidServeur = valeur;
        else return false;
    }
    return o.parties >= 1 && (o.grille == 5 || o.grille == 10 || o.grille == 12);
}

// Posts Esc to the log as the keyboard would, once, and notes when.
class TEchap : public wxTimer {
public:
    Horloge::time_point envoi;
    bool envoye = false;
    void Notify() override {
        MainFrame* f = FenetrePrincipale();
        if (!f) return;
        wxKeyEvent evenement(wxEVT_KEY_DOWN);
        evenement.m_keyCode = WXK_ESCAPE;
        evenement.SetEventObject(f->m_journal);
        wxPostEvent(f->m_journal, evenement);
        envoi = Horloge::now();
        envoye = true;
    }
};

// Watches the log for the stop's line: the moment the window handled Esc.
class TGuetteur : public TFenetreSignee {
public:
    using TFenetreSignee::TFenetreSignee;
    bool vu = false;
    Horloge::time_point quand;
    void AjouteJournal(const std::wstring& texte) override {
        if (!vu && texte == Traduit(L"Partie interrompue") + L"\n") {
            vu = true;
            quand = Horloge::now();
        }
        TFenetreSignee::AjouteJournal(texte);
    }
};
}  // namespace

int main(int argc, char** argv) {
    TOptionsMesure o;
    if (!LitOptions(argc, argv, o)) {
        std::fputs("usage: quelmor-mesure-fenetre --games N --seed S [--grid 5|10|12] [--esc MS] [--xpid PID]\n",
                   stderr);
        return 2;
    }
    // The built-in personalities, as the runner starts from them.
    const wxString donnees = wxFileName::CreateTempFileName("quelmor-mesure");
    wxRemoveFile(donnees);
    wxFileName::Mkdir(donnees, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxSetEnv("XDG_DATA_HOME", donnees);
    wxUnsetEnv("LC_ALL");
    wxSetEnv("LANG", "fr_FR.UTF-8");

    wxDISABLE_DEBUG_SUPPORT();
    EcarteOpenGL();
    int argcWx = 1;
    if (!wxEntryStart(argcWx, argv)) return 2;
    wxLog::EnableLogging(false);
    RepondeurBoites repondeur;
    repondeur.Register();
    wxGUIEventLoop boucle;
    wxEventLoopBase::SetActive(&boucle);
    if (!wxTheApp->CallOnInit()) return 3;
    MainFrame* f = FenetrePrincipale();
    while (!f->IsShownOnScreen()) Pompe(10);
    Pompe(300);

    TDictionnaire::LangueCourante() = TLangue::Francais;
    ChoisitRegles(o.grille, TForme::Droite);
    TFenetreSim signataire(false);
    TGuetteur signee(*f, signataire);
    FixeFenetre(&signee);
    FixeGraine(o.graine);
    if (o.parties == 1) ModeMachine();
    else ModeSerie();
    TEchap echap;
    if (o.echapMs >= 0) echap.StartOnce(o.echapMs);
    Pompe(50);

    SynchroniseServeur();
    const double cpuServeur0 = CpuAutre(o.pidServeur);
    const double cpu0 = CpuProcessus();
    const auto debut = Horloge::now();
    if (o.parties == 1 || o.parties == LongueurSerie) {
        wxCommandEvent lance(wxEVT_MENU, ID_LANCE);
        lance.SetEventObject(f);
        f->GetEventHandler()->ProcessEvent(lance);
    } else {
        LanceParties(o.parties);
    }
    const auto finLancement = Horloge::now();
    SynchroniseServeur();
    const double mur = Secondes(debut);
    const double cpu = CpuProcessus() - cpu0;
    const double cpuServeur = CpuAutre(o.pidServeur) - cpuServeur0;

    std::printf("Games: %zu (grid %d, seed %u)\n", signataire.parties.size(), o.grille, o.graine);
    std::printf("Total time: %.3f s (CPU %.3f s)\n", mur, cpu);
    if (o.pidServeur > 0) std::printf("X server CPU: %.3f s\n", cpuServeur);
    if (echap.envoye) {
        const auto ms = [&](Horloge::time_point t) {
            return std::chrono::duration<double, std::milli>(t - echap.envoi).count();
        };
        std::printf("Esc handled after: %.1f ms\n", signee.vu ? ms(signee.quand) : -1.0);
        std::printf("Esc stopped the run after: %.1f ms\n", ms(finLancement));
    }
    std::printf("Signature: %016llx\n", static_cast<unsigned long long>(signataire.Signature()));
    std::fflush(stdout);

    FixeFenetre(f);
    f->Destroy();
    Pompe(50);
    wxEventLoopBase::SetActive(nullptr);
    repondeur.Unregister();
    wxTheApp->OnExit();
    wxEntryCleanup();
    wxFileName::Rmdir(donnees, wxPATH_RMDIR_RECURSIVE);
    return 0;
}
