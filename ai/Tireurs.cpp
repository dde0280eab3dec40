// The game's two levels behind the one shooter interface. Both first work out
// the squares the game's targeting weighs: that is where answers leaving no
// room for the enemy fleet are found, whatever the level.
#include "ai/Tireur.h"

#include "ai/Ciblage.h"
#include "ai/Expert.h"
#include "game/Joueur.h"

namespace {
class TTireurDuJeu : public TTireur {
public:
    TCase Choisit(TJoueur& p) override {
        const bool chasse = !p.candidats.empty();
        return p.ChoisitTir(CandidatsDuJeu(p, chasse), chasse);
    }
};

class TTireurExpert : public TTireur {
public:
    TCase Choisit(TJoueur& p) override {
        const bool chasse = !p.candidats.empty();
        const std::vector<TCase*> choix = CandidatsDuJeu(p, chasse);
        TCase expert;
        if (ChoisitTirExpert(p, expert)) return expert;
        return p.ChoisitTir(choix, chasse);
    }
};

class TTireurSelonNiveau : public TTireur {
public:
    TCase Choisit(TJoueur& p) override {
        return (AdversaireExpert() ? TireurExpert() : TireurDuJeu()).Choisit(p);
    }
    void Entend(const TJoueur& p, const TCase& c, int resultat) override {
        (AdversaireExpert() ? TireurExpert() : TireurDuJeu()).Entend(p, c, resultat);
    }
};
}  // namespace

TTireur& TireurDuJeu() {
    static TTireurDuJeu tireur;
    return tireur;
}

TTireur& TireurExpert() {
    static TTireurExpert tireur;
    return tireur;
}

TTireur& TireurSelonNiveau() {
    static TTireurSelonNiveau tireur;
    return tireur;
}
