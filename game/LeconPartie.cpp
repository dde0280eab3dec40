#include "game/LeconPartie.h"

#include "ai/Qualite.h"
#include "ai/ResumeAppris.h"
#include "game/Joueur.h"
#include "game/LigneEtat.h"

std::wstring LeconPartie(bool humainGagne) {
    const TFlottille& flotte = Joueur2().luiMeme;
    if (flotte.bateaux.empty()) return {};
    // Measured as the learning measures it.
    return LeconDeLaPartie(NiveauQualite(flotte.ValeurCompacte()), NiveauQualite(flotte.ValeurMarginale()),
                           humainGagne);
}

std::wstring AvecLecon(const std::wstring& texteFin, bool humainGagne) {
    const std::wstring lecon = LeconPartie(humainGagne);
    return lecon.empty() ? texteFin : texteFin + L"\n\n" + lecon;
}

void AjouteLeconEtat(bool humainGagne) {
    if (Joueur2().luiMeme.bateaux.empty()) return;
    // The class is read now: the fleet is cleared before the next game.
    const TFlottille& flotte = Joueur2().luiMeme;
    const int c = NiveauQualite(flotte.ValeurCompacte()), m = NiveauQualite(flotte.ValeurMarginale());
    AjouteALigneEtat([=] { return LeconDeLaPartie(c, m, humainGagne); });
}
