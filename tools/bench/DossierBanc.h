// A folder of a benchmark run's own, removed when the run ends.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

struct TDossierBanc {
    std::filesystem::path chemin;
    explicit TDossierBanc(const std::string& nom)
        : chemin(std::filesystem::temp_directory_path() / (nom + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(chemin);
    }
    ~TDossierBanc() { std::filesystem::remove_all(chemin); }
};
