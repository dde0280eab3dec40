#include "commands/Expert.h"

#include <wx/menu.h>
#include <wx/toolbar.h>

#include "ai/Expert.h"
#include "app/MainFrame.h"
#include "app/Repertoires.h"
#include "commands/Identifiants.h"
#include "commands/Images.h"
#include "game/LigneEtat.h"

const wchar_t* const AideExpert =
    L"L'ordinateur vise avec tout ce qu'il a appris de votre façon de disposer la flotte ; "
    L"les règles et l'apprentissage ne changent pas";

namespace {
std::string CheminNiveau() {
    return (RepertoireProfils() + "/" + FichierNiveau).ToStdString(wxConvFile);
}
}  // namespace

void AjouteArticleExpert(wxMenu* outils) {
    LitNiveau(CheminNiveau());
    outils->AppendSeparator();
    // Created in French, relabelled in place like every other item.
    outils->AppendCheckItem(ID_EXPERT, "Adversaire expert", AideExpert);
    outils->Check(ID_EXPERT, AdversaireExpert());
}

void AjouteOutilExpert(wxToolBar* barre) {
    const wxBitmap image = ImageOutil(Dessin::Expert);
    barre->AddCheckTool(ID_EXPERT, "Adversaire expert", image, wxNullBitmap, "Adversaire expert", AideExpert);
    barre->ToggleTool(ID_EXPERT, AdversaireExpert());
}

void MainFrame::OnExpert(wxCommandEvent& event) {
    // Only how the computer chooses its shots changes, from its next shot on.
    AdversaireExpert() = event.IsChecked();
    // The menu item and the tool show one state, whichever was used.
    if (GetMenuBar() && GetMenuBar()->FindItem(ID_EXPERT)) GetMenuBar()->Check(ID_EXPERT, AdversaireExpert());
    if (GetToolBar()) GetToolBar()->ToggleTool(ID_EXPERT, AdversaireExpert());
    EcritNiveau(CheminNiveau());
    EtatExpert(AdversaireExpert());
}
