#include "app/ProjetdeBaseApp.h"

wxIMPLEMENT_APP(ProjetdeBaseApp);
