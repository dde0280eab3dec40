/*
 * Turns a shot into a result code, updating the target's grid, and gives the text for a code.
 */
#include "model/Tir.h"

#include "i18n/Dictionnaire.h"
#include "model/Bateau.h"
#include "model/Flottille.h"

std::map<int32_t, std::wstring>& NomsResultats() {
    static std::map<int32_t, std::wstring> noms = {
        {AlEau, L"A l'eau!"}, {DejaTouche, L"déjà touché"}, {Inutile, L"inutile"},
        {DejaJoue, L"déjà joué"}, {Touche, L"Touché!"},    {Coule, L"Coulé!"}};
    return noms;
}

// The table keeps the French text; Traduit is applied at each request.
std::wstring NomResultat(int32_t code) { return Traduit(NomsResultats()[code]); }

int32_t ResoudTir(int colonne, int ligne, TFlottille& cible, const TFlottille& vueTireur) {
    TCase& t = cible.grille.Case(colonne, ligne);
    const TCase& v = vueTireur.grille.Case(colonne, ligne);
    switch (t.etat) {
        case CaseVide:
        case CaseInterdite:
            // The shooter has already ruled this square out, so the target's square stays
            // unchanged.
            if (v.etat == CaseInterdite) return Inutile;
            t.etat = CaseEau;
            return AlEau;
        case CaseEau:
            return DejaJoue;
        case CaseBateau: {
            // Marked before the ship is tested, so that this hit counts towards sinking it.
            t.etat = CaseTouchee;
            const TBateau b = TrouveBateau(cible.bateaux, colonne, ligne);
            return b.EstCoule() ? Coule : Touche;
        }
        case CaseTouchee:
            return DejaTouche;
        default:
            t.etat = CaseEau;
            return AlEau;
    }
}
