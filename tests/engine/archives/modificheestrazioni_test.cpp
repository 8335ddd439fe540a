// Changes of draws by hand on small archives of every game with a file: each change is
// written whole and a fresh reader gets back exactly the archive in memory; bad draws and
// bad positions are refused with a message and leave the file as it was.
#include <archives/appuntiestrazioni.h>
#include <archives/avvioarchivi.h>
#include <archives/cl_00_archivioita.h>
#include <archives/cl_01superenalotto.h>
#include <archives/cl_03svt.h>
#include <archives/cl_04_vca.h>
#include <archives/cl_05_eurojackpot.h>
#include <archives/cl_06_winforlife.h>
#include <archives/cl_07_mid.h>
#include <archives/formatoarchivi.h>
#include <archives/modificheestrazioni.h>
#include <core/avvisi.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <platform/safefile.h>

#include "support/qtprinters.h"
#include "support/archiviprova.h"
#include "support/tempdatafolder.h"

#include <gtest/gtest.h>

#include <QFile>

#include <memory>

using namespace Archivi;
using FormatoArchivi::DatiArchivio;

namespace modificheestrazioni_test {

using ArchiviProva::giorno;
using ArchiviProva::kFile;
using ArchiviProva::kGiochi;
using ArchiviProva::fresco;

// The row of a valid draw of the game, numbers shifted by k.
EstrazioneNuova valida(int gioco, int k, double data)
{
    EstrazioneNuova e;
    e.data = data;
    auto n = [&](int i, int massimo) { return std::uint8_t((i + k) % massimo + 1); };
    switch (gioco) {
    case 0:
        e.numeri.assign(55, 0);
        for (int w = 0; w < 11; ++w)
            for (int p = 0; p < 5; ++p)
                e.numeri[std::size_t(w * 5 + p)] = n(p * 7 + w, 90);
        break;
    case 1: e.numeri = {n(0, 90), n(1, 90), n(2, 90), n(3, 90), n(4, 90), n(5, 90), n(6, 90), n(0, 90)}; break;
    case 3: e.numeri = {n(0, 90), n(10, 90), n(20, 90), n(30, 90), n(40, 90), n(50, 90)}; break;
    case 4: e.numeri = {n(0, 40), n(3, 40), n(6, 40), n(9, 40), n(12, 40)}; break;
    case 5: e.numeri = {n(0, 50), n(1, 50), n(2, 50), n(3, 50), n(4, 50), n(0, 12), n(1, 12)}; break;
    case 6: e.numeri = {0, n(0, 20), n(1, 20), n(2, 20), n(3, 20), n(4, 20), n(5, 20), n(6, 20), n(7, 20), n(8, 20), n(9, 20), n(3, 20)}; break;
    case 7: e.numeri = {n(0, 55), n(11, 55), n(22, 55), n(33, 55), n(44, 55)}; break;
    }
    return e;
}

DatiArchivio archivio(int gioco, int n)
{
    DatiArchivio d;
    d.estratti = FormatoArchivi::matriceVuota(gioco, n);
    d.date.assign(std::size_t(n) + 1, 0.0);
    if (gioco == 1)
        d.quote.assign(std::size_t(n) + 1, {});
    d.revisione = 77;
    for (int e = 1; e <= n; ++e) {
        const double data = gioco == 6 ? giorno(2024, 1, 5, 8) + (e - 1) / 24.0 : giorno(2024, 1, 2) + (e - 1) * 2;
        const auto r = valida(gioco, e, data);
        std::copy(r.numeri.begin(), r.numeri.end(), d.estratti.riga(e));
        d.date[std::size_t(e)] = data;
        if (gioco == 1)
            d.quote[std::size_t(e)].nvincite[0] = 1000 + e;
    }
    if (gioco == 6)
        for (int e = 1; e <= n; ++e)
            d.estratti.set(e, 0, std::uint8_t(e));
    return d;
}

class Modifiche : public ::testing::TestWithParam<int>, public ArchiviProva::CartellaArchivi
{
protected:
    void SetUp() override
    {
        m_vecchio = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi.push_back(m.testo); });
        for (int g : kGiochi)
            ASSERT_TRUE(SafeFile::save(file(g), FormatoArchivi::codifica(g, archivio(g, 6))));
    }
    void TearDown() override { Avvisi::imposta(m_vecchio); }

    QStringList messaggi;
    Avvisi::Gestore m_vecchio;
};

