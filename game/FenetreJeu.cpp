/*
 * Holds the one pointer through which the game reaches its window, and answers with a silent
 * object while it is null, so callers need no test of their own.
 */
#include "game/FenetreJeu.h"

namespace {
// Stands in for the window before it exists and after it is gone.
class TSansFenetre : public TFenetreJeu {
public:
    void AjouteJournal(const std::wstring&) override {}
    void EffaceJournal() override {}
    void FocusJournal() override {}
    void Message(const std::wstring&, const std::wstring&) override {}
    void ActiveBoutonsReponse(bool) override {}
    void ActiveChoixRegles(bool) override {}
    void ActiveTexteEchap(bool) override {}
    void DemandeMajLibelles() override {}
    void Redessine() override {}
    void RedessineFiche() override {}
    void Cede() override {}
};

TSansFenetre sansFenetre;
// Borrowed, not owned: it must be set back to nullptr before the window it points to is destroyed.
TFenetreJeu* fenetre = nullptr;
}  // namespace

TFenetreJeu& Fenetre() { return fenetre ? *fenetre : sansFenetre; }
void FixeFenetre(TFenetreJeu* f) { fenetre = f; }
bool FenetrePresente() { return fenetre != nullptr; }

void EcritJournal(const std::wstring& texte) { Fenetre().AjouteJournal(texte + L"\n"); }
