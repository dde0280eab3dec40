// The card beside the main window, never over it on a 1280 x 1024 screen;
// every click on a chart counted, a double click too; typing a name in the
// player box says nothing to GTK; the History button opens the chosen
// player's page.
#include <wx/uiaction.h>

#include "app/PourMille.h"
#include "personalities/FenetreHistorique.h"
#include "tests/gui/ClavierX.h"
#include "tests/gui/FicheOutils.h"
#include "tests/gui/SortieErreur.h"
#include "views/Tgraphique.h"

namespace essais_fiche_place {

class FichePlace : public FicheTest {
protected:
    void SetUp() override {
        FicheTest::SetUp();
        position_ = Principale().GetPosition();
    }
    void TearDown() override {
        FicheTest::TearDown();
        Principale().Move(position_);
        Pompe(30);
    }

private:
    wxPoint position_;
};

TEST_F(FichePlace, LaFicheSeTientAGaucheSansCouvrirLaFenetreNiSesMenus) {
    MainFrame& f = Principale();
    f.Move(RectangleParDefaut().GetPosition());
    ASSERT_TRUE(AttendsQue([&f] { return f.GetScreenRect().x == RectangleParDefaut().x; }));
    MontreFiche();
    ASSERT_TRUE(AttendsAffichage(&Fiche()));
    const wxRect fenetre = f.GetScreenRect(), fiche = Fiche().GetScreenRect();
    EXPECT_FALSE(fenetre.Intersects(fiche)) << fenetre.x << "," << fenetre.width << " / " << fiche.x << ","
                                            << fiche.width;
    EXPECT_LE(fiche.GetRight(), fenetre.x) << "at the main window's left";
    EXPECT_EQ(fiche.y, fenetre.y);
    EXPECT_LE(fenetre.GetRight(), 1280) << "both on the screen";
    EXPECT_GE(fiche.x, 0);
    // Hidden and shown again: the same place.
    Commande(ID_PERSONNALITE);
    Pompe(50);
    Commande(ID_PERSONNALITE);
    ASSERT_TRUE(AttendsAffichage(&Fiche()));
    EXPECT_FALSE(f.GetScreenRect().Intersects(Fiche().GetScreenRect()));
}

TEST_F(FichePlace, UnDoubleClicSurUneCaseAjouteDeux) {
    Liste({L"Machine1", L"Bob"});
    MontreFiche();
    ASSERT_TRUE(AttendsAffichage(&Fiche()));
    Fiche().Raise();
    Pompe(100);
    TPersonnalite& p = Joueur2().luiMeme.personnalite;
    Tgraphique* graphe = Fiche().m_grapheJoueur;
    const wxSize taille = graphe->GetClientSize();
    // Cell (2, 2): the board's middle.
    const wxPoint milieu(taille.x / 2, taille.y / 2);
    wxUIActionSimulator souris;
    souris.MouseMove(graphe->ClientToScreen(milieu));
    Pompe(30);
    souris.MouseDblClick(wxMOUSE_BTN_LEFT);
    EXPECT_TRUE(AttendsQue([&p] { return p.preference[2][2] == 2.0f; })) << p.preference[2][2];
    souris.MouseDblClick(wxMOUSE_BTN_RIGHT);
    EXPECT_TRUE(AttendsQue([&p] { return p.preference[2][2] == 0.0f; })) << p.preference[2][2];
    // Only that cell.
    for (int c = 0; c < 5; ++c)
        for (int m = 0; m < 5; ++m) EXPECT_EQ(p.preference[c][m], 0.0f) << c << "," << m;
}

TEST_F(FichePlace, TaperUnNomNeFaitRienDireAGtk) {
    // Enough players for the list's scroll bar, then fewer, then one.
    std::vector<std::wstring> noms{L"Machine1", L"Machine2", L"Yvonne", L"Yves"};
    for (int i = 0; i < 30; ++i) noms.push_back(L"Ya" + std::to_wstring(i));
    Liste(noms);
    MontreFiche();
    ASSERT_TRUE(AttendsAffichage(&Fiche()));
    Fiche().Raise();
    ASSERT_TRUE(AttendsQue([] { return Fiche().IsActive(); }, 2000)) << "the card has the keyboard";
    TBoiteJoueurs* boite = Fiche().m_choixJoueur;
    boite->SetText(wxEmptyString);
    boite->GetTextCtrl()->SetFocus();
    Pompe(30);
    TSortieErreur sortie;
    // A beginning that three players share, then one only, then none: the
    // list drops down at each size it can take, and closes.
    FrappeX('y', true);
    EXPECT_TRUE(AttendsQue([boite] { return boite->IsPopupShown(); })) << "the list drops down";
    Pompe(80);
    for (char c : {'v', 'o', 'x'}) {
        FrappeX(c);
        Pompe(80);
    }
    EXPECT_TRUE(AttendsQue([boite] { return boite->GetValue() == "Yvox"; })) << boite->GetValue();
    for (int i = 0; i < 4; ++i) {
        boite->GetTextCtrl()->SetFocus();
        wxUIActionSimulator().Char(WXK_BACK);
        Pompe(60);
    }
    EXPECT_TRUE(AttendsQue([boite] { return boite->GetValue().empty(); })) << boite->GetValue();
    if (boite->IsPopupShown()) boite->Dismiss();
    Pompe(50);
    const std::string texte = sortie.Rend();
    EXPECT_FALSE(CriseBoiteAOutils(texte)) << texte;
}

TEST_F(FichePlace, LeBoutonHistoriqueOuvreLaPageDuJoueurChoisi) {
    Liste({L"Machine1", L"Bob"});
    MontreFiche();
    Clique(Fiche().m_boutonHistorique);
    FenetreHistorique& page = Principale().Historique();
    EXPECT_TRUE(AttendsAffichage(&page));
    EXPECT_EQ(page.GetTitle(), "Historique de Bob");
    page.Hide();
    Pompe(30);
}

}  // namespace essais_fiche_place
