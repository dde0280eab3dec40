// Shared ground for the profile-file tests: a folder of their own, the log,
// the list and the two sides put back as they were, records as raw bytes.
#pragma once
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/Joueur.h"
#include "i18n/Dictionnaire.h"
#include "personalities/FichierProfils.h"
#include "personalities/JournalRecuperation.h"
#include "personalities/ListePersonnalites.h"
#include "personalities/Personnalite.h"
#include "tests/support/Enregistreur.h"
#include "tests/support/CorpusProfils.h"

using Octets = std::vector<unsigned char>;

inline Octets OctetsDe(const TPersonnalite& p) {
    Octets o(sizeof p);
    std::memcpy(o.data(), &p, sizeof p);
    return o;
}

inline Octets OctetsDe(const std::vector<TPersonnalite>& liste) {
    Octets o(liste.size() * sizeof(TPersonnalite));
    if (!liste.empty()) std::memcpy(o.data(), liste.data(), o.size());
    return o;
}

// The list a recovery gives back: its entries over its profile's records
// (empty when it is refused).
inline Octets ListeRecuperee(const std::string& chemin) {
    const TLectureRecuperation lecture = LitRecuperation(chemin);
    if (lecture.refus != TRefusRecuperation::Aucun) return Octets();
    std::vector<TPersonnalite> liste(lecture.nbBase);
    if (lecture.base.Connue()) liste = LitFichierProfils(lecture.profil).enregistrements;
    if (!AppliqueJournal(liste, lecture.entrees)) return Octets();
    return OctetsDe(liste);
}

// Byte by byte the tests' profiles of 100,000 players and more took seconds
// under the sanitizers: each value goes in at once.
inline void Ajoute16(Octets& o, uint16_t v) {
    const unsigned char octets[2] = {static_cast<unsigned char>(v & 0xFF), static_cast<unsigned char>(v >> 8)};
    o.insert(o.end(), octets, octets + 2);
}

