// The Resti editor (kind 5): a divisor 2..10 and the allowed remainders.
#include "editoricondizioni.h"

#include <platform/vbnumerics.h>

#include <algorithm>

namespace EditoriCondizione {

void editCondResti(const CondizioneFiltro &c, StatoEditore &s)
{
    bool ok = true;
    const int d = Vb::CInt(c.IntervalliMin[1], &ok);
    s.divisore = std::clamp(ok ? d : 2, 2, 10);
    for (int r = 0; r <= 10; ++r)
        s.pres[std::size_t(r)] = r < s.divisore ? c.TabellaPres[std::size_t(r)] : 0;
    s.combo1Attivo = c.SlotPres >= 1;
    s.combo1 = s.combo1Attivo ? c.SlotPres - 1 : 0;
}

void leggiCondResti(const StatoEditore &s, CondizioneFiltro &c)
{
    const int d = s.divisore;
    c.TipoCondizione = 5;
    if (c.NomeCondizione.isEmpty())
        c.NomeCondizione = QStringLiteral("Resto div. ") + QString::number(d);
    c.IntervalliMin[1] = d;
    for (int r = 0; r < d; ++r)
        c.TabellaPres[std::size_t(r)] = s.pres[std::size_t(r)];
    c.SlotPres = Filtri::slotDaCombo(s.combo1Attivo, s.combo1);
    scriviComuni(s, c);
}

EsitoConferma confermaResti(const StatoEditore &s, const ValidaIntervalli &)
{
    if (Filtri::haAmmessi(s.pres.data(), 0, std::min(10, s.divisore - 1)))
        return EsitoConferma::ok();
    return EsitoConferma::rifiuto(QStringLiteral("Indicare i resti ammessi."));
}

} // namespace EditoriCondizione
