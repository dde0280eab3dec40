/*
 * Handles an --export-csv command line on its own: the arguments are checked here, the player's
 * name goes from UTF-8 to wide characters, and the history reader writes the CSV to standard
 * output. ExportDemande has to be asked before the ordinary option reader, which does not know
 * --export-csv. Failure reasons go to stderr, apart from the CSV.
 */
#include "ExportHistorique.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "personalities/LectureHistorique.h"

namespace {
int Echec(const std::string& raison) {
    std::fprintf(stderr, "quelmor-sim: %s\n", raison.c_str());
    return 2;
}

// The name as the command line gives it (UTF-8) as the game holds names.
std::wstring Large(const std::string& s) {
    std::wstring w;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length n, and the mask below keeps its payload bits: 0x1F, 0x0F
        // or 0x07 for 2, 3 or 4 bytes. For C3 A9, n is 2, C3 leaves 3, and 3 << 6 | 0x29 gives E9,
        // é.
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        unsigned long v = n == 1 ? c : c & (0x3F >> (n - 1));
        for (int k = 1; k < n && i + static_cast<size_t>(k) < s.size(); ++k)
            v = (v << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
        w += static_cast<wchar_t>(v);
        i += static_cast<size_t>(n);
    }
    return w;
}
}  // namespace

bool ExportDemande(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--export-csv") == 0) return true;
    return false;
}

int ExporteHistorique(int argc, char** argv) {
    std::string historique, joueur;
    bool nomDonne = false;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // Game options are refused rather than ignored, since nothing is played.
        if (option != "--history" && option != "--export-csv")
            return Echec("--export-csv takes only --history FILE: " + option);
        if (i + 1 >= argc) return Echec("option " + option + " needs a value");
        const std::string valeur = argv[++i];
        if (option == "--history") {
            if (valeur.empty()) return Echec("--history wants a file name");
            historique = valeur;
        } else {
            joueur = valeur;
            nomDonne = true;
        }
    }
    if (historique.empty()) return Echec("--export-csv needs --history FILE, the games history to read");
    if (!nomDonne || joueur.empty()) return Echec("--export-csv wants a player's name");
    TLectureHistorique lecture(historique);
    std::string erreur;
    if (!lecture.ExporteCsv(Large(joueur), stdout, erreur))
        return Echec("cannot read history " + historique + ": " + erreur);
    return 0;
}
