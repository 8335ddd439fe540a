// Writes demonstration archives of the seven games that keep a file: simulated draws
// (a fixed seed, so every build writes the same files) on each game's draw days, in the
// archive file layouts. Usage: cerulvane_demoarchives <folder>
#include <archives/formatoarchivi.h>
#include <platform/safefile.h>
#include <platform/vbnumerics.h>

#include <QDate>
#include <QDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

std::mt19937 generatore(20260101u);

// quanti different numbers of 1..massimo, in drawing order.
std::vector<int> estrai(int quanti, int massimo, const std::vector<int> &esclusi = {})
{
    std::vector<int> v;
    std::uniform_int_distribution<int> dist(1, massimo);
    while (int(v.size()) < quanti) {
        const int x = dist(generatore);
        if (std::find(v.begin(), v.end(), x) == v.end() && std::find(esclusi.begin(), esclusi.end(), x) == esclusi.end())
            v.push_back(x);
    }
    return v;
}

// The draw dates from da to a on the weekdays given (1 Monday .. 7 Sunday).
std::vector<double> giorni(QDate da, QDate a, std::initializer_list<int> settimana)
{
    std::vector<double> d{0.0};
    for (QDate g = da; g <= a; g = g.addDays(1)) {
        if (std::find(settimana.begin(), settimana.end(), g.dayOfWeek()) != settimana.end())
            d.push_back(Vb::fromDate(g));
    }
    return d;
}

FormatoArchivi::DatiArchivio nuovo(int gioco, const std::vector<double> &date)
{
    FormatoArchivi::DatiArchivio d;
    d.estratti = FormatoArchivi::matriceVuota(gioco, int(date.size()) - 1);
    d.date = date;
    d.revisione = 1;
    return d;
}

void numeri(FormatoArchivi::DatiArchivio &d, int e, int prima, const std::vector<int> &v)
{
    for (std::size_t i = 0; i < v.size(); ++i)
        d.estratti.set(e, prima + int(i), std::uint8_t(v[i]));
}

bool salva(const QString &cartella, const char *nome, int gioco, const FormatoArchivi::DatiArchivio &d)
{
    QString errore;
    if (!SafeFile::save(cartella + QLatin1Char('/') + QLatin1String(nome), FormatoArchivi::codifica(gioco, d), &errore)) {
        std::fprintf(stderr, "%s\n", qPrintable(errore));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: cerulvane_demoarchives <folder>\n");
        return 2;
    }
    const QString cartella = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(cartella);
    const QDate inizio(2023, 1, 1), fine(2025, 12, 31);
    bool ok = true;

    // Lotto: Tuesday, Thursday, Saturday; eleven wheels of five numbers.
    {
        auto d = nuovo(0, giorni(inizio, fine, {2, 4, 6}));
        for (int e = 1; e < int(d.date.size()); ++e)
            for (int w = 1; w <= 11; ++w) {
                const auto v = estrai(5, 90);
                for (int p = 1; p <= 5; ++p)
                    d.estratti.set(e, w, p, std::uint8_t(v[std::size_t(p - 1)]));
            }
        ok = salva(cartella, "archivio_ita.db", 0, d) && ok;
    }
    // SuperEnalotto: six numbers, the Jolly and the SuperStar, with prize records.
    {
        auto d = nuovo(1, giorni(inizio, fine, {2, 4, 6}));
        d.quote.assign(d.date.size(), {});
        std::uniform_int_distribution<int> vincitori(0, 400);
        Vb::Currency jackpot = Vb::toCurrency(2000000);
        for (int e = 1; e < int(d.date.size()); ++e) {
            const auto sei = estrai(6, 90);
            numeri(d, e, 1, sei);
            numeri(d, e, 7, estrai(1, 90, sei));
            numeri(d, e, 8, estrai(1, 90));
            auto &q = d.quote[std::size_t(e)];
            const double premi[6] = {0, 600000, 30000, 300, 25, 5};
            for (int c = 0; c < 6; ++c) {
                q.nvincite[std::size_t(c)] = c < 2 ? 0 : vincitori(generatore) * c * c;
                q.vincite[std::size_t(c)] = q.nvincite[std::size_t(c)] > 0 ? Vb::toCurrency(premi[c]) : 0;
                q.nvincitess[std::size_t(c)] = vincitori(generatore) / (6 - c);
                q.vincitess[std::size_t(c)] = 5 * (6 - c) * (6 - c);
            }
            q.ripjackpot = jackpot;
            q.montepconc = Vb::toCurrency(8000000);
            jackpot += Vb::toCurrency(1500000);
        }
        ok = salva(cartella, "archivio_sup.db", 1, d) && ok;
    }
    // SiVinceTutto (Wednesday, 6 of 90), VinciCasa (Wednesday, 5 of 40), EuroJackpot
    // (Tuesday and Friday, 5 of 50 and 2 of 12), MillionDay (every day, 5 of 55).
    {
        auto d = nuovo(3, giorni(inizio, fine, {3}));
        for (int e = 1; e < int(d.date.size()); ++e)
            numeri(d, e, 1, estrai(6, 90));
        ok = salva(cartella, "archivio_svt.db", 3, d) && ok;
    }
    {
        auto d = nuovo(4, giorni(inizio, fine, {3}));
        for (int e = 1; e < int(d.date.size()); ++e)
            numeri(d, e, 1, estrai(5, 40));
        ok = salva(cartella, "archivio_vca.db", 4, d) && ok;
    }
    {
        auto d = nuovo(5, giorni(inizio, fine, {2, 5}));
        for (int e = 1; e < int(d.date.size()); ++e) {
            numeri(d, e, 1, estrai(5, 50));
            numeri(d, e, 6, estrai(2, 12));
        }
        ok = salva(cartella, "archivio_ejp.db", 5, d) && ok;
    }
    {
        auto d = nuovo(7, giorni(inizio, fine, {1, 2, 3, 4, 5, 6, 7}));
        for (int e = 1; e < int(d.date.size()); ++e)
            numeri(d, e, 1, estrai(5, 55));
        ok = salva(cartella, "archivio_mid.db", 7, d) && ok;
    }
    // WinForLife: three weeks of hourly draws from 07:00 to 23:00.
    {
        std::vector<double> date{0.0};
        std::vector<int> ordinale{0};
        for (QDate g = fine.addDays(-20); g <= fine; g = g.addDays(1))
            for (int ora = 7; ora <= 23; ++ora) {
                date.push_back(Vb::fromDate(g) + ora / 24.0);
                ordinale.push_back(ora - 6);
            }
        auto d = nuovo(6, date);
        for (int e = 1; e < int(date.size()); ++e) {
            d.estratti.set(e, 0, std::uint8_t(ordinale[std::size_t(e)]));
            auto dieci = estrai(10, 20);
            std::sort(dieci.begin(), dieci.end());
            numeri(d, e, 1, dieci);
            numeri(d, e, 11, estrai(1, 20));
        }
        ok = salva(cartella, "archivio_wfl.db", 6, d) && ok;
    }
    return ok ? 0 : 1;
}
