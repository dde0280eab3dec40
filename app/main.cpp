#include <wx/app.h>

#include "app/ProjetdeBaseApp.h"
#include "app/SansOpenGL.h"

wxIMPLEMENT_APP_NO_MAIN(ProjetdeBaseApp);

int main(int argc, char** argv) {
    wxDISABLE_DEBUG_SUPPORT();
    EcarteOpenGL();  // must come before the toolkit starts
    return wxEntry(argc, argv);
}
