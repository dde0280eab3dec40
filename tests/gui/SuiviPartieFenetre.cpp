// Following a game in the real main window: the status line at every step,
// the last-shot marks, the computer's fleet shown at the end, the end box and
// its title, and a whole game played with the keyboard alone.
#include <functional>
#include <utility>
#include <vector>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/settings.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "app/BoiteMessage.h"
#include "app/MainFrame.h"
#include "commands/Identifiants.h"
#include "game/ChoixRegles.h"
#include "game/CoursPartie.h"
#include "game/EtatPartie.h"
#include "game/Joueur.h"
#include "game/LeconPartie.h"
#include "game/LigneEtat.h"
#include "i18n/Dictionnaire.h"
#include "model/Composition.h"
#include "model/Dimensions.h"
#include "model/Hasard.h"
#include "model/Tir.h"
#include "tests/gui/ClavierX.h"
#include "tests/gui/ClicsPartie.h"
#include "tests/gui/Environnement.h"
#include "tests/gui/VuesRendu.h"

namespace essais_suivi_partie_fenetre {

const wxColour Magenta(255, 0, 255), GrisRevele(40, 40, 40);

// The texts each language shows (the catalogue's, written out here).
struct TLangueSuivie {
    int numero;
    const wchar_t* lancer;
    const wchar_t* construis;    // the building line up to the list
    const wchar_t* deuxBateaux;  // "b0" between two ships
    const wchar_t* reste;        // what follows a refusal
    const wchar_t* terminee;
    const wchar_t* aVous;
    const wchar_t* tireEn;    // "Machine1 " + this + square
    const wchar_t* repondez;  // before the button's label
    const wchar_t* gagne;
    const wchar_t* finDePartie;
};
const TLangueSuivie Francais = {
    0,
    L"Bouton roue dentée (ou Outils > Lance une partie) pour lancer la partie",
    L"Construisez votre flottille sur « Votre grille », il reste : ",
    L"Case b0 refusée : elle toucherait deux bateaux",
    L"il reste : ",
    L"flottille terminée, maintenant on joue",
    L"À vous de tirer sur la grille de droite (clic, ou flèches et Entrée)",
    L"a tiré en ",
    L" : répondez « ",
    L" gagne",
    L"Fin de partie"};
const TLangueSuivie Anglais = {
    1,
    L"Cog button (or Tools > Start game) to start the game",
    L"Build your fleet on \u201cYour grid\u201d, still to place: ",
    L"Square b0 refused: it would touch two ships",
    L"still to place: ",
    L"fleet complete, let's play",
    L"Your turn to shoot on the right-hand grid (click, or arrow keys and Enter)",
    L"fired at ",
    L": answer \u201c",
    L" wins",
    L"Game over"};

class SuiviPartie : public FenetreTest {
public:  // the cases' functions drive the game through it
    MainFrame* f = nullptr;

    void SetUp() override {
        FenetreTest::SetUp();
        f = &Principale();
        if (LargeurGrille != TailleGrille || f->m_vueVotreGrille->m_cote != TailleGrille)
            ChoisitTaille(TailleGrille);
        FixeGraine(11);
        Joueur1().Reinitialise();
        Joueur2().Reinitialise();
        PrendAbandonDemande();  // no stop left over from another test
    }
    void TearDown() override {
        FixeReponseDialogues({});  // the test's answerer holds its locals
        if (FenetrePrincipale() && partieEnCours) Commande(ID_ARRETE);
        partieEnCours = partiePreparee = false;
        Pompe(20);  // the end box, if any
        MessagesVus();
        TDictionnaire::LangueCourante() = TLangue::Francais;
    }

    wxString Etat() const { return f->GetStatusBar()->GetStatusText(0); }

