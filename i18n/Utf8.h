// Texts as the files and the history database hold them: UTF-8 bytes.
#pragma once
#include <string>

// Characters outside Unicode become U+FFFD.
std::string Utf8(const std::wstring& texte);
// Bytes that are not UTF-8 become U+FFFD, one per byte.
std::wstring DepuisUtf8(const std::string& octets);
