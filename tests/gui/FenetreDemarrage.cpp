// What a start leaves on screen: the language taken from the system, the
// controls' first states, the folders and the default profile file.
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include <wx/button.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/MainFrame.h"
#include "app/Repertoires.h"
#include "app/SansOpenGL.h"
#include "commands/APropos.h"
#include "i18n/Dictionnaire.h"
#include "personalities/FichePerso.h"
#include "game/PersonnalitesEnJeu.h"
#include "tests/gui/Environnement.h"
#include "views/Tgraphique.h"

namespace essais_fenetre_demarrage {

// Checks what a newly built main window holds: its language, its controls' first states, the
// picture its radio buttons make on screen, and the profile and resource folders it works with.
// Windows are rebuilt under a chosen LANG, while the folder functions are given their inputs
// directly. Language and environment belong to the whole process, so the tests that change them
// put French or the saved value back at the end.
struct CasLangue {
    const char* lang;
    int langue;
    const char* titre;
};
// The number is the dictionary's column: 0 for French, 1 for English. Only fr_FR gives French
// here; German, which has no column in this table, falls to English.
const CasLangue casLangues[] = {
    {"fr_FR.UTF-8", 0, "Bataille navale"},
    {"en_US.UTF-8", 1, "Battleships"},
    {"de_DE.UTF-8", 1, "Battleships"},
    // French, but not as used in France.
    {"fr_CA.UTF-8", 1, "Battleships"},
};

TEST(Demarrage, TitreDansLaLangueDuSystemeDesLePremierRepeint) {
    for (const CasLangue& c : casLangues) {
        SCOPED_TRACE(c.lang);
        MainFrame& f = NouvellePrincipale(c.lang);
        EXPECT_EQ(Colonne(TDictionnaire::LangueCourante()), c.langue);
        // The title is still the French one given at construction until the first repaint relabels
        // it, so reading it earlier would fail the English rows.
        ASSERT_TRUE(AttendsQue([&f] { return !f.m_majLibelles; })) << "no first repaint";
        EXPECT_EQ(f.GetTitle(), c.titre);
    }
    NouvellePrincipale("fr_FR.UTF-8");
}

TEST(Demarrage, TextesCreesEnFrancaisJusquAuPremierRepeint) {
    // Sets LANG for the window built by hand below; this first one is only in the way and is
    // destroyed.
    NouvellePrincipale("en_US.UTF-8");
    FenetrePrincipale()->Destroy();
    ASSERT_TRUE(AttendsDestruction());
    // Never shown, so never repainted.
    auto* f = new MainFrame();
    EXPECT_EQ(TDictionnaire::LangueCourante(), TLangue::Anglais);
    // Still pending: the language is already English, but only a repaint turns the texts from
    // French, and this window gets none.
    EXPECT_TRUE(f->m_majLibelles);
    EXPECT_EQ(f->GetTitle(), "Bataille navale");
    EXPECT_EQ(f->m_boutonEau->GetLabel(), "A l'eau!");
    EXPECT_EQ(f->m_texteEchap->GetLabel(), "Echap pour interrompre");
    f->Destroy();
    ASSERT_TRUE(AttendsDestruction());
    NouvellePrincipale("fr_FR.UTF-8");
}

TEST_F(FenetreTest, EtatDesControlesAuDepart) {
    // A new window, because SetUp has already set the selections and cleared the log of the
    // current one.
    MainFrame& f = NouvellePrincipale("fr_FR.UTF-8");
    // The states below are those after the first relabelling, which also disables the Escape text.
    ASSERT_TRUE(AttendsQue([&f] { return !f.m_majLibelles; }));
    EXPECT_EQ(f.m_choixForme->GetSelection(), 0);
    EXPECT_EQ(f.m_choixGrille->GetSelection(), 1);
    EXPECT_EQ(f.m_choixGrille->GetString(0), "5  cases");
    EXPECT_TRUE(f.m_choixForme->IsEnabled());
    EXPECT_TRUE(f.m_choixGrille->IsEnabled());
    for (wxButton* b : {f.m_boutonEau, f.m_boutonTouche, f.m_boutonCoule})
        EXPECT_FALSE(b->IsEnabled()) << b->GetLabel();
    EXPECT_EQ(f.m_boutonCoule->GetLabel(), L"coulé");
    for (Tgraphique* v : {f.m_vueGrilleAdversaire, f.m_vueVotreGrilleVue, f.m_vueVotreGrille,
                          f.m_vueGrilleConnue}) {
        EXPECT_FALSE(v->IsEnabled());
        EXPECT_FALSE(v->m_graphe);
        EXPECT_TRUE(v->m_visible);
    }
    EXPECT_FALSE(f.m_vueVotreGrille->m_machine);
    EXPECT_TRUE(f.m_vueGrilleAdversaire->m_machine);
    EXPECT_TRUE(f.m_vueGrilleAdversaire->m_propre);
    EXPECT_FALSE(f.m_vueGrilleConnue->m_propre);
    // Disabled from the first relabelling on: no series runs.
    EXPECT_FALSE(f.m_texteEchap->IsEnabled());
    // Nothing on screen needs them: built when first asked for.
    EXPECT_EQ(f.m_apropos, nullptr);
    EXPECT_EQ(f.m_fiche, nullptr);
    EXPECT_EQ(f.m_aide, nullptr);
    EXPECT_TRUE(f.m_journal->HasFlag(wxTE_MULTILINE));
    EXPECT_FALSE(f.m_journal->IsEditable());
    EXPECT_EQ(f.GetMinSize(), wxSize(300, 200));
}

// The screen's pixels over a rectangle, read back from the X server
// through the toolkit (already loaded with the window library).
wxImage CaptureEcran(const wxRect& r) {
    // The casts must match the real C signatures by hand: the compiler cannot check functions
    // looked up by name.
    auto racine = reinterpret_cast<void* (*)()>(dlsym(RTLD_DEFAULT, "gdk_get_default_root_window"));
    auto lit = reinterpret_cast<void* (*)(void*, int, int, int, int)>(
        dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_from_window"));
    auto pixels =
        reinterpret_cast<unsigned char* (*)(void*)>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_pixels"));
    auto pas = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_rowstride"));
    auto canaux =
        reinterpret_cast<int (*)(void*)>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_n_channels"));
    auto lache = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_DEFAULT, "g_object_unref"));
    // An invalid image tells the caller that nothing could be read; its IsOk() check then fails
    // the test.
    if (!racine || !lit || !pixels || !pas || !canaux || !lache) return wxImage();
    void* capture = lit(racine(), r.x, r.y, r.width, r.height);
    if (!capture) return wxImage();
    wxImage image(r.width, r.height);
    const unsigned char* p = pixels(capture);
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
            // Rows may be padded and pixels may have 3 or 4 bytes, so both steps are asked for.
            // With 3 channels and a row step of 32, pixel (2, 1) starts at byte 32 + 6 = 38.
            const unsigned char* q = p + y * pas(capture) + x * canaux(capture);
            image.SetRGB(x, y, q[0], q[1], q[2]);
        }
    // The capture belongs to the caller, and p points into it, so it is released only after the
    // last pixel is copied.
    lache(capture);
    return image;
}

