/*
 * Makes the status line and the end-of-game texts from the state of the two sides. Each state
 * function copies what it needs at the time of the event, then hands FixeLigneEtat a function that
 * words it; TexteLigneEtat runs that function again whenever the text is wanted. EtatExpert and
 * AjouteALigneEtat wrap the function already in place, so the earlier text survives inside the new
 * one. At a game's end, Fin settles the cause once and Texte words it, longer for the box than for
 * the line. The human's last shot waits in dernierTirHumain until EtatTirMachine tells it.
 */
#include "game/LigneEtat.h"

#include <array>
#include <utility>

#include "ai/Expert.h"
#include "game/CoursPartie.h"
#include "game/EtatPartie.h"
#include "game/FenetreJeu.h"
#include "game/Joueur.h"
#include "game/Marques.h"
#include "game/Serie.h"
#include "game/TouchesReponse.h"
#include "i18n/Dictionnaire.h"
#include "model/Bateau.h"
#include "model/Composition.h"
#include "model/Tir.h"

namespace {
// Empty until a first text is fixed, so readers must test it: calling an empty std::function
// throws.
std::function<std::wstring()>& Composeur() {
    static std::function<std::wstring()> compose;
    return compose;
}

// The computer's answer to the human's last shot, shown with the computer's reply.
struct TDernierTirHumain {
    // Set by NoteTirHumain, cleared when the human's turn comes or the game ends, so that an old
    // result is not told with a later shot.
    bool connu = false;
    TCase c;
    int code = 0;
};
TDernierTirHumain dernierTirHumain;

// A dictionary key, not a text to show: it goes through Traduit each time the line is composed.
const wchar_t* const Lancer =
    L"Bouton roue dentée (ou Outils > Lance une partie) pour lancer la partie";
// AjouteALigneEtat looks for this separator followed by the hint at the end of a text, so both
// must be joined the same way everywhere.
const wchar_t* const Separateur = L" \u2014 ";

std::wstring AvecLancer(const std::wstring& texte) { return texte + Separateur + Traduit(Lancer); }

// "Cuirassé (4) ×1, Destroyer (3) ×2...": the ships still missing, big ones first.
std::wstring Restants(const std::array<int32_t, 4>& manque) {
    // Entry taille - 1 counts the ships of that size: {0, 2, 0, 1} lists one ship of 4, then two
    // of 2. Zero or negative counts are passed over, and nothing missing gives an empty text.
    std::wstring liste;
    for (int taille = 4; taille >= 1; --taille) {
        const int n = manque[static_cast<size_t>(taille - 1)];
        if (n <= 0) continue;
        if (!liste.empty()) liste += L", ";
        liste += Traduit(NomTypeBateau(taille)) + L" (" + std::to_wstring(taille) + L") \u00d7" +
                 std::to_wstring(n);
    }
    return liste;
}

enum class TFinPar { Flotte, Mensonge, Erreur, Abandon, Interruption };

// A snapshot of the end, free of references to the sides. `message` is already translated when it
// comes in, so it keeps the language of the game's end while the words around it change.
struct TFin {
    TFinPar par = TFinPar::Flotte;
    std::wstring gagnant, perdant, message;
    bool revele = false;  // the computer's unfound ships are shown
};

// `revelation`: with the sentence that says where the unfound ships are (the
// box has room for it, the status line has not).
std::wstring Texte(const TFin& fin, bool revelation) {
    std::wstring texte;
    switch (fin.par) {
        case TFinPar::Flotte:
            texte = Compose(L"%1 gagne : toute la flottille de %2 est coulée",
                            {fin.gagnant, fin.perdant});
            break;
        case TFinPar::Mensonge:
            texte = Compose(L"%1 gagne, mensonge découvert : %2", {fin.gagnant, fin.message});
            break;
        case TFinPar::Erreur: texte = Compose(L"%1 gagne : %2", {fin.gagnant, fin.message}); break;
        case TFinPar::Abandon:
            texte = Compose(L"%1 gagne : %2 a abandonné la partie", {fin.gagnant, fin.perdant});
            break;
        case TFinPar::Interruption:
            texte = Compose(L"%1 gagne : %2", {fin.gagnant, Traduit(L"Partie interrompue")});
            break;
    }
    if (fin.revele && revelation) {
        const wchar_t* const ou =
            L"Les bateaux de %1 que vous n'avez pas trouvés sont hachurés sur la grille de droite";
        texte += L". " + Compose(ou, {fin.gagnant});
    }
    return texte;
}

// One ship square still in state CaseBateau, that is not hit, is enough.
bool ResteDesBateaux(const TJoueur& j) {
    for (const TBateau& b : j.luiMeme.bateaux)
        for (const TCase* c : b.cases)
            if (c->etat == CaseBateau) return true;
    return false;
}

TFin Fin(const TJoueur& gagnant, const std::wstring& erreur) {
    // The cast only serves Autre, which takes a non-const reference and compares addresses:
    // `gagnant` must be one of the two sides itself, not a copy.
    TJoueur& perdant = Autre(const_cast<TJoueur&>(gagnant));
    TFin fin;
    fin.gagnant = gagnant.nom;
    fin.perdant = perdant.nom;
    fin.message = erreur;
    const std::wstring tricheur = Traduit(L"Tricheur!");
    // A lie is known by how the message begins, compared in the current language; so this must run
    // before the language changes. A message shorter than the prefix simply compares unequal.
    if (!erreur.empty())
        fin.par =
            erreur.compare(0, tricheur.size(), tricheur) == 0 ? TFinPar::Mensonge : TFinPar::Erreur;
    else if (FlotteComplete(gagnant.adversaire.bateaux))
        fin.par = TFinPar::Flotte;
    else
        fin.par = modeHumain ? TFinPar::Abandon : TFinPar::Interruption;
    // Told only when the computer beat a human and some square of its fleet was not hit.
    fin.revele =
        modeHumain && !MachineEnJeu() && &gagnant == &Joueur1() && ResteDesBateaux(Joueur1());
    return fin;
}
}  // namespace

