// From a click to a square, and the chart edits that clicks make.
#include <gtest/gtest.h>

#include "game/Joueur.h"
#include "personalities/ListePersonnalites.h"
#include "tests/gui/VuesRendu.h"

namespace essais_vues_souris {

// Sends made-up mouse events to a view and checks which square they fall on and what they change.
// ProcessEvent runs the handler before it returns, so a test can read the result on the next line.
// The chart tests work on the global players and the shared personality list: a click edits the
// player's live record, then the list entry found by the player's name. The fixture therefore
// resets both before each test and puts them back afterwards.
void Clique(Tgraphique& vue, wxEventType type, const wxPoint& p) {
    wxMouseEvent clic(type);
    clic.SetPosition(p);
    clic.SetEventObject(&vue);
    vue.GetEventHandler()->ProcessEvent(clic);
}

wxPoint CentreCellule(int c, int m, int taille) {
    return wxPoint(PixelPlateau(200 + (c + 0.5) * 1920, taille),
                   PixelPlateau(200 + (m + 0.5) * 1920, taille));
}

// Where the cell's colour shows: above the value written in its centre.
wxPoint FondCellule(int c, int m, int taille) {
    // At 250 pixels cell (0, 0) is sampled at (42, 27), while a click on its centre goes to (42,
    // 42).
    return wxPoint(PixelPlateau(200 + (c + 0.5) * 1920, taille), PixelPlateau(200 + (m + 0.12) * 1920, taille));
}

TEST(Souris, UnClicDonneLaCaseSousLeCurseur) {
    struct Cas {
        int cote, taille, x, y, colonne, ligne;
    };
    // On 500 pixels the board runs from 35 to 465. Its middle, 250, is where square 5 begins, so
    // the boundary belongs to the higher square.
    const Cas cas[] = {
        {10, 500, 200, 300, 3, 6},
        {10, 500, 250, 250, 5, 5},  // exactly on the boundary
        {10, 500, 44, 44, 0, 0},
        // Margins and bevel land on the nearest edge square.
        {10, 500, 0, 0, 0, 0},
        {10, 500, 499, 499, 9, 9},
        {10, 500, 3, 480, 0, 9},
        {10, 500, 480, 3, 9, 0},
        {10, 500, 37, 250, 0, 5},   // on the board's bevel
        {5, 100, 0, 0, 0, 0},
        {5, 100, 99, 99, 4, 4},
        {5, 100, 50, 50, 2, 2},
        {12, 600, 599, 0, 11, 0},
        {12, 600, 300, 300, 6, 6},
    };
    TCadreVue cadre;
    for (const Cas& k : cas) {
        SCOPED_TRACE(testing::Message() << k.cote << " cases, " << k.taille << " px, (" << k.x << ","
                                        << k.y << ")");
        Tgraphique* vue = cadre.Grille(k.cote, k.taille, k.taille);
        EXPECT_EQ(vue->EcranVersCase(k.x, k.y), wxPoint(k.colonne, k.ligne));
        vue->Destroy();
    }
}

// A chart edit changes the side's own record and the one matching cell of
// the list entry named after the side, nothing else.
class GrapheClic : public ::testing::Test {
protected:
    TCadreVue cadre;
    // These copies are taken when the fixture is built, before SetUp overwrites both records.
    TPersonnalite sauveJ1 = Joueur1().luiMeme.personnalite;
    TPersonnalite sauveJ2 = Joueur2().luiMeme.personnalite;
    std::wstring nomJ2 = Joueur2().nom;
    TListePersonnalites& liste = TListePersonnalites::Instance();
    int entreeJ1 = -1, entreeJ2 = -1;

