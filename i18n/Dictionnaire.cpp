#include "i18n/Dictionnaire.h"

#include "game/Serie.h"
#include "i18n/Catalogue.h"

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

// For each text of the shared rows, in any language, the French key of the
// last row that holds it: what the walk over the rows finds.
const std::map<std::wstring, std::wstring>& ClesCommunes() {
    static const std::map<std::wstring, std::wstring> cles = [] {
        std::map<std::wstring, std::wstring> index;
        for (const auto& [cle, textes] : TableCommune()) {
            index[cle] = cle;
            for (int langue = 1; langue <= 2; ++langue) {
                auto t = textes.find(langue);
                if (t != textes.end()) index[t->second] = cle;
            }
        }
        return index;
    }();
    return cles;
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

std::wstring TDictionnaire::Traduit(const std::wstring& texte) {
    const Table& lignes = Lignes();
    auto ligne = lignes.find(texte);
    if (ligne == lignes.end()) return texte;
    const TLangue langue = LangueCourante();
    if (langue == TLangue::Francais) return texte;
    auto t = ligne->second.find(Colonne(langue));
    return t == ligne->second.end() ? std::wstring() : t->second;  // a missing language gives an empty text
}

std::wstring TDictionnaire::Retraduit(const std::wstring& libelle) {
    if (m_commune) {
        const auto& cles = ClesCommunes();
        auto cle = cles.find(libelle);
        return cle == cles.end() ? libelle : Traduit(cle->second);
    }
    std::wstring resultat = libelle;
    // The walk never stops early: the last row holding the label wins.
    for (const auto& [cle, textes] : m_table) {
        if (libelle == cle) {
            resultat = Traduit(cle);
            continue;
        }
        for (int langue = 1; langue <= 2; ++langue) {
            auto t = textes.find(langue);
            if (t != textes.end() && t->second == libelle) resultat = Traduit(cle);
        }
    }
    return resultat;
}

std::wstring Traduit(const std::wstring& texte) {
    // The same answer as TDictionnaire::Traduit, read from the shared rows
    // without building a catalogue: a missing language gives an empty text.
    static const TDictionnaire::Table& table = TableCommune();
    auto ligne = table.find(texte);
    const TLangue langue = TDictionnaire::LangueCourante();
    if (ligne == table.end() || langue == TLangue::Francais) return texte;
    auto t = ligne->second.find(Colonne(langue));
    return t == ligne->second.end() ? std::wstring() : t->second;
}
