// The personality card through its own handlers: the player box, the two
// buttons, the score line and the close box.
#include <climits>
#include <cstring>

#include <wx/stattext.h>

#include "commands/Identifiants.h"
#include "i18n/Dictionnaire.h"
#include "model/Case.h"
#include "tests/gui/FicheOutils.h"
#include "views/Tgraphique.h"

namespace essais_fiche_joueurs {

TEST_F(FicheTest, LaFicheAttendCacheeAGaucheDeLaFenetre) {
    FichePerso& fiche = Fiche();
    EXPECT_FALSE(fiche.IsShown());
    EXPECT_EQ(fiche.GetSize(), wxSize(fiche.m_largeur + FichePerso::LargeurExplications, 470));
    EXPECT_EQ(fiche.m_largeur, 200);
    EXPECT_EQ(fiche.m_choixJoueur->GetPosition(), wxPoint(5, 5));
    // Without this flag wxWidgets does not send the Enter event. Tape sends that event by hand, so
    // the other tests would not notice the flag missing.
    EXPECT_TRUE(fiche.m_choixJoueur->HasFlag(wxTE_PROCESS_ENTER));
    EXPECT_EQ(fiche.m_choixJoueur->GetName(), "comboBox");
    // Each chart shows, and edits, one side's own record.
    const struct {
        Tgraphique* graphe;
        TPersonnalite* fiche;
        bool machine;
    } graphes[] = {{fiche.m_grapheJoueur, &Joueur2().luiMeme.personnalite, false},
                   {fiche.m_grapheAdversaire, &Joueur1().luiMeme.personnalite, true}};
    // Addresses are compared, not contents: a chart holding an equal copy would let clicks edit a
    // record that no side uses.
    for (const auto& g : graphes) {
        EXPECT_EQ(g.graphe->m_personnalite, g.fiche);
        EXPECT_EQ(g.graphe->m_machine, g.machine);
        EXPECT_TRUE(g.graphe->m_graphe && g.graphe->m_propre && g.graphe->IsEnabled());
        EXPECT_EQ(g.graphe->m_cote, 5);
    }
}

// The box shows the list without its first entry, the house, so a box index is the list index
// minus one: Bob, entry 1, is item 0 and Eve, entry 2, is item 1. The house's own name and an
// unknown name both select nothing, -1.
TEST_F(FicheTest, LaBoiteListeLesJoueursSansLaMaisonEtChoisitLeJoueurDeux) {
    const struct {
        const wchar_t* joueur2;
        int choix;
    } cas[] = {{L"Bob", 0}, {L"Eve", 1}, {L"Maison", -1}, {L"Personne", -1}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.joueur2);
        Liste({L"Maison", L"Bob", L"Eve"});
        // Set after Liste, which gives side two the second name, Bob, each time.
        Joueur2().nom = c.joueur2;
        Fiche().RemplitListe();
        EXPECT_EQ(Articles(), (std::vector<wxString>{"Bob", "Eve"}));
        EXPECT_EQ(Fiche().m_choixJoueur->GetSelection(), c.choix);
    }
    EXPECT_EQ(Journal(), "");

    // With the house alone the box has nothing to offer, and this is the case that writes to the
    // log.
    Liste({L"Maison"});
    Fiche().RemplitListe();
    EXPECT_TRUE(Articles().empty());
    EXPECT_EQ(Journal(), "Liste vide\n");
}

TEST_F(FicheTest, ChoisirUnJoueurLuiDonneLeCampDeux) {
    TDictionnaire::LangueCourante() = TLangue::Anglais;
    Liste({L"Machine1", L"Machine2", L"Zoé"});
    TListePersonnalites::Instance().Element(2).nbParties = 5;
    Fiche().RemplitListe();
    TJoueur& j2 = Joueur2();
    // A ship cell and a ship left from an earlier placement: choosing another player must clear
    // both.
    j2.luiMeme.grille.Case(2, 3).etat = CaseBateau;
    j2.luiMeme.bateaux.emplace_back(&j2.luiMeme.grille);

    // Item 1 of the box is entry 2 of the list, Zoé, the one given five games above.
    Choisis(1);

    EXPECT_EQ(j2.nom, L"Zoé");
    // The whole record is compared byte for byte, so the count of 5 and the preferences must have
    // come across along with the name.
    EXPECT_EQ(std::memcmp(&j2.luiMeme.personnalite, &TListePersonnalites::Instance().Element(2),
                          sizeof(TPersonnalite)), 0);
    EXPECT_TRUE(j2.luiMeme.bateaux.empty());
    EXPECT_EQ(j2.luiMeme.grille.Case(2, 3).etat, CaseVide);
    EXPECT_EQ(Journal(), L"Welcome Zoé\n");

    // The one already playing: nothing at all.
    j2.luiMeme.grille.Case(2, 3).etat = CaseBateau;
    Choisis(1);
    EXPECT_EQ(j2.luiMeme.grille.Case(2, 3).etat, CaseBateau);
    EXPECT_EQ(Journal(), L"Welcome Zoé\n");
}

