// The fleet laid in gestures in the real window: ships drawn and moved with
// the real pointer, turned, drawn at the keyboard, undone and redone,
// completed with Ctrl+H; and answers that Return cannot give.
#include <functional>
#include <set>

#include <wx/button.h>
#include <wx/imagpng.h>
#include <wx/utils.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/tooltip.h>

#include "game/ChoixRegles.h"
#include "game/EtatPartie.h"
#include "game/FlotteToutePrete.h"
#include "game/GesteConstruction.h"
#include "game/HistoriqueConstruction.h"
#include "game/Joueur.h"
#include "game/LigneEtat.h"
#include "game/Partie.h"
#include "game/PlanConstruction.h"
#include "model/Composition.h"
#include "model/Hasard.h"
#include "model/Tir.h"
#include "tests/gui/ClavierX.h"
#include "tests/gui/ClicsPartie.h"
#include "tests/gui/Ecran.h"
#include "tests/gui/SourisX.h"

namespace essais_gestes_construction {

using Chemin = std::vector<std::pair<int, int>>;
using Flotte = std::set<std::set<std::pair<int, int>>>;

// The two colours that Colore looks for in the preview: green while a release would lay the ship,
// red while it would be refused.
const wxColour Vert(0, 255, 0), Rouge(255, 0, 0);

// Ten ships, one gesture each, under each rule (a one-square ship: out to
// the next square and back).
const std::vector<Chemin> DixBateaux[3] = {
    {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{6, 0}, {7, 0}, {8, 0}}, {{0, 4}, {0, 5}, {0, 6}},
     {{3, 4}, {4, 4}}, {{6, 4}, {6, 5}}, {{9, 3}, {9, 4}}, {{2, 8}, {3, 8}, {2, 8}},
     {{4, 8}, {5, 8}, {4, 8}}, {{6, 8}, {7, 8}, {6, 8}}, {{8, 8}, {9, 8}, {8, 8}}},
    {{{0, 0}, {1, 0}, {1, 1}, {2, 1}}, {{6, 0}, {7, 0}, {7, 1}}, {{0, 4}, {0, 5}, {1, 5}},
     {{3, 4}, {4, 4}}, {{6, 4}, {6, 5}}, {{9, 3}, {9, 4}}, {{2, 8}, {3, 8}, {2, 8}},
     {{4, 8}, {5, 8}, {4, 8}}, {{6, 8}, {7, 8}, {6, 8}}, {{8, 8}, {9, 8}, {8, 8}}},
    {{{0, 0}, {1, 1}, {2, 0}, {3, 1}}, {{6, 0}, {7, 1}, {8, 0}}, {{0, 4}, {1, 5}, {0, 6}},
     {{3, 4}, {4, 5}}, {{6, 4}, {7, 5}}, {{9, 2}, {9, 3}}, {{2, 8}, {3, 8}, {2, 8}},
     {{4, 8}, {5, 8}, {4, 8}}, {{6, 8}, {7, 8}, {6, 8}}, {{8, 8}, {9, 8}, {8, 8}}},
};

// Fixture whose helpers send real X pointer and key events, then wait for the program's own state
// (GesteEnCours, m_curseur) to show that the event was handled. Events arrive asynchronously, so a
// step that did not wait could overtake the one before it. Fleets are read from the game model and
// previews from the screen, so a test can check that both agree.
class GestesConstruction : public FenetreTest {
protected:
    // Both pointers are borrowed from the main window and fetched again by SetUp for each test;
    // nothing here deletes them.
    MainFrame* f = nullptr;
    Tgraphique* vue = nullptr;

