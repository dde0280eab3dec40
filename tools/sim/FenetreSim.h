// The match runner's window: no screen, but it watches what the game asks of
// the window to time the computer's decisions and placements, to count the
// shots of each game and to sign every shot and answer of the run.
#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/FenetreJeu.h"

struct TBilanPartie {
    int gagnant = 0;      // 1 or 2
    int tirs[2] = {0, 0}; // shots of each side
    double secondes = 0;
};

class TFenetreSim : public TFenetreJeu {
public:
    using Horloge = std::chrono::steady_clock;
    // Decisions and placements are timed in the thread's CPU time: the
    // machine may be shared, and waiting for a core is not the game's cost.
    static double TempsCpuMs();

    explicit TFenetreSim(bool afficheJournal) : afficheJournal_(afficheJournal) {}

    void AjouteJournal(const std::wstring& texte) override;
    void EffaceJournal() override { Evenement(); }
    void FocusJournal() override { Evenement(); }
    void Message(const std::wstring&, const std::wstring&) override { Evenement(); }
    void ActiveBoutonsReponse(bool) override { Evenement(); }
    void ActiveChoixRegles(bool) override { Evenement(); }
    void ActiveTexteEchap(bool) override { Evenement(); }
    void DemandeMajLibelles() override { Evenement(); }
    void Redessine() override { Evenement(); }
    void RedessineFiche() override { Evenement(); }
    // A placement goes on through its yields; a stop signal is taken here,
    // where the window would take Esc.
    void Cede() override;

    std::string CheminProfil() override { return cheminProfil; }

    std::string cheminProfil;  // as the history names it
    std::vector<TBilanPartie> parties;
    std::vector<float> decisions;   // milliseconds each
    std::vector<float> placements;  // milliseconds each
    uint64_t Signature() const { return signature_; }
    std::function<void(int)> finDePartie;  // games finished so far

private:
    enum class TMesure { Aucune, Decision, Placement };

    void Evenement();  // any call of the game ends a decision or a placement
    void Termine();
    void Signe(int64_t valeur);
    void Reponse(const std::wstring& texte);
    void Gagnant(const std::wstring& texte);

    bool afficheJournal_;
    TMesure mesure_ = TMesure::Aucune;
    double debutMesure_ = 0;
    Horloge::time_point debutPartie_;
    TBilanPartie enCours_;
    int grilles_[2][12][12] = {};  // both own fleets when the shooter began to think
    uint64_t signature_ = 14695981039346656037ull;
};
