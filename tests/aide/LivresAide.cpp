// Checks the help archives and disclaimer pictures put beside the program:
// every book loads the way the game's help controller loads it, is found
// under the name the game asks for, and every page, picture and link it
// refers to is inside its own archive.
//
// Usage: quelmor_aide_test <folder holding the archives and pictures>

#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/html/helpdata.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/mstream.h>
#include <wx/regex.h>
#include <wx/stream.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

int echecs = 0;

void Echec(const wxString& texte)
{
    std::fprintf(stderr, "ECHEC: %s\n", static_cast<const char*>(texte.utf8_str()));
    ++echecs;
}

// Whole content of a file of the virtual file system, or false.
bool Lit(const wxString& url, std::string& contenu)
{
    wxFileSystem fs;
    wxFSFile* f = fs.OpenFile(url);
    if (!f)
        return false;
    wxInputStream* flux = f->GetStream();
    contenu.clear();
    char tampon[4096];
    while (flux && !flux->Eof()) {
        flux->Read(tampon, sizeof tampon);
        contenu.append(tampon, flux->LastRead());
        if (flux->LastRead() == 0)
            break;
    }
    delete f;
    return true;
}

bool Ouvre(const wxString& url)
{
    wxFileSystem fs;
    wxFSFile* f = fs.OpenFile(url);
    delete f;
    return f != nullptr;
}

// Local pages and pictures a page refers to (links to anchors, mail and
// the web are left out).
std::vector<wxString> Cibles(const wxString& page)
{
    std::vector<wxString> cibles;
    wxRegEx attribut("(href|src)[ \t\n]*=[ \t\n]*\"([^\"]*)\"", wxRE_ICASE | wxRE_ADVANCED);
    wxString reste = page;
    while (attribut.Matches(reste)) {
        wxString cible = attribut.GetMatch(reste, 2);
        size_t debut, longueur;
        attribut.GetMatch(&debut, &longueur, 0);
        reste = reste.Mid(debut + longueur);
        cible = cible.BeforeFirst('#');
        if (cible.empty() || cible.Contains(":"))
            continue;
        cibles.push_back(cible);
    }
    return cibles;
}

// Every addition to the game has its section, with a heading or a
// paragraph of its own, in every book; and no book still says what the
// game no longer does.
void VerifieSections(const wxString& archive, const wxString& livre)
{
    const char* const sections[] = {"clavier", "barre-etat", "progression", "dernier-tir",
                                    "couleur-touche", "revelation", "lecon",
                                    "question-enregistrer", "reprise", "expert", "lecture-fiche"};
    for (const char* id : sections) {
        wxRegEx section(wxString("<(h3|p) id=\"") + id + "\"><a name=\"" + id + "\"></a>[^<]*[[:alpha:]]",
                        wxRE_ADVANCED);
        if (!section.Matches(livre))
            Echec(archive + ": pas de section " + id);
    }
    const wxString perimes[] = {
        wxString::FromUTF8("Tout le reste se fait à la souris"),
        "Everything else is done with the mouse",
        wxString::FromUTF8("Todo lo demás se hace con el ratón"),
        "(sans enregistrer)", "(without saving)", "(sin guardar)",
        "sans rien enregistrer", "without saving anything", "sin guardar nada",
        "ce qui est normal", "which is quite\nnormal", "lo cual es normal"};
    for (const wxString& perime : perimes)
        if (livre.Contains(perime))
            Echec(archive + ": dit encore \"" + perime + "\"");
}

