// While a save writes its temporary file, a signal that would end the
// program (Ctrl-C, a logout, a kill) removes that file before it does.
#pragma once
#include <string>

class TGardeProvisoire {
public:
    // Watches only the signals left to their default action: a program that
    // handles them itself (the match runner) decides what they do.
    explicit TGardeProvisoire(const std::string& provisoire);
    ~TGardeProvisoire();  // the old actions come back
    TGardeProvisoire(const TGardeProvisoire&) = delete;
    TGardeProvisoire& operator=(const TGardeProvisoire&) = delete;
};
