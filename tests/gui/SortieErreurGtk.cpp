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

namespace essais_sortie_erreur_gtk {

// Everything written on the standard error while it lives, the process's
// own descriptor 2 included (GLib writes there directly).
class TSortieErreur {
public:
    TSortieErreur() : m_fichier(std::tmpfile()) {
        std::fflush(stderr);
        m_avant = dup(2);
        if (m_fichier) dup2(fileno(m_fichier), 2);
    }
    ~TSortieErreur() { Rend(); }
    // Gives the descriptor back and returns what was written.
    std::string Rend() {
        std::string texte;
        if (m_avant < 0) return texte;
        std::fflush(stderr);
        dup2(m_avant, 2);
        close(m_avant);
        m_avant = -1;
        if (!m_fichier) return texte;
        std::rewind(m_fichier);
        char tampon[4096];
        for (size_t n; (n = std::fread(tampon, 1, sizeof tampon, m_fichier)) > 0;) texte.append(tampon, n);
        std::fclose(m_fichier);
        m_fichier = nullptr;
        std::fputs(texte.c_str(), stderr);  // still seen in the test's output
        return texte;
    }

private:
    std::FILE* m_fichier;
    int m_avant = -1;
};

// GLib's own lines: "(program:pid): Gtk-CRITICAL **: ...".
bool CriseBoiteAOutils(const std::string& texte) {
    return texte.find("-CRITICAL **") != std::string::npos || texte.find("-WARNING **") != std::string::npos;
}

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
