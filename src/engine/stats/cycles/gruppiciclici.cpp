#include "gruppiciclici.h"

#include <archives/cl_archivio.h>
#include <core/modlanguage.h>
#include <stats/tables/statisticheestratti.h>

#include <algorithm>
#include <cstdint>

namespace GruppiCiclici {

Risultato Calcola(const cl_archivio &a, Progress &progresso)
{
    Risultato r;
    std::array<bool, 256> scelti{};
    for (int n = 1; n <= 90; ++n)
        if (a.getNumero(n)) {
            scelti[std::size_t(n)] = true;
            r.numeriScelti.push_back(n);
        }
    r.selezionati = int(r.numeriScelti.size());
    for (int n : r.numeriScelti)
        r.numeri[std::size_t(n)].posizioneMinima = r.selezionati;
    std::vector<int> ruote;
    for (int w = 1; w <= 11; ++w)
        if (a.getRuotaSel(w))
            ruote.push_back(w);
    r.ruote = a.StringaRuoteSel();

    const Archivi::MatriceEstrazioni &m = a.matriceEstr();
    int ordinale = 0;
    for (int e = a.iniric; e <= a.finric; ++e) {
        if (e % 100 == 0)
            progresso.doPercent(a.iniric, a.finric, e);
        if (!a.getEstrProc(e))
            continue;
        ++ordinale;
        if (r.usciti == 0)
            for (int n : r.numeriScelti)
                r.numeri[std::size_t(n)].presenze = 0;
        const std::uint8_t *riga = m.riga(e);
        for (int w : ruote)
            for (int p = 0; p < 5; ++p) {
                const int x = riga[(w - 1) * 5 + p];
                if (x < 1 || !scelti[std::size_t(x)])
                    continue;
                Numero &v = r.numeri[std::size_t(x)];
                ++v.presenze;
                if (v.primaUscita != 0)
                    continue;
                v.primaUscita = ordinale;
                const int posizione = ++r.usciti;
                v.sommaPosizioni += posizione;
                v.posizioneMassima = std::max(v.posizioneMassima, posizione);
                v.posizioneMinima = std::min(v.posizioneMinima, posizione);
            }
        if (r.usciti != r.selezionati)
            continue;
        for (int n : r.numeriScelti) {
            Numero &v = r.numeri[std::size_t(n)];
            v.presenzeMinime = std::min(v.presenzeMinime, v.presenze);
            v.presenzeMassime = std::max(v.presenzeMassime, v.presenze);
            v.attesaStorica = std::max(v.attesaStorica, ordinale - v.primaUscita);
            v.primaUscita = 0;
        }
        ++r.cicli;
        r.usciti = 0;
    }
    r.attive = ordinale;
    if (!r.valido())
        return r;
    for (int n : r.numeriScelti) {
        Numero &v = r.numeri[std::size_t(n)];
        if (r.usciti == 0)
            v.presenze = 0;
        v.posizioneMedia = v.sommaPosizioni / (v.primaUscita > 0 ? r.cicli : r.cicli - 1);
    }
    return r;
}

QStringList Intestazioni()
{
    return {modLanguage::TestoLingua("numeroU1", "singlewords", "Numero"), QStringLiteral("Attesa"), QStringLiteral("Att.Sto."),
            QStringLiteral("Pos.Med"), QStringLiteral("Pos.Min."), QStringLiteral("Pos.Max."), QStringLiteral("Pre.Att."),
            QStringLiteral("Pre.Min."), QStringLiteral("Pre.Max.")};
}

QStringList Celle(const Risultato &r, int n)
{
    const Numero &v = r.numeri[std::size_t(n)];
    const bool uscito = v.primaUscita > 0;
    const QString media = TabelleEstratti::Decimali(v.posizioneMedia, 2);
    return {QString::number(n),
            uscito ? QString::number(r.attive - v.primaUscita) : QStringLiteral("-"),
            QString::number(v.attesaStorica),
            uscito ? media : QStringLiteral("(") + media + QStringLiteral(")"),
            QString::number(v.posizioneMinima),
            QString::number(v.posizioneMassima),
            QString::number(v.presenze),
            QString::number(v.presenzeMinime),
            QString::number(v.presenzeMassime)};
}

QString Riepilogo(const Risultato &r)
{
    return QStringLiteral("Numero cicli: %1\r\nNumeri selezionati: %2\r\nNumeri da sfaldare ciclo attuale: %3\r\nRuote: ")
               .arg(r.cicli)
               .arg(r.selezionati)
               .arg(r.selezionati - r.usciti)
        + r.ruote;
}

QString TestoTrascinamento(const QString &numero, const QString &ruote)
{
    return numero + QLatin1Char('\t') + QString(ruote).replace(QStringLiteral("Tu"), QStringLiteral("Ba.Ca.Fi.Ge.Mi.Na.Pa.Ro.To.Ve"));
}

QString MessaggioUnSoloCiclo()
{
    return QStringLiteral("L'intervallo selezionato comprende un solo ciclo. Modificare i parametri di ricerca.");
}

} // namespace GruppiCiclici