// The status line as it stood before the expert was last switched: switching
// again replaces the expert's sentence instead of adding another.
bool composeurExpert = false;
std::function<std::wstring()> avantExpert;

// Any new text ends the expert's hold on the line; EtatExpert takes it back after calling this.
void FixeLigneEtat(std::function<std::wstring()> compose) {
    Composeur() = std::move(compose);
    composeurExpert = false;
    Fenetre().AfficheEtat(TexteLigneEtat());
}

void EtatExpert(bool actif) {
    // Switched on then off, the line starts again from the text saved before the first switch, so
    // one expert sentence stands there, not two.
    std::function<std::wstring()> avant = composeurExpert ? avantExpert : Composeur();
    if (!avant) avant = [] { return Traduit(Lancer); };
    avantExpert = avant;
    FixeLigneEtat([avant, actif] {
        return Traduit(actif ? L"Adversaire expert activé : l'ordinateur vise avec tout ce qu'il a appris de vous"
                             : L"Adversaire expert désactivé : l'ordinateur vise comme d'habitude") +
               Separateur + avant();
    });
    // Must follow FixeLigneEtat, which has just cleared it.
    composeurExpert = true;
}

void AjouteALigneEtat(std::function<std::wstring()> suite) {
    // Copied, and captured by value below: the new function replaces this one, and reading
    // Composeur() from inside it would call itself without end.
    std::function<std::wstring()> avant = Composeur();
    if (!avant) avant = [] { return Traduit(Lancer); };
    FixeLigneEtat([avant, suite] {
        std::wstring texte = avant();
        const std::wstring lancer = Separateur + Traduit(Lancer);
        // The length test comes first, since the unsigned subtraction would wrap on a shorter
        // text. "A — hint" with "B" added becomes "A — B — hint"; a text without that ending just
        // gets "B" after it.
        const bool finitParLancer =
            texte.size() >= lancer.size() && texte.compare(texte.size() - lancer.size(), lancer.size(), lancer) == 0;
        if (finitParLancer) texte.erase(texte.size() - lancer.size());
        return texte + Separateur + suite() + (finitParLancer ? lancer : std::wstring());
    });
}

std::wstring TexteLigneEtat() {
    // The hint is installed on the first read, so there is a function to call even before any
    // state was fixed.
    if (!Composeur()) Composeur() = [] { return Traduit(Lancer); };
    return Composeur()();
}

std::wstring Compose(const std::wstring& modele, std::initializer_list<std::wstring> valeurs) {
    return TraduitAvec(modele, valeurs);
}

