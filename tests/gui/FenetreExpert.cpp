// The "Adversaire expert" item of the Outils menu: its label in the three
// languages, and its state kept between two runs of the window.
#include <wx/menu.h>

#include <filesystem>

#include "ai/Expert.h"
#include "app/MainFrame.h"
#include "app/Repertoires.h"
#include "commands/Identifiants.h"
#include "tests/gui/Environnement.h"

namespace {
// What a click on the checkable item sends: the item's new state.
void Clique(bool coche) {
    MainFrame& f = Principale();
    f.GetMenuBar()->Check(ID_EXPERT, coche);
    wxCommandEvent evenement(wxEVT_MENU, ID_EXPERT);
    evenement.SetInt(coche ? 1 : 0);
    evenement.SetEventObject(&f);
    f.GetEventHandler()->ProcessEvent(evenement);
}
}  // namespace

TEST_F(FenetreTest, AdversaireExpertRelabelliseDansLesTroisLangues) {
    wxMenuBar* barre = Principale().GetMenuBar();
    ASSERT_NE(barre->FindItem(ID_EXPERT), nullptr);
    EXPECT_TRUE(barre->FindItem(ID_EXPERT)->IsCheckable());
    const std::pair<int, const char*> langues[] = {
        {ID_ENGLISH, "Expert opponent"}, {ID_ESPAGNOL, "Adversario experto"}, {ID_FRANCAIS, "Adversaire expert"}};
    for (const auto& [langue, libelle] : langues) {
        Commande(langue);
        ASSERT_TRUE(Repeint());
        EXPECT_EQ(barre->GetLabel(ID_EXPERT), wxString::FromUTF8(libelle));
    }
}

TEST_F(FenetreTest, AdversaireExpertGardeSonEtatAuRedemarrage) {
    EXPECT_FALSE(Principale().GetMenuBar()->IsChecked(ID_EXPERT)) << "off by default";
    EXPECT_FALSE(AdversaireExpert());
    Clique(true);
    EXPECT_TRUE(AdversaireExpert());

    // A new run: the level comes back from the file beside the profiles.
    AdversaireExpert() = false;
    MainFrame& f = NouvellePrincipale("fr_FR.UTF-8");
    EXPECT_TRUE(f.GetMenuBar()->IsChecked(ID_EXPERT));
    EXPECT_TRUE(AdversaireExpert());

    Clique(false);
    AdversaireExpert() = true;
    MainFrame& g = NouvellePrincipale("fr_FR.UTF-8");
    EXPECT_FALSE(g.GetMenuBar()->IsChecked(ID_EXPERT));
    EXPECT_FALSE(AdversaireExpert());
    // The next tests find the data folder as a first start leaves it.
    std::filesystem::remove((RepertoireProfils() + "/" + FichierNiveau).ToStdString(wxConvFile));
}
