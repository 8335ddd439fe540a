#include "testiestrazioni.h"

#include <platform/vbnumerics.h>

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <QTime>

#include <vector>

namespace TestiEstrazioni {
namespace {

struct Letta
{
    double data = 0;
    std::vector<int> numeri; // position 1.. (element 0: WinForLife's ordinal in the day)
};

constexpr const char *kRuote[] = {"BA", "CA", "FI", "GE", "MI", "NA", "PA", "RM", "TO", "VE", "RN"};

int ruota(const QString &sigla)
{
    for (int w = 0; w < 11; ++w) {
        if (sigla == QLatin1String(kRuote[w]))
            return w + 1;
    }
    return -1;
}

// Numbers in fields da..da+n-1; an empty field (a SuperStar not drawn) reads 0.
bool numeri(const QStringList &c, int da, int n, std::vector<int> *out)
{
    if (c.size() < da + n)
        return false;
    for (int i = 0; i < n; ++i) {
        const QString f = c[da + i].trimmed();
        bool ok = true;
        const int v = f.isEmpty() ? 0 : f.toInt(&ok);
        if (!ok || v < 0 || v > 255)
            return false;
        out->push_back(v);
    }
    return true;
}

// Positions per game after the date (and time) fields.
struct Forma
{
    int campiData; // 1 date, 2 date and time
    int numeri;
    bool ora;      // the time is part of the stored date
};

Forma forma(int gioco)
{
    switch (gioco) {
    case 1: return {1, 8, false};
    case 3: return {1, 6, false};
    case 4: return {1, 5, false};
    case 5: return {1, 7, false};
    case 6: return {2, 11, true};
    case 7: return {2, 5, false};
    default: return {1, 0, false};
    }
}

bool rigaGioco(int gioco, const QStringList &c, Letta *l)
{
    const Forma f = forma(gioco);
    const QDate d = QDate::fromString(c.value(0), QStringLiteral("yyyy/MM/dd"));
    if (!d.isValid())
        return false;
    l->data = Vb::fromDate(d);
    if (f.ora) {
        const QTime t = QTime::fromString(c.value(1), QStringLiteral("HH:mm"));
        if (!t.isValid())
            return false;
        l->data = Vb::fromDateTime(QDateTime(d, t));
    }
    l->numeri.assign(1, 0);
    return numeri(c, f.campiData, f.numeri, &l->numeri);
}

void riempi(int gioco, const std::vector<Letta> &lette, FormatoArchivi::DatiArchivio *dati)
{
    const int limite = Archivi::kMassimoEstrazioni;
    const int via = std::max(0, int(lette.size()) - limite);
    const int n = int(lette.size()) - via;
    dati->estratti = FormatoArchivi::matriceVuota(gioco, n);
    dati->date.assign(std::size_t(n) + 1, 0.0);
    dati->quote.clear();
    if (gioco == 1)
        dati->quote.assign(std::size_t(n) + 1, Archivi::QuoteConcorso{});
    for (int e = 1; e <= n; ++e) {
        const Letta &l = lette[std::size_t(e - 1 + via)];
        dati->date[std::size_t(e)] = l.data;
        if (gioco == 0) {
            for (int w = 1; w <= 11; ++w)
                for (int p = 1; p <= 5; ++p)
                    dati->estratti.set(e, w, p, std::uint8_t(l.numeri[std::size_t((w - 1) * 5 + p)]));
            continue;
        }
        for (int p = 1; p < int(l.numeri.size()); ++p)
            dati->estratti.set(e, p, std::uint8_t(l.numeri[std::size_t(p)]));
    }
}

} // namespace

QString nomeFile(int gioco)
{
    switch (gioco) {
    case 0: return QStringLiteral("lotto-storico.txt");
    case 1: return QStringLiteral("superenalotto.txt");
    case 3: return QStringLiteral("sivincetutto.txt");
    case 4: return QStringLiteral("vincicasa.txt");
    case 5: return QStringLiteral("eurojackpot.txt");
    case 6: return QStringLiteral("winforlife.txt");
    case 7: return QStringLiteral("millionday.txt");
    default: return {};
    }
}

bool leggi(int gioco, const QString &percorso, FormatoArchivi::DatiArchivio *dati, QString *errore)
{
    QFile f(percorso);
    if (nomeFile(gioco).isEmpty() || !f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *errore = QStringLiteral("impossibile leggere %1").arg(percorso);
        return false;
    }
    QTextStream in(&f);
    std::vector<Letta> lette;
    int riga = 0;
    while (!in.atEnd()) {
        const QString linea = in.readLine();
        ++riga;
        if (linea.trimmed().isEmpty())
            continue;
        const QStringList c = linea.split(QLatin1Char('\t'));
        auto sbagliata = [&] {
            *errore = QStringLiteral("%1, riga %2: riga non valida").arg(percorso).arg(riga);
            return false;
        };
        if (gioco == 0) {
            // One row per wheel: rows of the same date make one draw.
            const QDate d = QDate::fromString(c.value(0), QStringLiteral("yyyy/MM/dd"));
            const int w = ruota(c.value(1));
            std::vector<int> n;
            if (!d.isValid() || w < 0 || !numeri(c, 2, 5, &n))
                return sbagliata();
            const double data = Vb::fromDate(d);
            if (lette.empty() || lette.back().data != data)
                lette.push_back(Letta{data, std::vector<int>(56, 0)});
            for (int p = 0; p < 5; ++p)
                lette.back().numeri[std::size_t((w - 1) * 5 + p + 1)] = n[std::size_t(p)];
            continue;
        }
        Letta l;
        if (!rigaGioco(gioco, c, &l))
            return sbagliata();
        lette.push_back(std::move(l));
    }
    riempi(gioco, lette, dati);
    dati->revisione = 1;
    return true;
}

} // namespace TestiEstrazioni
