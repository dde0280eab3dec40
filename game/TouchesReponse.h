// The keys that answer the computer's shot: the first letter of each answer
// button's label in the current language (no answer is pressed by Return).
#pragma once
#include <string>

// The key of the answer AlEau, Touche or Coule: an upper-case letter.
wchar_t ToucheReponse(int code);
// The answer a key gives (either case), or -1.
int ReponseDeTouche(wchar_t touche);
// "A, T, C": the three keys in the buttons' order, for the status line and the help.
std::wstring ListeTouchesReponse();
