// quelmor-banc-fiche: how long the personality card takes to open and to
// refill with many players, beside the system's own combo box filled item
// by item as the card once did. Run under a display (xvfb-run); figures are
// the process's CPU time and the wall time, each the best of a few rounds.
//   xvfb-run -a build/quelmor-banc-fiche [PLAYERS...]
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/odcombo.h>

#include "app/MainFrame.h"
#include "commands/Identifiants.h"
#include "personalities/FichePerso.h"
#include "personalities/ListePersonnalites.h"

namespace {
double Cpu() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The best of `tours` rounds of `action`, run up to the idle loop.
void Mesure(const char* quoi, long joueurs, int tours, const std::function<void()>& avant,
            const std::function<void()>& action) {
    double meilleurCpu = 1e9, meilleurMur = 1e9;
    for (int t = 0; t < tours; ++t) {
        avant();
        const auto debut = std::chrono::steady_clock::now();
        const double debutCpu = Cpu();
        action();
        wxYield();
        meilleurCpu = std::min(meilleurCpu, Cpu() - debutCpu);
        meilleurMur = std::min(meilleurMur,
                               std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
    }
    std::printf("%-34s %8ld players  CPU %8.3f s  wall %8.3f s\n", quoi, joueurs, meilleurCpu, meilleurMur);
    std::fflush(stdout);
}

void Liste(long joueurs) {
    TListePersonnalites& liste = TListePersonnalites::Instance();
    liste.Reinitialise();
    for (long i = 2; i < joueurs; ++i) liste.Ajoute(TPersonnalite(L"Joueur" + std::to_wstring(i)));
}

class BancApp : public wxApp {
public:
    bool OnInit() override {
        std::vector<long> tailles;
        for (int i = 1; i < argc; ++i) tailles.push_back(std::atol(argv[i].mb_str()));
        if (tailles.empty()) tailles = {1000, 10000, 100000};
        auto* f = new MainFrame();
        f->Show();
        wxYield();
        wxCommandEvent commande(wxEVT_MENU, ID_PERSONNALITE);
        // The first opening builds the card too.
        Liste(tailles.back());
        Mesure("card built and opened", tailles.back(), 1, [] {}, [f, &commande] { f->ProcessWindowEvent(commande); });
        for (long n : tailles) {
            Liste(n);
            // Opening the card: built on first use, shown, list filled.
            Mesure("card opened", n, 3, [f] { if (f->m_fiche && f->m_fiche->IsShown()) f->m_fiche->Hide(); },
                   [f, &commande] { f->ProcessWindowEvent(commande); });
            // A new player typed in: the list is filled again.
            Mesure("card refilled", n, 3, [] {}, [f] { f->m_fiche->RemplitListe(); });
        }
        f->m_fiche->Hide();
        // The system's combo box, item by item, as the card filled it before:
        // a few thousand are enough to see where it goes.
        for (long n : {500L, 1000L, 2000L}) {
            wxArrayString noms;
            for (long i = 0; i < n; ++i) noms.push_back("Joueur" + std::to_string(i));
            auto* cadre = new wxFrame(nullptr, wxID_ANY, "banc");
            auto* boite = new wxComboBox(cadre, wxID_ANY, wxEmptyString, wxPoint(5, 5), wxSize(190, 25), 0,
                                         nullptr, wxTE_PROCESS_ENTER);
            cadre->Show();
            Mesure("system combo box, item by item", n, 1, [boite] { boite->Clear(); },
                   [boite, &noms] { for (const wxString& s : noms) boite->Append(s); });
            cadre->Destroy();
        }
        f->Destroy();
        return false;
    }
};
}  // namespace

wxIMPLEMENT_APP_NO_MAIN(BancApp);

int main(int argc, char** argv) {
    // Never the player's own profiles.
    char modele[] = "/tmp/quelmor-banc-XXXXXX";
    if (!mkdtemp(modele)) return 2;
    setenv("XDG_DATA_HOME", modele, 1);
    const int resultat = wxEntry(argc, argv);
    std::error_code ignore;
    std::filesystem::remove_all(modele, ignore);
    return resultat;
}
