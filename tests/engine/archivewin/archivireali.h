// Test helper shared by the archive-window tests: archive files written into a test data
// folder, from the real draws kept beside the repository or from a few draws of the test's own.
#pragma once

#include "support/lottostorico.h"

#include <archives/formatoarchivi.h>
#include <platform/safefile.h>
#include <platform/vbnumerics.h>

#include <QDate>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <array>
#include <map>
#include <vector>

namespace ArchiviTest {

// One Lotto draw: date and numbers [wheel 1..11][position 1..5].
using Lotto = LottoStorico::Estrazione;

inline bool scriviLotto(const QString &cartella, const std::vector<Lotto> &estrazioni)
{
    FormatoArchivi::DatiArchivio dati = LottoStorico::datiArchivio(estrazioni);
    dati.revisione = 1;
    return SafeFile::save(cartella + QStringLiteral("Archivi/archivio_ita.db"), FormatoArchivi::codifica(0, dati));
}

// lotto-storico.txt grouped by date.
inline std::vector<Lotto> leggiLottoStorico(const QString &percorso)
{
    return LottoStorico::leggi(percorso);
}

// A game whose file columns are the positions 1..k in the order of the text file's fields
// after the date (SuperEnalotto 8, VinciCasa 5, SiVinceTutto 6, EuroJackpot 7).
inline bool scriviGioco(const QString &cartella, int gioco, const QString &testo, const QString &nomeFile, int campi)
{
    QFile f(testo);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    std::vector<std::pair<QDate, std::vector<int>>> righe;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QStringList c = in.readLine().split(QLatin1Char('\t'));
        if (c.size() < 2)
            continue;
        std::vector<int> v;
        for (int i = 1; i <= campi; ++i)
            v.push_back(i < c.size() ? c[i].toInt() : 0);
        righe.emplace_back(QDate::fromString(c[0], QStringLiteral("yyyy/MM/dd")), v);
    }
    FormatoArchivi::DatiArchivio dati;
    const int n = int(righe.size());
    dati.estratti = FormatoArchivi::matriceVuota(gioco, n);
    dati.date.assign(std::size_t(n) + 1, 0.0);
    if (gioco == 1)
        dati.quote.assign(std::size_t(n) + 1, Archivi::QuoteConcorso{});
    const int prima = dati.estratti.primaPosizione();
    for (int e = 1; e <= n; ++e) {
        dati.date[std::size_t(e)] = Vb::fromDate(righe[std::size_t(e - 1)].first);
        for (int i = 0; i < campi; ++i)
            dati.estratti.set(e, prima + i, std::uint8_t(righe[std::size_t(e - 1)].second[std::size_t(i)]));
    }
    dati.revisione = 1;
    return SafeFile::save(cartella + QStringLiteral("Archivi/") + nomeFile, FormatoArchivi::codifica(gioco, dati));
}

} // namespace ArchiviTest