TEST_P(Modifiche, InsertEditMoveDeleteSurviveAReload)
{
    const int g = GetParam();
    auto a = fresco(g);
    ASSERT_EQ(a->NumeroEstrazioni, 6);
    const QByteArray prima = byte(g);
    a->finric = 4;

    const auto nuova = valida(g, 40, g == 6 ? giorno(2024, 1, 5, 10) + 0.5 / 24 : giorno(2024, 1, 7));
    ASSERT_TRUE(ModificheEstrazioni::inserisci(*a, 2, nuova)) << messaggi.join('|').toStdString();
    EXPECT_EQ(a->NumeroEstrazioni, 7);
    EXPECT_EQ(a->finric, 7);
    for (std::size_t i = 0; i < nuova.numeri.size(); ++i) {
        if (!(g == 6 && i == 0)) {
            EXPECT_EQ(a->getMatriceEstr().riga(3)[i], nuova.numeri[i]) << i;
        }
    }
    EXPECT_EQ(a->getMatriceDate()[3], nuova.data);
    QByteArray backup;
    SafeFile::load(m_dati.file(QStringLiteral("Archivi/Backup_") + QLatin1String(kFile[g])), &backup);
    EXPECT_EQ(backup, prima) << "the backup holds the file before the change";
    coerente(*a);

    const auto corretta = valida(g, 55, a->getData(5));
    ASSERT_TRUE(ModificheEstrazioni::sostituisci(*a, 5, corretta));
    EXPECT_EQ(a->getMatriceEstr().riga(5)[1], corretta.numeri[1]);
    coerente(*a);

    const auto m = a->getMatriceEstr();
    std::vector<std::uint8_t> r1(m.riga(1), m.riga(1) + m.larghezza()), r6(m.riga(6), m.riga(6) + m.larghezza());
    ASSERT_TRUE(ModificheEstrazioni::scambia(*a, 1, 6));
    EXPECT_EQ(a->getMatriceEstr().riga(6)[2], r1[2]);
    EXPECT_EQ(a->getMatriceEstr().riga(1)[2], r6[2]);
    coerente(*a);

    // Move draw 2 to place 5: the old 3..5 move one place down.
    const auto m2 = a->getMatriceEstr();
    const auto d2 = a->getMatriceDate();
    ASSERT_TRUE(ModificheEstrazioni::sposta(*a, 2, 5));
    EXPECT_EQ(a->getMatriceDate()[5], d2[2]);
    EXPECT_EQ(a->getMatriceDate()[2], d2[3]);
    EXPECT_EQ(a->getMatriceEstr().riga(5)[2], m2.riga(2)[2]);
    coerente(*a);

    a->finric = 7;
    const auto d3 = a->getMatriceDate();
    ASSERT_TRUE(ModificheEstrazioni::elimina(*a, 3));
    EXPECT_EQ(a->NumeroEstrazioni, 6);
    EXPECT_EQ(a->finric, 6);
    EXPECT_EQ(a->getMatriceDate()[3], d3[4]);
    coerente(*a);
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('|').toStdString();
}

