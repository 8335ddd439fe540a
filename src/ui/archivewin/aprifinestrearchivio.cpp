#include "aprifinestrearchivio.h"

#include "archivio2.h"
#include "frmevidenzia.h"
#include "irish.h"

#include <usertables/dialoghitabelleui.h>

void InstallaFinestreArchivio()
{
    static bool fatto = false;
    if (fatto)
        return;
    fatto = true;
    InstallaEditorEvidenziatore();
    InstallaDialoghiTabelle();
}

archivio2 *ApriArchivioLotto()
{
    InstallaFinestreArchivio();
    auto *w = new archivio2;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->Show();
    w->MostraEstrazione();
    return w;
}

irish *ApriArchivioGioco(int gioco)
{
    InstallaFinestreArchivio();
    if (gioco < 1 || gioco > 7) {
        ApriArchivioLotto();
        return nullptr;
    }
    auto *w = new irish;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setGioco(gioco);
    w->Show();
    return w;
}

QWidget *ApriArchivio(int gioco)
{
    if (gioco == 0)
        return ApriArchivioLotto();
    return ApriArchivioGioco(gioco);
}
