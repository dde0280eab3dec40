#include "personalities/ListePersonnalites.h"

TListePersonnalites& TListePersonnalites::Instance() {
    static TListePersonnalites liste;
    return liste;
}

TListePersonnalites::TListePersonnalites() { Reinitialise(); }

void TListePersonnalites::Retire(int i) {
    m_entrees.erase(m_entrees.begin() + i);
}

int TListePersonnalites::Indice(const std::wstring& nom) const {
    for (size_t i = 0; i < m_entrees.size(); ++i)
        if (m_entrees[i].Nom() == nom) return static_cast<int>(i);
    return -1;
}

void TListePersonnalites::Reinitialise() {
    m_entrees.clear();
    m_entrees.emplace_back(L"Machine1");
    m_entrees.emplace_back(L"Machine2");
}
