// The layout in thousandths: every control where the table puts it, at any
// window size, and nothing moved while a game runs.
#include <wx/button.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/MainFrame.h"
#include "game/EtatPartie.h"
#include "i18n/Dictionnaire.h"
#include "tests/gui/Environnement.h"
#include "views/Tgraphique.h"

namespace essais_fenetre_disposition {

// Asks for a new client area and waits until the frame reports it, because a window manager may
// apply the resize later than the call. The result is that of the wait; callers assert it, since
// rectangles checked at another size would mean nothing.
bool DonneTailleClient(MainFrame& f, const wxSize& taille) {
    f.SetClientSize(taille);
    return AttendsQue([&] { return f.GetClientSize() == taille; });
}

// One expected placement: the label printed on failure, the live control and its rectangle
// relative to its parent. The pointer is borrowed from the frame, so a list of these must not
// outlive it.
struct Attendu {
    const char* nom;
    wxWindow* fenetre;
    wxRect rectangle;
};

// Worked out by hand from the layout table, for the frame's client area and
// then for the panel's.
std::vector<Attendu> Rectangles(MainFrame& f, const wxSize& client) {
    // Only the exact size 1000 x 600 selects this table; any other size falls through to the 500 x
    // 400 one, so a third size in the test needs its own table here. Halves come out downward: the
    // view at x = 625 of 1000 is expected at 312 of 500, not 313, and the buttons at 7 of 700 go
    // to 3 of 350, though the exact value is 3.5.
    if (client == wxSize(1000, 600))
        return {{"panneau", f.m_panneau, {300, 450, 700, 150}},
                {"texteEchap", f.m_texteEchap, {400, 18, 300, 30}},
                {"boutonEau", f.m_boutonEau, {7, 1, 98, 48}},
                {"boutonTouche", f.m_boutonTouche, {7, 51, 98, 48}},
                {"boutonCoule", f.m_boutonCoule, {7, 100, 98, 48}},
                {"choixForme", f.m_choixForme, {112, 1, 133, 144}},
                {"choixGrille", f.m_choixGrille, {252, 1, 133, 144}},
                {"journal", f.m_journal, {392, 1, 280, 144}},
                {"vueVotreGrille", f.m_vueVotreGrille, {260, 60, 390, 396}},
                {"vueGrilleConnue", f.m_vueGrilleConnue, {625, 60, 390, 396}},
                {"vueGrilleAdversaire", f.m_vueGrilleAdversaire, {10, 319, 260, 260}},
                {"vueVotreGrilleVue", f.m_vueVotreGrilleVue, {10, 60, 260, 260}}};
    // 500 x 400; the panel is then 350 x 100, where 190 thousandths of the
    // width (66.5 in exact arithmetic) give 66.
    return {{"panneau", f.m_panneau, {150, 300, 350, 100}},
            {"texteEchap", f.m_texteEchap, {200, 12, 150, 20}},
            {"boutonEau", f.m_boutonEau, {3, 1, 49, 32}},
            {"boutonTouche", f.m_boutonTouche, {3, 34, 49, 32}},
            {"boutonCoule", f.m_boutonCoule, {3, 67, 49, 32}},
            {"choixForme", f.m_choixForme, {56, 1, 66, 96}},
            {"choixGrille", f.m_choixGrille, {126, 1, 66, 96}},
            {"journal", f.m_journal, {196, 1, 140, 96}},
            {"vueVotreGrille", f.m_vueVotreGrille, {130, 40, 195, 264}},
            {"vueGrilleConnue", f.m_vueGrilleConnue, {312, 40, 195, 264}},
            {"vueGrilleAdversaire", f.m_vueGrilleAdversaire, {5, 213, 130, 173}},
            {"vueVotreGrilleVue", f.m_vueVotreGrilleVue, {5, 40, 130, 173}}};
}

TEST_F(FenetreTest, ControlesPlacesEnMilliemesATouteTaille) {
    MainFrame& f = Principale();
    // The two sizes have different proportions, so width and height must scale separately: from
    // the first to the second, widths are halved and heights take two thirds. The journal goes
    // from 280 x 144 to 140 x 96.
    for (const wxSize client : {wxSize(1000, 600), wxSize(500, 400)}) {
        SCOPED_TRACE(testing::Message() << client.x << "x" << client.y);
        ASSERT_TRUE(DonneTailleClient(f, client));
        ASSERT_TRUE(Repeint());
        for (const Attendu& a : Rectangles(f, client))
            EXPECT_EQ(a.fenetre->GetRect(), a.rectangle) << a.nom;
    }
}

TEST_F(FenetreTest, RienNeBougePendantUnePartie) {
    MainFrame& f = Principale();
    ASSERT_TRUE(DonneTailleClient(f, wxSize(1000, 600)));
    ASSERT_TRUE(Repeint());
    // GetRect returns copies, so these keep the places held before the resize.
    const wxRect panneau = f.m_panneau->GetRect();
    const wxRect grille = f.m_vueVotreGrille->GetRect();

    // The flag alone stands for a running game; nothing is launched. The frame itself does take
    // the new size below, and only its controls must stay where they were.
    partieEnCours = true;
    ASSERT_TRUE(DonneTailleClient(f, wxSize(500, 400)));
    ASSERT_TRUE(Repeint());
    EXPECT_EQ(f.m_panneau->GetRect(), panneau);
    EXPECT_EQ(f.m_vueVotreGrille->GetRect(), grille);

    // The first repaint after the game catches up.
    partieEnCours = false;
    // No second resize is sent: the repaint alone must place the controls from the current client
    // size, 500 x 400, as in the table above.
    ASSERT_TRUE(Repeint());
    EXPECT_EQ(f.m_panneau->GetRect(), wxRect(150, 300, 350, 100));
    EXPECT_EQ(f.m_vueVotreGrille->GetRect(), wxRect(130, 40, 195, 264));
}

TEST_F(FenetreTest, RepeintSansEffetAvantLaFinDeLaConstruction) {
    MainFrame& f = Principale();
    ASSERT_TRUE(DonneTailleClient(f, wxSize(1000, 600)));
    ASSERT_TRUE(Repeint());
    const wxRect panneau = f.m_panneau->GetRect();
    // With this flag false the frame counts as still being built. Language, label request and size
    // are all changed meanwhile, so a paint that went ahead would show in the title or the panel.
    f.m_pret = false;
    TDictionnaire::LangueCourante() = TLangue::Anglais;
    f.m_majLibelles = true;
    ASSERT_TRUE(DonneTailleClient(f, wxSize(500, 400)));
    // Refresh only marks the window; the paint comes when events are handled, so time is given for
    // it before checking that nothing changed.
    f.Refresh();
    Pompe(200);
    EXPECT_EQ(f.m_panneau->GetRect(), panneau);
    EXPECT_EQ(f.GetTitle(), "Bataille navale");
    // The request for new labels must survive the ignored paint. If it were cleared there, the
    // repaint after m_pret returns to true would have no reason to change the title to English.
    EXPECT_TRUE(f.m_majLibelles);
    f.m_pret = true;
    ASSERT_TRUE(Repeint());
    EXPECT_EQ(f.GetTitle(), "Battleships");
}

TEST_F(FenetreTest, ArticlesDesChoixTraduitsAChaqueDisposition) {
    MainFrame& f = Principale();
    TDictionnaire::LangueCourante() = TLangue::Anglais;
    ASSERT_TRUE(Repeint());
    EXPECT_EQ(f.m_choixForme->GetString(2), "weird");
    EXPECT_EQ(f.m_choixGrille->GetString(0), "5  squares");

    // During a game the layout does not run, but the items follow the
    // language at once, with the titles: only their place waits.
    partieEnCours = true;
    const wxRect place = f.m_choixForme->GetRect();
    TDictionnaire::LangueCourante() = TLangue::Espagnol;
    ASSERT_TRUE(Repeint());
    EXPECT_EQ(f.m_choixForme->GetLabel(), "Tipo de barcos");
    EXPECT_EQ(f.m_choixForme->GetString(2), "raros");
    EXPECT_EQ(f.m_choixGrille->GetString(0), "5 casillas");
    EXPECT_EQ(f.m_choixForme->GetRect(), place);
    partieEnCours = false;
    ASSERT_TRUE(Repeint());
    EXPECT_EQ(f.m_choixForme->GetString(2), "raros");
    EXPECT_EQ(f.m_choixGrille->GetString(0), "5 casillas");
}

TEST_F(FenetreTest, ChoixDesReglesActifsHorsPartiePreparee) {
    MainFrame& f = Principale();
    // True comes first, so the second pass has to enable boxes that the first one disabled, and
    // the flag is left false at the end.
    for (const bool preparee : {true, false}) {
        partiePreparee = preparee;
        ASSERT_TRUE(Repeint());
        EXPECT_EQ(f.m_choixForme->IsEnabled(), !preparee);
        EXPECT_EQ(f.m_choixGrille->IsEnabled(), !preparee);
    }
}

TEST_F(FenetreTest, JournalSuitSaFin) {
    MainFrame& f = Principale();
    // EcritJournal ends each entry with a line break, whereas AjouteJournal adds the text as
    // given, as the last check shows. The insertion point must sit at the end after the last line.
    for (int i = 0; i < 50; ++i) f.EcritJournal(wxString::Format("ligne %d", i));
    EXPECT_TRUE(Journal().EndsWith("ligne 49\n"));
    EXPECT_EQ(f.m_journal->GetInsertionPoint(), f.m_journal->GetLastPosition());
    f.AjouteJournal(L"sans fin de ligne");
    EXPECT_TRUE(Journal().EndsWith("ligne 49\nsans fin de ligne"));
}

}  // namespace essais_fenetre_disposition
