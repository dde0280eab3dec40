// The count of a series of machine games: the progress the window shows
// game by game, and the log's closing line, played out or stopped.
#include <gtest/gtest.h>

#include "PartieEtat.h"
#include "game/ChoixRegles.h"
#include "game/LigneEtat.h"
#include "game/Partie.h"
#include "game/Serie.h"

namespace essais_partie_serie {

// Records what the window would show as the series' progress.
class TEnregistreurSerie : public TEnregistreur {
public:
    // Kept in order of arrival; an empty text is recorded too, and is how a cleared display shows
    // up.
    std::vector<std::wstring> progression;
    std::vector<std::wstring> etats;  // the status line, each time it is set
    void AfficheProgression(const std::wstring& texte) override { progression.push_back(texte); }
    void AfficheEtat(const std::wstring& texte) override { etats.push_back(texte); }
};

class PartieSerie : public TPartieTest {
protected:
    // The word is looked up in the current language, so call this in the language the log was
    // written in.
    int Gagnees(const TJoueur& j) const { return fenetre.Occurrences(j.nom + L" " + Traduit(L"gagne") + L"\n"); }
    std::wstring DerniereLigne() const {
        const auto lignes = fenetre.Lignes();
        return lignes.empty() ? L"" : lignes.back();
    }