    // Players, remembered fleet and rules live outside the fixture, so they are put back here
    // before a test and tidied again by TearDown. If the assertion fails, the test body is skipped
    // but TearDown still runs.
    void SetUp() override {
        FenetreTest::SetUp();
        f = &Principale();
        vue = f->m_vueVotreGrille;
        OublieDerniereFlotte();
        Joueur1().Reinitialise();
        Joueur2().Reinitialise();
        f->Raise();
        // X gives keystrokes to the window that has the keyboard: without this wait, the first
        // TapeX could go elsewhere.
        ASSERT_TRUE(AttendsQue([&] { return f->IsActive(); }, 2000)) << "the window has the keyboard";
        MessagesVus();
    }
    void TearDown() override {
        // A test that stopped on a failed assertion may leave the button down. It is released
        // first, before anything else is cleaned, or the next test would start in the middle of a
        // drag.
        if (GesteEnCours()) BoutonX(1, false);
        // The pointer leaves the window: a tooltip it raised would stand
        // over the grids that the next tests read from the screen.
        PointeX(1279, 1023);
        Pompe(20);
        // Drops a gesture that the release did not end, such as one begun from the keyboard or by
        // calling CommenceGeste directly.
        AbandonneGeste();
        if (partieEnCours || partiePreparee) Commande(ID_ARRETE);
        Pompe(20);
        MessagesVus();
        // The rules outlive the test: one that played under another shape must not hand it on to
        // the next.
        ChoisitRegles(10, TForme::Droite);
    }
    // The construction opened by the launch, under the rules given.
    void Ouvre(TForme forme) {
        // A test may open several constructions in a row, one per shape or language, so the one
        // still prepared is stopped first. The rules are then chosen before the launch, since the
        // construction opens under those in force.
        if (partiePreparee) Commande(ID_ARRETE);
        Pompe(20);
        MessagesVus();
        ChoisitRegles(10, forme);
        Commande(ID_LANCE);
        // An enabled grid is the sign that the construction is open; the same grid is disabled
        // once the fleet is complete.
        ASSERT_TRUE(vue->IsEnabled());
    }
    wxPoint Centre(int c, int l) const {
        // The board is measured in units of its own: squares start at 200 and share 9600. With
        // m_cote at 10 a square is 960 units wide, so the middle of (2, 0) is at 200 + 2.5 * 960 =
        // 2600 across and 200 + 0.5 * 960 = 680 down. PixelPlateau turns that into client pixels,
        // and the half square keeps the pointer off the lines between squares.
        const double s = 9600.0 / vue->m_cote;
        const wxSize t = vue->GetClientSize();
        return vue->ClientToScreen(
            wxPoint(PixelPlateau(200 + (c + 0.5) * s, t.x), PixelPlateau(200 + (l + 0.5) * s, t.y)));
    }
    bool Presse(int c, int l) {
        const wxPoint p = Centre(c, l);
        // The pointer must be on the square before the button goes down, and the chain stops at
        // the first step that fails. True means that the program has begun a gesture, not merely
        // that the event was sent.
        return PointeX(p.x, p.y) && BoutonX(1, true) && AttendsQue([] { return GesteEnCours(); });
    }
    // The pointer over the square, once the view has followed it there.
    bool Vers(int c, int l) {
        const wxPoint p = Centre(c, l);
        return PointeX(p.x, p.y) && AttendsQue([&] { return vue->m_curseur == wxPoint(c, l); });
    }
    // Waits until the gesture has ended, so that the fleet can be read straight after.
    bool Relache() { return BoutonX(1, false) && AttendsQue([] { return !GesteEnCours(); }); }
    // The path needs at least one square. A failure is remembered without cutting the drag short:
    // Vers stands before ok in the condition, and so does Relache, so the button comes up whatever
    // happened on the way.
    bool Glisse(const Chemin& chemin) {
        bool ok = Presse(chemin[0].first, chemin[0].second);
        for (size_t i = 1; i < chemin.size(); ++i) ok = Vers(chemin[i].first, chemin[i].second) && ok;
        return Relache() && ok;
    }
    // The squares coloured as the preview says, on the screen.
    bool Colore(const Chemin& cases, const wxColour& couleur) {
        // The screen may lag behind the model, so the picture is taken again until every square
        // shows at least 20 pixels of the colour or the wait runs out. Update makes the view paint
        // what is pending before each picture.
        return AttendsQue([&] {
            vue->Update();
            const wxImage image = Ecran(*vue);
            for (const auto& [c, l] : cases)
                if (PixelsCase(image, *vue, c, l, couleur) < 20) return false;
            return true;
        });
    }
    // Sets within a set, so neither the order of the ships nor the end a ship was drawn from
    // counts when two fleets are compared.
    static Flotte FlotteJoueur() {
        Flotte flotte;
        for (const auto& b : PlanFlotteHumain()) {
            std::set<std::pair<int, int>> cases;
            for (const TPosition& p : b) cases.insert({p.colonne, p.ligne});
            flotte.insert(cases);
        }
        return flotte;
    }
    wxString Etat() const { return f->GetStatusBar()->GetStatusText(0); }
};

