// Archive analysis and comparison: the report of the real Lotto and SuperEnalotto files
// against plain counts of their draws, the invalid-number and order cases of small files, and
// the comparison with an identical copy and with a copy missing a draw and holding a 0.
#include <archivewin/verificaarchivi.h>

#include <archives/formatoarchivi.h>
#include <core/nomi.h>
#include <platform/vbnumerics.h>

#include "engine/stats/tables/archivireali.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace verificaarchivi_test {

QStringList righe(const QString &t) { return t.split(QStringLiteral("\r\n")); }

class AnalisiReale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        s = &ArchiviReali::installati();
        ASSERT_TRUE(s->lotto && s->superena);
        lotto = ArchiviReali::datiLotto(TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt")));
    }
    void TearDown() override { ArchiviReali::disinstalla(); }
    ArchiviReali::Caricati *s = nullptr;
    FormatoArchivi::DatiArchivio lotto;
};

TEST_F(AnalisiReale, LottoReportAgreesWithPlainCounts)
{
    const auto r = VerificaArchivi::analizza(FormatoArchivi::codifica(0, lotto), QStringLiteral("/x/archivio_ita.db"));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.gioco, 0);
    const QStringList l = righe(r.testo);
    const int n = lotto.estrazioni();
    // The plain counts: draws with a drawn wheel, draws per wheel and per weekday, and the
    // gaps of a wheel after its first draw.
    int presenti = 0;
    std::array<int, 12> ruote{};
    std::array<int, 8> giorni{};
    QStringList mancanti;
    for (int e = 1; e <= n; ++e) {
        bool c = false;
        for (int w = 1; w <= 11; ++w) {
            if (lotto.estratti.at(e, w, 1)) {
                c = true;
                ++ruote[std::size_t(w)];
            } else if (ruote[std::size_t(w)] > 0) {
                mancanti << QStringLiteral("Ruota %1 estr. %2 del %3 estrazione mancante")
                                .arg(Principale::SiglaRuota(w))
                                .arg(e)
                                .arg(Vb::toDateTime(lotto.date[std::size_t(e)]).date().toString(QStringLiteral("dd.MM.yyyy")));
            }
        }
        presenti += c ? 1 : 0;
        const QDate d = Vb::toDateTime(lotto.date[std::size_t(e)]).date();
        ++giorni[std::size_t(d.dayOfWeek() == 7 ? 1 : d.dayOfWeek() + 1)];
    }
    EXPECT_EQ(l[0], QStringLiteral("File: /x/archivio_ita.db"));
    EXPECT_EQ(l[2], QStringLiteral("Numero estrazioni totali: %1").arg(presenti));
    const QLocale it(QLocale::Italian);
    const QDate primo = Vb::toDateTime(lotto.date[1]).date();
    EXPECT_EQ(l[5], QStringLiteral("Prima estrazione:  ") + it.dayName(primo.dayOfWeek()) + primo.toString(QStringLiteral(" dd.MM.yyyy")));
    EXPECT_TRUE(l[6].startsWith(QStringLiteral("Ultima estrazione: ")));
    // The findings: the missing draws alone, in draw order.
    EXPECT_EQ(l.mid(7, mancanti.size()), mancanti);
    EXPECT_TRUE(l[7 + mancanti.size()].isEmpty());
    const int perRuota = l.indexOf(QStringLiteral("Numero estrazioni rilevate suddivise per ruota:"));
    ASSERT_GT(perRuota, 0);
    for (int w = 1; w <= 11; ++w)
        EXPECT_EQ(l[perRuota + 1 + w], Principale::NomeRuota(w).rightJustified(10) + QLatin1Char('\t')
                                           + QString::number(ruote[std::size_t(w)]).rightJustified(6));
    EXPECT_TRUE(l.contains(QStringLiteral("Consecutività estrazioni rispettata")));
    const int perGiorno = l.indexOf(QStringLiteral("Numero estrazioni rilevate suddivise per giorno della settimana:"));
    ASSERT_GT(perGiorno, 0);
    EXPECT_EQ(l[perGiorno + 2], it.dayName(7).rightJustified(10) + QLatin1Char('\t') + QString::number(giorni[1]).rightJustified(5));
    for (int g = 2; g <= 7; ++g)
        EXPECT_EQ(l[perGiorno + 1 + g].section(QLatin1Char('\t'), 1).trimmed(), QString::number(giorni[std::size_t(g)]));
}