TEST_P(Modifiche, BadDrawsAreRefusedAndLeaveTheFile)
{
    const int g = GetParam();
    auto a = fresco(g);
    const QByteArray prima = byte(g);
    const double data = a->getData(6) + 1;
    std::vector<EstrazioneNuova> cattive;
    auto ripetuto = valida(g, 3, data);
    ripetuto.numeri[g == 6 ? 2 : 1] = ripetuto.numeri[g == 6 ? 1 : 0];
    cattive.push_back(ripetuto);
    auto fuori = valida(g, 3, data);
    fuori.numeri[g == 6 ? 1 : 0] = 91;
    cattive.push_back(fuori);
    auto mancante = valida(g, 3, data);
    mancante.numeri[g == 6 ? 4 : 3] = 0;
    cattive.push_back(mancante);
    auto senzaData = valida(g, 3, 0.0);
    cattive.push_back(senzaData);
    auto corta = valida(g, 3, data);
    corta.numeri.pop_back();
    cattive.push_back(corta);
    for (std::size_t i = 0; i < cattive.size(); ++i) {
        messaggi.clear();
        EXPECT_FALSE(ModificheEstrazioni::inserisci(*a, 6, cattive[i])) << i;
        EXPECT_EQ(messaggi.size(), 1) << i;
        QString errore;
        EXPECT_FALSE(ModificheEstrazioni::sostituisci(*a, 2, cattive[i], &errore)) << i;
        EXPECT_FALSE(errore.isEmpty()) << i;
    }
    EXPECT_EQ(a->NumeroEstrazioni, 6);
    EXPECT_EQ(byte(g), prima);
    // Positions outside the archive.
    QString errore;
    EXPECT_FALSE(ModificheEstrazioni::elimina(*a, 0, &errore));
    EXPECT_FALSE(ModificheEstrazioni::elimina(*a, 7, &errore));
    EXPECT_FALSE(ModificheEstrazioni::sposta(*a, 1, 7, &errore));
    EXPECT_FALSE(ModificheEstrazioni::scambia(*a, 0, 2, &errore));
    EXPECT_FALSE(ModificheEstrazioni::inserisci(*a, 7, valida(g, 1, data), &errore));
    EXPECT_EQ(byte(g), prima);
}

TEST_P(Modifiche, TheLastRemainingDrawIsNeverDeleted)
{
    const int g = GetParam();
    ASSERT_TRUE(SafeFile::save(file(g), FormatoArchivi::codifica(g, archivio(g, 2))));
    auto a = fresco(g);
    ASSERT_TRUE(ModificheEstrazioni::elimina(*a, 1));
    const QByteArray una = byte(g);
    QString errore;
    EXPECT_FALSE(ModificheEstrazioni::elimina(*a, 1, &errore));
    EXPECT_TRUE(errore.contains(QStringLiteral("sola estrazione"))) << errore.toStdString();
    EXPECT_EQ(a->NumeroEstrazioni, 1);
    EXPECT_EQ(byte(g), una);
    coerente(*a);
}

TEST_P(Modifiche, ADrawNotLaterThanTheOneItFollowsIsRefused)
{
    const int g = GetParam();
    // WinForLife and MillionDay draw more than once a day; the MillionDay's dates are the day
    // alone, so its second draw of a day has the date of the first.
    const bool piuAlGiorno = g == 6 || g == 7;
    const bool soloGiorno = g == 7;
    auto a = fresco(g);
    const QByteArray prima = byte(g);
    const double ultima = a->getData(6);
    struct Caso { const char *cosa; int dopo; double data; bool ammessa; };
    const Caso casi[] = {
        {"two days before the last (19/08 after 21/08)", 6, ultima - 2.0, false},
        {"the day before the last", 6, ultima - 1.0, false},
        {"the moment of the last", 6, ultima, soloGiorno},
        {"an hour before the last", 6, ultima - 1.0 / 24, false},
        {"before the draw it follows", 2, a->getData(2) - 1.0, false},
        {"an hour after the last, the same day", 6, ultima + 1.0 / 24, piuAlGiorno},
    };
    for (const Caso &c : casi) {
        messaggi.clear();
        QString errore;
        const bool fatto = ModificheEstrazioni::inserisci(*a, c.dopo, valida(g, 30, c.data), &errore);
        EXPECT_EQ(fatto, c.ammessa) << c.cosa;
        if (fatto) {
            ASSERT_TRUE(ModificheEstrazioni::elimina(*a, c.dopo + 1));
            continue;
        }
        EXPECT_TRUE(errore.contains(soloGiorno ? QStringLiteral("non può precedere") : QStringLiteral("successiva")))
            << c.cosa << ": " << errore.toStdString();
        EXPECT_EQ(byte(g), prima) << c.cosa;
    }
    EXPECT_EQ(a->NumeroEstrazioni, 6);
    // The next day is always later; the message is shown when no text is asked for.
    EXPECT_FALSE(ModificheEstrazioni::inserisci(*a, 6, valida(g, 30, ultima - 1.0)));
    EXPECT_EQ(messaggi.size(), 1);
    ASSERT_TRUE(ModificheEstrazioni::inserisci(*a, 6, valida(g, 30, ultima + 1.0)));
    EXPECT_EQ(a->NumeroEstrazioni, 7);
}