// The chosen radio button as the screen shows it: the pixels of the
// theme's blue, and whether the middle of them is light (its dot).
struct TBoutonChoisi {
    wxRect bleu;
    bool point = false;
    // Bounds the box to the size of one button. Blue left on two buttons 40 pixels apart would
    // make a box over 40 high and be refused; an empty box, width 0, is refused too.
    bool UnSeul() const { return bleu.width >= 10 && bleu.width <= 20 && bleu.height <= 20; }
};

// Grows one box around every pixel with strong blue and weak red, then tests the 3x3 pixels at its
// centre. White is strong in red as well, so the dot is not counted as blue but still lies inside
// the box. A box of 14x14 at (5, 40) has its centre at (12, 47).
TBoutonChoisi BoutonChoisi(const wxImage& image) {
    TBoutonChoisi b;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetBlue(x, y) > 200 && image.GetRed(x, y) < 110)
                b.bleu = b.bleu.IsEmpty() ? wxRect(x, y, 1, 1) : b.bleu.Union(wxRect(x, y, 1, 1));
    // No blue at all: point stays false and UnSeul() fails on the empty box.
    if (b.bleu.IsEmpty()) return b;
    const wxPoint centre(b.bleu.x + b.bleu.width / 2, b.bleu.y + b.bleu.height / 2);
    b.point = true;
    for (int dx : {-1, 0, 1})
        for (int dy : {-1, 0, 1}) {
            const int x = centre.x + dx, y = centre.y + dy;
            // The weakest channel must pass 200 in all nine pixels, so one bluish or dark pixel is
            // enough to say there is no dot.
            b.point = b.point && std::min({image.GetRed(x, y), image.GetGreen(x, y),
                                           image.GetBlue(x, y)}) > 200;
        }
    return b;
}

// The chosen size's radio button is filled with the theme's blue and shows
// its white dot in the middle; the others show neither.
TEST_F(FenetreTest, LeBoutonRadioChoisiMontreSonPoint) {
    MainFrame& f = Principale();
    // Below any row of the image, so the first choice passes the "lower than the last" test.
    int hautPrecedent = -1;
    for (int choix : {0, 1, 2}) {
        SCOPED_TRACE(choix);
        f.m_choixGrille->SetSelection(choix);
        ASSERT_TRUE(Repeint());
        // Tests run side by side on one display: another one's window may
        // cover this one for a while.
        TBoutonChoisi b;
        // At least 2 seconds in all: 20 tries of 100 ms each, leaving as soon as one capture is
        // right.
        for (int essai = 0; essai < 20; ++essai) {
            f.Raise();
            f.Update();
            Pompe(100);
            const wxImage image = CaptureEcran(f.m_choixGrille->GetScreenRect());
            ASSERT_TRUE(image.IsOk());
            b = BoutonChoisi(image);
            // The height check refuses an old picture: the previous choice still on screen would
            // also be one button with a dot, but no lower than before.
            if (b.UnSeul() && b.point && b.bleu.y > hautPrecedent) break;
        }
        // After 20 failed tries b holds the last capture, and these checks say which condition it
        // missed.
        ASSERT_TRUE(b.UnSeul()) << "blue over " << b.bleu.width << "x" << b.bleu.height;
        EXPECT_TRUE(b.point) << "no dot";
        EXPECT_GT(b.bleu.y, hautPrecedent);
        hautPrecedent = b.bleu.y;
    }
    // Back to 10 squares. SetSelection sends no event, so the game's rules never followed the
    // changes above.
    f.m_choixGrille->SetSelection(1);
}

