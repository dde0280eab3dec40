// What a computer learns from a game: after it, the class of each fleet is
// reinforced in that side's record.
// Defines TFlottille::Apprend (model/Flottille.h); the records themselves are
// given back to the list by game/PersonnalitesEnJeu.cpp.
#pragma once

#include "model/Flottille.h"
