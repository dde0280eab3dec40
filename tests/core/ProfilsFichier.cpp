// The profile file byte for byte: what a save writes and what a load makes
// of files of any length.
#include "tests/core/ProfilsOutils.h"

#include "game/PersonnalitesEnJeu.h"
#include "personalities/FichierProfils.h"

namespace essais_profils_fichier {

// Checks how the list of players turns into 140-byte records on disk and back. The loading tests
// build a file from raw bytes, call ChargeProfils and compare the list, and in places the two
// players, with those bytes; the saving tests fill the list, write it and read the file back. The
// list is one shared instance, so a test that saves without loading first puts it in a known state
// with Reinitialise. Motif and Tranche supply bytes whose position can be recognised.
Octets Tranche(const Octets& o, size_t debut, size_t fin) {
    return Octets(o.begin() + static_cast<long>(debut), o.begin() + static_cast<long>(fin));
}

// Bytes that are no record the game would build: every one differs.
Octets Motif(size_t n, unsigned char depart) {
    Octets o;
    // The sum is cut to one byte and wraps: Motif(20, 200) runs 200, 207 up to 249, then 0. As 7
    // and 256 share no factor, a value comes back only after 256 bytes, so a byte shifted within
    // one record is noticed.
    for (size_t i = 0; i < n; ++i) o.push_back(static_cast<unsigned char>(depart + 7 * i));
    return o;
}

TEST_F(ProfilsTest, UneListeNeuveSEnregistreEnDeuxEnregistrementsDeBase) {
    for (bool videAvant : {false, true}) {
        SCOPED_TRACE(videAvant ? "empty list" : "fresh list");
        TListePersonnalites& liste = TListePersonnalites::Instance();
        liste.Reinitialise();
        // An emptied list must give the same two records as a fresh one, not an empty file, and
        // the list itself must hold the pair once the save is done.
        if (videAvant) liste.Vide();
        ASSERT_TRUE(EnregistreProfils(Chemin("neuf.qelmor"), L"neuf.qelmor"));
        const Octets attendu = Enregistrement(L"Machine1") + Enregistrement(L"Machine2");
        ASSERT_EQ(attendu.size(), 280u);
        EXPECT_EQ(LitFichier(Chemin("neuf.qelmor")), attendu);
        EXPECT_EQ(NomsDeLaListe(), (std::vector<std::wstring>{L"Machine1", L"Machine2"}));
    }
    EXPECT_EQ(fenetre_.historique, L"");
}

TEST_F(ProfilsTest, DeuxEnregistrementsNommentLeJoueurDeuxEtDonnentLeursFiches) {
    const Octets maison = Enregistrement(L"Machine1", 9, 4, 2.5f);
    const Octets joueur = Enregistrement(L"Zoé Durand", 5, 2, -3.0f);
    EcritOctets(Chemin("deux.qelmor"), maison + joueur);

    ASSERT_TRUE(ChargeProfils(Chemin("deux.qelmor"), L"deux.qelmor"));

    EXPECT_EQ(OctetsDeLaListe(), (std::vector<Octets>{maison, joueur}));
    EXPECT_EQ(Joueur1().nom, L"Machine1");
    EXPECT_EQ(Joueur2().nom, L"Zoé Durand");
    // Both players know both sides, so one record must reach two places: the first is Joueur1's
    // own and Joueur2's opponent, the second the reverse.
    EXPECT_EQ(Joueur1().adversaire.nom, L"Zoé Durand");
    EXPECT_EQ(Joueur2().adversaire.nom, L"Machine1");
    EXPECT_EQ(OctetsDe(Joueur1().luiMeme.personnalite), maison);
    EXPECT_EQ(OctetsDe(Joueur1().adversaire.personnalite), joueur);
    EXPECT_EQ(OctetsDe(Joueur2().luiMeme.personnalite), joueur);
    EXPECT_EQ(OctetsDe(Joueur2().adversaire.personnalite), maison);
    EXPECT_EQ(fenetre_.historique, L"");
}

TEST_F(ProfilsTest, UnDernierEnregistrementCourtGardeLaFinDuPrecedent) {
    const Octets premier = Enregistrement(L"Machine1", 1, 1);
    const Octets second = Motif(140, 3);
    const Octets bout = Motif(20, 200);
    EcritOctets(Chemin("trois.qelmor"), premier + second + bout);

    ASSERT_TRUE(ChargeProfils(Chemin("trois.qelmor"), L"trois.qelmor"));

    // The file holds 140 + 140 + 20 = 300 bytes: the third record takes 20 from the file and bytes
    // 20 to 139 from the second. Clearing the record between reads would put zeros there and fail
    // here.
    EXPECT_EQ(OctetsDeLaListe(),
              (std::vector<Octets>{premier, second, bout + Tranche(second, 20, 140)}));
}

TEST_F(ProfilsTest, UnFichierPlusCourtQuUnEnregistrementSeCompleteDeZeros) {
    const Octets debut = Motif(100, 11);
    EcritOctets(Chemin("court.qelmor"), debut);

    ASSERT_TRUE(ChargeProfils(Chemin("court.qelmor"), L"court.qelmor"));

    ASSERT_GE(TListePersonnalites::Instance().Taille(), 1);
    // No earlier record exists to borrow from, so the 40 bytes after the 100 read are zeros.
    EXPECT_EQ(OctetsDe(TListePersonnalites::Instance().Element(0)), debut + Octets(40, 0));
}

TEST_F(ProfilsTest, UnNomSansZeroFinalSeLitSurQuatorzeCaracteres) {
    Octets sansZero = Enregistrement(L"Machine1");
    Octets joueur = Enregistrement(L"ABCDEFGHIJKLMN");
    // Units are two bytes, low byte first, so unit 14 starts at byte 28. The name must stop after
    // units 0 to 13 with no zero to end it.
    joueur[28] = 'O';  // unit 14 holds a letter instead of 0
    EcritOctets(Chemin("nom.qelmor"), sansZero + joueur);

    ASSERT_TRUE(ChargeProfils(Chemin("nom.qelmor"), L"nom.qelmor"));

    EXPECT_EQ(TListePersonnalites::Instance().Element(1).Nom(), L"ABCDEFGHIJKLMN");
    EXPECT_EQ(Joueur2().nom, L"ABCDEFGHIJKLMN");
}

TEST_F(ProfilsTest, CeQuiEstLuSeReecritOctetPourOctet) {
    // Padding, a letter at unit 14, a lone surrogate, NaN and infinities:
    // none of it is the program's to change.
    Octets etrange = Motif(140, 1);
    etrange[0] = 0x00;
    // Low byte first, unit 0 is 0xD800. Motif leaves 15 and 22 in the next two bytes, so unit 1 is
    // 0x160F and no pair forms.
    etrange[1] = 0xD8;  // a high surrogate with no low one after it
    const Octets contenu = Enregistrement(L"Machine1") + etrange + Motif(140, 90);
    EcritOctets(Chemin("source.qelmor"), contenu);

    ASSERT_TRUE(ChargeProfils(Chemin("source.qelmor"), L"source.qelmor"));
    ASSERT_TRUE(EnregistreProfils(Chemin("copie.qelmor"), L"copie.qelmor"));

    // The source is three whole records, 420 bytes, so no filling takes place and the two files
    // can be equal.
    EXPECT_EQ(LitFichier(Chemin("copie.qelmor")), contenu);
    EXPECT_EQ(Joueur2().nom.substr(0, 1), L"\uFFFD") << "shown as a replacement character";
}

TEST_F(ProfilsTest, UneCopieAParterNeCompteNiNeSeDitEnregistree) {
    TListePersonnalites& liste = TListePersonnalites::Instance();
    liste.Reinitialise();
    MarquePersonnalitesEnregistrees();
    // The list was just marked as saved, so the modified state comes from this added player alone.
    liste.Ajoute(TPersonnalite(L"Appris"));
    ASSERT_TRUE(PersonnalitesModifiees());
    fenetre_.journal.clear();
    TEchecProfils echec;
    ASSERT_TRUE(EcritCopieProfils(Chemin("secours.qelmor"), echec));
    EXPECT_EQ(LitFichier(Chemin("secours.qelmor")),
              Enregistrement(L"Machine1") + Enregistrement(L"Machine2") + Enregistrement(L"Appris"));
    EXPECT_TRUE(PersonnalitesModifiees()) << "the learning is still to be saved";
    EXPECT_TRUE(fenetre_.journal.empty());
    // A failure says why, to the caller alone.
    EXPECT_FALSE(EcritCopieProfils(Chemin("absent/secours.qelmor"), echec));
    // The reason is in French because this test, unlike those that expect "missing folder", does
    // not switch the language to English.
    EXPECT_EQ(echec.Raison(), L"dossier absent");
    EXPECT_TRUE(fenetre_.journal.empty());
}

}  // namespace essais_profils_fichier
