// Esc, caught by the application before any window sees it.
#include <wx/app.h>
#include <wx/textctrl.h>

#include "app/MainFrame.h"
#include "game/EtatPartie.h"
#include "tests/gui/Environnement.h"

namespace {
wxKeyEvent Touche(wxEventType type, int code) {
    wxKeyEvent evenement(type);
    evenement.m_keyCode = code;
    return evenement;
}
}  // namespace

TEST_F(FenetreTest, SeuleLaPressionDEchapArreteLaPartie) {
    MainFrame& f = Principale();
    modeHumain = false;
    struct Cas {
        wxEventType type;
        int code;
        bool arrete;
    };
    const Cas cas[] = {
        {wxEVT_KEY_UP, WXK_ESCAPE, false}, {wxEVT_CHAR, WXK_ESCAPE, false},
        {wxEVT_CHAR_HOOK, WXK_ESCAPE, false}, {wxEVT_KEY_DOWN, 'A', false},
        {wxEVT_KEY_DOWN, WXK_RETURN, false}, {wxEVT_KEY_DOWN, WXK_ESCAPE, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.code);
        f.m_journal->Clear();
        interruption = false;
        wxKeyEvent evenement = Touche(c.type, c.code);
        evenement.SetEventObject(f.m_journal);
        const int filtre = wxTheApp->FilterEvent(evenement);
        EXPECT_EQ(filtre, c.arrete ? wxEventFilter::Event_Processed : wxEventFilter::Event_Skip);
        EXPECT_EQ(interruption, c.arrete);
        EXPECT_EQ(Journal(), c.arrete ? "Partie interrompue\n" : "");
    }
}

TEST_F(FenetreTest, EchapArriveParLaFileDesEvenements) {
    // The way the toolkit delivers it: through any window's event handler.
    MainFrame& f = Principale();
    modeHumain = false;
    wxKeyEvent evenement = Touche(wxEVT_KEY_DOWN, WXK_ESCAPE);
    evenement.SetEventObject(f.m_journal);
    EXPECT_TRUE(f.m_journal->GetEventHandler()->ProcessEvent(evenement));
    EXPECT_TRUE(interruption);
    EXPECT_EQ(Journal(), "Partie interrompue\n");
}

TEST(Echap, SansFenetrePrincipaleRienNArrive) {
    // A disclaimer splash may outlive the main window and still get keys.
    Principale().Destroy();
    ASSERT_TRUE(AttendsDestruction());
    modeHumain = false;
    interruption = false;
    wxKeyEvent evenement = Touche(wxEVT_KEY_DOWN, WXK_ESCAPE);
    EXPECT_EQ(wxTheApp->FilterEvent(evenement), wxEventFilter::Event_Skip);
    EXPECT_FALSE(interruption);
    Principale();
}
