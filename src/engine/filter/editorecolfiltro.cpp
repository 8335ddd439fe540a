// The Colonna Filtro editor (kind 1): a number set or weight intervals, a presence and a
// consecutivity table over the chosen numbers.
#include "editoricondizioni.h"

#include <core/stringtable.h>

namespace EditoriCondizione {

bool visibileColFiltro(const StatoEditore &s, int i) { return i == 0 || s.pesi() || i <= s.numeriScelti(); }

void editCondColFiltro(const CondizioneFiltro &c, StatoEditore &s)
{
    int scelti = 0;
    if (c.IndicePeso > 0) {
        for (int i = 1; i <= 10; ++i) {
            s.intervalli1.min[std::size_t(i)] = c.IntervalliMin[std::size_t(i)];
            s.intervalli1.max[std::size_t(i)] = c.IntervalliMax[std::size_t(i)];
        }
    } else {
        for (int i = 1; i <= 90; ++i) {
            s.numeri[std::size_t(i)] = c.NumeriScelti[std::size_t(i)];
            scelti += c.NumeriScelti[std::size_t(i)] ? 1 : 0;
        }
    }
    for (int i = 0; i <= 20; ++i) {
        const bool nascosto = c.IndicePeso == 0 && i > scelti;
        s.pres[std::size_t(i)] = nascosto ? 0 : c.TabellaPres[std::size_t(i)];
        s.cons[std::size_t(i)] = nascosto ? 0 : c.TabellaCons[std::size_t(i)];
    }
    Filtri::comboDaTabella(c.TabellaPres, 20, c.SlotPres, s.combo1Attivo, s.combo1);
    Filtri::comboDaTabella(c.TabellaCons, 20, c.SlotCons, s.combo2Attivo, s.combo2);
}

void leggiCondColFiltro(const StatoEditore &s, CondizioneFiltro &c)
{
    c.TipoCondizione = 1;
    if (c.NomeCondizione.isEmpty())
        c.NomeCondizione = StringTable::testo(7098).value_or(QStringLiteral("Colonna Filtro"));
    scriviComuni(s, c);
    if (s.pesi()) {
        for (int i = 1; i <= 10; ++i) {
            c.IntervalliMin[std::size_t(i)] = s.intervalli1.min[std::size_t(i)];
            c.IntervalliMax[std::size_t(i)] = s.intervalli1.max[std::size_t(i)];
        }
    } else {
        for (int i = 1; i <= 90; ++i)
            c.NumeriScelti[std::size_t(i)] = s.numeri[std::size_t(i)];
    }
    const int scelti = s.numeriScelti();
    for (int i = 0; i <= 20; ++i) {
        const bool oltre = !s.pesi() && i > scelti;
        c.TabellaPres[std::size_t(i)] = oltre ? 0 : s.pres[std::size_t(i)];
        c.TabellaCons[std::size_t(i)] = oltre ? 0 : s.cons[std::size_t(i)];
    }
    c.SlotPres = Filtri::slotDaCombo(s.combo1Attivo, s.combo1);
    c.SlotCons = Filtri::slotDaCombo(s.combo2Attivo, s.combo2);
}

EsitoConferma confermaColFiltro(const StatoEditore &s, const ValidaIntervalli &intervalli)
{
    if (s.posizioniAttive() == 0)
        return EsitoConferma::rifiuto(Filtri::MessaggiEditore::posizioni());
    if (s.pesi())
        return intervalli(1) ? EsitoConferma::ok() : EsitoConferma::rifiuto(QString());
    if (s.numeriScelti() == 0)
        return EsitoConferma::rifiuto(Filtri::MessaggiEditore::numeri());
    bool pres = false;
    bool cons = false;
    for (int i = 0; i <= 20; ++i) {
        if (!visibileColFiltro(s, i))
            continue;
        pres = pres || s.pres[std::size_t(i)] > 0;
        cons = cons || s.cons[std::size_t(i)] > 0;
    }
    return pres && cons ? EsitoConferma::ok() : EsitoConferma::rifiuto(Filtri::MessaggiEditore::tabelle());
}

} // namespace EditoriCondizione
