// The draws reply of every game applied to small archives: new draws appended, known ones
// never again, and a reply that cannot be read whole leaving the archive file as it was; a
// draw repeated, not later than the one before it or dated far ahead refused; a reply's end
// line read and a reply cut short anywhere refused.
#include "support/archiviprova.h"

#include <archives/avvioarchivi.h>
#include <core/avvisi.h>
#include <core/principale.h>
#include <online/aggiornamentoestrazioni.h>

#include <QDate>
#include <QStringList>

#include <algorithm>

#include <gtest/gtest.h>

namespace aggiornamentoestrazioni_test {

using namespace ArchiviProva;
using AggiornamentoEstrazioni::applica;

// A reply line written here, independently of the server: index, date, numbers.
QString linea(const QDate &d, const std::vector<int> &numeri, const QString &ora = QString())
{
    QStringList c{QStringLiteral("0"), d.toString(QStringLiteral("dd/MM/yyyy"))};
    if (!ora.isEmpty())
        c << ora;
    for (int n : numeri)
        c << QString::number(n);
    return c.join(QLatin1Char(','));
}

QString risposta(const QStringList &linee) { return QStringLiteral("0.") + linee.join(QStringLiteral("<br />")); }

// The SuperEnalotto's eight numbers followed by 27 prize fields of 0.
std::vector<int> superEnalotto(std::vector<int> numeri)
{
    numeri.insert(numeri.end(), 27, 0);
    return numeri;
}

QDate ultimaData(int e) { return QDate(2024, 1, 2).addDays(2 * (e - 1)); }

// One record of the Lotto's update text with its closing comma: day, month, year, then the
// eleven wheels' numbers.
QString lottoTesto(const QDate &g, int base)
{
    QStringList v{QString::number(g.day()), QString::number(g.month()), QString::number(g.year())};
    for (int w = 1; w <= 11; ++w)
        for (int p = 1; p <= 5; ++p)
            v << QString::number((w * 5 + p + base) % 90 + 1);
    return v.join(QLatin1Char(',')) + QLatin1Char(',');
}

class Estrazioni : public ::testing::Test, public CartellaArchivi
{
protected:
    void SetUp() override
    {
        for (int g : kGiochi)
            ASSERT_TRUE(SafeFile::save(file(g), FormatoArchivi::codifica(g, archivio(g, 6))));
        m_avvisi = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
        AvvioArchivi::CreaArchivi();
    }
    void TearDown() override
    {
        AvvioArchivi::RilasciaArchivi();
        Avvisi::imposta(m_avvisi);
    }
    cl_archivio &arc(int g) { return *Principale::ArchivioGioco(g); }
    // The reply is refused and the file is untouched.
    void rifiutata(int g, const QString &r, const char *caso)
    {
        const QByteArray prima = byte(g);
        const auto e = applica(arc(g), r);
        EXPECT_LE(e.risultato, 0) << caso;
        EXPECT_EQ(arc(g).NumeroEstrazioni, 6) << caso;
        EXPECT_EQ(byte(g), prima) << caso;
    }
    QStringList messaggi;
    Avvisi::Gestore m_avvisi;
};

TEST_F(Estrazioni, NessunaNovita)
{
    for (int g : kGiochi) {
        const QByteArray prima = byte(g);
        const auto e = applica(arc(g), QStringLiteral("0."));
        EXPECT_EQ(e.risultato, 0) << g;
        EXPECT_EQ(e.stato, QStringLiteral("Nessun dato")) << g;
        EXPECT_EQ(byte(g), prima) << g;
    }
}

TEST_F(Estrazioni, SuperEnalottoConVincitoriAlMigliaio)
{
    std::vector<int> nuova = {3, 9, 17, 44, 58, 71, 80, 5};
    std::vector<int> campi = nuova;
    campi.insert(campi.end(), 27, 0);
    QString riga = linea(ultimaData(7), campi);
    QStringList c = riga.split(QLatin1Char(','));
    c[10] = QStringLiteral("1.234"); // winners of the first category, with a thousands point
    c[16] = QStringLiteral("1500000.50");
    riga = c.join(QLatin1Char(','));
    std::vector<int> nota;
    for (int p = 1; p <= 8; ++p)
        nota.push_back(arc(1).getEstratto(6, p));
    nota.insert(nota.end(), 27, 0);
    const auto e = applica(arc(1), risposta({linea(ultimaData(6), nota), riga}));
    ASSERT_EQ(e.risultato, 1) << e.motivo.toStdString();
    EXPECT_EQ(e.stato, QStringLiteral("1 estrazioni inserite"));
    EXPECT_EQ(arc(1).NumeroEstrazioni, 7);
    for (int p = 1; p <= 8; ++p)
        EXPECT_EQ(arc(1).getEstratto(7, p), nuova[std::size_t(p - 1)]);
    std::array<std::int32_t, 6> nv{}, nvss{};
    std::array<Vb::Currency, 6> vi{}, viss{};
    Vb::Currency a = 0, b = 0, c2 = 0;
    ASSERT_TRUE(arc(1).getQuote(7, nv, vi, nvss, viss, a, b, c2));
    EXPECT_EQ(nv[0], 1234);
    EXPECT_EQ(vi[0], Vb::Currency(15000005000));
    coerente(arc(1));
}

TEST_F(Estrazioni, GiochiSempliciAggiungonoSoloLeNuove)
{
    const struct
    {
        int gioco;
        std::vector<int> nuova;
    } casi[] = {{3, {1, 2, 3, 4, 5, 90}}, {4, {1, 12, 23, 34, 40}}, {5, {1, 2, 3, 4, 50, 1, 12}}, {7, {55, 1, 2, 3, 4}}};
    for (const auto &c : casi) {
        cl_archivio &a = arc(c.gioco);
        const int n = a.getNE() + a.getNB() + a.getNX();
        std::vector<int> nota;
        for (int p = 1; p <= n; ++p)
            nota.push_back(a.getEstratto(6, p));
        // The known draw twice (a repeated reply), then two new ones.
        const auto e = applica(a, risposta({linea(ultimaData(6), nota), linea(ultimaData(7), c.nuova),
                                            linea(ultimaData(8), c.nuova)}));
        EXPECT_EQ(e.risultato, 2) << c.gioco << " " << e.motivo.toStdString();
        EXPECT_EQ(a.NumeroEstrazioni, 8) << c.gioco;
        for (int p = 1; p <= n; ++p)
            EXPECT_EQ(a.getEstratto(8, p), c.nuova[std::size_t(p - 1)]) << c.gioco;
        coerente(a);
        // The same reply again adds nothing.
        EXPECT_EQ(applica(a, risposta({linea(ultimaData(8), c.nuova)})).risultato, 0) << c.gioco;
        EXPECT_EQ(a.NumeroEstrazioni, 8) << c.gioco;
    }
}

TEST_F(Estrazioni, RisposteRifiutateInteramente)
{
    const QString nota4 = linea(ultimaData(6), {arc(4).getEstratto(6, 1), arc(4).getEstratto(6, 2),
                                                arc(4).getEstratto(6, 3), arc(4).getEstratto(6, 4),
                                                arc(4).getEstratto(6, 5)});
    std::vector<int> sup;
    for (int p = 1; p <= 8; ++p)
        sup.push_back(arc(1).getEstratto(6, p));
    const QString notaSup = linea(ultimaData(6), superEnalotto(sup));
    const struct
    {
        const char *caso;
        int gioco;
        QString r;
    } casi[] = {
        {"numero 0", 5, risposta({linea(ultimaData(6), {1, 2, 3, 4, 5, 1, 2}), linea(ultimaData(7), {1, 2, 0, 4, 5, 1, 2})})},
        {"fuori intervallo", 4, risposta({nota4, linea(ultimaData(7), {1, 2, 3, 4, 41})})},
        {"ripetuto", 4, risposta({nota4, linea(ultimaData(7), {1, 2, 3, 4, 4})})},
        {"oltre 255", 4, risposta({nota4, linea(ultimaData(7), {1, 2, 3, 4, 257})})},
        {"data illeggibile", 4, risposta({nota4, QStringLiteral("0,32/01/2024,1,2,3,4,5")})},
        {"riga corta", 4, risposta({nota4, QStringLiteral("0,14/01/2024,1,2,3")})},
        {"numero non intero", 4, risposta({nota4, QStringLiteral("0,14/01/2024,1,2,3,4,5x")})},
        // A bad line after a good one: nothing of the reply is stored.
        {"seconda riga errata", 4, risposta({nota4, linea(ultimaData(7), {1, 2, 3, 4, 5}), linea(ultimaData(8), {1, 2, 3, 4, 99})})},
        {"fuori ordine", 4, risposta({nota4, linea(ultimaData(8), {1, 2, 3, 4, 5}), linea(ultimaData(7), {1, 2, 3, 4, 6})})},
        // A game drawn once a day: a second draw of a day, the archive's last or a new one.
        {"seconda dell'ultimo giorno", 4, risposta({nota4, linea(ultimaData(6), {1, 2, 3, 4, 5}), linea(ultimaData(7), {1, 2, 3, 4, 6})})},
        {"due nello stesso giorno", 4, risposta({nota4, linea(ultimaData(7), {1, 2, 3, 4, 5}), linea(ultimaData(7), {1, 2, 3, 4, 6})})},
        {"due nello stesso giorno, SuperEnalotto", 1, risposta({notaSup, linea(ultimaData(7), superEnalotto({1, 2, 3, 4, 5, 6, 7, 0})),
                                                                 linea(ultimaData(7), superEnalotto({1, 2, 3, 4, 5, 6, 8, 0}))})},
        {"pagina di errore", 4, QStringLiteral("0.<h1>404 Not Found</h1>")},
        {"senza 0.", 4, QStringLiteral("1.") + nota4},
        {"Jolly tra i sei", 1, risposta({notaSup, linea(ultimaData(7), superEnalotto({1, 2, 3, 4, 5, 6, 6, 0}))})},
        {"SuperEnalotto senza quote", 1, risposta({notaSup, linea(ultimaData(7), {1, 2, 3, 4, 5, 6, 7, 0})})},
    };
    for (const auto &c : casi)
        rifiutata(c.gioco, c.r, c.caso);
}

TEST_F(Estrazioni, PrimaRigaSuccessivaAllUltima)
{
    const auto e = applica(arc(4), risposta({linea(ultimaData(8), {1, 2, 3, 4, 5}), linea(ultimaData(9), {1, 2, 3, 4, 6})}));
    EXPECT_TRUE(e.archivioIndietro);
    EXPECT_EQ(e.risultato, 0);
    EXPECT_EQ(arc(4).NumeroEstrazioni, 6);
    const auto s = applica(arc(1), risposta({linea(ultimaData(8), superEnalotto({1, 2, 3, 4, 5, 6, 7, 8}))}));
    EXPECT_TRUE(s.archivioIndietro);
    EXPECT_EQ(s.risultato, -1);
}

TEST_F(Estrazioni, WinForLifeDopoLUltimaOra)
{
    // The archive ends at 13:00 of 5 January 2024; the reply starts at 07:00 of that day.
    QStringList l;
    const std::vector<int> numeri = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20};
    for (int ora = 7; ora <= 15; ++ora)
        l << linea(QDate(2024, 1, 5), numeri, QStringLiteral("%1:00").arg(ora, 2, 10, QLatin1Char('0')));
    const auto e = applica(arc(6), risposta(l));
    ASSERT_EQ(e.risultato, 2) << e.motivo.toStdString();
    EXPECT_EQ(arc(6).NumeroEstrazioni, 8);
    EXPECT_EQ(Vb::toDateTime(arc(6).getData(8)), QDateTime(QDate(2024, 1, 5), QTime(15, 0)));
    EXPECT_EQ(fresco(6)->NumeroEstrazioni, 8);
    // A reply without the archive's last draw adds nothing: when it has later draws the
    // archive is out of line with the server (a draw of its own, or one the server dropped).
    const struct
    {
        const char *caso;
        QStringList linee;
        bool indietro;
    } casi[] = {
        {"solo dopo l'ultima", {linea(QDate(2024, 1, 6), numeri, QStringLiteral("07:00"))}, true},
        {"ultima con un'altra ora",
         {linea(QDate(2024, 1, 5), numeri, QStringLiteral("14:00")), linea(QDate(2024, 1, 5), numeri, QStringLiteral("15:30"))},
         true},
        {"solo prima dell'ultima", {linea(QDate(2024, 1, 5), numeri, QStringLiteral("09:00"))}, false},
    };
    const QByteArray prima = byte(6);
    for (const auto &c : casi) {
        const auto n = applica(arc(6), risposta(c.linee));
        EXPECT_EQ(n.risultato, 0) << c.caso;
        EXPECT_EQ(n.archivioIndietro, c.indietro) << c.caso;
        EXPECT_EQ(arc(6).NumeroEstrazioni, 8) << c.caso;
        EXPECT_EQ(byte(6), prima) << c.caso;
    }
}

