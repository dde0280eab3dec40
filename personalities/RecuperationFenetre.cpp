/*
 * Keeps the list's unsaved changes in a journal file, written batch by batch. NouvelleBase comes
 * first: it sets the profile that Chemin names the file from, and the fingerprint and record count
 * the journal starts from. Ecrit then turns the changes noted in ChangementsListe into a batch,
 * which creates the journal or is appended to it. RecuperationsEnAttente later finds the journals
 * of ended sessions by the same name form.
 */
#include "personalities/RecuperationFenetre.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <set>
#include <utility>

#include "game/ChangementsListe.h"
#include "personalities/ListePersonnalites.h"

namespace {
const std::string PrefixeRecuperation = "session-";
const std::string SuffixeRecuperation = ".recuperation";

// Pads with zeros but never cuts: 255 on 4 digits gives "00ff", and a width of 1 means no padding.
std::string EnHex(unsigned long long v, int chiffres) {
    char texte[32];
    std::snprintf(texte, sizeof texte, "%0*llx", chiffres, v);
    return texte;
}
}  // namespace

std::string NomRecuperation(const std::string& profilAbsolu, const std::string& instance) {
    return PrefixeRecuperation + EnHex(SommeControle(profilAbsolu.data(), profilAbsolu.size()), 16) + "-" + instance + SuffixeRecuperation;
}

bool NomDeRecuperation(const std::string& nom) {
    // Strictly longer than both ends together, so that something stands between them.
    return nom.size() > PrefixeRecuperation.size() + SuffixeRecuperation.size() && nom.compare(0, PrefixeRecuperation.size(), PrefixeRecuperation) == 0 &&
           nom.compare(nom.size() - SuffixeRecuperation.size(), SuffixeRecuperation.size(), SuffixeRecuperation) == 0;
}

std::string InstanceProcessus() {
    // Computed at the first call and then kept, so that later calls name the same file. The
    // clock's low 40 bits help tell apart two processes given the same number.
    static const std::string instance = [] {
        timespec t{};
        ::clock_gettime(CLOCK_REALTIME, &t);
        const unsigned long long temps = static_cast<unsigned long long>(t.tv_sec) * 1000000000ull +
                                         static_cast<unsigned long long>(t.tv_nsec);
        return EnHex(static_cast<unsigned long long>(::getpid()), 1) + "-" + EnHex(temps & 0xFFFFFFFFFFull, 10);
    }();
    return instance;
}

