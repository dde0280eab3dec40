// What the screen shows at the moments a player looks hardest, read back
// from the X server: the computer's shot framed while it waits for the
// answer, the final position of a machine game under its end box, no frame
// left on emptied grids, and a caught lie ending in one box that fits the
// window, its square marked on the player's grid.
#include <cstdlib>
#include <functional>
#include <iterator>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include "app/MainFrame.h"
#include "commands/Identifiants.h"
#include "game/ChoixRegles.h"
#include "game/CoursPartie.h"
#include "game/EtatPartie.h"
#include "game/Joueur.h"
#include "game/LigneEtat.h"
#include "i18n/Dictionnaire.h"
#include "model/Bateau.h"
#include "model/Composition.h"
#include "model/Dimensions.h"
#include "model/Grille.h"
#include "model/Hasard.h"
#include "model/Tir.h"
#include "tests/gui/ClicsPartie.h"
#include "tests/gui/Ecran.h"
#include "tests/gui/Environnement.h"

namespace essais_ecran_partie {

const wxColour Magenta(255, 0, 255);
const wxColour JauneContredit(255, 215, 0);
// What a player waits at most before looking: the window has painted by then.
constexpr int DelaiRegard = 1000;

class EcranPartie : public FenetreTest {
protected:
    MainFrame* f = nullptr;

    void SetUp() override {
        FenetreTest::SetUp();
        f = &Principale();
        Joueur1().Reinitialise();
        Joueur2().Reinitialise();
        PrendAbandonDemande();
    }
    void TearDown() override {
        FixeReponseDialogues({});  // the test's answerer holds its locals
        if (FenetrePrincipale() && partieEnCours) Commande(ID_ARRETE);
        partieEnCours = partiePreparee = false;
        Pompe(20);
        MessagesVus();
        if (TailleGrille != 10) ChoisitTaille(10);
        f->m_choixGrille->SetSelection(1);
        Commande(ID_MODE_HOMME);
    }

    std::vector<Tgraphique*> Vues() const {
        return {f->m_vueGrilleAdversaire, f->m_vueVotreGrilleVue, f->m_vueVotreGrille, f->m_vueGrilleConnue};
    }

    // A human game begun with a fleet the program lays out for the human.
    void LancePartieHumaine(int taille, int graine) {
        ChoisitTaille(taille);
        f->m_choixGrille->SetSelection(taille == 5 ? 0 : taille == 10 ? 1 : 2);
        ASSERT_TRUE(Repeint());
        Commande(ID_MODE_HOMME);
        Commande(ID_LANCE);  // the building starts
        FixeGraine(graine);
        Joueur2().PlaceFlottille();
        ASSERT_TRUE(FlotteComplete(Joueur2().luiMeme.bateaux));
        Commande(ID_LANCE);
        ASSERT_TRUE(partieEnCours);
    }

    // The button that tells the truth about the computer's pending shot.
    wxButton* Vraie() const {
        const int code = ReponseAttendue(Joueur2().tirEnAttente);
        return code == Coule ? f->m_boutonCoule : code == Touche ? f->m_boutonTouche : f->m_boutonEau;
    }

    // A square of the computer's fleet not hit yet, or the first unknown one.
    static TCase Cible() {
        for (const TBateau& b : Joueur1().luiMeme.bateaux)
            for (const TCase* c : b.cases)
                if (c->etat == CaseBateau) return *c;
        return Inconnue();
    }
    // The first square of the human's picture not shot yet.
    static TCase Inconnue() {
        const TGrille& g = Joueur2().adversaire.grille;
        for (int l = 0; l < HauteurGrille; ++l)
            for (int c = 0; c < LargeurGrille; ++c)
                if (g.Case(c, l).etat == CaseVide) return g.Case(c, l);
        return g.Case(0, 0);
    }
};

// Two pixels alike but for the rounding of a smoothed edge: the screen's
// background is rasterised by the display, a whole drawing by the program.
bool Proches(const wxColour& a, const wxColour& b) {
    const int seuil = 32;  // of 255: any two of the board's colours differ by 64 or more
    return std::abs(a.Red() - b.Red()) <= seuil && std::abs(a.Green() - b.Green()) <= seuil &&
           std::abs(a.Blue() - b.Blue()) <= seuil;
}

// The board of a view on the screen against the same board drawn whole from
// the game as it stands: the share of pixels that differ. (The labels around
// it are drawn by another text renderer on the screen.)
double Ecart(Tgraphique& vue) {
    const wxImage ecran = Ecran(vue);
    const wxImage attendu = Rendu(vue, true);
    if (!ecran.IsOk() || ecran.GetSize() != attendu.GetSize()) return 1;
    const int x0 = PixelPlateau(0, ecran.GetWidth()), x1 = PixelPlateau(10000, ecran.GetWidth());
    const int y0 = PixelPlateau(0, ecran.GetHeight()), y1 = PixelPlateau(10000, ecran.GetHeight());
    int differents = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) differents += !Proches(Pixel(ecran, x, y), Pixel(attendu, x, y));
    return static_cast<double>(differents) / ((x1 - x0) * (y1 - y0));
}

