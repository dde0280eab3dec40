// The menu bar and the toolbar of the main window, built with French texts;
// the relabelling puts them into the current language.
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include "app/MainFrame.h"
#include "commands/AnnulationConstruction.h"
#include "commands/Expert.h"
#include "commands/FlotteToutePrete.h"
#include "commands/Historique.h"
#include "commands/Identifiants.h"
#include "commands/Images.h"

// Builds five menus from left to right. Append hands each one to the bar, which then owns and
// deletes it, so nothing is freed here. The bar is attached to the window only once it is full.
void MainFrame::ConstruitMenus() {
    auto* barre = new wxMenuBar();

    auto* fichiers = new wxMenu();
    fichiers->Append(ID_OUVRIR, "&Ouvrir", "Charge un fichier");
    fichiers->Append(ID_ENREGISTRER, "&Enregistrer", "Sauve le fichier en cours");
    fichiers->Append(ID_ENREGISTRER_SOUS, "Enregistrer &sous...", "Sauv sous un nouveau nom");
    fichiers->AppendSeparator();
    // The text after the tab is the accelerator, not part of the label; a relabelling that dropped
    // it would drop the shortcut too.
    fichiers->Append(ID_QUITTER, "Quit\tAlt-F4", "Quit the application");
    barre->Append(fichiers, "Fichiers");

    auto* outils = new wxMenu();
    outils->Append(ID_QUALITES, wxString::FromUTF8("&Qualités de la grille"),
                   wxString::FromUTF8("&Qualités de la grille"));
    outils->AppendSeparator();
    outils->AppendCheckItem(ID_LANCE, "Lance une partie", "Lance une partie");
    // Start state: no game running, so Lance is clear and Arrête ticked. Check items are
    // independent of each other, so ticking one does not clear the other; code that changes the
    // state must set both.
    outils->Check(ID_LANCE, false);
    outils->AppendCheckItem(ID_ARRETE, wxString::FromUTF8("Arrête"), wxString::FromUTF8("Arrête"));
    outils->Check(ID_ARRETE, true);
    outils->AppendSeparator();
    // The helpers append at the end of the menu, so the order of these calls is the order the
    // player sees. The fleet helper also adds its own separator.
    AjouteArticlesFlotte(outils);
    AjouteArticlesAnnulation(outils);
    outils->Append(ID_PERSONNALITE, wxString::FromUTF8("&Personnalité"),
                   wxString::FromUTF8("personnalité"));
    AjouteArticleHistorique(outils);
    AjouteArticleExpert(outils);
    barre->Append(outils, "Outils");

    auto* mode = new wxMenu();
    // Adjacent radio items form one group, and the toolkit ticks the first: the bar starts on
    // machine against human. A separator or a plain item put between these three would split the
    // group.
    mode->AppendRadioItem(ID_MODE_HOMME, "Machine <-> &homme", "Machine / homme");
    mode->AppendRadioItem(ID_MODE_SERIE, "Machine / Machine (100)", "Machine / Machine (200 parties)");
    mode->AppendRadioItem(ID_MODE_MACHINE, "Machine / Machine", "Machine / Machine");
    barre->Append(mode, "Mode");

    auto* langue = new wxMenu();
    // These are check items, not radio items, so the toolkit does not keep them exclusive, and
    // none is ticked here. The tick for the current language has to be set, and the old one
    // cleared, by other code.
    langue->AppendCheckItem(ID_FRANCAIS, wxString::FromUTF8("Français"),
                            wxString::FromUTF8("Version Française"));
    langue->AppendCheckItem(ID_ENGLISH, "English", "English version");
    langue->AppendCheckItem(ID_ESPAGNOL, "Castellano", wxString::FromUTF8("Versión Castellana"));
    barre->Append(langue, "Langue");

    auto* aide = new wxMenu();
    aide->Append(ID_AVERTISSEMENT, "Avertissement", "Avertissement");
    aide->Append(ID_APROPOS, "About\tF1", "Show info about this application");
    aide->Append(ID_AIDE, "Aide", "Aide sur quelmor");
    barre->Append(aide, "Aide");

    SetMenuBar(barre);
}