TEST_F(GestesConstruction, DixGlissementsPosentUneFlotteSousChaqueForme) {
    for (int forme : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "shape " << forme);
        Ouvre(static_cast<TForme>(forme));
        for (const Chemin& bateau : DixBateaux[forme]) {
            const size_t avant = Joueur2().luiMeme.bateaux.size();
            // Only the first ship is checked step by step; the others go through Glisse. It is
            // recognised by its address, which works because the loop takes each ship by
            // reference: a copy would never match.
            if (&bateau == &DixBateaux[forme][0]) {
                // Before the release: the squares green, the line says what releasing does.
                ASSERT_TRUE(Presse(bateau[0].first, bateau[0].second));
                for (size_t i = 1; i < bateau.size(); ++i) ASSERT_TRUE(Vers(bateau[i].first, bateau[i].second));
                EXPECT_TRUE(Colore(bateau, Vert));
                wxString dossier;
                // With this variable naming a folder, the window is saved there as a picture for
                // each shape; otherwise nothing is written. The PNG handler is added only if
                // absent, and wxImage then owns it.
                if (wxGetEnv("QUELMOR_CAPTURES", &dossier) && !dossier.empty()) {
                    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
                    Ecran(*f).SaveFile(wxString::Format("%s/geste-%d.png", dossier, forme), wxBITMAP_TYPE_PNG);
                }
                EXPECT_TRUE(Etat().StartsWith(wxString::FromUTF8("Bateau de 4 cases : relâchez"))) << Etat();
                ASSERT_TRUE(Relache());
            } else {
                ASSERT_TRUE(Glisse(bateau));
            }
            // Exactly one ship more for each path, including the out-and-back ones: {2, 8}, {3,
            // 8}, {2, 8} must lay a single ship of one square.
            ASSERT_EQ(Joueur2().luiMeme.bateaux.size(), avant + 1) << bateau[0].first << "," << bateau[0].second;
        }
        EXPECT_TRUE(FlotteComplete(Joueur2().luiMeme.bateaux));
        EXPECT_TRUE(MessagesVus().empty()) << "no box";
        EXPECT_TRUE(Journal().EndsWith(wxString::FromUTF8("flottille terminée, maintenant on joue\n") +
                                       wxString(ConseilLancement()) + "\n"));
        EXPECT_FALSE(vue->IsEnabled());
    }
}