TEST_F(Estrazioni, MillionDayDueAlGiornoMaiDueVolte)
{
    // The last two draws share a day, as MillionDay's 13:00 and 20:30 draws do.
    FormatoArchivi::DatiArchivio d = archivio(7, 6);
    d.date[6] = d.date[5];
    ASSERT_TRUE(SafeFile::save(file(7), FormatoArchivi::codifica(7, d)));
    ASSERT_TRUE(arc(7).LeggiArchivio());
    auto estr = [&](int e) {
        std::vector<int> v;
        for (int p = 1; p <= 5; ++p)
            v.push_back(d.estratti.at(e, p));
        return v;
    };
    const QDate giorno = Vb::toDate(d.date[5]);
    const auto e = applica(arc(7), risposta({linea(giorno, estr(5)), linea(giorno, estr(6)),
                                             linea(giorno.addDays(1), {9, 8, 7, 6, 5})}));
    ASSERT_EQ(e.risultato, 1) << e.motivo.toStdString();
    EXPECT_EQ(arc(7).NumeroEstrazioni, 7);
    EXPECT_EQ(arc(7).getEstratto(7, 1), 9);
    // Its two draws of a new day are both taken.
    const QDate nuovo = giorno.addDays(2);
    const auto due = applica(arc(7), risposta({linea(giorno.addDays(1), {9, 8, 7, 6, 5}), linea(nuovo, {1, 2, 3, 4, 5}),
                                               linea(nuovo, {6, 7, 8, 9, 10})}));
    EXPECT_EQ(due.risultato, 2) << due.motivo.toStdString();
    EXPECT_EQ(arc(7).NumeroEstrazioni, 9);
}