INSTANTIATE_TEST_SUITE_P(Giochi, Modifiche, ::testing::ValuesIn(kGiochi));

TEST(DataProssima, TheNextDrawAfterTheLastOrAfterAGivenDraw)
{
    TempDataFolder dati;
    for (int g : {0, 5, 6}) {
        auto d = archivio(g, 6);
        if (g == 6) { // the last draw at 23:00 of 5 January 2024
            for (int e = 1; e <= 6; ++e)
                d.date[std::size_t(e)] = giorno(2024, 1, 5, 17 + e);
        }
        ASSERT_TRUE(SafeFile::save(dati.file(QStringLiteral("Archivi/") + QLatin1String(kFile[g])),
                                   FormatoArchivi::codifica(g, d)));
    }
    auto lotto = fresco(0); // every other day from Tuesday 2 to Friday 12 January 2024
    auto euro = fresco(5);  // the same days; it draws on Tuesday and Friday
    auto wfl = fresco(6);
    EXPECT_EQ(Vb::toDate(dataProssima(*lotto)), QDate(2024, 1, 13));     // Saturday
    EXPECT_EQ(Vb::toDate(dataProssima(*lotto, 2)), QDate(2024, 1, 6));   // after Thursday 4: Saturday
    EXPECT_EQ(Vb::toDate(dataProssima(*euro)), QDate(2024, 1, 16));
    EXPECT_EQ(Vb::toDateTime(dataProssima(*wfl)), QDateTime(QDate(2024, 1, 6), QTime(7, 0)));
    EXPECT_EQ(Vb::toDateTime(dataProssima(*wfl, 3)), QDateTime(QDate(2024, 1, 5), QTime(21, 0)));
    QFile::remove(dati.file(QStringLiteral("Archivi/archivio_svt.db")));
    cl_03svt vuoto; // no file: nothing to follow
    EXPECT_EQ(dataProssima(vuoto), 0.0);
}

TEST(ModificheLotto, ActiveFlagsSetByAScriptTravelWithTheirDraws)
{
    TempDataFolder dati;
    ASSERT_TRUE(SafeFile::save(dati.file(QStringLiteral("Archivi/archivio_ita.db")), FormatoArchivi::codifica(0, archivio(0, 6))));
    cl_00_archivioita a;
    ASSERT_TRUE(a.LeggiArchivio());
    for (int e = 1; e <= 6; ++e)
        a.setEstrProc(e, e == 2 || e == 5);
    a.daScript = true;
    ASSERT_TRUE(ModificheEstrazioni::sposta(a, 2, 4)); // 1 3 4 2 5 6
    EXPECT_FALSE(a.getEstrProc(2));
    EXPECT_TRUE(a.getEstrProc(4));
    ASSERT_TRUE(ModificheEstrazioni::elimina(a, 1)); // 3 4 2 5 6
    EXPECT_TRUE(a.getEstrProc(3));
    EXPECT_TRUE(a.getEstrProc(4));
    EXPECT_EQ(a.estrAttive(1, 5), 2);
    ASSERT_TRUE(ModificheEstrazioni::inserisci(a, 0, valida(0, 9, giorno(2023, 12, 30))));
    EXPECT_TRUE(a.getEstrProc(1));
    EXPECT_TRUE(a.getEstrProc(4));
    EXPECT_TRUE(a.getEstrProc(5));
    EXPECT_EQ(a.estrAttive(1, 6), 3);
}

