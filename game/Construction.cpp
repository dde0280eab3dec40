// The human lays out a fleet on "Votre grille", one square per click.
#include <algorithm>
#include <cstdio>

#include "game/FenetreJeu.h"
#include "game/FlotteToutePrete.h"
#include "game/HistoriqueConstruction.h"
#include "game/Joueur.h"
#include "game/LigneEtat.h"
#include "game/Partie.h"
#include "i18n/Dictionnaire.h"
#include "model/Bateau.h"
#include "model/Composition.h"
#include "model/VueGrille.h"

namespace {
// Tells whether c is one of the ship's empty neighbours under the given shape. Libre finds a
// contact of any kind, FormeBateaux only the squares that may extend the ship.
bool Borde(TGrille& grille, const TBateau& bateau, const TCase* c, TForme forme) {
    const auto voisines = CasesVoisinesOrdonnees(grille, bateau, forme, CaseVide);
    return std::find(voisines.begin(), voisines.end(), c) != voisines.end();
}

// "%2i": right-aligned in two characters.
std::wstring Champ(int n) {
    // Sixteen characters hold the longest int, eleven with its sign, and the terminating null.
    wchar_t texte[16];
    std::swprintf(texte, 16, L"%2i", n);
    return texte;
}

void NouveauBateau(std::vector<TBateau>& bateaux, TGrille& grille, TCase* c) {
    TBateau bateau(&grille);
    bateau.AjoutePartie(c);
    bateaux.push_back(bateau);
}

// Why the composition refuses the working list: a ship too long, or one
// ship too many of a size (its size in `taille`).
TRefus RefusComposition(const std::vector<TBateau>& l, int& taille) {
    // Length is tested first, so a ship that is too long is the reason given even when another
    // size is over its count.
    for (const TBateau& b : l)
        if (b.taille > NombreTailles) return TRefus::TropLong;
    // Index s - 1 counts the ships of size s. With three ships of size 2 where two are expected,
    // compte[1] = 3 exceeds 2 and taille becomes 2; the smallest size in excess is the one
    // reported.
    const auto compte = Histogramme(l);
    for (int s = 1; s <= NombreTailles; ++s)
        if (compte[static_cast<size_t>(s - 1)] > CompositionAttendue[static_cast<size_t>(s - 1)]) {
            taille = s;
            return TRefus::TropDeType;
        }
    return TRefus::Aucun;
}

void ActiveConstruction(bool actif) {
    if (TVueGrille* vue = Joueur2().luiMeme.grille.vue) vue->FixeActif(actif);
}
}  // namespace

void ClicConstruction(int colonne, int ligne) {
    if (colonne < 0 || colonne >= LargeurGrille || ligne < 0 || ligne >= HauteurGrille) return;
    TChangementConstruction changement;  // what the click changes can be undone
    TFlottille& flotte = Joueur2().luiMeme;
    TGrille& grille = flotte.grille;
    // Work on a copy: a refused change leaves the fleet as it was.
    std::vector<TBateau> l = flotte.bateaux;
    TCase* s = &grille.Case(colonne, ligne);
    const int32_t etatAvant = s->etat;
    TRefus refus = TRefus::Aucun;  // for the status line
    int tailleRefusee = 0;

    if (etatAvant == CaseVide) {
        const auto contacts = std::count_if(l.begin(), l.end(), [&](const TBateau& b) {
            return Borde(grille, b, s, TForme::Libre);
        });
        if (contacts > 1) {
            // It could only join two ships.
            Fenetre().AjouteJournal(Traduit(L"Case interdite") + L"\n");
            refus = TRefus::DeuxBateaux;
        } else if (l.empty()) {
            NouveauBateau(l, grille, s);
        } else {
            bool ajoute = false;
            for (TBateau& b : l)
                if (Borde(grille, b, s, FormeBateaux)) ajoute = b.AjoutePartie(s) || ajoute;
            // A diagonal contact, or beside a straight ship off its line: ignored.
            if (!ajoute && contacts == 0) NouveauBateau(l, grille, s);
            else if (!ajoute) refus = TRefus::SansProlonger;
        }
    } else if (etatAvant == CaseBateau) {
        Fenetre().AjouteJournal(Traduit(L"Déjà occupée") + L"\n");
        for (auto b = l.rbegin(); b != l.rend(); ++b)
            if (b->Contient(colonne, ligne)) {
                b->Retire(s);
                refus = s->etat == CaseBateau ? TRefus::Coupe : TRefus::Retiree;
                if (b->cases.empty()) l.erase(std::next(b).base());
                break;
            }
    }

    if (CompositionRespectee(l)) {
        flotte.bateaux = l;
        if (FlotteComplete(flotte.bateaux))
            for (const TBateau& b : flotte.bateaux) grille.MarqueAbords(b);
    } else {
        refus = RefusComposition(l, tailleRefusee);
        s->etat = etatAvant;
        Fenetre().Message(ConseilSuivant(), L"Message");
    }
    // The status line tells what the click did when the log alone would not show it.
    if (!AfficheEtatFlottille() && refus != TRefus::Aucun)
        EtatConstruction(refus, colonne, ligne, tailleRefusee);
}

bool AfficheEtatFlottille() {
    ActiveConstruction(true);
    TJoueur& humain = Joueur2();
    const bool complete = FlotteComplete(humain.luiMeme.bateaux);
    TFenetreJeu& fenetre = Fenetre();
    if (complete) {
        fenetre.AjouteJournal(Traduit(L"flottille terminée, maintenant on joue") + L"\n");
        fenetre.AjouteJournal(Traduit(ConseilLancement()) + L"\n");
        ActiveConstruction(false);
        EtatFlotteTerminee();
        NoteFlotteTerminee();
        return true;
    }
    EtatConstruction();
    fenetre.AjouteJournal(humain.nom + L" " + Traduit(L"vous devez construire votre flottille") +
                          L"\n");
    EcritTableauFlottille();
    return false;
}

void EcritTableauFlottille() {
    TFenetreJeu& fenetre = Fenetre();
    fenetre.AjouteJournal(Traduit(L"taille") + L"   " + Traduit(L"nb actuel") + L" " +
                          Traduit(L"attendus") + L"\n");
    const auto compte = Histogramme(Joueur2().luiMeme.bateaux);
    const std::wstring blancs(9, L' ');
    for (size_t i = 0; i < CompositionAttendue.size(); ++i)
        fenetre.AjouteJournal(Champ(static_cast<int>(i) + 1) + blancs + Champ(compte[i]) + blancs +
                              Champ(CompositionAttendue[i]) + L"\n");
}

bool AfficheFlottilleApresCommande() {
    // A click leaves the table of the click before it; a command may have
    // laid many ships at once, and the last table would be wrong.
    if (FlotteComplete(Joueur2().luiMeme.bateaux)) EcritTableauFlottille();
    return AfficheEtatFlottille();
}

std::vector<std::wstring> ListeConseils() {
    return {Traduit(L"Il est plus facile de construire la flottille des grands vers les petits bateaux"),
            Traduit(L"Un second clic sur une case la supprime"),
            Traduit(L"La structure attendue est récapitulée ci-contre")};
}

std::wstring ConseilSuivant() {
    // Starting at -1 makes the first call return hint 0; with three hints the calls then give 1, 2
    // and 0 again. The index lasts as long as the program, not the game.
    static int indice = -1;
    const auto conseils = ListeConseils();
    indice = (indice + 1) % static_cast<int>(conseils.size());
    return conseils[static_cast<size_t>(indice)];
}
