// The help as a fresh start opens it: its pictures, and its own controls in
// the game's language.
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/notebook.h>

#include "app/MainFrame.h"
#include "commands/Identifiants.h"
#include "i18n/Dictionnaire.h"
#include "tests/gui/Environnement.h"

namespace essais_fenetre_aide {

// Every error and warning the toolkit logs while it lives.
class TErreursNotees : public wxLog {
public:
    TErreursNotees() : m_avant(wxLog::SetActiveTarget(this)) {}
    ~TErreursNotees() override { wxLog::SetActiveTarget(m_avant); }
    std::vector<wxString> erreurs;

protected:
    void DoLogTextAtLevel(wxLogLevel niveau, const wxString& texte) override {
        if (niveau <= wxLOG_Warning) erreurs.push_back(texte);
    }

private:
    wxLog* m_avant;
};

wxNotebook* Onglets(wxWindow* fenetre) {
    if (auto* onglets = dynamic_cast<wxNotebook*>(fenetre)) return onglets;
    for (wxWindow* enfant : fenetre->GetChildren())
        if (wxNotebook* onglets = Onglets(enfant)) return onglets;
    return nullptr;
}

void FermeAide(MainFrame& f) {
    if (f.m_aide && f.m_aide->GetFrame()) {
        f.m_aide->GetFrame()->Close(true);
        Pompe(50);
    }
}

TEST_F(FenetreTest, LAideMontreSesImagesDesLePremierDemarrage) {
    // As at a first start: no help built yet, and nothing has read a PNG
    // picture (an earlier test may have shown the disclaimer).
    MainFrame& f = NouvellePrincipale("fr_FR.UTF-8");
    ASSERT_EQ(f.m_aide, nullptr);
    if (wxImageHandler* png = wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::RemoveHandler(png->GetName());
    ASSERT_EQ(wxImage::FindHandler(wxBITMAP_TYPE_PNG), nullptr);
    TErreursNotees notees;
    Commande(ID_AIDE);
    ASSERT_NE(f.m_aide, nullptr);
    // A page with pictures: the window, its grids and squares.
    f.m_aide->Display("fenetre.html");
    Pompe(200);
    EXPECT_NE(wxImage::FindHandler(wxBITMAP_TYPE_PNG), nullptr);
    EXPECT_TRUE(notees.erreurs.empty()) << notees.erreurs.front();
    EXPECT_TRUE(MessagesVus().empty());
    FermeAide(f);
}

TEST_F(FenetreTest, LesCommandesDeLAideParlentLaLangueDuJeu) {
    // No help built yet, so that it reads the books named below.
    MainFrame& f = NouvellePrincipale("fr_FR.UTF-8");
    ASSERT_EQ(f.m_aide, nullptr);
    // The game's own books, beside the program, where the tests run: the
    // test program itself lives in a folder of its own.
    f.m_repertoireRessources = wxGetCwd();
    struct Cas {
        int langue;
        const wchar_t* contenu;
        const wchar_t* recherche;
        const wchar_t* titre;  // the window's title, before the page's
    };
    // The toolkit's own catalogue; English is its own language.
    for (const Cas c : {Cas{0, L"Table des matières", L"Chercher", L"Aide : "},
                        Cas{2, L"Contenidos", L"Buscar", L"Ayuda: "}, Cas{1, L"Contents", L"Search", L"Help: "},
                        Cas{0, L"Table des matières", L"Chercher", L"Aide : "}}) {
        SCOPED_TRACE(c.langue);
        TDictionnaire::LangueCourante() = static_cast<TLangue>(c.langue);
        Commande(ID_AIDE);
        ASSERT_NE(f.m_aide->GetFrame(), nullptr);
        wxNotebook* onglets = Onglets(f.m_aide->GetFrame());
        ASSERT_NE(onglets, nullptr);
        ASSERT_GE(onglets->GetPageCount(), 3u);
        EXPECT_EQ(onglets->GetPageText(0), c.contenu);
        EXPECT_EQ(onglets->GetPageText(2), c.recherche);
        EXPECT_TRUE(AttendsQue([&f, &c] { return f.m_aide->GetFrame()->GetTitle().StartsWith(c.titre); }))
            << f.m_aide->GetFrame()->GetTitle();
        FermeAide(f);
    }
}

}  // namespace essais_fenetre_aide
