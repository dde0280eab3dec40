// The toolkit says nothing on the standard error while the window starts
// and the help opens: a critical or a warning from GTK there is a window
// laid out at a size its controls cannot take.
#include <unistd.h>

#include <cstdio>
#include <string>

#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/filefn.h>
#include <wx/notebook.h>

#include "app/MainFrame.h"
#include "commands/Identifiants.h"
#include "tests/gui/Environnement.h"
#include "tests/gui/SortieErreur.h"

namespace essais_sortie_erreur_gtk {

wxNotebook* Onglets(wxWindow* fenetre) {
    if (auto* onglets = dynamic_cast<wxNotebook*>(fenetre)) return onglets;
    for (wxWindow* enfant : fenetre->GetChildren())
        if (wxNotebook* onglets = Onglets(enfant)) return onglets;
    return nullptr;
}

TEST(SortieErreurGtk, LeDemarrageEtLAideAvecSesOngletsNeFontRienDireAGtk) {
    TSortieErreur sortie;
    MainFrame& f = NouvellePrincipale("fr_FR.UTF-8");
    ASSERT_TRUE(AttendsAffichage(&f));
    Pompe(100);
    // The game's own books, beside the program, where the tests run: their
    // index fills the index page.
    f.m_repertoireRessources = wxGetCwd();
    Commande(ID_AIDE);
    ASSERT_NE(f.m_aide, nullptr);
    wxFrame* aide = f.m_aide->GetFrame();
    ASSERT_NE(aide, nullptr);
    ASSERT_TRUE(AttendsAffichage(aide));
    // Each side page in turn, as a player looks at them.
    wxNotebook* onglets = Onglets(aide);
    ASSERT_NE(onglets, nullptr);
    for (size_t page = 0; page < onglets->GetPageCount(); ++page) {
        onglets->SetSelection(page);
        Pompe(100);
    }
    aide->Close(true);
    Pompe(50);
    const std::string texte = sortie.Rend();
    EXPECT_FALSE(CriseBoiteAOutils(texte)) << texte;
}

}  // namespace essais_sortie_erreur_gtk
