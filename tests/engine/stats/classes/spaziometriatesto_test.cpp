// The spaziometria text table written out by hand from its rule on the real archives (the
// Lotto on two wheels and two group sizes, the SuperEnalotto with and without its Jolly, the
// MillionDay, the WinForLife's wider dates) and compared byte for byte with the file; the row
// of 137 characters with five digits; the colours; a short range skips the missing rows.
#include "engine/stats/tables/provereali.h"

#include <core/nomi.h>
#include <platform/vbnumerics.h>
#include <stats/classes/spaziometriatesto.h>

#include <QLocale>

#include <gtest/gtest.h>

namespace spaziometriatesto_test {

using namespace SpaziometriaTesto;

// The day names of the Italian locale, which the test sets.
QString giorno(const QDate &d)
{
    static const char *nomi[] = {"lun", "mar", "mer", "gio", "ven", "sab", "dom"};
    return QString::fromLatin1(nomi[d.dayOfWeek() - 1]);
}

QString dueCifre(int n) { return QString::number(n / 10) + QString::number(n % 10); }

// The table's text written from its description.
QString attesa(const cl_archivio &a, int gioco, int ruota, int g, bool jolly)
{
    const int nn = a.getNN();
    QString t = gioco == 0 ? QStringLiteral("Ruota ") + (ruota < 11 ? QStringLiteral("di ") : QString()) + Principale::NomeRuota(ruota)
                           : Principale::NomeGioco(gioco);
    t += QLatin1Char('\n');
    const QString margine(gioco == 6 ? 18 : 14, QLatin1Char(' '));
    for (int linea = 0; linea < 2; ++linea) {
        t += margine;
        for (int n = 1; n <= nn; ++n) {
            t += QString::number(linea == 0 ? n / 10 : n % 10);
            if (n % g == 0)
                t += QStringLiteral("  ");
        }
        t += linea == 0 ? QStringLiteral(" Estrazione\n") : QStringLiteral("\n");
    }
    for (int i = a.finric - 50; i <= a.finric; ++i) {
        if (i < 1)
            continue;
        const QDateTime quando = Vb::toDateTime(a.getData(i));
        t += giorno(quando.date()) + QLatin1Char(' ') + dueCifre(quando.date().day()) + QLatin1Char('.')
             + dueCifre(quando.date().month()) + QLatin1Char('.') + dueCifre(quando.date().year() % 100);
        if (gioco == 6)
            t += QStringLiteral(" h") + dueCifre(int(std::lround((a.getData(i) - std::floor(a.getData(i))) * 24)) % 24);
        t += QStringLiteral("  ");
        for (int n = 1; n <= nn; ++n) {
            bool uscito = false;
            if (gioco == 0) {
                for (int p = 1; p <= 5; ++p)
                    uscito = uscito || a.getEstratto(i, ruota, p) == n;
            } else {
                const int fino = a.getNE() + (jolly ? a.getNB() : 0);
                for (int p = 1; p <= fino; ++p)
                    uscito = uscito || a.getEstratto(i, p) == n;
            }
            t += uscito ? QString::number(n % 10) : QStringLiteral(".");
            if (n % g == 0)
                t += QStringLiteral("  ");
        }
        t += QLatin1Char(' ');
        if (gioco == 0) {
            QStringList numeri;
            for (int p = 1; p <= 5; ++p)
                numeri << dueCifre(a.getEstratto(i, ruota, p));
            t += numeri.join(QLatin1Char('.'));
        } else {
            t += a.StringaEstr(i);
        }
        t += QLatin1Char('\n');
    }
    return t;
}

struct Caso
{
    const char *nome;
    int gioco = 0;
    int ruota = 1;
    int indiceGruppo = 1;
    bool jolly = false;
    bool lotto = false;
};

class TestoReale : public ArchiviReali::ProvaReale<Caso>
{
protected:
    void SetUp() override
    {
        ProvaReale::SetUp();
        m_locale = QLocale();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    void TearDown() override
    {
        QLocale::setDefault(m_locale);
        ProvaReale::TearDown();
    }
    QLocale m_locale;
};

TEST_P(TestoReale, IlFileByteAByte)
{
    const Caso &k = GetParam();
    if (!k.lotto && k.gioco != 1 && k.gioco != 5)
        REQUIRE_ALTRI_GIOCHI();
    cl_archivio *a = archivioDelCaso();
    ASSERT_TRUE(a);
    // The rows show draws whether active or not.
    ArchiviReali::impostaRicerca(*a, 0, a->NumeroEstrazioni - 7, 2);
    const int g = kGruppi[k.indiceGruppo];
    ASSERT_TRUE(gruppiAbilitati(a->getNN())[std::size_t(k.indiceGruppo)]);
    Opzioni o;
    o.gioco = k.gioco;
    o.ruota = k.ruota;
    o.gruppo = g;
    o.jolly = k.jolly;
    const std::vector<Pezzo> pezzi = Tabella(*a, o);
    const QString testo = Testo(pezzi);
    const QString atteso = attesa(*a, k.gioco, k.ruota, g, k.jolly);
    ASSERT_EQ(testo, atteso);
    QByteArray file = atteso.toLatin1();
    file.replace("\n", "\r\n");
    file += "\r\n";
    EXPECT_EQ(File(testo), file);
    EXPECT_EQ(testo.count(QLatin1Char('\n')), 54);
}

INSTANTIATE_TEST_SUITE_P(Giochi, TestoReale,
                         ::testing::Values(Caso{"LottoBari10", 0, 1, 1, false, true}, Caso{"LottoNazionale30", 0, 11, 4, false, true},
                                           Caso{"SuperEnalotto15", 1, 1, 2, false}, Caso{"SuperEnalottoJolly", 1, 1, 1, true},
                                           Caso{"MillionDay11", 7, 1, 3, false}, Caso{"WinForLife5", 6, 1, 0, false},
                                           Caso{"EuroJackpot", 5, 1, 1, false}),
                         [](const auto &i) { return std::string(i.param.nome); });

class TestoLotto : public ArchiviReali::ProvaDueGiochi
{
};

TEST_F(TestoLotto, RigheColoriEGruppi)
{
    const cl_archivio &a = *s->lotto;
    Opzioni o;
    const QStringList righe = Testo(Tabella(a, o)).split(QLatin1Char('\n'));
    ASSERT_EQ(righe.size(), 55); // title, two header lines, 51 rows, the empty end
    for (int r = 3; r < 54; ++r) {
        const QString &x = righe[r];
        ASSERT_EQ(x.size(), 137) << r;
        int cifre = 0;
        for (int c = 14; c < 14 + 90 + 18; ++c)
            cifre += x[c].isDigit();
        EXPECT_EQ(cifre, 5) << r;
        EXPECT_EQ(x.mid(12, 2), QStringLiteral("  "));
    }
    // The Lotto's rows are black; the SuperEnalotto's alternate, its Jolly in red.
    for (const Pezzo &p : Tabella(a, o))
        EXPECT_TRUE(p.colore == kNero || p.colore == kBlu);
    o.gioco = 1;
    o.jolly = true;
    const std::vector<Pezzo> sup = Tabella(*s->superena, o);
    int rossi = 0, scuri = 0;
    for (const Pezzo &p : sup) {
        rossi += p.colore == kRosso;
        scuri += p.colore == kBluScuro;
    }
    EXPECT_GE(rossi, 51);
    EXPECT_GE(scuri, 25);
    // Group sizes by set size.
    EXPECT_EQ(gruppiAbilitati(90), (std::vector<bool>{true, true, true, false, true}));
    EXPECT_EQ(gruppiAbilitati(55), (std::vector<bool>{true, false, false, true, false}));
    EXPECT_EQ(gruppiAbilitati(40), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(gruppoPredefinito(55), 0);
    EXPECT_EQ(gruppoPredefinito(20), 1);
}

TEST_F(TestoLotto, UnIntervalloCortoSaltaLeRigheMancanti)
{
    cl_archivio &a = *s->lotto;
    a.finric = 20;
    Opzioni o;
    const QStringList righe = Testo(Tabella(a, o)).split(QLatin1Char('\n'));
    ASSERT_EQ(righe.size(), 3 + 20 + 1);
    EXPECT_TRUE(righe[3].endsWith(QStringLiteral(" ") + a.StringaEstr(1, 1, QStringLiteral("."))));
    // The Nazionale before it existed: dots and five "00".
    o.ruota = 11;
    const QStringList naz = Testo(Tabella(a, o)).split(QLatin1Char('\n'));
    EXPECT_TRUE(naz[3].endsWith(QStringLiteral(" 00.00.00.00.00")));
    EXPECT_EQ(naz[3].count(QLatin1Char('.')), 90 + 2 + 4);
}

} // namespace spaziometriatesto_test