TEST(ModificheLotto, InsertionDerivesThe10eLottoAgainAndDropsThePairTables)
{
    TempDataFolder dati;
    for (int g : kGiochi)
        ASSERT_TRUE(SafeFile::save(dati.file(QStringLiteral("Archivi/") + QLatin1String(kFile[g])),
                                   FormatoArchivi::codifica(g, archivio(g, 6))));
    AvvioArchivi::CreaArchivi();
    auto *lotto = static_cast<ArchivioBase *>(Principale::ArchivioGioco(0));
    auto *dieci = Principale::ArchivioGioco(2);
    ASSERT_EQ(dieci->NumeroEstrazioni, 6);
    lotto->ContaAmbi(NullProgress::instance());
    ASSERT_TRUE(lotto->modoambi);
    int aggiornamenti = 0;
    Notifiche::Gestori gest;
    gest.aggiornaFinestre = [&] { ++aggiornamenti; };
    Notifiche::imposta(gest);
    ASSERT_TRUE(ModificheEstrazioni::inserisci(*lotto, 6, valida(0, 12, giorno(2024, 2, 1))));
    EXPECT_EQ(dieci->NumeroEstrazioni, 7);
    EXPECT_EQ(dieci->finric, 7);
    EXPECT_FALSE(lotto->modoambi);
    EXPECT_EQ(aggiornamenti, 1);
    Notifiche::imposta({});
    AvvioArchivi::RilasciaArchivi();
}

TEST(ControlloEstrazione, LottoWheelsAreWholeOrNotDrawn)
{
    TempDataFolder dati;
    cl_00_archivioita a;
    auto e = valida(0, 1, giorno(2024, 1, 2));
    EXPECT_TRUE(controllaEstrazione(a, e).isEmpty());
    for (int p = 50; p < 55; ++p)
        e.numeri[std::size_t(p)] = 0; // Nazionale not drawn
    EXPECT_TRUE(controllaEstrazione(a, e).isEmpty());
    EXPECT_FALSE(controllaEstrazione(a, e, false).isEmpty());
    e.numeri[50] = 12; // one number of five
    EXPECT_FALSE(controllaEstrazione(a, e).isEmpty());
    auto r = valida(0, 1, giorno(2024, 1, 2));
    r.numeri[6] = r.numeri[5]; // Cagliari repeats
    EXPECT_TRUE(controllaEstrazione(a, r).contains(QStringLiteral("Cagliari")));
}

TEST(ControlloEstrazione, SuperStarMayEqualTheJollyEuroNumbersMayNot)
{
    TempDataFolder dati;
    cl_01SuperEnalotto s;
    auto e = valida(1, 0, giorno(2024, 1, 2)); // 1..6, Jolly 7, SuperStar 1
    EXPECT_TRUE(controllaEstrazione(s, e).isEmpty());
    e.numeri[7] = 7;
    EXPECT_TRUE(controllaEstrazione(s, e).isEmpty());
    e.numeri[6] = 3; // Jolly among the six
    EXPECT_FALSE(controllaEstrazione(s, e).isEmpty());
    cl_05_eurojackpot j;
    auto x = valida(5, 0, giorno(2024, 1, 2));
    EXPECT_TRUE(controllaEstrazione(j, x).isEmpty());
    x.numeri[6] = x.numeri[5];
    EXPECT_FALSE(controllaEstrazione(j, x).isEmpty());
    x.numeri[6] = 13;
    EXPECT_FALSE(controllaEstrazione(j, x).isEmpty());
}

// ---- Clipboard texts and the proposed date ------------------------------------------------

QString lottoTesto(const QString &data, int quanti)
{
    QString t = data;
    for (int i = 0; i < quanti; ++i)
        t += QLatin1Char(' ') + QString::number(i % 90 + 1);
    return t;
}

