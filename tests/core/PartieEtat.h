// The process-wide state of a game, put back as it was after each test: the
// sides, the flags, the rules, the personality list and the language.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/support/Enregistreur.h"
#include "game/ChoixRegles.h"
#include "game/CoursPartie.h"
#include "game/EtatPartie.h"
#include "game/Joueur.h"
#include "i18n/Dictionnaire.h"
#include "model/Composition.h"
#include "model/Dimensions.h"
#include "model/Hasard.h"
#include "model/VueGrille.h"
#include "personalities/ListePersonnalites.h"

// Keeps tests that play on the global sides apart by copying the process-wide state on
// construction and writing it back on destruction. TPartieTest holds a TEtatSauve as its first
// member, so the copy is taken before the fixture imposes its own rules, flags, names and
// language, and is put back after the recorder is gone. Ships and targeting are not saved: both
// sides are simply emptied.
class TEtatSauve {
public:
    TEtatSauve()
        : taille_(TailleGrille), largeur_(LargeurGrille), hauteur_(HauteurGrille), forme_(FormeBateaux),
          composition_(CompositionAttendue), nombreTailles_(NombreTailles),
          drapeaux_{modeHumain, modeSerie, partieEnCours, partiePreparee, interruption, tourJoueur1},
          langue_(TDictionnaire::LangueCourante()) {
        for (TJoueur* j : {&Joueur1(), &Joueur2()}) {
            // The order of these pushes is a contract with the destructor: for each side, its own
            // entry first, then that of its picture of the opponent.
            noms_.push_back(j->nom);
            noms_.push_back(j->adversaire.nom);
            records_.push_back(j->luiMeme.personnalite);
            records_.push_back(j->adversaire.personnalite);
        }
        TListePersonnalites& liste = TListePersonnalites::Instance();
        // Entries are copied by value because the destructor empties the list before filling it
        // again.
        for (int i = 0; i < liste.Taille(); ++i) liste_.push_back(liste.Element(i));
    }

    ~TEtatSauve() {
        TailleGrille = taille_;
        LargeurGrille = largeur_;
        HauteurGrille = hauteur_;
        FormeBateaux = forme_;
        CompositionAttendue = composition_;
        NombreTailles = nombreTailles_;
        // The addresses must stand in the same order as the values in the constructor's drapeaux_,
        // since the index alone pairs them.
        bool* drapeaux[] = {&modeHumain, &modeSerie, &partieEnCours, &partiePreparee, &interruption,
                            &tourJoueur1};
        for (size_t i = 0; i < drapeaux_.size(); ++i) *drapeaux[i] = drapeaux_[i];
        TDictionnaire::LangueCourante() = langue_;
        // Each side takes two names and two records: Joueur1 uses positions 0 and 1, Joueur2
        // positions 2 and 3.
        size_t n = 0, r = 0;
        for (TJoueur* j : {&Joueur1(), &Joueur2()}) {
            j->Reinitialise();
            j->nom = noms_[n++];
            j->adversaire.nom = noms_[n++];
            j->luiMeme.personnalite = records_[r++];
            j->adversaire.personnalite = records_[r++];
            j->luiMeme.grille.vue = nullptr;
            j->adversaire.grille.vue = nullptr;
        }
        TListePersonnalites& liste = TListePersonnalites::Instance();
        // Ajoute adds to what is there, so entries left by the test must go first.
        liste.Vide();
        for (const TPersonnalite& p : liste_) liste.Ajoute(p);
    }

private:
    int32_t taille_, largeur_, hauteur_;
    TForme forme_;
    std::array<int32_t, 4> composition_;
    int32_t nombreTailles_;
    std::array<bool, 6> drapeaux_;
    TLangue langue_;
    std::vector<std::wstring> noms_;
    std::vector<TPersonnalite> records_;
    std::vector<TPersonnalite> liste_;
};

// Stands in for the view of "Votre grille" in the building tests: only its
// switch matters there.
struct TVueTemoin : TVueGrille {
    bool actif = false;
    void ReprendCote() override {}
    void FixeActif(bool a) override { actif = a; }
    void FixeVisible(bool) override {}
    void Rafraichit() override {}
};

// Every test starts from the program as loaded: 10 squares, straight ships,
// both sides fresh, a seeded generator and a recording window.
class TPartieTest : public ::testing::Test {
protected:
    TPartieTest() {
        FixeGraine(20240611);
        ChoisitRegles(10, TForme::Droite);
        modeHumain = true;
        modeSerie = true;
        partieEnCours = partiePreparee = interruption = false;
        tourJoueur1 = true;
        // No launch is on the stack between tests; a request left waiting goes.
        PrendAbandonDemande();
        PrendFermetureDemandee();
        TDictionnaire::LangueCourante() = TLangue::Francais;
        TListePersonnalites::Instance().Reinitialise();
        // The names are crossed: each side's picture of its opponent bears the other side's name.
        Camp(Joueur1(), L"Machine1", L"Machine2");
        Camp(Joueur2(), L"Machine2", L"Machine1");
    }

    static void Camp(TJoueur& j, const std::wstring& nom, const std::wstring& adversaire) {
        // This leaves the names and personalities alone, so they are replaced one by one below,
        // with records that have no games yet.
        j.Reinitialise();
        j.nom = nom;
        j.adversaire.nom = adversaire;
        j.luiMeme.personnalite = TPersonnalite(nom);
        j.adversaire.personnalite = TPersonnalite(adversaire);
    }

    TEtatSauve sauve_;        // built first, put back last
    // GoogleTest builds a new fixture for each test, so the counters and the log start anew and
    // exact counts can be checked.
    TEnregistreur fenetre_;
};
