#include "rapportotabelle.h"

#include "cl_tabelle.h"
#include "clformazione.h"

#include <archives/cl_archivio.h>
#include <core/principale.h>

namespace {

RapportoTabelle::Riga statisticheGruppo(const QString &testo, const RapportoTabelle::Opzioni &o)
{
    clFormazione x;
    if (o.gioco == 0) {
        x.copiaruotesel();
    } else if (const cl_archivio *a = Principale::ArchivioGioco(o.gioco)) {
        const int NE = a->getNE(), NB = a->getNB();
        for (int p = NE + 1; p <= 22; ++p)
            x.setPosizione(p, o.jolly && p <= NE + NB);
    }
    x.addNumFromStr(testo);
    x.calcolaStat(o.sorte, 0, 0, o.gioco, false);
    RapportoTabelle::Riga r;
    r.testo = testo;
    r.ritardo = x.ritardo;
    r.storico = x.storico;
    r.frequenza = x.frequenza;
    r.ics = x.ics;
    return r;
}

} // namespace

namespace RapportoTabelle {

bool contieneTutti(const QList<std::uint8_t> &gruppo, const QList<int> &cercati)
{
    if (cercati.isEmpty())
        return false;
    for (int n : cercati)
        if (!gruppo.contains(std::uint8_t(n)))
            return false;
    return true;
}

bool Cerca(const QList<TabellaUtente> &tabelle, const QList<int> &cercati, const Opzioni &o, std::vector<Riga> &righe,
           Progress &progresso)
{
    const int n = int(tabelle.size());
    for (int t = 1; t <= n; ++t) {
        if (progresso.doPercent(1, n, t))
            return false;
        const TabellaUtente &tab = tabelle[t - 1];
        for (int f = 1; f <= tab.formazioni.size(); ++f) {
            const FormazioneTabella &form = tab.formazioni[f - 1];
            for (int g = 1; g <= form.gruppi.size(); ++g) {
                if (!contieneTutti(form.gruppi[g - 1].numeri, cercati))
                    continue;
                Riga r = statisticheGruppo(FileTabelle::testoFormazione(form, g), o);
                r.tabella = t;
                r.formazione = f;
                r.gruppo = g;
                righe.push_back(r);
            }
        }
    }
    return true;
}

} // namespace RapportoTabelle
