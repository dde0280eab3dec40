// quelmor-banc-fiche: what a player waits for with many players in the
// profile file: the window's start (the default profile read), the
// personality card opened, its player list dropped down, a player found by
// the first letters of the name, chosen, created and deleted. Run under a
// display (xvfb-run); each figure is the process's CPU time and the wall
// time, run up to the idle loop.
//   xvfb-run -a build/quelmor-banc-fiche [PLAYERS...]    (default 1000 1000000)
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/textctrl.h>

#include "app/MainFrame.h"
#include "commands/Identifiants.h"
#include "game/Joueur.h"
#include "personalities/BoiteJoueurs.h"
#include "personalities/FichePerso.h"
#include "personalities/ListePersonnalites.h"

namespace {
double Cpu() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// One run of `action`, up to the idle loop.
void Mesure(const char* quoi, long joueurs, const std::function<void()>& action) {
    const auto debut = std::chrono::steady_clock::now();
    const double debutCpu = Cpu();
    action();
    wxYield();
    const double cpu = Cpu() - debutCpu;
    const double mur = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    std::printf("%-30s %8ld players  CPU %7.3f s  wall %7.3f s\n", quoi, joueurs, cpu, mur);
    std::fflush(stdout);
}

// A profile of `joueurs` records as the game writes them: the house, then
// "Machine2", then "J2", "J3"...
void EcritProfil(const std::string& chemin, long joueurs) {
    std::vector<TPersonnalite> enregistrements;
    enregistrements.reserve(static_cast<size_t>(joueurs));
    for (long i = 0; i < joueurs; ++i)
        enregistrements.emplace_back(i == 0 ? L"Machine1" : i == 1 ? L"Machine2" : L"J" + std::to_wstring(i));
    std::ofstream(chemin, std::ios::binary)
        .write(reinterpret_cast<const char*>(enregistrements.data()),
               static_cast<std::streamsize>(enregistrements.size() * sizeof(TPersonnalite)));
}

// Every question is answered by its first button (Delete).
class Accepte : public wxModalDialogHook {
protected:
    int Enter(wxDialog*) override { return wxID_OK; }
    void Exit(wxDialog*) override {}
};

void Evenement(wxWindow* source, wxEventType type) {
    wxCommandEvent evenement(type, source->GetId());
    evenement.SetEventObject(source);
    source->GetEventHandler()->ProcessEvent(evenement);
}

class BancApp : public wxApp {
public:
    bool OnInit() override {
        std::vector<long> tailles;
        for (int i = 1; i < argc; ++i) tailles.push_back(std::atol(argv[i].mb_str()));
        if (tailles.empty()) tailles = {1000, 1000000};
        Accepte accepte;
        accepte.Register();
        const std::string dossier = std::string(std::getenv("XDG_DATA_HOME")) + "/quelmor";
        std::filesystem::create_directories(dossier);
        for (long n : tailles) {
            EcritProfil(dossier + "/default.qelmor", n);
            MainFrame* f = nullptr;
            Mesure("start-up (profile read)", n, [&f] {
                f = new MainFrame();
                f->Show();
            });
            Mesure("card opened", n, [f] {
                wxCommandEvent commande(wxEVT_MENU, ID_PERSONNALITE);
                f->ProcessWindowEvent(commande);
            });
            auto* boite = f->m_fiche->m_choixJoueur;
            Mesure("player list dropped down", n, [boite] { boite->Popup(); });
            boite->Dismiss();
            wxYield();
            // The last player, by the first letters of the name.
            const wxString dernier = "J" + std::to_string(n - 1);
            int offerts = 0;
            Mesure("type-ahead, last player", n, [boite, &dernier, &offerts] {
                for (size_t i = 1; i <= dernier.size(); ++i) {
                    boite->SetText(dernier.substr(0, i));
                    offerts = boite->Offre();
                }
            });
            if (offerts < 1 || boite->EntreeOfferte(0) != static_cast<int>(n) - 1)
                std::printf("  (the last player was not found)\n");
            Mesure("type-ahead list dropped down", n, [boite] { boite->Popup(); });
            boite->Dismiss();
            wxYield();
            Mesure("last player chosen", n, [boite, n] {
                boite->SetSelection(static_cast<int>(n) - 2);
                Evenement(boite, wxEVT_COMBOBOX);
            });
            // Twice: the second finds the list full, as read.
            for (const char* nom : {"Nouveau", "Nouveau2"})
                Mesure("player created", n, [boite, nom] {
                    boite->SetValue(nom);
                    Evenement(boite, wxEVT_TEXT_ENTER);
                });
            // One in the middle: the players after it move up.
            const int milieu = static_cast<int>(n / 2);
            boite->SetSelection(milieu - 1);
            Evenement(boite, wxEVT_COMBOBOX);
            const bool choisi = Joueur2().nom == L"J" + std::to_wstring(milieu);
            Mesure("player deleted", n, [f] { Evenement(f->m_fiche->m_boutonSupprime, wxEVT_BUTTON); });
            if (!choisi || TListePersonnalites::Instance().Taille() != n + 1)
                std::printf("  (the middle player was not chosen or not deleted)\n");
            f->m_fiche->Hide();
            f->Destroy();
            wxYield();
        }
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
