// The main window with the match runner's signer beside it: every call of
// the game reaches the real window and is signed as the runner signs it, so
// a run in the window and a headless run can be compared shot for shot.
#pragma once
#include "game/FenetreJeu.h"
#include "tools/sim/FenetreSim.h"

class TFenetreSignee : public TFenetreJeu {
public:
    TFenetreSignee(TFenetreJeu& fenetre, TFenetreSim& signataire)
        : fenetre_(fenetre), signataire_(signataire) {}

    void AjouteJournal(const std::wstring& texte) override {
        signataire_.AjouteJournal(texte);
        fenetre_.AjouteJournal(texte);
    }
    void EffaceJournal() override {
        signataire_.EffaceJournal();
        fenetre_.EffaceJournal();
    }
    void FocusJournal() override {
        signataire_.FocusJournal();
        fenetre_.FocusJournal();
    }
    void Message(const std::wstring& texte, const std::wstring& titre) override {
        signataire_.Message(texte, titre);
        fenetre_.Message(texte, titre);
    }
    void ActiveBoutonsReponse(bool actif) override {
        signataire_.ActiveBoutonsReponse(actif);
        fenetre_.ActiveBoutonsReponse(actif);
    }
    void ActiveChoixRegles(bool actif) override {
        signataire_.ActiveChoixRegles(actif);
        fenetre_.ActiveChoixRegles(actif);
    }
    void ActiveTexteEchap(bool actif) override {
        signataire_.ActiveTexteEchap(actif);
        fenetre_.ActiveTexteEchap(actif);
    }
    void DemandeMajLibelles() override {
        signataire_.DemandeMajLibelles();
        fenetre_.DemandeMajLibelles();
    }
    void Redessine() override {
        signataire_.Redessine();
        fenetre_.Redessine();
    }
    void RedessineFiche() override {
        signataire_.RedessineFiche();
        fenetre_.RedessineFiche();
    }
    void Cede() override { fenetre_.Cede(); }
    void AfficheProgression(const std::wstring& texte) override { fenetre_.AfficheProgression(texte); }
    void PersonnalitesChangees() override { fenetre_.PersonnalitesChangees(); }
    std::string CheminProfil() override { return fenetre_.CheminProfil(); }

private:
    TFenetreJeu& fenetre_;
    TFenetreSim& signataire_;
};
