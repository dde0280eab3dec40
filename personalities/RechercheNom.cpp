#include "personalities/RechercheNom.h"

namespace {
constexpr uint16_t BlancRecherche = 0x20;

bool DemiPaire(uint16_t u) { return u >= 0xD800 && u <= 0xDFFF; }
}  // namespace

TRechercheNom::TRechercheNom(const std::wstring& texte) : m_texte(texte) {
    for (uint16_t& u : m_unites) u = BlancRecherche;
    for (wchar_t c : texte) {
        const uint32_t v = static_cast<uint32_t>(c);
        // A name read back never holds these: nothing can match.
        if (v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) {
            m_impossible = true;
            return;
        }
        const int besoin = v < 0x10000 ? 1 : 2;
        // More than a record holds: no record reads back as this text.
        if (m_nombre + besoin > 14) {
            m_impossible = true;
            return;
        }
        if (besoin == 1) {
            m_unites[m_nombre++] = static_cast<uint16_t>(v);
        } else {
            m_unites[m_nombre++] = static_cast<uint16_t>(0xD800 + ((v - 0x10000) >> 10));
            m_unites[m_nombre++] = static_cast<uint16_t>(0xDC00 + ((v - 0x10000) & 0x3FF));
        }
    }
}

int TRechercheNom::Compare(const TPersonnalite& p, int unites) const {
    for (int k = 0; k < unites; ++k) {
        const uint16_t a = p.nom[k], b = m_unites[k];
        // A zero ends the stored name early and a surrogate reads back as
        // one character or as U+FFFD: the text decides.
        if (a == 0 || DemiPaire(a) || DemiPaire(b)) return -1;
        // Two plain units that differ: the names differ there (past the
        // text's end, the padding blank against a stored character).
        if (a != b) return 0;
    }
    return 1;
}

bool TRechercheNom::Egal(const TPersonnalite& p) const {
    if (m_impossible) return false;
    // All 14 units alike still leaves the trailing blanks and the
    // all-blank name to the text.
    return Compare(p, 14) != 0 && p.Nom() == m_texte;
}

bool TRechercheNom::Debut(const TPersonnalite& p) const {
    if (m_texte.empty()) return true;
    if (m_impossible) return false;
    const int reponse = Compare(p, m_nombre);
    if (reponse == 0) return false;
    // Plain units up to a last one that is no blank: the stored name goes
    // at least that far.
    if (reponse == 1 && m_unites[m_nombre - 1] != BlancRecherche) return true;
    return p.Nom().compare(0, m_texte.size(), m_texte) == 0;
}
