/*
 * Hands finished games from the callers to one background thread that writes them to the database.
 * Ajoute queues a row and wakes Boucle, which takes the whole queue, writes it with the lock
 * released, then takes the lock again to record the result. The queue, path, flags and counters
 * are shared under verrou_, while the THistorique belongs to the thread alone.
 */
#include "personalities/EcrivainHistorique.h"

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

TEcrivainHistorique& EcrivainHistorique() {
    static TEcrivainHistorique* ecrivain = new TEcrivainHistorique;
    return *ecrivain;
}

void TEcrivainHistorique::FixeChemin(const std::string& chemin) {
    std::lock_guard<std::mutex> garde(verrou_);
    // Another database starts afresh, even after this one failed.
    if (chemin != chemin_) panne_ = aDire_ = false;
    chemin_ = chemin;
}

std::string TEcrivainHistorique::Chemin() const {
    std::lock_guard<std::mutex> garde(verrou_);
    return chemin_;
}

void TEcrivainHistorique::Ajoute(TPartieJouee partie) {
    std::lock_guard<std::mutex> garde(verrou_);
    if (chemin_.empty() || panne_) return;
    file_.push_back(std::move(partie));
    // Tested and set under the lock, so two callers can't start two threads.
    if (!demarre_) {
        std::thread([this] { Boucle(); }).detach();
        demarre_ = true;
    }
    reveil_.notify_one();
}

bool TEcrivainHistorique::Attends(int ms) {
    std::unique_lock<std::mutex> garde(verrou_);
    // An empty queue is not enough: the batch being written has already left it, and occupe_
    // stands for it.
    return fait_.wait_for(garde, std::chrono::milliseconds(ms), [this] { return file_.empty() && !occupe_; });
}

int TEcrivainHistorique::EchecNouveau() {
    std::lock_guard<std::mutex> garde(verrou_);
    if (!aDire_) return 0;
    aDire_ = false;
    return code_;
}

bool TEcrivainHistorique::EnPanne() const {
    std::lock_guard<std::mutex> garde(verrou_);
    return panne_;
}

long TEcrivainHistorique::Ecrites() const {
    std::lock_guard<std::mutex> garde(verrou_);
    return ecrites_;
}

void TEcrivainHistorique::Boucle() {
    THistorique historique;
    std::string ouvert;
    std::unique_lock<std::mutex> garde(verrou_);
    for (;;) {
        reveil_.wait(garde, [this] { return !file_.empty(); });
        // Every row waiting goes in one transaction: a series written as
        // fast as it is played.
        std::vector<TPartieJouee> lot(std::make_move_iterator(file_.begin()), std::make_move_iterator(file_.end()));
        file_.clear();
        const std::string chemin = chemin_;
        // Set before the lock is released, or Attends could see an empty queue and return too
        // early.
        occupe_ = true;
        garde.unlock();
        bool ok = true;
        if (ouvert != chemin) {
            historique.Ferme();
            ok = historique.Ouvre(chemin, AttenteMs);
            ouvert = ok ? chemin : std::string();
        }
        ok = ok && historique.Ajoute(lot);
        const int code = historique.Base().Code();
        garde.lock();
        occupe_ = false;
        if (ok) {
            ecrites_ += static_cast<long>(lot.size());
        } else {
            // The game plays on without history: what comes next is dropped.
            panne_ = aDire_ = true;
            // A failure without a code becomes 1, because EchecNouveau returns 0 for no failure.
            code_ = code != 0 ? code : 1;
            file_.clear();
            historique.Ferme();
            ouvert.clear();
        }
        fait_.notify_all();
    }
}