TEST_F(GestesConstruction, UnGlissementRefuseEstRougeNePoseRienEtNOuvreAucuneBoite) {
    Ouvre(TForme::Droite);
    ASSERT_TRUE(Glisse({{2, 2}, {3, 2}, {4, 2}, {5, 2}}));
    // Fleet and log as they stand before the refusals; each refused drag must leave both equal to
    // these.
    const Flotte flotte = FlotteJoueur();
    const wxString journal = Journal();
    struct Cas {
        const char* nom;
        Chemin chemin;
        const char* raison;
    };
    // The ship laid ends at (5, 2), which the message calls f2: column 5 is the letter f and row 2
    // keeps its number. The first path starts at (6, 3), one square right and one down, so it
    // touches by a corner alone. The second lies well clear, but the only four-square ship is
    // already laid.
    const Cas cas[] = {
        {"a corner of the ship", {{6, 3}, {6, 4}, {6, 5}}, "Il toucherait le bateau en f2"},
        {"a second four-square ship", {{0, 6}, {1, 6}, {2, 6}, {3, 6}}, "Il ne reste aucun bateau de 4 cases à placer"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        ASSERT_TRUE(Presse(k.chemin[0].first, k.chemin[0].second));
        for (size_t i = 1; i < k.chemin.size(); ++i) ASSERT_TRUE(Vers(k.chemin[i].first, k.chemin[i].second));
        // Colour and reason are checked while the button is still down, because the preview goes
        // with the release.
        EXPECT_TRUE(Colore(k.chemin, Rouge));
        EXPECT_TRUE(Etat().StartsWith(wxString::FromUTF8(k.raison))) << Etat();
        ASSERT_TRUE(Relache());
        EXPECT_EQ(FlotteJoueur(), flotte);
        // The release has been handled: a box would have been counted by now.
        EXPECT_TRUE(MessagesVus().empty());
        EXPECT_EQ(Journal(), journal) << "the log says nothing";
        EXPECT_TRUE(Colore(k.chemin, vue->m_eau)) << "the preview is gone";
    }
}

TEST_F(GestesConstruction, UnBateauSeDeplaceEtTourneAuBoutonDroitEtAR) {
    Ouvre(TForme::Droite);
    ASSERT_TRUE(Glisse({{2, 2}, {3, 2}, {4, 2}}));
    // Taken by its middle, turned with the right button, put down lower.
    ASSERT_TRUE(Presse(3, 2));
    ASSERT_TRUE(Vers(3, 5));
    // The right button is pressed and released while the left one still holds the ship. The ship
    // turns about the square it is held by: with its middle at (3, 5), the row becomes (3, 4), (3,
    // 5), (3, 6).
    ASSERT_TRUE(BoutonX(3, true) && BoutonX(3, false));
    EXPECT_TRUE(Colore({{3, 4}, {3, 5}, {3, 6}}, Vert));
    ASSERT_TRUE(Relache());
    EXPECT_EQ(FlotteJoueur(), (Flotte{{{3, 4}, {3, 5}, {3, 6}}}));
    // Taken again, turned back with R.
    ASSERT_TRUE(Presse(3, 5));
    ASSERT_TRUE(Vers(6, 5));
    ASSERT_TRUE(FrappeX('r'));
    // Held by its middle at (6, 5), the upright ship turns back into a row from column 5 to column
    // 7.
    EXPECT_TRUE(Colore({{5, 5}, {6, 5}, {7, 5}}, Vert));
    ASSERT_TRUE(Relache());
    EXPECT_EQ(FlotteJoueur(), (Flotte{{{5, 5}, {6, 5}, {7, 5}}}));
    // The squares it left must be empty in the grid as well, not only absent from the list of
    // ships.
    for (int l = 4; l <= 6; ++l) EXPECT_EQ(Joueur2().luiMeme.grille.Case(3, l).etat, CaseVide);
    EXPECT_TRUE(MessagesVus().empty());
}

TEST_F(GestesConstruction, MajEtFlechesTracentEntreePoseEchapAbandonne) {
    Ouvre(TForme::Droite);
    ASSERT_TRUE(AttendsQue([&] { return wxWindow::FindFocus() == vue; })) << "the construction grid has the keys";
    // The cursor to (0, 0), then Shift+Right three times and Enter.
    for (int pas = 0; pas < 30 && vue->m_curseur != wxPoint(0, 0); ++pas) {
        // The cursor's starting square is not assumed: it goes left to column 0, then up to row 0.
        // Each key waits for the cursor to change, so no key is chosen from an outdated position.
        // From (4, 3) that takes seven keys, and a 10 by 10 grid never needs more than 18 of the
        // 30 allowed.
        const wxPoint ici = vue->m_curseur;
        FrappeX(ici.x > 0 ? WXK_LEFT : WXK_UP);
        AttendsQue([&] { return vue->m_curseur != ici; });
    }
    ASSERT_EQ(vue->m_curseur, wxPoint(0, 0));
    for (int x = 1; x <= 3; ++x) {
        // TapeX takes Ctrl, then Shift: false, true is Shift alone, and true, true further down is
        // Ctrl+Shift.
        ASSERT_TRUE(TapeX(0xff53, false, true));  // Shift+Right
        ASSERT_TRUE(AttendsQue([&] { return vue->m_curseur == wxPoint(x, 0); }));
    }
    EXPECT_TRUE(Colore({{0, 0}, {1, 0}, {2, 0}, {3, 0}}, Vert));
    ASSERT_TRUE(TapeX(0xff0d));
    ASSERT_TRUE(AttendsQue([] { return !GesteEnCours(); }));
    EXPECT_EQ(FlotteJoueur(), (Flotte{{{0, 0}, {1, 0}, {2, 0}, {3, 0}}}));
    // Down to (3, 3), Shift+Down twice, then Esc: nothing laid, no question.
    for (int l = 1; l <= 3; ++l) {
        // Arrows without Shift move the cursor from (3, 0) without drawing, so the next gesture
        // starts at (3, 3).
        FrappeX(WXK_DOWN);
        ASSERT_TRUE(AttendsQue([&] { return vue->m_curseur == wxPoint(3, l); }));
    }
    for (int l = 4; l <= 5; ++l) {
        ASSERT_TRUE(TapeX(0xff54, false, true));  // Shift+Down
        ASSERT_TRUE(AttendsQue([&] { return vue->m_curseur == wxPoint(3, l); }));
    }
    // Without a gesture under way, the Esc that follows would not be testing the dropping of a
    // ship.
    ASSERT_TRUE(GesteEnCours());
    ASSERT_TRUE(TapeX(0xff1b));  // Esc
    ASSERT_TRUE(AttendsQue([] { return !GesteEnCours(); }));
    EXPECT_EQ(FlotteJoueur(), (Flotte{{{0, 0}, {1, 0}, {2, 0}, {3, 0}}}));
    EXPECT_TRUE(partiePreparee) << "Esc dropped the ship, not the game";
    EXPECT_TRUE(MessagesVus().empty());
    // Enter with nothing drawn is a click, as ever.
    ASSERT_TRUE(TapeX(0xff0d));
    // Esc left the cursor at (3, 5), where the last Shift+Down had put it, so that is the square
    // Enter fills.
    ASSERT_TRUE(AttendsQue([&] { return Joueur2().luiMeme.grille.Case(3, 5).etat == CaseBateau; }));
}

TEST_F(GestesConstruction, CtrlZEtCtrlMajZDefontEtRefontJusquALaGrilleVide) {
    Ouvre(TForme::Droite);
    // One fleet per step, starting with the empty grid: after three drags and a click it holds
    // five, and etats[k] is the fleet after k steps.
    std::vector<Flotte> etats{FlotteJoueur()};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Glisse(DixBateaux[0][static_cast<size_t>(i)]));
        etats.push_back(FlotteJoueur());
    }
    ASSERT_TRUE(Clique(vue, 9, 9));  // a click is a step too
    etats.push_back(FlotteJoueur());
    Pompe(20);
    EXPECT_TRUE(f->GetMenuBar()->IsEnabled(ID_DEFAIRE));
    EXPECT_FALSE(f->GetMenuBar()->IsEnabled(ID_REFAIRE));
    // The test compares before it decrements, so k runs 3, 2, 1, 0 for five states: four undos,
    // the last one back to the empty grid. An unsigned k tested with >= 0 would never stop.
    for (size_t k = etats.size() - 1; k-- > 0;) {
        ASSERT_TRUE(TapeX('z', true));
        ASSERT_TRUE(AttendsQue([&] { return FlotteJoueur() == etats[k]; })) << k;
    }
    EXPECT_TRUE(Joueur2().luiMeme.bateaux.empty());
    Pompe(20);
    // At the empty grid there is nothing left to undo, so the item must be grey.
    EXPECT_FALSE(f->GetMenuBar()->IsEnabled(ID_DEFAIRE));
    for (size_t k = 1; k < etats.size(); ++k) {
        ASSERT_TRUE(TapeX('z', true, true));
        ASSERT_TRUE(AttendsQue([&] { return FlotteJoueur() == etats[k]; })) << k;
    }
    // The menu items do the same.
    Commande(ID_DEFAIRE);
    // After every step has been redone, one undo leads to the last state but one, here etats[3].
    EXPECT_EQ(FlotteJoueur(), etats[etats.size() - 2]);
    Commande(ID_REFAIRE);
    EXPECT_EQ(FlotteJoueur(), etats.back());
}

