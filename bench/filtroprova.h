// The filter of the filter benchmark, shared with the generator's development benchmark:
// nine active conditions of eight kinds in three groups (an AND group of five with a recovery
// slot and an OR group of four under the base group), and with `ripetizioni` a tenth of kind
// 10 over the last 180 draws of Bari.
#pragma once

#include "../tests/engine/filter/filtroprove.h"

#include <filter/cl_filtro.h>

namespace FiltroBench {

inline CondizioneFiltro condizione(int tipo)
{
    CondizioneFiltro c = filtroprove::condizioneAperta(tipo);
    c.TabellaPres.fill(1);
    c.TabellaCons.fill(1);
    return c;
}

// Nine active conditions of eight kinds: AND of five (slot A) and OR of four.
inline cl_filtro filtroProva(bool ripetizioni)
{
    cl_filtro f;
    f.Gruppi[1].TipoLegame = LegameAND;
    for (int g = 2; g <= 3; ++g) {
        GruppoFiltro gr;
        gr.NomeGruppo = QStringLiteral("G%1").arg(g);
        gr.GruppoPadre = 1;
        gr.TipoLegame = g == 2 ? LegameAND : LegameOR;
        f.Gruppi.push_back(gr);
        ++f.Gruppi[1].NumSottogruppi;
    }
    CondizioneFiltro cf = condizione(1); // column filter: 2..4 of the first fifteen numbers
    for (int n = 1; n <= 15; ++n)
        cf.NumeriScelti[std::size_t(n)] = true;
    cf.TabellaPres.fill(0);
    cf.TabellaPres[2] = cf.TabellaPres[3] = cf.TabellaPres[4] = 1;
    cf.TabellaPres[1] = 2;
    cf.SlotPres = 1;
    CondizioneFiltro pari = condizione(2);
    pari.TabellaPres.fill(0);
    pari.TabellaPres[1] = pari.TabellaPres[2] = pari.TabellaPres[3] = pari.TabellaPres[4] = 1;
    pari.SlotPres = 1;
    CondizioneFiltro somma = condizione(4);
    somma.NumeriScelti.fill(true);
    somma.IntervalliMin[1] = 60;
    somma.IntervalliMax[1] = 140;
    somma.RecuperoMin[1] = 50;
    somma.RecuperoMax[1] = 59;
    somma.SlotPres = 1;
    CondizioneFiltro cons = condizione(6);
    cons.TabellaPres.fill(0);
    cons.TabellaPres[0] = cons.TabellaPres[1] = 1;
    CondizioneFiltro distanza = condizione(8);
    distanza.ModoCondizione = 3;
    distanza.Parametro1 = 1;
    distanza.IntervalliMin[1] = 10;
    distanza.IntervalliMax[1] = 80;
    for (const CondizioneFiltro &c : {cf, pari, somma, cons, distanza})
        f.aggiungiCondizione(2, c);
    f.Gruppi[2].TabellaRecupero.imposta(1, 0, true);
    f.Gruppi[2].TabellaRecupero.imposta(1, 1, true);
    CondizioneFiltro dispari = condizione(3);
    dispari.TabellaPres.fill(0);
    dispari.TabellaPres[3] = 1;
    CondizioneFiltro rango = condizione(7);
    rango.IntervalliMin[1] = 20;
    rango.IntervalliMax[1] = 70;
    CondizioneFiltro resto = condizione(5);
    resto.IntervalliMin[1] = 3;
    resto.TabellaPres.fill(0);
    resto.TabellaPres[0] = 1;
    CondizioneFiltro ud = condizione(11);
    ud.ValoriDistanze[11] = 0;
    ud.TabellaPres.fill(0);
    ud.TabellaPres[1] = ud.TabellaPres[2] = 1;
    for (const CondizioneFiltro &c : {dispari, rango, resto, ud})
        f.aggiungiCondizione(3, c);
    if (ripetizioni) {
        CondizioneFiltro rip = condizione(10);
        rip.RuotaRip = 1;
        rip.ModoCondizione = 1;
        rip.CriterioRip = 2;
        for (int p = 1; p <= 5; ++p)
            rip.NumeriScelti[std::size_t(p)] = true;
        for (int e = 1; e <= 180; ++e)
            rip.EstrazioniScelte[std::size_t(e)] = true;
        rip.TabellaPres.fill(1);
        f.aggiungiCondizione(3, rip);
    }
    return f;
}

} // namespace FiltroBench
