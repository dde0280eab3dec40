// Any file is read as records: whatever bytes it holds, loading ends, the
// names and levels can be shown, and the computer can still lay out its
// fleet and choose a shot from the records it took.
#include "tests/core/ProfilsOutils.h"

#include <random>

#include "game/Erreur.h"
#include "model/Composition.h"
#include "model/Dimensions.h"
#include "model/Hasard.h"
#include "personalities/FichierProfils.h"

namespace essais_profils_hasard {

// Words that float, counter and name fields find hardest: NaNs, infinities,
// extremes, denormals, surrogate halves, zeros and blanks.
constexpr uint32_t MotsDifficiles[] = {
    0x7FC00000, 0xFFC00000, 0x7F800001, 0x7F800000, 0xFF800000, 0x7F7FFFFF, 0xFF7FFFFF,
    0x00000001, 0x80000000, 0x7FFFFFFF, 0xDC00D800, 0xD800D800, 0xDFFFDBFF, 0x0000FFFF,
    0x00200020, 0x00000000, 0x3F800000,
};

Octets ContenuAuHasard(std::mt19937& gen) {
    std::uniform_int_distribution<int> forme(0, 3), reste(1, 139), nombre(0, 4);
    size_t longueur = 0;
    switch (forme(gen)) {
        case 0: longueur = static_cast<size_t>(reste(gen)); break;
        case 1: longueur = 140u * static_cast<size_t>(nombre(gen)); break;
        default: longueur = 140u * static_cast<size_t>(nombre(gen)) + static_cast<size_t>(reste(gen));
    }
    std::uniform_int_distribution<size_t> choix(0, std::size(MotsDifficiles) * 2 - 1);
    Octets o;
    while (o.size() < longueur) {
        const size_t k = choix(gen);
        Ajoute32(o, k < std::size(MotsDifficiles) ? MotsDifficiles[k] : static_cast<uint32_t>(gen()));
    }
    o.resize(longueur);
    return o;
}

void VerifieJeu(TJoueur& j) {
    j.PlaceFlottille();
    EXPECT_TRUE(CompositionRespectee(j.luiMeme.bateaux));
    const TCase tir = j.Reflechit();
    ASSERT_GE(tir.colonne, 0);
    ASSERT_LT(tir.colonne, LargeurGrille);
    ASSERT_GE(tir.ligne, 0);
    ASSERT_LT(tir.ligne, HauteurGrille);
    EXPECT_EQ(j.adversaire.grille.Case(tir.colonne, tir.ligne).etat, CaseVide);
}

TEST_F(ProfilsTest, NImporteQuelsOctetsSeChargentEtSeJouent) {
    ASSERT_EQ(TailleGrille, 10);
    FixeGraine(1789);
    std::mt19937 gen(1848);
    for (int essai = 0; essai < 400 && !HasFailure(); ++essai) {
        const Octets contenu = ContenuAuHasard(gen);
        SCOPED_TRACE("try " + std::to_string(essai) + ", " + std::to_string(contenu.size()) + " bytes");
        EcritOctets(Chemin("hasard.qelmor"), contenu);
        ASSERT_TRUE(ChargeProfils(Chemin("hasard.qelmor"), L"hasard.qelmor"));

        TListePersonnalites& liste = TListePersonnalites::Instance();
        const int attendus = static_cast<int>((contenu.size() + 139) / 140);
        ASSERT_EQ(liste.Taille(), std::max(attendus, 2));
        EXPECT_EQ(Joueur2().nom, liste.Element(1).Nom());
        for (int i = 0; i < liste.Taille(); ++i) VerifieAffichable(liste.Element(i));

        // A game now and then, every record the sides play by from the file
        // (no entry is named after the house player here, so its two are
        // handed over by hand).
        if (essai % 16 != 0) continue;
        Joueur1().luiMeme.personnalite = liste.Element(0);
        Joueur2().adversaire.personnalite = liste.Element(0);
        try {
            VerifieJeu(Joueur1());
            VerifieJeu(Joueur2());
        } catch (const TErreur_qelmor&) {
            ADD_FAILURE() << "the computer gave up on a 10-square grid";
        }
        Joueur1().Reinitialise();
        Joueur2().Reinitialise();
    }
}

}  // namespace essais_profils_hasard