TEST_F(GestesConstruction, CtrlHCompleteUneFlotteEntameeAutourDeSesBateaux) {
    Ouvre(TForme::Tordue);
    ASSERT_TRUE(Glisse({{4, 4}, {5, 4}, {5, 5}, {6, 5}}));
    const Flotte posee = FlotteJoueur();
    // A fixed seed makes the random completion the same at each run.
    FixeGraine(5);
    ASSERT_TRUE(TapeX('h', true));
    ASSERT_TRUE(AttendsQue([] { return FlotteComplete(Joueur2().luiMeme.bateaux); }));
    const TPlanFlotte plan = PlanFlotteHumain();
    EXPECT_TRUE(PlanLegal(plan, 10, TForme::Tordue, CompositionAttendue));
    const Flotte complete = FlotteJoueur();
    // The four squares must be found together as one ship of the completed fleet; a ship merely
    // covering some of them would not match.
    EXPECT_EQ(complete.count(*posee.begin()), 1u) << "the ship drawn stays";
    EXPECT_TRUE(Journal().Contains(wxString::FromUTF8("Flotte complétée au hasard autour de vos 1 bateaux\n")));
    EXPECT_TRUE(Etat().Contains(wxString::FromUTF8("Flotte complétée au hasard"))) << Etat();
    EXPECT_TRUE(MessagesVus().empty());
    // The nine ships added by the completion go with a single Ctrl+Z, and the one drawn by hand
    // remains.
    ASSERT_TRUE(TapeX('z', true));
    ASSERT_TRUE(AttendsQue([&] { return FlotteJoueur() == posee; })) << "undone in one step";
}

