/*
 * Reduces lists of measures to one figure each; an empty list gives 0, so a run without measures
 * still prints.
 */
#include "Statistiques.h"

#include <algorithm>
#include <cmath>

double Moyenne(const std::vector<double>& valeurs) {
    if (valeurs.empty()) return 0;
    double somme = 0;
    for (double v : valeurs) somme += v;
    return somme / static_cast<double>(valeurs.size());
}

double Centile(std::vector<double> valeurs, double part) {
    if (valeurs.empty()) return 0;
    std::sort(valeurs.begin(), valeurs.end());
    // For 150 values and a share of 0.99, 148.5 rounds up to rank 149, which is index 148.
    const double rang = std::ceil(part * static_cast<double>(valeurs.size()));
    const size_t i = rang < 1 ? 0 : static_cast<size_t>(rang) - 1;
    return valeurs[std::min(i, valeurs.size() - 1)];
}

double Mediane(std::vector<double> valeurs) {
    if (valeurs.empty()) return 0;
    std::sort(valeurs.begin(), valeurs.end());
    const size_t n = valeurs.size();
    // With four values, the mean of indexes 1 and 2.
    return n % 2 ? valeurs[n / 2] : (valeurs[n / 2 - 1] + valeurs[n / 2]) / 2;
}