TEST_F(Estrazioni, LottoTestoDiAggiornamento)
{
    auto testo = [](const QDate &g, int base) { return lottoTesto(g, base).chopped(1); };
    // The known draw alone: nothing added.
    const auto noto = applica(arc(0), QStringLiteral("0.") + testo(ultimaData(6), 0) + QLatin1Char(','));
    EXPECT_EQ(noto.risultato, 0);
    EXPECT_EQ(noto.stato, QStringLiteral("Nessun dato"));
    const auto e = applica(arc(0), QStringLiteral("0.") + testo(ultimaData(6), 0) + QLatin1Char(',')
                                       + testo(ultimaData(7), 3) + QLatin1Char(','));
    EXPECT_EQ(e.risultato, 1);
    EXPECT_EQ(arc(0).NumeroEstrazioni, 7);
    rifiutata(4, QStringLiteral("x"), "troppo corta");
    // A body with no record is no reply, not "nothing new".
    const auto vuota = applica(arc(0), QStringLiteral("0.<html>errore interno</html>"));
    EXPECT_EQ(vuota.risultato, -1);
    EXPECT_FALSE(vuota.motivo.isEmpty());
}

// A Lotto draw out of order, or dated before the archive's last day (missing from it or not),
// refuses the whole reply and names the record: it would never be stored, and the draws after
// it would be stored without it.
TEST_F(Estrazioni, LottoSoloDopoLUltimaEInOrdine)
{
    const auto testo = lottoTesto;
    // The archive's dates, oldest first, as a fresh reader of the file gets them.
    auto date = [&] {
        std::vector<QDate> d;
        const auto r = fresco(0);
        for (int e = 1; e <= r->NumeroEstrazioni; ++e)
            d.push_back(Vb::toDate(r->getData(e)));
        return d;
    };
    const QDate ultima = ultimaData(6);
    const struct
    {
        const char *caso;
        QString r;
        const char *nominato; // what the reason names; nullptr: the archive's own message
    } casi[] = {
        {"fuori ordine",
         QStringLiteral("0.") + testo(ultima.addDays(4), 1) + testo(ultima.addDays(2), 2), nullptr},
        {"giorno prima dell'ultima",
         QStringLiteral("0.") + testo(ultima.addDays(-1), 1) + testo(ultima.addDays(2), 2),
         "estrazione 1 della risposta"},
        {"solo un giorno vecchio", QStringLiteral("0.") + testo(ultimaData(2).addDays(1), 1),
         "estrazione 1 della risposta"},
        {"un giorno noto prima dell'ultima",
         QStringLiteral("0.") + testo(ultima, 0) + testo(ultimaData(5), 0),
         "estrazione 2 della risposta"},
        {"l'ultima e una prima di essa dopo una nuova",
         QStringLiteral("0.") + testo(ultima, 0) + testo(ultima.addDays(2), 1)
             + testo(ultima.addDays(-3), 2),
         "estrazione 3 della risposta"},
    };
    for (const auto &c : casi) {
        const QByteArray prima = byte(0);
        messaggi.clear();
        const auto e = applica(arc(0), c.r);
        const std::vector<QDate> d = date();
        EXPECT_TRUE(std::is_sorted(d.begin(), d.end())) << c.caso;
        EXPECT_LE(e.risultato, 0) << c.caso;
        EXPECT_TRUE(byte(0) == prima) << c.caso;
        EXPECT_EQ(arc(0).NumeroEstrazioni, 6) << c.caso;
        if (c.nominato) {
            EXPECT_EQ(e.risultato, -1) << c.caso;
            EXPECT_TRUE(e.motivo.contains(QString::fromUtf8(c.nominato)))
                << c.caso << ": " << e.motivo.toStdString();
            EXPECT_TRUE(e.motivo.contains(QStringLiteral("precedente all'ultima")))
                << c.caso << ": " << e.motivo.toStdString();
        } else {
            EXPECT_EQ(messaggi.size(), 1) << c.caso;
        }
    }
    // The archive's last day sent again and a later one: the later is the one draw added.
    const auto e =
        applica(arc(0), QStringLiteral("0.") + testo(ultima, 0) + testo(ultima.addDays(2), 2));
    EXPECT_EQ(e.risultato, 1) << e.motivo.toStdString();
    EXPECT_EQ(arc(0).NumeroEstrazioni, 7);
    EXPECT_EQ(Vb::toDate(arc(0).getData(7)), ultima.addDays(2));
}

