#include "finestresistemi.h"

#include <core/modmersenne.h>
#include <core/notifiche.h>
#include <platform/progress.h>

namespace Sistemi {

namespace {
FinestreSistemi &registroFinestreSistemi()
{
    static FinestreSistemi f;
    return f;
}
bool g_semeSistemi = false;
} // namespace

void impostaFinestre(const FinestreSistemi &f) { registroFinestreSistemi() = f; }
const FinestreSistemi &finestre() { return registroFinestreSistemi(); }

int chiedi(const QString &titolo, const QString &testo, Pulsanti p, IconaDomanda i)
{
    const auto &f = finestre();
    if (!f.domanda)
        return p == Pulsanti::SiNo ? No : Annulla;
    return f.domanda(titolo, testo, p, i);
}

bool chiediOpzioni(SceltaOpzioni &s)
{
    const auto &f = finestre();
    return f.opzioni && f.opzioni(s);
}

Progress &progresso()
{
    Progress *p = finestre().progresso;
    return p ? *p : Notifiche::progresso();
}

bool escPremuto()
{
    const auto &f = finestre();
    return f.esc && f.esc();
}

void impostaSeme(std::uint32_t seme)
{
    modMersenne::Inizializza(seme);
    g_semeSistemi = true;
}

void assicuraSeme()
{
    if (!g_semeSistemi) {
        modMersenne::Randomizza();
        g_semeSistemi = true;
    }
}

} // namespace Sistemi
