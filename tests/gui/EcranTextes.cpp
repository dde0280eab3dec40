// Every text whole on the screen, or cut with a sign: the status line at
// the size the window first takes, in the three languages; the grids' names
// under their boards; and Esc closing the help, read from the X server and
// typed on its keyboard.
#include <functional>
#include <iterator>

#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/html/htmlwin.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include "app/BarreEtat.h"
#include "app/MainFrame.h"
#include "commands/Identifiants.h"
#include "game/EtatPartie.h"
#include "game/Joueur.h"
#include "game/LeconPartie.h"
#include "game/LigneEtat.h"
#include "game/Serie.h"
#include "i18n/Dictionnaire.h"
#include "model/Hasard.h"
#include "tests/gui/ClavierX.h"
#include "tests/gui/Environnement.h"
#include "tests/gui/OutilsEcran.h"
#include "views/Tgraphique.h"

namespace essais_ecran_textes {

// Drives the one main window the tests share through menu commands and the game's own status
// functions, then compares what the widgets hold with the pixels read back from the screen. SetUp
// fixes the window's size first, since the room for a text depends on it. The tests then loop over
// languages, sizes or help panes, with the current case named in a trace. TearDown puts back the
// language, the second player and the status line, and closes the help if it is open.
class EcranTextes : public FenetreTest {
protected:
    MainFrame* f = nullptr;

