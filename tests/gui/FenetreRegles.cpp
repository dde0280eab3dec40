// The rule boxes: one log line per choice, in the language of the moment,
// and the model follows at once.
#include <wx/radiobox.h>
#include <wx/textctrl.h>

#include "app/MainFrame.h"
#include "game/Joueur.h"
#include "i18n/Dictionnaire.h"
#include "model/Composition.h"
#include "model/Dimensions.h"
#include "tests/gui/Environnement.h"
#include "views/Tgraphique.h"

namespace essais_fenetre_regles {

// SetSelection alone sends no event in wxWidgets, so the event a click would send is built by
// hand. ProcessEvent runs the handler before returning, which lets the tests check the model and
// the log on the very next line.
void Choisit(wxRadioBox* choix, int selection) {
    choix->SetSelection(selection);
    wxCommandEvent evenement(wxEVT_RADIOBOX, choix->GetId());
    evenement.SetEventObject(choix);
    evenement.SetInt(selection);
    choix->GetEventHandler()->ProcessEvent(evenement);
}

// `langue` is cast to TLangue, and `forme` is compared with Numero(FormeBateaux) once the choice
// is made.
struct CasForme {
    int langue;
    int selection;
    int forme;
    const wchar_t* ligne;
};
// Each row picks another entry than the row before it, so from the second row on every choice is a
// real change of shape.
const CasForme casFormes[] = {
    {0, 1, 1, L"Nouvelle forme des bateaux:tordue\n"},
    {0, 2, 2, L"Nouvelle forme des bateaux:libre\n"},
    {0, 0, 0, L"Nouvelle forme des bateaux:traditionnelle\n"},
    {1, 2, 2, L"new shape for boats:free-style\n"},
    {1, 1, 1, L"new shape for boats:bent\n"},
    {1, 0, 0, L"new shape for boats:regular\n"},
    // The Spanish text has no colon.
    {2, 1, 1, L"Nueva forma de barcostorcido\n"},
    {2, 2, 2, L"Nueva forma de barcoslibre\n"},
    {2, 0, 0, L"Nueva forma de barcosTradicional\n"},
};

// `selection` is the position in the box and `taille` the side it stands for: 0 gives 5, 1 gives
// 10, 2 gives 12. The log pads the side to two characters, hence the double space before 5.
struct CasGrille {
    int langue;
    int selection;
    int taille;
    const wchar_t* ligne;
};
const CasGrille casGrilles[] = {
    {0, 0, 5, L"Nouvelle grille :  5\n"},
    {0, 2, 12, L"Nouvelle grille : 12\n"},
    {1, 0, 5, L"new grid size :  5\n"},
    {1, 1, 10, L"new grid size : 10\n"},
    {2, 2, 12, L"Tipo de reja alterado : 12\n"},
    {2, 1, 10, L"Tipo de reja alterado : 10\n"},
};

TEST_F(FenetreTest, FormeDesBateaux) {
    MainFrame& f = Principale();
    for (const CasForme& c : casFormes) {
        SCOPED_TRACE(c.ligne);
        TDictionnaire::LangueCourante() = static_cast<TLangue>(c.langue);
        // Emptied for each row, so that the equality below also fails on a second line or a
        // leftover one.
        f.m_journal->Clear();
        Choisit(f.m_choixForme, c.selection);
        EXPECT_EQ(Numero(FormeBateaux), c.forme);
        EXPECT_EQ(Journal(), c.ligne);
    }
}

TEST_F(FenetreTest, TailleDeLaGrille) {
    MainFrame& f = Principale();
    for (const CasGrille& c : casGrilles) {
        SCOPED_TRACE(c.ligne);
        TDictionnaire::LangueCourante() = static_cast<TLangue>(c.langue);
        f.m_journal->Clear();
        // Something on every grid, to see the size change clear it.
        for (TGrille* g : {&Joueur1().luiMeme.grille, &Joueur1().adversaire.grille,
                           &Joueur2().luiMeme.grille, &Joueur2().adversaire.grille})
            g->Case(1, 2).etat = CaseTouchee;
        Choisit(f.m_choixGrille, c.selection);
        EXPECT_EQ(TailleGrille, c.taille);
        EXPECT_EQ(Journal(), c.ligne);
        // Cell (1, 2) lies within even the 5 x 5 grid, so it can be read back after any of the
        // changes.
        for (TGrille* g : {&Joueur1().luiMeme.grille, &Joueur1().adversaire.grille,
                           &Joueur2().luiMeme.grille, &Joueur2().adversaire.grille})
            EXPECT_EQ(g->Case(1, 2).etat, CaseVide) << g->nom;
        // The four views must take the new side as well, not only the grids of the model.
        for (Tgraphique* v : {f.m_vueGrilleAdversaire, f.m_vueVotreGrilleVue, f.m_vueVotreGrille,
                              f.m_vueGrilleConnue})
            EXPECT_EQ(v->m_cote, c.taille);
    }
}

TEST_F(FenetreTest, CompositionSuitLaTaille) {
    MainFrame& f = Principale();
    Choisit(f.m_choixGrille, 0);
    // Kept in a local because the next choice changes CompositionAttendue.
    const auto pour5 = CompositionAttendue;
    Choisit(f.m_choixGrille, 2);
    const auto pour12 = CompositionAttendue;
    Choisit(f.m_choixGrille, 1);
    // The fleet differs between 5 and 12, but going from 12 to 10 leaves it the same.
    EXPECT_NE(pour5, pour12);
    EXPECT_EQ(CompositionAttendue, pour12);
}

}  // namespace essais_fenetre_regles