TEST_F(Estrazioni, LottoRifiutatoNonENessunDato)
{
    const QDate dopo = ultimaData(7);
    const QString buona = lottoTesto(dopo, 0);
    const QString numeri = buona.section(QLatin1Char(','), 3); // the wheels, closing comma included
    const struct
    {
        const char *caso;
        QString r;
        qint64 spazio; // room left on the disk, -1 as it is
        bool nessunDato;
    } casi[] = {
        {"numero fuori intervallo", QStringLiteral("0.") + buona.section(QLatin1Char(','), 0, 2) + QStringLiteral(",91,")
                                        + numeri.section(QLatin1Char(','), 1), -1, false},
        {"data illeggibile", QStringLiteral("0.31,2,2024,") + numeri, -1, false},
        {"fuori ordine", QStringLiteral("0.") + lottoTesto(ultimaData(9), 0) + buona, -1, false},
        {"disco pieno", QStringLiteral("0.") + buona, 100, false},
        {"solo il giorno noto", QStringLiteral("0.") + lottoTesto(ultimaData(6), 1), -1, true},
    };
    for (const auto &c : casi) {
        const QByteArray prima = byte(0);
        messaggi.clear();
        SafeFile::simulateFreeSpace(c.spazio);
        const auto e = applica(arc(0), c.r);
        SafeFile::simulateFreeSpace(-1);
        EXPECT_LE(e.risultato, 0) << c.caso;
        EXPECT_EQ(e.stato == QStringLiteral("Nessun dato"), c.nessunDato) << c.caso << ": " << e.stato.toStdString();
        // A refusal is told once, by the archive; nothing new says nothing.
        EXPECT_EQ(messaggi.size(), c.nessunDato ? 0 : 1) << c.caso;
        EXPECT_TRUE(byte(0) == prima) << c.caso;
        EXPECT_EQ(arc(0).NumeroEstrazioni, 6) << c.caso;
    }
}

