// The "Adversaire expert" item of the Outils menu: its label in the three
// languages, and its state kept between two runs of the window.
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include <filesystem>

#include "ai/Expert.h"
#include "app/MainFrame.h"
#include "app/Repertoires.h"
#include "commands/Identifiants.h"
#include "tests/gui/Environnement.h"

namespace essais_fenetre_expert {

// What a click on the checkable item sends: the item's new state.
void Clique(bool coche) {
    MainFrame& f = Principale();
    f.GetMenuBar()->Check(ID_EXPERT, coche);
    wxCommandEvent evenement(wxEVT_MENU, ID_EXPERT);
    evenement.SetInt(coche ? 1 : 0);
    evenement.SetEventObject(&f);
    f.GetEventHandler()->ProcessEvent(evenement);
}

TEST_F(FenetreTest, AdversaireExpertRelabelliseDansLesTroisLangues) {
    wxMenuBar* barre = Principale().GetMenuBar();
    ASSERT_NE(barre->FindItem(ID_EXPERT), nullptr);
    EXPECT_TRUE(barre->FindItem(ID_EXPERT)->IsCheckable());
    const struct {
        int langue;
        const char *libelle, *aide;
    } langues[] = {
        {ID_ENGLISH, "Expert opponent", "The computer aims using all it learned of how you lay out your fleet"},
        {ID_ESPAGNOL, "Adversario experto", "El ordenador apunta con todo lo que aprendió de cómo coloca usted su flota"},
        {ID_FRANCAIS, "Adversaire expert", "L'ordinateur vise avec tout ce qu'il a appris de votre façon de disposer"}};
    for (const auto& l : langues) {
        Commande(l.langue);
        ASSERT_TRUE(Repeint());
        EXPECT_EQ(barre->GetLabel(ID_EXPERT), wxString::FromUTF8(l.libelle));
        // The menu's help says what the item changes, in the same language.
        EXPECT_TRUE(barre->GetHelpString(ID_EXPERT).StartsWith(wxString::FromUTF8(l.aide)))
            << barre->GetHelpString(ID_EXPERT);
    }
}

TEST_F(FenetreTest, AdversaireExpertSAnnonceSurLaBarreDEtat) {
    wxStatusBar* etat = Principale().GetStatusBar();
    ASSERT_NE(etat, nullptr);
    const wxString avant = etat->GetStatusText(0);
    Clique(true);
    EXPECT_EQ(etat->GetStatusText(0),
              wxString::FromUTF8("Adversaire expert activé : l'ordinateur vise avec tout ce qu'il a appris de vous — ") +
                  avant);
    // Switched again, the line says the new state only, before what it said.
    Clique(false);
    EXPECT_EQ(etat->GetStatusText(0),
              wxString::FromUTF8("Adversaire expert désactivé : l'ordinateur vise comme d'habitude — ") + avant);
    // And in the language chosen afterwards.
    Commande(ID_ENGLISH);
    ASSERT_TRUE(Repeint());
    EXPECT_TRUE(etat->GetStatusText(0).StartsWith("Expert opponent off: the computer aims as usual — "))
        << etat->GetStatusText(0);
    Commande(ID_FRANCAIS);
    ASSERT_TRUE(Repeint());
}

// The level in sight: a toggle on the toolbar beside the menu item, the two
// always showing one state, whichever the player used.
TEST_F(FenetreTest, AdversaireExpertABasculeSurLaBarreDOutils) {
    MainFrame& f = Principale();
    wxToolBar* outils = f.GetToolBar();
    wxToolBarToolBase* outil = outils->FindById(ID_EXPERT);
    ASSERT_NE(outil, nullptr);
    EXPECT_EQ(outil->GetKind(), wxITEM_CHECK);
    EXPECT_FALSE(outil->IsToggled());
    // A click on the tool, as the toolkit gives it: toggled, then the command.
    for (bool etat : {true, false}) {
        SCOPED_TRACE(etat);
        outils->ToggleTool(ID_EXPERT, etat);
        ClicOutil(ID_EXPERT);
        EXPECT_EQ(AdversaireExpert(), etat);
        EXPECT_EQ(f.GetMenuBar()->IsChecked(ID_EXPERT), etat);
    }
    // The menu item moves the tool too.
    Clique(true);
    EXPECT_TRUE(outils->GetToolState(ID_EXPERT));
    Clique(false);
    EXPECT_FALSE(outils->GetToolState(ID_EXPERT));
    std::filesystem::remove((RepertoireProfils() + "/" + FichierNiveau).ToStdString(wxConvFile));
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

}  // namespace essais_fenetre_expert
