// Summaries of the runner's measures.
#pragma once
#include <vector>

double Moyenne(const std::vector<double>& valeurs);
// The value below which the given share of the values lies (nearest rank);
// 0 for no values. Sorts its copy.
double Centile(std::vector<double> valeurs, double part);
// The middle value, or the mean of the two middle ones.
double Mediane(std::vector<double> valeurs);
