#include "i18n/Dictionnaire.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "i18n/Catalogue.h"
#include "model/LongueurSerie.h"

namespace {
// The rows never change: build them once and let every catalogue share them,
// so that translating a log line on a hot path costs one lookup.
const TDictionnaire::Table& TableCommune() {
    static const TDictionnaire::Table table = [] {
        TDictionnaire d(nullptr);
        RemplitCatalogue(d, LongueurSerie);
        RemplitCatalogueAjouts(d);
        return d.Lignes();
    }();
    return table;
}

// A text in the current language from the given rows: unchanged when no row
// holds it or in French, empty when its row lacks the language.
std::wstring TraduitDans(const TDictionnaire::Table& table, const std::wstring& texte) {
    auto ligne = table.find(texte);
    const TLangue langue = TDictionnaire::LangueCourante();
    if (ligne == table.end() || langue == TLangue::Francais) return texte;
    auto t = ligne->second.find(Colonne(langue));
    return t == ligne->second.end() ? std::wstring() : t->second;
}

// The keys of the game's first rows: a label one of them holds is always
// re-translated through them, whatever the rows added since hold. Views of
// the shared rows' keys, which hold every first row and live as long.
const std::vector<std::wstring_view>& ClesPremieres() {
    static const std::vector<std::wstring_view> cles = [] {
        TDictionnaire d(nullptr);
        RemplitCatalogue(d, LongueurSerie);
        std::vector<std::wstring_view> premieres;
        premieres.reserve(d.Lignes().size());
        for (const auto& ligne : d.Lignes()) premieres.push_back(TableCommune().find(ligne.first)->first);
        return premieres;  // in key order, as the rows
    }();
    return cles;
}

bool EstPremiere(const std::wstring& cle) {
    const auto& premieres = ClesPremieres();
    return std::binary_search(premieres.begin(), premieres.end(), std::wstring_view(cle));
}

// Calls f on every row in the order Retraduit walks them: the added rows,
// then the first ones, each part in key order.
template <class F>
void ParcourtPourRetraduire(const TDictionnaire::Table& table, F f) {
    for (bool premiere : {false, true})
        for (const auto& ligne : table)
            if (EstPremiere(ligne.first) == premiere) f(ligne.first, ligne.second);
}

// For each text of the shared rows, in any language, the French key of the
// last row that holds it: what the walk over the rows finds. Pairs of views
// of the shared rows (text, key), by text, in the walk's order among equal
// texts: a third of the memory of a map of copies.
using TIndexCles = std::vector<std::pair<std::wstring_view, std::wstring_view>>;

const TIndexCles& ClesCommunes() {
    static const TIndexCles cles = [] {
        TIndexCles index;
        ParcourtPourRetraduire(TableCommune(), [&](const std::wstring& cle, const TDictionnaire::Ligne& textes) {
            index.emplace_back(cle, cle);
            for (int langue = 1; langue <= 2; ++langue) {
                auto t = textes.find(langue);
                if (t != textes.end()) index.emplace_back(t->second, cle);
            }
        });
        std::stable_sort(index.begin(), index.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        index.shrink_to_fit();
        return index;
    }();
    return cles;
}

// The key the walk finds last for this text, or none.
const std::wstring_view* CleCommune(const std::wstring& libelle) {
    const auto& cles = ClesCommunes();
    const std::wstring_view texte(libelle);
    auto apres = std::upper_bound(cles.begin(), cles.end(), texte,
                                  [](std::wstring_view t, const auto& entree) { return t < entree.first; });
    if (apres == cles.begin() || std::prev(apres)->first != texte) return nullptr;
    return &std::prev(apres)->second;
}
}  // namespace

TDictionnaire::TDictionnaire() : m_commune(&TableCommune()) {}

TDictionnaire::TDictionnaire(std::nullptr_t) {}

TLangue& TDictionnaire::LangueCourante() {
    static TLangue langue = TLangue::Francais;
    return langue;
}

void TDictionnaire::AjouteLigne(const std::wstring& francais, const std::wstring& anglais,
                                const std::wstring& espagnol) {
    if (m_commune) {
        m_table = *m_commune;
        m_commune = nullptr;
    }
    m_table.emplace(francais, Ligne{{1, anglais}, {2, espagnol}});
}

void TDictionnaire::AjouteLigne(const wchar_t* francais, const wchar_t* anglais, const wchar_t* espagnol) {
    AjouteLigne(std::wstring(francais), std::wstring(anglais), std::wstring(espagnol));
}

std::wstring TDictionnaire::Traduit(const std::wstring& texte) { return TraduitDans(Lignes(), texte); }

std::wstring TDictionnaire::Retraduit(const std::wstring& libelle) {
    if (m_commune) {
        const std::wstring_view* cle = CleCommune(libelle);
        return cle ? Traduit(std::wstring(*cle)) : libelle;
    }
    std::wstring resultat = libelle;
    // The walk never stops early: the last row holding the label wins, and
    // the first rows come last.
    ParcourtPourRetraduire(m_table, [&](const std::wstring& cle, const Ligne& textes) {
        if (libelle == cle) {
            resultat = Traduit(cle);
            return;
        }
        for (int langue = 1; langue <= 2; ++langue) {
            auto t = textes.find(langue);
            if (t != textes.end() && t->second == libelle) resultat = Traduit(cle);
        }
    });
    return resultat;
}

std::wstring Traduit(const std::wstring& texte) {
    // The shared rows, without building a catalogue.
    static const TDictionnaire::Table& table = TableCommune();
    return TraduitDans(table, texte);
}

std::wstring TraduitAvec(const std::wstring& texte, const std::vector<std::wstring>& valeurs) {
    const std::wstring modele = Traduit(texte);
    std::wstring resultat;
    for (size_t i = 0; i < modele.size(); ++i) {
        const wchar_t c = i + 1 < modele.size() ? modele[i + 1] : L'\0';
        const size_t n = c >= L'1' && c <= L'9' ? static_cast<size_t>(c - L'1') : valeurs.size();
        if (modele[i] == L'%' && n < valeurs.size()) {
            resultat += valeurs[n];
            ++i;
        } else {
            resultat += modele[i];
        }
    }
    return resultat;
}
