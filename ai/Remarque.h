// What recording an answer leaves to tell the player: nothing, or a text
// already translated, shown in a box and in the log.
#pragma once
#include <string>
#include <utility>

class TRemarque {
public:
    TRemarque() = default;  // nothing to report
    explicit TRemarque(std::wstring texte) : texte_(std::move(texte)) {}
    bool Vide() const { return texte_.empty(); }
    const std::wstring& Texte() const { return texte_; }

private:
    std::wstring texte_;
};