std::wstring NomCase(int colonne, int ligne) {
    // Columns count from 0 while the row is added to '0' as it is: column 2, row 4 gives "c4". The
    // one-character string comes first because two wchar_t would add up as integers.
    return std::wstring(1, static_cast<wchar_t>(L'a' + colonne)) +
           static_cast<wchar_t>(L'0' + ligne);
}

const wchar_t* ConseilLancement() { return Lancer; }

void EtatAttente() {
    FixeLigneEtat([] { return Traduit(Lancer); });
}

void EtatConstruction(TRefus refus, int colonne, int ligne, int taille) {
    // Counted now and captured by value, so a later recomposition tells the fleet as it stood at
    // this click.
    const auto compte = Histogramme(Joueur2().luiMeme.bateaux);
    std::array<int32_t, 4> manque{};
    // Same indexing as Restants: entry i is for ships of size i + 1. Too many of a size gives a
    // negative number, which Restants leaves out.
    for (size_t i = 0; i < manque.size(); ++i) manque[i] = CompositionAttendue[i] - compte[i];
    const int forme = Numero(FormeBateaux);
    FixeLigneEtat([=] {
        const std::wstring ici = NomCase(colonne, ligne);
        std::wstring evenement;
        switch (refus) {
            case TRefus::Aucun: break;
            case TRefus::DeuxBateaux:
                evenement = Compose(L"Case %1 refusée : elle toucherait deux bateaux", {ici});
                break;
            case TRefus::SansProlonger: {
                const wchar_t* const formes[] = {L"traditionnelle", L"tordus", L"fumette"};
                // A shape number outside 0 to 2 falls back on the first name instead of reading
                // past the table.
                evenement =
                    Compose(L"Case %1 ignorée : elle touche un bateau sans le prolonger (forme %2)",
                            {ici, Traduit(formes[forme >= 0 && forme <= 2 ? forme : 0])});
                break;
            }
            case TRefus::TropLong:
                evenement = Compose(L"Case %1 refusée : ce bateau serait trop long", {ici});
                break;
            case TRefus::TropDeType:
                evenement = Compose(L"Case %1 refusée : il y aurait trop de bateaux de type %2",
                                    {ici, Traduit(NomTypeBateau(taille))});
                break;
            case TRefus::Coupe:
                evenement =
                    Compose(L"Case %1 gardée : la retirer couperait le bateau en deux", {ici});
                break;
            case TRefus::Retiree: evenement = Compose(L"Case %1 retirée", {ici}); break;
        }
        // After a refusal, the line keeps to what matters: why, and what is left.
        if (!evenement.empty())
            return evenement + Separateur + Compose(L"il reste : %1", {Restants(manque)});
        return Compose(L"Construisez votre flottille sur « %1 », il reste : %2",
                       {Traduit(L"Votre grille"), Restants(manque)});
    });
}

void EtatFlotteTerminee() {
    FixeLigneEtat([] { return AvecLancer(Traduit(L"flottille terminée, maintenant on joue")); });
}

void NoteTirHumain(const TCase& c, int code) { dernierTirHumain = {true, c, code}; }

// Any code other than Coule and Touche reads as a miss.
std::wstring LibelleReponse(int code) {
    if (code == Coule) return Traduit(L"coulé");
    if (code == Touche) return Traduit(L"Touché!");
    return Traduit(L"A l'eau!");
}

int ReponseAttendue(const TCase& c) {
    const TFlottille& flotte = Joueur2().luiMeme;
    const int32_t etat = flotte.grille.Case(c.colonne, c.ligne).etat;
    // A square already marked hit passes too, and the count below skips the square itself, so the
    // answer is the same before and after its hit is recorded.
    if (etat != CaseBateau && etat != CaseTouchee) return AlEau;
    for (const TBateau& b : flotte.bateaux) {
        if (!b.Contient(c.colonne, c.ligne)) continue;
        // Sunk when every other square of the ship is hit already.
        for (const TCase* x : b.cases)
            if (!(x->colonne == c.colonne && x->ligne == c.ligne) && x->etat != CaseTouchee)
                return Touche;
        return Coule;
    }
    // The grid shows a ship here but no ship of the list holds the square: it counts as a plain
    // hit.
    return Touche;
}

// The opponent's level, said while a game against the expert goes on.
static std::wstring AvecNiveau(const std::wstring& texte, bool expert) {
    return expert ? texte + Separateur + Traduit(L"contre l'adversaire expert") : texte;
}

