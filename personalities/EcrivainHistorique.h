// The rows of finished games, written by a thread of their own: a game's end
// only hands its row over, and never waits for the disk or for another
// program holding the database. A failure stops the history for the rest of
// the run and is told once; nothing else depends on it.
#pragma once
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>

#include "personalities/Historique.h"

class TEcrivainHistorique {
public:
    // How long a write waits for another program's lock before the history
    // is given up.
    static constexpr int AttenteMs = 5000;

    // Where the rows go; "" (the start) writes none.
    void FixeChemin(const std::string& chemin);
    std::string Chemin() const;
    // Queues the row; the database is opened at the first.
    void Ajoute(TPartieJouee partie);
    // Waits at most `ms` until every row handed over is written or dropped;
    // true when none is left.
    bool Attends(int ms);
    // A failure not told yet: SQLite's code, once; 0 when there is none.
    int EchecNouveau();
    bool EnPanne() const;
    // Rows written since the start (tests and the runner).
    long Ecrites() const;

private:
    void Boucle();
    mutable std::mutex verrou_;
    std::condition_variable reveil_, fait_;
    std::deque<TPartieJouee> file_;
    std::string chemin_;
    bool demarre_ = false, occupe_ = false, panne_ = false, aDire_ = false;
    int code_ = 0;
    long ecrites_ = 0;
};

// The one writer of the process, never freed: its thread may still be
// waiting on the disk as the program ends.
TEcrivainHistorique& EcrivainHistorique();