// Builds the toolbar with the menu's identifiers, so a click on a tool reaches the same handler as
// its menu item. The order of the calls is the order on screen, and the bar is realized after the
// last tool.
void MainFrame::ConstruitOutils() {
    // The handler list is shared by the whole program, so the XPM handler is added only if it is
    // not there yet; wxImage then owns it.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_XPM)) wxImage::AddHandler(new wxXPMHandler);
    wxToolBar* barre = CreateToolBar(wxTB_HORIZONTAL | wxBORDER_NONE, ID_BARRE_OUTILS, "toolbar");

    const wxBitmap ouvrir = ImageOutil(Dessin::Ouvrir);
    const wxBitmap enregistrer = ImageOutil(Dessin::Enregistrer);
    const wxBitmap arrete = ImageOutil(Dessin::Arrete);
    const wxBitmap lance = ImageOutil(Dessin::Lance);
    const wxBitmap francais = ImageOutil(Dessin::Francais);
    const wxBitmap english = ImageOutil(Dessin::English);
    const wxBitmap espagnol = ImageOutil(Dessin::Espagnol);
    const wxBitmap personnalite = ImageOutil(Dessin::Personnalite);
    const wxBitmap aide = ImageOutil(Dessin::Aide);
    const wxBitmap quitter = ImageOutil(Dessin::Quitter);
    // The size comes from the first picture and holds for the whole bar, so the pictures should
    // share it. It has to be set before Realize.
    barre->SetToolBitmapSize(ouvrir.GetSize());

    const wxString sauve = "Sauve le fichier en cours";
    const wxString arreteTexte = wxString::FromUTF8("Arrête");
    const wxString francaisTexte = wxString::FromUTF8("Français");
    const wxString espagnolTexte = wxString::FromUTF8("español");
    const wxString personnaliteTexte = wxString::FromUTF8("Personnalité");

    barre->AddTool(ID_OUVRIR, "&Ouvrir", ouvrir, wxNullBitmap, wxITEM_NORMAL, "&Ouvrir");
    barre->AddTool(ID_ENREGISTRER, sauve, enregistrer, wxNullBitmap, wxITEM_NORMAL, sauve);
    barre->AddSeparator();
    // Adjacent radio tools form one group in which pressing one releases the other. The first
    // starts pressed, so Arrête comes before Lance to agree with the ticks in the menu.
    barre->AddTool(ID_ARRETE, arreteTexte, arrete, arrete, wxITEM_RADIO, arreteTexte);
    barre->AddTool(ID_LANCE, "Lance une partie", lance, lance, wxITEM_RADIO, "Lance une partie");
    barre->AddSeparator();
    AjouteOutilsFlotte(barre);
    // A second radio group, cut off from the first by the separators and the plain fleet tools.
    // Français starts pressed because it is added first.
    barre->AddTool(ID_FRANCAIS, francaisTexte, francais, francais, wxITEM_RADIO, francaisTexte);
    barre->AddTool(ID_ENGLISH, "English", english, english, wxITEM_RADIO, "English");
    barre->AddTool(ID_ESPAGNOL, espagnolTexte, espagnol, espagnol, wxITEM_RADIO, espagnolTexte);
    barre->AddSeparator();
    barre->AddTool(ID_PERSONNALITE, personnaliteTexte, personnalite, wxNullBitmap, wxITEM_NORMAL,
                   personnaliteTexte);
    AjouteOutilExpert(barre);
    barre->AddSeparator();
    barre->AddTool(ID_AIDE, "Aide", aide, wxNullBitmap, wxITEM_NORMAL, "Aide");
    barre->AddSeparator();
    barre->AddTool(ID_QUITTER, "Quitter", quitter, wxNullBitmap, wxITEM_NORMAL, "Sortie");

    // Realize lays out the tools added so far; a tool added after it needs another call to appear
    // properly.
    barre->Realize();
    SetToolBar(barre);
}
