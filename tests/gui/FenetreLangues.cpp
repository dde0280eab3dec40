// Changing language relabels every text in place, from whatever language is
// on screen, and never touches the log.
#include <memory>

#include <wx/accel.h>
#include <wx/button.h>
#include "personalities/BoiteJoueurs.h"
#include <wx/menu.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/tooltip.h>

#include "app/MainFrame.h"
#include "commands/APropos.h"
#include "commands/Identifiants.h"
#include "game/EtatPartie.h"
#include "i18n/Dictionnaire.h"
#include "personalities/FichePerso.h"
#include "tests/gui/Environnement.h"
#include "views/Tgraphique.h"

namespace essais_fenetre_langues {

// What the main window, the About window and the card must show in one language, with the command
// that selects it. The tables below fill it by position, so a field added or moved here has to be
// added or moved in all three.
struct Textes {
    int commande;
    const wchar_t* titre;
    // In the order of the menu bar: the index is the menu's position.
    std::vector<const wchar_t*> menus;
    // Labels with their mnemonic "&" but without the shortcut, which Verifie cuts off and checks
    // apart.
    std::vector<std::pair<int, const wchar_t*>> articles;
    std::vector<std::pair<int, const wchar_t*>> bulles;  // tools' short helps
    const wchar_t* echap;
    // In the order Verifie reads them: water, hit, sunk.
    std::vector<const wchar_t*> boutons;
    // The shape of the ships first, then the grid.
    std::vector<const wchar_t*> choix;
    const wchar_t* bulleVotreGrille;
    const wchar_t* titreAPropos;
    const wchar_t* dateAPropos;
    const wchar_t* fermerAPropos;
    const wchar_t* titreFiche;
};

const Textes francais = {
    ID_FRANCAIS,
    L"Bataille navale",
    {L"Fichiers", L"Outils", L"Mode", L"Langue", L"Aide"},
    {{ID_ENREGISTRER_SOUS, L"Enregistrer &sous..."},
     {ID_QUALITES, L"&Qualités de la grille"},
     {ID_HISTORIQUE, L"&Historique des parties"},
     {ID_ARRETE, L"Arrête"},
     {ID_MODE_HOMME, L"Machine <-> homme"},
     {ID_MODE_MACHINE, L"Machine <-> Machine"},
     {ID_MODE_SERIE, L"Machine <-> Machine (100 parties)"},
     {ID_AIDE, L"Aide"},
     {ID_ENGLISH, L"Anglais"},
     {ID_ESPAGNOL, L"Espagnol"}},
    {{ID_ENREGISTRER, L"Sauve le fichier en cours"},
     {ID_PERSONNALITE, L"Personnalité"},
     {ID_QUITTER, L"Quitter"},
     {ID_ESPAGNOL, L"español"}},
    L"Echap pour interrompre",
    {L"A l'eau!", L"Touché!", L"coulé"},
    {L"Forme bateaux", L"grille"},
    L"Votre grille",
    L"A propos",
    L"décembre 2005 / octobre 2020",
    L"Fermer",
    L"Personnalité"};

// The tool for Spanish reads "español" in all three tables, whereas the menu entry for the same
// command is translated.
const Textes anglais = {
    ID_ENGLISH,
    L"Battleships",
    {L"Files", L"Tools", L"Mode", L"Language", L"Help"},
    {{ID_ENREGISTRER_SOUS, L"Save &as..."},
     {ID_QUALITES, L"&Grid's qualities"},
     {ID_HISTORIQUE, L"Games &history"},
     {ID_ARRETE, L"Stop"},
     {ID_MODE_HOMME, L"PC vs player"},
     {ID_MODE_MACHINE, L"PC vs PC"},
     {ID_MODE_SERIE, L"PC vs PC 100 games)"},
     {ID_AIDE, L"Help"},
     {ID_ENGLISH, L"English"},
     {ID_ESPAGNOL, L"Spanish"}},
    {{ID_ENREGISTRER, L"Save the current file"},
     {ID_PERSONNALITE, L"Profile"},
     {ID_QUITTER, L"Exit"},
     {ID_ESPAGNOL, L"español"}},
    L"Esc Key to stop",
    {L"You missed!", L"Hit!", L"sinked"},
    {L"boat's shape", L"grid"},
    L"Your grid",
    L"About",
    L"Dec 2005 / October 2020",
    L"Close",
    L"Profile"};

const Textes espagnol = {
    ID_ESPAGNOL,
    L"Batalla naval",
    {L"Archivos", L"Herramientas", L"Modo", L"Idioma", L"Ayuda"},
    {{ID_ENREGISTRER_SOUS, L"Guardar &como"},
     {ID_QUALITES, L"&Qualidad de la reja"},
     {ID_HISTORIQUE, L"&Historial de partidos"},
     {ID_ARRETE, L"Para"},
     {ID_MODE_HOMME, L"Máquina <->Hombre"},
     {ID_MODE_MACHINE, L" Máquina <->Máquina"},
     {ID_MODE_SERIE, L"Máquina <->Máquina (100 partidos)"},
     {ID_AIDE, L"Ayuda"},
     {ID_ENGLISH, L"Inglés"},
     {ID_ESPAGNOL, L"Español"}},
    {{ID_ENREGISTRER, L"Almacena el archivo vigente"},
     {ID_PERSONNALITE, L"Perfil"},
     {ID_QUITTER, L"Salir"},
     {ID_ESPAGNOL, L"español"}},
    L"Esc para parar",
    {L"¡Falló!", L"¡Golpeado!", L"Hundido"},
    {L"Tipo de barcos", L"reja"},
    L"Su reja",
    L"Acerca de",
    L"Octubre 2020",
    L"Cerrar",
    L"Perfil"};

// Keeps the direct children that are static texts, in the order they were created; the cast gives
// null for the others, such as the button. Verifie counts on that order: name, version, date.
std::vector<wxStaticText*> TextesAPropos(APropos* apropos) {
    std::vector<wxStaticText*> textes;
    for (wxWindow* enfant : apropos->GetChildren())
        if (auto* texte = dynamic_cast<wxStaticText*>(enfant)) textes.push_back(texte);
    return textes;
}

// Compares every kind of text with the table, and the checked language with the dictionary's
// current one. Labels change at a repaint, so a caller must have one done after the language
// command and before this.
void Verifie(MainFrame& f, const Textes& t) {
    EXPECT_EQ(f.GetTitle(), t.titre);
    wxMenuBar* barre = f.GetMenuBar();
    // The loops follow the table, not the window: an entry the table does not list goes unchecked.
    for (size_t i = 0; i < t.menus.size(); ++i) EXPECT_EQ(barre->GetMenuLabel(i), t.menus[i]);
    // BeforeFirst returns the whole label when there is no tab, so entries without a shortcut
    // compare just as well.
    for (const auto& [id, libelle] : t.articles)
        EXPECT_EQ(barre->GetLabel(id).BeforeFirst('\t'), libelle) << id;
    // The accelerators are the same in every language, and shown.
    const std::pair<int, const char*> raccourcis[] = {{ID_AIDE, "F1"},        {ID_LANCE, "Ctrl+N"},
                                                      {ID_OUVRIR, "Ctrl+O"},   {ID_ENREGISTRER, "Ctrl+S"},
                                                      {ID_QUITTER, "Ctrl+Q"}};
    for (const auto& [id, raccourci] : raccourcis) {
        // GetAccel returns a new object that the caller must delete, or null when the label holds
        // no shortcut; the pointer frees it at each turn.
        std::unique_ptr<wxAcceleratorEntry> touche(barre->FindItem(id)->GetAccel());
        ASSERT_NE(touche, nullptr) << id;
        EXPECT_EQ(touche->ToString(), raccourci) << id;
        // The parsed key and the visible text are checked apart; AfterFirst gives an empty string
        // when there is no tab, which would fail here.
        EXPECT_EQ(barre->GetLabel(id).AfterFirst('\t'), raccourci) << id;
    }
    for (const auto& [id, bulle] : t.bulles)
        EXPECT_EQ(f.GetToolBar()->GetToolShortHelp(id), bulle) << id;
    EXPECT_EQ(f.m_texteEchap->GetLabel(), t.echap);
    EXPECT_EQ(f.m_boutonEau->GetLabel(), t.boutons[0]);
    EXPECT_EQ(f.m_boutonTouche->GetLabel(), t.boutons[1]);
    EXPECT_EQ(f.m_boutonCoule->GetLabel(), t.boutons[2]);
    EXPECT_EQ(f.m_choixForme->GetLabel(), t.choix[0]);
    EXPECT_EQ(f.m_choixGrille->GetLabel(), t.choix[1]);
    // Stops here rather than read the text of a missing tooltip on the next line.
    ASSERT_NE(f.m_vueVotreGrille->GetToolTip(), nullptr);
    EXPECT_EQ(f.m_vueVotreGrille->GetToolTip()->GetTip(), t.bulleVotreGrille);
    // This accessor builds the window when it does not exist yet, as Fiche does for the card, so
    // calling Verifie is enough to create both.
    EXPECT_EQ(f.FenetreAPropos().GetTitle(), t.titreAPropos);
    const std::vector<wxStaticText*> textes = TextesAPropos(&f.FenetreAPropos());
    // The three indexes below need this count to hold first.
    ASSERT_EQ(textes.size(), 3u);
    EXPECT_EQ(textes[0]->GetLabel(), "Quelmor");
    EXPECT_EQ(textes[1]->GetLabel(), "1.1.1.5 W 32");
    EXPECT_EQ(textes[2]->GetLabel(), t.dateAPropos);
    EXPECT_EQ(f.FenetreAPropos().FindWindow(ID_FERMER_APROPOS)->GetLabel(), t.fermerAPropos);
    EXPECT_EQ(f.Fiche().GetTitle(), t.titreFiche);
    // The column is 0 for French, 1 for English and 2 for Spanish. Comparing each item with it
    // requires exactly one to be checked, in the menu and in the toolbar alike.
    const int langue = Colonne(TDictionnaire::LangueCourante());
    EXPECT_EQ(barre->IsChecked(ID_FRANCAIS), langue == 0);
    EXPECT_EQ(barre->IsChecked(ID_ENGLISH), langue == 1);
    EXPECT_EQ(barre->IsChecked(ID_ESPAGNOL), langue == 2);
    EXPECT_EQ(f.GetToolBar()->GetToolState(ID_FRANCAIS), langue == 0);
    EXPECT_EQ(f.GetToolBar()->GetToolState(ID_ENGLISH), langue == 1);
    EXPECT_EQ(f.GetToolBar()->GetToolState(ID_ESPAGNOL), langue == 2);
}

TEST_F(FenetreTest, TroisLanguesAllerEtRetour) {
    MainFrame& f = Principale();
    const wxString joueur = f.Fiche().m_choixJoueur->GetValue();
    // Two lines are put in first so that the comparison is not between empty logs. The second
    // holds "A l'eau!", which is also a button's label: that one is translated, the line in the
    // log must not be.
    f.EcritJournal(L"Nouvelle partie");
    f.EcritJournal(L"Machine1 répond:A l'eau!");
    const wxString journal = Journal();
    // Spanish straight back to French, and every other pair.
    for (const Textes* t : {&anglais, &espagnol, &francais, &espagnol, &anglais, &francais,
                            &francais}) {
        // From French the list goes to English, Spanish, French, Spanish, English, French: the six
        // changes possible between three languages. The seventh asks for French while French is
        // already on screen.
        SCOPED_TRACE(t->titre);
        Commande(t->commande);
        // Nothing is relabelled until this repaint, so without it the checks would read the
        // previous language.
        ASSERT_TRUE(Repeint());
        Verifie(f, *t);
        EXPECT_EQ(Journal(), journal);
        // Text entries keep what they hold.
        EXPECT_EQ(f.Fiche().m_choixJoueur->GetValue(), joueur);
    }
}

TEST_F(FenetreTest, FenetresOuvertesApresUnChangementParlentLaLangue) {
    // The About window and the card are built on first use: one opened
    // after a change of language opens in that language, from any other.
    // A window of its own: an earlier test may have built them already.
    MainFrame& f = NouvellePrincipale("fr_FR.UTF-8");
    // Proves that neither window exists yet; the accessors would build them, so the members are
    // read directly.
    ASSERT_EQ(f.m_apropos, nullptr);
    ASSERT_EQ(f.m_fiche, nullptr);
    // Two changes with a single repaint after them: the last one asked for, English, is the one
    // that must show.
    Commande(ID_ESPAGNOL);
    Commande(ID_ENGLISH);
    ASSERT_TRUE(Repeint());
    Commande(ID_APROPOS);
    Commande(ID_PERSONNALITE);
    // Must come before Verifie, whose accessors would create the windows and hide a command that
    // failed to open them.
    ASSERT_NE(f.m_apropos, nullptr);
    ASSERT_NE(f.m_fiche, nullptr);
    EXPECT_TRUE(f.m_apropos->IsShown());
    EXPECT_TRUE(f.m_fiche->IsShown());
    Verifie(f, anglais);
}

TEST_F(FenetreTest, CochesEtOutilsSuiventLaPartie) {
    MainFrame& f = Principale();
    // The flag is set by hand and no game is launched: the checks and tools must follow the flag
    // alone. The language command is there to ask for the update, which the repaint then carries
    // out. False comes last, which leaves no game marked as running.
    for (const bool enCours : {true, false}) {
        SCOPED_TRACE(enCours);
        partieEnCours = enCours;
        Commande(ID_ENGLISH);
        ASSERT_TRUE(Repeint());
        wxMenuBar* barre = f.GetMenuBar();
        EXPECT_EQ(barre->IsChecked(ID_LANCE), enCours);
        // Stop is the exact opposite of launch, in the menu and in the toolbar, so one of the two
        // is marked at any time.
        EXPECT_EQ(barre->IsChecked(ID_ARRETE), !enCours);
        EXPECT_EQ(f.GetToolBar()->GetToolState(ID_LANCE), enCours);
        EXPECT_EQ(f.GetToolBar()->GetToolState(ID_ARRETE), !enCours);
        EXPECT_EQ(f.m_texteEchap->IsEnabled(), enCours);
        // Relabelled even during a game.
        EXPECT_EQ(f.GetTitle(), "Battleships");
    }
    partieEnCours = false;
}

TEST_F(FenetreTest, LaCommandeDeLangueNeFaitQueDemander) {
    MainFrame& f = Principale();
    // Lowered first, so that finding it raised afterwards can only come from the command.
    f.m_majLibelles = false;
    Commande(ID_ENGLISH);
    EXPECT_TRUE(f.m_majLibelles);
    // The title is still the old one: the command has raised the flag and left the texts to the
    // repaint below.
    EXPECT_EQ(f.GetTitle(), "Bataille navale");
    ASSERT_TRUE(Repeint());
    EXPECT_EQ(f.GetTitle(), "Battleships");
}

}  // namespace essais_fenetre_langues
