// "Reprendre ma dernière flotte" and "Flotte au hasard": the human's fleet in
// one step, checked in the model with its own fleet checks and on the screen.
#include <map>
#include <set>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/imagpng.h>
#include <wx/utils.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include "game/ChoixRegles.h"
#include "game/CoursPartie.h"
#include "game/EtatPartie.h"
#include "game/FlotteToutePrete.h"
#include "game/Joueur.h"
#include "game/Partie.h"
#include "i18n/Dictionnaire.h"
#include "model/Bateau.h"
#include "model/Composition.h"
#include "model/Hasard.h"
#include "tests/Parcours.h"
#include "tests/gui/ClicsPartie.h"

namespace essais_fenetre_flotte_toute_prete {

using Plan = std::set<std::set<std::pair<int, int>>>;

// The human's fleet as the model holds it: each ship a set of squares.
Plan FlotteDuJoueur() {
    // Nested sets drop both the order of the ships and the order of squares within a ship. Two
    // fleets are therefore equal when the same squares are grouped into the same ships, however
    // they were laid.
    Plan plan;
    for (const TBateau& b : Joueur2().luiMeme.bateaux) {
        std::set<std::pair<int, int>> cases;
        for (const TCase* c : b.cases) cases.insert({c->colonne, c->ligne});
        plan.insert(cases);
    }
    return plan;
}

// The model's own checks, and what the clicks leave around a complete fleet.
void VerifieFlotteComplete() {
    // ASSERT leaves only this helper, not the test that called it: after a failed one the checks
    // below are skipped and the caller carries on with its next line.
    const TFlottille& flotte = Joueur2().luiMeme;
    ASSERT_TRUE(CompositionRespectee(flotte.bateaux));
    ASSERT_TRUE(FlotteComplete(flotte.bateaux));
    // Square (column, line) to the index of the ship that holds it; filled in the loop below, then
    // read by the neighbour check, which needs all the ships to be in it first.
    std::map<std::pair<int, int>, size_t> navire;
    for (size_t i = 0; i < flotte.bateaux.size(); ++i) {
        const TBateau& b = flotte.bateaux[i];
        EXPECT_TRUE(b.EstConnexe());
        EXPECT_EQ(b.taille, static_cast<int>(b.cases.size()));
        std::set<int> colonnes, lignes;
        for (const TCase* c : b.cases) {
            colonnes.insert(c->colonne);
            lignes.insert(c->ligne);
            EXPECT_EQ(c->etat, CaseBateau);
            // emplace inserts nothing and returns false when the square is already a key, so two
            // ships sharing a square fail here.
            EXPECT_TRUE(navire.emplace(std::make_pair(c->colonne, c->ligne), i).second);
        }
        // One distinct column means a vertical ship, one distinct line a horizontal one; a ship of
        // one square meets both. The other shapes may bend, so they skip this.
        if (FormeBateaux == TForme::Droite) {
            EXPECT_TRUE(colonnes.size() == 1 || lignes.size() == 1);
        }
    }
    // No two ships touch, not even corner to corner; the water around them
    // is forbidden, every other square empty.
    for (int c = 0; c < TailleGrille; ++c)
        for (int l = 0; l < TailleGrille; ++l) {
            // Distinct ships in the 3 by 3 block centred on (c, l), centre included. Coordinates
            // off the grid, such as -1, are simply not found in the map, so the edges need no test
            // of their own.
            std::set<size_t> voisins;
            for (int dc = -1; dc <= 1; ++dc)
                for (int dl = -1; dl <= 1; ++dl) {
                    const auto v = navire.find({c + dc, l + dl});
                    if (v != navire.end()) voisins.insert(v->second);
                }
            const auto ici = navire.find({c, l});
            if (ici != navire.end()) {
                // A ship's square finds at least its own ship, hence 1 and not 0. With ship 2 on
                // (4,4) and ship 5 on (5,5), the block around (4,4) gives {2, 5}, size 2, and the
                // check fails.
                EXPECT_EQ(voisins.size(), 1u) << c << "," << l << " touches another ship";
                continue;
            }
            // Water with a ship anywhere in its block, diagonals included, has to be forbidden; an
            // empty set means no ship within one square, and the state has to be the empty one.
            EXPECT_EQ(flotte.grille.Case(c, l).etat, voisins.empty() ? CaseVide : CaseInterdite)
                << c << "," << l;
        }
}

// The view of "Votre grille" as the X server shows it: the server's own
// picture of the screen, taken by ImageMagick's import.
wxImage Ecran(Tgraphique* vue) {
    // The capture reads the screen and not the window's own data, so the drawing has to be
    // finished first: Refresh only marks the view as stale, Update paints it at once.
    Repeint();
    vue->Refresh();
    vue->Update();
    Pompe(150);
    // wxImage reads a PNG only once its handler is registered. The handler belongs to wxImage
    // afterwards, and the lookup keeps a second call from adding another.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    // The crop is counted from the corner of the root window, so the view's client corner is
    // turned into screen coordinates. A view of 300 by 300 at (40, 60) gives 300x300+40+60.
    const wxPoint origine = vue->ClientToScreen(wxPoint(0, 0));
    const wxSize taille = vue->GetClientSize();
    // CreateTempFileName creates the file whose name it returns. With the suffix, which tells
    // import the format to write, there are two files on disk: the empty one and the picture.
    const wxString fichier = wxFileName::CreateTempFileName("quelmor-ecran") + ".png";
    const wxString commande = wxString::Format("import -window root -crop %dx%d+%d+%d %s", taille.x,
                                               taille.y, origine.x, origine.y, fichier);
    // The synchronous call waits for import to end and returns its exit code, so the file is
    // complete when it is read below. A failure is recorded here, and the caller's IsOk check then
    // stops on the unusable image.
    EXPECT_EQ(wxExecute(commande, wxEXEC_SYNC), 0) << commande;
    wxImage image(fichier, wxBITMAP_TYPE_PNG);
    wxRemoveFile(fichier);
    // Cutting at the last dot gives back the name without ".png", the placeholder made by
    // CreateTempFileName.
    wxRemoveFile(fichier.BeforeLast('.'));
    return image;
}

// Adds up the gaps of the three channels and accepts a total strictly under 40, so small
// differences in rendering pass. (10,20,30) against (20,30,40) totals 30 and passes; a total of 40
// does not.
bool Proche(const wxColour& a, const wxColour& b) {
    return std::abs(a.Red() - b.Red()) + std::abs(a.Green() - b.Green()) + std::abs(a.Blue() - b.Blue()) < 40;
}

// Every square in use shows what the model holds: a ship, forbidden water or open water.
void VerifieEcran(MainFrame& f) {
    Tgraphique* vue = f.m_vueVotreGrille;
    const wxImage image = Ecran(vue);
    ASSERT_TRUE(image.IsOk());
    // The picture must have one pixel for each client pixel: the positions computed below from the
    // client size are used directly as positions in the image.
    ASSERT_EQ(image.GetSize(), vue->GetClientSize());
    wxString dossier;
    // With this variable naming a folder, each capture is also kept there. The counter is static,
    // so the numbers go on from one call to the next: flotte-0.png, flotte-1.png.
    if (wxGetEnv("QUELMOR_CAPTURES", &dossier) && !dossier.empty()) {
        static int n = 0;
        image.SaveFile(wxString::Format("%s/flotte-%d.png", dossier, n++), wxBITMAP_TYPE_PNG);
    }
    // Side of a square in board units, the squares sharing 9600 units from an origin at 200. With
    // 10 squares s is 960: the centre of column 0 is at 680 and that of column 9 at 9320.
    const double s = 9600.0 / vue->m_cote;
    const wxSize t = vue->GetClientSize();
    int bateaux = 0;
    for (int c = 0; c < TailleGrille; ++c)
        for (int l = 0; l < TailleGrille; ++l) {
            // The sample is taken at the middle of the square, as far as possible from its
            // borders, then converted to pixels with the width for x and the height for y.
            const int x = PixelPlateau(200 + (c + 0.5) * s, t.x), y = PixelPlateau(200 + (l + 0.5) * s, t.y);
            const wxColour vu = Pixel(image, x, y);
            const int etat = Joueur2().luiMeme.grille.Case(c, l).etat;
            // Any state other than ship or forbidden is expected to look like open water.
            const wxColour attendu = etat == CaseBateau      ? vue->m_faceBateau
                                     : etat == CaseInterdite ? vue->m_marqueInterdite
                                                             : vue->m_eau;
            bateaux += etat == CaseBateau;
            EXPECT_TRUE(Proche(vu, attendu)) << "square " << c << "," << l << " state " << etat << " shows "
                                             << vu.GetAsString(wxC2S_HTML_SYNTAX);
        }
    // Without this an empty grid drawn as plain water would pass every comparison above.
    EXPECT_GT(bateaux, 0);
}

wxString Etat(MainFrame& f) { return f.GetStatusBar()->GetStatusText(0); }

// The remembered fleet, the game flags and the rules are global and outlast a test, so each test
// starts with the last fleet forgotten and both players reset, and ends with the game stopped and
// the rules back to 10 squares and straight ships.
class FlotteToutePrete : public FenetreTest {
protected:
    void SetUp() override {
        FenetreTest::SetUp();
        OublieDerniereFlotte();
        Joueur1().Reinitialise();
        Joueur2().Reinitialise();
    }
    void TearDown() override {
        // The stop comes before the rules: once a fleet is prepared the grid choice is disabled,
        // as the second test checks.
        if (partieEnCours || partiePreparee) Commande(ID_ARRETE);
        ChoisitRegles(10, TForme::Droite);
    }
    // Tells whether a command is offered. The menu gives the answer; a tool in another state
    // records a failure but does not change what is returned.
    static bool Possible(int id) {
        MainFrame& f = Principale();
        Pompe(20);  // the idle time sets them
        const bool menu = f.GetMenuBar()->IsEnabled(id);
        EXPECT_EQ(f.GetToolBar()->GetToolEnabled(id), menu) << "menu and tool agree";
        return menu;
    }
};

TEST_F(FlotteToutePrete, ChaqueCommandeLaisseLaFlotteCompleteCommeLesClics) {
    MainFrame& f = Principale();
    EXPECT_FALSE(Possible(ID_REPRENDRE_FLOTTE)) << "no fleet completed yet";
    EXPECT_TRUE(Possible(ID_FLOTTE_HASARD));
    ASSERT_TRUE(ConstruitLaFlottille(f));
    const Plan cliquee = FlotteDuJoueur();
    // The end of the log from the last "flottille" on, kept as the reference for the commands
    // below. Were the word absent, the text would not start as the check below demands.
    const wxString fin = Journal().Mid(Journal().rfind("flottille"));
    const wxString etat = Etat(f);
    ASSERT_TRUE(fin.StartsWith(wxString::FromUTF8("flottille terminée, maintenant on joue\n"))) << fin;

    struct Cas {
        const char* nom;
        int commande;
        bool parOutil;
    };
    // Each command goes once through the menu and once through a tool. A random draw precedes each
    // reuse, so the fleet to get back is the one just drawn and not the clicked one.
    const Cas cas[] = {{"random, menu", ID_FLOTTE_HASARD, false},
                       {"last, tool", ID_REPRENDRE_FLOTTE, true},
                       {"random, tool", ID_FLOTTE_HASARD, true},
                       {"last, menu", ID_REPRENDRE_FLOTTE, false}};
    // A fixed seed repeats the same draws at each run, so the check that a random fleet differs
    // from the one before cannot fail by chance now and then.
    FixeGraine(7);
    Plan precedente = cliquee;
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        ASSERT_TRUE(Possible(k.commande));
        // Emptied so that the comparison below sees only what this command writes.
        f.m_journal->Clear();
        if (k.parOutil) ClicOutil(k.commande);
        else Commande(k.commande);
        VerifieFlotteComplete();
        const Plan posee = FlotteDuJoueur();
        if (k.commande == ID_REPRENDRE_FLOTTE) {
            EXPECT_EQ(posee, precedente) << "square for square";
        } else {
            EXPECT_NE(posee, precedente);
        }
        precedente = posee;
        // The same closing lines and status line as the clicks gave, after
        // the table of the ships now present (ten laid at once: the table
        // of the click before would be wrong); no click taken.
        wxString tableau = wxString::FromUTF8("taille   nb actuel attendus\n");
        // Sizes run from 1 to 4 and the table from index 0, hence t - 1. The same number fills
        // both columns because a complete fleet has as many ships of each size as expected.
        for (int t = 1; t <= 4; ++t) {
            const int n = CompositionAttendue[static_cast<size_t>(t - 1)];
            tableau += wxString::Format("%2i         %2i         %2i\n", t, n, n);
        }
        EXPECT_EQ(Journal(), tableau + fin);
        EXPECT_EQ(Etat(f), etat);
        // The view takes no more clicks, yet the game is not running: laying the fleet only
        // prepares it, and the launch stays a separate step.
        EXPECT_FALSE(f.m_vueVotreGrille->IsEnabled());
        EXPECT_FALSE(partieEnCours);
        VerifieEcran(f);
    }
    // The next launch starts the game with that fleet.
    Commande(ID_LANCE);
    EXPECT_TRUE(partieEnCours);
    EXPECT_EQ(FlotteDuJoueur(), precedente);
}