TEST_F(GestesConstruction, EntreeNeDonneAucuneReponseLesTouchesDesBoutonsOui) {
    Ouvre(TForme::Droite);
    FixeGraine(3);
    Commande(ID_FLOTTE_HASARD);
    ASSERT_TRUE(FlotteComplete(Joueur2().luiMeme.bateaux));
    // The computer shoots first or after the human's first shot.
    Commande(ID_LANCE);
    ASSERT_TRUE(partieEnCours);
    // Disabled answers mean that the human shoots first. One shot at (0, 0) then passes the turn,
    // and the computer's shot is what enables the buttons.
    if (!f->m_boutonEau->IsEnabled()) {
        ASSERT_TRUE(Clique(f->m_vueGrilleConnue, 0, 0));
    }
    ASSERT_TRUE(partieEnCours);
    ASSERT_TRUE(f->m_boutonEau->IsEnabled());
    ASSERT_TRUE(AttendsQue([&] { return wxWindow::FindFocus() == f->m_boutonEau; }));
    const std::pair<wxButton*, const char*> bulles[] = {{f->m_boutonEau, "Touche A"},
                                                        {f->m_boutonTouche, "Touche T"},
                                                        {f->m_boutonCoule, "Touche C"}};
    for (const auto& [bouton, bulle] : bulles) {
        // A missing tooltip stops the test here, before the next line reads its text.
        ASSERT_NE(bouton->GetToolTip(), nullptr);
        EXPECT_TRUE(bouton->GetToolTip()->GetTip().StartsWith(bulle)) << bouton->GetToolTip()->GetTip();
    }
    EXPECT_TRUE(Etat().Contains("Touches A, T, C")) << Etat();
    // Return on the focused answer, then the key of the true one: only the
    // key's answer reaches the log, the Return before it none.
    const int vraie = ReponseAttendue(Joueur2().tirEnAttente);
    // The focus on an answer that is not the true one: had Return pressed
    // it, the log would show that answer first.
    wxButton* fausse = vraie == AlEau ? f->m_boutonTouche : f->m_boutonEau;
    fausse->SetFocus();
    ASSERT_TRUE(AttendsQue([&] { return wxWindow::FindFocus() == fausse; }));
    const wxString avant = Journal();
    // Return goes first and the letter second, in the same queue: once the letter's answer is in
    // the log, Return has had its turn too.
    ASSERT_TRUE(TapeX(0xff0d));
    const wchar_t touche = static_cast<wchar_t>(vraie == Coule ? 'c' : vraie == Touche ? 't' : 'a');
    ASSERT_TRUE(FrappeX(touche));
    ASSERT_TRUE(AttendsQue([&] { return Journal() != avant; }));
    Pompe(20);
    // Only what was added since Return is examined. It must start with the true answer and hold a
    // single answer line; a Return that pressed the focused button would have put the false one
    // first.
    const wxString ajout = Journal().Mid(avant.length());
    const wxString reponse = vraie == Coule ? wxString::FromUTF8("Coulé!") : LibelleReponse(vraie);
    EXPECT_TRUE(ajout.StartsWith(reponse + "\n")) << ajout;
    int reponses = 0;
    for (const wxString& ligne : wxSplit(ajout, '\n'))
        reponses += ligne == wxString::FromUTF8("A l'eau!") || ligne == wxString::FromUTF8("Touché!") ||
                    ligne == wxString::FromUTF8("Coulé!");
    EXPECT_EQ(reponses, 1) << ajout;
}