    bool Construit() { return ConstruitLaFlottille(*f); }
    // The button that tells the truth about the computer's pending shot.
    wxButton* Vraie() const {
        const int code = ReponseAttendue(Joueur2().tirEnAttente);
        return code == Coule    ? f->m_boutonCoule
               : code == Touche ? f->m_boutonTouche
                                : f->m_boutonEau;
    }
    static TCase PremiereLibre() {
        const TGrille& g = Joueur2().adversaire.grille;
        for (int l = 0; l < 10; ++l)
            for (int c = 0; c < 10; ++c)
                if (g.Case(c, l).etat == CaseVide) return g.Case(c, l);
        return g.Case(0, 0);
    }
    // The view drawn with its marks, as its paint does.
    static wxImage AvecMarques(Tgraphique& vue) { return Rendu(vue, true); }
    // How many pixels of the colour lie inside square (c, l).
    static int Pixels(const wxImage& image, const Tgraphique& vue, int c, int l,
                      const wxColour& couleur) {
        const double s = 9600.0 / vue.m_cote;
        const int x0 = PixelPlateau(200 + c * s, image.GetWidth()),
                  x1 = PixelPlateau(200 + (c + 1) * s, image.GetWidth());
        const int y0 = PixelPlateau(200 + l * s, image.GetHeight()),
                  y1 = PixelPlateau(200 + (l + 1) * s, image.GetHeight());
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += Pixel(image, x, y) == couleur;
        return n;
    }
};

TEST_F(SuiviPartie, LaLigneDEtatSuitUnePartieEntiere) {
    for (const TLangueSuivie* langue : {&Francais, &Anglais}) {
        SCOPED_TRACE(langue->numero);
        SetUp();
        TDictionnaire::LangueCourante() = static_cast<TLangue>(langue->numero);
        ASSERT_TRUE(Repeint());
        EtatAttente();
        EXPECT_EQ(Etat(), langue->lancer);

        // Building, and a refusal the log alone would hide.
        Commande(ID_LANCE);
        EXPECT_TRUE(Etat().StartsWith(langue->construis)) << Etat();
        Clique(f->m_vueVotreGrille, 0, 0);
        Clique(f->m_vueVotreGrille, 2, 0);
        Clique(f->m_vueVotreGrille, 1, 0);
        EXPECT_TRUE(Etat().StartsWith(wxString(langue->deuxBateaux) + L" \u2014 " + langue->reste))
            << Etat();
        Joueur2().Reinitialise();
        ASSERT_TRUE(Construit());
        EXPECT_EQ(Etat(), wxString(langue->terminee) + L" \u2014 " + langue->lancer);

        // The game: whose turn, which square the computer shot and which answer it expects.
        Commande(ID_LANCE);
        ASSERT_TRUE(partieEnCours);
        for (int tour = 0; partieEnCours && tour < 400; ++tour) {
            if (f->m_boutonEau->IsEnabled()) {
                const TCase c = Joueur2().tirEnAttente;
                wxButton* vraie = Vraie();
                const wxString attendu = Joueur1().nom + L" " + langue->tireEn +
                                         NomCase(c.colonne, c.ligne) + langue->repondez +
                                         vraie->GetLabel();
                ASSERT_TRUE(Etat().Contains(attendu)) << Etat() << "\n" << attendu;
                ASSERT_TRUE(Appuie(vraie));
            } else {
                if (tour > 0) {
                    ASSERT_TRUE(Etat().EndsWith(langue->aVous)) << Etat();
                }
                const TCase c = PremiereLibre();
                ASSERT_TRUE(Clique(f->m_vueGrilleConnue, c.colonne, c.ligne));
            }
        }
        ASSERT_FALSE(partieEnCours);
        EXPECT_TRUE(Etat().Contains(langue->gagne)) << Etat();
        EXPECT_TRUE(Etat().EndsWith(langue->lancer)) << Etat();

        // A language change makes the line again, in the new language.
        TDictionnaire::LangueCourante() = static_cast<TLangue>(1 - langue->numero);
        ASSERT_TRUE(Repeint());
        EXPECT_TRUE(Etat().EndsWith((langue == &Francais ? Anglais : Francais).lancer)) << Etat();
        Pompe(20);
        TearDown();
    }
}

TEST_F(SuiviPartie, LeDernierTirEstMarqueSurLesGrillesOuIlTombe) {
    ASSERT_TRUE(Construit());
    Commande(ID_LANCE);
    ASSERT_TRUE(partieEnCours);
    wxPoint avantMachine(-1, -1);
    for (int tour = 0; partieEnCours && tour < 12; ++tour) {
        if (f->m_boutonEau->IsEnabled()) {
            // The computer's shot: on the human's own grid and on the computer's picture of it.
            const TCase c = Joueur2().tirEnAttente;
            const wxPoint ici(c.colonne, c.ligne);
            EXPECT_EQ(f->m_vueVotreGrille->m_dernierTir, ici);
            EXPECT_EQ(f->m_vueVotreGrilleVue->m_dernierTir, ici);
            const wxImage image = AvecMarques(*f->m_vueVotreGrille);
            EXPECT_GT(Pixels(image, *f->m_vueVotreGrille, ici.x, ici.y, Magenta), 20);
            if (avantMachine.x >= 0 && avantMachine != ici) {
                EXPECT_EQ(
                    Pixels(image, *f->m_vueVotreGrille, avantMachine.x, avantMachine.y, Magenta), 0)
                    << "the mark left the last square";
            }
            avantMachine = ici;
            ASSERT_TRUE(Appuie(Vraie()));
        } else {
            const TCase c = PremiereLibre();
            ASSERT_TRUE(Clique(f->m_vueGrilleConnue, c.colonne, c.ligne));
            // The human's shot: on the human's picture and on the computer's own grid.
            const wxPoint ici(c.colonne, c.ligne);
            EXPECT_EQ(f->m_vueGrilleConnue->m_dernierTir, ici);
            EXPECT_EQ(f->m_vueGrilleAdversaire->m_dernierTir, ici);
            EXPECT_GT(Pixels(AvecMarques(*f->m_vueGrilleConnue), *f->m_vueGrilleConnue, ici.x,
                             ici.y, Magenta),
                      20);
        }
    }
    Commande(ID_ARRETE);
    Pompe(20);

    // A machine game marks every grid while its end box is open; once the
    // sides are emptied the marks go with them, and the next game starts
    // unmarked.
    Commande(ID_MODE_MACHINE);
    int marquees = 0;
    FixeReponseDialogues([&](wxDialog*) {
        for (Tgraphique* vue : {f->m_vueGrilleAdversaire, f->m_vueVotreGrilleVue, f->m_vueVotreGrille,
                                f->m_vueGrilleConnue})
            marquees += vue->m_dernierTir.x >= 0;
        return wxID_OK;
    });
    Commande(ID_LANCE);
    ASSERT_FALSE(partieEnCours);
    EXPECT_EQ(marquees, 4);
    for (Tgraphique* vue : {f->m_vueGrilleAdversaire, f->m_vueVotreGrilleVue, f->m_vueVotreGrille,
                            f->m_vueGrilleConnue})
        EXPECT_EQ(vue->m_dernierTir, wxPoint(-1, -1));
    Commande(ID_MODE_HOMME);
    Joueur1().Reinitialise();
    Joueur2().Reinitialise();
    ASSERT_TRUE(Construit());
    // The launch that opens the building clears the last game's marks.
    for (Tgraphique* vue : {f->m_vueGrilleAdversaire, f->m_vueVotreGrilleVue, f->m_vueVotreGrille,
                            f->m_vueGrilleConnue})
        EXPECT_EQ(vue->m_dernierTir, wxPoint(-1, -1));
    FixeGraine(5);
    Commande(ID_LANCE);
    if (f->m_boutonEau->IsEnabled()) {
        EXPECT_EQ(f->m_vueGrilleConnue->m_dernierTir, wxPoint(-1, -1))
            << "the human has not shot yet";
    } else {
        for (Tgraphique* vue : {f->m_vueGrilleAdversaire, f->m_vueVotreGrilleVue,
                                f->m_vueVotreGrille, f->m_vueGrilleConnue})
            EXPECT_EQ(vue->m_dernierTir, wxPoint(-1, -1));
    }
}

TEST_F(SuiviPartie, LaFlotteNonTrouveeEstMontreeJusquAuLancementSuivant) {
    ASSERT_TRUE(Construit());
    Commande(ID_LANCE);
    ASSERT_TRUE(partieEnCours);
    Commande(ID_ARRETE);  // the human gives up at once
    ASSERT_FALSE(partieEnCours);
    EXPECT_EQ(f->m_vueGrilleConnue->m_flotteMontree, &Joueur1().luiMeme.grille);

    // Every square of the computer's fleet is hatched, every other square is not.
    const wxImage image = AvecMarques(*f->m_vueGrilleConnue);
    int bateaux = 0;
    for (int c = 0; c < 10; ++c)
        for (int l = 0; l < 10; ++l) {
            const bool bateau = Joueur1().luiMeme.grille.Case(c, l).etat == CaseBateau;
            bateaux += bateau;
            const int hachures = Pixels(image, *f->m_vueGrilleConnue, c, l, GrisRevele);
            if (bateau)
                EXPECT_GT(hachures, 20) << c << "," << l;
            else
                EXPECT_EQ(hachures, 0) << c << "," << l;
        }
    EXPECT_EQ(bateaux, 20);
    Pompe(20);
    MessagesVus();

    Commande(ID_LANCE);  // the next game: building again
    EXPECT_EQ(f->m_vueGrilleConnue->m_flotteMontree, nullptr);
    const wxImage apres = AvecMarques(*f->m_vueGrilleConnue);
    for (int c = 0; c < 10; ++c)
        for (int l = 0; l < 10; ++l)
            EXPECT_EQ(Pixels(apres, *f->m_vueGrilleConnue, c, l, GrisRevele), 0);
}

TEST_F(SuiviPartie, LaBoiteDeFinDitQuiGagneEtPourquoiSousUnTitre) {
    struct Cas {
        const char* nom;
        std::function<void(SuiviPartie&)> joue;
        wxString debut;  // of the box's text
    };
    const Cas cas[] = {
        {"win",
         [](SuiviPartie& t) {
             // The human shoots where the computer's ships are.
             for (int tour = 0; partieEnCours && tour < 400; ++tour) {
                 if (t.f->m_boutonEau->IsEnabled()) {
                     ASSERT_TRUE(Appuie(t.Vraie()));
                     continue;
                 }
                 TCase cible = PremiereLibre();
                 for (const TBateau& b : Joueur1().luiMeme.bateaux)
                     for (const TCase* c : b.cases)
                         if (c->etat == CaseBateau) cible = *c;
                 ASSERT_TRUE(Clique(t.f->m_vueGrilleConnue, cible.colonne, cible.ligne));
             }
         },
         "Machine2 gagne : toute la flottille de Machine1 est coulée"},
        {"loss",
         [](SuiviPartie& t) {
             // The human keeps shooting the same square, and answers truthfully.
             for (int tour = 0; partieEnCours && tour < 400; ++tour) {
                 if (t.f->m_boutonEau->IsEnabled())
                     ASSERT_TRUE(Appuie(t.Vraie()));
                 else
                     ASSERT_TRUE(Clique(t.f->m_vueGrilleConnue, 0, 0));
             }
         },
         "Machine1 gagne : toute la flottille de Machine2 est coulée. Les bateaux de Machine1"},
        {"lie",
         [](SuiviPartie& t) {
             for (int tour = 0; partieEnCours && tour < 400; ++tour) {
                 if (t.f->m_boutonEau->IsEnabled())
                     ASSERT_TRUE(Appuie(t.f->m_boutonCoule));
                 else
                     ASSERT_TRUE(Clique(t.f->m_vueGrilleConnue, 0, 0));
             }
         },
         L"Tricheur! Ce bateau n'existe pas\n\nMachine1 gagne, mensonge découvert : Tricheur! Ce bateau n'existe "
         L"pas. Les bateaux de"},
        {"stop", [](SuiviPartie&) { Commande(ID_ARRETE); },
         L"Machine1 gagne : Machine2 a abandonné la partie. Les bateaux de Machine1"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        Joueur1().Reinitialise();
        Joueur2().Reinitialise();
        ASSERT_TRUE(Construit());
        FixeGraine(23);
        Commande(ID_LANCE);
        ASSERT_TRUE(partieEnCours);
        MessagesEtTitresVus();
        k.joue(*this);
        ASSERT_FALSE(partieEnCours);
        const wxString fin = Journal().Right(60);
        Pompe(30);  // the end box comes once the handler is done
        const auto boites = MessagesEtTitresVus();
        ASSERT_FALSE(boites.empty());
        EXPECT_TRUE(boites.back().first.StartsWith(k.debut)) << boites.back().first;
        EXPECT_EQ(boites.back().second, "Fin de partie");
        // And what the game taught the computer about the human's layout,
        // in the box and on the status line.
        const wxString lecon = LeconPartie(wxString(k.nom) == "win");
        EXPECT_TRUE(lecon.StartsWith(L"L'ordinateur a lu votre flotte : une flotte ")) << lecon;
        EXPECT_TRUE(boites.back().first.EndsWith("\n\n" + lecon)) << boites.back().first;
        EXPECT_TRUE(Etat().Contains(lecon)) << Etat();
        // Every other box has the title the game gives the checks' boxes.
        for (size_t i = 0; i + 1 < boites.size(); ++i) {
            EXPECT_EQ(boites[i].second, "Message") << boites[i].first;
            // The check that ended the game has no box of its own: the end box gives its message.
            EXPECT_FALSE(boites[i].first.StartsWith("Tricheur!")) << boites[i].first;
        }
        EXPECT_TRUE(fin.EndsWith(" gagne\n")) << "the log keeps its lines";
    }
}

TEST(SuiviVue, LesCasesToucheesDeLaFlotteDuJoueurSontEnCouleur) {
    // Only the human's own fleet: the computer's fleet and the pictures keep
    // the silver face and the pressed bevel.
    struct Cas {
        bool machine, propre;
        wxColour face;
    };
    const Cas cas[] = {{false, true, wxColour(255, 140, 0)},
                       {true, true, wxColour(192, 192, 192)},
                       {false, false, wxColour(192, 192, 192)}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(testing::Message() << k.machine << k.propre);
        TCadreVue cadre;
        TCase cases[TailleMaxGrille][TailleMaxGrille];
        for (int c = 0; c < 10; ++c)
            for (int l = 0; l < 10; ++l) cases[c][l] = TCase{CaseVide, c, l, nullptr};
        cases[3][6].etat = CaseTouchee;
        cases[4][6].etat = CaseBateau;
        Tgraphique* vue = cadre.Grille(10, 500, 500);
        vue->m_cases = cases;
        vue->ConfigureGrille(k.machine, k.propre);
        const wxImage image = Rendu(*vue);
        const int y = PixelPlateau(200 + 6.5 * 960, 500);
        EXPECT_EQ(Pixel(image, PixelPlateau(200 + 3.5 * 960, 500), y), k.face);
        EXPECT_EQ(Pixel(image, PixelPlateau(200 + 4.5 * 960, 500), y), wxColour(192, 192, 192))
            << "intact";
        // Still pressed in: dark on the left.
        EXPECT_EQ(Pixel(image, PixelPlateau(200 + 3.08 * 960, 500), y), wxColour(128, 128, 128));
    }
}

TEST_F(SuiviPartie, LaBoiteDUnePartieMachineEstAssezLargePourSonTitre) {
    for (int langue : {0, 1, 2}) {
        SCOPED_TRACE(langue);
        TDictionnaire::LangueCourante() = static_cast<TLangue>(langue);
        Commande(ID_MODE_MACHINE);
        Commande(ID_LANCE);
        const auto boites = MessagesEtTitresVus();
        ASSERT_EQ(boites.size(), 1u);
        const auto& [texte, titre] = boites[0];
        EXPECT_EQ(titre, TDictionnaire().Traduit(L"Fin de partie"));
        EXPECT_TRUE(texte.EndsWith(TDictionnaire().Traduit(L"gagne"))) << texte;
        // The box as the game lays it out: the title in a bold font, and room
        // for the title bar's buttons beside it.
        wxFont police = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Bold();
        int largeurTitre = 0, largeurTexte = 0;
        f->GetTextExtent(titre, &largeurTitre, nullptr, nullptr, nullptr, &police);
        f->GetTextExtent(texte, &largeurTexte, nullptr, nullptr, nullptr, &police);
        const wxSize taille = TailleBoiteMessage(f, texte, titre);
        EXPECT_GE(taille.x, largeurTitre + 120) << titre;
        EXPECT_GE(taille.x, largeurTexte) << texte;
        Commande(ID_MODE_HOMME);
    }
}

// Real key presses, through the display server as a player's keyboard sends them.
class PartieAuClavier : public SuiviPartie {
public:
    wxUIActionSimulator clavier;

    // A key pressed, then the window given the time to show its effect, and
    // no more: a game takes hundreds of keys.
    bool Touche(int code, const std::function<bool()>& effet, int modificateurs = wxMOD_NONE) {
        if (!FrappeX(code, modificateurs == wxMOD_SHIFT)) clavier.Char(code, modificateurs);
        return AttendsQue(effet);
    }
    // The keyboard cursor of the focused grid walked to (c, l) with the arrows.
    void VaSur(Tgraphique* vue, int c, int l) {
        for (int pas = 0; pas < 40 && vue->m_curseur != wxPoint(c, l); ++pas) {
            const wxPoint ici = vue->m_curseur;
            Touche(ici.x < c ? WXK_RIGHT : ici.x > c ? WXK_LEFT : ici.y < l ? WXK_DOWN : WXK_UP,
                   [&] { return vue->m_curseur != ici; });
        }
    }
    bool Focus(wxWindow* w) const { return wxWindow::FindFocus() == w; }
};

TEST_F(PartieAuClavier, UnePartieEntiereConstruiteTireeEtRepondueAuClavier) {
    f->Raise();
    ASSERT_TRUE(AttendsQue([&] { return f->IsActive(); }, 2000)) << "the window has the keyboard";
    Commande(ID_LANCE);  // the start command, as its menu item or tool gives it
    ASSERT_TRUE(AttendsQue([&] { return wxWindow::FindFocus() == f->m_vueVotreGrille; }))
        << "the construction grid takes the focus";
    for (const auto& [c, l] : Flottille) {
        VaSur(f->m_vueVotreGrille, c, l);
        ASSERT_EQ(f->m_vueVotreGrille->m_curseur, wxPoint(c, l));
        Touche(WXK_SPACE, [&] { return Joueur2().luiMeme.grille.Case(c, l).etat == CaseBateau; });
        ASSERT_EQ(Joueur2().luiMeme.grille.Case(c, l).etat, CaseBateau) << c << "," << l;
    }
    ASSERT_TRUE(FlotteComplete(Joueur2().luiMeme.bateaux));

    Commande(ID_LANCE);
    ASSERT_TRUE(partieEnCours);
    bool tabulations = false;
    for (int tour = 0; partieEnCours && tour < 400; ++tour) {
        // The focus follows the open input once the handler is done.
        AttendsQue([&] {
            return f->m_boutonEau->IsEnabled() ? Focus(f->m_boutonEau) : Focus(f->m_vueGrilleConnue);
        }, 1000);
        if (!tabulations && f->m_vueGrilleConnue->IsEnabled()) {
            // Tab leaves the grid for the next control that takes input, Shift+Tab comes back.
            ASSERT_EQ(wxWindow::FindFocus(), f->m_vueGrilleConnue);
            Touche(WXK_TAB, [&] { return !Focus(f->m_vueGrilleConnue); });
            EXPECT_NE(wxWindow::FindFocus(), f->m_vueGrilleConnue);
            Touche(WXK_TAB, [&] { return Focus(f->m_vueGrilleConnue); }, wxMOD_SHIFT);
            EXPECT_EQ(wxWindow::FindFocus(), f->m_vueGrilleConnue);
            tabulations = true;
        }
        if (f->m_boutonEau->IsEnabled()) {
            ASSERT_EQ(wxWindow::FindFocus(), f->m_boutonEau) << "the answers take the focus";
            // Tab goes from one answer to the next; Space presses the focused one.
            wxButton* vraie = Vraie();
            for (int pas = 0; pas < 2 && !Focus(vraie); ++pas) {
                wxWindow* ici = wxWindow::FindFocus();
                Touche(WXK_TAB, [&] { return !Focus(ici); });
            }
            ASSERT_EQ(wxWindow::FindFocus(), vraie);
            const wxString avant = Journal();
            ASSERT_TRUE(Touche(WXK_SPACE, [&] { return Journal() != avant; })) << "the answer was given";
        } else {
            ASSERT_EQ(wxWindow::FindFocus(), f->m_vueGrilleConnue)
                << "the shooting grid takes the focus";
            const TCase cible = PremiereLibre();
            VaSur(f->m_vueGrilleConnue, cible.colonne, cible.ligne);
            const wxString avant = Journal();
            ASSERT_TRUE(Touche(WXK_RETURN, [&] { return Journal() != avant; })) << "the shot was fired";
        }
    }
    ASSERT_FALSE(partieEnCours);
    EXPECT_FALSE(Journal().Contains("Tricheur!"));
    EXPECT_TRUE(Journal().EndsWith(" gagne\n"));
}

// Pictures of a whole game at each step, in the three languages, written
// only when QUELMOR_CAPTURES names a folder (for looking at, and for the README).
TEST_F(SuiviPartie, CapturesDUnePartieDansLesTroisLangues) {
    wxString dossier;
    if (!wxGetEnv("QUELMOR_CAPTURES", &dossier) || dossier.empty())
        GTEST_SKIP() << "QUELMOR_CAPTURES not set";
    wxUIActionSimulator().MouseMove(1270, 1010);  // no tooltip over the window
    auto capture = [&](int langue, const char* etape) {
        Repeint();
        f->Update();
        Pompe(150);
        const wxRect r = f->GetScreenRect();
        const wxString fichier = wxString::Format("%s/%d-%s.png", dossier, langue, etape);
        const wxString commande = wxString::Format("import -window root -crop %dx%d+%d+%d %s",
                                                   r.width, r.height, r.x, r.y, fichier);
        EXPECT_EQ(wxExecute(commande, wxEXEC_SYNC), 0) << commande;
    };
    for (int langue : {0, 1, 2}) {
        SetUp();
        f->SetSize(wxRect(0, 0, 1000, 700));
        TDictionnaire::LangueCourante() = static_cast<TLangue>(langue);
        Commande(ID_LANCE);
        Clique(f->m_vueVotreGrille, 0, 0);
        Clique(f->m_vueVotreGrille, 2, 0);
        Clique(f->m_vueVotreGrille, 1, 0);
        capture(langue, "1-refus");
        Joueur2().Reinitialise();
        ASSERT_TRUE(Construit());
        capture(langue, "2-flottille");
        FixeGraine(3);
        Commande(ID_LANCE);
        bool reponse = false, tir = false;
        for (int tour = 0; partieEnCours && tour < 400; ++tour) {
            if (f->m_boutonEau->IsEnabled()) {
                if (tour > 30 && !reponse) {
                    capture(langue, "3-reponse");
                    reponse = true;
                }
                ASSERT_TRUE(Appuie(Vraie()));
            } else {
                if (tour > 30 && !tir) {
                    capture(langue, "4-tir");
                    tir = true;
                }
                // Every other shot wasted, so that the computer wins and its fleet is shown.
                const TCase c =
                    tour % 4 == 0 ? PremiereLibre() : Joueur2().adversaire.grille.Case(0, 0);
                ASSERT_TRUE(Clique(f->m_vueGrilleConnue, c.colonne, c.ligne));
            }
        }
        Pompe(30);
        MessagesVus();
        capture(langue, "5-fin");
        TearDown();
    }
}

}  // namespace essais_suivi_partie_fenetre
