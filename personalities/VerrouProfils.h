// One writer per profile: a window holds an advisory lock on the profile file
// it has, for as long as it has it; another window, or the match runner, that
// finds it held may read the file but not write it. The lock is on the file
// itself: a save takes it on the new file before the new file takes the name.
#pragma once
#include <string>

#include "personalities/JournalRecuperation.h"

class TVerrouProfils {
public:
    TVerrouProfils() = default;
    ~TVerrouProfils() { Relache(); }
    TVerrouProfils(const TVerrouProfils&) = delete;
    TVerrouProfils& operator=(const TVerrouProfils&) = delete;

    enum TPrise { Pris, TenuAilleurs, SansFichier };
    // The file at that name, locked for this holder alone; the one held
    // before is let go whatever the answer.
    TPrise Prend(const std::string& chemin);
    // A file just written with its lock already on (a save's own): held now.
    void Garde(int fd);
    void Relache();
    bool Tient() const { return m_fd >= 0; }
    // Whether the file at that name is the one held.
    bool TientLeFichier(const std::string& chemin) const;
    // The file held as it is now, unknown when none.
    TEmpreinteFichier Empreinte() const;

private:
    int m_fd = -1;
};

// Whether a program other than `propre`'s holder (another window, of this
// process or another) holds the file at that name. Nothing there: false.
bool ProfilTenuAilleurs(const std::string& chemin, const TVerrouProfils* propre = nullptr);