TEST(AppuntiLotto, DateAndBoxes)
{
    const QDate oggi(2026, 6, 1);
    LottoDaTesto r;
    QString errore;
    ASSERT_TRUE(leggiLottoDaTesto(lottoTesto(QStringLiteral("12 Maggio 2010"), 55), &r, &errore, oggi));
    EXPECT_EQ(r.data, QDate(2010, 5, 12));
    EXPECT_EQ(r.caselle[1], 1);
    EXPECT_EQ(r.caselle[55], 55);
    ASSERT_TRUE(leggiLottoDaTesto(lottoTesto(QStringLiteral("12.mag.2010"), 55).replace(' ', '.'), &r, &errore, oggi));
    EXPECT_EQ(r.data, QDate(2010, 5, 12));
    ASSERT_TRUE(leggiLottoDaTesto(lottoTesto(QStringLiteral("3/1/10"), 50), &r, &errore, oggi));
    EXPECT_EQ(r.data, QDate(2010, 1, 3));
    EXPECT_EQ(r.caselle[50], 50);
    EXPECT_EQ(r.caselle[51], 0);
    ASSERT_TRUE(leggiLottoDaTesto(lottoTesto(QStringLiteral("3/1/99"), 50), &r, &errore, oggi));
    EXPECT_EQ(r.data, QDate(1999, 1, 3)) << "a two-digit year is the nearest past one";

    struct { QString testo; const char *messaggio; } casi[] = {
        {QStringLiteral("  "), "Gli appunti non contengono dati."},
        {lottoTesto(QStringLiteral("1 1 2010"), 56), "L'estrazione copiata contiene un eccessivo numero di numeri."},
        {lottoTesto(QStringLiteral("1 1 2010"), 49), "Gli appunti non contengono un'estrazione valida."},
        {lottoTesto(QStringLiteral("31 4 2010"), 55), "La data inserita non è valida."},
        {lottoTesto(QStringLiteral("1 13 2010"), 55), "La data inserita non è valida."},
    };
    for (const auto &c : casi) {
        EXPECT_FALSE(leggiLottoDaTesto(c.testo, &r, &errore, oggi)) << c.testo.toStdString();
        EXPECT_EQ(errore, QString::fromUtf8(c.messaggio));
    }
}

TEST(AppuntiWinForLife, OnlyAWholeValidLineIsTaken)
{
    TempDataFolder dati;
    cl_06_winforlife w;
    EstrazioneNuova e;
    QString errore;
    ASSERT_TRUE(leggiWinForLifeDaTesto(w, QStringLiteral("05/01/2024 19:00 1 3 5 7 9 11 13 15 17 19 4"), &e, &errore));
    EXPECT_DOUBLE_EQ(e.data, giorno(2024, 1, 5, 19));
    EXPECT_EQ(e.numeri[1], 1);
    EXPECT_EQ(e.numeri[10], 19);
    EXPECT_EQ(e.numeri[11], 4);
    const char *cattive[] = {
        "05/01/2024 19:00 1 3 5 7 9 11 13 15 17 19",       // no Numerone
        "05/01/2024 19:00 1 3 5 7 9 11 13 15 17 19 4 8",   // one too many
        "32/01/2024 19:00 1 3 5 7 9 11 13 15 17 19 4",     // no such day
        "05/01/2024 25:00 1 3 5 7 9 11 13 15 17 19 4",     // no such hour
        "05/01/2024 19:00 1 3 5 7 9 11 13 15 17 21 4",     // 21 out of range
        "05/01/2024 19:00 1 3 5 7 9 11 13 15 17 17 4",     // repeated
        "05/01/2024 19:00 1 3 5 7 9 11 13 15 17 x 4",      // not a number
        "05/01/2024 19:00 1 3 5 7 9 11 13 15 17 300 4",    // beyond a byte
    };
    for (const char *c : cattive) {
        errore.clear();
        EXPECT_FALSE(leggiWinForLifeDaTesto(w, QString::fromLatin1(c), &e, &errore)) << c;
        EXPECT_FALSE(errore.isEmpty()) << c;
    }
}

TEST(DataProposta, FirstDrawDayAfterTheReference)
{
    struct { QDate riferimento; const char *giorni; QDate attesa; } casi[] = {
        {QDate(2024, 1, 6), "357", QDate(2024, 1, 9)},    // SuperEnalotto, Saturday -> Tuesday
        {QDate(2024, 1, 5), "36", QDate(2024, 1, 9)},     // EuroJackpot, Friday -> Tuesday
        {QDate(2024, 1, 10), "4", QDate(2024, 1, 17)},    // SiVinceTutto, a full week
        {QDate(2024, 1, 5), "1234567", QDate(2024, 1, 6)},
        {QDate(2024, 1, 5), "", QDate(2024, 1, 6)},
    };
    for (const auto &c : casi)
        EXPECT_EQ(Vb::toDate(dataProposta(Vb::fromDate(c.riferimento), QLatin1String(c.giorni))), c.attesa) << c.giorni;
    EXPECT_DOUBLE_EQ(dataProposta(giorno(2024, 1, 5, 19), QStringLiteral("1234567")), giorno(2024, 1, 6, 19));
}

} // namespace modificheestrazioni_test