    void SetUp() override {
        FenetreTest::SetUp();
        f = &Principale();
        f->SetSize(750, 470);  // the size the window first takes
        Pompe(100);
    }
    void TearDown() override {
        Commande(ID_FRANCAIS);
        Joueur2().Reinitialise();
        EtatAttente();
        // No help may have been opened, hence both null checks. Close(true) cannot be vetoed, and
        // the pumping after it lets the frame go before the next test.
        if (f->m_aide && f->m_aide->GetFrame()) f->m_aide->GetFrame()->Close(true);
        Pompe(30);
    }
};

TEST_F(EcranTextes, AucuneLigneDEtatNeDepasseSonChampDansLesTroisLangues) {
    auto* barre = dynamic_cast<TBarreEtat*>(f->GetStatusBar());
    ASSERT_NE(barre, nullptr);
    FixeGraine(7);
    Joueur2().PlaceFlottille();  // the human's fleet that the end of a game reads
    const TCase c = Joueur2().luiMeme.grille.Case(3, 4);
    // Notes `jouees` finished games, one call in three with Joueur2. With 57, i runs from 0 to 56:
    // 19 calls get Joueur2 and 38 get Joueur1.
    auto serie = [](int jouees) {
        DebutSerie(LongueurSerie);
        DebutPartieSerie(jouees);
        for (int i = 0; i < jouees; ++i) NoteFinPartie(i % 3 ? Joueur1() : Joueur2());
    };
    // The longest lines of each moment, those that ran past the window's edge first.
    const std::pair<const char*, std::function<void()>> etats[] = {
        {"expert on while building", [] { EtatConstruction(); EtatExpert(true); }},
        {"expert off after an answer",
         [&] {
             Joueur2().tirEnAttente = c;
             EtatAVousDeJouer(Touche);
             EtatExpert(false);
         }},
        {"won, and what was learned",
         [] {
             EtatFin(Joueur2(), L"");
             AjouteLeconEtat(true);
         }},
        {"lie caught, and what was learned",
         [] {
             // Translated when the lambda runs, so the message follows the language of the current
             // pass.
             EtatFin(Joueur1(), Traduit(L"Tricheur!") + L" " + Traduit(L"Il y AVAIT quelque chose ici!"));
             AjouteLeconEtat(false);
         }},
        {"machine game", [] { EtatPartieMachine(); }},
        {"series running",
         [&] {
             serie(57);
             EtatPartieMachine();
         }},
        {"series played out",
         [&] {
             serie(LongueurSerie);
             FinSerie();
         }},
        {"series stopped",
         [&] {
             // FinSerie takes no argument: 43 games noted instead of LongueurSerie is all that
             // sets this case apart from the one before.
             serie(43);
             FinSerie();
         }},
    };
    for (const int langue : {ID_FRANCAIS, ID_ENGLISH, ID_ESPAGNOL}) {
        Commande(langue);
        ASSERT_TRUE(Repeint());
        for (const auto& [nom, etat] : etats) {
            SCOPED_TRACE(testing::Message() << langue << " " << nom);
            // Run again in each language, after the command, so that the line is composed in the
            // language being checked.
            etat();
            barre->Refresh();
            barre->Update();
            Pompe(30);
            const wxString texte = barre->GetStatusText(0);
            const std::vector<wxString>& lignes = barre->LignesAffichees(0);
            wxRect champ;
            ASSERT_TRUE(barre->GetFieldRect(0, champ));
            // The field has a border on both sides: 500 pixels with a border of 2 would leave 496
            // for the text.
            const int largeur = champ.width - 2 * barre->GetBorderX();
            // These two checks stop the test before the code below reads the last line, or takes a
            // second one for granted.
            ASSERT_FALSE(lignes.empty());
            ASSERT_LE(lignes.size(), 2u);
            for (const wxString& ligne : lignes) EXPECT_LE(barre->GetTextExtent(ligne).x, largeur) << ligne;
            // A line may be broken at a dash, which is then not drawn, or at a space. Joining the
            // halves with either one must give the full text back; otherwise something was cut.
            const bool entier = lignes.size() == 1
                                    ? lignes[0] == texte
                                    : lignes[0] + L" \u2014 " + lignes[1] == texte || lignes[0] + " " + lignes[1] == texte;
            EXPECT_TRUE(entier || lignes.back().EndsWith("...")) << "cut without a sign: " << texte;
            EXPECT_EQ(barre->GetField(0).IsEllipsized(), !entier);
            EXPECT_EQ(barre->GetToolTipText(), texte) << "the whole line in its tooltip";
            // On the screen: drawn, and nothing of it in the field's border.
            const wxImage image = Ecran(*barre);
            EXPECT_GT(PixelsEncre(image, champ), 30);
            const int bord = barre->GetBorderX();
            // GetRight() is the last column inside the field. With x 0, width 500 and border 2 it
            // is 499, so the strip starts at 498 and covers columns 498 and 499.
            EXPECT_EQ(PixelsEncre(image, wxRect(champ.GetRight() + 1 - bord, champ.y, bord, champ.height)), 0);
        }
    }
}

TEST_F(EcranTextes, ChaqueGrilleEstNommeeSousSonPlateau) {
    const std::pair<Tgraphique*, const wchar_t*> vues[] = {
        {f->m_vueVotreGrille, L"Votre grille"},
        {f->m_vueGrilleConnue, L"Grille de l'adversaire connue à ce stade"},
        {f->m_vueVotreGrilleVue, L"Votre grille vue par l'adversaire"},
        {f->m_vueGrilleAdversaire, L"Grille de l'adversaire"}};
    for (const wxSize taille : {wxSize(750, 470), wxSize(1200, 900)}) {
        f->SetSize(taille);
        for (const int langue : {ID_FRANCAIS, ID_ENGLISH, ID_ESPAGNOL}) {
            Commande(langue);
            ASSERT_TRUE(Repeint());
            for (const auto& [vue, nom] : vues) {
                SCOPED_TRACE(testing::Message() << taille.x << " " << langue << " " << wxString(nom));
                EXPECT_EQ(vue->m_legende, wxString(Traduit(nom)));
                wxRect r = vue->RectangleLegende();
                ASSERT_FALSE(r.IsEmpty()) << "room for the name";
                // Below the board, on the part of the view that shows.
                EXPECT_GT(r.y, vue->PlateauVersEcran(0, Tgraphique::LargeurVue).y);
                wxImage image;
                // The result is not used: `image` keeps the last capture, and the check below
                // reports its pixel count if the name never came.
                AttendsQue([&] {
                    image = Ecran(*vue);
                    return PixelsEncre(image, r) > 20;
                });
                EXPECT_GT(PixelsEncre(image, r), 20) << "the name is drawn";
                // From the view's coordinates to the window's, which the next two checks need. The
                // pixel count above needed the view's own, so this comes after it.
                r.Offset(vue->GetPosition());
                EXPECT_FALSE(r.Intersects(f->m_panneau->GetRect()));
                EXPECT_TRUE(wxRect(f->GetClientSize()).Contains(r));
            }
        }
    }
    // The window outlives this test, and TearDown leaves its size alone.
    f->SetSize(750, 470);
}

// Depth first, the window itself before its children: returns the first one of type T or derived
// from it, or nullptr if there is none. `fenetre` must not be null.
template <typename T>
T* Trouve(wxWindow* fenetre) {
    if (auto* w = dynamic_cast<T*>(fenetre)) return w;
    for (wxWindow* enfant : fenetre->GetChildren())
        if (T* w = Trouve<T>(enfant)) return w;
    return nullptr;
}

TEST_F(EcranTextes, EchapFermeLAideQuelQueSoitSonVolet) {
    const std::pair<const char*, std::function<wxWindow*(wxWindow*)>> volets[] = {
        {"contents", [](wxWindow* aide) -> wxWindow* { return Trouve<wxTreeCtrl>(aide); }},
        {"page", [](wxWindow* aide) -> wxWindow* { return Trouve<wxHtmlWindow>(aide); }}};
    // TearDown does not put this back; FenetreTest::SetUp sets it to true before the next test.
    modeHumain = false;
    for (const auto& [nom, volet] : volets) {
        SCOPED_TRACE(nom);
        // Sent on each pass, as Esc closed the help in the one before.
        Commande(ID_AIDE);
        wxHtmlHelpFrame* aide = f->m_aide->GetFrame();
        ASSERT_NE(aide, nullptr);
        ASSERT_TRUE(AttendsAffichage(aide));
        aide->Raise();
        ASSERT_TRUE(AttendsQue([&] { return aide->IsActive(); }, 2000)) << "the help has the keyboard";
        wxWindow* cible = volet(aide);
        ASSERT_NE(cible, nullptr);
        cible->SetFocus();
        // A typed key goes to the window that has the focus, so the focus must have arrived before
        // Esc is sent, or the wrong pane would be tested.
        ASSERT_TRUE(AttendsQue([&] { return wxWindow::FindFocus() == cible; }));
        const wxString journal = Journal();
        ASSERT_TRUE(FrappeX(WXK_ESCAPE));
        // Destroyed or only hidden, both count as closed. The frame is asked for again each time
        // because `aide` may no longer exist by then.
        EXPECT_TRUE(AttendsQue([&] { return !f->m_aide->GetFrame() || !f->m_aide->GetFrame()->IsShown(); }))
            << "Esc closes the help";
        // The help's own key: the play is not stopped by it.
        EXPECT_FALSE(interruption);
        EXPECT_EQ(Journal(), journal);
        Pompe(50);
    }
}

}  // namespace essais_ecran_textes
