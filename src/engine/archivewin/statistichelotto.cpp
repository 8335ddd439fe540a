#include "statistichelotto.h"

#include <archives/cl_archivio.h>
#include <archives/linguaarchivi.h>
#include <core/classinumeri.h>
#include <core/combinatoria.h>
#include <core/nomi.h>
#include <core/testi.h>
#include <platform/vbnumerics.h>

#include <QLocale>

#include <cmath>
#include <cstdlib>

namespace StatisticheLotto {

namespace {

QString dueCifre(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
using Archivi::lingua;
QString dataBreve(const cl_archivio &a, int e) { return Vb::toDate(a.getData(e)).toString(QStringLiteral("dd.MM.yy")); }

} // namespace

QString decimali(double v, int cifre) { return QLocale(QLocale::Italian).toString(v, 'f', cifre); }

std::pair<int, int> coppiaPosizioni(int colonna)
{
    int c = 0;
    for (int a = 1; a <= 4; ++a)
        for (int b = a + 1; b <= 5; ++b)
            if (++c == colonna)
                return {a, b};
    return {0, 0};
}

TabellaSDD tabellaSDD(const cl_archivio &a, int d, int tipo, bool fuori90)
{
    TabellaSDD t{};
    for (int w = 1; w <= 11; ++w) {
        for (int c = 1; c <= 10; ++c) {
            const auto [p1, p2] = coppiaPosizioni(c);
            const int x = a.getEstratto(d, w, p1), y = a.getEstratto(d, w, p2);
            int v;
            if (tipo == 1)
                v = Principale::DistanzaCiclometrica(x, y, 90);
            else if (tipo == 2)
                v = std::abs(x - y);
            else {
                v = x + y;
                if (fuori90 && v > 90)
                    v = Principale::Fuori90(v, 90);
            }
            t[std::size_t(w)][std::size_t(c)] = v;
        }
    }
    return t;
}

Sortiti numeriSortiti(const cl_archivio &a, int d, int k, bool tutte, bool isotopi)
{
    Sortiti s;
    s.colonne = k == 1 ? 3 : 2;
    std::array<bool, 12> contate{};
    for (int w = 1; w <= 11; ++w)
        contate[std::size_t(w)] = tutte ? (w <= 10 || a.getRuotaSel(11)) : a.getRuotaSel(w);
    std::array<std::array<bool, 12>, 91> suRuota{};
    std::array<std::array<int, 6>, 91> perPos{};
    std::array<std::array<std::array<bool, 12>, 6>, 91> suRuotaPos{};
    for (int e = d; e > d - k; --e) {
        if (e < 1)
            break;
        for (int w = 1; w <= 11; ++w) {
            if (!contate[std::size_t(w)])
                continue;
            for (int p = 1; p <= 5; ++p) {
                const int n = a.getEstratto(e, w, p);
                if (n <= 0 || n > 90)
                    continue;
                ++s.conta[std::size_t(n)];
                if (k == 1) {
                    suRuota[std::size_t(n)][std::size_t(w)] = true;
                    ++perPos[std::size_t(n)][std::size_t(p)];
                    suRuotaPos[std::size_t(n)][std::size_t(p)][std::size_t(w)] = true;
                }
            }
        }
    }
    for (int n = 1; n <= 90; ++n)
        s.massimo = std::max(s.massimo, s.conta[std::size_t(n)]);
    if (s.massimo == 0)
        return s;
    auto sigle = [](const std::array<bool, 12> &su) {
        QStringList l;
        for (int w = 1; w <= 11; ++w)
            if (su[std::size_t(w)])
                l << Principale::SiglaRuota(w);
        return l.join(QLatin1Char('.'));
    };
    for (int n = 1; n <= 90; ++n) {
        const int c = s.conta[std::size_t(n)];
        if (k > 1) {
            s.righe << QStringList{QString::number(n), QString::number(c)};
        } else if (c >= 2) {
            if (!isotopi) {
                s.righe << QStringList{QString::number(n), QString::number(c), sigle(suRuota[std::size_t(n)])};
            } else {
                for (int p = 1; p <= 5; ++p)
                    if (perPos[std::size_t(n)][std::size_t(p)] >= 2)
                        s.righe << QStringList{QString::number(n), QString::number(perPos[std::size_t(n)][std::size_t(p)]),
                                               sigle(suRuotaPos[std::size_t(n)][std::size_t(p)])};
            }
        }
    }
    return s;
}

std::uint32_t coloreSortito(int conta, int massimo)
{
    if (massimo == 0)
        return Vb::RGB(255, 255, 255);
    const int c = int(Vb::roundHalfEven(255.0 - double(conta) * 100.0 / double(massimo)));
    return Vb::RGB(c, c, 255);
}

QString numeriNonSortiti(const cl_archivio &a, int d, const std::array<bool, 12> &ruoteAttive)
{
    std::array<bool, 91> uscito{};
    int distinti = 0;
    for (int w = 1; w <= 11; ++w) {
        if (!ruoteAttive[std::size_t(w)])
            continue;
        for (int p = 1; p <= 5; ++p) {
            const int n = a.getEstratto(d, w, p);
            if (n >= 1 && n <= 90 && !uscito[std::size_t(n)]) {
                uscito[std::size_t(n)] = true;
                ++distinti;
            }
        }
    }
    QString t = lingua("numnonsort", "archivio").replace(QStringLiteral("%1"), QString::number(distinti))
                + QStringLiteral("\r\n");
    for (int dec = 1; dec <= 9; ++dec) {
        QList<bool> flags(91, false);
        for (int n = 10 * dec - 9; n <= 10 * dec; ++n)
            flags[n] = !uscito[std::size_t(n)];
        t += QStringLiteral("\r\n") + Principale::StringaSelezionati(flags);
    }
    return t;
}

int decina(int n, bool cabalistica)
{
    if (cabalistica)
        return n == 90 ? 0 : n / 10;
    return (n - 1) / 10;
}
int cadenza(int n) { return n % 10; }
int figura(int n) { return n % 9 == 0 ? 9 : n % 9; }

Analisi analisiEstrazione(cl_archivio &a, int d)
{
    Analisi r;
    a.AggiornaRitEstr();
    std::array<int, 4006> ambi{};
    std::array<QString, 4006> ruoteAmbi;
    QStringList terni;
    QList<int> contaTerni;
    QStringList ruoteTerni;
    auto aggiungiSigla = [](QString &lista, const QString &sigla) {
        if (!lista.contains(sigla))
            lista += sigla + QLatin1Char(' ');
    };
    for (int w = 1; w <= 10; ++w) {
        if (a.getEstratto(d, w, 1) > 0)
            ++r.ruoteEstratte;
        const QString sigla = Principale::SiglaRuota(w);
        for (int p = 1; p <= 5; ++p) {
            // Only a number of 1..90 counts: the pair table below is indexed by it.
            const int n = a.getEstratto(d, w, p);
            if (n < 1 || n > 90)
                continue;
            r.somma += n;
            if (n < r.minimo) {
                r.minimo = n;
                r.ruoteMinimo = sigla + QLatin1Char(' ');
            } else if (n == r.minimo) {
                aggiungiSigla(r.ruoteMinimo, sigla);
            }
            if (n > r.massimo) {
                r.massimo = n;
                r.ruoteMassimo = sigla + QLatin1Char(' ');
            } else if (n == r.massimo) {
                aggiungiSigla(r.ruoteMassimo, sigla);
            }
            r.sommaRitardi += a.getRitardiEstr(d, w, p);
            for (int q = p + 1; q <= 5; ++q) {
                const int m = a.getEstratto(d, w, q);
                if (m < 1 || m > 90)
                    continue;
                const int id = Principale::IndiceAmbo(n, m);
                ++ambi[std::size_t(id)];
                ruoteAmbi[std::size_t(id)] += sigla + QLatin1Char(' ');
                for (int s = q + 1; s <= 5; ++s) {
                    const int o = a.getEstratto(d, w, s);
                    if (o < 1 || o > 90)
                        continue;
                    QList<std::int16_t> t{std::int16_t(n), std::int16_t(m), std::int16_t(o)};
                    Principale::OrdinaNumeri(t);
                    const QString tt = dueCifre(t[0]) + QLatin1Char('.') + dueCifre(t[1]) + QLatin1Char('.') + dueCifre(t[2]);
                    const int i = int(terni.indexOf(tt));
                    if (i >= 0) {
                        ++contaTerni[i];
                        ruoteTerni[i] += sigla + QLatin1Char(' ');
                    } else {
                        terni << tt;
                        contaTerni << 1;
                        ruoteTerni << sigla + QLatin1Char(' ');
                    }
                }
            }
        }
    }
    const QString presenze = lingua("presenze", "stat");
    for (int x = 1; x <= 89; ++x)
        for (int y = x + 1; y <= 90; ++y) {
            const int id = Principale::IndiceAmbo(x, y);
            if (ambi[std::size_t(id)] >= 2)
                r.testoAmbi += dueCifre(x) + QLatin1Char('.') + dueCifre(y) + QLatin1Char('\t')
                               + QString::number(ambi[std::size_t(id)]) + QLatin1Char(' ') + presenze
                               + QLatin1Char('\t') + ruoteAmbi[std::size_t(id)].trimmed() + QStringLiteral("\r\n");
        }
    for (int i = 0; i < terni.size(); ++i)
        if (contaTerni[i] >= 2)
            r.testoTerni += terni[i] + QLatin1Char('\t') + QString::number(contaTerni[i]) + QLatin1Char(' ') + presenze
                            + QLatin1Char('\t') + ruoteTerni[i].trimmed() + QStringLiteral("\r\n");
    if (r.testoAmbi.isEmpty())
        r.testoAmbi = QStringLiteral("Nessuno.");
    if (r.testoTerni.isEmpty())
        r.testoTerni = QStringLiteral("Nessuno.");
    QString t = lingua("sommaestratti", "stat") + QLatin1Char(' ') + QString::number(r.somma) + QStringLiteral(" (F90 = ")
                + QString::number(Principale::Fuori90(r.somma, 90)) + QStringLiteral(")\r\n");
    if (r.ruoteEstratte > 0)
        t += lingua("mediaestratti", "stat") + QLatin1Char(' ')
             + decimali(double(r.somma) / double(r.ruoteEstratte) / 5.0, 2) + QStringLiteral("\r\n");
    t += lingua("sommaritestratti", "stat") + QLatin1Char(' ') + QString::number(r.sommaRitardi) + QStringLiteral("\r\n");
    t += lingua("numeromassimo", "stat") + QLatin1Char(' ') + QString::number(r.massimo) + QStringLiteral(" (")
         + r.ruoteMassimo.trimmed() + QStringLiteral(")\r\n");
    t += lingua("numerominimo", "stat") + QLatin1Char(' ') + QString::number(r.minimo) + QStringLiteral(" (")
         + r.ruoteMinimo.trimmed() + QStringLiteral(")\r\n");
    r.testoAnalisi = t;
    return r;
}

std::array<RigaAmbo, 10> statisticheAmbi(const cl_archivio &a, int d, int w)
{
    std::array<RigaAmbo, 10> righe;
    const QString trattino = QStringLiteral("-");
    int i = 0;
    for (int p = 1; p <= 4; ++p) {
        for (int p2 = p + 1; p2 <= 5; ++p2, ++i) {
            const int x = a.getEstratto(d, w, p), y = a.getEstratto(d, w, p2);
            if (x == 0) {
                for (RigaAmbo &r : righe)
                    r = RigaAmbo{trattino, trattino, trattino, trattino, trattino, trattino};
                return righe;
            }
            RigaAmbo &r = righe[std::size_t(i)];
            r.ambo = dueCifre(std::min(x, y)) + QLatin1Char('.') + dueCifre(std::max(x, y));
            auto contiene = [&](int e, int ruota) {
                int k = 0;
                for (int q = 1; q <= 5; ++q) {
                    const int n = a.getEstratto(e, ruota, q);
                    if (n == x || n == y)
                        ++k;
                }
                return k == 2;
            };
            int e = d - 1;
            while (e >= 1 && !contiene(e, w))
                --e;
            e = std::max(e, 0);
            r.ritRuota = QString::number(d - e - 1);
            r.ultRuota = e > 0 ? dataBreve(a, e) : trattino;
            int ruota = 0;
            e = d - 1;
            for (; e >= 1 && ruota == 0; --e) {
                for (int ru = 1; ru <= 10; ++ru)
                    if (contiene(e, ru)) {
                        ruota = ru;
                        break;
                    }
                if (ruota)
                    break;
            }
            e = ruota ? e : 0;
            r.ritTutte = QString::number(d - e - 1);
            r.ultTutte = e > 0 ? dataBreve(a, e) : trattino;
            r.ruotaTutte = e > 0 ? Principale::SiglaRuota(ruota) : trattino;
        }
    }
    return righe;
}

double StatRuota::colonna(int c) const
{
    switch (c) {
    case 1: return somma;
    case 2: return std::round(media * 10.0) / 10.0;
    case 3: return pari;
    case 4: return dispari;
    case 5: return minimo;
    case 6: return massimo;
    case 7: return range;
    case 8: return std::round(vz * 10.0) / 10.0;
    default: return 0.0;
    }
}

std::array<StatRuota, 12> statisticheRuote(const cl_archivio &a, int d, int k)
{
    std::array<StatRuota, 12> s;
    for (int w = 1; w <= 11; ++w) {
        StatRuota &r = s[std::size_t(w)];
        int minimo = 100, massimo = 0;
        double q = 0.0;
        for (int p = 1; p <= 5; ++p) {
            const int n = a.getEstratto(d, w, p);
            r.somma += n;
            if (n % 2 == 0)
                ++r.pari;
            minimo = std::min(minimo, n);
            massimo = std::max(massimo, n);
            q += (n - k / 5.0) * (n - k / 5.0);
        }
        r.dispari = 5 - r.pari;
        r.minimo = minimo;
        r.massimo = massimo;
        r.range = massimo - minimo;
        r.media = r.somma / 5.0;
        r.vz = std::sqrt(q);
    }
    return s;
}

} // namespace StatisticheLotto
