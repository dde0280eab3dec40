// Every answer is written into the shooter's picture of the opponent and
// checked against what the shooter already knows.
#include "ai/Reponses.h"

#include "ai/Tireur.h"
#include "game/Erreur.h"
#include "game/FenetreJeu.h"
#include "game/Joueur.h"
#include "i18n/Dictionnaire.h"
#include "model/Composition.h"
#include "model/Tir.h"

TErreur_qelmor Triche(const std::wstring& raison, TJoueur* tireur) {
    return TErreur_qelmor(Traduit(L"Tricheur!") + L" " + Traduit(raison), tireur);
}

TRemarque TJoueur::NoteEau(const TCase& c) {
    // The shot was the last square left around the damaged ship.
    if (candidats.empty() && enChasse) throw Triche(L"Il y AVAIT quelque chose ici!", this);
    adversaire.grille.Case(c.colonne, c.ligne).etat = CaseEau;
    return TRemarque();
}

TRemarque TJoueur::NoteTouche(const TCase& c, bool coule) {
    TCase* q = &adversaire.grille.Case(c.colonne, c.ligne);
    int k = adversaire.GroupeVoisin(c.colonne, c.ligne);
    if (k == -1) {
        TBateau groupe(&adversaire.grille);
        groupe.Ajoute(q);
        adversaire.bateaux.push_back(groupe);
        k = static_cast<int>(adversaire.bateaux.size()) - 1;
    } else {
        TBateau& groupe = adversaire.bateaux[static_cast<size_t>(k)];
        groupe.Ajoute(q);
        // A ship only hit cannot have reached the largest size: it would be sunk.
        if (groupe.taille > (coule ? NombreTailles : NombreTailles - 1))
            throw Triche(L"Ce bateau est trop long", this);
    }
    q->etat = CaseTouchee;
    RecolleFragments(k);
    candidats = CasesVoisines(adversaire.grille, adversaire.bateaux[static_cast<size_t>(k)], FormeBateaux,
                              CaseVide);
    enChasse = true;
    // Said to be afloat, yet with nowhere left to extend.
    if (!coule && candidats.empty()) throw TErreur_qelmor(Traduit(L"Bien essayé !"), this);
    return TRemarque();
}

bool TJoueur::RecolleFragments(int& k) {
    bool recolle = false;
    std::vector<TBateau>& groupes = adversaire.bateaux;
    for (;;) {
        // The hit squares next to the group, in no particular order.
        const std::vector<TCase*> touchees =
            CasesVoisinesOrdonnees(adversaire.grille, groupes[static_cast<size_t>(k)], FormeBateaux, CaseTouchee);
        int m = -1;
        for (int i = static_cast<int>(groupes.size()) - 1; i >= 0 && m == -1; --i) {
            if (i == k) continue;
            for (const TCase* t : touchees)
                if (groupes[static_cast<size_t>(i)].Contient(t->colonne, t->ligne)) {
                    m = i;
                    break;
                }
        }
        if (m == -1) return recolle;
        EcritJournal(Traduit(L"Navire fragmenté"));
        const TBateau absorbe = groupes[static_cast<size_t>(m)];
        for (TCase* c : absorbe.cases) groupes[static_cast<size_t>(k)].AjouteAvecEtat(c, CaseTouchee);
        groupes.erase(groupes.begin() + m);
        if (m < k) --k;
        recolle = true;
    }
}

TRemarque TJoueur::NoteCoule(const TCase& c) {
    NoteTouche(c, true);
    const TBateau epave = TrouveBateau(adversaire.bateaux, c.colonne, c.ligne);
    if (epave.cases.empty()) throw Triche(L"Ce bateau n'existe pas", this);
    // Nothing can stand around a wreck, whatever the shape rule.
    adversaire.grille.MarqueAbords(epave);
    EcritJournal(NomTypeBateau(epave.taille) + L" " + Traduit(L"coulé"));
    candidats.clear();
    enChasse = false;
    coules.push_back(epave);
    // A sunk ship too long, or one size too many.
    if (!CompositionRespectee(coules)) throw Triche(L"Ce bateau n'existe pas", this);
    return TRemarque();
}

TRemarque EnregistreReponse(TJoueur& tireur, const TCase& c, int code) {
    TRemarque remarque;
    switch (code) {
        case AlEau:
            remarque = tireur.NoteEau(c);
            break;
        case DejaTouche:
        case DejaJoue:
            remarque = TRemarque(Traduit(L"Nul! déjà jouée"));
            break;
        case Inutile:
            tireur.NoteEau(c);
            remarque = TRemarque(Traduit(L"Un bien mauvais coup!"));
            break;
        case Touche:
            remarque = tireur.NoteTouche(c, false);
            break;
        case Coule:
            remarque = tireur.NoteCoule(c);
            break;
        default:
            // Anything above the known results counts as water.
            if (code > Coule) remarque = tireur.NoteEau(c);
            break;
    }
    tireur.Tireur().Entend(tireur, c, code);
    return remarque;
}
