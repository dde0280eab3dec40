// Why a profile file could not be read or written: a system error or one of
// the game's own refusals, told in the player's language or as the system
// tells it.
#pragma once
#include <string>

struct TEchecProfils {
    enum TCause {
        Aucune,
        Systeme,       // `code` holds the system's error number
        PasUnFichier,  // a device, a pipe where one is not wanted, a socket
        TropGrand,     // beyond the bound on profiles
        Raccourci,     // the file ended before its announced length
        TubeVide,      // a pipe that ended without giving a byte
        TropDeJoueurs, // a list beyond the bound on players, never written
    };
    TCause cause = Aucune;
    int code = 0;
    bool ecriture = false;  // a missing name means a missing folder when writing

    static TEchecProfils DuSysteme(int code, bool ecriture) { return {Systeme, code, ecriture}; }
    static TEchecProfils Refus(TCause cause, bool ecriture) { return {cause, 0, ecriture}; }
    explicit operator bool() const { return cause != Aucune; }
    // Only the file is missing: nothing at that name, and no folder to blame.
    bool Absent() const;

    // In the current language: the catalogue's words for the common causes,
    // the system's own for the rest.
    std::wstring Raison() const;
    std::string RaisonSysteme() const;  // the system's own words (the runner's messages)
};

// The reason for a system error number, as Raison() tells it.
std::wstring RaisonErreur(int code, bool ecriture);

// "(reason)" after a file name in the log and in message boxes.
std::wstring EntreParentheses(const std::wstring& raison);
