// The real Lotto archive text (lotto-storico.txt: date, wheel code, five numbers, one row per
// wheel and draw) grouped into draws, for the tests that load it.
#pragma once

#include <archives/formatoarchivi.h>
#include <platform/vbnumerics.h>

#include <QDate>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace LottoStorico {

// One draw: its date and the numbers by wheel 1..11 and position 1..5 (0: not drawn).
struct Estrazione
{
    QDate data;
    std::array<std::array<int, 6>, 12> n{};
};

// Times x is drawn on a wheel (1..11) of a draw: 0 or 1.
inline int volte(const Estrazione &e, int ruota, int x)
{
    const auto &n = e.n[std::size_t(ruota)];
    return int(std::count(n.begin() + 1, n.end(), x));
}

// Wheel 1..11 of a code ("BA" .. "VE", "RN" for the Nazionale); -1 for another text.
inline int ruota(const QString &sigla)
{
    static const QStringList sigle = {QString(), QStringLiteral("BA"), QStringLiteral("CA"),
                                      QStringLiteral("FI"), QStringLiteral("GE"), QStringLiteral("MI"),
                                      QStringLiteral("NA"), QStringLiteral("PA"), QStringLiteral("RM"),
                                      QStringLiteral("TO"), QStringLiteral("VE"), QStringLiteral("RN")};
    const int w = int(sigle.indexOf(sigla));
    return w > 0 ? w : -1;
}

// The file's rows grouped by date, oldest first; empty when it cannot be read.
inline std::vector<Estrazione> leggi(const QString &percorso)
{
    std::vector<Estrazione> out;
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return out;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QStringList c = in.readLine().split(QLatin1Char('\t'));
        if (c.size() < 7)
            continue;
        const QDate d = QDate::fromString(c[0], QStringLiteral("yyyy/MM/dd"));
        const int w = ruota(c[1]);
        if (!d.isValid() || w < 0)
            continue;
        if (out.empty() || out.back().data != d)
            out.push_back(Estrazione{d, {}});
        for (int p = 1; p <= 5; ++p)
            out.back().n[std::size_t(w)][std::size_t(p)] = c[1 + p].toInt();
    }
    return out;
}

// The draws as the content of the Lotto archive file.
inline FormatoArchivi::DatiArchivio datiArchivio(const std::vector<Estrazione> &estrazioni)
{
    FormatoArchivi::DatiArchivio dati;
    const int n = int(estrazioni.size());
    dati.estratti = FormatoArchivi::matriceVuota(0, n);
    dati.date.assign(std::size_t(n) + 1, 0.0);
    for (int e = 1; e <= n; ++e) {
        const Estrazione &l = estrazioni[std::size_t(e - 1)];
        dati.date[std::size_t(e)] = Vb::fromDate(l.data);
        for (int w = 1; w <= 11; ++w)
            for (int p = 1; p <= 5; ++p)
                dati.estratti.set(e, w, p, std::uint8_t(l.n[std::size_t(w)][std::size_t(p)]));
    }
    return dati;
}

} // namespace LottoStorico