TEST_F(GestesConstruction, LesLignesDUnGesteTiennentALaPremiereTailleDeLaFenetre) {
    // The longest lines a gesture writes, at the size the window first takes.
    f->SetSize(750, 470);
    Pompe(100);
    wxStatusBar* barre = f->GetStatusBar();
    for (const int langue : {ID_FRANCAIS, ID_ENGLISH, ID_ESPAGNOL}) {
        Commande(langue);
        Ouvre(TForme::Droite);
        // The gestures are called directly here, without the pointer, since only the text in the
        // status bar is examined. This first ship gives the ones below something to move, to touch
        // and to count against.
        ASSERT_TRUE(CommenceGeste(2, 2));
        PoursuitGeste(5, 2);
        TermineGeste();
        ASSERT_EQ(Joueur2().luiMeme.bateaux.size(), 1u);
        const std::vector<std::function<void()>> gestes = {
            [] { CommenceGeste(3, 2), PoursuitGeste(3, 6); },                  // a ship moved
            [] { CommenceGeste(0, 6), PoursuitGeste(3, 6); },                  // a ship drawn
            [] { CommenceGeste(0, 9), PoursuitGeste(3, 9); },                  // no size left
            [] { CommenceGeste(6, 3), PoursuitGeste(6, 5); },                  // touching
            [] { CommenceGeste(0, 9), PoursuitGeste(9, 9); },                  // too long
        };
        for (size_t i = 0; i < gestes.size(); ++i) {
            SCOPED_TRACE(testing::Message() << langue << " " << i);
            gestes[i]();
            // The bar finds out whether a text was shortened when it draws it, so the field is
            // painted before the flag is read.
            barre->Refresh();
            barre->Update();
            Pompe(30);
            EXPECT_FALSE(barre->GetField(0).IsEllipsized()) << barre->GetStatusText(0);
            // Abandoned rather than ended, so that each gesture starts from the same single ship.
            AbandonneGeste();
        }
    }
    // TearDown does not put the language back, and other tests expect French texts.
    Commande(ID_FRANCAIS);
}

}  // namespace essais_gestes_construction
