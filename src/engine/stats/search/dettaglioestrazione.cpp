// The draw detail of a hit.
#include "dettaglioestrazione.h"

#include <archives/cl_archivio.h>
#include <core/archiviocambiato.h>
#include <core/nomi.h>
#include <core/stringtable.h>
#include <core/vicini.h>
#include <platform/vbnumerics.h>

#include <QDate>
#include <QLocale>

namespace RicercaArchivio {

namespace {


void dipingi(GrigliaRisultato &g, int r, int c, std::uint32_t colore, bool grassetto = false)
{
    g.celle.setBackColor(r, c, colore);
    if (grassetto)
        g.celle.setBold(r, c, true);
}

void evidenziaLotto(GrigliaRisultato &g, const cl_archivio &a, const Risultato &r, int e, const ColoriEvidenza &colori)
{
    for (int w = 1; w <= 11; ++w) {
        if (!r.ruote[std::size_t(w)])
            continue;
        for (const Formazione &f : r.formazioni) {
            const auto in = [&f](int n) { return f.numeri.contiene(n); };
            if (r.sorte == kAmbetto) {
                for (int i = 1; i <= 5; ++i) {
                    const int n = a.getEstratto(e, w, i);
                    if (!in(n))
                        continue;
                    for (int h = 1; h <= 5; ++h) {
                        const int m = a.getEstratto(e, w, h);
                        if (h == i || m == 0 || in(m))
                            continue;
                        const int giu = Principale::VicinoSotto(m), su = Principale::VicinoSopra(m);
                        if ((in(giu) && giu != n) || (in(su) && su != n)) {
                            dipingi(g, w, i, colori[10]);
                            dipingi(g, w, h, colori[10]);
                        }
                    }
                }
                continue;
            }
            int conta = 0;
            for (int p = 1; p <= 5; ++p)
                conta += in(a.getEstratto(e, w, p));
            if (conta < r.sorte || conta < 1)
                continue;
            for (int p = 1; p <= 5; ++p)
                if (in(a.getEstratto(e, w, p)))
                    dipingi(g, w, p, colori[std::size_t(std::min(conta, 10) - 1)], true);
        }
    }
}

GrigliaRisultato lotto(const cl_archivio &a, int e)
{
    GrigliaRisultato g;
    g.celle.resize(12, 6);
    g.celle.setFixedRows(1);
    g.celle.setMergeCells(GridSnapshot::MergeRestrictRows);
    g.larghezze = {850, 400, 400, 400, 400, 400};
    g.allineamenti.assign(6, 4);
    const QDate d = Vb::toDate(a.getData(e));
    g.rigaUnita(0, QStringLiteral("Estr. ") + QString::number(e) + QStringLiteral(" di ")
                         + QLocale(QLocale::Italian).toString(d, QStringLiteral("dddd dd MMM yyyy")));
    for (int w = 1; w <= 11; ++w) {
        g.celle.setText(w, 0, Principale::NomeRuota(w));
        g.celle.setBackColor(w, 0, Rgb(244, 244, 244));
        for (int p = 1; p <= 5; ++p)
            g.celle.setText(w, p, QString::number(a.getEstratto(e, w, p)));
    }
    g.coloraRiga(11, Rgb(233, 233, 233));
    return g;
}

// The cell of position p (1-based) in the layout of a game other than the Lotto.
std::pair<int, int> cella(int gioco, int p)
{
    if (gioco == 2) {
        if (p > 20)
            return {6, p - 21};
        return {(p - 1) / 5 + 2, (p - 1) % 5};
    }
    return {2, p - 1};
}

GrigliaRisultato altri(const cl_archivio &a, const Risultato &r, int e, const ColoriEvidenza &colori)
{
    GrigliaRisultato g;
    const int c = PosizioniGioco(a);
    const QString nome = StringTable::testo(1000 + r.gioco).value_or(Principale::NomeGioco(r.gioco));
    const QString titolo = QStringLiteral("Estraz. ") + QString::number(e) + QStringLiteral(" del ") + a.StrData(e);
    g.celle.setMergeCells(GridSnapshot::MergeRestrictRows);
    if (r.gioco == 1) {
        g.celle.resize(4, 8);
        g.larghezze.assign(8, 360);
        g.rigaUnita(0, QStringLiteral("SUPERENALOTTO"));
        g.rigaUnita(1, titolo);
        const char *sotto[] = {"1°", "2°", "3°", "4°", "5°", "6°", "J", "SS"};
        for (int p = 0; p < 8; ++p)
            g.celle.setText(3, p, QString::fromUtf8(sotto[p]));
        g.celle.setForeColor(3, 6, Rgb(220, 0, 0));
        g.celle.setBold(3, 6, true);
        g.celle.setForeColor(3, 7, Rgb(49, 150, 0));
        g.celle.setBold(3, 7, true);
        g.coloraRiga(0, Rgb(240, 200, 220));
        g.coloraRiga(1, Rgb(240, 200, 220));
        g.coloraRiga(3, Rgb(200, 233, 220));
    } else if (r.gioco == 2) {
        g.celle.resize(7, 5);
        g.larghezze.assign(5, 560);
        g.rigaUnita(0, nome);
        g.rigaUnita(1, titolo);
        g.coloraRiga(0, Rgb(200, 200, 240));
        g.coloraRiga(1, Rgb(200, 200, 240));
        g.celle.setBold(6, 0, true);
        g.celle.setBold(6, 1, true);
    } else {
        g.celle.resize(3, c);
        g.larghezze.assign(std::size_t(c), int(Vb::roundHalfEven(2900.0 / c)));
        g.rigaUnita(0, nome);
        g.rigaUnita(1, titolo);
        g.coloraRiga(0, Rgb(200, 240, 200));
        g.coloraRiga(1, Rgb(222, 222, 222));
        for (int p = a.getNE() + a.getNB(); p < c; ++p)
            g.celle.setBold(2, p, true);
    }
    g.allineamenti.assign(std::size_t(g.celle.cols()), 4);
    for (int p = 1; p <= c; ++p) {
        const auto [riga, col] = cella(r.gioco, p);
        g.celle.setText(riga, col, QString::number(a.getEstratto(e, p)));
    }
    for (const Formazione &f : r.formazioni) {
        std::vector<int> colpite;
        for (int p = 1; p <= c && p < r.posizioni.size(); ++p)
            if (r.posizioni[p] && f.numeri.contiene(a.getEstratto(e, p)))
                colpite.push_back(p);
        const int k = int(colpite.size());
        if (k != r.sorte || k < 1)
            continue;
        for (int p : colpite) {
            const auto [riga, col] = cella(r.gioco, p);
            dipingi(g, riga, col, colori[std::size_t(std::min(k, 10) - 1)]);
        }
    }
    return g;
}

} // namespace

GrigliaRisultato DettaglioEstrazione(const cl_archivio &a, const Risultato &r, int indice,
                                     const ColoriEvidenza &colori)
{
    if (indice < 0 || indice >= int(r.uscite.size()))
        return {};
    const int e = r.uscite[std::size_t(indice)].estrazione;
    GrigliaRisultato g;
    if (r.gioco == kLotto) {
        g = lotto(a, e);
        evidenziaLotto(g, a, r, e, colori);
    } else {
        g = altri(a, r, e, colori);
    }
    g.celle.setTag(QStringLiteral("Dettaglio Estrazione"));
    return g;
}

GrigliaRisultato DettaglioEstrazioneData(const cl_archivio &lotto, const Uscita &u)
{
    GrigliaRisultato g = RicercaArchivio::lotto(lotto, u.estrazione);
    for (int p = 1; p <= 5; ++p) {
        const int n = lotto.getEstratto(u.estrazione, u.ruota, p);
        if (n > 0 && (n == u.dati[0] || n == u.dati[1] || n == u.dati[2]))
            g.celle.setBackColor(u.ruota, p, Rgb(255, 255, 0));
    }
    g.celle.setTag(QStringLiteral("Dettaglio Estrazione"));
    return g;
}

GrigliaRisultato DettaglioEstrazioneAmbi(const cl_archivio &lotto, const Uscita &u, std::uint32_t colore)
{
    GrigliaRisultato g = RicercaArchivio::lotto(lotto, u.estrazione);
    const std::pair<int, int> celle[] = {{u.ruota, u.dati[0]}, {u.ruota, u.dati[1]}, {u.ruota2, u.dati[2]},
                                         {u.ruota2, u.dati[3]}};
    for (const auto &[w, p] : celle)
        if (w >= 1 && w <= 11 && p >= 1 && p <= 5)
            dipingi(g, w, p, colore, true);
    g.celle.setTag(QStringLiteral("Dettaglio Estrazione"));
    return g;
}

GrigliaRisultato DettaglioArchivioCambiato()
{
    GrigliaRisultato g;
    g.celle.resize(0, 1);
    // One row per part of the notice, so that it fits the width of a draw's detail.
    const QString testo = Principale::ArchivioCambiatoDopoRicerca();
    const qsizetype duepunti = testo.indexOf(QLatin1Char(':')) + 1;
    g.aggiungi(testo.left(duepunti));
    g.aggiungi(testo.mid(duepunti).trimmed());
    g.larghezze = {5000};
    g.allineamenti = {1};
    g.celle.setTag(QStringLiteral("Dettaglio Estrazione"));
    return g;
}

} // namespace RicercaArchivio
