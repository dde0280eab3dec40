// The one process-wide list of personalities: what a profile file holds.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "personalities/Personnalite.h"

// The most players a list holds, and so a profile file: loading, saving and
// creating a player all stop there, so that what is written can be read back.
constexpr int MaxJoueurs = 1000000;

class TListePersonnalites {
public:
    static TListePersonnalites& Instance();

    int Taille() const { return static_cast<int>(m_entrees.size()); }
    TPersonnalite& Element(int i) { return m_entrees[static_cast<size_t>(i)]; }
    bool Pleine() const { return Taille() >= MaxJoueurs; }
    // False, and nothing added, once the list is full.
    bool Ajoute(const TPersonnalite& p);
    void Retire(int i);
    bool Contient(const std::wstring& nom) const { return Indice(nom) >= 0; }
    int Indice(const std::wstring& nom) const;
    // The indices, from `depuis` on and in list order, of the entries whose
    // name begins with `debut`.
    std::vector<int> Commencant(const std::wstring& debut, int depuis = 0) const;
    // All entries at once, to compare or copy them in one go.
    const std::vector<TPersonnalite>& Entrees() const { return m_entrees; }
    void Reinitialise();
    void Vide() { m_entrees.clear(); }
    // All entries at once: a loaded file's records, without a copy.
    void Remplace(std::vector<TPersonnalite> entrees) { m_entrees = std::move(entrees); }

private:
    TListePersonnalites();
    std::vector<TPersonnalite> m_entrees;
};