TEST_F(FlotteToutePrete, DeuxTouchesPourLaPartieSuivanteAvecLaMemeFlotte) {
    MainFrame& f = Principale();
    ASSERT_TRUE(ConstruitLaFlottille(f));
    const Plan cliquee = FlotteDuJoueur();
    Commande(ID_LANCE);
    ASSERT_TRUE(partieEnCours);
    Commande(ID_ARRETE);  // the human gives up
    ASSERT_FALSE(partieEnCours);
    ASSERT_FALSE(partiePreparee);

    // Ctrl+R, then Ctrl+N: the same fleet, and the game runs.
    ASSERT_TRUE(Possible(ID_REPRENDRE_FLOTTE));
    Commande(ID_REPRENDRE_FLOTTE);
    EXPECT_TRUE(partiePreparee);
    EXPECT_FALSE(f.m_choixGrille->IsEnabled()) << "the rules are those of the fleet now";
    VerifieFlotteComplete();
    EXPECT_EQ(FlotteDuJoueur(), cliquee);
    Commande(ID_LANCE);
    EXPECT_TRUE(partieEnCours);
    EXPECT_EQ(FlotteDuJoueur(), cliquee);
    Commande(ID_ARRETE);

    // Other rules, no last fleet for them; back to the same, it is there again.
    ChoisitRegles(12, TForme::Droite);
    // A remembered fleet counts only for its own size and shape together: 12 straight and 10 bent
    // each differ from 10 straight in one of the two, and each is refused. The random fleet needs
    // no past and stays offered.
    EXPECT_FALSE(Possible(ID_REPRENDRE_FLOTTE));
    EXPECT_TRUE(Possible(ID_FLOTTE_HASARD));
    ChoisitRegles(10, TForme::Tordue);
    EXPECT_FALSE(Possible(ID_REPRENDRE_FLOTTE));
    ChoisitRegles(10, TForme::Droite);
    EXPECT_TRUE(Possible(ID_REPRENDRE_FLOTTE));
}

