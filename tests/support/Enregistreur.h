// A window without a screen: records everything the game asks of the main
// window, so that tests can read the log and the states it was left in.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/FenetreJeu.h"

class TEnregistreur : public TFenetreJeu {
public:
    struct TMessage {
        std::wstring texte;
        std::wstring titre;
    };

    std::wstring journal;      // the log as the window shows it now
    std::wstring historique;   // everything ever written, clears included
    std::vector<TMessage> messages;
    std::vector<std::wstring> etats;       // the status line, every text it showed
    std::vector<TMessage> annoncesFin;     // the end-of-game boxes
    bool boutonsReponse = false;
    bool choixRegles = true;
    bool texteEchap = false;
    int effacements = 0;
    int focus = 0;
    int majLibelles = 0;
    int redessins = 0;
    int redessinsFiche = 0;
    int cessions = 0;
    // Runs during a yield, as a handler would; a yield never nests.
    std::function<void()> pendantCession;

    TEnregistreur() { FixeFenetre(this); }
    ~TEnregistreur() override { FixeFenetre(nullptr); }
    TEnregistreur(const TEnregistreur&) = delete;
    TEnregistreur& operator=(const TEnregistreur&) = delete;

    void AjouteJournal(const std::wstring& texte) override {
        journal += texte;
        historique += texte;
    }
    void EffaceJournal() override {
        journal.clear();
        ++effacements;
    }
    void FocusJournal() override { ++focus; }
    void Message(const std::wstring& texte, const std::wstring& titre) override {
        messages.push_back({texte, titre});
    }
    void AfficheEtat(const std::wstring& texte) override { etats.push_back(texte); }
    void AnnonceFin(const std::wstring& texte, const std::wstring& titre) override {
        annoncesFin.push_back({texte, titre});
    }
    void ActiveBoutonsReponse(bool actif) override { boutonsReponse = actif; }
    void ActiveChoixRegles(bool actif) override { choixRegles = actif; }
    void ActiveTexteEchap(bool actif) override { texteEchap = actif; }
    void DemandeMajLibelles() override { ++majLibelles; }
    void Redessine() override { ++redessins; }
    void RedessineFiche() override { ++redessinsFiche; }
    void Cede() override {
        if (dansCession_) return;
        ++cessions;
        if (!pendantCession) return;
        dansCession_ = true;
        pendantCession();
        dansCession_ = false;
    }

    // How many times `motif` occurs in the whole history.
    int Occurrences(const std::wstring& motif) const {
        int n = 0;
        for (size_t p = historique.find(motif); p != std::wstring::npos; p = historique.find(motif, p + motif.size()))
            ++n;
        return n;
    }

    // The lines of the log as shown now.
    std::vector<std::wstring> Lignes() const {
        std::vector<std::wstring> lignes;
        std::wstring ligne;
        for (wchar_t c : journal) {
            if (c == L'\n') {
                lignes.push_back(ligne);
                ligne.clear();
            } else {
                ligne += c;
            }
        }
        if (!ligne.empty()) lignes.push_back(ligne);
        return lignes;
    }

private:
    bool dansCession_ = false;
};