std::set<wxString> VerifieLivre(const wxString& dossier, const wxString& langue,
                                const wxString& nom, const std::vector<wxString>& autresNoms)
{
    std::set<wxString> pages;
    const wxString archive = dossier + "/quelmor" + langue + "hlp.zip";
    if (!wxFileExists(archive)) {
        Echec("archive absente: " + archive);
        return pages;
    }

    wxHtmlHelpData donnees;
    if (!donnees.AddBook(archive)) {
        Echec("livre illisible: " + archive);
        return pages;
    }
    const wxHtmlBookRecArray& livres = donnees.GetBookRecArray();
    if (livres.size() != 1) {
        Echec(wxString::Format("%s: %d livres au lieu d'un", archive, int(livres.size())));
        return pages;
    }
    const wxHtmlBookRecord& livre = livres[0];
    if (livre.GetTitle().empty() || !livre.GetTitle().IsAscii())
        Echec(archive + ": titre vide ou hors ASCII: " + livre.GetTitle());

    // The name the game asks for leads to this book's welcome page, and the
    // other books' names are not found here.
    const wxString url = donnees.FindPageByName(nom);
    if (url.empty() || !url.StartsWith(livre.GetBasePath()) || !url.EndsWith("accueil.html"))
        Echec(archive + ": \"" + nom + "\" mene a \"" + url + "\"");
    for (const wxString& autre : autresNoms)
        if (!donnees.FindPageByName(autre).empty())
            Echec(archive + ": le nom d'un autre livre est trouve ici: " + autre);

    // Contents and index entries: a readable name and a page of the archive.
    const wxHtmlHelpDataItems& sommaire = donnees.GetContentsArray();
    if (sommaire.size() < 2)
        Echec(archive + ": sommaire vide");
    for (size_t i = 0; i < sommaire.size(); ++i) {
        if (sommaire[i].name.empty())
            Echec(archive + ": entree de sommaire sans nom");
        if (!Ouvre(sommaire[i].GetFullPath()))
            Echec(archive + ": page du sommaire absente: " + sommaire[i].page);
    }
    const wxHtmlHelpDataItems& index = donnees.GetIndexArray();
    for (size_t i = 0; i < index.size(); ++i) {
        if (index[i].name.empty())
            Echec(archive + ": entree d'index sans nom");
        if (!Ouvre(index[i].GetFullPath()))
            Echec(archive + ": page de l'index absente: " + index[i].page);
    }

    // Every page: shown as HTML (the help window shows anything else as
    // plain text), UTF-8, declared as such, with a title, and its links and
    // pictures inside the archive.
    wxFileSystem fs;
    wxString livreEntier;
    for (wxString f = fs.FindFirst(archive + "#zip:*.html", wxFILE); !f.empty(); f = fs.FindNext()) {
        const wxString page = f.AfterLast(':');
        pages.insert(page);
        if (!wxFileSystemHandler::GetMimeTypeFromExt(f).StartsWith("text/html"))
            Echec(f + ": ne sera pas lue comme du HTML ("
                  + wxFileSystemHandler::GetMimeTypeFromExt(f) + ")");
        std::string octets;
        if (!Lit(f, octets)) {
            Echec("page illisible: " + f);
            continue;
        }
        const wxString texte = wxString::FromUTF8(octets.data(), octets.size());
        if (texte.empty() && !octets.empty()) {
            Echec(f + ": pas en UTF-8");
            continue;
        }
        livreEntier += texte;
        if (!texte.Lower().Contains("charset=utf-8"))
            Echec(f + ": encodage non declare");
        if (!texte.Lower().Contains("<title>"))
            Echec(f + ": sans titre");
        for (const wxString& cible : Cibles(texte)) {
            const wxString chemin = livre.GetFullPath(cible);
            if (cible.Lower().EndsWith(".png")) {
                std::string image;
                wxImage img;
                if (!Lit(chemin, image)) {
                    Echec(f + ": image absente: " + cible);
                    continue;
                }
                wxMemoryInputStream flux(image.data(), image.size());
                if (!img.LoadFile(flux, wxBITMAP_TYPE_PNG))
                    Echec(f + ": image illisible: " + cible);
            } else if (!Ouvre(chemin)) {
                Echec(f + ": lien mort: " + cible);
            }
        }
    }
    if (pages.empty())
        Echec(archive + ": aucune page");
    VerifieSections(archive, livreEntier);
    return pages;
}

void VerifieImage(const wxString& chemin)
{
    wxImage image;
    if (!wxFileExists(chemin) || !image.LoadFile(chemin, wxBITMAP_TYPE_PNG))
        Echec("image illisible: " + chemin);
    else if (image.GetWidth() < 200 || image.GetHeight() < 100)
        Echec(wxString::Format("%s: trop petite (%d x %d)", chemin, image.GetWidth(),
                               image.GetHeight()));
}

} // namespace

int main(int argc, char** argv)
{
    wxInitializer initialisation;
    if (!initialisation.IsOk() || argc != 2) {
        std::fprintf(stderr, "usage: %s <dossier>\n", argc > 0 ? argv[0] : "quelmor_aide_test");
        return 2;
    }
    const wxString dossier = wxString::FromUTF8(argv[1]);
    wxFileSystem::AddHandler(new wxArchiveFSHandler);
    wxImage::AddHandler(new wxPNGHandler);

    const std::vector<wxString> langues{"fra", "eng", "esp"};
    std::vector<std::set<wxString>> pages;
    for (const wxString& langue : langues) {
        std::vector<wxString> autres;
        for (const wxString& l : langues)
            if (l != langue)
                autres.push_back("qelmor" + l);
        pages.push_back(VerifieLivre(dossier, langue, "qelmor" + langue, autres));
    }
    // The three books tell the same story: the same pages in each.
    for (size_t i = 1; i < pages.size(); ++i)
        if (pages[i] != pages[0])
            Echec("les livres " + langues[0] + " et " + langues[i] + " n'ont pas les memes pages");

    for (const char* image : {"DisclaimimageFra.png", "DisclaimimageEng.png", "DisclaimimageEsp.png"})
        VerifieImage(dossier + "/" + image);

    if (echecs == 0)
        std::printf("livres d'aide et images: OK\n");
    return echecs == 0 ? 0 : 1;
}