std::vector<std::string> RecuperationsEnAttente(const std::string& dossier) {
    std::vector<std::pair<long long, std::string>> trouvees;
    DIR* d = ::opendir(dossier.c_str());
    if (!d) return {};
    const int fdDossier = ::dirfd(d);
    while (const dirent* entree = ::readdir(d)) {
        const std::string nom = entree->d_name;
        if (!NomDeRecuperation(nom)) continue;
        struct stat etat;
        if (::fstatat(fdDossier, nom.c_str(), &etat, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(etat.st_mode)) continue;
        // Only a regular file gets this far; O_NOFOLLOW and O_NONBLOCK cover a name replaced by a
        // link or a pipe since the look above.
        const int fd = ::openat(fdDossier, nom.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        // A living window holds its own: it is no session that ended.
        const bool libre = ::flock(fd, LOCK_SH | LOCK_NB) == 0;
        ::close(fd);
        // The lock went with the close, so the answer holds for that moment only.
        if (!libre) continue;
        trouvees.emplace_back(static_cast<long long>(etat.st_mtim.tv_sec) * 1000000000LL + etat.st_mtim.tv_nsec,
                              dossier + "/" + nom);
    }
    ::closedir(d);
    std::sort(trouvees.begin(), trouvees.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> chemins;
    for (auto& t : trouvees) chemins.push_back(std::move(t.second));
    return chemins;
}

TRecuperationFenetre::TRecuperationFenetre(std::string dossier, std::string instance)
    : m_dossier(std::move(dossier)), m_instance(std::move(instance)) {}

std::string TRecuperationFenetre::Chemin() const {
    return m_dossier + "/" + NomRecuperation(m_profil, m_instance);
}

void TRecuperationFenetre::NouvelleBase(const std::string& profilAbsolu, const TEmpreinteFichier& empreinte,
                                        int nbEnregistrements) {
    m_journal.Supprime();
    m_profil = profilAbsolu;
    m_base = empreinte;
    m_nbBase = nbEnregistrements;
    m_tailleEcrite = nbEnregistrements;
    m_ecrits.clear();
}

bool TRecuperationFenetre::Ecrit(TEchecProfils& echec) {
    echec = TEchecProfils();
    const std::vector<TPersonnalite>& entrees = TListePersonnalites::Instance().Entrees();
    const int taille = static_cast<int>(entrees.size());
    const TChangementsListe& changements = ChangementsListe();
    std::set<int> indices(changements.indices.begin(), changements.indices.end());
    int depuis = changements.depuis;
    // Removed or replaced by someone else since: written anew, whole.
    if (m_journal.Ouvert() && !m_journal.ToujoursLa()) {
        // The new file must hold again what the lost one held: the entries in m_ecrits and all
        // those past the base. With a base of 100 and 104 entries now, depuis becomes 100 at most
        // and entries 100 to 103 are written again.
        m_journal.Ferme();
        indices.insert(m_ecrits.begin(), m_ecrits.end());
        if (taille > m_nbBase && (depuis < 0 || m_nbBase < depuis)) depuis = m_nbBase;
        m_tailleEcrite = m_nbBase;
    }
    // Grown: the new entries are changes too.
    if (taille > m_tailleEcrite && (depuis < 0 || m_tailleEcrite < depuis)) depuis = m_tailleEcrite;
    // No file read to start from: the first batch holds every record.
    if (!m_base.Connue() && !m_journal.Ouvert()) depuis = 0;
    std::vector<TEntreeJournal> lot;
    auto ajoute = [&](int i) {
        TEntreeJournal e;
        e.indice = static_cast<uint32_t>(i);
        e.taille = static_cast<uint32_t>(taille);
        e.enregistrement = entrees[static_cast<std::size_t>(i)];
        lot.push_back(e);
    };
    // Indices from depuis on are left to the next loop, so no entry goes in twice; those past the
    // list's end no longer exist.
    for (int i : indices)
        if (i < taille && (depuis < 0 || i < depuis)) ajoute(i);
    if (depuis >= 0)
        for (int i = depuis; i < taille; ++i) ajoute(i);
    if (lot.empty()) {
        // A list that only shrank has no record to write, yet its new size must reach the journal:
        // an entry marked TailleSeule carries it alone.
        if (taille == m_tailleEcrite && m_journal.Ouvert()) return true;
        TEntreeJournal e;
        e.indice = TailleSeule;
        e.taille = static_cast<uint32_t>(taille);
        lot.push_back(e);
    }
    const bool ok = m_journal.Ouvert()
                        ? m_journal.Ajoute(lot, echec)
                        : m_journal.Cree(Chemin(), m_profil, m_base, static_cast<uint32_t>(m_nbBase), lot, echec);
    if (!ok) return false;
    for (const TEntreeJournal& e : lot)
        if (e.indice != TailleSeule) m_ecrits.insert(static_cast<int>(e.indice));
    // Forgotten only once written: after a failure the noted changes are still there for the next
    // call.
    OublieChangements();
    m_tailleEcrite = taille;
    return true;
}

void TRecuperationFenetre::Supprime() {
    m_journal.Supprime();
    m_ecrits.clear();
    OublieChangements();
    // Entries already in the list then do not count as growth at the next Ecrit.
    m_tailleEcrite = static_cast<int>(TListePersonnalites::Instance().Taille());
}
