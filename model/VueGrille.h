// What the game needs of the window that draws a grid. The drawing window
// implements it; the core only ever sees this interface.
#pragma once

class TGrille;

class TVueGrille {
public:
    virtual ~TVueGrille() = default;
    virtual void ReprendCote() = 0;           // take the new TailleGrille
    virtual void FixeActif(bool actif) = 0;   // enabled views receive clicks
    virtual void FixeVisible(bool visible) = 0;
    virtual void Rafraichit() = 0;            // repaint soon
    // Marks drawn over the squares; a view without them ignores them.
    virtual void MarqueDernierTir(int, int) {}       // (colonne, ligne); -1: none
    virtual void MontreFlotte(const TGrille*) {}     // its ships not hit yet; nullptr: none
    virtual void MarqueContredite(int, int) {}       // an answer refused there; -1: none
};