    TEnregistreurSerie fenetre;  // the game's window from here on
};

TEST_F(PartieSerie, LaProgressionEtLeBilanDansLesTroisLangues) {
    DebutSerie(100);
    // Wins go to Joueur1 for i from 0 to 19 and to Joueur2 for 20 to 35, hence 20 and 16. Game 37
    // is then opened but not finished, so the progress says 37 while the closing line counts 36
    // played and calls the series stopped.
    for (int i = 0; i < 36; ++i) NoteFinPartie(i < 20 ? Joueur1() : Joueur2());
    DebutPartieSerie(37);
    struct Cas {
        int langue;
        const wchar_t* progression;
        const wchar_t* bilan;
    };
    const Cas cas[] = {
        {0, L"Partie 37/100 — victoires : Machine1 20, Machine2 16",
         L"Série interrompue — parties jouées : 36/100 — victoires : Machine1 20, Machine2 16"},
        {1, L"Game 37/100 — wins: Machine1 20, Machine2 16",
         L"Series stopped — games played: 36/100 — wins: Machine1 20, Machine2 16"},
        {2, L"Partido 37/100 — victorias: Machine1 20, Machine2 16",
         L"Serie interrumpida — partidos jugados: 36/100 — victorias: Machine1 20, Machine2 16"},
    };
    for (const Cas& c : cas) {
        TDictionnaire::LangueCourante() = static_cast<TLangue>(c.langue);
        EXPECT_EQ(TexteProgression(), c.progression);
        EXPECT_EQ(LigneFinSerie(), c.bilan);
    }
    ASSERT_FALSE(fenetre.progression.empty());
    // Recorded before the loop switched languages, so it is still in French.
    EXPECT_EQ(fenetre.progression.back(), L"Partie 37/100 — victoires : Machine1 20, Machine2 16");
}

TEST_F(PartieSerie, UneSerieJoueeJusquAuBoutSeCompteParPartie) {
    modeHumain = false;
    ModeSerie();
    Lance();
    // One display at the start of each game, and the final count.
    ASSERT_EQ(fenetre.progression.size(), 101u);
    for (int i = 0; i < 100; ++i) {
        // Entry i belongs to the start of game i + 1, so entry 0 begins with "Partie 1/100". Only
        // the beginning is compared, since the wins depend on play; entry 100, the final count, is
        // checked below.
        const std::wstring debut = L"Partie " + std::to_wstring(i + 1) + L"/100 — victoires : ";
        EXPECT_EQ(fenetre.progression[static_cast<size_t>(i)].rfind(debut, 0), 0u) << i;
    }
    // Counted from the winners' lines in the log, which gives a check on BilanSerie that does not
    // rely on its own counters.
    const int un = Gagnees(Joueur1()), deux = Gagnees(Joueur2());
    EXPECT_EQ(un + deux, 100);
    EXPECT_EQ(BilanSerie().victoires[0], un);
    EXPECT_EQ(BilanSerie().victoires[1], deux);
    const std::wstring victoires =
        L"victoires : Machine1 " + std::to_wstring(un) + L", Machine2 " + std::to_wstring(deux);
    EXPECT_EQ(fenetre.progression.back(), L"Partie 100/100 — " + victoires);
    EXPECT_EQ(DerniereLigne(), L"Série terminée — parties jouées : 100/100 — " + victoires);
    EXPECT_EQ(fenetre.Occurrences(L"Série "), 1);
}

TEST_F(PartieSerie, UneSerieArreteeDonneSonBilanUneFois) {
    modeHumain = false;
    ModeSerie();
    // Stopped during the third game, as Esc would.
    fenetre.pendantCession = [this] {
        // Runs at each yield; testing interruption keeps Arrete to a single call although the
        // third game may yield again.
        if (fenetre.Occurrences(Traduit(L"Nouvelle partie") + L"\n") == 3 && !interruption) Arrete();
    };
    Lance();
    const int un = Gagnees(Joueur1()), deux = Gagnees(Joueur2());
    // The stopped game still gets a winner, so it counts as played: three wins and 3/100, not
    // 2/100.
    ASSERT_EQ(un + deux, 3);
    const std::wstring victoires =
        L"victoires : Machine1 " + std::to_wstring(un) + L", Machine2 " + std::to_wstring(deux);
    EXPECT_EQ(fenetre.progression.back(), L"Partie 3/100 — " + victoires);
    EXPECT_EQ(DerniereLigne(), L"Série interrompue — parties jouées : 3/100 — " + victoires);
    EXPECT_EQ(fenetre.Occurrences(L"Série "), 1);
}

TEST_F(PartieSerie, UnePartieSeuleNEstPasUneSerie) {
    // Leaves a series' progress behind on purpose: the single game must wipe it and must not log a
    // closing line for it.
    DebutSerie(100);
    DebutPartieSerie(1);
    modeHumain = false;
    ModeMachine();
    Lance();
    EXPECT_EQ(fenetre.progression.back(), L"");
    EXPECT_EQ(TexteProgression(), L"");
    EXPECT_EQ(fenetre.Occurrences(L"Série "), 0);
}

// Searching from position 0 backwards can only match at the very start, so a text shorter than
// debut gives false.
bool Commence(const std::wstring& texte, const std::wstring& debut) { return texte.rfind(debut, 0) == 0; }

TEST_F(PartieSerie, LaLigneDEtatParleDeLaSerieDeSaPremiereASaDernierePartie) {
    // Played out, and stopped by Esc during the third game; short games.
    ChoisitRegles(5, TForme::Droite);
    for (const bool arretee : {false, true}) {
        SCOPED_TRACE(arretee ? "stopped" : "played out");
        fenetre.etats.clear();
        interruption = false;
        modeHumain = false;
        ModeSerie();
        fenetre.pendantCession = [this, arretee] {
            if (arretee && BilanSerie().partie == 3 && !interruption) Arrete();
        };
        Lance();
        fenetre.pendantCession = {};
        // Ensures that the loop below checks at least one running line besides the closing one.
        ASSERT_GE(fenetre.etats.size(), 2u);
        // Every line but the last is the series' own, game after game: no
        // winner alone, no hint to start a game.
        int partie = 0;
        for (size_t i = 0; i + 1 < fenetre.etats.size(); ++i) {
            const std::wstring& etat = fenetre.etats[i];
            const std::wstring debut = L"Série en cours : partie ";
            ASSERT_TRUE(Commence(etat, debut)) << i << ": " << std::string(etat.begin(), etat.end());
            // stoi stops at the first character that is not a digit: "37 sur 100" gives 37.
            const int k = std::stoi(etat.substr(debut.size()));
            // Equal numbers are accepted because the line may be set more than once within a game;
            // going back to an earlier game is not.
            EXPECT_GE(k, partie);
            partie = k;
            EXPECT_TRUE(Commence(etat.substr(debut.size()), std::to_wstring(k) + L" sur 100 — victoires : Machine1 "));
        }
        EXPECT_EQ(partie, arretee ? 3 : 100);
        const std::wstring victoires = L"victoires : Machine1 " + std::to_wstring(BilanSerie().victoires[0]) +
                                       L", Machine2 " + std::to_wstring(BilanSerie().victoires[1]);
        const std::wstring fin = arretee ? L"Série interrompue — parties jouées : 3/100 — "
                                         : L"Série terminée — parties jouées : 100/100 — ";
        // The launch hint belongs to this last line alone, once the series is over.
        EXPECT_EQ(fenetre.etats.back(), fin + victoires + L" — " + Traduit(ConseilLancement()));
        EXPECT_EQ(TexteLigneEtat(), fenetre.etats.back());
    }
}

TEST_F(PartieSerie, LaLigneDEtatDUneSerieDansLesTroisLangues) {
    DebutSerie(100);
    for (int i = 0; i < 36; ++i) NoteFinPartie(i < 20 ? Joueur1() : Joueur2());
    DebutPartieSerie(37);
    const std::pair<TLangue, const wchar_t*> cas[] = {
        {TLangue::Francais, L"Série en cours : partie 37 sur 100 — victoires : Machine1 20, Machine2 16"},
        {TLangue::Anglais, L"Series running: game 37 of 100 — wins: Machine1 20, Machine2 16"},
        {TLangue::Espagnol, L"Serie en curso: partido 37 de 100 — victorias: Machine1 20, Machine2 16"}};
    for (const auto& [langue, texte] : cas) {
        TDictionnaire::LangueCourante() = langue;
        EXPECT_EQ(TexteEtatSerie(), texte);
        // While the series runs, the general status line is exactly the series' text, with no hint
        // added.
        EXPECT_EQ(TexteLigneEtat(), texte) << "made again in the language";
    }
    // With 36 of 100 games noted the series is still open, so it is ended by hand, after the
    // language is set back to French.
    TDictionnaire::LangueCourante() = TLangue::Francais;
    FinSerie();
}

}  // namespace essais_partie_serie
