// The About window: kept, shown and hidden, never destroyed by its own
// close box.
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "app/MainFrame.h"
#include "commands/APropos.h"
#include "commands/Identifiants.h"
#include "commands/Images.h"
#include "tests/gui/Environnement.h"

namespace essais_fenetre_a_propos {

// Opens the About window by command, closes it first with its own button and then with Close(),
// and expects the same object hidden and still alive. A second test walks its sizers from the
// outer box inwards to check the fixed contents.
TEST_F(FenetreTest, FermerEtCaseDeFermetureCachentSansDetruire) {
    MainFrame& f = Principale();
    APropos* apropos = &f.FenetreAPropos();
    const wxPoint position = apropos->GetPosition();

    Commande(ID_APROPOS);
    ASSERT_TRUE(AttendsAffichage(apropos));
    auto* fermer = wxDynamicCast(apropos->FindWindow(ID_FERMER_APROPOS), wxButton);
    ASSERT_NE(fermer, nullptr);
    wxCommandEvent clic(wxEVT_BUTTON, ID_FERMER_APROPOS);
    clic.SetEventObject(fermer);
    fermer->GetEventHandler()->ProcessEvent(clic);
    // The notice is posted: the window goes once the loop has run.
    EXPECT_TRUE(apropos->IsShown());
    EXPECT_TRUE(AttendsQue([apropos] { return !apropos->IsShown(); }));

    Commande(ID_APROPOS);
    ASSERT_TRUE(AttendsAffichage(apropos));
    // Close() returns true only if the close event was handled and not vetoed, so hiding must
    // count as a completed close.
    EXPECT_TRUE(apropos->Close());
    EXPECT_TRUE(AttendsQue([apropos] { return !apropos->IsShown(); }));
    // Destroying a top-level window is deferred to the loop: these turns would carry out a
    // deletion wrongly asked for.
    Pompe(50);
    EXPECT_EQ(f.m_apropos, apropos);
    EXPECT_FALSE(apropos->IsBeingDeleted());

    Commande(ID_APROPOS);
    // No wait here: opening acts within the command itself, unlike the button's posted notice.
    EXPECT_TRUE(apropos->IsShown());
    EXPECT_EQ(apropos->GetPosition(), position);
}

TEST_F(FenetreTest, ContenuDeAPropos) {
    APropos* apropos = &Principale().FenetreAPropos();
    EXPECT_EQ(apropos->GetParent(), &Principale());
    auto* cadre = dynamic_cast<wxStaticBoxSizer*>(apropos->GetSizer());
    ASSERT_NE(cadre, nullptr);
    EXPECT_EQ(cadre->GetStaticBox()->GetLabel(),
              wxString::FromUTF8(QUELMOR_AUTEUR) + " " + wxString::FromUTF8(QUELMOR_VILLE));
    ASSERT_EQ(cadre->GetItemCount(), 2u);
    // size_t(0) picks the overload by index; a bare 0 would also fit those taking a pointer.
    wxSizer* gauche = cadre->GetItem(size_t(0))->GetSizer();
    wxSizer* droite = cadre->GetItem(size_t(1))->GetSizer();
    ASSERT_NE(gauche, nullptr);
    ASSERT_NE(droite, nullptr);
    EXPECT_NE(wxDynamicCast(gauche->GetItem(size_t(0))->GetWindow(), wxPanelArdoise), nullptr);
    EXPECT_EQ(droite->GetItemCount(), 4u);
    EXPECT_EQ(ImageAPropos().GetSize(), wxSize(100, 96));
    EXPECT_EQ(IconeJeu().GetSize(), wxSize(16, 16));
}

}  // namespace essais_fenetre_a_propos
