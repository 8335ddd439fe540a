// Chart data of a formation search.
#include "graficiricerca.h"

#include "dettagliricerca.h"
#include "rapportoricerca.h"

#include <archives/cl_archivio.h>
#include <core/nomi.h>
#include <core/stringtable.h>

namespace RicercaArchivio {

DatiGraficoRicerca DatiRitardiSortita(const std::vector<Uscita> &uscite, int inizio, int fine, int attuale)
{
    DatiGraficoRicerca d;
    d.reserve(qsizetype(uscite.size()) + 2);
    d.append({inizio, 0});
    for (const Uscita &u : uscite)
        d.append({u.estrazione, u.ritardo});
    d.append({fine, attuale});
    return d;
}

DatiGraficoRicerca DatiFrequenzaRitardi(const cl_archivio &a, const Risultato &r)
{
    DatiGraficoRicerca d;
    const bool teoria = r.gioco == 0 && r.formazioni.size() == 1;
    const int A = a.estrAttive();
    for (int l = 0; l < int(r.ritardi.size()); ++l) {
        const std::int64_t f = r.ritardi[std::size_t(l)].fre;
        if (f <= 0)
            continue;
        if (teoria)
            d.append({l, qlonglong(f), l, FrequenzaTeoricaRitardo(r, l, A)});
        else
            d.append({l, qlonglong(f)});
    }
    return d;
}

DatiGraficoRicerca DatiFrequenzaMesi(const Risultato &r)
{
    DatiGraficoRicerca d;
    for (int m = 1; m <= 12; ++m)
        d.append(QVector<QVariant>{qlonglong(r.ruoteMesi[0][std::size_t(m)])});
    return d;
}

DatiGraficoRicerca DatiFrequenzaRuote(const Risultato &r)
{
    DatiGraficoRicerca d;
    for (int w = 1; w <= 11; ++w)
        d.append(QVector<QVariant>{qlonglong(r.ruoteMesi[std::size_t(w)][13])});
    return d;
}

DatiGraficoRicerca DatiRitardiMediNumeri(const Risultato &r)
{
    DatiGraficoRicerca d;
    if (r.formazioni.size() != 1)
        return d;
    std::vector<int> numeri;
    for (int n = 1; n <= r.nn; ++n)
        if (r.formazioni.front().numeri.contiene(n))
            numeri.push_back(n);
    const int colonne = 2 * int(numeri.size());
    d.append(QVector<QVariant>(colonne));
    std::vector<int> colpi(numeri.size(), 0);
    for (int e = r.iniric; e <= r.finric; ++e) {
        bool presente = false;
        for (int n = 1; n <= r.nn && !presente; ++n)
            presente = r.presenzeNumero(e, n) > 0;
        if (!presente)
            continue;
        QVector<QVariant> riga(colonne);
        for (std::size_t i = 0; i < numeri.size(); ++i) {
            colpi[i] += r.presenzeNumero(e, numeri[i]);
            riga[qsizetype(2 * i)] = e;
            if (colpi[i] >= 1)
                riga[qsizetype(2 * i + 1)] = double(e - r.iniric + 1) / colpi[i];
        }
        d.append(riga);
    }
    return d;
}

DatiGraficoRicerca DatiFrequenzaCicli(const std::vector<std::int64_t> &frequenze)
{
    DatiGraficoRicerca d;
    for (std::size_t c = 1; c < frequenze.size(); ++c)
        d.append({qlonglong(c), qlonglong(frequenze[c])});
    return d;
}

QString SottotitoloGrafico(const cl_archivio &a, const Risultato &r)
{
    const QString dove = r.gioco == 0 ? StringaRuote(r.ruote)
                                      : StringTable::testo(1000 + r.gioco).value_or(Principale::NomeGioco(r.gioco));
    return r.testo + QStringLiteral("   ") + dove + QStringLiteral("   ") + a.stringaEstremi();
}

} // namespace RicercaArchivio
