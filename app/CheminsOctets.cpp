#include "app/CheminsOctets.h"

#include <langinfo.h>

#include <cstdlib>
#include <cstring>

#include <wx/strconv.h>

void PrendCheminsEnOctets() {
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) return;
    // Bytes that are no UTF-8 get characters of their own, which give them
    // back unchanged.
    static wxMBConvUTF8 octets(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA);
    wxConvFileName = &octets;
}

wxString CheminEnvironnement(const char* variable) {
    const char* valeur = std::getenv(variable);
    return valeur ? wxString(valeur, *wxConvFileName) : wxString();
}