TEST_F(FlotteToutePrete, AuHasardToujoursLegaleSousLesTroisFormesEtLesTroisTailles) {
    MainFrame& f = Principale();
    for (const int taille : {5, 10, 12}) {
        for (const TForme forme : {TForme::Droite, TForme::Tordue, TForme::Libre}) {
            SCOPED_TRACE(testing::Message() << taille << " squares, shape " << Numero(forme));
            std::set<Plan> tirees;
            const unsigned graines = static_cast<unsigned>(Parcours(6, 3));
            for (unsigned graine = 1; graine <= graines; ++graine) {
                SCOPED_TRACE(graine);
                // The fleet of the previous round is still prepared and holds the rules, so it is
                // stopped before new ones are chosen.
                if (partiePreparee) Commande(ID_ARRETE);
                ChoisitRegles(taille, forme);
                FixeGraine(graine);
                Commande(ID_FLOTTE_HASARD);
                VerifieFlotteComplete();
                // One capture for each size and shape: every capture starts an outside process,
                // while the model is checked for each seed.
                if (graine == 1) VerifieEcran(f);
                tirees.insert(FlotteDuJoueur());
                // The same seed draws the same fleet.
                const Plan premiere = FlotteDuJoueur();
                // Without seeding again the generator would go on from where the first draw left
                // it. No stop comes between the two draws, so the command must also replace a
                // fleet already complete.
                FixeGraine(graine);
                Commande(ID_FLOTTE_HASARD);
                EXPECT_EQ(FlotteDuJoueur(), premiere);
            }
            // A set keeps equal fleets once, so a size below the number of seeds means that two
            // seeds drew the same one.
            EXPECT_EQ(tirees.size(), graines) << "each seed its own fleet";
        }
    }
}

