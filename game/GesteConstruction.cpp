#include "game/GesteConstruction.h"

#include <algorithm>
#include <cstdlib>

#include "game/FenetreJeu.h"
#include "game/HistoriqueConstruction.h"
#include "game/Joueur.h"
#include "game/LigneEtat.h"
#include "game/Partie.h"
#include "game/PlanConstruction.h"
#include "i18n/Dictionnaire.h"
#include "model/Composition.h"
#include "model/Dimensions.h"
#include "model/VueGrille.h"

namespace {
struct TGeste {
    TGenreGeste genre = TGenreGeste::Aucun;
    TPosition depart;              // the pressed square
    TPosition ici;                 // the square under the pointer now
    bool bouge = false;            // the pointer left the pressed square once
    std::vector<TPosition> trace;  // drawing: the squares crossed, in order
    size_t indice = 0;             // moving: the ship, in the fleet's order
    int quarts = 0;                // moving: quarter turns, clockwise
};

TGeste& GesteCourant() {
    static TGeste geste;
    return geste;
}

int SigneGeste(int x) { return (x > 0) - (x < 0); }

// The straight rule: the row or the column of the pressed square, whichever
// the pointer went furthest along.
std::vector<TPosition> TraceDroit(const TPosition& depart, const TPosition& ici) {
    const int dc = ici.colonne - depart.colonne, dl = ici.ligne - depart.ligne;
    std::vector<TPosition> trace;
    const bool horizontal = std::abs(dc) >= std::abs(dl);
    const int n = horizontal ? std::abs(dc) : std::abs(dl);
    for (int k = 0; k <= n; ++k)
        trace.push_back(horizontal ? TPosition{depart.colonne + k * SigneGeste(dc), depart.ligne}
                                   : TPosition{depart.colonne, depart.ligne + k * SigneGeste(dl)});
    return trace;
}

// The other rules: the path goes on a square at a time towards the pointer
// (corner to corner under the free rule), and going back over the path
// takes its squares back.
void ProlongeTrace(std::vector<TPosition>& trace, const TPosition& vers, TForme forme) {
    // Each step brings the end one square nearer: 2 x 12 steps at most,
    // and a bound all the same.
    for (int pas = 0; pas < 4 * TailleMaxGrille && !(trace.back() == vers); ++pas) {
        const TPosition fin = trace.back();
        const int dc = SigneGeste(vers.colonne - fin.colonne), dl = SigneGeste(vers.ligne - fin.ligne);
        TPosition suivante = fin;
        if (forme == TForme::Libre) {
            suivante = {fin.colonne + dc, fin.ligne + dl};
        } else if (std::abs(vers.colonne - fin.colonne) >= std::abs(vers.ligne - fin.ligne)) {
            suivante.colonne += dc;
        } else {
            suivante.ligne += dl;
        }
        const auto deja = std::find(trace.begin(), trace.end(), suivante);
        if (deja != trace.end()) trace.erase(deja + 1, trace.end());
        else trace.push_back(suivante);
    }
}

// The moved ship's squares: each as far from the pointer, turned, as it was
// from the pressed square.
std::vector<TPosition> DeplaceBateauGeste(const std::vector<TPosition>& bateau, const TGeste& g) {
    std::vector<TPosition> cases;
    for (const TPosition& c : bateau) {
        int x = c.colonne - g.depart.colonne, y = c.ligne - g.depart.ligne;
        for (int k = 0; k < g.quarts % 4; ++k) {
            const int t = x;
            x = -y;
            y = t;
        }
        cases.push_back({g.ici.colonne + x, g.ici.ligne + y});
    }
    return cases;
}

std::wstring RaisonRefusGeste(const TVerdictPose& v) {
    switch (v.raison) {
        case TRaisonPose::Possible: break;
        case TRaisonPose::HorsGrille: return Traduit(L"Le bateau sortirait de la grille");
        case TRaisonPose::Occupee:
            return Compose(L"La case %1 porte déjà un bateau", {NomCase(v.contact.colonne, v.contact.ligne)});
        case TRaisonPose::Forme: {
            const wchar_t* const formes[] = {L"traditionnelle", L"tordus", L"fumette"};
            const int f = Numero(FormeBateaux);
            return Compose(L"Forme refusée par la règle « %1 »", {Traduit(formes[f >= 0 && f <= 2 ? f : 0])});
        }
        case TRaisonPose::TropLong:
            return Compose(L"Bateau trop long : %1 cases au plus", {std::to_wstring(v.taille)});
        case TRaisonPose::PlusDeTaille:
            return Compose(L"Il ne reste aucun bateau de %1 cases à placer", {std::to_wstring(v.taille)});
        case TRaisonPose::Touche:
            return Compose(L"Il toucherait le bateau en %1", {NomCase(v.contact.colonne, v.contact.ligne)});
    }
    return std::wstring();
}

// The status line while the gesture goes on: what releasing would do.
void MontreApercuGeste() {
    const TApercuGeste a = ApercuGeste();
    const bool deplace = GesteCourant().genre == TGenreGeste::Deplacement;
    const int taille = static_cast<int>(a.cases.size());
    const TVerdictPose verdict = a.verdict;
    FixeLigneEtat([=] {
        if (!verdict.Possible())
            return RaisonRefusGeste(verdict) + L" \u2014 " + Traduit(L"relâcher ne pose rien, Echap abandonne");
        return Compose(deplace ? L"Bateau de %1 cases : relâchez (ou Entrée) pour le poser ici, clic droit ou R pour le tourner"
                               : L"Bateau de %1 cases : relâchez (ou Entrée) pour le poser, Echap pour abandonner",
                       {std::to_wstring(taille)});
    });
}

void RedessineVueConstruction() {
    if (TVueGrille* vue = Joueur2().luiMeme.grille.vue) vue->Rafraichit();
}
}  // namespace

