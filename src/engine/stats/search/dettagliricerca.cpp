// The detail grids of a formation search.
#include "dettagliricerca.h"

#include "rapportoricerca.h"

#include <archives/cl_archivio.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <core/stringtable.h>

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace RicercaArchivio {

namespace {


// A number with d decimals without digit grouping.
QString semplice(double v, int d)
{
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(v, 'f', d);
}

QString quota(std::int64_t parte, std::int64_t totale)
{
    return totale == 0 ? QStringLiteral("0") : semplice(double(parte) / double(totale) * 100.0, 1);
}


QString data(const cl_archivio &a, int e)
{
    return e < 1 ? QStringLiteral("-") : a.StrData(e);
}

} // namespace

GrigliaRisultato DettaglioSorti(const cl_archivio &a, const Risultato &r)
{
    GrigliaRisultato g;
    g.celle.setTag(QStringLiteral("Dettaglio sorti"));
    g.intestazione({QStringLiteral("Sorte"), QStringLiteral("Rit."), QStringLiteral("Sto."), QStringLiteral("Fre."),
                     QStringLiteral("Pre."), QStringLiteral("Ultima"), QStringLiteral("Data Sto.")},
                 1300);
    std::vector<int> righe;
    if (r.gioco == kLotto)
        righe = {1, 2, 3, 4, 5, kAmbetto};
    else
        righe = {r.sorte};
    for (int j : righe) {
        const VoceSorte &s = r.sorti[std::size_t(std::clamp(j, 0, kSorti - 1))];
        const int riga = g.aggiungi(QStringList{TestoSorte(r.gioco, j), QString::number(r.ritardoSorte(j)),
                                                s.sto > 0 ? QString::number(s.sto + Principale::RitStorico())
                                                          : QStringLiteral("0"),
                                                QString::number(s.fre), QString::number(s.pre)}
                                        .join(kTab));
        g.celle.setText(riga, 5, data(a, s.ultima));
        g.celle.setText(riga, 6, data(a, s.dataSto));
    }
    return g;
}

GrigliaRisultato FrequenzaRuoteMesi(const Risultato &r)
{
    GrigliaRisultato g;
    g.celle.setTag(QStringLiteral("Frequenza Ruote / Mesi"));
    const bool lotto = r.gioco == kLotto;
    g.celle.resize(lotto ? 15 : 3, 15);
    g.celle.setFixedRows(1);
    g.allineamenti.assign(15, 4);
    g.larghezze.assign(15, 600);
    g.larghezze[0] = 1500;
    const auto &F = r.ruoteMesi;
    const QLocale l;
    for (int m = 1; m <= 12; ++m)
        g.celle.setText(0, m, l.standaloneMonthName(m, QLocale::LongFormat).left(3));
    g.celle.setText(0, 13, QStringLiteral("Tot"));
    g.celle.setText(0, 14, QStringLiteral("%"));
    const auto rigaValori = [&](int riga, int w) {
        for (int m = 1; m <= 13; ++m)
            g.celle.setText(riga, m, QString::number(F[std::size_t(w)][std::size_t(m)]));
    };
    const auto rigaQuote = [&](int riga, int w) {
        g.celle.setText(riga, 0, QStringLiteral("%"));
        for (int m = 1; m <= (lotto ? 12 : 13); ++m)
            g.celle.setText(riga, m, quota(F[std::size_t(w)][std::size_t(m)], F[std::size_t(w)][13]));
        g.coloraRiga(riga, Rgb(233, 233, 233));
    };
    if (lotto) {
        for (int w = 1; w <= 10; ++w) {
            g.celle.setText(w, 0, Principale::SiglaRuota(w));
            rigaValori(w, w);
            g.celle.setText(w, 14, quota(F[std::size_t(w)][13], F[0][13]));
        }
        g.celle.setText(11, 0, QStringLiteral("Tu"));
        rigaValori(11, 0);
        rigaQuote(12, 0);
        g.celle.setText(13, 0, Principale::SiglaRuota(11));
        rigaValori(13, 11);
        rigaQuote(14, 11);
        g.coloraColonna(0, Rgb(200, 233, 233), 1);
        g.coloraRiga(11, Rgb(222, 222, 222));
        g.coloraColonna(13, Rgb(222, 222, 222), 1);
    } else {
        g.celle.setText(1, 0, r.modoExtra ? Principale::NomeExtra(r.gioco)
                                          : StringTable::testo(1000 + r.gioco).value_or(Principale::NomeGioco(r.gioco)));
        rigaValori(1, 0);
        rigaQuote(2, 0);
    }
    return g;
}

double FrequenzaTeoricaRitardo(const Risultato &r, int d, int A)
{
    const int n = r.formazioni.empty() ? 0 : r.formazioni.front().quanti;
    const double p = ProbabilitaFormazione(r, n);
    return double(A) * p * p * std::pow(1.0 - p, d);
}

GrigliaRisultato DettaglioRitardi(const cl_archivio &a, const Risultato &r, Progress &progresso)
{
    GrigliaRisultato g;
    g.celle.setTag(QStringLiteral("Dettaglio Ritardi"));
    g.intestazione(QStringList(7, QString()), 1200);
    if (r.ultimaPresenza <= 0)
        return g;
    const QStringList titoli = {QStringLiteral("Ritardo"), QStringLiteral("Rit.del Rit."), QStringLiteral("Ultima Sort."),
                                QStringLiteral("Sto."), QStringLiteral("Fre."), QStringLiteral("Freq.T."),
                                QStringLiteral("Scarto")};
    for (int c = 0; c < 7; ++c)
        g.celle.setText(0, c, titoli[c]);
    ProgressRun corsa(progresso, QStringLiteral("Dettaglio Ritardi"));
    const int A = a.estrAttive();
    const bool teoria = r.formazioni.size() <= 1;
    for (int d = 0; d <= A && d < int(r.ritardi.size()); ++d) {
        if (d % 10 == 0)
            (void)corsa.step(0, A, d);
        const VoceRitardo &v = r.ritardi[std::size_t(d)];
        if (v.fre <= 0)
            continue;
        QString ft = QStringLiteral("n.c.(>1 c)"), scarto = ft;
        if (teoria) {
            const double t = FrequenzaTeoricaRitardo(r, d, A);
            ft = semplice(t, 2);
            scarto = semplice(double(v.fre) - std::round(t * 100.0) / 100.0, 2);
        }
        g.aggiungi(QStringList{QString::number(d), QString::number(r.estrazioniContate - v.ultima),
                               data(a, v.estrUltima), QString::number(v.sto), QString::number(v.fre), ft, scarto}
                       .join(kTab));
    }
    g.coloraColonna(3, Principale::ColoreEvidenza2, 1);
    g.coloraColonna(4, Principale::ColoreEvidenza3, 1);
    g.coloraColonna(1, Principale::ColoreEvidenza1, 1);
    return g;
}

SommarioRitardi Sommario(const Risultato &r)
{
    SommarioRitardi s;
    s.quanti = int(r.ritardiUscite.size());
    if (s.quanti < 1)
        return s;
    for (int x : r.ritardiUscite)
        s.somma += x;
    s.media = double(s.somma) / s.quanti;
    double q = 0.0;
    for (int x : r.ritardiUscite)
        q += (x - s.media) * (x - s.media);
    s.varianza = q / s.quanti;
    s.scarto = std::sqrt(s.varianza);
    return s;
}

} // namespace RicercaArchivio
