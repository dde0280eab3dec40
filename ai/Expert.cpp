#include "ai/Expert.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <sstream>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ai/Densite.h"
#include "ai/Habitudes.h"
#include "personalities/FichierOrdinaire.h"
#include "personalities/FichierProfils.h"
#include "personalities/GardeSignaux.h"
#include "personalities/Personnalite.h"
#include "personalities/ProvisoiresProfils.h"
#include "game/Joueur.h"
#include "model/Composition.h"
#include "model/Dimensions.h"
#include "model/Hasard.h"

bool& AdversaireExpert() {
    static bool expert = false;
    return expert;
}

TReglagesExpert& ReglagesExpert() {
    static TReglagesExpert reglages;
    return reglages;
}

bool ConnaissanceDe(const TJoueur& p, TConnaissance& k) {
    k = TConnaissance();
    k.cote = TailleGrille;
    k.forme = Numero(FormeBateaux);  // the expert's tables are kept by the shape's number
    TMasque touchees;
    for (int c = 0; c < LargeurGrille; ++c)
        for (int l = 0; l < HauteurGrille; ++l) {
            const int32_t etat = p.adversaire.grille.Case(c, l).etat;
            if (etat == CaseVide) k.inconnu.Ajoute(TMasque::Indice(c, l));
            else if (etat == CaseTouchee) touchees.Ajoute(TMasque::Indice(c, l));
        }
    for (int s = 1; s <= 4; ++s) k.restants[static_cast<size_t>(s)] = CompositionAttendue[static_cast<size_t>(s - 1)];
    TMasque coulees;
    for (const TBateau& b : p.coules) {
        if (b.taille < 1 || b.taille > 4) return false;
        TMasque m;
        for (const TCase* c : b.cases) m.Ajoute(TMasque::Indice(c->colonne, c->ligne));
        k.coules.push_back(m);
        coulees |= m;
        if (--k.restants[static_cast<size_t>(b.taille)] < 0) return false;
    }
    k.touche = touchees.Sauf(coulees);
    return true;
}

double PenteVersLeBord(double margeAttendue, double margeBase) {
    return std::clamp(ReglagesExpert().pente * (margeAttendue - margeBase), -1.5, 1.5);
}

TPoidsClasses PoidsDuModele(const TPersonnalite& modele, int cote, int forme) {
    // A cell scores wins less losses of the fleets of its class: far from 0
    // either way, it tells a class the player lays out often. Each class is
    // thought as likely as that, smoothed, against how often random fleets
    // fall in it; part of the fleets are thought laid out with no habit.
    // Small: a class seen a few times more than it was lost stands far above
    // classes never seen.
    constexpr double Lissage = 0.02;
    // At each launch the model is the opponent's own record, learned from
    // its whole fleets; during a launch it learns the class of the enemy
    // fleet as far as it was found by the end of a game, often a level off
    // the whole fleet's: each class also lends half its score to the
    // classes a level away.
    constexpr double Voisinage = 0.5;
    double usage[NbNiveaux][NbNiveaux], somme = 0;
    for (int c = 0; c < NbNiveaux; ++c)
        for (int m = 0; m < NbNiveaux; ++m) {
            double u = 0;
            for (int dc = -1; dc <= 1; ++dc)
                for (int dm = -1; dm <= 1; ++dm) {
                    const int c2 = c + dc, m2 = m + dm;
                    if ((dc != 0 && dm != 0) || c2 < 0 || m2 < 0 || c2 >= NbNiveaux || m2 >= NbNiveaux) continue;
                    const double score = std::fabs(static_cast<double>(modele.preference[c2][m2]));
                    u += dc == 0 && dm == 0 ? score : Voisinage * score;
                }
            usage[c][m] = u + Lissage;
            somme += usage[c][m];
        }
    const auto& base = ClassesDeBase(cote, forme);
    // The more games the model has seen, the more its classes are trusted.
    const TReglagesExpert& r = ReglagesExpert();
    const double vus = std::max(0, modele.nbParties);
    const double confiance = r.confianceApprise + (r.confiance - r.confianceApprise) * r.parties / (r.parties + vus);
    TPoidsClasses p;
    p.neutre = confiance >= 1;
    double margeAttendue = 0, margeBase = 0;
    for (int c = 0; c < NbNiveaux; ++c)
        for (int m = 0; m < NbNiveaux; ++m) {
            const double frequence = std::max(base[static_cast<size_t>(c)][static_cast<size_t>(m)], 0.002);
            p.poids[c][m] = confiance + (1 - confiance) * usage[c][m] / somme / frequence;
            margeAttendue += m * (confiance * frequence + (1 - confiance) * usage[c][m] / somme);
            margeBase += m * frequence;
        }
    // The likely classes drawn often enough: ships lean toward the edge when
    // they are thought more on the edge than random fleets.
    if (!p.neutre) p.penteBord = PenteVersLeBord(margeAttendue, margeBase);
    return p;
}