// The numbers of an archive's draw as a reply line writes them.
std::vector<int> numeriDi(const cl_archivio &a, int e)
{
    std::vector<int> v;
    for (int p = 1; p <= a.getNE() + a.getNB() + a.getNX(); ++p)
        v.push_back(a.getEstratto(e, p));
    return v;
}

// A draw given again, in the reply or from the archive, is never stored twice: WinForLife
// by date and time, MillionDay (dates without the hour) by its two draws a day.
TEST_F(Estrazioni, EstrazioniRipetuteRifiutate)
{
    const std::vector<int> wfl = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20};
    const QDate giornoWfl(2024, 1, 5); // the archive ends at 13:00
    auto ora = [&](const char *h, const std::vector<int> &n = {}) {
        return linea(giornoWfl, n.empty() ? wfl : n, QString::fromLatin1(h));
    };
    const QString ultimaWfl = linea(giornoWfl, numeriDi(arc(6), 6), QStringLiteral("13:00"));
    // MillionDay: the archive's last day holds one draw (rewritten below with two for some).
    const QDate giornoMid = ultimaData(6);
    const QString notaMid = linea(giornoMid, numeriDi(arc(7), 6));
    const std::vector<int> altra = {9, 8, 7, 6, 5};
    const struct
    {
        const char *caso;
        int gioco;
        QStringList linee;
    } casi[] = {
        {"la stessa ora quattro volte", 6, {ultimaWfl, ora("14:00"), ora("14:00"), ora("14:00"), ora("14:00")}},
        {"un'ora prima della precedente", 6, {ultimaWfl, ora("15:00"), ora("14:00")}},
        {"l'ultima dell'archivio ripetuta", 6, {ultimaWfl, ora("13:00", numeriDi(arc(6), 6))}},
        {"prima dell'ultima dopo di essa", 6, {ultimaWfl, ora("12:00")}},
        {"MillionDay: l'ultima ripetuta come seconda del giorno", 7, {notaMid, notaMid}},
        {"MillionDay: tre estrazioni nell'ultimo giorno", 7, {notaMid, linea(giornoMid, altra), linea(giornoMid, {1, 2, 3, 4, 5})}},
        {"MillionDay: la stessa quattro volte in un giorno nuovo", 7,
         {notaMid, linea(giornoMid.addDays(1), altra), linea(giornoMid.addDays(1), altra), linea(giornoMid.addDays(1), altra),
          linea(giornoMid.addDays(1), altra)}},
        {"MillionDay: un giorno prima dell'ultimo", 7, {notaMid, linea(giornoMid.addDays(-1), altra)}},
        {"VinciCasa: un giorno prima dell'ultimo", 4, {linea(ultimaData(6), numeriDi(arc(4), 6)), linea(ultimaData(5), {1, 2, 3, 4, 5})}},
    };
    for (const auto &c : casi) {
        const QByteArray prima = byte(c.gioco);
        const auto e = applica(arc(c.gioco), risposta(c.linee));
        EXPECT_EQ(e.risultato, -1) << c.caso;
        EXPECT_TRUE(e.motivo.contains(QStringLiteral("riga "))) << c.caso << ": " << e.motivo.toStdString();
        EXPECT_EQ(arc(c.gioco).NumeroEstrazioni, 6) << c.caso;
        EXPECT_TRUE(byte(c.gioco) == prima) << c.caso;
    }
    // The same draws once each are taken: WinForLife's next hours, MillionDay's second draw
    // of the day and both of the next.
    EXPECT_EQ(applica(arc(6), risposta({ultimaWfl, ora("14:00"), ora("15:00")})).risultato, 2);
    const auto mid = applica(arc(7), risposta({notaMid, linea(giornoMid, altra), linea(giornoMid.addDays(1), altra),
                                               linea(giornoMid.addDays(1), {1, 2, 3, 4, 5})}));
    EXPECT_EQ(mid.risultato, 3) << mid.motivo.toStdString();
    EXPECT_EQ(fresco(7)->NumeroEstrazioni, 9);
}

