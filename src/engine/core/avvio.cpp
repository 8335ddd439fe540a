#include "avvio.h"

#include "cspeedstring.h"
#include "impostazioni.h"
#include "modlanguage.h"
#include "poste.h"
#include "principale.h"

#include <platform/vbnumerics.h>

namespace Avvio {

void PreparaStatoComune(const QString &cartellaDati)
{
    Principale::ImpostaCartellaDati(cartellaDati);
    modLanguage::ImpostaFileLingua(Principale::CartellaDati() + QLatin1String("lang.ita"));
    Principale::LeggiGiochiAttivi();
    Principale::LeggiPoste();
    Principale::BufferTesto().Reset();
    Principale::ImpostaRitStorico(int(Vb::Val(Principale::LeggiIni(
        QStringLiteral("Archivio"), QStringLiteral("RitStorico"), QStringLiteral("1")))));
    Principale::ImpostaFasiLuna(Vb::Val(Principale::LeggiIni(
        QStringLiteral("Interfaccia"), QStringLiteral("FasiLuna"), QStringLiteral("1"))) > 0 ? 1 : 0);
}

} // namespace Avvio