void EtatAVousDeJouer(int reponse) {
    // Copied because the side's pending shot changes with the computer's next one, while this text
    // may still be composed again.
    const TCase tir = Joueur2().tirEnAttente;
    dernierTirHumain.connu = false;
    const bool expert = AdversaireExpert();
    FixeLigneEtat([=] {
        const std::wstring joue = Traduit(
            L"À vous de tirer sur la grille de droite (clic, ou flèches et Entrée)");
        // Negative when there is no answer to recall: the line then just asks for a shot.
        if (reponse < 0) return AvecNiveau(joue, expert);
        return AvecNiveau(Compose(L"Vous avez répondu « %1 » en %2",
                                  {LibelleReponse(reponse), NomCase(tir.colonne, tir.ligne)}) +
                              Separateur + joue,
                          expert);
    });
}

void EtatTirMachine(const TCase& c) {
    const TDernierTirHumain avant = dernierTirHumain;
    const std::wstring nom = Joueur1().nom;
    // Worked out before the line is fixed: the squares it reads change as answers are recorded,
    // and the text must keep to this shot.
    const int attendue = ReponseAttendue(c);
    const bool expert = AdversaireExpert();
    FixeLigneEtat([=] {
        // The answer keys stand before the shot, whose words end the line.
        const std::wstring tir =
            Compose(L"Touches %1", {ListeTouchesReponse()}) + Separateur +
            Compose(L"%1 a tiré en %2 : répondez « %3 »",
                    {nom, NomCase(c.colonne, c.ligne), LibelleReponse(attendue)});
        if (!avant.connu) return AvecNiveau(tir, expert);
        return AvecNiveau(Compose(L"Votre tir en %1 : %2",
                                  {NomCase(avant.c.colonne, avant.c.ligne), NomResultat(avant.code)}) +
                              Separateur + tir,
                          expert);
    });
}

void EtatSerie() {
    // Nothing is captured: each composition asks for the series' progress at that moment.
    FixeLigneEtat([] { return TexteEtatSerie(); });
}

void EtatFinSerie() {
    FixeLigneEtat([] { return AvecLancer(LigneFinSerie()); });
}

void EtatPartieMachine() {
    if (SerieEnCours()) {
        EtatSerie();
        return;
    }
    const std::wstring un = Joueur1().nom, deux = Joueur2().nom;
    const bool expert = AdversaireExpert();
    // Whose records learn from it, said with the game.
    FixeLigneEtat([=] {
        return AvecNiveau(Compose(L"Partie en cours : %1 contre %2", {un, deux}) + Separateur +
                              Compose(L"elle apprend aux fiches de %1 et de %2", {un, deux}),
                          expert);
    });
}

std::wstring TexteFin(const TJoueur& gagnant, const std::wstring& erreur) {
    return Texte(Fin(gagnant, erreur), true);
}

std::wstring TexteBoiteFin(const TJoueur& gagnant, const std::wstring& erreur) {
    // Against the expert, the box says so.
    const std::wstring niveau =
        AdversaireExpert() ? L"\n\n" + Traduit(L"Partie jouée contre l'adversaire expert.") : std::wstring();
    const std::wstring fin = TexteFin(gagnant, erreur);
    if (erreur.empty()) return fin + niveau;
    std::wstring texte = erreur + L"\n\n" + fin + L".";
    // Filled in by ReponseContredite, and read only when it returns true.
    TCase c;
    int code = 0;
    if (ReponseContredite(c, code))
        texte += L"\n" + Compose(L"Réponse contredite : « %1 » en %2, encadrée en jaune sur « %3 »",
                                 {LibelleReponse(code), NomCase(c.colonne, c.ligne), Traduit(L"Votre grille")});
    return texte + niveau;
}

void EtatFin(const TJoueur& gagnant, const std::wstring& erreur) {
    // Between the games of a series, the series goes on.
    if (SerieEnCours()) {
        dernierTirHumain.connu = false;
        EtatSerie();
        return;
    }
    // Judged now, not inside the function below: LanceParties resets both sides after a machine
    // game, and the cause could no longer be read from them.
    const TFin fin = Fin(gagnant, erreur);
    dernierTirHumain.connu = false;
    FixeLigneEtat([=] { return AvecLancer(Texte(fin, false)); });
}
