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
    };
    TCause cause = Aucune;
    int code = 0;
    bool ecriture = false;  // a missing name means a missing folder when writing

    static TEchecProfils DuSysteme(int code, bool ecriture) { return {Systeme, code, ecriture}; }
    static TEchecProfils Refus(TCause cause, bool ecriture) { return {cause, 0, ecriture}; }
    explicit operator bool() const { return cause != Aucune; }
    // Only the file is missing: nothing at that name, and no folder to blame.
    bool Absent() const;

    std::wstring Raison() const;        // in the current language
    std::string RaisonSysteme() const;  // the system's own words (the runner's messages)
};

// "(reason)" after a file name in the log and in message boxes.
std::wstring EntreParentheses(const std::wstring& raison);
