/*
 * Keeps a flag beside the environment variable so that only a value set here is ever removed
 * again.
 */
#include "app/SansOpenGL.h"

#include <cstdlib>

namespace {
const char* const variable = "GDK_GL";
bool posee = false;
}  // namespace

bool EcarteOpenGL() {
    if (std::getenv(variable)) return false;  // the player's own choice stands
    posee = setenv(variable, "disable", 0) == 0;
    return posee;
}

void OublieEcartOpenGL() {
    if (!posee) return;
    unsetenv(variable);
    posee = false;
}
