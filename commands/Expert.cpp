#include "commands/Expert.h"

#include <wx/menu.h>

#include "ai/Expert.h"
#include "app/MainFrame.h"
#include "app/Repertoires.h"
#include "commands/Identifiants.h"

namespace {
std::string CheminNiveau() {
    return (RepertoireProfils() + "/" + FichierNiveau).ToStdString(wxConvFile);
}
}  // namespace

void AjouteArticleExpert(wxMenu* outils) {
    LitNiveau(CheminNiveau());
    outils->AppendSeparator();
    // Created in French, relabelled in place like every other item.
    outils->AppendCheckItem(ID_EXPERT, "Adversaire expert", "Adversaire expert");
    outils->Check(ID_EXPERT, AdversaireExpert());
}

void MainFrame::OnExpert(wxCommandEvent& event) {
    // Only how the computer chooses its shots changes, from its next shot on.
    AdversaireExpert() = event.IsChecked();
    EcritNiveau(CheminNiveau());
}
