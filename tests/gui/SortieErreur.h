// What the toolkit writes on the standard error while a test runs: GTK's
// criticals and warnings are a window laid out at a size its controls
// cannot take.
#pragma once
#include <unistd.h>

#include <cstdio>
#include <string>

// Everything written on the standard error while it lives, the process's
// own descriptor 2 included (GLib writes there directly).
class TSortieErreur {
public:
    TSortieErreur() : m_fichier(std::tmpfile()) {
        std::fflush(stderr);
        m_avant = dup(2);
        if (m_fichier) dup2(fileno(m_fichier), 2);
    }
    ~TSortieErreur() { Rend(); }
    // Gives the descriptor back and returns what was written.
    std::string Rend() {
        std::string texte;
        if (m_avant < 0) return texte;
        std::fflush(stderr);
        dup2(m_avant, 2);
        close(m_avant);
        m_avant = -1;
        if (!m_fichier) return texte;
        std::rewind(m_fichier);
        char tampon[4096];
        for (size_t n; (n = std::fread(tampon, 1, sizeof tampon, m_fichier)) > 0;) texte.append(tampon, n);
        std::fclose(m_fichier);
        m_fichier = nullptr;
        std::fputs(texte.c_str(), stderr);  // still seen in the test's output
        return texte;
    }

private:
    std::FILE* m_fichier;
    int m_avant = -1;
};

// GLib's own lines: "(program:pid): Gtk-CRITICAL **: ...".
inline bool CriseBoiteAOutils(const std::string& texte) {
    return texte.find("-CRITICAL **") != std::string::npos || texte.find("-WARNING **") != std::string::npos;
}
