// A profile of many players read at start, before the window shows: a box
// on screen says it is being read while it is, and goes away afterwards.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include <wx/filename.h>
#include <wx/stattext.h>

#include "app/AnnonceLecture.h"
#include "app/MainFrame.h"
#include "personalities/AppelsFichiers.h"
#include "personalities/ListePersonnalites.h"
#include "tests/gui/Ecran.h"
#include "tests/gui/Environnement.h"

namespace essais_demarrage_gros_profil {

// What a top-level window other than the main one shows now.
struct TBoiteVue {
    wxString texte;     // its labels, end to end
    int largeurTexte = 0;  // their width as the font draws them
    // Inside the box's edge, on screen:
    int clairs = 0;     // light pixels
    int sombres = 0;    // dark ones: the letters
    int largeurSombre = 0;  // from the first dark column to the last
    int pixels = 0;
    bool fenetreAffichee = false;  // the main window, meanwhile
};

void Texte(wxWindow* fenetre, TBoiteVue& vue) {
    if (auto* libelle = dynamic_cast<wxStaticText*>(fenetre)) {
        vue.texte += libelle->GetLabel();
        vue.largeurTexte += libelle->GetTextExtent(libelle->GetLabel()).x;
    }
    for (wxWindow* enfant : fenetre->GetChildren()) Texte(enfant, vue);
}

std::vector<TBoiteVue> BoitesAffichees() {
    std::vector<TBoiteVue> boites;
    for (wxWindow* fenetre : wxTopLevelWindows) {
        if (fenetre == FenetrePrincipale() || !fenetre->IsShown()) continue;
        TBoiteVue vue;
        Texte(fenetre, vue);
        const wxImage image = Ecran(*fenetre);
        constexpr int Bord = 4;
        int premiere = image.GetWidth(), derniere = -1;
        for (int y = Bord; y < image.GetHeight() - Bord; ++y)
            for (int x = Bord; x < image.GetWidth() - Bord; ++x) {
                const int clarte = image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y);
                vue.clairs += clarte > 3 * 180;
                if (clarte >= 3 * 90) continue;
                ++vue.sombres;
                premiere = std::min(premiere, x);
                derniere = std::max(derniere, x);
            }
        vue.largeurSombre = std::max(0, derniere - premiere + 1);
        vue.pixels = std::max(0, image.GetWidth() - 2 * Bord) * std::max(0, image.GetHeight() - 2 * Bord);
        vue.fenetreAffichee = FenetrePrincipale() && FenetrePrincipale()->IsShown();
        boites.push_back(vue);
    }
    return boites;
}

class DemarrageGrosProfil : public ::testing::Test {
protected:
    void SetUp() override {
        const wxString dossier = DossierDonnees() + "/quelmor";
        wxFileName::Mkdir(dossier, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        fichier_ = (dossier + "/default.qelmor").ToStdString();
    }
    void TearDown() override {
        AppelsFichiers() = AppelsSysteme();
        std::filesystem::remove(fichier_);
        NouvellePrincipale("fr_FR.UTF-8");  // a default file made afresh
        MessagesVus();
    }
    std::string fichier_;
};

TEST_F(DemarrageGrosProfil, UneBoiteDitQueLeProfilEstLuAvantQueLaFenetreNApparaisse) {
    for (const long long nombre :
         {TAnnonceLecture::EnregistrementsAnnonces, TAnnonceLecture::EnregistrementsAnnonces - 1}) {
        SCOPED_TRACE(nombre);
        {
            std::vector<TPersonnalite> enregistrements(static_cast<size_t>(nombre), TPersonnalite(L"J"));
            std::ofstream(fichier_, std::ios::binary)
                .write(reinterpret_cast<const char*>(enregistrements.data()),
                       static_cast<std::streamsize>(enregistrements.size() * sizeof(TPersonnalite)));
        }
        // Looked at while the file is read, as the player sees it then.
        std::vector<TBoiteVue> pendant;
        bool vu = false;
        AppelsFichiers().lit = [&](int fd, void* tampon, std::size_t taille) {
            if (!vu) pendant = BoitesAffichees();
            vu = true;
            return AppelsSysteme().lit(fd, tampon, taille);
        };
        NouvellePrincipale("en_US.UTF-8");
        AppelsFichiers() = AppelsSysteme();
        ASSERT_TRUE(vu);
        EXPECT_EQ(TListePersonnalites::Instance().Taille(), nombre);
        if (nombre < TAnnonceLecture::EnregistrementsAnnonces) {
            EXPECT_TRUE(pendant.empty()) << pendant.front().texte;
            continue;
        }
        ASSERT_EQ(pendant.size(), 1u);
        const TBoiteVue& boite = pendant.front();
        EXPECT_EQ(boite.texte, wxString::FromUTF8("Reading the profiles…"));
        EXPECT_FALSE(boite.fenetreAffichee);
        // Drawn already: a light box with dark letters, not a hole in the
        // screen, and the whole text, not cut by the box's edge.
        EXPECT_GT(boite.clairs, boite.pixels / 2);
        EXPECT_GT(boite.sombres, 30);
        EXPECT_GE(boite.largeurSombre, boite.largeurTexte * 9 / 10) << boite.largeurTexte;
        // Gone once the window is up.
        EXPECT_TRUE(AttendsQue([] { return BoitesAffichees().empty(); }));
    }
}

}  // namespace essais_demarrage_gros_profil
