// The windows the main window opens on demand: the About window, the
// personality card and the help. None of them shows at start, so each is
// built the first time it is asked for and kept from then on; the window
// opens sooner and lighter for it.
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/image.h>
#include <wx/sysopt.h>

#include "app/ChargeurAide.h"
#include "app/MainFrame.h"
#include "commands/APropos.h"
#include "game/Joueur.h"
#include "i18n/RetraduitFenetre.h"
#include "personalities/FichePerso.h"

namespace {
// Registered once per process: the file system keeps every handler it is given.
void AjouteLecteurArchives() {
    static const bool fait = [] {
        wxFileSystem::AddHandler(new wxArchiveFSHandler);
        return true;
    }();
    (void)fait;
}

// The help pages show PNG pictures; the disclaimer may have registered the
// handler already (the toolkit keeps one per type).
void AjouteLecteurPng() {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
}
}  // namespace

APropos& MainFrame::FenetreAPropos() {
    if (!m_apropos) {
        m_apropos = new APropos(this, wxNewId());
        m_apropos->Hide();
        // Built with French texts: into the language chosen meanwhile.
        RetraduitFenetre(m_apropos);
    }
    return *m_apropos;
}

FichePerso& MainFrame::Fiche() {
    if (!m_fiche) {
        m_fiche = new FichePerso(this, wxNewId(), &Joueur1().luiMeme.personnalite,
                                 &Joueur2().luiMeme.personnalite);
        m_fiche->Hide();
        RetraduitFenetre(m_fiche);
    }
    return *m_fiche;
}

wxHtmlHelpController* MainFrame::Aide(std::wstring& raison) {
    if (!m_aide) {
        const TModuleAide* module = ModuleAide(raison);
        if (!module) return nullptr;
        AjouteLecteurArchives();
        AjouteLecteurPng();
        // The help pages are HTML whatever the system's MIME table says of
        // their extension (some map .htm to XHTML, which the help shows as text).
        wxSystemOptions::SetOption("filesys.no-mimetypesmanager", 1);
        m_aide = module->cree(this, m_repertoireRessources);
    }
    return m_aide;
}