TEST_F(EcranPartie, ChaqueTirEnAttenteEstEncadreSurLEcranDansLesTroisTailles) {
    for (const int taille : {5, 10, 12}) {
        SCOPED_TRACE(taille);
        ASSERT_NO_FATAL_FAILURE(LancePartieHumaine(taille, 31));
        int attentesMachine = 0, attentesHumain = 0;
        for (int tour = 0; partieEnCours && tour < 2 * taille * taille; ++tour) {
            if (f->m_boutonEau->IsEnabled()) {
                // The computer's shot waits: framed where it fell, on the
                // human's grid, and nowhere else, within a moment.
                const TCase c = Joueur2().tirEnAttente;
                wxImage image;
                AttendsQue([&] {
                    image = Ecran(*f->m_vueVotreGrille);
                    return PixelsCase(image, *f->m_vueVotreGrille, c.colonne, c.ligne, Magenta) > 10 &&
                           PixelsCase(image, *f->m_vueVotreGrille, c.colonne, c.ligne, Magenta, true) == 0;
                }, DelaiRegard);
                ASSERT_GT(PixelsCase(image, *f->m_vueVotreGrille, c.colonne, c.ligne, Magenta), 10)
                    << "shot " << NomCase(c.colonne, c.ligne) << " not framed";
                ASSERT_EQ(PixelsCase(image, *f->m_vueVotreGrille, c.colonne, c.ligne, Magenta, true), 0)
                    << "a frame elsewhere than " << NomCase(c.colonne, c.ligne);
                ++attentesMachine;
                ASSERT_TRUE(Appuie(Vraie()));
            } else {
                // The human's turn: the human's own last shot is framed.
                const wxPoint dernier = f->m_vueGrilleConnue->m_dernierTir;
                if (dernier.x >= 0) {
                    wxImage image;
                    AttendsQue([&] {
                        image = Ecran(*f->m_vueGrilleConnue);
                        return PixelsCase(image, *f->m_vueGrilleConnue, dernier.x, dernier.y, Magenta) > 10 &&
                               PixelsCase(image, *f->m_vueGrilleConnue, dernier.x, dernier.y, Magenta, true) == 0;
                    }, DelaiRegard);
                    ASSERT_GT(PixelsCase(image, *f->m_vueGrilleConnue, dernier.x, dernier.y, Magenta), 10);
                    ASSERT_EQ(PixelsCase(image, *f->m_vueGrilleConnue, dernier.x, dernier.y, Magenta, true), 0);
                    ++attentesHumain;
                }
                const TCase c = Cible();
                ASSERT_TRUE(Clique(f->m_vueGrilleConnue, c.colonne, c.ligne));
            }
        }
        EXPECT_FALSE(partieEnCours);
        EXPECT_GT(attentesMachine, 0);
        EXPECT_GT(attentesHumain, 0);
        Pompe(20);
        MessagesVus();
    }
}

