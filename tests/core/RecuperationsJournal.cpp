// The recovery files of the windows: a journal of the records each game
// changed, read back whole or refused with its reason, written only through
// its own file, held while its window lives, and costing what a game changed.
// And the lock that keeps one writer per profile.
#include "tests/core/ProfilsOutils.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>

#include "game/ChangementsListe.h"
#include "game/PersonnalitesEnJeu.h"
#include "personalities/AppelsFichiers.h"
#include "personalities/FichierProfils.h"
#include "personalities/JournalRecuperation.h"
#include "personalities/ProvisoiresProfils.h"
#include "personalities/RecuperationFenetre.h"
#include "personalities/VerrouProfils.h"

namespace essais_recuperations_journal {

// Copies one char per wide character. The result only feeds the text shown when a check fails, so
// no verdict depends on how a character beyond ASCII comes out.
std::string Utf8(const std::wstring& texte) { return std::string(texte.begin(), texte.end()); }

// `indice` is the place of the record in the list and `taille` the length of the list once the
// game is over. An index equal to the old length therefore adds a record: Entree(3, 4, ...) on a
// list of three puts a fourth at its end.
TEntreeJournal Entree(uint32_t indice, uint32_t taille, const std::wstring& nom, int parties) {
    TEntreeJournal e;
    e.indice = indice;
    e.taille = taille;
    e.enregistrement = TPersonnalite(nom);
    e.enregistrement.nbParties = parties;
    return e;
}

// Each test starts from a real profile of three records on disk and the fingerprint of that very
// file, which the journals carry to name the state they apply to.
class JournalTest : public ProfilsTest {
protected:
    // The order counts: the parent's SetUp runs before Chemin is used, and the fingerprint is
    // taken only once the file is written. The three records are the 3 later given to Cree as the
    // length of the base.
    void SetUp() override {
        ProfilsTest::SetUp();
        profil_ = Chemin("club.qelmor");
        EcritOctets(profil_, Enregistrement(L"Machine1") + Enregistrement(L"Machine2") + Enregistrement(L"Ada"));
        base_ = EmpreinteFichier(profil_);
    }
    // Undoes what a test may have replaced or noted for the whole process: the system calls, then
    // the pending list changes. Left in place, either would reach the next test.
    void TearDown() override {
        AppelsFichiers() = AppelsSysteme();
        OublieChangements();
        ProfilsTest::TearDown();
    }
    // A journal of two games at `chemin` for the profile at `profil`.
    void EcritJournal(const std::string& chemin, const std::string& profil) {
        // The journal is closed when this helper returns, so callers read a file that no window
        // holds any more. A failed ASSERT here leaves only the helper, not the test that called
        // it.
        TJournalRecuperation j;
        TEchecProfils echec;
        // First batch, written with the header: two of the three records change and the length
        // stays 3.
        ASSERT_TRUE(j.Cree(chemin, profil, base_, 3, {Entree(0, 3, L"Machine1", 1), Entree(2, 3, L"Ada", 1)}, echec))
            << Utf8(echec.Raison());
        // Second batch: Machine1 comes again with 2 games instead of 1, and Zed lengthens the list
        // to 4. Replaying the batches in the wrong order would leave Machine1 at 1.
        ASSERT_TRUE(j.Ajoute({Entree(0, 4, L"Machine1", 2), Entree(3, 4, L"Zed", 1)}, echec));
    }
    std::string profil_;
    TEmpreinteFichier base_;
};

TEST_F(JournalTest, UnJournalSeRelitEntierEtUnLotCoupeParUnKillEstLaisse) {
    const std::string chemin = Chemin("session-a-1.recuperation");
    EcritJournal(chemin, profil_);
    TLectureRecuperation l = LitRecuperation(chemin);
    ASSERT_EQ(l.refus, TRefusRecuperation::Aucun) << Utf8(l.Raison());
    EXPECT_EQ(l.profil, profil_);
    EXPECT_TRUE(l.base == base_);
    EXPECT_EQ(l.nbBase, 3u);
    // The entries hold only changed records, so they are replayed over the profile's own three.
    // Machine1 goes to 1 then 2, Ada to 1, Zed is added, and Machine2, absent from the journal,
    // must come through untouched.
    std::vector<TPersonnalite> liste = LitFichierProfils(profil_).enregistrements;
    ASSERT_TRUE(AppliqueJournal(liste, l.entrees));
    ASSERT_EQ(liste.size(), 4u);
    EXPECT_EQ(liste[0].nbParties, 2);
    EXPECT_EQ(liste[1].Nom(), L"Machine2");
    EXPECT_EQ(liste[2].nbParties, 1);
    EXPECT_EQ(liste[3].Nom(), L"Zed");

    // Cut anywhere inside the second batch: the first game only.
    const Octets tout = LitFichier(chemin);
    // The size of one batch of two records: 8 + 296 + 8 = 312 bytes. The cuts take away 1 and 7
    // bytes (inside the closing 8), 150 (162 bytes stay, 6 of them from the second entry) and 311
    // (a single byte of the batch stays).
    const std::size_t lot = 8 + 2 * 148 + 8;
    for (std::size_t coupe : {std::size_t{1}, std::size_t{7}, std::size_t{150}, lot - 1}) {
        SCOPED_TRACE(coupe);
        // Each cut starts again from the whole bytes in `tout`, so the cuts do not add up.
        EcritOctets(chemin, Octets(tout.begin(), tout.end() - static_cast<long>(coupe)));
        l = LitRecuperation(chemin);
        // An unfinished last batch is no reason to refuse the file: the reader drops it and keeps
        // the game before it. Damage with a whole batch after it is another matter, refused in the
        // next test.
        ASSERT_EQ(l.refus, TRefusRecuperation::Aucun) << Utf8(l.Raison());
        ASSERT_EQ(l.entrees.size(), 2u);
        EXPECT_EQ(l.entrees[1].enregistrement.Nom(), L"Ada");
    }
}

TEST_F(JournalTest, LesFichiersHostilesSontRefusesAvecLeurRaison) {
    // The reasons are compared as French text, so the language is set before any of them is asked
    // for.
    TDictionnaire::LangueCourante() = TLangue::Francais;
    const std::string bon = Chemin("session-bon-1.recuperation");
    EcritJournal(bon, profil_);
    const Octets valide = LitFichier(bon);
    // The journal itself stands at a usable path; only the profile path written inside it is
    // relative.
    const std::string relatif = Chemin("session-relatif-1.recuperation");
    EcritJournal(relatif, "club.qelmor");
    const std::string charabia = Chemin("session-charabia-1.recuperation");
    // The path starts with a slash, so it passes as absolute and is refused for its folder
    // instead. The bytes ff and fe never occur in valid UTF-8, so the reader must also cope with a
    // path that is not text.
    EcritJournal(charabia, std::string("/\xff\xfe/club.qelmor"));
    // A fixed seed gives the same 7000 bytes on every run.
    std::mt19937 hasard(7);
    Octets aleatoire(7000);
    for (auto& o : aleatoire) o = static_cast<unsigned char>(hasard());
    // The first batch's last byte changed, the second batch after it whole.
    Octets milieu = valide;
    // The profile path is stored ahead of the batches, so the place to alter moves with its
    // length. XOR flips one bit, which makes the byte differ whatever it held.
    milieu[72 + profil_.size() + 100] ^= 0x40;
    Octets entete = valide;
    entete[20] ^= 1;
    Octets version = valide;
    // Nothing else in the header is adjusted to match, yet the refusal expected is Etrangere and
    // not Endommagee: what the file is gets judged before whether it is intact. Byte 20, altered
    // above, gives Endommagee.
    version[8] = 2;

    // `prepare` makes the file only when its case comes up and returns the path to read.
    struct Cas {
        const char* nom;
        std::function<std::string()> prepare;  // the file's path
        TRefusRecuperation refus;
        const wchar_t* raison;
    };
    // `nom` and `o` are captured by copy because they are parameters of the outer lambda: by the
    // time `prepare` runs they are gone, and a reference to them would dangle.
    const auto fichier = [&](const char* nom, const Octets& o) {
        return [&, nom, o] {
            EcritOctets(Chemin(nom), o);
            return Chemin(nom);
        };
    };
    const Cas cas[] = {
        {"empty", fichier("vide", Octets()), TRefusRecuperation::Courte, L"récupération tronquée"},
        {"70 bytes of a good one", fichier("court", Octets(valide.begin(), valide.begin() + 70)),
         TRefusRecuperation::Courte, L"récupération tronquée"},
        {"random bytes", fichier("hasard", aleatoire), TRefusRecuperation::Etrangere,
         L"ce n'est pas une récupération du jeu"},
        {"a list of records", fichier("liste", Enregistrement(L"Bob") + Enregistrement(L"Eve")),
         TRefusRecuperation::Etrangere, L"ce n'est pas une récupération du jeu"},
        {"a later version", fichier("version", version), TRefusRecuperation::Etrangere,
         L"ce n'est pas une récupération du jeu"},
        {"header changed", fichier("entete", entete), TRefusRecuperation::Endommagee, L"récupération endommagée"},
        {"a batch changed before another", fichier("milieu", milieu), TRefusRecuperation::Endommagee,
         L"récupération endommagée"},
        {"relative path", [&] { return relatif; }, TRefusRecuperation::CheminRelatif, L"chemin du profil relatif"},
        {"garbage path", [&] { return charabia; }, TRefusRecuperation::DossierAbsent, L"dossier du profil absent"},
        {"a link to a good one",
         [&] {
             ::symlink(bon.c_str(), Chemin("lien").c_str());
             // The target reads well by itself, so the refusal can only come from the link.
             return Chemin("lien");
         },
         TRefusRecuperation::PasUnFichier, L"ce n'est pas un fichier ordinaire"},
        {"a pipe, never waited for",
         [&] {
             ::mkfifo(Chemin("tube").c_str(), 0600);
             // Nobody opens the other end. A plain blocking open for reading would hang here, so
             // getting an answer at all is part of the check.
             return Chemin("tube");
         },
         TRefusRecuperation::PasUnFichier, L"ce n'est pas un fichier ordinaire"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string chemin = c.prepare();
        // A pipe has no content to compare, and reading it would block. For the link, the bytes
        // are those of the good journal it names, which must not change either.
        const Octets avant = std::filesystem::is_fifo(chemin) ? Octets() : LitFichier(chemin);
        const TLectureRecuperation l = LitRecuperation(chemin);
        EXPECT_EQ(l.refus, c.refus);
        EXPECT_EQ(l.Raison(), c.raison);
        // Holds for the batch altered in the middle too: the intact batch after it is not handed
        // over.
        EXPECT_TRUE(l.entrees.empty());
        // Refused, and left as it is.
        if (!std::filesystem::is_fifo(chemin)) {
            EXPECT_EQ(LitFichier(chemin), avant);
        }
    }
    EXPECT_EQ(LitRecuperation(bon).refus, TRefusRecuperation::Aucun);
}

TEST_F(JournalTest, UnJournalNEstEcritQueDansSonPropreFichierJamaisAuBoutDUnLien) {
    const Octets profil = LitFichier(profil_);
    struct Cas {
        const char* nom;
        // Puts something at the journal's path before the journal is created.
        std::function<void(const std::string&)> pose;
    };
    const Cas cas[] = {
        {"a link to the profile", [&](const std::string& c) { ::symlink(profil_.c_str(), c.c_str()); }},
        {"a dangling link", [&](const std::string& c) { ::symlink(Chemin("ailleurs").c_str(), c.c_str()); }},
        {"a pipe", [&](const std::string& c) { ::mkfifo(c.c_str(), 0600); }},
        {"a folder", [&](const std::string& c) { std::filesystem::create_directory(c); }},
    };
    int n = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A new number for each case, so that none meets what the one before left in place.
        const std::string chemin = Chemin("session-x-" + std::to_string(++n) + ".recuperation");
        c.pose(chemin);
        // symlink_status looks at the link itself, where status would follow it. A link replaced
        // by a regular file would thus show.
        const auto type = std::filesystem::symlink_status(chemin).type();
        TJournalRecuperation j;
        TEchecProfils echec;
        EXPECT_FALSE(j.Cree(chemin, profil_, base_, 3, {Entree(0, 3, L"Machine1", 9)}, echec));
        EXPECT_TRUE(echec);
        EXPECT_FALSE(j.Ouvert());
        // Neither what stands there nor what it names has changed.
        EXPECT_EQ(std::filesystem::symlink_status(chemin).type(), type);
        // With the link to the profile, an open that followed it would have overwritten the
        // player's own records.
        EXPECT_EQ(LitFichier(profil_), profil);
        // With the dangling link, an open that creates files would have made the target.
        EXPECT_FALSE(std::filesystem::exists(Chemin("ailleurs")));
    }
    // Nothing of ours left beside them.
    for (const auto& f : std::filesystem::directory_iterator(dossier_))
        EXPECT_FALSE(NomDeProvisoire(f.path().filename().string())) << f.path();
}

TEST_F(JournalTest, UneFenetreVivanteGardeSaRecuperationQueLesAutresDemarragesLaissent) {
    const std::string chemin = Chemin(NomRecuperation(profil_, "vivante"));
    {
        // The inner block is the life of the window: the journal object holds its file until the
        // closing brace, and its end releases the file without deleting it.
        TJournalRecuperation vivant;
        TEchecProfils echec;
        ASSERT_TRUE(vivant.Cree(chemin, profil_, base_, 3, {Entree(0, 3, L"Machine1", 1)}, echec));
        // This file and the link below stay in the folder until the end, so the exact comparison
        // after the block also shows that neither is taken for a recovery.
        EcritOctets(Chemin("session-rien.txt"), Octets{1});
        ::symlink(chemin.c_str(), Chemin(NomRecuperation(profil_, "lien")).c_str());
        // Held by its window: no other start offers it.
        EXPECT_TRUE(RecuperationsEnAttente(dossier_).empty());
        // Its window gone, it is one.
    }
    EXPECT_EQ(RecuperationsEnAttente(dossier_), std::vector<std::string>{chemin});
    // Two windows of one profile write two files.
    EXPECT_NE(NomRecuperation(profil_, "a"), NomRecuperation(profil_, "b"));
    EXPECT_NE(NomRecuperation(profil_, "a"), NomRecuperation(Chemin("autre.qelmor"), "a"));
}

TEST_F(JournalTest, LaFinDUnePartieNEcritQueLesEnregistrementsQuElleAChanges) {
    // Ten thousand players: a game's end writes its two records, not the list.
    std::vector<TPersonnalite> joueurs{TPersonnalite(L"Machine1"), TPersonnalite(L"Machine2")};
    // J2 to J9999 follow the two machines: 10000 records in all.
    for (int i = 2; i < 10000; ++i) joueurs.emplace_back(L"J" + std::to_wstring(i));
    TListePersonnalites::Instance().Remplace(joueurs);
    DonneProfilsAuxJoueurs();
    // The list must be on disk before its fingerprint is taken, since the recovery describes
    // changes from that saved state.
    ASSERT_TRUE(EnregistreProfils(profil_, L"club.qelmor"));
    TRecuperationFenetre recuperation(dossier_, "essai");
    recuperation.NouvelleBase(profil_, EmpreinteFichier(profil_), TListePersonnalites::Instance().Taille());
    TEchecProfils echec;
    long long taille = 0;
    for (int partie = 1; partie <= 3; ++partie) {
        SCOPED_TRACE(partie);
        // Both counts take a new value in each game, so exactly two records differ each time.
        Joueur1().luiMeme.personnalite.nbParties = partie;
        Joueur2().luiMeme.personnalite.nbParties = 10 * partie;
        ASSERT_TRUE(SauvePersonnalites());
        ASSERT_TRUE(recuperation.Ecrit(echec)) << Utf8(echec.Raison());
        const long long maintenant = static_cast<long long>(std::filesystem::file_size(recuperation.Chemin()));
        // The first game's file also holds the header, so growth is measured from the second game
        // on.
        if (partie > 1) {
            // 312 bytes, whatever the length of the list; 10000 records of 140 bytes would take
            // 1400000.
            EXPECT_EQ(maintenant - taille, 8 + 2 * 148 + 8);
        }
        taille = maintenant;
    }
    // Removed by someone meanwhile: the next game writes it anew, whole.
    ASSERT_TRUE(std::filesystem::remove(recuperation.Chemin()));
    // Only player 1 changes in this game, but the file written anew must also hold player 2's 30
    // games from the third one: the saved profile does not have them, and the comparison at the
    // end would miss them.
    Joueur1().luiMeme.personnalite.nbParties = 77;
    ASSERT_TRUE(SauvePersonnalites());
    ASSERT_TRUE(recuperation.Ecrit(echec));
    ASSERT_TRUE(std::filesystem::exists(recuperation.Chemin()));
    // A player made and one removed on the card: the shifted records follow.
    ASSERT_TRUE(AjouteJoueur(L"Nouveau"));
    // One added and one removed bring the list back to its earlier length, so the length alone
    // would not reveal the change.
    SupprimeJoueur(9990);
    ASSERT_TRUE(recuperation.Ecrit(echec));
    // Read while `recuperation` still holds the file: the hold keeps it off the list of pending
    // recoveries, not from being read.
    const TLectureRecuperation l = LitRecuperation(recuperation.Chemin());
    ASSERT_EQ(l.refus, TRefusRecuperation::Aucun) << Utf8(l.Raison());
    std::vector<TPersonnalite> rendue = LitFichierProfils(profil_).enregistrements;
    ASSERT_TRUE(AppliqueJournal(rendue, l.entrees));
    // Saved profile plus journal must give the list in memory byte for byte, across all the
    // records.
    EXPECT_EQ(OctetsDe(rendue), OctetsDe(TListePersonnalites::Instance().Entrees()));
    // Saved: the recovery goes.
    recuperation.Supprime();
    EXPECT_FALSE(std::filesystem::exists(l.profil.empty() ? "" : recuperation.Chemin()));
}

TEST_F(JournalTest, UnProfilTenuParUneFenetreNeLEstPasDUneAutreEtLeResteApresSonEnregistrement) {
    // Both locks live in one process and must still exclude each other, so a hold belongs to the
    // lock object and not to the process.
    TVerrouProfils premiere, seconde;
    ASSERT_EQ(premiere.Prend(profil_), TVerrouProfils::Pris);
    EXPECT_EQ(seconde.Prend(profil_), TVerrouProfils::TenuAilleurs);
    EXPECT_TRUE(ProfilTenuAilleurs(profil_));
    EXPECT_FALSE(ProfilTenuAilleurs(profil_, &premiere)) << "its own holder may write it";
    // Passing a lock excuses only its own hold: `seconde` holds nothing, so the profile still
    // counts as held elsewhere.
    EXPECT_TRUE(ProfilTenuAilleurs(profil_, &seconde));
    // Saved by its holder: the new file is held before it takes the name.
    TListePersonnalites::Instance().Ajoute(TPersonnalite(L"Zed"));
    // The save gives back its hold on the new file here, and Garde passes it to `premiere`.
    // Without that step `premiere` would keep a hold on the file that was replaced, and the one
    // now bearing the name would be free once the save's own hold was closed.
    int verrou = -1;
    ASSERT_TRUE(EnregistreProfils(profil_, L"club.qelmor", nullptr, &verrou));
    premiere.Garde(verrou);
    EXPECT_TRUE(premiere.TientLeFichier(profil_));
    EXPECT_TRUE(ProfilTenuAilleurs(profil_, &seconde));
    EXPECT_EQ(seconde.Prend(profil_), TVerrouProfils::TenuAilleurs);
    premiere.Relache();
    EXPECT_FALSE(ProfilTenuAilleurs(profil_));
    EXPECT_EQ(seconde.Prend(profil_), TVerrouProfils::Pris);
    // A missing file is a result of its own, neither taken nor held elsewhere.
    EXPECT_EQ(TVerrouProfils().Prend(Chemin("absent.qelmor")), TVerrouProfils::SansFichier);
}

TEST_F(JournalTest, UnTubeMuetEstAttenduTrenteSecondesPasUneDePlus) {
    // A writer that never writes: each short wait is counted, none is slept.
    ASSERT_EQ(::mkfifo(Chemin("tube").c_str(), 0600), 0);
    // On Linux, opening a pipe for both reading and writing does not wait for a partner. Kept
    // open, it means the reader meets silence and not an end of file.
    const int ecrivain = ::open(Chemin("tube").c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(ecrivain, 0);
    long long attendu = 0;
    // Stands in for the wait: it adds up the time asked for and answers at once that nothing came.
    // It refers to the local `attendu`, so it must not outlive the test; TearDown puts the
    // system's calls back.
    AppelsFichiers().attend = [&](int, int ms) {
        attendu += ms;
        return attendu > 3600000 ? -1 : 0;  // a fault ends, never hangs
    };
    const TLectureProfils l = LitFichierProfils(Chemin("tube"), TSourceProfils::AussiTube);
    ::close(ecrivain);
    EXPECT_TRUE(l.echec);
    EXPECT_EQ(l.echec.code, ETIMEDOUT);
    // The total is a sum of short waits, so it may pass 30 seconds by a little: 100 ms are
    // allowed.
    EXPECT_GE(attendu, 30000);
    EXPECT_LE(attendu, 30100);
}

}  // namespace essais_recuperations_journal
