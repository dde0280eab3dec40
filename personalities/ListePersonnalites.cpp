/*
 * Keeps the process-wide list in one vector, where an entry's position is its index. Searches walk
 * it in order with a TRechercheNom built once from the wanted text. A new or reset list holds two
 * default entries.
 */
#include "personalities/ListePersonnalites.h"

#include "personalities/GrandesPages.h"
#include "personalities/RechercheNom.h"

TListePersonnalites& TListePersonnalites::Instance() {
    static TListePersonnalites liste;
    return liste;
}

TListePersonnalites::TListePersonnalites() { Reinitialise(); }

bool TListePersonnalites::Ajoute(const TPersonnalite& p) {
    if (Pleine()) return false;
    // A full vector grows by half at once, in large pages: with a million
    // players, each growth moves the whole list.
    if (m_entrees.size() == m_entrees.capacity()) ReserveGrand(m_entrees, m_entrees.size() * 3 / 2 + 16);
    // The room is already there: a full vector of 100 was given at least 100 * 3 / 2 + 16 = 166
    // places.
    m_entrees.push_back(p);
    return true;
}

void TListePersonnalites::Retire(int i) {
    // `i` must be a valid index; later entries move down by one, so indices kept from before go
    // stale.
    m_entrees.erase(m_entrees.begin() + i);
}

int TListePersonnalites::Indice(const std::wstring& nom) const {
    const TRechercheNom recherche(nom);
    for (size_t i = 0; i < m_entrees.size(); ++i)
        if (recherche.Egal(m_entrees[i])) return static_cast<int>(i);
    return -1;
}

std::vector<int> TListePersonnalites::Commencant(const std::wstring& debut, int depuis) const {
    const TRechercheNom recherche(debut);
    std::vector<int> indices;
    for (size_t i = static_cast<size_t>(depuis < 0 ? 0 : depuis); i < m_entrees.size(); ++i)
        if (recherche.Debut(m_entrees[i])) indices.push_back(static_cast<int>(i));
    return indices;
}

void TListePersonnalites::Reinitialise() {
    m_entrees.clear();
    m_entrees.emplace_back(L"Machine1");
    m_entrees.emplace_back(L"Machine2");
}
