// What the computer learned about a player, in words, from the record alone:
// the card's sentences and the sentence at the end of a game.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ai/ResumeAppris.h"
#include "model/Hasard.h"
#include "i18n/Dictionnaire.h"

namespace essais_resume_appris {

// The current language is shared by the whole process and the tests change it. It is saved on
// construction and restored on destruction, which also happens when a check fails.
class ResumeAppris : public ::testing::Test {
protected:
    ResumeAppris() : sauvee_(TDictionnaire::LangueCourante()) {}
    ~ResumeAppris() override { TDictionnaire::LangueCourante() = sauvee_; }

private:
    TLangue sauvee_;
};

// `prepare` turns a fresh record into the case; the three texts are what that one record must give
// in each language.
struct CasResume {
    const char* nom;
    std::function<void(TPersonnalite&)> prepare;
    std::wstring francais, anglais, espagnol;
};

// The first index of `preference` is the compactness, from 0 (spread out) to 4 (tightly packed);
// the second is the closeness to the edge, from 0 (away from it) to 4 (along it). So [3][4] reads
// "packed, along the edge".
TEST_F(ResumeAppris, LesPhrasesDisentCeQueLeRecordApprend) {
    const CasResume cas[] = {
        {"fresh record", [](TPersonnalite&) {},
         L"Aucune partie apprise : l'ordinateur ne sait encore rien de la façon dont ce joueur dispose sa flotte.",
         L"No game learned: the computer knows nothing yet about how this player lays out a fleet.",
         L"Ningún partido aprendido: el ordenador aún no sabe nada de cómo este jugador coloca su flota."},
        {"games learned, empty table",
         [](TPersonnalite& p) {
             // Games and wins alone favour no layout: with an empty table the sentence gives the
             // counts, then says that all are expected equally.
             p.nbParties = 3;
             p.nbGagnees = 1;
         },
         L"Parties apprises : 3 ; ce joueur en a gagné 1. "
         L"Aucune disposition ne se détache : l'ordinateur les attend toutes autant.",
         L"Games learned: 3; this player won 1 of them. No layout stands out: the computer expects them all equally.",
         L"Partidos aprendidos: 3; este jugador ganó 1. "
         L"Ninguna disposición destaca: el ordenador las espera todas por igual."},
        {"one favoured class",
         [](TPersonnalite& p) {
             // All the weight lies on one class, hence 100 in 100. Five games allow "fairly sure";
             // the same certainty after four or fewer stays a leaning, as the end of the next test
             // checks.
             p.nbParties = p.nbGagnees = 5;
             p.preference[3][4] = 5;  // packed, along the edge
         },
         L"Parties apprises : 5 ; ce joueur en a gagné 5. L'ordinateur s'attend surtout à des flottes serrées le "
         L"long du bord : il les prévoit 100 fois sur 100, il en est assez sûr.",
         L"Games learned: 5; this player won 5 of them. The computer mostly expects packed fleets along the edge: "
         L"it predicts them 100 times in 100, it is fairly sure of it.",
         L"Partidos aprendidos: 5; este jugador ganó 5. El ordenador espera sobre todo flotas compactas a lo largo "
         L"del borde: las prevé 100 veces de cada 100, está bastante seguro."},
        {"two favoured classes",
         [](TPersonnalite& p) {
             p.nbParties = 7;
             p.nbGagnees = 5;
             // Weights 3 and 2 are close enough for both classes to be named, the heavier first.
             // The 100 in 100 is for the two together, since no other class has any weight.
             p.preference[3][4] = 3;
             p.preference[0][0] = 2;  // spread out, away from the edge
         },
         L"Parties apprises : 7 ; ce joueur en a gagné 5. L'ordinateur s'attend surtout à des flottes serrées le "
         L"long du bord, ou bien à des flottes espacées loin du bord : il les prévoit 100 fois sur 100, il en est "
         L"assez sûr.",
         L"Games learned: 7; this player won 5 of them. The computer mostly expects packed fleets along the edge, "
         L"or else spread-out fleets away from the edge: it predicts them 100 times in 100, it is fairly sure of it.",
         L"Partidos aprendidos: 7; este jugador ganó 5. El ordenador espera sobre todo flotas compactas a lo largo "
         L"del borde, o bien flotas espaciadas lejos del borde: las prevé 100 veces de cada 100, está bastante seguro."},
        {"a leaning and an avoided class",
         [](TPersonnalite& p) {
             p.nbParties = 3;
             p.nbGagnees = 1;
             // The 12 in 100 can be checked by measuring each weight from the lowest, -1: this
             // class counts 3, the avoided one 0 and the 23 others 1 each, so 3 / 26, or 11.5,
             // rounded to 12.
             p.preference[3][4] = 2;
             p.preference[2][2] = -1;  // lost with it: the least expected
         },
         L"Parties apprises : 3 ; ce joueur en a gagné 1. L'ordinateur s'attend surtout à des flottes serrées le "
         L"long du bord : il les prévoit 12 fois sur 100, ce n'est qu'une tendance. Il s'attend le moins à des "
         L"flottes moyennement serrées en partie au bord.",
         L"Games learned: 3; this player won 1 of them. The computer mostly expects packed fleets along the edge: "
         L"it predicts them 12 times in 100, it is only a leaning. It expects fairly packed fleets partly on "
         L"the edge least.",
         L"Partidos aprendidos: 3; este jugador ganó 1. El ordenador espera sobre todo flotas compactas a lo largo "
         L"del borde: las prevé 12 veces de cada 100, es solo una tendencia. Lo que menos espera son flotas medio "
         L"compactas en parte en el borde."},
        // Five words a measure: two classes never read alike.
        {"two packed classes along the edge, one avoided",
         [](TPersonnalite& p) {
             p.nbParties = 24;
             p.nbGagnees = 15;
             // Measured from the lowest weight, -3, the classes count 11, 8, 4 and 0, and the 21
             // others 3 each: 86 in all. The two named make 19 / 86, or 22 in 100. Even 24 games
             // leave such a share a leaning.
             p.preference[4][4] = 8;
             p.preference[3][4] = 5;
             // Above zero, but too far behind 8 and 5 to be named; it must appear on neither side.
             p.preference[2][2] = 1;
             p.preference[0][0] = -3;
         },
         L"Parties apprises : 24 ; ce joueur en a gagné 15. L'ordinateur s'attend surtout à des flottes très "
         L"serrées le long du bord, ou bien à des flottes serrées le long du bord : il les prévoit 22 fois sur 100, "
         L"ce n'est qu'une tendance. Il s'attend le moins à des flottes espacées loin du bord.",
         L"Games learned: 24; this player won 15 of them. The computer mostly expects tightly packed fleets along "
         L"the edge, or else packed fleets along the edge: it predicts them 22 times in 100, it is only a leaning. "
         L"It expects spread-out fleets away from the edge least.",
         L"Partidos aprendidos: 24; este jugador ganó 15. El ordenador espera sobre todo flotas muy compactas a lo "
         L"largo del borde, o bien flotas compactas a lo largo del borde: las prevé 22 veces de cada 100, es solo "
         L"una tendencia. Lo que menos espera son flotas espaciadas lejos del borde."},
        {"nearly sure only after many games",
         [](TPersonnalite& p) {
             // The share is the same 100 in 100 as with five games; only the number of games
             // raises "fairly sure" to "nearly sure".
             p.nbParties = p.nbGagnees = 20;
             p.preference[1][3] = 20;
         },
         L"Parties apprises : 20 ; ce joueur en a gagné 20. L'ordinateur s'attend surtout à des flottes peu "
         L"serrées surtout au bord : il les prévoit 100 fois sur 100, il en est presque sûr.",
         L"Games learned: 20; this player won 20 of them. The computer mostly expects loosely packed fleets mostly "
         L"on the edge: it predicts them 100 times in 100, it is nearly sure of it.",
         L"Partidos aprendidos: 20; este jugador ganó 20. El ordenador espera sobre todo flotas poco compactas "
         L"sobre todo en el borde: las prevé 100 veces de cada 100, está casi seguro."},
    };
    for (const CasResume& c : cas) {
        SCOPED_TRACE(c.nom);
        // A new record for each case, so no weight is carried from one to the next.
        TPersonnalite p(L"Bob");
        c.prepare(p);
        // The order must be that of Colonne, which picks the expected text below.
        const std::wstring attendus[] = {c.francais, c.anglais, c.espagnol};
        for (TLangue langue : {TLangue::Francais, TLangue::Anglais, TLangue::Espagnol}) {
            // The sentence is built in the current language, so this comes before the call.
            TDictionnaire::LangueCourante() = langue;
            EXPECT_EQ(ResumeApprentissage(p), attendus[Colonne(langue)]) << "language " << Colonne(langue);
        }
    }
}

// Over many records, seeded: what the computer expects most is never said
// to be what it expects least, and one game never makes it more than lean.
TEST_F(ResumeAppris, JamaisLaMemeClasseLaPlusEtLaMoinsAttendueNiSurApresUnePartie) {
    // The text is searched for English phrases below; in another language neither would be found
    // and each record would be skipped.
    TDictionnaire::LangueCourante() = TLangue::Anglais;
    // The same seed draws the same 2000 records on every run, so a failure can be repeated.
    FixeGraine(3535);
    const std::wstring plus = L"The computer mostly expects ", moins = L" It expects ";
    for (int essai = 0; essai < 2000; ++essai) {
        TPersonnalite p(L"Bob");
        p.nbParties = EntierAuHasard(0, 40);
        p.nbGagnees = p.nbParties / 2;
        // One class may be drawn several times, its weights then adding up or cancelling out.
        // Tables with only negative weights, or with none left, can come up too.
        const int cellules = EntierAuHasard(1, 6);
        for (int k = 0; k < cellules; ++k)
            p.preference[EntierAuHasard(0, 5)][EntierAuHasard(0, 5)] += static_cast<float>(EntierAuHasard(-4, 5));
        const std::wstring texte = ResumeApprentissage(p);
        SCOPED_TRACE(std::string(texte.begin(), texte.end()));
        const size_t a = texte.find(plus), b = texte.find(moins);
        // A sentence that lacks a favoured or an avoided class has nothing to compare.
        if (a == std::wstring::npos || b == std::wstring::npos) continue;
        // The classes named on each side, whole: "A, or else B" and "A and B least".
        const auto coupe = [](std::wstring liste, const std::wstring& entre) {
            std::vector<std::wstring> classes;
            // Cuts at each separator: "A, or else B" gives "A", leaves "B" in `liste`, and the
            // last piece is added after the loop. The list is taken by value because the loop eats
            // it. A text without the separator comes back as one class.
            for (size_t k; (k = liste.find(entre)) != std::wstring::npos; liste.erase(0, k + entre.size()))
                classes.push_back(liste.substr(0, k));
            classes.push_back(liste);
            return classes;
        };
        // The colon is looked for from `a` on, because "Games learned: 3" has one earlier in the
        // text.
        const std::wstring attendues = texte.substr(a + plus.size(), texte.find(L':', a) - a - plus.size());
        // What stands between " It expects " and the final " least.", for instance "fairly packed
        // fleets partly on the edge".
        const std::wstring evitees = texte.substr(b + moins.size(), texte.rfind(L" least.") - b - moins.size());
        // Whole names are compared, each against each. A search inside the text would mistake
        // "packed fleets along the edge" for part of "tightly packed fleets along the edge".
        for (const std::wstring& classe : coupe(attendues, L", or else "))
            for (const std::wstring& evitee : coupe(evitees, L" and ")) EXPECT_NE(classe, evitee);
    }
    // However sure its draw, a record of one game is only a leaning.
    for (int parties : {1, 2, 4}) {
        // Each game won and the whole weight on one class: the strongest record that so few games
        // can give, up to 4, the last count before the five that read "fairly sure" above.
        TPersonnalite p(L"Bob");
        p.nbParties = p.nbGagnees = parties;
        p.preference[4][4] = static_cast<float>(parties);
        EXPECT_NE(ResumeApprentissage(p).find(L"it is only a leaning"), std::wstring::npos) << parties;
    }
}

TEST_F(ResumeAppris, LaFinDePartieDitLaClasseLueEtCeQuElleChange) {
    TDictionnaire::LangueCourante() = TLangue::Francais;
    // The arguments are the compactness, the marginality and whether the fleet won. Different
    // values for the first two, here 4 and 0, would show them swapped, in the words as well as in
    // the figures.
    EXPECT_EQ(LeconDeLaPartie(4, 0, true),
              L"L'ordinateur a lu votre flotte : une flotte très serrée loin du bord (compacité 4, marginalité 0) ; "
              L"comme elle a gagné, il s'y attendra davantage.");
    TDictionnaire::LangueCourante() = TLangue::Anglais;
    // A lost game turns the ending round: such a fleet will be expected less.
    EXPECT_EQ(LeconDeLaPartie(1, 3, false),
              L"The computer read your fleet: a loosely packed fleet mostly on the edge (compactness 1, marginality 3); "
              L"as it lost, it will expect such a fleet less.");
    TDictionnaire::LangueCourante() = TLangue::Espagnol;
    EXPECT_EQ(LeconDeLaPartie(2, 2, true),
              L"El ordenador leyó su flota: una flota medio compacta en parte en el borde (compacidad 2, "
              L"marginalidad 2); como ganó, la esperará más.");
}

}  // namespace essais_resume_appris
