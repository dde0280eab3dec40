// The three-language catalogue. Every text is written in French, which is
// also its key; Traduit gives it in the current language.
#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "i18n/Langue.h"

class TDictionnaire {
public:
    using Ligne = std::map<int, std::wstring>;  // 1 English, 2 Spanish
    // Ordered by UTF-16 code units: all keys lie in the BMP, where that is
    // the order of wchar_t values.
    using Table = std::map<std::wstring, Ligne>;

    TDictionnaire();
    void AjouteLigne(const std::wstring& francais, const std::wstring& anglais,
                     const std::wstring& espagnol);
    // The same from the texts as written: the catalogue's hundreds of rows
    // then cost a call each, not three strings built in place.
    void AjouteLigne(const wchar_t* francais, const wchar_t* anglais, const wchar_t* espagnol);
    std::wstring Traduit(const std::wstring& texte);
    std::wstring Retraduit(const std::wstring& libelle);
    static TLangue& LangueCourante();

    const Table& Lignes() const { return m_commune ? *m_commune : m_table; }
    explicit TDictionnaire(std::nullptr_t);  // empty, to build the shared rows

private:
    // The shared rows, read in place until a row of its own is added: the
    // window builds a catalogue at every relabelling.
    const Table* m_commune = nullptr;
    Table m_table;
};

// Shorthand for TDictionnaire().Traduit(texte).
std::wstring Traduit(const std::wstring& texte);
// The text translated, its "%1", "%2"... replaced by `valeurs` in one pass
// (a value holding "%2" stays as it is).
std::wstring TraduitAvec(const std::wstring& texte, const std::vector<std::wstring>& valeurs);
