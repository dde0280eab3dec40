// One name looked for among many records: the stored units are compared
// first, without building each record's name, and only a record whose units
// leave a doubt (a zero unit, a surrogate) is read as text. A million
// players are then a few milliseconds, not a million strings.
#pragma once
#include <cstdint>
#include <string>

#include "personalities/Personnalite.h"

class TRechercheNom {
public:
    explicit TRechercheNom(const std::wstring& texte);

    // Whether the record's name (TPersonnalite::Nom) is the text.
    bool Egal(const TPersonnalite& p) const;
    // Whether the record's name begins with the text.
    bool Debut(const TPersonnalite& p) const;
    bool Vide() const { return m_texte.empty(); }

private:
    // 1 the units say yes, 0 no, -1 only the name read as text can tell.
    int Compare(const TPersonnalite& p, int unites) const;

    std::wstring m_texte;
    uint16_t m_unites[14];  // the text as stored, blank-padded
    int m_nombre = 0;       // units of the text (at most 14)
    bool m_impossible = false;  // no stored name can read back as this text
};