TEST(Demarrage, ProfilsParDefautCreesDansLeDossierDeDonnees) {
    const wxString dossier = DossierDonnees() + "/quelmor";
    const wxString fichier = dossier + "/default.qelmor";
    // Removed so that the new window has to create the file itself.
    wxRemoveFile(fichier);
    MainFrame& f = NouvellePrincipale("fr_FR.UTF-8");
    // A first start: no profile yet, and no word about it.
    EXPECT_EQ(Journal(), "");
    EXPECT_FALSE(PersonnalitesModifiees());
    EXPECT_EQ(f.m_fichier, "default.qelmor");
    EXPECT_EQ(f.m_repertoire, dossier);
    EXPECT_EQ(f.CheminProfils(), fichier);
    ASSERT_TRUE(wxFileExists(fichier));
    // The two built-in personalities, 140 bytes each.
    EXPECT_EQ(wxFileName::GetSize(fichier), wxULongLong(280));
}

struct CasProfils {
    const char* xdg;
    const char* maison;
    const char* attendu;
};
// An absolute first folder wins; otherwise .local/share under the home folder is used. "quelmor"
// is added in both cases.
const CasProfils casProfils[] = {
    {"/tmp/donnees", "/home/jo", "/tmp/donnees/quelmor"},
    {"", "/home/jo", "/home/jo/.local/share/quelmor"},
    // A relative setting is not to be used.
    {"donnees", "/home/jo", "/home/jo/.local/share/quelmor"},
};

TEST(Demarrage, DossierDesProfils) {
    for (const CasProfils& c : casProfils)
        EXPECT_EQ(RepertoireProfils(c.xdg, c.maison), c.attendu) << c.xdg;
}

TEST(Demarrage, RessourcesAupresDuProgrammeQuandLAideYEst) {
    const wxString programme = DossierDonnees() + "/programme";
    wxFileName::Mkdir(programme, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    EXPECT_EQ(RepertoireRessources(programme, "/usr/share/quelmor"), "/usr/share/quelmor");
    // An empty file is enough, since only its presence changes the answer between the two calls.
    // The temporary wxFile closes it at once.
    wxFile().Create(programme + "/quelmorfrahlp.zip");
    EXPECT_EQ(RepertoireRessources(programme, "/usr/share/quelmor"), programme);
}

TEST(SansOpenGL, LeReglageDuJoueurResteEtLeNotreNeSeTransmetPas) {
    const char* avant = std::getenv("GDK_GL");
    // Copied, because the pointer from getenv may no longer be valid once the variable is changed.
    const std::string sauve = avant ? avant : "";
    struct Cas {
        const char* duJoueur;  // nullptr: not set
        bool posee;
        const char* pendant;
    };
    // A variable set to an empty text still counts as the player's choice: EcarteOpenGL() returns
    // false and leaves it, and only the unset case gets "disable".
    for (const Cas& c : {Cas{nullptr, true, "disable"}, Cas{"always", false, "always"},
                         Cas{"", false, ""}}) {
        SCOPED_TRACE(c.duJoueur ? c.duJoueur : "(not set)");
        if (c.duJoueur) setenv("GDK_GL", c.duJoueur, 1);
        else unsetenv("GDK_GL");
        EXPECT_EQ(EcarteOpenGL(), c.posee);
        ASSERT_NE(std::getenv("GDK_GL"), nullptr);
        EXPECT_STREQ(std::getenv("GDK_GL"), c.pendant);
        // Takes back only what was put there by EcarteOpenGL(): "always" stays "always", while the
        // added "disable" goes and the variable is unset again.
        OublieEcartOpenGL();
        if (c.duJoueur) EXPECT_STREQ(std::getenv("GDK_GL"), c.duJoueur);
        else EXPECT_EQ(std::getenv("GDK_GL"), nullptr);
    }
    // main() set this variable before the toolkit started, so the value found at the beginning is
    // restored, or its absence.
    if (avant) setenv("GDK_GL", sauve.c_str(), 1);
    else unsetenv("GDK_GL");
}

}  // namespace essais_fenetre_demarrage
