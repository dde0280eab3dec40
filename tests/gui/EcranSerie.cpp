// What the screen says while the computer plays against itself, read back
// from the X server: a series shows running from its first game to its last
// (Esc's text enabled, the start tool down and Stop up, the status line on
// the series), and shows stopped once it is over, played out or stopped by
// Esc pressed in the card. A language chosen in the middle reaches the rule
// boxes at once.
#include <map>

#include <wx/app.h>
#include <wx/menu.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/BarreEtat.h"
#include "app/MainFrame.h"
#include "commands/Identifiants.h"
#include "game/ChoixRegles.h"
#include "game/EtatPartie.h"
#include "game/LigneEtat.h"
#include "game/Serie.h"
#include "i18n/Dictionnaire.h"
#include "personalities/FichePerso.h"
#include "tests/gui/ClavierX.h"
#include "tests/gui/Environnement.h"
#include "tests/gui/OutilsEcran.h"

namespace essais_ecran_serie {

// What a player waits at most before looking: the window has painted by then.
constexpr int DelaiRegard = 1000;

// The window at one moment, as the screen shows it.
struct TRegard {
    wxString etat;                // the status line's text
    std::vector<wxString> lignes;  // as its field draws it
    int encreEtat = 0;            // its field's dark pixels
    int encreEchap = 0;           // the dark pixels of "Echap pour interrompre"
    double fondLance = -1, fondArrete = -1;  // the tools' share of bare background
    bool lanceEnfonce = false, arreteEnfonce = false, lanceCoche = false, arreteCoche = false;
};

// The lines show the whole text, or end with an ellipsis.
bool Entier(const TRegard& r) {
    if (r.lignes.size() == 1) return r.lignes[0] == r.etat;
    if (r.lignes.size() != 2) return false;
    return r.lignes[0] + L" \u2014 " + r.lignes[1] == r.etat || r.lignes[0] + " " + r.lignes[1] == r.etat;
}

class EcranSerie : public FenetreTest {
protected:
    MainFrame* f = nullptr;

    void SetUp() override {
        FenetreTest::SetUp();
        f = &Principale();
        f->SetSize(750, 470);  // the size the window first takes
        ChoisitRegles(5, TForme::Droite);
        Commande(ID_MODE_SERIE);
        ASSERT_TRUE(Repeint());
    }
    void TearDown() override {
        FixeReponseDialogues({});
        Commande(ID_FRANCAIS);
        ChoisitRegles(10, TForme::Droite);
        Commande(ID_MODE_HOMME);
        interruption = false;
        EtatAttente();
        if (f->m_fiche) f->m_fiche->Hide();
        Pompe(20);
    }

    TRegard Lit() const {
        TRegard r;
        auto* barre = dynamic_cast<TBarreEtat*>(f->GetStatusBar());
        wxToolBar* outils = f->GetToolBar();
        r.etat = barre->GetStatusText(0);
        r.lignes = barre->LignesAffichees(0);
        wxRect champ;
        barre->GetFieldRect(0, champ);
        r.encreEtat = PixelsEncre(Ecran(*barre), champ);
        r.encreEchap = PixelsEncre(Ecran(*f->m_texteEchap));
        r.fondLance = PartFondOutil(*outils, ID_LANCE);
        r.fondArrete = PartFondOutil(*outils, ID_ARRETE);
        r.lanceEnfonce = outils->GetToolState(ID_LANCE);
        r.arreteEnfonce = outils->GetToolState(ID_ARRETE);
        r.lanceCoche = f->GetMenuBar()->IsChecked(ID_LANCE);
        r.arreteCoche = f->GetMenuBar()->IsChecked(ID_ARRETE);
        return r;
    }

    // Once the screen shows the play running, or stopped; what it shows
    // after a player's look at the latest.
    TRegard Regarde(bool enJeu, const wxString& etat) const {
        TRegard r;
        AttendsQue([&] {
            r = Lit();
            const bool outils = enJeu ? r.fondLance < r.fondArrete : r.fondArrete < r.fondLance;
            return r.etat == etat && Entier(r) && (r.encreEchap > 0) == enJeu && outils;
        }, DelaiRegard);
        return r;
    }

