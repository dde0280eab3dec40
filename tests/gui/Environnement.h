// Shared ground for the window tests (quelmor_gui_tests).
//
// Environnement.cpp holds the one main() of the executable. Before any test it
//   - points XDG_DATA_HOME at a fresh temporary folder (removed at the end), so
//     the tests never read or write the player's own profiles;
//   - sets LANG=fr_FR.UTF-8 (and clears LC_ALL, LC_MESSAGES), so the window
//     starts in French;
//   - starts the toolkit once with the game's own application object,
//     ProjetdeBaseApp, whose OnInit builds and shows the real MainFrame, and
//     activates an event loop that the helpers below run by hand;
//   - turns toolkit assertion failures into test failures and sends the
//     toolkit's log messages to stderr instead of message boxes.
//
// In a test:
//   #include "tests/gui/Environnement.h"
//   TEST_F(FenetreTest, Something) {          // or derive your own fixture
//       MainFrame& f = Principale();          // the real main window
//       Commande(ID_ENGLISH);                 // as a menu item or tool does
//       Repeint();                            // waits for the real OnPaint
//       EXPECT_EQ(f.GetTitle(), "Battleships");
//   }
// FenetreTest::SetUp puts the game back to how a fresh start leaves it
// (French, no game, machine-against-human, straight ships, 10 squares, empty
// log, nothing learned unsaved, the status line's first text, card and About
// window hidden), building a new main window if a test
// closed the previous one.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/string.h>

class MainFrame;
class wxWindow;

// The main window as the game sees it; built anew if there is none.
MainFrame& Principale();
// Closes the current main window for good (waits for its destruction) and
// builds a new one, started with the given LANG value.
MainFrame& NouvellePrincipale(const char* lang);
// Waits until the current main window is destroyed; false on timeout.
bool AttendsDestruction(int delaiMs = 3000);

// Runs the event loop (pending events, idle work, pending deletions).
void Pompe(int dureeMs = 50);
// Runs the event loop until condition() holds or the delay is over.
bool AttendsQue(const std::function<bool()>& condition, int delaiMs = 3000);
// Asks the main window for a full repaint and waits until OnPaint has run
// its relabelling (m_majLibelles cleared) and the layout has settled.
bool Repeint();

// Waits until a top-level window shown with Show() is really on screen and
// the server's notice of it has been handled: a window hidden before that
// notice arrives is marked shown again by the toolkit (a user cannot be that
// quick, a test can).
bool AttendsAffichage(wxWindow* fenetre, int delaiMs = 3000);

// Sends a command the way a menu item or a tool click arrives.
void Commande(int identifiant);
// Clicks a tool of the main window's toolbar.
void ClicOutil(int identifiant);

// The whole log.
wxString Journal();

// Modal dialogs never block a test: a hook answers them before they show.
// Message boxes are answered OK (questions No) and their texts kept; other dialogs (file
// dialogs...) are cancelled unless a test gives its own answer.
class wxDialog;
void FixeReponseDialogues(std::function<int(wxDialog*)> reponse);  // {} = default
// The message boxes' texts since the last call, oldest first.
std::vector<wxString> MessagesVus();
// The same boxes with their titles: (text, title), oldest first.
std::vector<std::pair<wxString, wxString>> MessagesEtTitresVus();

// The folder used as XDG_DATA_HOME for this run.
const wxString& DossierDonnees();

class FenetreTest : public ::testing::Test {
protected:
    void SetUp() override;
};
