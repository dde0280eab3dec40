/*
 * Turns finished games into a decayed record of fleets and layout classes, then uses it to bend
 * the expert's shot scores toward what the player tends to repeat. Construit clears the record and
 * feeds each matching game through Ajoute, after which PoidsClasses weighs the drawn fleets and
 * Repetition gives the prior for a repeated fleet. During a game, Melange must run before each
 * shot is chosen and NoteTir after it, because the answer to one shot is only read at the next
 * Melange.
 */
#include "ai/Habitudes.h"

#include <algorithm>
#include <cmath>

#include "ai/Expert.h"
#include "personalities/Historique.h"

namespace {
// The fleets of a whole composition: 10 ships on 10 and 12 squares, 4 on 5.
bool FlotteEntiere(const TFlotteVue& f, int cote) {
    size_t cases = 0;
    for (const TMasque& b : f) cases += static_cast<size_t>(b.Compte());
    return cote == 5 ? f.size() == 4 && cases == 7 : f.size() == 10 && cases == 20;
}
}  // namespace

TReglagesHabitudes& ReglagesHabitudes() {
    static TReglagesHabitudes reglages;
    return reglages;
}

THabitudes& HabitudesAdversaire() {
    static THabitudes habitudes;
    return habitudes;
}

// Assigning a fresh object also clears the player's name, so FixeJoueur has to come after this or
// after Construit.
void THabitudes::Vide(int cote, int forme) {
    *this = THabitudes();
    cote_ = cote;
    forme_ = forme;
}

void THabitudes::Ajoute(const TFlotteVue& flotte, int compacite, int marginalite) {
    TFlotteVue f = flotte;
    // Sorting makes equality independent of the order the ships were listed in.
    std::sort(f.begin(), f.end());
    // Everything decays before the new game is added, so the latest game weighs 1, the one before
    // 0.95, then 0.9025.
    for (auto& ligne : classes_)
        for (double& n : ligne) n *= Oubli;
    poidsParties_ *= Oubli;
    repetees_ *= Oubli;
    comparees_ *= Oubli;
    for (double& w : poidsFlottes_) w *= Oubli;
    const auto deja = std::find(flottes_.begin(), flottes_.end(), f);
    if (parties_ > 0) {
        // The first game has nothing earlier to repeat, so it stays out of the ratio.
        comparees_ += 1;
        if (deja != flottes_.end()) repetees_ += 1;
    }
    if (compacite >= 0 && compacite < 5 && marginalite >= 0 && marginalite < 5) {
        // Before it is counted: how well the classes seen foretold it.
        const auto& base = ClassesDeBase(cote_, forme_);
        const size_t c = static_cast<size_t>(compacite), m = static_cast<size_t>(marginalite);
        const double frequence = std::max(base[c][m], 0.002);
        // ChanceClasse still sees only earlier games here; counting this one first would let it
        // foretell itself. On the first game it returns the random frequency, so the log adds 0.
        logCotesClasses_ = Oubli * logCotesClasses_ + std::log(ChanceClasse(c, m) / frequence);
        classes_[c][m] += 1;
    }
    poidsParties_ += 1;
    if (deja != flottes_.end()) {
        poidsFlottes_[static_cast<size_t>(deja - flottes_.begin())] += 1;
    } else {
        flottes_.push_back(f);
        poidsFlottes_.push_back(1);
        if (flottes_.size() > FlottesGardees) {
            const size_t moindre =
                static_cast<size_t>(std::min_element(poidsFlottes_.begin(), poidsFlottes_.end()) - poidsFlottes_.begin());
            // Both vectors lose the same index, since a fleet and its weight are matched by
            // position.
            flottes_.erase(flottes_.begin() + static_cast<long>(moindre));
            poidsFlottes_.erase(poidsFlottes_.begin() + static_cast<long>(moindre));
        }
    }
    ++parties_;
}