TEST_F(AnalisiReale, ComparisonWithACopyAndWithACopyMissingADrawAndHoldingAZero)
{
    const int n = lotto.estrazioni();
    auto uguale = VerificaArchivi::confronta(*s->lotto, FormatoArchivi::codifica(0, lotto));
    EXPECT_EQ(uguale.differenze, 0);
    EXPECT_EQ(uguale.estrazioniFile, n);
    EXPECT_TRUE(uguale.testo.endsWith(QStringLiteral("0 differenze rilevate.\r\nTutte le estrazioni dell'archivio attuale "
                                                     "sono incluse nel file selezionato.\r\n")));
    // The copy: draw 100 left out, Cagliari's second number of draw 5000 made 0.
    FormatoArchivi::DatiArchivio copia;
    copia.estratti = FormatoArchivi::matriceVuota(0, n - 1);
    copia.date.assign(std::size_t(n), 0.0);
    for (int e = 1, k = 1; e <= n; ++e) {
        if (e == 100)
            continue;
        copia.date[std::size_t(k)] = lotto.date[std::size_t(e)];
        for (int w = 1; w <= 11; ++w)
            for (int p = 1; p <= 5; ++p)
                copia.estratti.set(k, w, p, lotto.estratti.at(e, w, p));
        ++k;
    }
    copia.estratti.set(4999, 2, 2, 0);
    const auto c = VerificaArchivi::confronta(*s->lotto, FormatoArchivi::codifica(0, copia));
    EXPECT_EQ(c.differenze, 2);
    EXPECT_EQ(c.estrazioniFile, n - 1);
    const QStringList l = righe(c.testo);
    EXPECT_EQ(l[0], QStringLiteral("d1 0100 - Estrazione ")
                        + Vb::toDateTime(lotto.date[100]).date().toString(QStringLiteral("dd.MM.yyyy"))
                        + QStringLiteral(" non trovata nell'archivio in esame."));
    EXPECT_EQ(l[1], QStringLiteral("d2 5000 - ") + s->lotto->StrData(5000) + QStringLiteral(" Ca 2^ Cv: ")
                        + QString::number(lotto.estratti.at(5000, 2, 2)) + QStringLiteral(" cf: 0"));
    EXPECT_TRUE(c.testo.contains(QStringLiteral("Numero estrazioni file selezionato per il confronto: %1").arg(n - 1)));
    const auto a = VerificaArchivi::analizza(FormatoArchivi::codifica(0, copia), QStringLiteral("copia"));
    EXPECT_TRUE(a.testo.contains(QStringLiteral("estr. 4999 numero non valido: 0\r\n")));
    // Not a Lotto archive: no draws read, every draw missing.
    const auto vuoto = VerificaArchivi::confronta(*s->lotto, QByteArray("nulla"));
    EXPECT_EQ(vuoto.estrazioniFile, 0);
    EXPECT_EQ(vuoto.differenze, n);
}

using Ruote = std::array<std::array<int, 5>, 12>;

TEST_F(AnalisiReale, InvalidNumbersAndOrderOfSmallFiles)
{
    struct Caso { std::array<int, 5> ruota; QStringList attese; };
    const std::vector<Caso> casi{
        {{12, 0, 34, 56, 78}, {QStringLiteral("estr. 2 numero non valido: 0")}},
        {{0, 0, 0, 0, 5}, {QStringLiteral("estr. 2 numero non valido: 0")}},
        {{12, 34, 56, 78, 0}, {QStringLiteral("estr. 2 numero non valido: 0")}},
        {{12, 34, 91, 78, 1}, {QStringLiteral("estr. 2 numero non valido: 91")}},
        {{0, 0, 0, 0, 0}, {QStringLiteral("Ruota Ba estr. 2 del %1 estrazione mancante")}},
    };
    for (const Caso &c : casi) {
        Ruote a{}, b{};
        a[1] = {1, 2, 3, 4, 5};
        b[1] = c.ruota;
        auto d = ArchiviReali::lottoDa({a, b, a});
        QStringList attese = c.attese;
        if (attese[0].contains(QLatin1String("%1")))
            attese[0] = attese[0].arg(Vb::toDateTime(d.date[2]).date().toString(QStringLiteral("dd.MM.yyyy")));
        const auto r = VerificaArchivi::analizza(FormatoArchivi::codifica(0, d), QStringLiteral("f"));
        const QStringList l = righe(r.testo);
        EXPECT_EQ(l.mid(7, attese.size() + 1), attese + QStringList{QString()}) << c.ruota[0];
    }
    // Two draws on one date: one order line and the verdict.
    Ruote a{};
    a[1] = {1, 2, 3, 4, 5};
    auto d = ArchiviReali::lottoDa({a, a, a});
    d.date[3] = d.date[2];
    const auto r = VerificaArchivi::analizza(FormatoArchivi::codifica(0, d), QStringLiteral("f"));
    const QString data = Vb::toDateTime(d.date[2]).date().toString(QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(righe(r.testo)[7], QStringLiteral("Consecutività estrazioni non rispettata. Estrazioni 2  (%1) e 3  (%1)").arg(data));
    EXPECT_TRUE(r.testo.contains(QStringLiteral("\r\nConsecutività estrazioni non rispettata.\r\n")));
    EXPECT_FALSE(VerificaArchivi::analizza(QByteArray::fromHex("0900"), QStringLiteral("f")).ok);
}

TEST_F(AnalisiReale, SuperEnalottoReportsMainNumbersOnlyAndHasNoWheels)
{
    REQUIRE_SHARED_DATA("superenalotto.txt");
    auto d = ArchiviReali::datiSuperEnalotto(TestPaths::sharedDataFile(QStringLiteral("superenalotto.txt")));
    d.estratti.set(10, 8, 99); // the SuperStar is never checked
    d.estratti.set(10, 7, 95); // nor the Jolly
    d.estratti.set(20, 3, 93);
    const auto r = VerificaArchivi::analizza(FormatoArchivi::codifica(1, d), QStringLiteral("sup"));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.gioco, 1);
    const QStringList l = righe(r.testo);
    EXPECT_EQ(l[2], QStringLiteral("Numero estrazioni totali: %1").arg(d.estrazioni()));
    EXPECT_EQ(l[7], QStringLiteral("estr. 20 numero non valido: 93"));
    EXPECT_TRUE(l[8].isEmpty());
    EXPECT_FALSE(r.testo.contains(QStringLiteral("per ruota")));
}

} // namespace verificaarchivi_test