TEST_F(FlotteToutePrete, HorsDeLaConstructionNiAffichablesNiActives) {
    MainFrame& f = Principale();
    ASSERT_TRUE(ConstruitLaFlottille(f));
    Commande(ID_LANCE);
    ASSERT_TRUE(partieEnCours);
    // Sends both commands although their entries are disabled, then compares the log, the fleet
    // and the prepared flag with what they were: disabling the entries is not enough, the commands
    // themselves must do nothing.
    auto rienNeChange = [&](const char* quand) {
        SCOPED_TRACE(quand);
        EXPECT_FALSE(Possible(ID_REPRENDRE_FLOTTE));
        EXPECT_FALSE(Possible(ID_FLOTTE_HASARD));
        const wxString journal = Journal();
        const Plan avant = FlotteDuJoueur();
        const bool preparee = partiePreparee;
        Commande(ID_REPRENDRE_FLOTTE);
        Commande(ID_FLOTTE_HASARD);
        EXPECT_EQ(Journal(), journal);
        EXPECT_EQ(FlotteDuJoueur(), avant);
        EXPECT_EQ(partiePreparee, preparee);
    };
    rienNeChange("a game against the computer");
    Commande(ID_ARRETE);
    ASSERT_FALSE(partieEnCours);
    for (const int mode : {ID_MODE_SERIE, ID_MODE_MACHINE}) {
        Commande(mode);
        rienNeChange(mode == ID_MODE_SERIE ? "series mode" : "machine mode");
    }
    // While a series runs, at its first yield.
    ChoisitRegles(5, TForme::Droite);
    Commande(ID_MODE_SERIE);
    bool vu = false;
    // Queued before the launch because the series runs inside the launch command: the call waits
    // for the event loop and is served when the series yields. Capturing locals by reference works
    // since it has run by the time the command returns.
    f.CallAfter([&] {
        rienNeChange("a series running");
        vu = true;
        // Ends the series from within, so that the launch command can return.
        Commande(ID_ARRETE);
    });
    Commande(ID_LANCE);
    // Shows that the queued call really ran; otherwise its checks would have been skipped in
    // silence.
    EXPECT_TRUE(vu);
    Commande(ID_MODE_HOMME);
    EXPECT_TRUE(Possible(ID_FLOTTE_HASARD));
}