void THabitudes::Construit(const std::vector<TPartieJouee>& parties, int cote, int forme) {
    Vide(cote, forme);
    for (const TPartieJouee& p : parties) {
        if (p.taille != cote || p.forme != forme) continue;
        const TFlotteVue f = FlotteDuTexte(p.flotte2);
        // Unreadable text comes back as an empty fleet, which FlotteEntiere turns away along with
        // partial ones.
        if (FlotteEntiere(f, cote)) Ajoute(f, p.compacite2, p.marginalite2);
    }
}

double THabitudes::Repetition() const {
    const TReglagesHabitudes& r = ReglagesHabitudes();
    // With the default settings this is 0.5 / 2.5 = 0.2 before any comparison, and 1.5 / 3.5 =
    // 0.43 after one that repeated. Positive settings keep it strictly between 0 and 1, which
    // Melange needs to divide by it.
    return (repetees_ + r.repetitionA) / (comparees_ + r.repetitionA + r.repetitionB);
}

TPoidsClasses THabitudes::PoidsClasses() const {
    TPoidsClasses p = PoidsNeutres();
    if (parties_ == 0 || !ReglagesHabitudes().classes) return p;
    // A player who lays out at random soon shows it: their classes foretold
    // no better than random fleets', and weigh next to nothing.
    const double part = 1 / (1 + std::exp(-logCotesClasses_));
    const auto& base = ClassesDeBase(cote_, forme_);
    p.neutre = false;
    double margeAttendue = 0, margeBase = 0;
    for (size_t c = 0; c < 5; ++c)
        for (size_t m = 0; m < 5; ++m) {
            // The floor keeps a class that random fleets almost never reach from getting a huge or
            // infinite weight.
            const double frequence = std::max(base[c][m], 0.002);
            const double chance = part * ChanceClasse(c, m) + (1 - part) * base[c][m];
            p.poids[c][m] = chance / frequence;
            margeAttendue += static_cast<double>(m) * chance;
            margeBase += static_cast<double>(m) * base[c][m];
        }
    p.penteBord = PenteVersLeBord(margeAttendue, margeBase);
    return p;
}

double THabitudes::ChanceClasse(size_t c, size_t m) const {
    const double alpha = ReglagesHabitudes().alpha;
    const auto& base = ClassesDeBase(cote_, forme_);
    // Random frequencies count as alpha imaginary games. With alpha 10, a frequency of 0.04 and
    // one game seen, in this class, the chance is (0.4 + 1) / 11 = 0.13.
    return (alpha * std::max(base[c][m], 0.002) + classes_[c][m]) / (alpha + poidsParties_);
}

std::pair<int, int> THabitudes::ClassePreferee() const {
    std::pair<int, int> meilleure{-1, -1};
    double plus = 0;
    for (int c = 0; c < 5; ++c)
        for (int m = 0; m < 5; ++m)
            if (classes_[static_cast<size_t>(c)][static_cast<size_t>(m)] > plus) {
                plus = classes_[static_cast<size_t>(c)][static_cast<size_t>(m)];
                meilleure = {c, m};
            }
    return meilleure;
}

std::string TexteFlotte(const TFlotteVue& flotte) {
    std::string texte;
    for (const TMasque& b : flotte) {
        if (!texte.empty()) texte += ' ';
        b.PourChaque([&](int i) {
            texte += static_cast<char>('a' + TMasque::Colonne(i));
            // One character per row keeps squares two characters wide: rows 10 and 11 are written
            // ':' and ';', which FlotteDuTexte reads back.
            texte += static_cast<char>('0' + TMasque::Ligne(i));
        });
    }
    return texte;
}

TFlotteVue FlotteDuTexte(const std::string& texte) {
    TFlotteVue flotte;
    TMasque bateau;
    size_t i = 0;
    const auto finBateau = [&] {
        // Skipping an empty mask lets doubled or trailing spaces pass without creating a ship.
        if (!bateau.Vide()) flotte.push_back(bateau);
        bateau = TMasque();
    };
    while (i < texte.size()) {
        if (texte[i] == ' ') {
            finBateau();
            ++i;
            continue;
        }
        if (i + 1 >= texte.size()) return {};
        const int c = texte[i] - 'a', l = texte[i + 1] - '0';
        if (c < 0 || c >= 12 || l < 0 || l >= 12) return {};
        bateau.Ajoute(TMasque::Indice(c, l));
        i += 2;
    }
    finBateau();
    return flotte;
}

