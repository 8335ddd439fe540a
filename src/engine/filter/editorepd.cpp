// The editor of the parity, consecutive and mirror conditions (kinds 2, 3, 6, 9): a presence
// and a consecutivity table over the active positions.
#include "editoricondizioni.h"

namespace EditoriCondizione {

namespace {

bool consSpecchi(int tipo) { return tipo == 6 || tipo == 9; }

void apriTabellePD(const CondizioneFiltro &c, StatoEditore &s)
{
    const int ultimo = ultimaVocePD(c.TipoCondizione);
    for (int i = 0; i <= ultimo; ++i) {
        s.pres[std::size_t(i)] = c.TabellaPres[std::size_t(i)];
        s.cons[std::size_t(i)] = c.TabellaCons[std::size_t(i)];
    }
    Filtri::comboDaTabella(c.TabellaPres, ultimo, c.SlotPres, s.combo1Attivo, s.combo1);
    Filtri::comboDaTabella(c.TabellaCons, ultimo, c.SlotCons, s.combo2Attivo, s.combo2);
}

} // namespace

int ultimaVocePD(int tipo) { return consSpecchi(tipo) ? 19 : 20; }

bool visibilePD(int tipo, int posizioni, int i)
{
    if (i == 0)
        return true;
    if (consSpecchi(tipo))
        return i <= 19 && i < posizioni;
    return i <= posizioni;
}

bool azzeraPD(int tipo, int posizioni, int i)
{
    if (consSpecchi(tipo))
        return i >= 1 && i <= 19 && i > posizioni;
    return (tipo == 2 || tipo == 3) && i >= 1 && i > posizioni;
}

void editCondPD(const CondizioneFiltro &c, StatoEditore &s) { apriTabellePD(c, s); }

void editCondConsSpecchi(const CondizioneFiltro &c, StatoEditore &s) { apriTabellePD(c, s); }

void leggiCondPD(const StatoEditore &s, CondizioneFiltro &c)
{
    c.TipoCondizione = s.tipo;
    if (c.NomeCondizione.isEmpty())
        c.NomeCondizione = s.tipo == 3 ? QStringLiteral("Numeri dispari") : QStringLiteral("Numeri pari");
    scriviComuni(s, c);
    const int p = s.posizioniAttive();
    for (int i = 0; i <= 20; ++i) {
        c.TabellaPres[std::size_t(i)] = i > p ? 0 : s.pres[std::size_t(i)];
        c.TabellaCons[std::size_t(i)] = i > p ? 0 : s.cons[std::size_t(i)];
    }
    c.SlotPres = Filtri::slotDaCombo(s.combo1Attivo, s.combo1);
    c.SlotCons = Filtri::slotDaCombo(s.combo2Attivo, s.combo2);
}

void leggiCondConsSpecchi(const StatoEditore &s, CondizioneFiltro &c)
{
    c.TipoCondizione = s.tipo;
    if (c.NomeCondizione.isEmpty())
        c.NomeCondizione = s.tipo == 6 ? QStringLiteral("Numeri Consecutivi") : QStringLiteral("Specchi");
    scriviComuni(s, c);
    for (int i = 0; i <= 19; ++i) {
        c.TabellaPres[std::size_t(i)] = s.pres[std::size_t(i)];
        c.TabellaCons[std::size_t(i)] = s.cons[std::size_t(i)];
    }
    c.SlotPres = Filtri::slotDaCombo(s.combo1Attivo, s.combo1);
    c.SlotCons = Filtri::slotDaCombo(s.combo2Attivo, s.combo2);
}

EsitoConferma confermaPD(const StatoEditore &s, const ValidaIntervalli &)
{
    if (s.posizioniAttive() == 0)
        return EsitoConferma::rifiuto(Filtri::MessaggiEditore::posizioni());
    const int n = ultimaVocePD(s.tipo);
    if (Filtri::haAmmessi(s.pres.data(), 0, n) && Filtri::haAmmessi(s.cons.data(), 0, n))
        return EsitoConferma::ok();
    return EsitoConferma::rifiuto(Filtri::MessaggiEditore::tabelle());
}

} // namespace EditoriCondizione
