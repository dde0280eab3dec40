// One side of the game: its own fleet, its picture of the opponent and the
// computer player's targeting memory.
#pragma once
#include <string>
#include <vector>

#include "ai/Remarque.h"
#include "ai/Renfort.h"
#include "model/Bateau.h"
#include "model/Case.h"
#include "model/Flottille.h"

class TTireur;

class TJoueur {
public:
    std::wstring nom;
    TFlottille luiMeme;              // own fleet, own record
    TFlottille adversaire;           // picture of the opponent, opponent model
    std::vector<TCase*> candidats;   // hunt list: squares of the picture
    std::vector<TBateau> coules;     // enemy ships sunk so far
    TCase tirEnAttente;              // the computer's shot awaiting the human's answer
    bool enChasse = false;
    // How this side's model takes in the enemy ships sunk during a game: a
    // setting of the side, which copies of it share (ai/Renfort.h).
    TRenfort renfort = RenfortParDefaut;

    explicit TJoueur(const std::wstring& nom);
    TJoueur(const std::wstring& nom, TTireur& tireur);
    TJoueur(const TJoueur&) = delete;
    TJoueur& operator=(const TJoueur&) = delete;

    void OublieCiblage();
    void Reinitialise();
    bool ReprendPersonnalites();  // game/PersonnalitesEnJeu.cpp, with every copy between list and sides

    // The computer player's parts live in ai/, one file and header each.
    // Placement: ai/Placement.h (one ship laid by ai/PoseBateau.h, the
    // class aimed at drawn by ai/Tirage.h)
    void PlaceFlottille();
    void FlottilleAleatoire();

    // Targeting: ai/Ciblage.h. How this side chooses its shots, asked by
    // Reflechit and told every answer: ai/Tireur.h (the game's targeting
    // unless given another).
    TCase Reflechit();
    TTireur& Tireur() const { return *tireur; }
    void PrendTireur(TTireur& t) { tireur = &t; }
    TCase ChoisitTir(const std::vector<TCase*>& candidats, bool chasse);
    void SimuleTouche(const TCase& c);
    // The search phase, before any enemy ship is damaged: ai/Recherche.h
    std::vector<TCase*> ZoneRecherche(int taille);
    int PlusGrandRestant() const;
    // Copies of a side: ai/Copie.h
    void CopieVers(TJoueur& q) const;

    // Answers, recorded and checked: ai/Reponses.h; each gives what is left
    // to tell the player, or throws TErreur_qelmor when the answer cannot be
    // true. Learning after a game: ai/Apprentissage.h.
    TRemarque NoteEau(const TCase& c);
    TRemarque NoteTouche(const TCase& c, bool coule);
    bool RecolleFragments(int& k);
    TRemarque NoteCoule(const TCase& c);

private:
    TTireur* tireur;
};

TJoueur& Joueur1();  // always the computer, "Machine1"
TJoueur& Joueur2();  // the human, or a second computer, "Machine2" at first

// The side that is not j.
TJoueur& Autre(TJoueur& j);

bool PileOuFace();
// true: the human must answer (buttons on, shooting grid off); false: the reverse.
void ActiveReponses(bool b);
