#include "game/HistoriquePartie.h"

#include <tuple>

#include "ai/Expert.h"
#include "ai/Habitudes.h"
#include "ai/Tirage.h"
#include "game/CoursPartie.h"
#include "game/EtatPartie.h"
#include "game/FenetreJeu.h"
#include "game/Joueur.h"
#include "i18n/Dictionnaire.h"
#include "i18n/Utf8.h"
#include "model/Composition.h"
#include "model/Dimensions.h"
#include "model/Tir.h"
#include "personalities/EcrivainHistorique.h"

namespace {
struct TBilan {
    int premier = 0;  // 0 until the first shot
    int tirs[2] = {}, touches[2] = {};
    int attenduC = -1, attenduM = -1;
};

TBilan& Bilan() {
    static TBilan bilan;
    return bilan;
}

int Camp(const TJoueur& j) { return &j == &Joueur1() ? 1 : 2; }

TFlotteVue FlotteVue(const TFlottille& f) {
    TFlotteVue v;
    for (const TBateau& b : f.bateaux) {
        TMasque m;
        for (const TCase* c : b.cases) m.Ajoute(TMasque::Indice(c->colonne, c->ligne));
        v.push_back(m);
    }
    return v;
}

std::pair<int, int> Classe(const TFlottille& f) {
    if (f.bateaux.empty()) return {-1, -1};
    return {static_cast<int>(f.ValeurCompacte()), static_cast<int>(f.ValeurMarginale())};
}

// The class the computer expects most of its opponent: the one its
// opponent's habits show most at the expert level, else the one that takes
// most of the record's draw.
std::pair<int, int> ClasseAttendue() {
    const THabitudes& h = HabitudesAdversaire();
    if (AdversaireExpert() && h.Connait(TailleGrille, Numero(FormeBateaux))) return h.ClassePreferee();
    int slots[NbNiveaux][NbNiveaux] = {};
    for (const TClasse& t : TableTirage(Joueur1().adversaire.personnalite)) ++slots[t.first][t.second];
    std::pair<int, int> meilleure{-1, -1};
    int plus = 0;
    for (int c = 0; c < NbNiveaux; ++c)
        for (int m = 0; m < NbNiveaux; ++m)
            if (slots[c][m] > plus) plus = slots[c][m], meilleure = {c, m};
    // A draw spread evenly over every class expects nothing.
    return plus * NbNiveaux * NbNiveaux > 100 ? meilleure : std::pair<int, int>{-1, -1};
}

TFinPartie CommentFinie(const TJoueur& gagnant, const std::wstring& erreur) {
    if (FlotteComplete(gagnant.adversaire.bateaux)) return TFinPartie::FlotteCoulee;
    if (!erreur.empty()) return TFinPartie::TricheDecouverte;
    // Against a human, a game that stops unfinished is the human giving up.
    return modeHumain && !MachineEnJeu() ? TFinPartie::Abandon : TFinPartie::Arret;
}

}  // namespace

void DebutBilanPartie() {
    TBilan& b = Bilan();
    b = TBilan();
    const auto [c, m] = ClasseAttendue();
    b.attenduC = c;
    b.attenduM = m;
}

void NoteTirBilan(const TJoueur& tireur, int code) {
    TBilan& b = Bilan();
    const int camp = Camp(tireur);
    if (b.premier == 0) b.premier = camp;
    ++b.tirs[camp - 1];
    if (code == Touche || code == Coule) ++b.touches[camp - 1];
}

void NoteFinHistorique(const TJoueur& gagnant, const std::wstring& erreur) {
    if (EcrivainHistorique().Chemin().empty()) return;
    const TBilan& b = Bilan();
    TPartieJouee p;
    p.quand = MaintenantUtc();
    p.profil = Fenetre().CheminProfil();
    p.joueur1 = Joueur1().luiMeme.personnalite.Nom();
    p.joueur2 = Joueur2().luiMeme.personnalite.Nom();
    p.taille = TailleGrille;
    p.forme = Numero(FormeBateaux);
    p.niveau = AdversaireExpert() ? 1 : 0;
    p.mode = modeHumain && !MachineEnJeu() ? TModePartie::ContreHumain
             : modeSerie                   ? TModePartie::Serie
                                           : TModePartie::MachineSeule;
    p.premier = b.premier != 0 ? b.premier : (tourJoueur1 ? 1 : 2);
    p.gagnant = Camp(gagnant);
    p.fin = CommentFinie(gagnant, erreur);
    p.tirs1 = b.tirs[0];
    p.touches1 = b.touches[0];
    p.tirs2 = b.tirs[1];
    p.touches2 = b.touches[1];
    const TFlotteVue flotte1 = FlotteVue(Joueur1().luiMeme), flotte2 = FlotteVue(Joueur2().luiMeme);
    p.flotte1 = TexteFlotte(flotte1);
    p.flotte2 = TexteFlotte(flotte2);
    std::tie(p.compacite1, p.marginalite1) = Classe(Joueur1().luiMeme);
    std::tie(p.compacite2, p.marginalite2) = Classe(Joueur2().luiMeme);
    p.attenduCompacite = b.attenduC;
    p.attenduMarginalite = b.attenduM;
    // The computer learns what its opponent laid out only once the game is
    // over, and only a whole fleet.
    THabitudes& h = HabitudesAdversaire();
    if (h.Cote() != p.taille || h.Forme() != p.forme || h.Joueur() != p.joueur2) {
        h.Vide(p.taille, p.forme);
        h.FixeJoueur(p.joueur2);
    }
    if (FlotteComplete(Joueur2().luiMeme.bateaux)) h.Ajoute(flotte2, p.compacite2, p.marginalite2);
    EcrivainHistorique().Ajoute(std::move(p));
    // A game given up before it started has no tally of its own.
    Bilan() = TBilan();
    SignaleEchecHistorique();
}

void ResumeHabitudesAdversaire() {
    THabitudes& h = HabitudesAdversaire();
    const int cote = TailleGrille, forme = Numero(FormeBateaux);
    const std::wstring joueur = Joueur2().luiMeme.personnalite.Nom();
    // The same player under the same rules: what was read, and every game
    // since, is here already (its last rows may not be written yet).
    if (h.Joueur() == joueur && h.Cote() == cote && h.Forme() == forme) return;
    h.Vide(cote, forme);
    h.FixeJoueur(joueur);
    const std::string chemin = EcrivainHistorique().Chemin();
    if (chemin.empty()) return;
    // Read on its own connection; the database's journal lets a reader go
    // on while another program writes.
    THistorique lecture;
    if (!lecture.OuvreLecture(chemin, 100)) return;
    constexpr int Lues = 1000;  // older games weigh next to nothing
    h.Construit(lecture.PartiesDe(joueur, cote, forme, Lues), cote, forme);
    h.FixeJoueur(joueur);
}

void SignaleEchecHistorique() {
    const int code = EcrivainHistorique().EchecNouveau();
    if (code == 0) return;
    const std::wstring texte = TexteEchecHistorique(code, EcrivainHistorique().Chemin());
    EcritJournal(texte);
    Fenetre().AfficheEtat(texte);
}

std::wstring TexteEchecHistorique(int code, const std::string& chemin) {
    return TraduitAvec(L"L'historique des parties (%1) n'est plus tenu : %2. Le jeu continue sans lui ; rien "
                       L"d'autre n'est perdu.",
                       {DepuisUtf8(chemin), RaisonEchecHistorique(code)});
}
