#include "agenda/seguitogiocata.h"

#include "agenda/valutazionegiocata.h"
#include "archives/cl_archivio.h"
#include "core/nomi.h"

#include <algorithm>
#include <cmath>

namespace SeguitoGiocata {

namespace {

QString pezzo(int colpo, const QString &corpo, int w)
{
    return QString::number(colpo) + QStringLiteral("°-") + corpo + QLatin1Char('-') + Principale::SiglaRuota(w)
           + QStringLiteral(", ");
}

// The wins of one colpo on the played wheels: adds them to the esito; true when the bet named
// by the stop condition (6..11) won. m gets the best count of numbers hit.
bool colpo(const GiocataAgenda &g, const cl_archivio &lotto, int e, int c, Esito &esito, int &m)
{
    bool stop = false;
    m = 0;
    for (int w = 1; w <= 11; ++w) {
        if (!g.giocataSu(w))
            continue;
        const ValutazioneGiocata::Ruota r = ValutazioneGiocata::esamina(lotto, g, e, w);
        if (!r.estratta)
            continue;
        m = std::max(m, r.colpiti);
        const ValutazioneGiocata::Vincita v = ValutazioneGiocata::vincita(g, r, c, false);
        QString testo;
        for (const auto &[k, combinazioni] : v.sorti)
            testo += pezzo(c, QString::number(combinazioni) + Principale::SiglaSorte(k), w);
        for (int k : v.determinati) {
            testo += pezzo(c, Principale::SiglaSorte(k), w);
            stop = stop || g.interrompi == k;
        }
        if (v.ambetti > 0) {
            testo += pezzo(c, Principale::SiglaSorte(11), w);
            stop = stop || g.interrompi == 11;
        }
        if (v.importo > 0) {
            esito.lorda += v.importo;
            esito.vincite += testo;
        }
    }
    return stop;
}

} // namespace

Esito segui(const GiocataAgenda &g, const cl_archivio *archivio, const cl_archivio *lotto)
{
    Esito esito;
    const int inizio = archivio && archivio->NumeroEstrazioni > 0
                               && std::floor(g.dataInizio) <= std::floor(archivio->getData(archivio->NumeroEstrazioni))
                           ? ValutazioneGiocata::primaEstrazione(*archivio, g)
                           : 0;
    if (inizio == 0) {
        esito.residua = ValutazioneGiocata::spesaResidua(g, 0);
        return esito;
    }
    esito.iniziata = true;
    int e = inizio;
    while (esito.giocati < g.colpi && e <= archivio->NumeroEstrazioni) {
        int m = 0;
        const bool stop = g.gioco == 0 && lotto && colpo(g, *lotto, e, esito.giocati + 1, esito, m);
        ++esito.giocati;
        ++e;
        if (stop || (g.interrompi != 0 && m >= g.interrompi)) {
            esito.interrotta = true;
            break;
        }
    }
    esito.incompleta = !esito.interrotta && esito.giocati < g.colpi;
    esito.spesa = ValutazioneGiocata::spesaFinoA(g, esito.giocati);
    if (!esito.interrotta)
        esito.residua = ValutazioneGiocata::spesaResidua(g, esito.giocati);
    if (g.numeroRuote() == -1)
        esito.lorda = Vb::toCurrency(Vb::fromCurrency(esito.lorda) / 10.0);
    esito.netta = Vb::toCurrency(Vb::fromCurrency(esito.lorda) * 0.92);
    return esito;
}

} // namespace SeguitoGiocata
