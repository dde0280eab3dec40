// A guard for changes meant to keep play as it is: short seeded series of the
// match runner, under several rules and both levels, must sign the same shots
// and answers as before. A change that alters play on purpose says so in its
// commit and writes the new signatures here.
#include <gtest/gtest.h>

#ifdef QUELMOR_SIM
#include <cstdio>
#include <memory>
#include <string>

namespace essais_signature_serie {

struct TSerieSignee {
    const char* options;
    const char* signature;
};

// The runner's last line, "Signature: <16 hex digits>"; bounded in time so
// that a run that hangs fails instead.
std::string Signature(const std::string& options) {
    const std::string commande = std::string("timeout 120 ") + QUELMOR_SIM + " " + options + " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> sortie(::popen(commande.c_str(), "r"), ::pclose);
    if (!sortie) return "no runner";
    std::string derniere;
    char ligne[256];
    while (std::fgets(ligne, sizeof ligne, sortie.get())) derniere = ligne;
    const std::string entete = "Signature: ";
    if (derniere.rfind(entete, 0) != 0) return "no signature";
    return derniere.substr(entete.size(), 16);
}

TEST(SignatureSerie, LesSeriesGraineesJouentCommeAvant) {
    const TSerieSignee series[] = {
        {"--games 20 --seed 1", "6276712ef9c71a58"},
        {"--games 20 --seed 3 --grid 12 --shape 1", "846f4643ec696041"},
        {"--games 20 --seed 5 --grid 5 --shape 2", "9156ae9a0e46b6e6"},
        {"--games 20 --seed 1 --level expert", "063a271f119234c4"},
    };
    for (const TSerieSignee& s : series) EXPECT_EQ(Signature(s.options), s.signature) << s.options;
}

#endif

}  // namespace essais_signature_serie