// A draw dated more than two days after today is refused, naming its line; one two days
// ahead is not (a draw may be published in another time zone).
TEST_F(Estrazioni, DateFutureRifiutate)
{
    const QDate oggi = QDate::currentDate();
    const QString nota = linea(ultimaData(6), numeriDi(arc(4), 6));
    const std::vector<int> wfl = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20};
    const QString ultimaWfl = linea(QDate(2024, 1, 5), numeriDi(arc(6), 6), QStringLiteral("13:00"));
    const struct
    {
        const char *caso;
        int gioco;
        QString r;
        QString data; // the date the message names
    } casi[] = {
        {"anno 9999", 4, risposta({nota, linea(QDate(9999, 12, 31), {1, 2, 3, 4, 5})}), QStringLiteral("31/12/9999")},
        {"tre giorni dopo oggi", 4, risposta({nota, linea(oggi.addDays(3), {1, 2, 3, 4, 5})}), oggi.addDays(3).toString(QStringLiteral("dd/MM/yyyy"))},
        {"WinForLife nel 2163", 6, risposta({ultimaWfl, linea(QDate(2163, 3, 1), wfl, QStringLiteral("07:00"))}), QStringLiteral("01/03/2163")},
        {"Lotto nel 9999", 0, QStringLiteral("0.") + lottoTesto(ultimaData(7), 0) + lottoTesto(QDate(9999, 1, 1), 1), QStringLiteral("01/01/9999")},
    };
    for (const auto &c : casi) {
        const QByteArray prima = byte(c.gioco);
        const auto e = applica(arc(c.gioco), c.r);
        EXPECT_EQ(e.risultato, -1) << c.caso;
        EXPECT_TRUE(e.motivo.contains(c.data)) << c.caso << ": " << e.motivo.toStdString();
        EXPECT_TRUE(e.motivo.contains(QStringLiteral("2"))) << c.caso;
        EXPECT_TRUE(byte(c.gioco) == prima) << c.caso;
    }
    EXPECT_TRUE(applica(arc(4), risposta({nota, linea(oggi.addDays(3), {1, 2, 3, 4, 5})})).motivo.contains(QStringLiteral("riga 2")));
    const auto e = applica(arc(4), risposta({nota, linea(oggi.addDays(2), {1, 2, 3, 4, 5})}));
    EXPECT_EQ(e.risultato, 1) << e.motivo.toStdString();
}

