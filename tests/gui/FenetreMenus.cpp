// The five menus and the ten tools as the player gets them.
#include <memory>

#include <wx/accel.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include "app/MainFrame.h"
#include "commands/APropos.h"
#include "commands/Identifiants.h"
#include "personalities/FichePerso.h"
#include "tests/gui/Environnement.h"
#include "views/Tgraphique.h"

namespace essais_fenetre_menus {

// One menu entry as the constructor makes it. For a separator only the kind is compared, so its
// other fields are fillers.
struct Article {
    int id;  // wxID_SEPARATOR for a separator
    const wchar_t* libelle;
    const wchar_t* aide;
    wxItemKind genre;
};

struct Menu {
    const wchar_t* titre;
    // In display order, separators included, since entries are matched by position.
    std::vector<Article> articles;
};

// The texts before any relabelling, which is why languages mix here: "Quit" and "About" sit beside
// French entries. What follows a tab is the shortcut. The relabelled texts are checked in the last
// tests.
const Menu menus[] = {
    {L"Fichiers",
     {{ID_OUVRIR, L"&Ouvrir", L"Charge un fichier", wxITEM_NORMAL},
      {ID_ENREGISTRER, L"&Enregistrer", L"Sauve le fichier en cours", wxITEM_NORMAL},
      {ID_ENREGISTRER_SOUS, L"Enregistrer &sous...", L"Sauv sous un nouveau nom", wxITEM_NORMAL},
      {wxID_SEPARATOR, L"", L"", wxITEM_SEPARATOR},
      {ID_QUITTER, L"Quit\tAlt-F4", L"Quit the application", wxITEM_NORMAL}}},
    {L"Outils",
     {{ID_QUALITES, L"&Qualités de la grille", L"&Qualités de la grille", wxITEM_NORMAL},
      {wxID_SEPARATOR, L"", L"", wxITEM_SEPARATOR},
      {ID_LANCE, L"Lance une partie", L"Lance une partie", wxITEM_CHECK},
      {ID_ARRETE, L"Arrête", L"Arrête", wxITEM_CHECK},
      {wxID_SEPARATOR, L"", L"", wxITEM_SEPARATOR},
      {ID_REPRENDRE_FLOTTE, L"Reprendre ma dernière flotte\tCtrl+R", L"Reprendre ma dernière flotte", wxITEM_NORMAL},
      {ID_FLOTTE_HASARD, L"Flotte au hasard\tCtrl+H", L"Flotte au hasard", wxITEM_NORMAL},
      {wxID_SEPARATOR, L"", L"", wxITEM_SEPARATOR},
      {ID_DEFAIRE, L"Défaire\tCtrl+Z", L"Défaire", wxITEM_NORMAL},
      {ID_REFAIRE, L"Refaire\tCtrl+Shift+Z", L"Refaire", wxITEM_NORMAL},
      {wxID_SEPARATOR, L"", L"", wxITEM_SEPARATOR},
      {ID_PERSONNALITE, L"&Personnalité", L"personnalité", wxITEM_NORMAL},
      {ID_HISTORIQUE, L"&Historique des parties", L"Les parties du joueur choisi : courbes, classes de flottes, liste",
       wxITEM_NORMAL},
      {wxID_SEPARATOR, L"", L"", wxITEM_SEPARATOR},
      {ID_EXPERT, L"Adversaire expert",
       L"L'ordinateur vise avec tout ce qu'il a appris de votre façon de disposer la flotte ; "
       L"les règles et l'apprentissage ne changent pas",
       wxITEM_CHECK}}},
    {L"Mode",
     {{ID_MODE_HOMME, L"Machine <-> &homme", L"Machine / homme", wxITEM_RADIO},
      {ID_MODE_SERIE, L"Machine / Machine (100)", L"Machine / Machine (200 parties)", wxITEM_RADIO},
      {ID_MODE_MACHINE, L"Machine / Machine", L"Machine / Machine", wxITEM_RADIO}}},
    {L"Langue",
     {{ID_FRANCAIS, L"Français", L"Version Française", wxITEM_CHECK},
      {ID_ENGLISH, L"English", L"English version", wxITEM_CHECK},
      {ID_ESPAGNOL, L"Castellano", L"Versión Castellana", wxITEM_CHECK}}},
    {L"Aide",
     {{ID_AVERTISSEMENT, L"Avertissement", L"Avertissement", wxITEM_NORMAL},
      {ID_APROPOS, L"About\tF1", L"Show info about this application", wxITEM_NORMAL},
      {ID_AIDE, L"Aide", L"Aide sur quelmor", wxITEM_NORMAL}}},
};

// One tool as the constructor makes it, with its label and its short help apart because they can
// differ, as "Quitter" and "Sortie" do for the last one.
struct Outil {
    int id;  // wxID_SEPARATOR for a separator
    const wchar_t* libelle;
    const wchar_t* bulle;
    wxItemKind genre;
};

// Separators take a position and count in the toolbar's total, so they must be listed. They also
// bound the radio groups: neighbouring radio tools exclude one another, here stop with launch,
// then the three languages.
const Outil outils[] = {
    {ID_OUVRIR, L"&Ouvrir", L"&Ouvrir", wxITEM_NORMAL},
    {ID_ENREGISTRER, L"Sauve le fichier en cours", L"Sauve le fichier en cours", wxITEM_NORMAL},
    {wxID_SEPARATOR, L"", L"", wxITEM_SEPARATOR},
    {ID_ARRETE, L"Arrête", L"Arrête", wxITEM_RADIO},
    {ID_LANCE, L"Lance une partie", L"Lance une partie", wxITEM_RADIO},
    {wxID_SEPARATOR, L"", L"", wxITEM_SEPARATOR},
    {ID_REPRENDRE_FLOTTE, L"Reprendre ma dernière flotte", L"Reprendre ma dernière flotte", wxITEM_NORMAL},
    {ID_FLOTTE_HASARD, L"Flotte au hasard", L"Flotte au hasard", wxITEM_NORMAL},
    {wxID_SEPARATOR, L"", L"", wxITEM_SEPARATOR},
    {ID_FRANCAIS, L"Français", L"Français", wxITEM_RADIO},
    {ID_ENGLISH, L"English", L"English", wxITEM_RADIO},
    {ID_ESPAGNOL, L"español", L"español", wxITEM_RADIO},
    {wxID_SEPARATOR, L"", L"", wxITEM_SEPARATOR},
    {ID_PERSONNALITE, L"Personnalité", L"Personnalité", wxITEM_NORMAL},
    // The opponent's level in sight.
    {ID_EXPERT, L"Adversaire expert", L"Adversaire expert", wxITEM_CHECK},
    {wxID_SEPARATOR, L"", L"", wxITEM_SEPARATOR},
    {ID_AIDE, L"Aide", L"Aide", wxITEM_NORMAL},
    {wxID_SEPARATOR, L"", L"", wxITEM_SEPARATOR},
    {ID_QUITTER, L"Quitter", L"Sortie", wxITEM_NORMAL},
};

// A main window as construction leaves it: never shown, so never relabelled.
MainFrame& FenetreNeuve() {
    // Destroy on a frame only schedules its deletion, so the wait is needed for the old window to
    // be really gone before another is built.
    if (MainFrame* f = FenetrePrincipale()) {
        f->Destroy();
        AttendsDestruction();
    }
    // The frame is not held by a smart pointer: wxWidgets deletes it after Destroy, which the
    // tests reach through Referme.
    return *new MainFrame();
}

// Leaves the reference dangling, so it has to be the last use of the window in a test.
void Referme(MainFrame& f) {
    f.Destroy();
    AttendsDestruction();
}

TEST(Menus, CinqMenusCommeConstruits) {
    MainFrame& f = FenetreNeuve();
    wxMenuBar* barre = f.GetMenuBar();
    // The loop indexes the bar by the table's positions, so a different count must stop the test
    // here.
    ASSERT_EQ(barre->GetMenuCount(), std::size(menus));
    for (size_t m = 0; m < std::size(menus); ++m) {
        SCOPED_TRACE(menus[m].titre);
        EXPECT_EQ(barre->GetMenuLabel(m), menus[m].titre);
        const wxMenuItemList& articles = barre->GetMenu(m)->GetMenuItems();
        ASSERT_EQ(articles.size(), menus[m].articles.size());
        // The entries are a linked list walked by iterator while i follows in the table. It
        // advances before the separator test, so skipping a separator does not shift the following
        // entries.
        size_t i = 0;
        for (const wxMenuItem* article : articles) {
            const Article& a = menus[m].articles[i++];
            SCOPED_TRACE(a.libelle);
            EXPECT_EQ(article->GetKind(), a.genre);
            if (a.genre == wxITEM_SEPARATOR) continue;
            EXPECT_EQ(article->GetId(), a.id);
            // The full label is compared, mnemonic and shortcut included: "Quit\tAlt-F4" and not
            // just "Quit".
            EXPECT_EQ(article->GetItemLabel(), a.libelle);
            EXPECT_EQ(article->GetHelp(), a.aide);
        }
    }
    // A new window has no game running and plays against a human, so stop is the checked one of
    // the pair.
    EXPECT_FALSE(barre->IsChecked(ID_LANCE));
    EXPECT_TRUE(barre->IsChecked(ID_ARRETE));
    EXPECT_TRUE(barre->IsChecked(ID_MODE_HOMME));
    Referme(f);
}

TEST(Menus, DixOutilsCommeConstruits) {
    MainFrame& f = FenetreNeuve();
    wxToolBar* barre = f.GetToolBar();
    ASSERT_NE(barre, nullptr);
    EXPECT_EQ(barre->GetId(), ID_BARRE_OUTILS);
    EXPECT_EQ(barre->GetName(), "toolbar");
    EXPECT_TRUE(barre->HasFlag(wxTB_HORIZONTAL));
    EXPECT_EQ(barre->GetToolBitmapSize(), wxSize(16, 16));
    // Both counts include the separators: 13 tools and 6 separators make 19. Past this check, each
    // position used below exists.
    ASSERT_EQ(barre->GetToolsCount(), std::size(outils));
    for (size_t i = 0; i < std::size(outils); ++i) {
        const Outil& o = outils[i];
        const wxToolBarToolBase* outil = barre->GetToolByPos(static_cast<int>(i));
        SCOPED_TRACE(o.libelle);
        if (o.genre == wxITEM_SEPARATOR) {
            // A separator has no label, picture or command worth comparing, so the rest is
            // skipped.
            EXPECT_TRUE(outil->IsSeparator());
            continue;
        }
        EXPECT_EQ(outil->GetId(), o.id);
        EXPECT_EQ(outil->GetKind(), o.genre);
        EXPECT_EQ(outil->GetLabel(), o.libelle);
        EXPECT_EQ(outil->GetShortHelp(), o.bulle);
        EXPECT_EQ(outil->GetNormalBitmap().GetSize(), wxSize(16, 16));
        // Radio tools keep their picture when disabled; the others have none.
        EXPECT_EQ(outil->GetDisabledBitmap().IsOk(), o.genre == wxITEM_RADIO);
    }
    Referme(f);
}

TEST_F(FenetreTest, RelabelliseAvecLesRaccourcisDuJoueurEtCocheSelonLEtat) {
    MainFrame& f = Principale();
    wxMenuBar* barre = f.GetMenuBar();
    // "Quit\tAlt-F4" and "About\tF1" lose theirs; the commands a player
    // reaches for get their own, F1 going to the help.
    EXPECT_EQ(barre->GetLabel(ID_QUITTER), "Quitter\tCtrl+Q");
    EXPECT_EQ(barre->GetLabel(ID_APROPOS), "A propos");
    // The constructor wrote "Machine / Machine (100)" here, so this text can only come from a
    // relabelling; "Anglais" likewise replaces "English".
    EXPECT_EQ(barre->GetLabel(ID_MODE_SERIE), "Machine <-> Machine (100 parties)");
    EXPECT_EQ(barre->GetLabel(ID_ENGLISH), "Anglais");
    // A null entry means that no shortcut is left at all, not merely another one; F1 is then free
    // for the help entry.
    EXPECT_EQ(std::unique_ptr<wxAcceleratorEntry>(barre->FindItem(ID_APROPOS)->GetAccel()), nullptr);
    // Compared as modifier and key code, that is, as wxWidgets understood the label and not as it
    // is written.
    const std::pair<int, wxAcceleratorEntry> raccourcis[] = {
        {ID_AIDE, {wxACCEL_NORMAL, WXK_F1}},   {ID_LANCE, {wxACCEL_CTRL, 'N'}},
        {ID_OUVRIR, {wxACCEL_CTRL, 'O'}},      {ID_ENREGISTRER, {wxACCEL_CTRL, 'S'}},
        {ID_QUITTER, {wxACCEL_CTRL, 'Q'}}};
    for (const auto& [id, attendu] : raccourcis) {
        // The caller owns the entry returned by GetAccel, hence the smart pointer; null means no
        // shortcut and stops the test before it is read.
        const std::unique_ptr<wxAcceleratorEntry> touche(barre->FindItem(id)->GetAccel());
        ASSERT_NE(touche, nullptr) << id;
        EXPECT_EQ(touche->GetFlags(), attendu.GetFlags()) << id;
        EXPECT_EQ(touche->GetKeyCode(), attendu.GetKeyCode()) << id;
    }
    EXPECT_TRUE(barre->IsChecked(ID_FRANCAIS));
    EXPECT_FALSE(barre->IsChecked(ID_ENGLISH));
    EXPECT_FALSE(barre->IsChecked(ID_ESPAGNOL));
    // The short help was "Sortie" at construction, so the toolbar has been relabelled as well as
    // the menus.
    EXPECT_EQ(f.GetToolBar()->GetToolShortHelp(ID_QUITTER), "Quitter");
}

TEST_F(FenetreTest, LesIdentifiantsDonnesNeRecouvrentAucuneCommande) {
    // The generator never hands out a command's number again, so no window
    // built at run time can answer to a command's event table entry.
    MainFrame& f = Principale();
    EXPECT_GT(wxNewId(), ID_DERNIER_RESERVE);
    // The two accessors build the About window and the card if need be, so their identifiers are
    // checked even when no test has opened them.
    const std::vector<wxWindow*> fenetres = {&f, f.m_panneau, f.m_journal, &f.FenetreAPropos(), &f.Fiche(),
                                             f.m_vueVotreGrille, f.m_vueGrilleConnue};
    for (wxWindow* w : fenetres)
        EXPECT_TRUE(w->GetId() < ID_OUVRIR || w->GetId() > ID_DERNIER_RESERVE) << w->GetName();
}

}  // namespace essais_fenetre_menus
