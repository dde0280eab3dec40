#include "ai/ResumeAppris.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "ai/Tirage.h"
#include "i18n/Dictionnaire.h"

namespace {
// One word a level: two classes never read alike, so that what the computer
// expects most and least can never be said in the same words.
const wchar_t* Compacite(int c) {
    static const wchar_t* const mots[] = {L"espacées", L"peu serrées", L"moyennement serrées", L"serrées",
                                          L"très serrées"};
    return mots[c < 0 ? 0 : c > 4 ? 4 : c];
}

// The same word for one fleet.
const wchar_t* CompaciteUne(int c) {
    static const wchar_t* const mots[] = {L"espacée", L"peu serrée", L"moyennement serrée", L"serrée",
                                          L"très serrée"};
    return mots[c < 0 ? 0 : c > 4 ? 4 : c];
}

const wchar_t* Marginalite(int m) {
    static const wchar_t* const mots[] = {L"loin du bord", L"près du bord", L"en partie au bord", L"surtout au bord",
                                          L"le long du bord"};
    return mots[m < 0 ? 0 : m > 4 ? 4 : m];
}

// How sure the computer is: from how often it predicts what it expects
// most, and never more than the games it has seen allow.
const wchar_t* Assurance(int surCent, int parties) {
    if (surCent >= 70 && parties >= GardeAssurance::PresqueSur) return L"il en est presque sûr";
    if (surCent >= 40 && parties >= GardeAssurance::AssezSur) return L"il en est assez sûr";
    return L"ce n'est qu'une tendance";
}

struct Part {
    TClasse classe;
    float score;  // the record's cell
    int surCent;  // slots of the 100 the computer draws its prediction from
};
}  // namespace

std::wstring DecritClasse(int c, int m) {
    return TraduitAvec(L"des flottes %1 %2", {Traduit(Compacite(c)), Traduit(Marginalite(m))});
}

std::wstring ResumeApprentissage(const TPersonnalite& p) {
    // The classes are ranked by the record's scores; how often the computer
    // predicts them is read in the draw it makes from the record.
    int slots[NbNiveaux][NbNiveaux] = {};
    for (const TClasse& t : TableTirage(p)) ++slots[t.first][t.second];
    std::vector<Part> parts;
    for (int c = 0; c < NbNiveaux; ++c)
        for (int m = 0; m < NbNiveaux; ++m) parts.push_back({{c, m}, p.preference[c][m], slots[c][m]});
    // A record read from any file may hold what is no number: no such cell is ranked.
    parts.erase(std::remove_if(parts.begin(), parts.end(), [](const Part& x) { return !std::isfinite(x.score); }),
                parts.end());
    std::stable_sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.score > b.score; });
    const bool egal = parts.empty() || parts.front().score == parts.back().score;

    if (egal && p.nbParties == 0)
        return Traduit(L"Aucune partie apprise : l'ordinateur ne sait encore rien de la façon dont ce joueur dispose sa flotte.");
    std::wstring texte = TraduitAvec(L"Parties apprises : %1 ; ce joueur en a gagné %2.",
                                 {std::to_wstring(p.nbParties), std::to_wstring(p.nbGagnees)});
    if (egal) return texte + L" " + Traduit(L"Aucune disposition ne se détache : l'ordinateur les attend toutes autant.");

    // The best class, and the next when it stands at least half as high above
    // the lowest and reads differently; the same words are one layout.
    const float minimum = parts.back().score;
    const Part& premiere = parts[0];
    const Part& seconde = parts[1];
    const std::wstring mots1 = DecritClasse(premiere.classe.first, premiere.classe.second);
    const std::wstring mots2 = DecritClasse(seconde.classe.first, seconde.classe.second);
    const bool deux = (seconde.score - minimum) * 2 >= premiere.score - minimum && seconde.score > minimum;
    if (deux && mots2 != mots1) {
        const int surCent = premiere.surCent + seconde.surCent;
        texte += L" " + TraduitAvec(L"L'ordinateur s'attend surtout à %1, ou bien à %2 : il les prévoit %3 fois sur 100, %4.",
                                {mots1, mots2, std::to_wstring(surCent), Traduit(Assurance(surCent, p.nbParties))});
    } else {
        const int surCent = premiere.surCent + (deux ? seconde.surCent : 0);
        texte += L" " + TraduitAvec(L"L'ordinateur s'attend surtout à %1 : il les prévoit %2 fois sur 100, %3.",
                                {mots1, std::to_wstring(surCent), Traduit(Assurance(surCent, p.nbParties))});
    }

    // The lowest classes, named when they are one or two.
    std::vector<std::wstring> mots;
    for (const Part& part : parts)
        if (part.score == minimum) mots.push_back(DecritClasse(part.classe.first, part.classe.second));
    if (mots.size() == 2 && mots[0] == mots[1]) mots.pop_back();
    if (mots.size() == 1)
        texte += L" " + TraduitAvec(L"Il s'attend le moins à %1.", mots);
    else if (mots.size() == 2)
        texte += L" " + TraduitAvec(L"Il s'attend le moins à %1 et à %2.", mots);
    return texte;
}

std::wstring PhraseDispositions(const int classes[NbNiveaux][NbNiveaux], int total) {
    if (total <= 0) return Traduit(L"L'historique ne compte encore aucune partie de ce joueur.");
    int c0 = 0, m0 = 0;
    for (int c = 0; c < NbNiveaux; ++c)
        for (int m = 0; m < NbNiveaux; ++m)
            if (classes[c][m] > classes[c0][m0]) c0 = c, m0 = m;
    return TraduitAvec(L"D'après l'historique, ce joueur dispose surtout %1 : %2 parties sur %3.",
                   {DecritClasse(c0, m0), std::to_wstring(classes[c0][m0]), std::to_wstring(total)});
}

std::wstring LeconDeLaPartie(int c, int m, bool flotteGagnante) {
    const std::vector<std::wstring> valeurs{Traduit(CompaciteUne(c)), Traduit(Marginalite(m)), std::to_wstring(c),
                                            std::to_wstring(m)};
    return TraduitAvec(flotteGagnante
                       ? L"L'ordinateur a lu votre flotte : une flotte %1 %2 (compacité %3, marginalité %4) ; "
                         L"comme elle a gagné, il s'y attendra davantage."
                       : L"L'ordinateur a lu votre flotte : une flotte %1 %2 (compacité %3, marginalité %4) ; "
                         L"comme elle a perdu, il s'y attendra moins.",
                   valeurs);
}
