#include "sistemiprova.h"

#include <core/impostazioni.h>
#include <core/modmersenne.h>
#include <platform/ansicodec.h>
#include <platform/safefile.h>
#include <support/catturaavvisi.h>
#include <support/tempdatafolder.h>

#include <QSet>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include <functional>

namespace modifichesistema_test {

using namespace sistemiprova;

TEST(SistemaModifiche, NormalizzaEInverti)
{
    Finestre f(risposte(Sistemi::Si));
    Messaggi m;
    cl_sistema s = sistemaDa({QStringLiteral("05.10"), QStringLiteral("10.40")});
    ASSERT_TRUE(s.Normalizza());
    EXPECT_EQ(serieDi(s), (QStringList{QStringLiteral("01.02"), QStringLiteral("02.03")}));
    EXPECT_FALSE(s.salvato);
    EXPECT_FALSE(s.Normalizza());
    EXPECT_EQ(m.testi, QStringList{QStringLiteral("Il sistema è già normalizzato.")});

    ASSERT_TRUE(s.Inverti());
    EXPECT_EQ(serieDi(s), (QStringList{QStringLiteral("03"), QStringLiteral("01")}));

    // 30 numbers and a series of 4: the complement would be longer than 25.
    QStringList serie;
    for (int i = 0; i < 5; ++i)
        serie.append(QStringLiteral("%1.%2.%3.%4.%5.%6").arg(6 * i + 1).arg(6 * i + 2).arg(6 * i + 3).arg(6 * i + 4).arg(6 * i + 5).arg(6 * i + 6));
    serie.append(QStringLiteral("1.2.3.4"));
    cl_sistema lungo = sistemaDa(serie);
    ASSERT_EQ(lungo.numeronumeri, 30);
    EXPECT_FALSE(lungo.Inverti());
    EXPECT_EQ(serieDi(lungo).size(), 6);

    // Every series holding every number: nothing to invert, no matrix of width 0.
    cl_sistema pieno = sistemaDa({QStringLiteral("1.2"), QStringLiteral("2.1")});
    EXPECT_FALSE(pieno.Inverti());
    EXPECT_EQ(pieno.numeroserie, 2);

    // No: nothing changes.
    Finestre no(risposte(Sistemi::No));
    cl_sistema n = sistemaDa({QStringLiteral("05.10")});
    EXPECT_FALSE(n.Normalizza());
    EXPECT_EQ(serieDi(n), QStringList{QStringLiteral("05.10")});
}

TEST(SistemaModifiche, TraslaCambiaScambiaElimina)
{
    Finestre f(risposte(Sistemi::Si, {9}));
    cl_sistema s = sistemaDa({QStringLiteral("85.88"), QStringLiteral("03")});
    ASSERT_TRUE(s.Trasla());
    EXPECT_EQ(serieDi(s), (QStringList{QStringLiteral("05.08"), QStringLiteral("13")}));
    EXPECT_EQ(s.getNumero(2, 2), 0);

    cl_sistema c = sistemaDa({QStringLiteral("1.2"), QStringLiteral("2.3")});
    c.sostituisciNumero(2, 50);
    EXPECT_EQ(serieDi(c), (QStringList{QStringLiteral("01.50"), QStringLiteral("50.03")}));
    c.scambiaNumeri(1, 3);
    EXPECT_EQ(serieDi(c), (QStringList{QStringLiteral("03.50"), QStringLiteral("50.01")}));

    Messaggi m;
    cl_sistema d = sistemaDa({QStringLiteral("7"), QStringLiteral("7.8")});
    EXPECT_FALSE(d.eliminaNumero(7));
    EXPECT_EQ(serieDi(d), (QStringList{QStringLiteral("07"), QStringLiteral("07.08")}));
    ASSERT_TRUE(d.eliminaNumero(8));
    EXPECT_EQ(serieDi(d), (QStringList{QStringLiteral("07"), QStringLiteral("07")}));
    EXPECT_FALSE(d.DelNumber());
    EXPECT_EQ(m.testi, QStringList{QStringLiteral("Il sistema contiene meno di due numeri.")});

    // A system using all 90 numbers: no new number to offer, nothing changes.
    QStringList tutti;
    for (int n = 1; n <= 90; ++n)
        tutti.append(QString::number(n));
    Finestre g(risposte(Sistemi::Si, {0, 0}));
    cl_sistema t = sistemaDa(tutti);
    EXPECT_FALSE(t.CambiaNum());
    EXPECT_EQ(t.numeroserie, 90);
}

TEST(SistemaModifiche, OrdiniEstrazioneEsplosione)
{
    cl_sistema s = sistemaDa({QStringLiteral("1.2"), QStringLiteral("1.2.3.4.5"), QStringLiteral("7.8.9"),
                              QStringLiteral("10.11.12.13.14"), QString()});
    s.ordinaPerLunghezza();
    EXPECT_EQ(serieDi(s), (QStringList{QStringLiteral("01.02.03.04.05"), QStringLiteral("10.11.12.13.14"),
                                       QStringLiteral("07.08.09"), QStringLiteral("01.02"), QString()}));

    cl_sistema o = sistemaDa({QStringLiteral("30.2.17"), QStringLiteral("5")});
    o.ordinaNumeri();
    EXPECT_EQ(serieDi(o), (QStringList{QStringLiteral("02.17.30"), QStringLiteral("05")}));

    QStringList dieci;
    for (int i = 1; i <= 10; ++i)
        dieci.append(QString::number(i));
    Finestre f(risposte(Sistemi::Si));
    Sistemi::FinestreSistemi fs = risposte(Sistemi::Si);
    fs.opzioni = [](Sistemi::SceltaOpzioni &op) {
        EXPECT_TRUE(op.cursori);
        EXPECT_EQ(op.massimo, 10);
        op.primo = 3;
        op.secondo = 5;
        return true;
    };
    Finestre g(fs);
    cl_sistema e = sistemaDa(dieci);
    ASSERT_TRUE(e.estraiComb());
    EXPECT_EQ(serieDi(e), (QStringList{QStringLiteral("03"), QStringLiteral("04"), QStringLiteral("05")}));

    cl_sistema x = sistemaDa({QStringLiteral("01.02.03")});
    ASSERT_TRUE(x.esplodi(2));
    EXPECT_EQ(serieDi(x), (QStringList{QStringLiteral("01.02"), QStringLiteral("01.03"), QStringLiteral("02.03")}));

    cl_sistema uno = sistemaDa({QStringLiteral("5")});
    EXPECT_FALSE(uno.esplodiComb());
    EXPECT_EQ(uno.numeroserie, 1);

    cl_sistema c = sistemaDa({QStringLiteral("1.2")});
    ASSERT_TRUE(c.cancFormaz(1, true));
    EXPECT_EQ(c.numeroserie, 0);
    EXPECT_EQ(c.getSvilMatrix().righe, 0);
}

// The explosion of every series into its sub-combinations, against a plain enumeration.
TEST(SistemaModifiche, EsplosioneComeRiferimento)
{
    cl_sistema s = sistemaDa({QStringLiteral("9.3.40.7.22"), QStringLiteral("1.2.3.4"), QStringLiteral("80.81")});
    ASSERT_TRUE(s.esplodi(3));
    QStringList atteso;
    const QList<QList<int>> righe = {{9, 3, 40, 7, 22}, {1, 2, 3, 4}, {80, 81}};
    for (const auto &r : righe)
        for (int a = 0; a < r.size(); ++a)
            for (int b = a + 1; b < r.size(); ++b)
                for (int c = b + 1; c < r.size(); ++c)
                    atteso.append(QStringLiteral("%1.%2.%3").arg(r[a], 2, 10, QLatin1Char('0')).arg(r[b], 2, 10, QLatin1Char('0')).arg(r[c], 2, 10, QLatin1Char('0')));
    EXPECT_EQ(serieDi(s), atteso);
}

TEST(SistemaModifiche, AggiungiNumeroSceglieSoloNumeriMancanti)
{
    Sistemi::impostaSeme(12345);
    // Series of 24 numbers of 1..25 drawn among the system's numbers: the only candidate is
    // the missing one, so the draw ends at once and never repeats a number.
    QStringList serie;
    for (int manca = 1; manca <= 25; ++manca) {
        QStringList t;
        for (int n = 1; n <= 25; ++n)
            if (n != manca)
                t.append(QString::number(n));
        serie.append(t.join(QLatin1Char('.')));
    }
    cl_sistema s = sistemaDa(serie);
    s.aggiungiNumero(0, 0, true);
    for (std::int32_t i = 1; i <= s.numeroserie; ++i) {
        EXPECT_EQ(s.numeriSerie(i), 25);
        QSet<int> visti;
        for (int j = 1; j <= 25; ++j)
            visti.insert(s.getNumero(i, j));
        EXPECT_EQ(visti.size(), 25);
    }
    // A series already holding every number of the system has no candidate: it stays as it
    // is (a redraw until a missing number came up never ended here).
    cl_sistema pieni = sistemaDa({QStringLiteral("1.2"), QStringLiteral("1")});
    pieni.aggiungiNumero(0, 0, true);
    EXPECT_EQ(serieDi(pieni), (QStringList{QStringLiteral("01.02"), QStringLiteral("01.02")}));
    // Only the series shorter than the bound get the number.
    cl_sistema c = sistemaDa({QStringLiteral("1.2"), QStringLiteral("3.4.5")});
    c.aggiungiNumero(60, 3, false);
    EXPECT_EQ(serieDi(c), (QStringList{QStringLiteral("01.02.60"), QStringLiteral("03.04.05")}));
    // At 25 numbers "Tutte" adds nothing.
    Sistemi::FinestreSistemi f;
    f.aggiungiNumero = [](Sistemi::SceltaAggiungiNumero &a) {
        EXPECT_FALSE(a.tutteAbilitata);
        EXPECT_FALSE(a.limiteAbilitato);
        a.soloCorte = false;
        return true;
    };
    Finestre ff(f);
    cl_sistema pieno = sistemaDa({serie[0]});
    pieno.aggiungiNumero(0, 0, false);
    EXPECT_FALSE(pieno.AddNumber());
    EXPECT_EQ(pieno.num1max, 25);
}

// A series made longer than every other one shows (and is saved with) all its numbers: the
// texts follow the matrix, not the longest length from before the edit.
TEST(SistemaModifiche, LaSerieAllungataTieneTuttiINumeri)
{
    Sistemi::FinestreSistemi f;
    f.aggiungiNumero = [](Sistemi::SceltaAggiungiNumero &a) {
        a.voce = int(a.numeri.indexOf(QStringLiteral("77"))) + 1;
        a.soloCorte = false;
        return true;
    };
    f.sceltaNumeri = [](QString &testo, int) {
        testo = QStringLiteral("3.4.5.6");
        return true;
    };
    Finestre ff(f);
    const struct
    {
        const char *nome;
        std::function<bool(cl_sistema &)> modifica;
        QStringList attese;
        int lunghezza;
    } casi[] = {
        {"add number", [](cl_sistema &s) { return s.AddNumber(); }, {"01.02.77", "03.77"}, 3},
        {"edit", [](cl_sistema &s) { return s.editFormazione(2); }, {"01.02", "03.04.05.06"}, 4},
    };
    for (const auto &c : casi) {
        TempDataFolder dati;
        cl_sistema s = sistemaDa({QStringLiteral("1.2"), QStringLiteral("3")});
        ASSERT_TRUE(c.modifica(s)) << c.nome;
        EXPECT_EQ(serieDi(s).join(u',').toStdString(), c.attese.join(u',').toStdString()) << c.nome;
        const QString file = dati.file(QStringLiteral("allungato.sis"));
        ASSERT_TRUE(s.salvaSu(file)) << c.nome;
        cl_sistema riletto;
        ASSERT_TRUE(riletto.leggiDa(file)) << c.nome;
        EXPECT_EQ(serieDi(riletto).join(u',').toStdString(), c.attese.join(u',').toStdString()) << c.nome;
        EXPECT_EQ(riletto.num1max, c.lunghezza) << c.nome;
    }
}

// The shuffle keeps the series and reaches every order (a uniform Fisher-Yates).
TEST(SistemaModifiche, DisordinaMescolaTutteLeSerie)
{
    Sistemi::impostaSeme(777);
    std::map<QString, int> ordini;
    for (int prova = 0; prova < 6000; ++prova) {
        cl_sistema s = sistemaDa({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        s.disordina();
        QStringList t = serieDi(s);
        ++ordini[t.join(QLatin1Char(','))];
        t.sort();
        ASSERT_EQ(t, (QStringList{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")}));
    }
    ASSERT_EQ(ordini.size(), 6u);
    for (const auto &[ordine, volte] : ordini)
        EXPECT_NEAR(volte, 1000, 150) << ordine.toStdString();
}

// ---- Import ------------------------------------------------------------------------------

TEST(SistemaImporta, CasiDiTesto)
{
    struct Caso
    {
        std::string_view testo;
        int salto;
        QStringList serie; // empty: the import fails
        QString messaggio; // the start of the one message of a failed import
    };
    const QString nessuna = QStringLiteral("Nessuna formazione da importare: il testo non contiene numeri.");
    QByteArray ventisei;
    for (int x = 1; x <= 26; ++x)
        ventisei += QByteArray::number(x) + ' ';
    const std::string lunga = ventisei.toStdString() + "\r\n";
    using namespace std::string_view_literals;
    const std::vector<Caso> casi = {
        {"1 2 3\r\n4 5 6\r\n", 0, {QStringLiteral("01.02.03"), QStringLiteral("04.05.06")}, {}},
        {"001;10;20;30\r\n", 3, {QStringLiteral("10.20.30")}, {}},
        {"1;;2\r\n", 0, {QStringLiteral("01.02")}, {}},
        {"1,2\r\n\r\n3,4\r\n", 0, {QStringLiteral("01.02"), QStringLiteral("03.04")}, {}},
        {"7\r\n8 9\r\n", 0, {QStringLiteral("07"), QStringLiteral("08.09")}, {}},
        {"1\r2\r3", 0, {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")}, {}},
        {"1-2-3\n4-5\n", 0, {QStringLiteral("01.02.03"), QStringLiteral("04.05")}, {}},
        {" 1,2,3\r\n", 0, {QStringLiteral("01.02.03")}, {}},
        {"0 5 0 6\r\n0 0\r\n", 0, {QStringLiteral("05.06")}, {}},
        // A title, in Latin-1, decides no separator and is no formation.
        {"Sistema ridotto \xe8 garantito\r\n01 02 03\r\n04 05 06\r\n", 0,
         {QStringLiteral("01.02.03"), QStringLiteral("04.05.06")}, {}},
        {"\xef\xbb\xbf" "Sistema \xc3\xa8\r\n1\t2\t3\r\n", 0, {QStringLiteral("01.02.03")}, {}},
        {"\xff\xfe" "S\0\xe8\0\r\0\n\0" "1\0" "2\0 \0" "3\0" "4\0\r\0\n\0" "5\0" "6\0 \0" "7\0"sv, 0,
         {QStringLiteral("12.34"), QStringLiteral("56.07")}, {}},
        {"", 0, {}, nessuna},
        {"\r\n \r\n\t\r\n", 0, {}, nessuna},
        {"Titolo\r\n", 0, {}, nessuna},
        {"\x00\x01\xff\xfe\x80" "abc\r\n\x1a"sv, 0, {}, nessuna},
        {"1,2 3\r\n", 0, {}, QStringLiteral("Riga 1: 1,2 3\r\n")},
        {"1 2 3\r\n4 5 6x\r\n", 0, {}, QStringLiteral("Riga 2: 4 5 6x\r\n")},
        {"5 - 17 - 44\r\n", 0, {QStringLiteral("05.17.44")}, {}},
        {"1,2;4\r\n", 0, {}, QStringLiteral("Riga 1: 1,2;4\r\n")},
        {"Sistema 1\r\n1 2 3\r\n", 0, {}, QStringLiteral("Riga 1: Sistema 1\r\n")},
        {lunga, 0, {}, QStringLiteral("Riga 1: ") + QString::fromStdString(lunga).left(60)
                           + QStringLiteral("...\r\nSono ammessi al massimo 25 numeri.")},
        {"12;95\r\n", 0, {}, QStringLiteral("Riga 1: 12;95\r\nNon sono ammessi numeri maggiori di 90.")},
        {"1;99999\r\n", 0, {}, QStringLiteral("Riga 1: 1;99999\r\nNon sono ammessi numeri maggiori di 90.")},
        {"4 5 4\r\n", 0, {}, QStringLiteral("Riga 1: 4 5 4\r\nLa formazione contiene numeri ripetuti.")},
        // A system file chosen by mistake: its binary counts shown as '?'.
        {"\x03\0\0\0\x08\0" "01.02.03\x0b\0" "10.20.30.40\0\0"sv, 0, {},
         QStringLiteral("Riga 1: ??????01.02.03??10.20.30.40??\r\n")},
    };
    TempDataFolder cartella;
    for (const Caso &c : casi) {
        SCOPED_TRACE(QString::fromLatin1(QByteArray(c.testo.data(), qsizetype(c.testo.size()))).toStdString());
        const QString file = cartella.file(QStringLiteral("importa.txt"));
        ASSERT_TRUE(SafeFile::save(file, QByteArray(c.testo.data(), qsizetype(c.testo.size()))));
        Sistemi::FinestreSistemi f;
        f.importa = [&](Sistemi::SceltaImporta &s) {
            s.risposta = 1;
            s.file = file;
            s.salto = c.salto;
            return true;
        };
        Finestre ff(f);
        CatturaAvvisi avvisi;
        cl_sistema s;
        const bool riuscita = s.ImportaDaTesto(false);
        QStringList testi;
        for (const Avvisi::Messaggio &m : avvisi.messaggi)
            testi.append(m.testo);
        EXPECT_EQ(riuscita, !c.serie.isEmpty());
        if (riuscita) {
            EXPECT_EQ(serieDi(s), c.serie);
            EXPECT_TRUE(testi.isEmpty()) << testi.join(QLatin1Char('|')).toStdString();
            continue;
        }
        EXPECT_EQ(testi.size(), 1) << testi.join(QLatin1Char('|')).toStdString();
        if (testi.isEmpty())
            continue;
        EXPECT_TRUE(testi[0].startsWith(c.messaggio)) << testi[0].toStdString();
        if (c.messaggio != nessuna) {
            EXPECT_TRUE(testi[0].endsWith(QStringLiteral("Importazione non riuscita. Verificare il formato del file "
                                                           "e indicare correttamente i parametri.")));
        }
    }
    // The clipboard, the same way.
    Sistemi::FinestreSistemi f;
    f.importa = [](Sistemi::SceltaImporta &s) {
        s.risposta = 2;
        return true;
    };
    f.appunti = [] { return QStringLiteral("1-2-3\r\n4-5"); };
    Finestre ff(f);
    cl_sistema s;
    ASSERT_TRUE(s.ImportaDaTesto(false));
    EXPECT_EQ(serieDi(s), (QStringList{QStringLiteral("01.02.03"), QStringLiteral("04.05")}));
}

// Random files of titles, blank lines and formations written with one separator, some with one
// bad line: the good ones read whole and in order, a bad one refused naming its line.
TEST(SistemaImporta, FileCasualiLettiPerIntero)
{
    Sistemi::impostaSeme(4242);
    const auto caso = [](int a, int b) { return int(modMersenne::CasualeLong(a, b)); };
    const QStringList separatori = {QStringLiteral(" "), QStringLiteral(","), QStringLiteral(";"), QStringLiteral("\t"),
                                    QStringLiteral("-"), QStringLiteral("."), QStringLiteral(" - "), QStringLiteral(", ")};
    const QStringList titoli = {QStringLiteral("Sistema ridotto \u00e8 garantito"), QStringLiteral("Colonne:"),
                                QStringLiteral("   "), QString(), QStringLiteral("fine")};
    const QStringList guasti = {QStringLiteral("12x"), QStringLiteral("3 4"), QStringLiteral("-7"), QStringLiteral("91")};
    const QStringList capi = {QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r")};
    TempDataFolder cartella;
    const QString file = cartella.file(QStringLiteral("casuale.txt"));
    int letti = 0;
    int rifiutati = 0;
    for (int prova = 0; prova < 300; ++prova) {
        const QString sep = separatori[caso(0, int(separatori.size()) - 1)];
        const QString capo = capi[caso(0, 2)];
        QStringList righe;
        QStringList attese;
        int rigaGuasta = 0;
        const int quanteRighe = caso(1, 12);
        for (int r = 0; r < quanteRighe; ++r) {
            if (caso(0, 3) == 0) {
                righe.append(titoli[caso(0, int(titoli.size()) - 1)]);
                continue;
            }
            std::vector<int> numeri;
            const int quanti = caso(1, 25);
            while (int(numeri.size()) < quanti)
                if (const int x = caso(1, 90); std::find(numeri.begin(), numeri.end(), x) == numeri.end())
                    numeri.push_back(x);
            QStringList scritti;
            QStringList attesi;
            for (int x : numeri) {
                scritti.append((caso(0, 1) ? QStringLiteral("0") : QString()) + QString::number(x));
                attesi.append(QStringLiteral("%1").arg(x, 2, 10, QLatin1Char('0')));
            }
            // A bad piece in one line out of ten, past the line that gives the separator, when
            // the separator leaves it bad.
            if (rigaGuasta == 0 && !attese.isEmpty() && caso(0, 9) == 0) {
                const QString g = guasti[caso(0, int(guasti.size()) - 1)];
                if (!(g.contains(QLatin1Char(' ')) && sep.contains(QLatin1Char(' ')))
                    && !(g.startsWith(QLatin1Char('-')) && sep.contains(QLatin1Char('-')))) {
                    scritti.insert(caso(0, int(scritti.size())), g);
                    rigaGuasta = int(righe.size()) + 1;
                }
            }
            righe.append(scritti.join(sep));
            attese.append(attesi.join(QLatin1Char('.')));
        }
        const QString testo = righe.join(capo);
        SCOPED_TRACE(testo.toStdString());
        ASSERT_TRUE(SafeFile::save(file, Ansi::encode(testo)));
        Sistemi::FinestreSistemi f;
        f.importa = [&](Sistemi::SceltaImporta &s) {
            s.risposta = 1;
            s.file = file;
            return true;
        };
        Finestre ff(f);
        Messaggi m;
        cl_sistema s;
        const bool riuscita = s.ImportaDaTesto(false);
        if (rigaGuasta > 0 || attese.isEmpty()) {
            EXPECT_FALSE(riuscita);
            ASSERT_EQ(m.testi.size(), 1) << m.testi.join(QLatin1Char('|')).toStdString();
            if (rigaGuasta > 0) {
                ++rifiutati;
                EXPECT_TRUE(m.testi[0].startsWith(QStringLiteral("Riga %1: ").arg(rigaGuasta))) << m.testi[0].toStdString();
            }
            continue;
        }
        EXPECT_TRUE(riuscita);
        EXPECT_TRUE(m.testi.isEmpty()) << m.testi.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(serieDi(s), attese);
        ++letti;
    }
    EXPECT_GT(letti, 100);
    EXPECT_GT(rifiutati, 30);
}

// ---- Cost and listing --------------------------------------------------------------------

TEST(SistemaCosto, SuperEnalottoELotto)
{
    TempDataFolder cartella;
    Principale::ScriviIni(QStringLiteral("Generale"), QStringLiteral("ColonnaSE"), QStringLiteral("1"));
    cl_sistema se = sistemaDa({QStringLiteral("1.2.3.4.5.6"), QStringLiteral("7.8.9.10.11.12"),
                               QStringLiteral("1.2.3.4.5.6.7.8"), QStringLiteral("1.2.3")});
    EXPECT_EQ(se.calcolaCosto(true), 30 * Vb::kCurrencyScale);

    Principale::ScriviIni(QStringLiteral("Stampa"), QStringLiteral("Poste1.3"), QStringLiteral("1"));
    Principale::ScriviIni(QStringLiteral("Stampa"), QStringLiteral("Poste2.3"), QStringLiteral("1"));
    Principale::ScriviIni(QStringLiteral("Stampa"), QStringLiteral("Poste3.3"), QStringLiteral("0,5"));
    Principale::ScriviIni(QStringLiteral("Stampa"), QStringLiteral("Poste6.3"), QStringLiteral("7"));
    cl_sistema lotto = sistemaDa({QStringLiteral("1.2.3"), QStringLiteral("1.2.3.4.5.6.7.8.9.10.11")});
    EXPECT_EQ(lotto.calcolaCosto(false), 25000);
}

TEST(SistemaTabulato, VociEColonne)
{
    QStringList serie;
    for (int i = 1; i <= 120; ++i)
        serie.append(QStringLiteral("05.12.33"));
    const cl_sistema s = sistemaDa(serie);
    const QStringList una = s.righeTabulato(false);
    ASSERT_EQ(una.size(), 120);
    EXPECT_EQ(una[0], QStringLiteral("[  1] 05.12.33"));

    // Ten entries of width 13: 5 a line, 2 rows, gap (76 - 65) / 4 = 2.75 -> 3 blanks.
    QStringList dieci;
    for (int i = 1; i <= 10; ++i)
        dieci.append(QStringLiteral("01.02.03"));
    const cl_sistema d = sistemaDa(dieci);
    const QStringList righe = d.righeTabulato(true);
    ASSERT_EQ(righe.size(), 2);
    EXPECT_TRUE(righe[0].startsWith(QStringLiteral("[ 1] 01.02.03   [ 3] 01.02.03   [ 5]")));
    EXPECT_EQ(righe[1].count(QLatin1Char('[')), 5);

    // Entries longer than a line: one a line.
    QStringList lunghe = {QStringLiteral("1.2.3.4.5.6.7.8.9.10.11.12.13.14.15.16.17.18.19.20.21.22.23.24.25")};
    const cl_sistema l = sistemaDa(lunghe);
    EXPECT_EQ(l.righeTabulato(true).size(), 1);
}

} // namespace modifichesistema_test