double TMelangeHabitudes::Melange(const TConnaissance& k, const THabitudes& h, const TDensite& d,
                                  std::array<double, 144>& score) {
    const TMasque grille = Emplacements(k.cote, k.forme).grille;
    TMasque coulees;
    for (const TMasque& b : k.coules) coulees |= b;
    const TMasque touchees = k.touche | coulees;
    // A new game: nothing foretold yet. Otherwise the answer to the last
    // shot weighs the drawn fleets by the chance they gave it.
    if (k.inconnu == grille) {
        logDensite_ = 0;
        dernier_ = -1;
    } else if (dernier_ >= 0 && inconnu_.Contient(dernier_) && !k.inconnu.Contient(dernier_) &&
               k.inconnu.Inclus(inconnu_)) {
        // A shot given 0.3 that missed multiplies the drawn fleets' likelihood by 0.7.
        const double chance = touchees.Contient(dernier_) ? chanceDernier_ : 1 - chanceDernier_;
        logDensite_ += std::log(std::max(chance, 1e-12));
    }
    // Cleared so that one answer is never weighed twice if no NoteTir follows.
    dernier_ = -1;
    inconnu_ = k.inconnu;

    // The past fleets that fit every answer so far.
    const TMasque eau = grille.Sauf(k.inconnu).Sauf(touchees);
    const auto& flottes = h.Flottes();
    const auto& poids = h.PoidsFlottes();
    std::array<double, 144> chances{};
    double tous = 0, gardes = 0;
    for (size_t f = 0; f < flottes.size(); ++f) {
        tous += poids[f];
        TMasque navires;
        bool possible = true;
        for (const TMasque& b : flottes[f]) {
            navires |= b;
            // A ship all hit would have been told sunk.
            if (b.Inclus(touchees) && std::find(k.coules.begin(), k.coules.end(), b) == k.coules.end()) possible = false;
        }
        if (!possible || navires.Croise(eau) || !touchees.Inclus(navires)) continue;
        // A sunk ship must match a whole ship of the past fleet, not merely lie on its squares.
        for (const TMasque& c : k.coules)
            if (std::find(flottes[f].begin(), flottes[f].end(), c) == flottes[f].end()) possible = false;
        if (!possible) continue;
        gardes += poids[f];
        (navires & k.inconnu).PourChaque([&](int i) { chances[static_cast<size_t>(i)] += poids[f]; });
    }
    if (gardes <= 0 || tous <= 0 || d.total <= 0 || !ReglagesHabitudes().flottes) return 0;
    // The past fleets' share: their prior chance of a repeat, times how
    // well each side foretold the answers.
    const double rho = h.Repetition();
    // Odds of the drawn fleets against the past ones; gardes / tous is the chance the past fleets
    // gave the same answers. With rho 0.2, a drawn likelihood of 0.1 and half the past weight
    // left, 4 * 0.1 / 0.5 = 0.8, so the past fleets' share is 1 / 1.8 = 0.56.
    const double rapport = (1 - rho) / rho * std::exp(logDensite_) / (gardes / tous);
    const double part = 1 / (1 + rapport);
    // Multiplying by d.total puts the past fleets' chances on the scale of the drawn weights.
    for (size_t i = 0; i < 144; ++i) score[i] = (1 - part) * score[i] + part * chances[i] / gardes * d.total;
    return part;
}

// The chance must be the drawn fleets' own, not the mixed one, because logDensite_ judges them
// alone.
void TMelangeHabitudes::NoteTir(int i, double chanceDensite) {
    dernier_ = i;
    chanceDernier_ = chanceDensite;
}