inline void Ajoute32(Octets& o, uint32_t v) {
    const unsigned char octets[4] = {static_cast<unsigned char>(v & 0xFF), static_cast<unsigned char>(v >> 8),
                                     static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    o.insert(o.end(), octets, octets + 4);
}

inline uint32_t BitsDe(float f) {
    uint32_t v;
    std::memcpy(&v, &f, sizeof v);
    return v;
}

// A record as the file holds it: a name of at most 14 BMP characters padded
// with blanks, unit 14 and the padding zero, then the counters and the table.
inline Octets Enregistrement(const std::wstring& nom, int32_t parties = 0, int32_t gagnees = 0,
                             float premiereCase = 0.0f) {
    Octets o;
    o.reserve(140);
    for (size_t i = 0; i < 14; ++i) Ajoute16(o, i < nom.size() ? static_cast<uint16_t>(nom[i]) : 0x20);
    Ajoute16(o, 0);  // unit 14
    Ajoute16(o, 0);  // padding
    Ajoute32(o, static_cast<uint32_t>(parties));
    Ajoute32(o, static_cast<uint32_t>(gagnees));
    Ajoute32(o, BitsDe(premiereCase));
    for (int i = 1; i < 25; ++i) Ajoute32(o, BitsDe(0.0f));
    return o;
}

inline Octets operator+(Octets a, const Octets& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

using robustesse::EcritOctets;

// What a record read from any bytes must still give the chart and the card:
// a name without stray halves of surrogate pairs nor NULs, levels from 0 to 5.
inline void VerifieAffichable(const TPersonnalite& p) {
    for (wchar_t c : p.Nom()) {
        ASSERT_FALSE(c >= 0xD800 && c <= 0xDFFF) << "half a surrogate pair in a name";
        ASSERT_NE(c, 0);
    }
    for (int c = 0; c < NbNiveaux; ++c)
        for (int m = 0; m < NbNiveaux; ++m) {
            const float n = p.Niveau(c, m);
            ASSERT_TRUE(std::isfinite(n) && n >= 0.0f && n <= 5.0f) << "level " << n;
        }
}

// A regular file in one read (a profile of 200,000 players read byte by byte
// took seconds under the sanitizers); anything else to its end.
inline Octets LitFichier(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary | std::ios::ate);
    const std::streamoff taille = f ? static_cast<std::streamoff>(f.tellg()) : -1;
    if (taille < 0 || !std::filesystem::is_regular_file(chemin)) {
        f.close();
        f.open(chemin, std::ios::binary);
        return Octets(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    Octets o(static_cast<size_t>(taille));
    f.seekg(0);
    f.read(reinterpret_cast<char*>(o.data()), static_cast<std::streamsize>(o.size()));
    o.resize(static_cast<size_t>(f.gcount()));
    return o;
}

inline std::vector<Octets> OctetsDeLaListe() {
    std::vector<Octets> entrees;
    TListePersonnalites& liste = TListePersonnalites::Instance();
    for (int i = 0; i < liste.Taille(); ++i) entrees.push_back(OctetsDe(liste.Element(i)));
    return entrees;
}

inline std::vector<std::wstring> NomsDeLaListe() {
    std::vector<std::wstring> noms;
    TListePersonnalites& liste = TListePersonnalites::Instance();
    for (int i = 0; i < liste.Taille(); ++i) noms.push_back(liste.Element(i).Nom());
    return noms;
}

// Everything in a folder: each name with its type, and the bytes of the
// regular files and links. Two equal states: nothing was touched.
inline std::map<std::string, std::string> EtatDossier(const std::string& dossier) {
    std::map<std::string, std::string> etat;
    for (const auto& f : std::filesystem::directory_iterator(dossier)) {
        struct stat infos;
        const std::string chemin = f.path().string();
        if (::lstat(chemin.c_str(), &infos) != 0) continue;
        std::string& contenu = etat[f.path().filename().string()];
        contenu = std::to_string(infos.st_mode) + ":";
        if (S_ISLNK(infos.st_mode)) contenu += std::filesystem::read_symlink(f.path()).string();
        else if (S_ISREG(infos.st_mode) && infos.st_size > (1 << 20)) {
            // Big files by their identity: read whole, they would cost seconds.
            contenu += std::to_string(infos.st_ino) + "/" + std::to_string(infos.st_size) + "/" +
                       std::to_string(infos.st_mtim.tv_sec) + "." + std::to_string(infos.st_mtim.tv_nsec);
        } else if (S_ISREG(infos.st_mode)) {
            const Octets o = LitFichier(chemin);
            contenu.append(o.begin(), o.end());
        }
    }
    return etat;
}

// A test that would hang ends the test program instead, loudly, after
// `secondes`: a fault fails, never waits for ever.
class TChienDeGarde {
public:
    TChienDeGarde(const char* quoi, int secondes) : m_quoi(quoi) {
        m_fil = std::thread([this, secondes] {
            std::unique_lock<std::mutex> verrou(m_mutex);
            if (!m_condition.wait_for(verrou, std::chrono::seconds(secondes), [this] { return m_fini; })) {
                std::fprintf(stderr, "watchdog: %s did not return\n", m_quoi);
                std::_Exit(3);
            }
        });
    }
    ~TChienDeGarde() {
        {
            std::lock_guard<std::mutex> verrou(m_mutex);
            m_fini = true;
        }
        m_condition.notify_one();
        m_fil.join();
    }

private:
    const char* m_quoi;
    std::mutex m_mutex;
    std::condition_variable m_condition;
    bool m_fini = false;
    std::thread m_fil;
};

class ProfilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string modele = (std::filesystem::temp_directory_path() / "quelmor-profils-XXXXXX").string();
        ASSERT_NE(::mkdtemp(&modele[0]), nullptr);
        dossier_ = modele;
        TListePersonnalites& liste = TListePersonnalites::Instance();
        for (int i = 0; i < liste.Taille(); ++i) liste_.push_back(liste.Element(i));
        langue_ = TDictionnaire::LangueCourante();
        TDictionnaire::LangueCourante() = TLangue::Francais;
        for (TJoueur* j : {&Joueur1(), &Joueur2()}) camps_.push_back(Camp::De(*j));
    }

    void TearDown() override {
        TListePersonnalites& liste = TListePersonnalites::Instance();
        liste.Vide();
        for (const TPersonnalite& p : liste_) liste.Ajoute(p);
        camps_[0].Remet(Joueur1());
        camps_[1].Remet(Joueur2());
        TDictionnaire::LangueCourante() = langue_;
        std::error_code ignore;
        std::filesystem::remove_all(dossier_, ignore);
    }

    std::string Chemin(const std::string& nom) const { return dossier_ + "/" + nom; }

    TEnregistreur fenetre_;
    std::string dossier_;

private:
    struct Camp {
        std::wstring nom, nomAdversaire;
        TPersonnalite propre, adverse;
        static Camp De(const TJoueur& j) {
            return {j.nom, j.adversaire.nom, j.luiMeme.personnalite, j.adversaire.personnalite};
        }
        void Remet(TJoueur& j) const {
            j.nom = nom;
            j.adversaire.nom = nomAdversaire;
            j.luiMeme.personnalite = propre;
            j.adversaire.personnalite = adverse;
        }
    };
    std::vector<TPersonnalite> liste_;
    std::vector<Camp> camps_;
    TLangue langue_ = TLangue::Francais;
};
