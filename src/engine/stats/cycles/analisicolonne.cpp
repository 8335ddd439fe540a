#include "analisicolonne.h"

#include <archives/cl_archivio.h>
#include <core/principale.h>
#include <platform/ansicodec.h>
#include <stats/tables/statisticheestratti.h>

#include <algorithm>
#include <limits>

namespace AnalisiColonne {

Serie Calcola(const cl_archivio &a, Tipo tipo, Progress &progresso)
{
    Serie s;
    Calcola(a, tipo, s, progresso);
    return s;
}

void Calcola(const cl_archivio &a, Tipo tipo, Serie &s, Progress &progresso)
{
    s.tipo = tipo;
    s.interrotta = false;
    const int d = a.estrAttive(0, 0);
    // The buffers of an earlier run are reused; each row is cleared when its draw comes.
    s.estrazioni.resize(std::size_t(std::max(d, 0) + 1));
    s.valori.resize(std::size_t(std::max(d, 0) + 1) * 72);
    std::fill_n(s.valori.begin(), 72, 0);
    s.estrazioni[0] = 0;
    s.ruote = {};
    s.massimo = {};
    s.somma = {};
    s.misurato = {};
    for (auto &r : s.minimo)
        r.fill(std::numeric_limits<std::int32_t>::max());
    std::vector<int> ruote;
    for (int w = 1; w <= 11; ++w)
        if (a.getRuotaSel(w)) {
            ruote.push_back(w);
            s.ruote[std::size_t(w)] = true;
        }
    // Per wheel and column: the numbers in it and the sum of their last appearances; per
    // wheel and number: its column and last appearance.
    std::array<std::array<std::int32_t, 6>, 12> quanti{};
    std::array<std::array<std::int64_t, 6>, 12> sommaUltime{};
    std::array<std::array<std::uint8_t, 91>, 12> colonna{};
    std::array<std::array<std::int32_t, 91>, 12> ultima{};
    const bool ritardi = tipo == Tipo::SommaRitardi;
    auto misura = [&s](int w, int c, std::int32_t v) {
        s.minimo[std::size_t(w)][std::size_t(c)] = std::min(s.minimo[std::size_t(w)][std::size_t(c)], v);
        s.massimo[std::size_t(w)][std::size_t(c)] = std::max(s.massimo[std::size_t(w)][std::size_t(c)], v);
    };
    bool unaEstratta = false;
    // Extremes and sums of the draws where a selected wheel was drawn, indexed as a row of
    // valori.
    std::array<std::int32_t, 72> minimi, massimi;
    minimi.fill(std::numeric_limits<std::int32_t>::max());
    massimi.fill(std::numeric_limits<std::int32_t>::min());
    std::array<std::int64_t, 72> somme{};
    auto raccogli = [&] {
        for (int c = 0; c <= 5; ++c)
            for (int w = 0; w <= 11; ++w) {
                const auto i = std::size_t(c * 12 + w);
                s.somma[std::size_t(w)][std::size_t(c)] = somme[i];
                if (unaEstratta && (w == 0 || s.ruote[std::size_t(w)])) {
                    misura(w, c, minimi[i]);
                    misura(w, c, massimi[i]);
                }
            }
    };

    const Archivi::MatriceEstrazioni &m = a.matriceEstr();
    const int passo = Principale::PassoAvanzamento(0);
    int n = 0;
    for (int e = a.iniric; e <= a.finric && n < d; ++e) {
        if (!a.getEstrProc(e))
            continue;
        if (e % passo == 0 && progresso.doPercent(a.iniric, a.finric, e)) {
            s.interrotta = true;
            s.n = n;
            raccogli();
            return;
        }
        ++n;
        s.estrazioni[std::size_t(n)] = e;
        std::int32_t *v = s.valori.data() + std::size_t(n) * 72;
        std::fill_n(v, 72, 0);
        bool estratta = false;
        std::array<std::int32_t, 6> insieme{};
        const std::uint8_t *riga = m.riga(e);
        for (int w : ruote) {
            const std::uint8_t *x = riga + (w - 1) * 5;
            const auto wi = std::size_t(w);
            if (x[0] > 0) {
                estratta = true;
                for (int p = 1; p <= 5; ++p) {
                    const std::size_t num = x[p - 1];
                    if (num < 1 || num > 90)
                        continue;
                    const int vecchia = colonna[wi][num];
                    if (vecchia > 0) {
                        --quanti[wi][std::size_t(vecchia)];
                        sommaUltime[wi][std::size_t(vecchia)] -= ultima[wi][num];
                    }
                    colonna[wi][num] = std::uint8_t(p);
                    ultima[wi][num] = n;
                    ++quanti[wi][std::size_t(p)];
                    sommaUltime[wi][std::size_t(p)] += n;
                }
                std::int32_t tutte = 0;
                for (int c = 1; c <= 5; ++c) {
                    const auto ci = std::size_t(c);
                    const std::int32_t q = ritardi ? std::int32_t(std::int64_t(quanti[wi][ci]) * n - sommaUltime[wi][ci])
                                                   : quanti[wi][ci];
                    v[c * 12 + w] = q;
                    insieme[ci] += q;
                    tutte += q;
                }
                if (ritardi) {
                    v[w] = tutte;
                    insieme[0] += tutte;
                }
            }
        }
        // The wheels together, added apart from the row so that no sum waits on the last.
        for (int c = ritardi ? 0 : 1; c <= 5; ++c)
            v[c * 12] = insieme[std::size_t(c)];
        // The extremes over the whole row at once (the wheels not selected are left out when
        // they are gathered); a draw without a selected wheel drawn leaves out wheel 0.
        if (estratta) {
            for (int i = 0; i < 72; ++i) {
                minimi[std::size_t(i)] = std::min(minimi[std::size_t(i)], v[i]);
                massimi[std::size_t(i)] = std::max(massimi[std::size_t(i)], v[i]);
            }
        } else {
            for (int w : ruote)
                for (int c = 0; c <= 5; ++c)
                    misura(w, c, v[c * 12 + w]);
        }
        unaEstratta = unaEstratta || estratta;
        for (int i = 0; i < 72; ++i)
            somme[std::size_t(i)] += v[i];
    }
    s.n = n;
    raccogli();
    // A selected wheel takes its extremes at every analysed draw; the wheels together only
    // at the draws where one of them was drawn.
    for (int w = 0; w <= 11; ++w)
        s.misurato[std::size_t(w)].fill(n > 0 && (w == 0 ? unaEstratta : s.ruote[std::size_t(w)]));
}

std::vector<double> MediaMobile(const Serie &s, int m)
{
    std::vector<double> r(s.valori.size(), 0.0);
    const int h = m / 2;
    for (int k = h + 1; k <= s.n; ++k)
        for (int i = 0; i < 72; ++i) {
            double &x = r[std::size_t(k) * 72 + std::size_t(i)];
            if (k <= s.n - h) {
                double t = 0;
                for (int j = k - h; j <= k + h; ++j)
                    t += s.valori[std::size_t(j) * 72 + std::size_t(i)];
                x = t / m;
            } else {
                x = r[std::size_t(k - 1) * 72 + std::size_t(i)];
            }
        }
    return r;
}

QByteArray Esportazione(const Serie &s, int c)
{
    QString t;
    for (int k = 1; k <= s.n; ++k)
        t += QString::number(s.valore(k, c, 0)) + QStringLiteral(", ");
    return Ansi::encode(t);
}

QString Media(const Serie &s, int w, int c)
{
    return s.n > 0 ? TabelleEstratti::Decimali(double(s.somma[std::size_t(w)][std::size_t(c)]) / s.n, 1) : QStringLiteral("-");
}

QString Estremo(const Serie &s, int w, int c, bool massimo)
{
    if (!s.misurato[std::size_t(w)][std::size_t(c)])
        return QStringLiteral("-");
    return QString::number(massimo ? s.massimo[std::size_t(w)][std::size_t(c)] : s.minimo[std::size_t(w)][std::size_t(c)]);
}

QString MessaggioNessunaEstrazione()
{
    return QStringLiteral("Nessuna estrazione attiva nell'intervallo selezionato.");
}

} // namespace AnalisiColonne