namespace {
// A ship found on a square with many unknown neighbours takes more misses
// to finish than one found against the edge or the water already shot: the
// search weighs each square's chance of a hit down by how open it is.
void EviteLesVoisinsInconnus(const TConnaissance& k, const TMasque& cibles, double poids,
                             std::array<double, 144>& score) {
    if (poids == 0) return;
    const TEmplacements& t = Emplacements(k.cote, k.forme);
    cibles.PourChaque([&](int i) {
        int inconnus = 0;
        t.voisinage[static_cast<size_t>(i)].PourChaque([&](int j) {
            // The neighbours a ship can grow into under the shape rule.
            const bool cote = TMasque::Colonne(i) == TMasque::Colonne(j) || TMasque::Ligne(i) == TMasque::Ligne(j);
            if ((k.forme == 2 || cote) && k.inconnu.Contient(j)) ++inconnus;
        });
        score[static_cast<size_t>(i)] *= 1 - poids * inconnus / 8.0;
    });
}
}  // namespace

bool ChoisitTirExpert(TJoueur& p, TCase& resultat) {
    TConnaissance k;
    if (!ConnaissanceDe(p, k)) return false;
    // One draw of the game's generator seeds all the draws of this shot.
    TAlea alea(static_cast<uint64_t>(EntierAuHasard(0, INT_MAX)) * 0x2545F4914F6CDD1Dull + 1);
    // What the player was seen to lay out, once there is any; until then
    // what the record says wins for them.
    const THabitudes& habitudes = HabitudesAdversaire();
    const bool avecHabitudes = habitudes.Connait(k.cote, k.forme);
    const TPoidsClasses poids =
        avecHabitudes ? habitudes.PoidsClasses() : PoidsDuModele(p.adversaire.personnalite, k.cote, k.forme);
    // On 12 squares many unknown squares are nearly as likely as each other
    // and the draws' noise picks among them: twice the fleets, still well
    // within the time of a shot.
    const int flottes = ReglagesExpert().flottes * (k.cote >= 12 ? 2 : 1);
    // The draws of Joueur1's last shot: any other picture of the enemy fleet
    // than the same with more water found starts them afresh.
    static TReserve reserve;
    const double garde = ReglagesExpert().reserve;
    const TDensite d =
        garde >= 1 ? DensiteAvecReserve(k, poids, flottes, static_cast<int>(garde * flottes), alea, reserve)
                   : DensiteEchantillonnee(k, poids, flottes, alea);
    if (d.total <= 0) return false;
    std::array<double, 144> score = d.score;
    if (k.touche.Vide()) EviteLesVoisinsInconnus(k, d.cibles, ReglagesExpert().voisins, score);
    // A player who lays out a fleet again: where its ships stand, as far as
    // the answers still allow it.
    static TMelangeHabitudes melange;
    if (avecHabitudes) melange.Melange(k, habitudes, d, score);
    const int i = MeilleureCase(d.cibles, score, alea);
    if (i < 0) return false;
    if (avecHabitudes) melange.NoteTir(i, d.score[static_cast<size_t>(i)] / d.total);
    const int colonne = TMasque::Colonne(i), ligne = TMasque::Ligne(i);
    resultat = p.adversaire.grille.Case(colonne, ligne);
    // The hunt list keeps meaning "squares around the damaged ship not tried yet".
    auto& liste = p.candidats;
    liste.erase(std::remove_if(liste.begin(), liste.end(),
                               [&](const TCase* c) { return c->colonne == colonne && c->ligne == ligne; }),
                liste.end());
    return true;
}

bool LitNiveau(const std::string& chemin) {
    AdversaireExpert() = false;
    TEchecProfils echec;
    const int fd = OuvreFichierOrdinaire(chemin, echec);
    if (fd < 0) return false;
    // A word is all it holds: the first bytes are enough.
    char debut[64];
    ssize_t n;
    do n = ::read(fd, debut, sizeof debut - 1);
    while (n < 0 && errno == EINTR);
    ::close(fd);
    if (n < 0) return false;
    std::istringstream texte(std::string(debut, static_cast<std::size_t>(n)));
    std::string mot;
    texte >> mot;
    AdversaireExpert() = mot == "expert";
    return true;
}

bool EcritNiveau(const std::string& lien) {
    // Through a link, the file it names is written and the link stays, as
    // for the profiles.
    std::string chemin;
    TEchecProfils refus;
    if (!CibleEcriture(lien, chemin, refus)) return false;
    std::string modele = ModeleProvisoire(chemin);
    TGardeProvisoire garde;
    const int fd = ::mkostemp(&modele[0], O_CLOEXEC);
    if (fd < 0) return false;
    garde.Surveille(modele);
    const mode_t masque = ::umask(0);
    ::umask(masque);
    const std::string mot = AdversaireExpert() ? "expert\n" : "normal\n";
    bool ok = ::fchmod(fd, 0666 & ~masque) == 0 &&
              ::write(fd, mot.data(), mot.size()) == static_cast<ssize_t>(mot.size());
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(modele.c_str(), chemin.c_str()) == 0;
    if (!ok) ::unlink(modele.c_str());
    return ok;
}
