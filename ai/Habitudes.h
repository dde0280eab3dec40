// What a player does, as the history of their finished games shows it: the
// fleets they laid out (a player who keeps a fleet), and the classes of
// layout they lay out (not the wins less losses the record scores). The
// expert predicts the enemy fleet from it; recent games weigh more.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "ai/Densite.h"

struct TPartieJouee;

// What tunes the habit model (the strength tool sets it).
struct TReglagesHabitudes {
    // How many random fleets' worth of trust the classes seen must outweigh:
    // a uniform player's classes, seen a few times each, hardly move the
    // weights.
    double alpha = 10;
    // Before any game repeats, the chance of a repeat: `a` repeats in `a + b`
    // games.
    double repetitionA = 0.5, repetitionB = 2.0;
    bool classes = true;   // the classes laid out weigh the drawn fleets
    bool flottes = true;   // the fleets laid out before are looked for again
};
TReglagesHabitudes& ReglagesHabitudes();

// One past fleet: a mask per ship, in a fixed order, so that the same fleet
// laid out again compares equal.
using TFlotteVue = std::vector<TMasque>;

class THabitudes {
public:
    // How much a game's weight shrinks with each later game.
    static constexpr double Oubli = 0.95;
    // The fleets kept to compare the next one with: older ones weigh next
    // to nothing.
    static constexpr size_t FlottesGardees = 200;

    // No game seen, for a grid of `cote` squares and a shape (0, 1, 2).
    void Vide(int cote, int forme);
    // A finished game's whole fleet of that player and its class.
    void Ajoute(const TFlotteVue& flotte, int compacite, int marginalite);
    // The player's games in `parties` (oldest first) under these rules.
    void Construit(const std::vector<TPartieJouee>& parties, int cote, int forme);

    // Whose habits these are: the name of the player's record, as the
    // history names side 2.
    const std::wstring& Joueur() const { return joueur_; }
    void FixeJoueur(const std::wstring& joueur) { joueur_ = joueur; }

    int Cote() const { return cote_; }
    int Forme() const { return forme_; }
    int Parties() const { return parties_; }
    // Whether it has seen games under these rules.
    bool Connait(int cote, int forme) const { return parties_ > 0 && cote == cote_ && forme == forme_; }

    // The chance that the next fleet is one laid out before, from how often
    // each game repeated an earlier one (weighted to recent games).
    double Repetition() const;
    // The past fleets, each with its weight (recent ones more), distinct.
    const std::vector<TFlotteVue>& Flottes() const { return flottes_; }
    const std::vector<double>& PoidsFlottes() const { return poidsFlottes_; }
    // How likely each class is for the next fleet: the classes seen, against
    // how often random fleets fall in them, for the drawn fleets' weights.
    TPoidsClasses PoidsClasses() const;
    // The class the player lays out most, (-1, -1) before any game.
    std::pair<int, int> ClassePreferee() const;

private:
    // The chance of class (c, m) from the classes seen alone.
    double ChanceClasse(size_t c, size_t m) const;

    std::wstring joueur_;
    int cote_ = 0, forme_ = -1, parties_ = 0;
    std::array<std::array<double, 5>, 5> classes_{};  // decayed counts
    double poidsParties_ = 0;                           // their sum
    // Log of the odds that the player keeps to classes of their own rather
    // than lays out at random: how much better the classes seen foretold
    // each next fleet's class than random fleets' frequencies did.
    double logCotesClasses_ = 0;
    double repetees_ = 0, comparees_ = 0;               // decayed counts of games that could repeat
    std::vector<TFlotteVue> flottes_;
    std::vector<double> poidsFlottes_;
};

// The habits of the player Joueur1 faces, summarised when play is launched
// and added to as each game ends.
THabitudes& HabitudesAdversaire();

// A fleet as the history writes it ("a0a1a2 c5"), and back; an empty fleet
// when the text is not one.
std::string TexteFlotte(const TFlotteVue& flotte);
TFlotteVue FlotteDuTexte(const std::string& texte);

// The mixture the expert shoots by: the chance of a ship on each unknown
// square when the enemy fleet is either one of the player's past fleets or
// a fleet drawn as the density draws it. Keeps, from shot to shot, how well
// each has foretold this game's answers.
class TMelangeHabitudes {
public:
    // Mixes into `score` (the drawn fleets' weights, `d.total` in all) the
    // chance of a ship on each square among the past fleets that fit `k`,
    // by how well the past fleets foretold this game's answers against the
    // drawn ones. Returns the past fleets' share.
    double Melange(const TConnaissance& k, const THabitudes& h, const TDensite& d, std::array<double, 144>& score);
    // The square shot, with the drawn fleets' chance of a ship there: its
    // answer, seen at the next shot, weighs them.
    void NoteTir(int i, double chanceDensite);

private:
    TMasque inconnu_;
    int dernier_ = -1;
    double chanceDernier_ = 0;
    double logDensite_ = 0;  // log of the chance the drawn fleets gave this game's answers
};