    // The launch, with `surveille` called at each idle time of the run.
    void Lance(const std::function<void()>& surveille) {
        bool occupe = false;
        auto aChaqueRepos = [&](wxIdleEvent& evenement) {
            evenement.Skip();
            // A look runs the loop itself: not twice at once.
            if (occupe) return;
            occupe = true;
            surveille();
            occupe = false;
        };
        wxTheApp->Bind(wxEVT_IDLE, aChaqueRepos);
        Commande(ID_LANCE);
        wxTheApp->Unbind(wxEVT_IDLE, aChaqueRepos);
    }
};

void AttendsEnJeu(const TRegard& r, const wxString& quand) {
    SCOPED_TRACE(quand);
    EXPECT_GT(r.encreEchap, 20) << "Esc's text enabled";
    EXPECT_TRUE(r.lanceEnfonce && r.lanceCoche) << "the start command checked, its tool down";
    EXPECT_FALSE(r.arreteEnfonce || r.arreteCoche) << "Stop up";
    EXPECT_LT(r.fondLance + 0.2, r.fondArrete) << "the start tool shows pressed, not Stop";
    EXPECT_TRUE(Entier(r)) << r.etat;
    EXPECT_GT(r.encreEtat, 30) << "the status line is drawn";
}

void AttendsArret(const TRegard& r, const wxString& quand) {
    SCOPED_TRACE(quand);
    EXPECT_EQ(r.encreEchap, 0) << "Esc's text disabled";
    EXPECT_FALSE(r.lanceEnfonce || r.lanceCoche);
    EXPECT_TRUE(r.arreteEnfonce && r.arreteCoche);
    EXPECT_LT(r.fondArrete + 0.2, r.fondLance) << "Stop shows pressed, not the start tool";
    EXPECT_GT(r.encreEtat, 30);
}

TEST_F(EcranSerie, LaFenetreDitQuUneSerieTourneDeSaPremiereASaDernierePartie) {
    const TRegard avant = Regarde(false, TexteLigneEtat());
    AttendsArret(avant, "before");

    std::map<int, TRegard> vus;
    std::map<int, wxString> attendus;
    Lance([&] {
        const int k = BilanSerie().partie;
        if ((k != 1 && k != 50 && k != 100) || vus.count(k) || !partieEnCours) return;
        attendus[k] = TexteEtatSerie();
        vus[k] = Regarde(true, attendus[k]);
    });
    ASSERT_EQ(BilanSerie().jouees, 100);
    for (const int k : {1, 50, 100}) {
        ASSERT_EQ(vus.count(k), 1u) << "game " << k << " seen";
        const wxString debut = wxString::Format(L"Série en cours : partie %d sur 100 — victoires : Machine1 ", k);
        EXPECT_TRUE(attendus[k].StartsWith(debut)) << attendus[k];
        EXPECT_EQ(vus[k].etat, attendus[k]);
        AttendsEnJeu(vus[k], wxString::Format("game %d", k));
    }

    // Played out: the count, and how to start again.
    const TRegard apres = Regarde(false, TexteLigneEtat());
    EXPECT_TRUE(apres.etat.StartsWith(L"Série terminée — parties jouées : 100/100 — victoires : Machine1 "))
        << apres.etat;
    EXPECT_TRUE(apres.etat.EndsWith(Traduit(ConseilLancement()))) << apres.etat;
    AttendsArret(apres, "after");
    // The whole line in its tooltip, however it shows.
    EXPECT_EQ(f->GetStatusBar()->GetToolTipText(), apres.etat);
    EXPECT_TRUE(Entier(apres) || apres.lignes.back().EndsWith("...")) << apres.etat;
}

TEST_F(EcranSerie, UnePartieSeuleEntreOrdinateursSeMontreEnCoursElleAussi) {
    Commande(ID_MODE_MACHINE);
    bool vu = false;
    TRegard pendant;
    wxString attendu;
    Lance([&] {
        if (vu || !partieEnCours) return;
        vu = true;
        attendu = TexteLigneEtat();
        pendant = Regarde(true, attendu);
    });
    ASSERT_TRUE(vu);
    // Who plays, and whose records learn from the game.
    EXPECT_EQ(attendu, L"Partie en cours : Machine1 contre Machine2 \u2014 elle apprend aux fiches de Machine1 et de "
                       L"Machine2");
    EXPECT_EQ(pendant.etat, attendu);
    AttendsEnJeu(pendant, "during the game");
    AttendsArret(Regarde(false, TexteLigneEtat()), "after");
}

TEST_F(EcranSerie, EchapDansLaFicheArreteLaSerieEtLaFenetreLeDit) {
    // Long enough games for the key to come during the run.
    ChoisitRegles(10, TForme::Droite);
    Commande(ID_PERSONNALITE);
    FichePerso& fiche = f->Fiche();
    ASSERT_TRUE(AttendsAffichage(&fiche));
    fiche.Raise();
    ASSERT_TRUE(AttendsQue([&] { return fiche.IsActive(); }, 2000)) << "the card has the keyboard";
    bool envoye = false;
    Lance([&] {
        if (envoye || BilanSerie().partie < 3) return;
        envoye = true;
        ASSERT_TRUE(FrappeX(WXK_ESCAPE));
    });
    ASSERT_TRUE(envoye);
    EXPECT_TRUE(interruption);
    EXPECT_LT(BilanSerie().jouees, 10) << "stopped soon after the key";
    EXPECT_TRUE(Journal().Contains(L"Partie interrompue\n")) << Journal();
    EXPECT_TRUE(Journal().Contains(L"Série interrompue — parties jouées : ")) << Journal();

    const TRegard apres = Regarde(false, TexteLigneEtat());
    const wxString debut = wxString::Format(L"Série interrompue — parties jouées : %d/100 — victoires : Machine1 ",
                                            BilanSerie().jouees);
    EXPECT_TRUE(apres.etat.StartsWith(debut)) << apres.etat;
    AttendsArret(apres, "after Esc");
    EXPECT_EQ(f->GetStatusBar()->GetToolTipText(), apres.etat);
    EXPECT_TRUE(Entier(apres) || apres.lignes.back().EndsWith("...")) << apres.etat;
}

TEST_F(EcranSerie, UneLangueChoisieEnPleineSerieTraduitAussitotLesChoixDesRegles) {
    struct TVu {
        wxString forme, grille, titre, legende, etat;
    };
    TVu vu;
    bool choisie = false, vue = false;
    wxRect place;
    Lance([&] {
        const int k = BilanSerie().partie;
        if (!choisie && k >= 2) {
            choisie = true;
            place = f->m_choixForme->GetRect();
            Commande(ID_ESPAGNOL);
        } else if (choisie && !vue && k >= 4 && partieEnCours && !f->m_majLibelles) {
            vue = true;
            vu = {f->m_choixForme->GetString(2), f->m_choixGrille->GetString(0), f->m_choixForme->GetLabel(),
                  f->m_vueVotreGrille->m_legende, f->GetStatusBar()->GetStatusText(0)};
            EXPECT_EQ(f->m_choixForme->GetRect(), place) << "nothing moves during the play";
        }
    });
    ASSERT_TRUE(vue);
    EXPECT_EQ(vu.forme, "raros");
    EXPECT_EQ(vu.grille, "5 casillas");
    EXPECT_EQ(vu.titre, "Tipo de barcos");
    EXPECT_EQ(vu.legende, wxString(Traduit(L"Votre grille")));
    EXPECT_EQ(vu.legende, "Su reja");
    EXPECT_TRUE(vu.etat.StartsWith("Serie en curso: partido ")) << vu.etat;
}

}  // namespace essais_ecran_serie
