// The help window, built as the toolkit builds it, with its side pages laid
// out before it first shows.
#pragma once
#include <wx/html/helpctrl.h>

class TControleurAide : public wxHtmlHelpController {
public:
    using wxHtmlHelpController::wxHtmlHelpController;

protected:
    wxHtmlHelpFrame* CreateHelpFrame(wxHtmlHelpData* donnees) override;
};