TEST_F(EcranPartie, LaPositionFinaleEstSousLaBoiteDeFinPuisLesGrillesVidesSansCadre) {
    Commande(ID_MODE_MACHINE);
    ASSERT_TRUE(Repeint());
    int boites = 0;
    std::vector<double> ecarts;
    std::vector<int> cadres;
    wxString etat;
    FixeReponseDialogues([&](wxDialog* boite) {
        ++boites;
        // The box runs the loop while it is open: the window paints what
        // it has been asked to.
        Pompe(150);
        for (Tgraphique* vue : Vues()) {
            ecarts.push_back(Ecart(*vue));
            cadres.push_back(PixelsDe(Ecran(*vue), Magenta));
        }
        etat = f->GetStatusBar()->GetStatusText(0);
        return dynamic_cast<wxMessageDialogBase*>(boite) ? wxID_OK : wxID_CANCEL;
    });
    FixeGraine(5);
    Commande(ID_LANCE);
    FixeReponseDialogues({});
    ASSERT_EQ(boites, 1);
    ASSERT_EQ(ecarts.size(), 4u);
    for (size_t i = 0; i < ecarts.size(); ++i) {
        SCOPED_TRACE(i);
        // Every grid shows the final position, its last shots framed.
        EXPECT_LT(ecarts[i], 0.002);
        EXPECT_GT(cadres[i], 10);
    }
    EXPECT_TRUE(etat.Contains(" gagne")) << etat;

    // Once the box is closed the sides are emptied: no frame is left.
    Pompe(150);
    for (Tgraphique* vue : Vues()) {
        EXPECT_EQ(PixelsDe(Ecran(*vue), Magenta), 0);
        EXPECT_LT(Ecart(*vue), 0.002);
    }
}

TEST_F(EcranPartie, UnMensongeFinitParUneSeuleBoiteQuiTientDansLaFenetreEtSaCaseEstMarquee) {
    f->SetSize(750, 470);
    Pompe(100);
    struct Boite {
        wxString texte, titre;
        wxRect place;   // on the screen, once shown
        wxImage image;  // as the screen shows it
    };
    std::vector<Boite> boites;
    wxImage sousLaBoite;
    wxDialog* vue = nullptr;
    FixeReponseDialogues([&](wxDialog* boite) {
        auto* message = dynamic_cast<wxMessageDialogBase*>(boite);
        if (!message) return static_cast<int>(wxID_CANCEL);
        // A message box going on to be shown asks the hook a second time.
        if (boite == vue) return static_cast<int>(wxID_NONE);
        vue = boite;
        Pompe(100);
        sousLaBoite = Ecran(*f->m_vueVotreGrille);
        boites.push_back({message->GetMessage(), message->GetTitle(), wxRect(), wxImage()});
        // The box is shown for real, read from the screen, then closed.
        const size_t i = boites.size() - 1;
        boite->CallAfter([&boites, i, boite] {
            AttendsAffichage(boite);
            Pompe(100);
            boites[i].place = boite->GetScreenRect();
            boites[i].image = Ecran(*boite);
            boite->EndModal(wxID_OK);
        });
        return static_cast<int>(wxID_NONE);
    });
    ASSERT_NO_FATAL_FAILURE(LancePartieHumaine(10, 11));
    TCase contredite{};
    // Every answer "coulé": more one-square ships sunk than the fleet has.
    for (int tour = 0; partieEnCours && tour < 400; ++tour) {
        if (f->m_boutonEau->IsEnabled()) {
            contredite = Joueur2().tirEnAttente;
            ASSERT_TRUE(Appuie(f->m_boutonCoule));
        } else {
            const TCase c = Inconnue();
            ASSERT_TRUE(Clique(f->m_vueGrilleConnue, c.colonne, c.ligne));
        }
    }
    ASSERT_FALSE(partieEnCours);
    Pompe(100);  // the end box comes once the handler is done
    FixeReponseDialogues({});
    ASSERT_EQ(boites.size(), 1u) << "one box";
    const Boite& b = boites.front();
    EXPECT_EQ(b.titre, "Fin de partie");
    EXPECT_TRUE(b.texte.StartsWith(L"Tricheur! Ce bateau n'existe pas\n\nMachine1 gagne, mensonge découvert : "))
        << b.texte;
    EXPECT_TRUE(b.texte.Contains(L"« coulé » en " + NomCase(contredite.colonne, contredite.ligne))) << b.texte;
    // As wide as its text needs, within the window; drawn on the screen.
    const wxRect fenetre = f->GetScreenRect();
    EXPECT_LE(b.place.width, fenetre.width);
    EXPECT_GT(b.place.width, fenetre.width / 2);
    EXPECT_TRUE(fenetre.Contains(wxRect(b.place.x, fenetre.y, b.place.width, 1))) << "within the window's sides";
    ASSERT_TRUE(b.image.IsOk());
    EXPECT_GT(PixelsDe(b.image, *wxBLACK) + PixelsDe(b.image, wxColour(46, 52, 54)), 100) << "its text is drawn";

    // The contradicted square is marked on the player's grid, under the box
    // and after it, until the next launch.
    ASSERT_TRUE(sousLaBoite.IsOk());
    EXPECT_GT(PixelsCase(sousLaBoite, *f->m_vueVotreGrille, contredite.colonne, contredite.ligne, JauneContredit),
              10);
    EXPECT_EQ(
        PixelsCase(sousLaBoite, *f->m_vueVotreGrille, contredite.colonne, contredite.ligne, JauneContredit, true),
        0);
    Pompe(100);
    const wxImage apres = Ecran(*f->m_vueVotreGrille);
    EXPECT_GT(PixelsCase(apres, *f->m_vueVotreGrille, contredite.colonne, contredite.ligne, JauneContredit), 10);
    Commande(ID_LANCE);
    Pompe(100);
    EXPECT_EQ(PixelsDe(Ecran(*f->m_vueVotreGrille), JauneContredit), 0);
    EXPECT_EQ(PixelsDe(Ecran(*f->m_vueVotreGrille), Magenta), 0);
}

