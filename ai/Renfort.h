// The reinforcement of the opponent model during a game: once two enemy ships
// are sunk, the class the enemy fleet found so far shows gets four win marks.
#pragma once

class TJoueur;
struct TPersonnalite;

enum class TRenfort {
    Jamais,    // the model changes only after a game
    Toujours,  // the marks stay in the model
    Tirage     // the marks count for the draw of the turn only
};

// The game's choice, measured best of the three; each side holds its own
// (TJoueur::renfort), which the runner may change.
constexpr TRenfort RenfortParDefaut = TRenfort::Jamais;

// The record the draw of p's prediction reads this turn; applies the lasting
// marks when p's choice (p.renfort) is Toujours.
TPersonnalite ModelePourTirage(TJoueur& p);

// "never", "always", "turn": false for any other word.
bool LitRenfort(const char* mot, TRenfort& r);
const char* NomRenfort(TRenfort r);
