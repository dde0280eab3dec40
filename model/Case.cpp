/*
 * Places a square against the board's limits, counted from 0; every corner is also on the edge.
 */
#include "model/Case.h"

#include "model/Dimensions.h"

bool TCase::EstDansUnCoin() const {
    return (colonne == 0 || colonne == LargeurGrille - 1) &&
           (ligne == 0 || ligne == HauteurGrille - 1);
}

bool TCase::EstAuBord() const {
    return colonne == 0 || colonne == LargeurGrille - 1 || ligne == 0 ||
           ligne == HauteurGrille - 1;
}