TEST_F(EcranPartie, LaProgressionDUneSerieSEffaceQuandUneAutrePartieCommence) {
    // A series stopped at its first yield, by Esc.
    Commande(ID_MODE_SERIE);
    wxKeyEvent echap(wxEVT_KEY_DOWN);
    echap.m_keyCode = WXK_ESCAPE;
    echap.SetEventObject(f->m_journal);
    wxPostEvent(f->m_journal, echap);
    Commande(ID_LANCE);
    ASSERT_TRUE(f->GetStatusBar()->GetStatusText(1).StartsWith("Partie 1/100"));
    // A game against the computer: the series' field is empty, and stays so
    // when the window is labelled again.
    Commande(ID_MODE_HOMME);
    Commande(ID_LANCE);
    ASSERT_TRUE(Repeint());
    EXPECT_EQ(f->GetStatusBar()->GetStatusText(1), "");
}

TEST_F(EcranPartie, AucuneLigneDEtatNEstCoupeeALaPremiereTailleDeLaFenetre) {
    // The longest lines of each step, at the size the window first takes.
    f->SetSize(750, 470);
    Pompe(100);
    wxStatusBar* barre = f->GetStatusBar();
    const TCase c = Joueur2().luiMeme.grille.Case(3, 4);
    const std::function<void()> etats[] = {
        [] { EtatConstruction(); },
        [] { EtatConstruction(TRefus::SansProlonger, 1, 2); },
        [] { EtatConstruction(TRefus::TropDeType, 1, 2, 4); },
        [&] {
            NoteTirHumain(c, Coule);
            EtatTirMachine(c);
        },
        [&] {
            Joueur2().tirEnAttente = c;
            EtatAVousDeJouer(Touche);
        },
        [] { EtatFin(Joueur1(), Traduit(L"Tricheur!") + L" " + Traduit(L"Il y AVAIT quelque chose ici!")); },
        [] { EtatFin(Joueur1(), L""); },
        [] { EtatFlotteTerminee(); },
    };
    for (const int langue : {ID_FRANCAIS, ID_ENGLISH, ID_ESPAGNOL}) {
        Commande(langue);
        for (size_t i = 0; i < std::size(etats); ++i) {
            SCOPED_TRACE(testing::Message() << langue << " " << i);
            etats[i]();
            barre->Refresh();
            barre->Update();
            Pompe(30);
            EXPECT_FALSE(barre->GetField(0).IsEllipsized()) << barre->GetStatusText(0);
            EXPECT_EQ(barre->GetToolTipText(), barre->GetStatusText(0));
        }
    }
    Commande(ID_FRANCAIS);
    EtatAttente();
}

}  // namespace essais_ecran_partie
