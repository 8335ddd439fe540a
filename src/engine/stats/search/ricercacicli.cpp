// The cycle search.
#include "ricercacicli.h"

#include "rapportoricerca.h"

#include <archives/cl_archivio.h>

#include <QStringList>

#include <algorithm>

namespace RicercaArchivio {

namespace {

constexpr std::uint32_t kLavanda = Rgb(200, 200, 222);

bool inCorso(const Risultato &r)
{
    return !r.cicli.spia && r.cicli.posizioneAttuale >= 1;
}

int durata(const Risultato &r)
{
    return r.cicli.spia ? r.cicli.durataSpia : r.cicli.durataContinui;
}

} // namespace

Cicli CalcolaCicli(const Risultato &r)
{
    Cicli c;
    const auto ciclo = [&r](int e) {
        return e >= 0 && e < int(r.cicloEstrazione.size()) ? r.cicloEstrazione[std::size_t(e)] : 0;
    };
    for (int e = r.iniric; e <= r.finric; ++e)
        c.numeroCicli = std::max(c.numeroCicli, ciclo(e));
    const std::size_t n = std::size_t(c.numeroCicli) + 1;
    c.inizio.assign(n, 0);
    c.fine.assign(n, 0);
    c.estrazioni.assign(n, 0);
    c.frequenza.assign(n, 0);
    for (int e = r.iniric; e <= r.finric; ++e) {
        const int k = ciclo(e);
        if (k <= 0)
            continue;
        if (c.estrazioni[std::size_t(k)] == 0)
            c.inizio[std::size_t(k)] = e;
        ++c.estrazioni[std::size_t(k)];
        c.fine[std::size_t(k)] = e;
    }
    for (const Uscita &u : r.uscite) {
        const int k = ciclo(u.estrazione);
        if (k > 0)
            c.frequenza[std::size_t(k)] += u.conteggio;
    }
    int run = 0;
    c.minimo = c.numeroCicli > 0 ? c.frequenza[1] : 0;
    for (int k = 1; k <= c.numeroCicli; ++k) {
        const std::int64_t f = c.frequenza[std::size_t(k)];
        if (f > c.massimo) {
            c.massimo = f;
            c.cicloMassimo = k;
        }
        c.minimo = std::min(c.minimo, f);
        if (f == 0) {
            ++run;
        } else {
            c.maxAssenza = std::max(c.maxAssenza, run);
            run = 0;
        }
        c.totale += f;
    }
    c.distribuzione.assign(std::size_t(c.massimo) + 1, 0);
    for (int k = 1; k <= c.numeroCicli; ++k)
        ++c.distribuzione[std::size_t(c.frequenza[std::size_t(k)])];
    for (std::size_t v = 1; v < c.distribuzione.size(); ++v)
        c.cicliPresenza += c.distribuzione[v];
    int sto = 0;
    for (std::int64_t G = 1; G <= c.massimo; ++G) {
        run = 0;
        for (int k = 1; k <= c.numeroCicli; ++k) {
            if (c.frequenza[std::size_t(k)] < G) {
                ++run;
            } else {
                sto = std::max(sto, run);
                run = 0;
            }
        }
        c.sottoSoglia.emplace_back(run, sto);
    }
    return c;
}

std::array<GrigliaRisultato, 4> GriglieCicli(const cl_archivio &a, const Risultato &r, const Cicli &c)
{
    std::array<GrigliaRisultato, 4> g;
    const char *titoli[] = {"Parametri e Risultati", "Distribuzione Freq.", "Ritardi di Freq.", "Dettaglio Cicli"};
    for (std::size_t i = 0; i < 4; ++i)
        g[i].celle.setTag(QStringLiteral("Ricerca per cicli\r\n") + QString::fromLatin1(titoli[i]));

    GrigliaRisultato &p = g[0];
    p.celle.resize(3, 2);
    p.larghezze = {3000, 6000};
    p.allineamenti = {1, 1}; // labels and values from the left
    p.coloraRiga(0, kLavanda);
    if (r.cicli.spia) {
        p.celle.setText(0, 0, QStringLiteral("Ricerca per cicli generati da numero spia"));
        p.celle.setText(2, 0, QStringLiteral("Numero spia:"));
        p.celle.setText(2, 1, QString::number(r.cicli.numeroSpia));
    } else {
        p.celle.setText(0, 0, QStringLiteral("Ricerca per cicli continui"));
        p.celle.setText(2, 0, QStringLiteral("Posizione attuale nel ciclo:"));
        p.celle.setText(2, 1, QString::number(r.cicli.posizioneAttuale));
    }
    p.celle.setText(1, 0, QStringLiteral("Durata ciclo:"));
    p.celle.setText(1, 1, QString::number(durata(r)));
    p.aggiungi(QStringLiteral("Numero cicli generati:") + kTab + QString::number(c.numeroCicli)
               + (inCorso(r) ? QStringLiteral(" (di cui uno in corso)") : QString()));
    p.coloraRiga(p.aggiungi(QStringLiteral("Distribuzione di frequenza nei cicli")), kLavanda);
    if (c.massimo > 0) {
        p.aggiungi(QStringLiteral("Frequenza massima:") + kTab + QString::number(c.massimo)
                   + QStringLiteral(" nel ciclo ") + QString::number(c.cicloMassimo));
        p.aggiungi(QStringLiteral("Frequenza minima:") + kTab + QString::number(c.minimo));
        p.aggiungi(QStringLiteral("Frequenza totale:") + kTab + QString::number(c.totale));
        p.aggiungi(QStringLiteral("Frequenza media:") + kTab + Numero(double(c.totale) / c.numeroCicli, 3));
    }
    // Without cycles there is no share to give: "-" in place of a division by zero.
    const QString quota = c.numeroCicli > 0
                              ? Numero(double(c.cicliPresenza) / c.numeroCicli * 100.0, 2) + QStringLiteral("%")
                              : QStringLiteral("-");
    p.aggiungi(QStringLiteral("Cicli di presenza:") + kTab + QString::number(c.cicliPresenza) + QStringLiteral(" (")
               + quota + QLatin1Char(')'));
    p.aggiungi(QStringLiteral("Max cicli di assenza consecutivi:") + kTab + QString::number(c.maxAssenza));

    const auto intestazione = [](GrigliaRisultato &x, const QStringList &t, std::vector<int> larghezze) {
        x.intestazione(t, 0);
        x.larghezze = std::move(larghezze);
    };
    intestazione(g[1], {QStringLiteral("Frequenza"), QStringLiteral("Numero Cicli")}, {4000, 5000});
    if (c.numeroCicli > 0)
        for (std::size_t v = 0; v < c.distribuzione.size(); ++v)
            g[1].aggiungi(QString::number(v) + kTab + QString::number(c.distribuzione[v]));
    intestazione(g[2], {QStringLiteral("Frequenza ciclo >="), QStringLiteral("Rit"), QStringLiteral("Sto")},
                 {4000, 2500, 2500});
    for (std::size_t i = 0; i < c.sottoSoglia.size(); ++i)
        g[2].aggiungi(QString::number(i + 1) + kTab + QString::number(c.sottoSoglia[i].first) + kTab
                      + QString::number(c.sottoSoglia[i].second));
    intestazione(g[3], {QStringLiteral("Ciclo"), QStringLiteral("Inizio"), QStringLiteral("Fine"),
                        QStringLiteral("Estrazioni nel ciclo"), QStringLiteral("Frequenza")},
                 std::vector<int>(5, 1800));
    for (int k = 1; k <= c.numeroCicli; ++k) {
        const auto estremo = [&a](int e) {
            return QString::number(e) + QStringLiteral("   [") + a.StrData(e) + QLatin1Char(']');
        };
        QString f = QString::number(c.frequenza[std::size_t(k)]);
        if (k == c.numeroCicli && inCorso(r))
            f += QStringLiteral(" (in corso)");
        g[3].aggiungi(QStringList{QString::number(k), estremo(c.inizio[std::size_t(k)]), estremo(c.fine[std::size_t(k)]),
                                  QString::number(c.estrazioni[std::size_t(k)]), f}
                          .join(kTab));
    }
    return g;
}

} // namespace RicercaArchivio
