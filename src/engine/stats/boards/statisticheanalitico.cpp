#include "statisticheanalitico.h"

#include <archives/cl_archivio.h>
#include <core/principale.h>

#include <QStringList>

#include <algorithm>
#include <bit>
#include <cmath>

namespace StatisticheAnalitico {

namespace {

// Occupancy of one board column, bit r for delay r (0..250).
using Colonna = std::array<std::uint64_t, 4>;

void spostaColonna(Colonna &c)
{
    for (std::size_t i = c.size() - 1; i > 0; --i)
        c[i] = (c[i] << 1) | (c[i - 1] >> 63);
    c[0] <<= 1;
    c[3] &= (std::uint64_t(1) << (kRighe - 192)) - 1; // delay 250 is the last
}

// A cell's state since the wheel draw `da` (1-based) and what ended before.
struct Stato
{
    bool occupata = false;
    std::int32_t da = 1;
    std::int32_t storico = 0;
    std::int32_t frequenza = 0;
    std::int32_t stoPresenza = 0;
};

void cambia(Stato &s, std::int32_t t)
{
    const std::int32_t durata = t - s.da;
    if (s.occupata) {
        s.stoPresenza = std::max(s.stoPresenza, durata);
        s.frequenza += durata;
    } else {
        s.storico = std::max(s.storico, durata);
    }
    s.occupata = !s.occupata;
    s.da = t;
}

} // namespace

bool elabora(const cl_archivio &a, int ruota, Statistiche &out, Progress &progress)
{
    out = Statistiche{};
    out.ruota = ruota;
    std::array<std::array<Stato, 5>, kRighe> stati{};
    std::array<Colonna, 5> occupate{};
    std::array<std::int32_t, 91> quando{}; // wheel draw of a number's latest outing, 0 none
    std::array<int, 91> dove{};
    std::int32_t t = 0;
    const std::int32_t fin = std::min(a.finric, a.NumeroEstrazioni);
    const Archivi::MatriceEstrazioni &m = a.matriceEstr();
    for (std::int32_t e = std::max(a.iniric, 1); e <= fin; ++e) {
        if (e % 40 == 0 && progress.doPercent(a.iniric, a.finric, e))
            return false;
        if (!a.getEstrProc(e) || m.at(e, ruota, 1) == 0)
            continue;
        ++t;
        std::array<Colonna, 5> prima = occupate;
        for (auto &c : occupate)
            spostaColonna(c);
        for (int p = 0; p < 5; ++p) {
            const int n = m.at(e, ruota, p + 1);
            if (n < 1 || n > 90)
                continue;
            const std::int32_t r = quando[std::size_t(n)] > 0 ? t - quando[std::size_t(n)] : kRighe;
            if (r < kRighe)
                occupate[std::size_t(dove[std::size_t(n)])][std::size_t(r >> 6)] &= ~(std::uint64_t(1) << (r & 63));
            quando[std::size_t(n)] = t;
            dove[std::size_t(n)] = p;
            occupate[std::size_t(p)][0] |= 1;
        }
        for (std::size_t p = 0; p < 5; ++p)
            for (std::size_t i = 0; i < 4; ++i)
                for (std::uint64_t x = prima[p][i] ^ occupate[p][i]; x != 0; x &= x - 1)
                    cambia(stati[i * 64 + std::size_t(std::countr_zero(x))][p], t);
    }
    out.estrazioniRuota = t;
    for (int n = 1; n <= 90; ++n) {
        const std::int32_t r = quando[std::size_t(n)] > 0 ? t - quando[std::size_t(n)] : kRighe;
        if (r < kRighe)
            out.celle[std::size_t(r)][std::size_t(dove[std::size_t(n)])].numero = n;
    }
    for (std::size_t r = 0; r < std::size_t(kRighe); ++r)
        for (std::size_t p = 0; p < 5; ++p) {
            const Stato &s = stati[r][p];
            Cella &c = out.celle[r][p];
            const std::int32_t durata = t - s.da + 1;
            c.storico = s.storico;
            c.stoPresenza = s.stoPresenza;
            c.ritardo = s.occupata ? 0 : durata;
            c.presenza = s.occupata ? durata : 0;
            c.frequenza = s.frequenza + c.presenza;
        }
    return true;
}

GrigliaRisultato griglia(const Statistiche &s, bool soloPresenti, int ritStorico)
{
    GrigliaRisultato g;
    GridSnapshot &c = g.celle;
    c.resize(252, 31);
    c.setFixedRows(2);
    c.setFixedCols(1);
    c.setMergeCells(2);
    c.setMergeRow(0, true);
    g.larghezze.assign(31, 400);
    g.allineamenti.assign(31, 4);
    const char *gruppi[] = {"Attuale", "Ritardi", "Storici", "Frequenze", "Pres.Consec.", "Sto.Pres.Consec."};
    for (int k = 0; k < 6; ++k)
        for (int p = 1; p <= 5; ++p) {
            c.setText(0, p + 5 * k, QString::fromLatin1(gruppi[k]));
            c.setText(1, p + 5 * k, QString::number(p));
        }
    c.setText(1, 0, QStringLiteral("Rit."));
    const auto numero = [](std::int32_t v) { return v > 0 ? QString::number(v) : QString(); };
    for (int r = 0; r < kRighe - 1; ++r) {
        const int riga = r + 2;
        c.setText(riga, 0, QString::number(r));
        for (int p = 1; p <= 5; ++p) {
            const Cella &x = s.celle[std::size_t(r)][std::size_t(p - 1)];
            c.setText(riga, p, numero(x.numero));
            if (x.numero == 0 && soloPresenti)
                continue;
            c.setText(riga, p + 5, QString::number(x.ritardo));
            c.setText(riga, p + 10, x.frequenza == 0 ? QStringLiteral("--") : QString::number(x.storico + ritStorico));
            c.setText(riga, p + 15, numero(x.frequenza));
            c.setText(riga, p + 20, numero(x.presenza));
            c.setText(riga, p + 25, x.stoPresenza > 0 ? QString::number(x.stoPresenza)
                                    : x.presenza > 0  ? QStringLiteral("(%1)").arg(x.presenza)
                                                      : QString());
        }
    }
    g.coloraColonna(0, Rgb(200, 250, 255), 2);
    const std::uint32_t colori[] = {Principale::ColoreEvidenza1, Principale::ColoreEvidenza2,
                                    Principale::ColoreEvidenza3, Rgb(240, 240, 240)};
    for (int k = 0; k < 4; ++k)
        for (int p = 1; p <= 5; ++p)
            g.coloraColonna(p + 5 * (k + 1), colori[k], 2);
    return g;
}

std::optional<double> leggiRapporto(const QString &testo)
{
    QString t = testo.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

void evidenzia(GridSnapshot &g, double rapporto)
{
    const std::uint32_t colori[] = {0xFFFF00u, Rgb(200, 255, 250), Rgb(255, 240, 200)};
    for (int k = 0; k < 3; ++k)
        for (int p = 1; p <= 5; ++p)
            for (int r = 2; r < g.rows(); ++r)
                g.setBackColor(r, p + 5 * (k + 1), colori[k]);
    for (int r = 2; r < g.rows(); ++r)
        for (int p = 1; p <= 5; ++p) {
            const QString &sto = g.textRef(r, p + 10);
            if (sto.isEmpty() || sto == QLatin1String("--"))
                continue;
            const double rit = std::round(g.textRef(r, p + 5).toDouble());
            if (rit > std::round(sto.toDouble()) * rapporto)
                g.setBackColor(r, p + 5, 0x00FFFFu);
        }
}

} // namespace StatisticheAnalitico