// The end line: a reply whole with it is read; cut short anywhere (inside its last number,
// inside the end line, before it), or counting other draws than it holds, it is refused.
TEST(FineRisposta, RispostaTagliataOvunqueRifiutata)
{
    using AggiornamentoEstrazioni::togliFine;
    const QString righe = risposta({QStringLiteral("0,01/02/2024,1,2,3,4,85"), QStringLiteral("1,02/02/2024,5,6,7,8,85")});
    const QString lotto = QStringLiteral("0.") + lottoTesto(QDate(2024, 2, 1), 0) + lottoTesto(QDate(2024, 2, 3), 5);
    const struct
    {
        int gioco;
        QString corpo;
        int estrazioni;
    } intere[] = {{4, righe, 2}, {0, lotto, 2}, {4, QStringLiteral("0."), 0}, {0, QStringLiteral("0."), 0}};
    for (const auto &c : intere) {
        for (const char *fine : {"FINE", "SEGUE"}) {
            const QString whole = c.corpo + QStringLiteral("<br />%1,%2").arg(QLatin1String(fine)).arg(c.estrazioni);
            QString senza, motivo;
            AggiornamentoEstrazioni::Fine f;
            ASSERT_TRUE(togliFine(c.gioco, whole, &senza, &f, &motivo)) << whole.toStdString() << motivo.toStdString();
            EXPECT_EQ(senza, c.corpo);
            EXPECT_EQ(f.estrazioni, c.estrazioni);
            EXPECT_EQ(f.segue, QLatin1String(fine) == QLatin1String("SEGUE"));
            // Every cut of one byte or more, down to "0.".
            for (qsizetype n = 1; n + 2 <= whole.size(); ++n) {
                EXPECT_FALSE(togliFine(c.gioco, whole.chopped(n), &senza, &f, &motivo)) << c.gioco << " cut " << n;
                EXPECT_FALSE(motivo.isEmpty());
            }
        }
        // A count other than the draws held.
        QString senza, motivo;
        AggiornamentoEstrazioni::Fine f;
        EXPECT_FALSE(togliFine(c.gioco, c.corpo + QStringLiteral("<br />FINE,%1").arg(c.estrazioni + 1), &senza, &f, &motivo));
        EXPECT_FALSE(togliFine(c.gioco, c.corpo + QStringLiteral("<br />FINE,+%1").arg(c.estrazioni), &senza, &f, &motivo));
        EXPECT_FALSE(togliFine(c.gioco, c.corpo + QStringLiteral("<br />ALTRO,%1").arg(c.estrazioni), &senza, &f, &motivo));
    }
}

} // namespace aggiornamentoestrazioni_test