bool GesteEnCours() { return GesteCourant().genre != TGenreGeste::Aucun; }
TGenreGeste GenreGeste() { return GesteCourant().genre; }

bool CommenceGeste(int colonne, int ligne) {
    AbandonneGeste();
    if (!ConstructionOuverte() || colonne < 0 || ligne < 0 || colonne >= TailleGrille || ligne >= TailleGrille)
        return false;
    TFlottille& flotte = Joueur2().luiMeme;
    TGeste g;
    g.depart = g.ici = {colonne, ligne};
    const int32_t etat = flotte.grille.Case(colonne, ligne).etat;
    if (etat == CaseVide) {
        g.genre = TGenreGeste::Trace;
        g.trace = {g.depart};
    } else if (etat == CaseBateau) {
        // The last ship holding the square, as the click's removal takes it.
        bool trouve = false;
        for (size_t i = flotte.bateaux.size(); i-- > 0 && !trouve;)
            if (flotte.bateaux[i].Contient(colonne, ligne)) {
                g.indice = i;
                trouve = true;
            }
        if (!trouve) return false;
        g.genre = TGenreGeste::Deplacement;
    } else {
        return false;
    }
    GesteCourant() = g;
    return true;
}

bool PoursuitGeste(int colonne, int ligne) {
    TGeste& g = GesteCourant();
    if (g.genre == TGenreGeste::Aucun) return false;
    const TPosition vers{std::clamp(colonne, 0, TailleGrille - 1), std::clamp(ligne, 0, TailleGrille - 1)};
    if (vers == g.ici) return false;
    g.ici = vers;
    g.bouge = true;
    if (g.genre == TGenreGeste::Trace) {
        if (FormeBateaux == TForme::Droite) g.trace = TraceDroit(g.depart, vers);
        else ProlongeTrace(g.trace, vers, FormeBateaux);
    }
    MontreApercuGeste();
    return true;
}

bool TourneGeste() {
    TGeste& g = GesteCourant();
    if (g.genre != TGenreGeste::Deplacement) return false;
    g.quarts = (g.quarts + 1) % 4;
    MontreApercuGeste();
    return true;
}

TApercuGeste ApercuGeste() {
    TApercuGeste a;
    const TGeste& g = GesteCourant();
    // A press that has not moved yet may still be a click: no colour.
    if (g.genre == TGenreGeste::Aucun || (!g.bouge && g.quarts == 0)) return a;
    TPlanFlotte autres = PlanFlotteHumain();
    if (g.genre == TGenreGeste::Trace) {
        a.cases = g.trace;
    } else {
        if (g.indice >= autres.size()) {
            // The fleet was laid anew under the held ship: nothing to move.
            a.verdict.raison = TRaisonPose::HorsGrille;
            return a;
        }
        a.cases = DeplaceBateauGeste(autres[g.indice], g);
        autres.erase(autres.begin() + static_cast<std::ptrdiff_t>(g.indice));
    }
    a.verdict = JugeBateau(a.cases, autres, TailleGrille, FormeBateaux, CompositionAttendue);
    return a;
}

void TermineGeste() {
    const TGeste g = GesteCourant();
    if (g.genre == TGenreGeste::Aucun) return;
    const TApercuGeste a = ApercuGeste();
    GesteCourant() = TGeste();
    if (!ConstructionOuverte()) return;
    if (!g.bouge && g.quarts == 0) {
        // Never left its square: a click, with all that a click does.
        ClicConstruction(g.depart.colonne, g.depart.ligne);
        RedessineVueConstruction();
        return;
    }
    if (!a.verdict.Possible()) {
        // Nothing laid, no box: the line says what is left to lay.
        EtatConstruction();
        RedessineVueConstruction();
        return;
    }
    TChangementConstruction changement;
    TPlanFlotte plan = PlanFlotteHumain();
    if (g.genre == TGenreGeste::Trace) plan.push_back(a.cases);
    else if (g.indice < plan.size()) plan[g.indice] = a.cases;
    else return;
    PosePlanHumain(plan);
}

void AbandonneGeste() {
    if (GesteCourant().genre == TGenreGeste::Aucun) return;
    GesteCourant() = TGeste();
    if (ConstructionOuverte()) EtatConstruction();
    RedessineVueConstruction();
}
