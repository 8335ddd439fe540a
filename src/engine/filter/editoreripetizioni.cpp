// The Ripetizioni editor (kind 10): recent draws of an archive, the positions looked at in
// them, and either a per-draw link with two tables or a sum against intervals.
#include "editoricondizioni.h"

#include <algorithm>

namespace EditoriCondizione {

void editCondRipetizioni(const CondizioneFiltro &c, StatoEditore &s)
{
    s.misura = c.ModoCondizione == 2 ? 2 : 1;
    s.misuraBloccata = true;
    if (s.misura == 1) {
        for (int h = 0; h <= 20; ++h) {
            s.pres[std::size_t(h)] = c.TabellaPres[std::size_t(h)];
            s.cons[std::size_t(h)] = c.TabellaCons[std::size_t(h)];
        }
        Filtri::comboDaTabella(c.TabellaPres, 20, c.SlotPres, s.combo1Attivo, s.combo1);
        Filtri::comboDaTabella(c.TabellaCons, 20, c.SlotCons, s.combo2Attivo, s.combo2);
        s.criterio = std::clamp<int>(c.CriterioRip, 1, 4);
    } else {
        for (int k = 1; k <= 10; ++k) {
            s.intervalli1.min[std::size_t(k)] = c.IntervalliMin[std::size_t(k)];
            s.intervalli1.max[std::size_t(k)] = c.IntervalliMax[std::size_t(k)];
        }
        s.check2 = c.SlotPres >= 1;
        s.combo3 = s.check2 ? c.SlotPres - 1 : 0;
        if (s.check2)
            for (int k = 1; k <= 10; ++k) {
                s.intervalli2.min[std::size_t(k)] = c.RecuperoMin[std::size_t(k)];
                s.intervalli2.max[std::size_t(k)] = c.RecuperoMax[std::size_t(k)];
            }
    }
    if (c.RuotaRip < 1) {
        s.gioco = std::clamp<int>(-c.RuotaRip, 0, 7);
        s.ruota = 1;
    } else {
        s.gioco = 0;
        s.ruota = std::clamp<int>(c.RuotaRip, 1, 11);
    }
    for (int p = 1; p <= 20; ++p)
        s.posArchivio[std::size_t(p)] = c.NumeriScelti[std::size_t(p)];
    for (int i = 1; i <= kEstrazioniRecenti; ++i)
        s.estrazioni[std::size_t(i)] = c.EstrazioniScelte[std::size_t(i)];
}

void leggiCondRipetizioni(const StatoEditore &s, CondizioneFiltro &c)
{
    c.TipoCondizione = 10;
    c.ModoCondizione = std::int16_t(s.misura);
    if (c.NomeCondizione.isEmpty())
        c.NomeCondizione = QStringLiteral("Ripetizioni");
    c.RuotaRip = s.gioco == 0 ? std::int16_t(s.ruota) : std::int16_t(-s.gioco);
    for (int p = 1; p <= std::min(s.posizioniArchivio, 20); ++p)
        c.NumeriScelti[std::size_t(p)] = s.posArchivio[std::size_t(p)];
    for (int i = 1; i <= kEstrazioniRecenti; ++i)
        c.EstrazioniScelte[std::size_t(i)] = s.estrazioni[std::size_t(i)];
    if (s.misura == 1) {
        for (int h = 0; h <= 20; ++h) {
            c.TabellaPres[std::size_t(h)] = s.pres[std::size_t(h)];
            c.TabellaCons[std::size_t(h)] = s.cons[std::size_t(h)];
        }
        c.CriterioRip = std::int16_t(s.criterio);
        c.SlotPres = Filtri::slotDaCombo(s.combo1Attivo, s.combo1);
        c.SlotCons = Filtri::slotDaCombo(s.combo2Attivo, s.combo2);
    } else {
        c.SlotPres = s.check2 ? std::int16_t(s.combo3 + 1) : std::int16_t(0);
        for (int k = 1; k <= 10; ++k) {
            c.IntervalliMin[std::size_t(k)] = s.intervalli1.min[std::size_t(k)];
            c.IntervalliMax[std::size_t(k)] = s.intervalli1.max[std::size_t(k)];
            c.RecuperoMin[std::size_t(k)] = s.check2 ? s.intervalli2.min[std::size_t(k)] : -1;
            c.RecuperoMax[std::size_t(k)] = s.check2 ? s.intervalli2.max[std::size_t(k)] : -1;
        }
    }
    scriviComuni(s, c);
}

EsitoConferma confermaRipetizioni(const StatoEditore &s, const ValidaIntervalli &intervalli)
{
    if (s.misura == 1) {
        if (Filtri::haAmmessi(s.pres.data(), 0, 20) && Filtri::haAmmessi(s.cons.data(), 0, 20))
            return EsitoConferma::ok();
        return EsitoConferma::rifiuto(Filtri::MessaggiEditore::tabelle());
    }
    if (!intervalli(1) || (s.check2 && !intervalli(2)))
        return EsitoConferma::rifiuto(QString());
    return EsitoConferma::ok();
}

} // namespace EditoriCondizione
