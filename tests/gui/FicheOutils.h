// Shared ground for the card and profile-file window tests: the list and the
// two sides put back as they were, and the card's controls worked as the
// user works them.
#pragma once
#include <string>
#include <vector>

#include <wx/button.h>

#include "app/MainFrame.h"
#include "app/Repertoires.h"
#include "commands/Identifiants.h"
#include "game/Joueur.h"
#include "personalities/BoiteJoueurs.h"
#include "personalities/FichePerso.h"
#include "personalities/ListePersonnalites.h"
#include "tests/gui/Environnement.h"

// Puts the list, the sides' names and records and the current profile path
// back when the test ends.
class FicheTest : public FenetreTest {
protected:
    void SetUp() override {
        FenetreTest::SetUp();
        TListePersonnalites& liste = TListePersonnalites::Instance();
        for (int i = 0; i < liste.Taille(); ++i) liste_.push_back(liste.Element(i));
        for (TJoueur* j : {&Joueur1(), &Joueur2()})
            camps_.push_back({j->nom, j->adversaire.nom, j->luiMeme.personnalite,
                              j->adversaire.personnalite});
        repertoire_ = Principale().m_repertoire;
        fichier_ = Principale().m_fichier;
    }

    void TearDown() override {
        TListePersonnalites& liste = TListePersonnalites::Instance();
        liste.Vide();
        for (const TPersonnalite& p : liste_) liste.Ajoute(p);
        TJoueur* cotes[] = {&Joueur1(), &Joueur2()};
        for (size_t i = 0; i < 2; ++i) {
            cotes[i]->nom = camps_[i].nom;
            cotes[i]->adversaire.nom = camps_[i].nomAdversaire;
            cotes[i]->luiMeme.personnalite = camps_[i].propre;
            cotes[i]->adversaire.personnalite = camps_[i].adverse;
        }
        // The player kept for the next start is this test's own.
        wxRemoveFile(RepertoireProfils() + "/joueur");
        MainFrame& f = Principale();
        f.m_repertoire = repertoire_;
        f.m_fichier = fichier_;
        if (!f.m_fiche) return;
        f.m_fiche->RemplitListe();
        if (f.m_fiche->IsShown()) {
            Pompe(100);  // see MontreFiche
            f.m_fiche->Hide();
            Pompe(30);
        }
    }

    // The card shown through its command, then left to the toolkit until it
    // is on screen: a window hidden before its mapping arrives would be
    // marked shown again when it does.
    static void MontreFiche() {
        if (!Fiche().IsShown()) Commande(ID_PERSONNALITE);
        Pompe(100);
    }

    // The list as the given names, each a fresh record; the second names the
    // human's side, as after a load.
    static void Liste(const std::vector<std::wstring>& noms) {
        TListePersonnalites& liste = TListePersonnalites::Instance();
        liste.Vide();
        for (const std::wstring& n : noms) liste.Ajoute(TPersonnalite(n));
        Joueur2().nom = noms.size() > 1 ? noms[1] : L"";
        Joueur2().ReprendPersonnalites();
    }

    static FichePerso& Fiche() { return Principale().Fiche(); }

    static std::vector<wxString> Articles() {
        std::vector<wxString> articles;
        for (unsigned i = 0; i < Fiche().m_choixJoueur->GetCount(); ++i)
            articles.push_back(Fiche().m_choixJoueur->GetString(i));
        return articles;
    }

    static std::vector<std::wstring> Noms() {
        std::vector<std::wstring> noms;
        TListePersonnalites& liste = TListePersonnalites::Instance();
        for (int i = 0; i < liste.Taille(); ++i) noms.push_back(liste.Element(i).Nom());
        return noms;
    }

    // Picking item `k` in the player box (-1: nothing picked).
    static void Choisis(int k) {
        TBoiteJoueurs* boite = Fiche().m_choixJoueur;
        boite->SetSelection(k);
        wxCommandEvent evenement(wxEVT_COMBOBOX, boite->GetId());
        evenement.SetEventObject(boite);
        evenement.SetInt(k);
        boite->GetEventHandler()->ProcessEvent(evenement);
    }

    // Typing a name in the player box and pressing Enter.
    static void Tape(const wxString& texte) {
        TBoiteJoueurs* boite = Fiche().m_choixJoueur;
        boite->SetValue(texte);
        wxCommandEvent evenement(wxEVT_TEXT_ENTER, boite->GetId());
        evenement.SetEventObject(boite);
        evenement.SetString(texte);
        boite->GetEventHandler()->ProcessEvent(evenement);
    }

    static void Clique(wxButton* bouton) {
        wxCommandEvent evenement(wxEVT_BUTTON, bouton->GetId());
        evenement.SetEventObject(bouton);
        bouton->GetEventHandler()->ProcessEvent(evenement);
    }

private:
    struct Camp {
        std::wstring nom, nomAdversaire;
        TPersonnalite propre, adverse;
    };
    std::vector<TPersonnalite> liste_;
    std::vector<Camp> camps_;
    wxString repertoire_, fichier_;
};
