/*
 * Turns the game's calls on its window into measures: log lines are matched against translated
 * phrases, and each match opens a timing, starts a game, counts a shot or closes the game. One
 * timing at most is open, held in mesure_ and debutMesure_, and the next call that goes through
 * Evenement or AjouteJournal closes it. A shot is found by comparing the target's grid with the
 * copy taken when the shooter began to think, so that line must come before the answer. Shots and
 * winners are also folded into one running signature.
 */
#include "FenetreSim.h"

#include <time.h>

#include <cstdio>

#include "Arret.h"
#include "Sortie.h"
#include "game/EtatPartie.h"
#include "game/Joueur.h"
#include "i18n/Dictionnaire.h"
#include "model/Composition.h"
#include "model/Dimensions.h"
#include "model/Tir.h"

namespace {
bool FinitPar(const std::wstring& texte, const std::wstring& fin) {
    return texte.size() >= fin.size() && texte.compare(texte.size() - fin.size(), fin.size(), fin) == 0;
}

// What a placement writes while it goes on: its distances, or its last word.
bool SuiteDePlacement(const std::wstring& texte) {
    // Its letters would fail the scan below, so this text is matched whole first.
    if (texte == L"1000 essais ") return true;
    for (wchar_t c : texte)
        if (!(c == L' ' || c == L'.' || (c >= L'0' && c <= L'9'))) return false;
    return !texte.empty();
}
}  // namespace

double TFenetreSim::TempsCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Does nothing when no timing is open, so callers need not check first.
void TFenetreSim::Termine() {
    if (mesure_ == TMesure::Aucune) return;
    const float ms = static_cast<float>(TempsCpuMs() - debutMesure_);
    (mesure_ == TMesure::Decision ? decisions : placements).push_back(ms);
    mesure_ = TMesure::Aucune;
}

void TFenetreSim::Evenement() { Termine(); }

void TFenetreSim::Signe(int64_t valeur) {
    // FNV-1a over the eight bytes, lowest first: the same on every build.
    for (int i = 0; i < 8; ++i) {
        // A negative value is signed by its two's complement bytes: -1 goes in as eight bytes of
        // 0xFF.
        signature_ ^= static_cast<uint64_t>(valeur >> (8 * i)) & 0xFF;
        signature_ *= 1099511628211ull;
    }
}

void TFenetreSim::AjouteJournal(const std::wstring& texte) {
    if (afficheJournal_) EcritUtf8(stdout, texte);
    // Progress of a placement must leave the clock running, or one placement would be cut into
    // several short ones.
    if (mesure_ == TMesure::Placement && SuiteDePlacement(texte)) return;
    Termine();

    // Built once, on first use, in the language set at that moment.
    static const std::wstring reflechit = L" " + Traduit(L"réfléchit") + L"\n";
    static const std::wstring construction = L" " + Traduit(L"flottille en construction") + L"\n";
    static const std::wstring nouvelle = Traduit(L"Nouvelle partie") + L"\n";
    static const std::wstring gagne = L" " + Traduit(L"gagne") + L"\n";
    static const std::wstring repond = Traduit(L" répond:");

    if (FinitPar(texte, reflechit)) {
        // Only the shot changes an own fleet before the answer is logged.
        TJoueur* camps[2] = {&Joueur1(), &Joueur2()};
        for (int j = 0; j < 2; ++j)
            for (int c = 0; c < LargeurGrille; ++c)
                for (int l = 0; l < HauteurGrille; ++l) grilles_[j][c][l] = camps[j]->luiMeme.grille.Case(c, l).etat;
        mesure_ = TMesure::Decision;
        // The clock starts after the grids are copied, so that the copy is not counted as
        // thinking.
        debutMesure_ = TempsCpuMs();
    } else if (!texte.empty() && texte[0] == L'\n' && FinitPar(texte, construction)) {
        mesure_ = TMesure::Placement;
        debutMesure_ = TempsCpuMs();
    } else if (texte == nouvelle) {
        enCours_ = TBilanPartie();
        debutPartie_ = Horloge::now();
    } else if (texte.find(repond) != std::wstring::npos) {
        Reponse(texte);
    } else if (FinitPar(texte, gagne)) {
        Gagnant(texte);
    }
}

void TFenetreSim::Reponse(const std::wstring& texte) {
    // The machine loop flips tourJoueur1 only after the answer.
    const int tireur = tourJoueur1 ? 0 : 1;
    const TJoueur& cible = tireur == 0 ? Joueur2() : Joueur1();
    int code = -1;
    for (int r = AlEau; r <= Coule; ++r)
        if (FinitPar(texte, Traduit(L" répond:") + NomResultat(r) + L"\n")) code = r;
    // Both stay at -1 when no cell changed, and are signed as such.
    int colonne = -1, ligne = -1;
    // With tireur 0 the target is Joueur2, whose copy is grilles_[1]. The first cell that differs,
    // column by column, is taken as the shot.
    for (int c = 0; c < LargeurGrille && colonne < 0; ++c)
        for (int l = 0; l < HauteurGrille; ++l)
            if (cible.luiMeme.grille.Case(c, l).etat != grilles_[1 - tireur][c][l]) {
                colonne = c;
                ligne = l;
                break;
            }
    ++enCours_.tirs[tireur];
    Signe(tireur + 1);
    Signe(colonne);
    Signe(ligne);
    Signe(code);
}

void TFenetreSim::Gagnant(const std::wstring& texte) {
    const std::wstring fin = L" " + Traduit(L"gagne") + L"\n";
    const bool un = texte == Joueur1().nom + fin;
    const bool deux = texte == Joueur2().nom + fin;
    // Two sides of one name: the one that found the whole fleet.
    int gagnant = un && !deux ? 1 : deux && !un ? 2 : FlotteComplete(Joueur2().adversaire.bateaux) ? 2 : 1;
    enCours_.gagnant = gagnant;
    enCours_.secondes = std::chrono::duration<double>(Horloge::now() - debutPartie_).count();
    parties.push_back(enCours_);
    Signe(-gagnant);
    // Called after the push, so the count includes the game just won.
    if (finDePartie) finDePartie(static_cast<int>(parties.size()));
}

void TFenetreSim::Cede() {
    if (SignalArret()) interruption = true;
}