    void SetUp() override { Remet(); }
    void Remet() {
        liste.Reinitialise();
        entreeJ1 = liste.Indice(Joueur1().nom);
        entreeJ2 = liste.Indice(Joueur2().nom);
        // A name that is not found stops here, before a negative index reaches Element.
        ASSERT_GE(entreeJ1, 0);
        ASSERT_GE(entreeJ2, 0);
        Joueur1().luiMeme.personnalite = liste.Element(entreeJ1);
        Joueur2().luiMeme.personnalite = liste.Element(entreeJ2);
    }
    void TearDown() override {
        Joueur1().luiMeme.personnalite = sauveJ1;
        Joueur2().luiMeme.personnalite = sauveJ2;
        Joueur2().nom = nomJ2;
        liste.Reinitialise();
    }
    Tgraphique* Graphe(bool machine) {
        TJoueur& j = machine ? Joueur1() : Joueur2();
        Tgraphique* vue = cadre.Graphe(&j.luiMeme.personnalite, 250, 250);
        vue->ConfigureGraphe(machine, true);
        return vue;
    }
};

TEST_F(GrapheClic, GaucheAjouteUnDroiteRetireUn) {
    for (bool machine : {false, true}) {
        SCOPED_TRACE(machine ? "Joueur1" : "Joueur2");
        // The second pass expects Joueur2 to be all zeros as the other side, yet the first pass
        // left -1 in its record.
        Remet();
        TJoueur& j = machine ? Joueur1() : Joueur2();
        TJoueur& autre = machine ? Joueur2() : Joueur1();
        TPersonnalite& entree = liste.Element(machine ? entreeJ1 : entreeJ2);
        // Set in the list only, after Remet has copied the entry to the player. A click that
        // copied the whole record over the entry would lose this 7 and the 9 below.
        entree.nbParties = 7;
        entree.preference[4][4] = 9;  // the list's other cells stay as they are
        Tgraphique* vue = Graphe(machine);

        Clique(*vue, wxEVT_LEFT_DOWN, CentreCellule(3, 1, 250));
        EXPECT_EQ(j.luiMeme.personnalite.preference[3][1], 1.0f);
        EXPECT_EQ(entree.preference[3][1], 1.0f);
        Clique(*vue, wxEVT_RIGHT_DOWN, CentreCellule(3, 1, 250));
        Clique(*vue, wxEVT_RIGHT_DOWN, CentreCellule(3, 1, 250));
        // One left click and two right ones: 0 + 1 - 1 - 1 = -1, so the count does not stop at
        // zero.
        EXPECT_EQ(j.luiMeme.personnalite.preference[3][1], -1.0f);
        EXPECT_EQ(entree.preference[3][1], -1.0f);

        EXPECT_EQ(entree.nbParties, 7);
        EXPECT_EQ(entree.preference[4][4], 9.0f);
        EXPECT_EQ(j.luiMeme.personnalite.preference[4][4], 0.0f);
        for (int c = 0; c < 5; ++c)
            for (int m = 0; m < 5; ++m) EXPECT_EQ(autre.luiMeme.personnalite.preference[c][m], 0.0f);
        vue->Destroy();
    }
}

TEST_F(GrapheClic, UnClicRecolorieToutLeGraphe) {
    Tgraphique* vue = Graphe(false);
    const wxColour gris = Tgraphique::CouleurNiveau(0), rouge = Tgraphique::CouleurNiveau(5);
    auto couleur = [&](const wxImage& image, int c, int m) {
        const wxPoint p = FondCellule(c, m, 250);
        return Pixel(image, p.x, p.y);
    };
    Clique(*vue, wxEVT_LEFT_DOWN, wxPoint(1, 1));  // the margin: cell (0, 0)
    wxImage image = Rendu(*vue);
    EXPECT_EQ(couleur(image, 0, 0), rouge);
    EXPECT_EQ(couleur(image, 4, 4), gris);
    EXPECT_EQ(couleur(image, 2, 3), gris);

    // The cell goes from 1 to -1 and becomes the lowest. The untouched zeros are now the maximum,
    // so they turn from grey to red although their values never changed.
    Clique(*vue, wxEVT_RIGHT_DOWN, wxPoint(1, 1));
    Clique(*vue, wxEVT_RIGHT_DOWN, wxPoint(1, 1));
    image = Rendu(*vue);
    EXPECT_EQ(couleur(image, 0, 0), gris);
    EXPECT_EQ(couleur(image, 4, 4), rouge);
    EXPECT_EQ(couleur(image, 2, 3), rouge);
}

TEST_F(GrapheClic, UnCoteSansEntreeNeChangeQueSaFiche) {
    // Renamed only after SetUp, whose lookup needs the real name; TearDown restores it.
    Joueur2().nom = L"Personne";
    Tgraphique* vue = Graphe(false);
    Clique(*vue, wxEVT_LEFT_DOWN, CentreCellule(2, 2, 250));
    EXPECT_EQ(Joueur2().luiMeme.personnalite.preference[2][2], 1.0f);
    // No entry bears the new name, so the click must leave this cell at its reset value of 0
    // throughout the list.
    for (int i = 0; i < liste.Taille(); ++i) EXPECT_EQ(liste.Element(i).preference[2][2], 0.0f);
}

}  // namespace essais_vues_souris
