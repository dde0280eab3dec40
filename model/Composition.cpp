/*
 * Holds the fleet rule as shared globals and tests lists of ships against it. DefinitComposition
 * derives both the counts and the largest size from TailleGrille, so it has to run after the grid
 * size changes. The two checks then compare a histogram of ship sizes with those globals, one as a
 * ceiling and one as an exact match. The last function turns a size into a translated name.
 */
#include "model/Composition.h"

#include "i18n/Dictionnaire.h"
#include "model/Bateau.h"
#include "model/Dimensions.h"

TForme FormeBateaux = TForme::Droite;
std::array<int32_t, 4> CompositionAttendue = {4, 3, 2, 1};  // the 10-square fleet
int32_t NombreTailles = 4;

std::array<int32_t, 4> CompositionDe(int cote) {
    if (cote == 10 || cote == 12) return {4, 3, 2, 1};
    return {2, 1, 1, 0};
}

void DefinitComposition() {
    CompositionAttendue = CompositionDe(TailleGrille);
    NombreTailles = 0;
    // The last non-zero count wins: {2, 1, 1, 0} gives 3, so ships of four are then refused.
    for (int i = 0; i < 4; ++i)
        if (CompositionAttendue[static_cast<size_t>(i)] != 0) NombreTailles = i + 1;
}

std::array<int32_t, 10> Histogramme(const std::vector<TBateau>& bateaux) {
    std::array<int32_t, 10> compte{};
    for (const TBateau& b : bateaux) {
        // Groups merged after lying answers can outgrow every ship: they are
        // counted with the longest size rather than outside the counters.
        if (b.taille < 1) continue;
        const int i = b.taille > 10 ? 9 : b.taille - 1;
        ++compte[static_cast<size_t>(i)];
    }
    return compte;
}

bool CompositionRespectee(const std::vector<TBateau>& bateaux) {
    // Tested first because the counters below are read only up to NombreTailles and would miss a
    // longer ship.
    for (const TBateau& b : bateaux)
        if (b.taille > NombreTailles) return false;
    const auto h = Histogramme(bateaux);
    for (int s = 1; s <= NombreTailles; ++s)
        if (h[static_cast<size_t>(s - 1)] > CompositionAttendue[static_cast<size_t>(s - 1)])
            return false;
    return true;
}

bool FlotteComplete(const std::vector<TBateau>& bateaux) {
    const auto h = Histogramme(bateaux);
    for (int s = 1; s <= NombreTailles; ++s)
        if (h[static_cast<size_t>(s - 1)] != CompositionAttendue[static_cast<size_t>(s - 1)])
            return false;
    return true;
}

const wchar_t* const ListeTypesBateaux[6] = {L"",         L"Vedette",  L"Escorteur",
                                             L"Destroyer", L"Cuirassé", L"Porte avions"};

std::wstring NomTypeBateau(int taille) {
    if (taille < 1 || taille > 5) return Traduit(L"Inconnu");
    return Traduit(ListeTypesBateaux[taille]);
}
