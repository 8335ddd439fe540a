#include "testformazione.h"

#include "cl_sistema.h"

#include <core/combinatoria.h>
#include <core/poste.h>
#include <core/premi.h>
#include <platform/progress.h>

#include <algorithm>

namespace TestFormazione {

RegoleGioco regoleNote(int gioco)
{
    // nn, nmin, nmax, smin, smax of games 0..7.
    static constexpr int kRegole[8][5] = {{90, 1, 10, 1, 5}, {90, 6, 19, 2, 6}, {90, 1, 10, 0, 10},
                                          {90, 12, 18, 2, 6}, {40, 5, 5, 2, 5},  {50, 5, 22, 1, 5},
                                          {20, 10, 14, 0, 10}, {55, 5, 9, 2, 5}};
    const auto &r = kRegole[std::clamp(gioco, 0, 7)];
    return {gioco, r[0], r[1], r[2], r[3], r[4], QString()};
}

QString verificaGiocabilita(const cl_sistema &s, const RegoleGioco &r)
{
    if (r.nmax < s.num1max)
        return QStringLiteral("Il sistema contiene formazioni con più di %1  numeri, non giocabili al %2.")
            .arg(r.nmax)
            .arg(r.nome);
    for (int n = r.nn + 1; n <= 90; ++n) {
        if (s.getFreNumero(n) > 0)
            return QStringLiteral("Il sistema contiene numeri maggiori di %1, quindi formazioni non giocabili al %2.")
                .arg(r.nn)
                .arg(r.nome);
    }
    if (s.num1min < r.nmin)
        return QStringLiteral("Il sistema contiene formazioni con meno di %1 numeri, non giocabili al %2.")
            .arg(r.nmin)
            .arg(r.nome);
    return {};
}

Esito conta(const cl_sistema &s, const RegoleGioco &r, const QList<std::int16_t> &formazione, Progress &p)
{
    Esito e;
    e.indovinati.assign(std::size_t(s.numeroserie) + 1, 0);
    std::array<bool, 91> estratto{};
    for (int t = 1; !formazione.isEmpty() && t <= formazione[0]; ++t)
        estratto[std::size_t(formazione[t])] = true;
    const std::int32_t passo = std::max<std::int32_t>(std::int32_t(Vb::roundHalfEven(s.numeroserie / 80.0)), 1);
    for (std::int32_t i = 1; i <= s.numeroserie; ++i) {
        if (i % passo == 0)
            (void)p.doPercent(1, s.numeroserie, i);
        int l = 0;
        int h = 0;
        for (int j = 1; j <= s.num1max; ++j) {
            const int d = s.getNumero(i, j);
            if (d == 0)
                continue;
            ++l;
            h += estratto[std::size_t(d)];
        }
        e.indovinati[std::size_t(i)] = h;
        if (r.gioco != 0) {
            ++e.serieConIndovinati[std::size_t(std::min(h, 22))];
            continue;
        }
        for (int sorte = 1; sorte <= 5; ++sorte)
            e.spesa[std::size_t(sorte)] += l <= 10 ? Principale::Posta(sorte, l) : 0;
        for (int sorte = 1; sorte <= std::min(5, h); ++sorte) {
            const auto c = std::int64_t(Principale::Combinazioni(h, sorte));
            e.frequenza[std::size_t(sorte)] += c;
            if (l <= 10) {
                const double premio = double(c) * Vb::fromCurrency(Principale::Posta(sorte, l))
                                      * Principale::PremioLotto(sorte, l) * 0.92;
                e.vincita[std::size_t(sorte)] += Vb::toCurrency(Vb::Round(premio, 4));
            }
        }
    }
    return e;
}

} // namespace TestFormazione
