// Every command of the main window goes through this one table: a tool and
// its menu item share an identifier, hence a handler.
#include "app/MainFrame.h"
#include "commands/Identifiants.h"

wxBEGIN_EVENT_TABLE(MainFrame, wxFrame)
    EVT_PAINT(MainFrame::OnPaint)
    EVT_CLOSE(MainFrame::OnClose)
    EVT_NAVIGATION_KEY(MainFrame::OnNavigation)
    EVT_RADIOBOX(ID_FORME, MainFrame::OnForme)
    EVT_RADIOBOX(ID_GRILLE, MainFrame::OnGrille)
    EVT_MENU(ID_QUITTER, MainFrame::OnQuit)
    EVT_MENU(ID_OUVRIR, MainFrame::OnOuvrir)
    EVT_MENU(ID_ENREGISTRER, MainFrame::OnEnregistrer)
    EVT_MENU(ID_ENREGISTRER_SOUS, MainFrame::OnEnregistrerSous)
    EVT_MENU(ID_AVERTISSEMENT, MainFrame::OnAvertissement)
    EVT_MENU(ID_APROPOS, MainFrame::OnAPropos)
    EVT_MENU(ID_AIDE, MainFrame::OnAide)
    EVT_MENU(ID_QUALITES, MainFrame::OnQualites)
    EVT_MENU(ID_LANCE, MainFrame::OnLance)
    EVT_MENU(ID_ARRETE, MainFrame::OnArreteCommande)
    EVT_MENU(ID_PERSONNALITE, MainFrame::OnPersonnalite)
    EVT_MENU(ID_FRANCAIS, MainFrame::OnFrancais)
    EVT_MENU(ID_ENGLISH, MainFrame::OnEnglish)
    EVT_MENU(ID_ESPAGNOL, MainFrame::OnEspagnol)
    EVT_MENU(ID_MODE_HOMME, MainFrame::OnModeHumain)
    EVT_MENU(ID_MODE_MACHINE, MainFrame::OnModeMachine)
    EVT_MENU(ID_MODE_SERIE, MainFrame::OnModeSerie)
    EVT_BUTTON(ID_EAU, MainFrame::OnAlEau)
    EVT_BUTTON(ID_TOUCHE, MainFrame::OnTouche)
    EVT_BUTTON(ID_COULE, MainFrame::OnCoule)
    EVT_BUTTON(ID_FERMER_APROPOS, MainFrame::OnFermeture)
    // The About window's closing notice comes with identifier 0.
    EVT_BUTTON(wxID_ANY, MainFrame::OnFermeture)
    // Esc belongs to an open menu.
    EVT_MENU_OPEN(MainFrame::OnMenuOuvert)
    EVT_MENU_CLOSE(MainFrame::OnMenuFerme)
wxEND_EVENT_TABLE()