TEST_F(FicheTest, EntreeAjouteUnNomNouveauEnFinDeListe) {
    Liste({L"Machine1", L"Machine2"});
    Fiche().RemplitListe();
    Journal();
    // The rows run in order on one list, which is not reset between them: each `noms` includes
    // what earlier rows added, and a refused name leaves the player chosen by the row before.
    // Moving a row changes what the next ones must expect.
    const struct {
        const wchar_t* tape;
        std::vector<std::wstring> noms;
        const wchar_t* choisi;  // the human's side after Enter
        const wchar_t* dit;     // what the log says
    } cas[] = {
        // A new name is appended at the end, chosen, and said.
        {L"Léa", {L"Machine1", L"Machine2", L"Léa"}, L"Léa", L"Joueur Léa créé"},
        // A name already there is that player: chosen, never made twice.
        {L"Machine2", {L"Machine1", L"Machine2", L"Léa"}, L"Machine2", L"Bienvenue Machine2"},
        {L"Léa", {L"Machine1", L"Machine2", L"Léa"}, L"Léa", L"Bienvenue Léa"},
        // Blanks around a name are no part of it.
        {L"  Machine2 ", {L"Machine1", L"Machine2", L"Léa"}, L"Machine2", L"Bienvenue Machine2"},
        // Refused, with the reason: no name, a name of blanks, too long a name.
        {L"", {L"Machine1", L"Machine2", L"Léa"}, L"Machine2", L"Un joueur a besoin d'un nom"},
        {L"    ", {L"Machine1", L"Machine2", L"Léa"}, L"Machine2", L"Un joueur a besoin d'un nom"},
        // Set past the field's limit (the field itself takes no more than
        // fourteen): nobody is made of it (the reason is the names' test's).
        {L"Abcdefghijklmno", {L"Machine1", L"Machine2", L"Léa"}, L"Machine2", L""},
        // Fourteen characters fit.
        {L"Abcdefghijklmn", {L"Machine1", L"Machine2", L"Léa", L"Abcdefghijklmn"}, L"Abcdefghijklmn",
         L"Joueur Abcdefghijklmn créé"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(wxString(c.tape).utf8_string());
        Journal();
        Principale().m_journal->Clear();
        Tape(c.tape);
        EXPECT_EQ(Noms(), c.noms);
        // One fewer than the list, since the house is not offered in the box.
        EXPECT_EQ(Articles().size(), c.noms.size() - 1);
        EXPECT_EQ(Articles().back(), c.noms.back());
        EXPECT_EQ(Joueur2().nom, c.choisi);
        // A good name: the box shows who is chosen.
        if (wxString(c.dit).StartsWith("Joueur") || wxString(c.dit).StartsWith("Bienvenue")) {
            // Checked against the chosen name and not the typed text: after "  Machine2 " the box
            // must read "Machine2".
            EXPECT_EQ(Fiche().m_choixJoueur->GetValue(), c.choisi);
        }
        // A search and not an equality. An empty `dit` is found in any log, so that row leaves the
        // wording open.
        EXPECT_TRUE(Journal().Contains(c.dit)) << Journal();
    }
}

// Three situations in turn: too few entries, a box showing someone other than side two's player,
// and a deletion that goes through.
TEST_F(FicheTest, SupprimerNeRetireQueLeJoueurDeuxEtJamaisSousTroisEntrees) {
    TDictionnaire::LangueCourante() = TLangue::Anglais;
    Liste({L"Machine1", L"Machine2"});
    Fiche().RemplitListe();
    Clique(Fiche().m_boutonSupprime);
    EXPECT_EQ(Noms(), (std::vector<std::wstring>{L"Machine1", L"Machine2"}));
    EXPECT_EQ(Journal(), L"You need at least one challenger !\n");

    Principale().m_journal->Clear();
    Liste({L"Machine1", L"Machine2", L"Zoé"});
    Fiche().RemplitListe();
    // SetSelection sends no event in wxWidgets, so the box moves to Zoé while side two stays
    // Machine2, the second name given to Liste.
    Fiche().m_choixJoueur->SetSelection(1);  // Zoé shown, but Machine2 plays
    Clique(Fiche().m_boutonSupprime);
    EXPECT_EQ(Noms().size(), 3u);
    EXPECT_EQ(Journal(), L"");

    // Choisis also sends the event, so Zoé now really plays and the same button removes her.
    Choisis(1);
    Principale().m_journal->Clear();
    Clique(Fiche().m_boutonSupprime);
    EXPECT_EQ(Noms(), (std::vector<std::wstring>{L"Machine1", L"Machine2"}));
    // With Zoé gone, side two passes to the remaining player and is welcomed like any chosen one.
    EXPECT_EQ(Joueur2().nom, L"Machine2");
    EXPECT_EQ(Articles(), (std::vector<wxString>{"Machine2"}));
    EXPECT_EQ(Journal(), L"Welcome Machine2\n");
}

// Three entries are listed, so the refusal below three can't be what protects the house here.
TEST_F(FicheTest, SansChoixLaMaisonNEstJamaisRetiree) {
    // The human's side bears the house's name: the box selects nothing.
    Liste({L"Maison", L"Bob", L"Eve"});
    Joueur2().nom = L"Maison";
    Fiche().RemplitListe();
    ASSERT_EQ(Fiche().m_choixJoueur->GetSelection(), wxNOT_FOUND);
    Clique(Fiche().m_boutonSupprime);
    // An event with nothing picked. Turned into a list index by adding one, -1 would give 0, the
    // house, so it has to be caught before that.
    Choisis(-1);
    EXPECT_EQ(Noms(), (std::vector<std::wstring>{L"Maison", L"Bob", L"Eve"}));
    EXPECT_EQ(Joueur2().nom, L"Maison");
    EXPECT_EQ(Journal(), L"");
}

TEST_F(FicheTest, EffacerRemetLesQuatreFichesEtLeursEntreesAZero) {
    Liste({L"Machine1", L"Machine2", L"Eve"});
    TListePersonnalites& liste = TListePersonnalites::Instance();
    for (int i = 0; i < 3; ++i) {
        // Values other than zero in all three entries, so that both a reset and its absence can be
        // seen.
        liste.Element(i).nbParties = 8;
        liste.Element(i).preference[1][2] = 3.0f;
    }
    Joueur1().nom = L"Machine1";
    // Liste took side two's record while the entries were still blank, so both sides take theirs
    // again now that the entries hold 8 games.
    Joueur1().ReprendPersonnalites();
    Joueur2().ReprendPersonnalites();
    // Both opponent records are copies of Eve's entry. They must be reset with the sides' own,
    // while the entry they came from keeps its 8 games.
    Joueur1().adversaire.personnalite = liste.Element(2);
    Joueur2().adversaire.personnalite = liste.Element(2);
    MontreFiche();
    ASSERT_TRUE(Fiche().IsShown());

    Clique(Fiche().m_boutonEfface);

    for (const TPersonnalite* p :
         {&Joueur1().luiMeme.personnalite, &Joueur1().adversaire.personnalite,
          &Joueur2().luiMeme.personnalite, &Joueur2().adversaire.personnalite,
          &liste.Element(0), &liste.Element(1)}) {
        EXPECT_EQ(p->nbParties, 0);
        EXPECT_EQ(p->preference[1][2], 0.0f);
    }
    EXPECT_EQ(liste.Element(2).nbParties, 8) << "the other players keep theirs";
    EXPECT_EQ(Noms(), (std::vector<std::wstring>{L"Machine1", L"Machine2", L"Eve"}));
    // The label changes a little after the click, so it is awaited. The counts are padded to four
    // and three characters: 0 and 0 give "   0/  0".
    EXPECT_TRUE(AttendsQue([] { return Fiche().m_texteScore->GetLabel() == "score=   0/  0"; }));
}

TEST_F(FicheTest, LaLigneDeScoreMontreNImporteQuelsCompteurs) {
    MontreFiche();
    ASSERT_TRUE(Fiche().IsShown());
    // The widths of four and three are minimums: longer numbers are shown whole, up to 28
    // characters for the row of extremes. More games won than played, 1234 of 99, is printed as it
    // stands.
    const struct {
        int32_t gagnees, parties;
        const char* ligne;
    } cas[] = {
        {2, 5, "score=   2/  5"},
        {1234, 99, "score=1234/ 99"},
        {123456, 1234567, "score=123456/1234567"},
        {INT32_MIN, INT32_MAX, "score=-2147483648/2147483647"},
        {0, 0, "score=   0/  0"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne);
        Joueur2().luiMeme.personnalite.nbGagnees = c.gagnees;
        Joueur2().luiMeme.personnalite.nbParties = c.parties;
        // Writing into the record tells the card nothing. Refresh asks for a repaint, which comes
        // later in the event loop, hence the wait.
        Fiche().Refresh();
        EXPECT_TRUE(AttendsQue([&c] { return Fiche().m_texteScore->GetLabel() == c.ligne; }));
    }
}

TEST_F(FicheTest, LaFermerLaCacheSeulement) {
    // Kept to check at the end that it is still the same window.
    FichePerso* avant = &Fiche();
    Liste({L"Machine1", L"Machine2", L"Zoé"});
    MontreFiche();
    Choisis(1);
    ASSERT_TRUE(Fiche().IsShown());
    Fiche().Close();
    EXPECT_TRUE(AttendsQue([] { return !Fiche().IsShown(); }));
    // wxWidgets puts off the destruction of a closed frame until the event loop is idle. This
    // pause lets such a destruction happen before the address is compared.
    Pompe(30);
    ASSERT_EQ(&Fiche(), avant);
    Commande(ID_PERSONNALITE);
    EXPECT_TRUE(Fiche().IsShown());
    // The card comes back as it was left: item 1 is still Zoé, and she still holds side two.
    EXPECT_EQ(Fiche().m_choixJoueur->GetSelection(), 1);
    EXPECT_EQ(Joueur2().nom, L"Zoé");
}

}  // namespace essais_fiche_joueurs
