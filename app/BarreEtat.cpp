#include "app/BarreEtat.h"

void TBarreEtat::DoUpdateStatusText(int champ) {
    wxRect rectangle;
    if (GetFieldRect(champ, rectangle)) Refresh(true, &rectangle);
}
