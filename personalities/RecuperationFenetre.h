// What one window keeps of its unsaved learning, in a recovery file of its
// own: named from its profile's absolute path and the window's instance, so
// that two windows, or two profiles, never share one. Recoveries left by
// windows that are gone are found by their names and their lock.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "personalities/EchecProfils.h"
#include "personalities/JournalRecuperation.h"

// "session-<profile's hash>-<instance>.recuperation".
std::string NomRecuperation(const std::string& profilAbsolu, const std::string& instance);
// Whether a file name has that form.
bool NomDeRecuperation(const std::string& nom);
// This process's instance: its number and the time it started, in hex.
std::string InstanceProcessus();
// The recoveries in the folder that no living window holds, newest first:
// regular files only, links and the rest left out.
std::vector<std::string> RecuperationsEnAttente(const std::string& dossier);

class TRecuperationFenetre {
public:
    TRecuperationFenetre(std::string dossier, std::string instance);
    // The list was read from, or saved to, this profile: what the recovery
    // held is in its file now, and the journal starts again from it.
    void NouvelleBase(const std::string& profilAbsolu, const TEmpreinteFichier& empreinte, int nbEnregistrements);
    // The changes since the last write, as one batch. Nothing changed:
    // nothing written.
    bool Ecrit(TEchecProfils& echec);
    // Saved or given up by the player: the file goes.
    void Supprime();
    // This window's file for its profile.
    std::string Chemin() const;
    const std::string& Profil() const { return m_profil; }
    const TEmpreinteFichier& Base() const { return m_base; }

private:
    std::string m_dossier, m_instance, m_profil;
    TEmpreinteFichier m_base;
    int m_nbBase = 0;
    int m_tailleEcrite = 0;  // the list's size as the journal last had it
    std::set<int> m_ecrits;  // every entry the journal holds, to write anew if it goes
    TJournalRecuperation m_journal;
};
