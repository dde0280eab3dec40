// What loading and saving do when things go wrong: missing files, sources
// that stop early, too few records, saves that fail half-way.
#include "tests/core/ProfilsOutils.h"

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "personalities/FichierProfils.h"

namespace essais_profils_pannes {

// A source announcing more bytes than it gives: each call hands out the next
// count of the script (negative: a read error). A loop that kept calling past
// the script is let out after a while with whole records, so that the count
// below tells it.
struct TSourceScriptee {
    std::vector<long> script;
    size_t appels = 0;
    long operator()(char* tampon, size_t taille) {
        const long n = appels < script.size() ? script[appels] : (appels > 1000 ? static_cast<long>(taille) : 0);
        ++appels;
        if (n > 0) std::memset(tampon, 'x', static_cast<size_t>(n));
        return n;
    }
};

TEST(ProfilsLecture, UneSourceQuiSeTaitOuEchoueFaitEchouerLaLecture) {
    // A file's length is known: ending early is a failure. A pipe's is not
    // (-1): it ends where it ends, a short last record completed as ever.
    const struct {
        const char* cas;
        long long annonce;
        std::vector<long> script;
        TEchecProfils::TCause cause;
        int code;
        size_t enregistrements;
    } cas[] = {
        {"shorter than announced", 300, {140, 0}, TEchecProfils::Raccourci, 0, 0},
        {"nothing at all", 280, {0}, TEchecProfils::Raccourci, 0, 0},
        {"short then silent", 1000000, {100, 0}, TEchecProfils::Raccourci, 0, 0},
        {"read error after a record", 420, {140, -EIO}, TEchecProfils::Systeme, EIO, 0},
        {"read error at once", 140, {-EIO}, TEchecProfils::Systeme, EIO, 0},
        {"whole file", 300, {140, 140, 20}, TEchecProfils::Aucune, 0, 3},
        {"pipe to its end", -1, {140, 20, 0}, TEchecProfils::Aucune, 0, 2},
        {"empty pipe: no profile at all", -1, {0}, TEchecProfils::TubeVide, 0, 0},
        {"pipe failing", -1, {140, -EIO}, TEchecProfils::Systeme, EIO, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        TSourceScriptee source{c.script};
        const TLectureProfils lecture = LitProfils(c.annonce, std::ref(source));
        EXPECT_EQ(lecture.echec.cause, c.cause);
        EXPECT_EQ(lecture.echec.code, c.code);
        EXPECT_EQ(lecture.enregistrements.size(), c.enregistrements);
        EXPECT_LE(source.appels, c.script.size());
    }
}

TEST(ProfilsLecture, UnPipeSansFinEstArreteALaBorne) {
    TSourceScriptee source{std::vector<long>(50, 140)};
    const TLectureProfils lecture = LitProfils(-1, std::ref(source), 10 * 140);
    EXPECT_EQ(lecture.echec.cause, TEchecProfils::TropGrand);
    EXPECT_TRUE(lecture.enregistrements.empty());
    EXPECT_EQ(source.appels, 11u) << "one read past the bound, no more";
    // Exactly the bound, then its end: whole, as a file of that size is.
    std::vector<long> borne(10, 140);
    borne.push_back(0);
    TSourceScriptee juste{borne};
    const TLectureProfils entiere = LitProfils(-1, std::ref(juste), 10 * 140);
    EXPECT_FALSE(entiere.echec);
    EXPECT_EQ(entiere.enregistrements.size(), 10u);
}

TEST_F(ProfilsTest, UnFichierDeMoinsDeDeuxEnregistrementsRecoitLesJoueursDeBase) {
    const struct {
        const char* cas;
        Octets contenu;
        std::vector<std::wstring> noms;
    } cas[] = {
        {"empty file", {}, {L"Machine1", L"Machine2"}},
        {"one record", Enregistrement(L"Maison", 3, 2), {L"Maison", L"Machine2"}},
        {"part of a record", Octets(40, 0x41), {std::wstring(14, L'\u4141'), L"Machine2"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        EcritOctets(Chemin("peu.qelmor"), c.contenu);
        ASSERT_TRUE(ChargeProfils(Chemin("peu.qelmor"), L"peu.qelmor"));
        EXPECT_EQ(NomsDeLaListe(), c.noms);
        EXPECT_EQ(OctetsDe(TListePersonnalites::Instance().Element(1)), Enregistrement(L"Machine2"));
        EXPECT_EQ(Joueur2().nom, L"Machine2");
        EXPECT_EQ(Joueur1().adversaire.nom, L"Machine2");
        EXPECT_EQ(OctetsDe(Joueur2().luiMeme.personnalite), Enregistrement(L"Machine2"));
    }
}

TEST_F(ProfilsTest, UnFichierQuiNePeutSOuvrirLaisseLaListeEtLeDit) {
    TDictionnaire::LangueCourante() = TLangue::Anglais;
    std::filesystem::create_directory(Chemin("dossier.qelmor"));
    TListePersonnalites::Instance().Ajoute(TPersonnalite(L"Léa"));
    const auto avant = OctetsDeLaListe();
    // A missing file needs no more words; anything else says why.
    const struct {
        const char* nom;
        const wchar_t* suite;
    } cas[] = {{"absent.qelmor", L""}, {"dossier.qelmor", L" (it is a folder)"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        fenetre_.journal.clear();
        const std::wstring nomLarge(c.nom, c.nom + std::strlen(c.nom));
        EXPECT_FALSE(ChargeProfils(Chemin(c.nom), nomLarge));
        EXPECT_EQ(fenetre_.journal, L"Error: unable to open the file " + nomLarge + c.suite + L"\n");
        EXPECT_EQ(OctetsDeLaListe(), avant);
    }
}

TEST_F(ProfilsTest, UnEnregistrementImpossibleLeDit) {
    TDictionnaire::LangueCourante() = TLangue::Anglais;
    EXPECT_FALSE(EnregistreProfils(Chemin("nulle/part.qelmor"), L"part.qelmor"));
    EXPECT_EQ(fenetre_.journal, L"Error: unable to save the file part.qelmor (missing folder)\n");
}

TEST_F(ProfilsTest, UnEnregistrementInterrompuLaisseLAncienFichierEntier) {
    const std::string chemin = Chemin("garde.qelmor");
    const Octets ancien = Enregistrement(L"Machine1", 40, 12, 3.0f) + Enregistrement(L"Ancien", 7, 1);
    EcritOctets(chemin, ancien);
    TListePersonnalites& liste = TListePersonnalites::Instance();
    liste.Reinitialise();
    liste.Ajoute(TPersonnalite(L"Nouveau"));

    // The disk fills up half-way through the new content: in a child of its
    // own, so that the limit touches nothing else.
    const pid_t enfant = ::fork();
    ASSERT_NE(enfant, -1);
    if (enfant == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{200, 200};
        ::setrlimit(RLIMIT_FSIZE, &limite);
        ::_exit(EnregistreProfils(chemin, L"garde.qelmor") ? 0 : 1);
    }
    int etat = 0;
    ASSERT_EQ(::waitpid(enfant, &etat, 0), enfant);
    ASSERT_TRUE(WIFEXITED(etat));
    EXPECT_EQ(WEXITSTATUS(etat), 1) << "the failed save must say so";
    EXPECT_EQ(LitFichier(chemin), ancien);
    size_t fichiers = 0;
    for (const auto& f : std::filesystem::directory_iterator(dossier_)) {
        (void)f;
        ++fichiers;
    }
    EXPECT_EQ(fichiers, 1u) << "nothing left beside it";
}

TEST_F(ProfilsTest, EnregistrerRemplaceLeFichierSansChangerSesDroitsNiSesLiens) {
    const std::string vrai = Chemin("vrai.qelmor");
    const std::string lien = Chemin("lien.qelmor");
    EcritOctets(vrai, Enregistrement(L"Ancien"));
    ASSERT_EQ(::chmod(vrai.c_str(), 0640), 0);
    std::filesystem::create_symlink(vrai, lien);

    TListePersonnalites::Instance().Reinitialise();
    ASSERT_TRUE(EnregistreProfils(lien, L"lien.qelmor"));

    EXPECT_TRUE(std::filesystem::is_symlink(lien));
    EXPECT_EQ(LitFichier(vrai), Enregistrement(L"Machine1") + Enregistrement(L"Machine2"));
    struct stat etat;
    ASSERT_EQ(::stat(vrai.c_str(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 07777, 0640u);
}

}  // namespace essais_profils_pannes
