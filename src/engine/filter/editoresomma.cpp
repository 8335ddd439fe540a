// The Somma and Rango editor (kinds 4 and 7): one value of the active positions against ten
// allowed intervals, with optional recovery intervals.
#include "editoricondizioni.h"

namespace EditoriCondizione {

namespace {

void apriIntervalliSomma(const CondizioneFiltro &c, StatoEditore &s)
{
    for (int i = 1; i <= 10; ++i) {
        s.intervalli1.min[std::size_t(i)] = c.IntervalliMin[std::size_t(i)];
        s.intervalli1.max[std::size_t(i)] = c.IntervalliMax[std::size_t(i)];
    }
    s.check2 = c.SlotPres >= 1;
    s.combo1Attivo = s.check2;
    s.combo1 = s.check2 ? c.SlotPres - 1 : 0;
    if (!s.check2)
        return;
    for (int i = 1; i <= 10; ++i) {
        s.intervalli2.min[std::size_t(i)] = c.RecuperoMin[std::size_t(i)];
        s.intervalli2.max[std::size_t(i)] = c.RecuperoMax[std::size_t(i)];
    }
}

void leggiIntervalliSomma(const StatoEditore &s, CondizioneFiltro &c)
{
    for (int i = 1; i <= 10; ++i) {
        c.IntervalliMin[std::size_t(i)] = s.intervalli1.min[std::size_t(i)];
        c.IntervalliMax[std::size_t(i)] = s.intervalli1.max[std::size_t(i)];
        c.RecuperoMin[std::size_t(i)] = s.check2 ? s.intervalli2.min[std::size_t(i)] : -1;
        c.RecuperoMax[std::size_t(i)] = s.check2 ? s.intervalli2.max[std::size_t(i)] : -1;
    }
    c.SlotPres = s.check2 ? std::int16_t(s.combo1 + 1) : std::int16_t(0);
}

} // namespace

bool numeriVisibiliSomma(const StatoEditore &s)
{
    return s.titolo.contains(QStringLiteral("Somma")) && s.indicePeso == 0;
}

void editCondSomma(const CondizioneFiltro &c, StatoEditore &s)
{
    if (c.IndicePeso == 0)
        for (int i = 1; i <= 90; ++i)
            s.numeri[std::size_t(i)] = c.NumeriScelti[std::size_t(i)];
    apriIntervalliSomma(c, s);
}

void editCondRango(const CondizioneFiltro &c, StatoEditore &s) { apriIntervalliSomma(c, s); }

void leggiCondSomma(const StatoEditore &s, CondizioneFiltro &c)
{
    c.TipoCondizione = 4;
    scriviComuni(s, c);
    if (s.indicePeso == 0)
        for (int i = 1; i <= 90; ++i)
            c.NumeriScelti[std::size_t(i)] = s.numeri[std::size_t(i)];
    if (c.NomeCondizione.isEmpty())
        c.NomeCondizione = QStringLiteral("Somma");
    leggiIntervalliSomma(s, c);
}

void leggiCondRango(const StatoEditore &s, CondizioneFiltro &c)
{
    c.TipoCondizione = 7;
    scriviComuni(s, c);
    if (c.NomeCondizione.isEmpty())
        c.NomeCondizione = QStringLiteral("Rango");
    leggiIntervalliSomma(s, c);
}

EsitoConferma confermaSomma(const StatoEditore &s, const ValidaIntervalli &intervalli)
{
    if (numeriVisibiliSomma(s) && s.numeriScelti() == 0)
        return EsitoConferma::rifiuto(Filtri::MessaggiEditore::numeri());
    if (s.posizioniAttive() == 0)
        return EsitoConferma::rifiuto(Filtri::MessaggiEditore::posizioni());
    if (!intervalli(1) || (s.check2 && !intervalli(2)))
        return EsitoConferma::rifiuto(QString());
    return EsitoConferma::ok();
}

} // namespace EditoriCondizione
