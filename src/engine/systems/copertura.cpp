#include "copertura.h"

#include "cl_sistema.h"
#include "filesistema.h"

#include <core/combinatoria.h>
#include <core/modlanguage.h>
#include <core/ordinapochi.h>
#include <platform/ansicodec.h>
#include <platform/progress.h>

#include <algorithm>
#include <array>

namespace Copertura {

namespace {

std::int64_t binomialeCopertura(int n, int k)
{
    if (k < 0 || n < k)
        return 0;
    std::int64_t r = 1;
    for (int t = 1; t <= k; ++t)
        r = r * (n - k + t) / t;
    return r;
}

QString titoloColonnaCopertura(int k)
{
    switch (k) {
    case 1: return modLanguage::TestoLingua(QStringLiteral("numeroU1"), QStringLiteral("singlewords"));
    case 2: return QStringLiteral("Coppia");
    case 3: return QStringLiteral("Terzina  ");
    case 4: return QStringLiteral("Quartina  ");
    default: return QStringLiteral("Cinquina  ");
    }
}

QString nomeCombinazioniCopertura(int k)
{
    static const char *const nomi[] = {"", "", "Coppie", "Terzine", "Quartine", "Cinquine"};
    return QString::fromLatin1(nomi[k]);
}

} // namespace

std::int64_t rango(const int *indici, int k)
{
    std::int64_t r = 1;
    for (int t = 0; t < k; ++t)
        r += binomialeCopertura(indici[t] - 1, t + 1);
    return r;
}

std::vector<std::uint32_t> conta(const cl_sistema &s, int k, std::uint64_t *totale)
{
    std::vector<std::uint32_t> contatori(std::size_t(binomialeCopertura(s.numeronumeri, k)), 0);
    std::uint64_t tot = 0;
    std::vector<int> pieni;
    for (std::int32_t i = 1; i <= s.numeroserie; ++i) {
        pieni.clear();
        for (int j = 1; j <= s.num1max; ++j) {
            const int x = s.getNumeroNorm(i, j);
            if (x > 0)
                pieni.push_back(x);
        }
        const int m = int(pieni.size());
        if (m < k)
            continue;
        std::array<int, 5> pos{};
        for (int t = 0; t < k; ++t)
            pos[std::size_t(t)] = t;
        while (true) {
            std::array<int, 5> x{};
            for (int t = 0; t < k; ++t)
                x[std::size_t(t)] = pieni[std::size_t(pos[std::size_t(t)])];
            Principale::OrdinaPochi(x.data(), k);
            ++contatori[std::size_t(rango(x.data(), k) - 1)];
            ++tot;
            if (Principale::SottoinsiemeSuccessivo(pos.data(), k, m) < 0)
                break;
        }
    }
    if (totale)
        *totale = tot;
    return contatori;
}

double righeRapporto(const cl_sistema &s, int k)
{
    return double(binomialeCopertura(s.numeronumeri, k)) + (k == 1 ? 7 : 13);
}

QString quota(double valore)
{
    return QString::number(valore, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

QStringList tipi(const cl_sistema &s)
{
    QStringList t;
    for (int k = 1; k <= std::min<int>(5, s.num1max); ++k)
        t.append(FileSistema::nomeColonne(k));
    return t;
}

QByteArray rapporto(const cl_sistema &s, int k, Progress &p, bool *interrotto)
{
    if (interrotto)
        *interrotto = false;
    ProgressRun run(p, QString());
    std::uint64_t totale = 0;
    const std::vector<std::uint32_t> contatori = conta(s, k, &totale);
    const int n = s.numeronumeri;
    std::array<QString, 91> reali;
    for (int x = 1; x <= n; ++x) {
        const int r = s.NormToReale(x).value_or(0);
        reali[std::size_t(x)] = k == 1 ? QString::number(r) : QStringLiteral("%1").arg(r, 2, 10, QLatin1Char('0'));
    }
    QByteArray out;
    const auto riga = [&out](const QString &t) {
        out += Ansi::encode(t);
        out += "\r\n";
    };
    riga(FileSistema::nomeColonne(k) + QStringLiteral(" - ")
         + modLanguage::TestoLingua(QStringLiteral("sistemi26"), QStringLiteral("sistemi")));
    riga(s.nomeFileSist);
    riga(QString());
    riga(QStringLiteral("Pos.\t") + titoloColonnaCopertura(k) + QStringLiteral("\tFreq.\tFreq.%"));
    riga(QString(k <= 2 ? 30 : 38, QLatin1Char('=')));
    const auto elenca = [&](int posizione, const QString &combinazione, std::uint32_t c) {
        const double q = totale > 0 ? double(c) / double(totale) * 100.0 : 0.0;
        riga(QString::number(posizione) + QLatin1Char('\t') + combinazione + QLatin1Char('\t') + QString::number(c)
             + QLatin1Char('\t') + quota(q) + QStringLiteral(" %"));
    };
    int posizione = 0;
    std::int64_t scoperte = 0;
    if (k == 1) {
        for (int x = 1; x <= n; ++x) {
            if (contatori[std::size_t(x - 1)] > 0)
                elenca(++posizione, reali[std::size_t(x)], contatori[std::size_t(x - 1)]);
        }
    } else if (n >= k) {
        std::array<int, 5> x{};
        for (int t = 0; t < k; ++t)
            x[std::size_t(t)] = t + 1;
        int primo = 0;
        while (true) {
            if (k >= 3 && x[0] != primo) {
                primo = x[0];
                p.msgShow(QString::number(double(primo) / (n - k + 1) * 100.0, 'f', 0) + QStringLiteral(" %"));
                if (run.step(1, n - k + 1, primo)) {
                    if (interrotto)
                        *interrotto = true;
                    return {};
                }
            }
            QString combinazione = reali[std::size_t(x[0])];
            for (int t = 1; t < k; ++t)
                combinazione += QLatin1Char('.') + reali[std::size_t(x[std::size_t(t)])];
            // Lexicographic order of ascending indices is the order of their ranks only for
            // k = 1, so each counter is found by its rank.
            const std::uint32_t c = contatori[std::size_t(rango(x.data(), k) - 1)];
            scoperte += c == 0;
            elenca(++posizione, combinazione, c);
            if (Principale::SottoinsiemeSuccessivo(x.data(), k, n + 1) < 0) // indices 1..n
                break;
        }
    }
    if (k >= 2) {
        const std::int64_t totali = binomialeCopertura(n, k);
        const QString nome = nomeCombinazioniCopertura(k);
        riga(QString());
        riga(QStringLiteral("Numero numeri del sistema: ") + QString::number(n));
        riga(nome + QStringLiteral(" totali: ") + QString::number(totali));
        riga(nome + QStringLiteral(" coperte: ") + QString::number(totali - scoperte));
        riga(nome + QStringLiteral(" non coperte: ") + QString::number(scoperte));
    }
    riga(QString());
    riga(QStringLiteral("Somma frequenze: ") + QString::number(totale));
    return out;
}

} // namespace Copertura