TEST_F(FlotteToutePrete, LesArticlesMontrentLeurRaccourciDansLesTroisLangues) {
    MainFrame& f = Principale();
    struct Cas {
        int langue;
        const char* reprendre;
        const char* hasard;
    };
    const Cas cas[] = {{ID_FRANCAIS, "Reprendre ma dernière flotte", "Flotte au hasard"},
                       {ID_ENGLISH, "Reuse my last fleet", "Random fleet"},
                       {ID_ESPAGNOL, "Recuperar mi última flotilla", "Flotilla al azar"}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.reprendre);
        Commande(k.langue);
        // The language command only asks for new labels; they are written at the next repaint.
        Repeint();
        // The menu label carries the shortcut after a tab, whereas the tool's short help is the
        // bare text.
        EXPECT_EQ(f.GetMenuBar()->GetLabel(ID_REPRENDRE_FLOTTE), wxString::FromUTF8(k.reprendre) + "\tCtrl+R");
        EXPECT_EQ(f.GetMenuBar()->GetLabel(ID_FLOTTE_HASARD), wxString::FromUTF8(k.hasard) + "\tCtrl+H");
        EXPECT_EQ(f.GetToolBar()->GetToolShortHelp(ID_REPRENDRE_FLOTTE), wxString::FromUTF8(k.reprendre));
        EXPECT_EQ(f.GetToolBar()->GetToolShortHelp(ID_FLOTTE_HASARD), wxString::FromUTF8(k.hasard));
    }
    // The table ends on Spanish, so the window is put back into French and relabelled before the
    // test leaves it.
    Commande(ID_FRANCAIS);
    Repeint();
}

}  // namespace essais_fenetre_flotte_toute_prete
