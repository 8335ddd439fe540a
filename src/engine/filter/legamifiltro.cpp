// The link of a group and its recovery table: through the link dialog, or set directly.
#include "cl_filtro.h"

#include <core/avvisi.h>
#include <core/modlanguage.h>

void cl_filtro::setRecupero(bool recpredefinito, int numerogruppo, int predef, int minex, int maxex)
{
    if (numerogruppo < 1)
        return;
    GruppoFiltro &g = Gruppi[std::size_t(numerogruppo)];
    if (recpredefinito) {
        g.TipoLegame = std::int16_t(predef);
        g.LegameMin = g.LegameMax = -1;
    } else {
        g.TipoLegame = Specifico;
        g.LegameMin = std::int16_t(minex);
        g.LegameMax = std::int16_t(maxex);
    }
}

void cl_filtro::MostraLegami(int g, Filtri::VistaDettagli &dett)
{
    GruppoFiltro &gr = Gruppi[std::size_t(g)];
    int n = 0;
    for (const CondizioneFiltro &c : gr.Condizioni)
        n += c.CondizioneAttiva ? 1 : 0;
    if (n == 0 && gr.NumSottogruppi == 0) {
        Avvisi::mostra(modLanguage::TestoLingua(QStringLiteral("errore"), QStringLiteral("dialog")),
                       modLanguage::TestoLingua(QStringLiteral("gruppovuoto"), QStringLiteral("sistemi"))
                           .replace(QLatin1String("%1"), QLatin1String("\r\n")),
                       Avvisi::Icona::Informazione,
                       QStringLiteral("guida-in-linea-cerulvane/sistemi/editor-filtri-condizionamento-dei-sistemi-151"));
        return;
    }
    Filtri::SceltaLegame s;
    if (n == 0) {
        s.numeroElementi = gr.NumSottogruppi;
        s.gruppi = true;
        s.titolo = QStringLiteral("Legame Sottogruppi Gruppo - ") + gr.NomeGruppo;
    } else {
        s.numeroElementi = n;
        s.titolo = QStringLiteral("Legame Condizioni Gruppo - %1 (%2 condizioni)").arg(gr.NomeGruppo).arg(n);
        s.recuperi.crea(2 * n, false);
        for (int l = 1; l <= kSlotRecupero; ++l)
            for (int a = 0; a <= 2 * n; ++a)
                s.recuperi.imposta(l, a, gr.TabellaRecupero.cella(l, a));
        // Every active condition that feeds a slot is listed under it.
        for (int c = 1; c <= gr.NumCondizioni; ++c) {
            const CondizioneFiltro &cond = gr.condizione(c);
            if (!cond.CondizioneAttiva)
                continue;
            if (cond.SlotPres >= 1 && cond.SlotPres <= kSlotRecupero)
                s.testiLink[std::size_t(cond.SlotPres)] += EtichettaCondizione(g, c) + QStringLiteral(" [Pres]\r\n");
            if (cond.SlotCons >= 1 && cond.SlotCons <= kSlotRecupero)
                s.testiLink[std::size_t(cond.SlotCons)] += EtichettaCondizione(g, c) + QStringLiteral(" [Cons]\r\n");
        }
    }
    s.specifico = gr.TipoLegame < 1;
    if (s.specifico) {
        s.minimo = gr.LegameMin;
        s.massimo = gr.LegameMax;
    } else {
        s.tipo = gr.TipoLegame;
    }
    const auto &f = Filtri::finestre();
    if (!f.legami || !f.legami(s))
        return;
    if (n > 0) {
        for (int l = 1; l <= kSlotRecupero; ++l)
            for (int a = 0; a <= 2 * n; ++a)
                gr.TabellaRecupero.imposta(l, a, s.recuperi.cella(l, a));
    }
    if (s.specifico)
        setRecupero(false, g, 0, s.minimo, s.massimo);
    else
        setRecupero(true, g, s.tipo, 0, 0);
    modificato();
    mostraGruppo(g, dett);
}
