/*
 * Derives the answer keys from the button labels, so a new language needs no key table; both
 * directions go through ToucheReponse.
 */
#include "game/TouchesReponse.h"

#include <cwctype>

#include "game/LigneEtat.h"
#include "model/Tir.h"

namespace {
const int OrdreReponses[] = {AlEau, Touche, Coule};
}

wchar_t ToucheReponse(int code) {
    // "¡Falló!" answers with F: the first letter, past any punctuation.
    for (wchar_t c : LibelleReponse(code))
        if (std::iswalpha(static_cast<wint_t>(c))) return static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    // Reached when a label holds no letter.
    return L'?';
}

int ReponseDeTouche(wchar_t touche) {
    const wchar_t t = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(touche)));
    // Should two labels share a first letter, the earlier answer in OrdreReponses wins.
    for (int code : OrdreReponses)
        if (ToucheReponse(code) == t) return code;
    return -1;
}

std::wstring ListeTouchesReponse() {
    std::wstring liste;
    for (int code : OrdreReponses) {
        if (!liste.empty()) liste += L", ";
        liste += ToucheReponse(code);
    }
    return liste;
}
