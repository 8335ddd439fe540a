#include "sistemiprova.h"

#include "../filter/filtroprove.h"

#include <systems/copertura.h>
#include <systems/databasematrici.h>
#include <systems/esportasistema.h>
#include <systems/filesistema.h>
#include <systems/operazionisistemi.h>
#include <systems/testformazione.h>

#include <core/combinatoria.h>
#include <core/impostazioni.h>
#include <core/poste.h>
#include <core/premi.h>
#include <filter/cl_filtro.h>
#include <filter/finestrefiltro.h>
#include <platform/ansicodec.h>
#include <platform/progress.h>
#include <platform/safefile.h>
#include <support/tempdatafolder.h>
#include <support/testpaths.h>
#include "support/escalpasso.h"
#include <usertables/cl_tabelle.h>

#include <QFile>
#include <QTextStream>

#include <map>
#include <set>

#include <gtest/gtest.h>

namespace operazionisistemi_test {

using namespace sistemiprova;
using Op = OperazioniSistemi::Operazione;

QStringList esegui(const QStringList &a, const QStringList &b, Op op)
{
    const auto r = OperazioniSistemi::esegui(sistemaDa(a), sistemaDa(b), op, NullProgress::instance());
    return r ? serieDi(*r) : QStringList{QStringLiteral("<rifiutata>")};
}

TEST(SistemaOperazioni, CasiDellaTabella)
{
    const QStringList a = {QStringLiteral("01.02"), QStringLiteral("03.04")};
    const QStringList b = {QStringLiteral("03.04"), QStringLiteral("05.06")};
    struct Caso
    {
        Op op;
        QStringList atteso;
    };
    const std::vector<Caso> casi = {
        {Op::AND, {QStringLiteral("03.04")}},
        {Op::OR, {QStringLiteral("01.02"), QStringLiteral("03.04"), QStringLiteral("05.06")}},
        {Op::XOR, {QStringLiteral("01.02"), QStringLiteral("05.06")}},
        {Op::Fusione, {QStringLiteral("01.02.03.04"), QStringLiteral("03.04.05.06")}},
        {Op::Combinazione,
         {QStringLiteral("01.02.03.04"), QStringLiteral("01.02.05.06"), QStringLiteral("03.04"),
          QStringLiteral("03.04.05.06")}},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(esegui(a, b, c.op), c.atteso) << int(c.op);

    EXPECT_EQ(esegui({QStringLiteral("02.01")}, {QStringLiteral("01.02")}, Op::AND), QStringList());
    EXPECT_EQ(esegui({QStringLiteral("02.01")}, {QStringLiteral("01.02")}, Op::XOR),
              (QStringList{QStringLiteral("02.01"), QStringLiteral("01.02")}));
    EXPECT_EQ(esegui({QStringLiteral("02.01")}, {QStringLiteral("01.02")}, Op::OR), QStringList{QStringLiteral("01.02")});

    const QStringList tre = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    const QStringList cinque = {QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                                QStringLiteral("8")};
    EXPECT_EQ(esegui(tre, cinque, Op::Fusione),
              (QStringList{QStringLiteral("01.04"), QStringLiteral("02.05"), QStringLiteral("03.06"),
                           QStringLiteral("07"), QStringLiteral("08")}));

    Messaggi m;
    EXPECT_EQ(esegui({QStringLiteral("1.2.3.4.5.6")}, {QStringLiteral("7.8.9.10.11")}, Op::Combinazione),
              QStringList{QStringLiteral("<rifiutata>")});
    EXPECT_EQ(m.testi.size(), 1);
    EXPECT_EQ(esegui({QStringLiteral("1.2.3.4.5")}, {QStringLiteral("7.8.9.10.11")}, Op::Combinazione).size(), 1);
}

// Combinazione grows as the product of the two systems: Esc part way gives no system, and says so.
TEST(SistemaOperazioni, CombinazioneFermataConEsc)
{
    QStringList a, b;
    for (int x = 1; x <= 40; ++x)
        for (int y = x + 1; y <= 40; ++y) {
            a << QStringLiteral("%1.%2").arg(x).arg(y);
            b << QStringLiteral("%1.%2").arg(x + 45).arg(y + 45);
        }
    // Two long systems, and one series beside a long system.
    for (const QStringList &primo : {a, QStringList{QStringLiteral("1.2")}}) {
        Messaggi m;
        EscAlPasso esc(2);
        EXPECT_FALSE(OperazioniSistemi::esegui(sistemaDa(primo), sistemaDa(b), Op::Combinazione, esc)) << primo.size();
        ASSERT_EQ(m.testi.size(), 1);
        EXPECT_TRUE(m.testi[0].startsWith(QStringLiteral("Elaborazione interrotta dall'utente.")));
    }
}

// OR against a plain rule: each distinct set once, at its first place, over a big system
// with many repeats (the union used to rescan from the start after every removal).
TEST(SistemaOperazioni, OrComeRiferimento)
{
    QStringList a, b;
    for (int i = 0; i < 1500; ++i) {
        a.append(QStringLiteral("%1.%2").arg(1 + (i * 7) % 40).arg(41 + (i * 11) % 30));
        b.append(QStringLiteral("%1.%2").arg(41 + (i * 13) % 30).arg(1 + (i * 3) % 40));
    }
    QStringList atteso;
    std::set<std::pair<int, int>> visti;
    for (const QString &t : a + b) {
        const QStringList p = t.split(QLatin1Char('.'));
        const int x = p[0].toInt(), y = p[1].toInt();
        const auto chiave = std::make_pair(std::min(x, y), std::max(x, y));
        if (visti.insert(chiave).second)
            atteso.append(QStringLiteral("%1.%2").arg(chiave.first, 2, 10, QLatin1Char('0')).arg(chiave.second, 2, 10, QLatin1Char('0')));
    }
    EXPECT_EQ(esegui(a, b, Op::OR), atteso);
}

TEST(SistemaOperazioni, ComandoIntero)
{
    TempDataFolder cartella;
    const QString secondo = cartella.file(QStringLiteral("secondo.sis"));
    cl_sistema b = sistemaDa({QStringLiteral("03.04"), QStringLiteral("05.06")});
    ASSERT_TRUE(b.salvaSu(secondo));
    const cl_sistema a = sistemaDa({QStringLiteral("01.02"), QStringLiteral("03.04")});
    for (const int risposta : {int(Sistemi::Si), int(Sistemi::No)}) {
        Sistemi::FinestreSistemi f = risposte(risposta, {0});
        f.dialogoApri = [&](const QString &, const QString &, const QString &) { return secondo; };
        QString domanda;
        f.domanda = [&](const QString &, const QString &t, Sistemi::Pulsanti, Sistemi::IconaDomanda) {
            domanda = t;
            return risposta;
        };
        Finestre ff(f);
        QStringList aperto;
        const bool r = OperazioniSistemi::OperazioniSistemi(a, [&](cl_sistema &&s) { aperto = serieDi(s); });
        EXPECT_EQ(r, risposta == Sistemi::Si);
        EXPECT_EQ(aperto, risposta == Sistemi::Si ? QStringList{QStringLiteral("03.04")} : QStringList());
        EXPECT_TRUE(domanda.contains(QStringLiteral("E' stato generato un sistema risultante contenente 1 formazioni.")));
    }
}

// ---- Coverage ----------------------------------------------------------------------------

TEST(SistemaCopertura, RapportoDiDueSerie)
{
    const cl_sistema s = sistemaDa({QStringLiteral("01.02.03"), QStringLiteral("01.02.04")});
    const QStringList righe = Ansi::decode(Copertura::rapporto(s, 2, NullProgress::instance())).split(QStringLiteral("\r\n"));
    const QStringList attese = {
        QStringLiteral("1\t01.02\t2\t33,33 %"), QStringLiteral("2\t01.03\t1\t16,67 %"),
        QStringLiteral("3\t01.04\t1\t16,67 %"), QStringLiteral("4\t02.03\t1\t16,67 %"),
        QStringLiteral("5\t02.04\t1\t16,67 %"), QStringLiteral("6\t03.04\t0\t0,00 %"),
        QString(), QStringLiteral("Numero numeri del sistema: 4"), QStringLiteral("Coppie totali: 6"),
        QStringLiteral("Coppie coperte: 5"), QStringLiteral("Coppie non coperte: 1"), QString(),
        QStringLiteral("Somma frequenze: 6"), QString()};
    ASSERT_EQ(righe.size(), 5 + attese.size());
    EXPECT_TRUE(righe[0].startsWith(QStringLiteral("Coppie - ")));
    EXPECT_EQ(righe[1], QString());
    EXPECT_EQ(righe[3], QStringLiteral("Pos.\tCoppia\tFreq.\tFreq.%"));
    EXPECT_EQ(righe[4], QString(30, QLatin1Char('=')));
    EXPECT_EQ(righe.mid(5), attese);

    const cl_sistema o = sistemaDa({QStringLiteral("10.20"), QStringLiteral("05.20")});
    const QStringList r2 = Ansi::decode(Copertura::rapporto(o, 2, NullProgress::instance())).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(r2[5].startsWith(QStringLiteral("1\t10.20\t")));
    EXPECT_TRUE(r2[6].startsWith(QStringLiteral("2\t10.05\t")));
    EXPECT_TRUE(r2[7].startsWith(QStringLiteral("3\t20.05\t")));
    const QStringList r1 = Ansi::decode(Copertura::rapporto(o, 1, NullProgress::instance())).split(QStringLiteral("\r\n"));
    EXPECT_EQ(r1[5], QStringLiteral("1\t10\t1\t25,00 %"));
    EXPECT_EQ(r1[6], QStringLiteral("2\t20\t2\t50,00 %"));

    EXPECT_EQ(Copertura::tipi(sistemaDa({QStringLiteral("1.2")})),
              (QStringList{QStringLiteral("Numeri Singoli"), QStringLiteral("Coppie")}));
    EXPECT_EQ(Copertura::tipi(sistemaDa({QStringLiteral("1")})), QStringList{QStringLiteral("Numeri Singoli")});
}

// A number in more than 32,767 series is counted whole (a 16-bit counter wrapped).
TEST(SistemaCopertura, ContatoriOltreSedici)
{
    cl_sistema s;
    for (int i = 0; i < 40000; ++i)
        s.addFormazioneSil(i % 2 ? QStringLiteral("1.2") : QStringLiteral("1"), false);
    s.ricalcola();
    std::uint64_t totale = 0;
    const auto c = Copertura::conta(s, 1, &totale);
    EXPECT_EQ(c[0], 40000u);
    EXPECT_EQ(totale, 60000u);
    const QStringList righe = Ansi::decode(Copertura::rapporto(s, 1, NullProgress::instance())).split(QStringLiteral("\r\n"));
    EXPECT_EQ(righe[5], QStringLiteral("1\t1\t40000\t66,67 %"));
}

// Systems of real draws: the first 600 Lotto wheels-draws, each series the first 1..6 numbers.
cl_sistema sistemaReale(int quante, int lunghezzaMassima)
{
    QFile f(TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt")));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&f);
    cl_sistema s;
    int riga = 0;
    while (!in.atEnd() && riga < quante) {
        const QStringList c = in.readLine().split(QLatin1Char('\t'));
        if (c.size() < 7)
            continue;
        const int l = 1 + riga % lunghezzaMassima;
        QStringList numeri = c.mid(2, std::min(l, 5));
        // Lengths above 5 take numbers of the next draw's same wheel shape: add 90 - n.
        while (numeri.size() < l) {
            const int extra = 91 - c[2 + numeri.size() - 5].toInt();
            if (numeri.contains(QString::number(extra)))
                break;
            numeri.append(QString::number(extra));
        }
        s.addFormazioneSil(numeri.join(QLatin1Char('.')), false);
        ++riga;
    }
    s.ricalcola();
    return s;
}

TEST(SistemaCopertura, ContatoriComeConteggioPerCombinazione)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    const cl_sistema s = sistemaReale(600, 7);
    ASSERT_EQ(s.numeroserie, 600);
    for (int k = 1; k <= 3; ++k) {
        std::uint64_t totale = 0;
        const auto contatori = Copertura::conta(s, k, &totale);
        const int n = s.numeronumeri;
        // Brute force: every combination of real numbers, checked against every series.
        std::vector<std::set<int>> serie(std::size_t(s.numeroserie) + 1);
        std::uint64_t totaleAtteso = 0;
        for (std::int32_t i = 1; i <= s.numeroserie; ++i) {
            for (int j = 1; j <= s.num1max; ++j)
                if (s.getNumero(i, j))
                    serie[std::size_t(i)].insert(s.getNumero(i, j));
            totaleAtteso += std::uint64_t(Principale::Combinazioni(int(serie[std::size_t(i)].size()), k));
        }
        EXPECT_EQ(totale, totaleAtteso);
        std::size_t indice = 0;
        std::vector<int> x(static_cast<std::size_t>(k));
        std::function<void(int, int)> scorri = [&](int t, int da) {
            if (t == k) {
                std::vector<int> reali;
                for (int v : x)
                    reali.push_back(*s.NormToReale(v));
                std::uint32_t atteso = 0;
                for (std::size_t i = 1; i < serie.size(); ++i) {
                    bool tutti = true;
                    for (int r : reali)
                        tutti = tutti && serie[i].count(r);
                    atteso += tutti;
                }
                std::vector<int> ordinati = x;
                std::sort(ordinati.begin(), ordinati.end());
                EXPECT_EQ(contatori[std::size_t(Copertura::rango(ordinati.data(), k) - 1)], atteso);
                ++indice;
                return;
            }
            for (int v = da; v <= n; ++v) {
                x[std::size_t(t)] = v;
                scorri(t + 1, v + 1);
            }
        };
        scorri(0, 1);
        EXPECT_EQ(indice, contatori.size());
    }
}

// ---- Formation test ----------------------------------------------------------------------

TEST(SistemaTestFormazione, CasoDelloLottoEGiocabilita)
{
    TempDataFolder cartella;
    Principale::Poste().fill(0);
    const cl_sistema s = sistemaDa({QStringLiteral("01.02.03"), QStringLiteral("04.05.06")});
    TestFormazione::RegoleGioco lotto{0, 90, 1, 10, 1, 5, QStringLiteral("Lotto Italiano")};
    const QList<std::int16_t> f = {3, 1, 2, 4};
    const auto e = TestFormazione::conta(s, lotto, f, NullProgress::instance());
    EXPECT_EQ(e.frequenza[1], 3);
    EXPECT_EQ(e.frequenza[2], 1);
    EXPECT_EQ(e.frequenza[3], 0);
    EXPECT_EQ(e.indovinati[1], 2);
    EXPECT_EQ(e.indovinati[2], 1);
    for (int x = 1; x <= 5; ++x) {
        EXPECT_EQ(e.spesa[std::size_t(x)], 0);
        EXPECT_EQ(e.vincita[std::size_t(x)], 0);
    }
    Principale::ImpostaPosta(2, 3, Vb::kCurrencyScale);
    const auto e3 = TestFormazione::conta(sistemaDa({QStringLiteral("1.2.3")}), lotto, {3, 1, 2, 3},
                                          NullProgress::instance());
    EXPECT_EQ(e3.vincita[2], Vb::toCurrency(Vb::Round(3 * Principale::PremioLotto(2, 3) * 0.92, 4)));

    TestFormazione::RegoleGioco vca{4, 40, 5, 5, 2, 5, QStringLiteral("VinciCasa")};
    EXPECT_EQ(TestFormazione::verificaGiocabilita(sistemaDa({QStringLiteral("1.2.3.4.41")}), vca),
              QStringLiteral("Il sistema contiene numeri maggiori di 40, quindi formazioni non giocabili al VinciCasa."));
    EXPECT_EQ(TestFormazione::verificaGiocabilita(sistemaDa({QStringLiteral("1.2.3.4")}), vca),
              QStringLiteral("Il sistema contiene formazioni con meno di 5 numeri, non giocabili al VinciCasa."));
    EXPECT_EQ(TestFormazione::verificaGiocabilita(sistemaDa({QStringLiteral("1.2.3.4.5.6.7.8.9.10.11")}), lotto),
              QStringLiteral("Il sistema contiene formazioni con più di 10  numeri, non giocabili al Lotto Italiano."));
}

TEST(SistemaTestFormazione, ComeConteggioDiretto)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    TempDataFolder cartella;
    const cl_sistema s = sistemaReale(700, 8);
    for (int sorte = 1; sorte <= 5; ++sorte)
        for (int l = sorte; l <= 10; ++l)
            Principale::ImpostaPosta(sorte, l, Vb::toCurrency(0.5 * sorte));
    const QList<std::int16_t> f = {10, 3, 17, 22, 45, 51, 60, 71, 80, 88, 90};
    TestFormazione::RegoleGioco lotto{0, 90, 1, 10, 1, 5, QStringLiteral("Lotto Italiano")};
    const auto e = TestFormazione::conta(s, lotto, f, NullProgress::instance());
    TestFormazione::RegoleGioco se{1, 90, 1, 19, 2, 6, QStringLiteral("SuperEnalotto")};
    const auto e2 = TestFormazione::conta(s, se, f, NullProgress::instance());
    std::array<std::int64_t, 6> freq{};
    std::array<std::int32_t, 23> perH{};
    std::array<Vb::Currency, 6> spesa{};
    for (std::int32_t i = 1; i <= s.numeroserie; ++i) {
        std::vector<int> numeri;
        for (int j = 1; j <= s.num1max; ++j)
            if (s.getNumero(i, j))
                numeri.push_back(s.getNumero(i, j));
        int h = 0;
        for (int n : numeri)
            h += f.mid(1).contains(std::int16_t(n));
        EXPECT_EQ(e.indovinati[std::size_t(i)], h);
        ++perH[std::size_t(h)];
        // Every subset of the series whose numbers were all drawn, counted one by one.
        const int l = int(numeri.size());
        for (int maschera = 1; maschera < (1 << l); ++maschera) {
            int quanti = 0;
            bool tutti = true;
            for (int b = 0; b < l; ++b) {
                if (maschera & (1 << b)) {
                    ++quanti;
                    tutti = tutti && f.mid(1).contains(std::int16_t(numeri[std::size_t(b)]));
                }
            }
            if (tutti && quanti <= 5)
                ++freq[std::size_t(quanti)];
        }
        for (int sorte = 1; sorte <= 5; ++sorte)
            spesa[std::size_t(sorte)] += sorte <= l ? Vb::toCurrency(0.5 * sorte) : 0;
    }
    for (int sorte = 1; sorte <= 5; ++sorte) {
        EXPECT_EQ(e.frequenza[std::size_t(sorte)], freq[std::size_t(sorte)]) << sorte;
        EXPECT_EQ(e.spesa[std::size_t(sorte)], spesa[std::size_t(sorte)]) << sorte;
    }
    for (int h = 0; h <= 22; ++h)
        EXPECT_EQ(e2.serieConIndovinati[std::size_t(h)], perH[std::size_t(h)]) << h;
}

// ---- Filter ------------------------------------------------------------------------------

CondizioneFiltro sommaTra(int minimo, int massimo, int fino)
{
    CondizioneFiltro c = filtroprove::condizioneAperta(4);
    c.IntervalliMin[1] = minimo;
    c.IntervalliMax[1] = massimo;
    for (int n = 1; n <= fino; ++n)
        c.NumeriScelti[std::size_t(n)] = true;
    return c;
}

TEST(SistemaFiltro, TieneLeSerieCheIlFiltroAccetta)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    TempDataFolder cartella;
    cl_sistema s = sistemaReale(800, 6);
    cl_filtro filtro;
    filtro.Gruppi[1].TipoLegame = LegameAND;
    filtro.aggiungiCondizione(1, sommaTra(100, 220, 90));
    filtro.aggiungiCondizione(1, sommaTra(0, 60, 45));
    const QString file = cartella.file(QStringLiteral("prova.cdz"));
    ASSERT_TRUE(filtro.salvaSu(file));
    QStringList attese;
    for (std::int32_t i = 1; i <= s.numeroserie; ++i) {
        int tutte = 0, basse = 0;
        for (int j = 1; j <= s.num1max; ++j) {
            const int n = s.getNumero(i, j);
            tutte += n;
            basse += n <= 45 ? n : 0;
        }
        if (tutte >= 100 && tutte <= 220 && basse <= 60)
            attese.append(s.getStringa(i));
    }
    ASSERT_GT(attese.size(), 50);
    ASSERT_LT(attese.size(), 750);
    Filtri::FinestreFiltro ff;
    ff.dialogoApri = [&](const QString &, const QString &, const QString &) { return file; };
    Filtri::impostaFinestre(ff);
    {
        // Esc part way: the system stays whole, with the notice.
        const QStringList intere = serieDi(s);
        const bool salvato = s.salvato;
        Messaggi m;
        EscAlPasso esc(3);
        EXPECT_FALSE(s.doFiltra());
        EXPECT_EQ(serieDi(s), intere);
        EXPECT_EQ(s.salvato, salvato);
        ASSERT_EQ(m.testi.size(), 1);
        EXPECT_TRUE(m.testi[0].startsWith(QStringLiteral("Elaborazione interrotta dall'utente.")));
    }
    ASSERT_TRUE(s.doFiltra());
    Filtri::impostaFinestre({});
    EXPECT_EQ(serieDi(s), attese);
    EXPECT_FALSE(s.salvato);
    // No filter chosen: nothing changes.
    const QStringList prima = serieDi(s);
    EXPECT_FALSE(s.doFiltra());
    EXPECT_EQ(serieDi(s), prima);
}

// ---- Matrix database and exports ---------------------------------------------------------

TEST(SistemaMatrici, LimiteTipoCostoComplementare)
{
    EXPECT_EQ(DatabaseMatrici::modello({0, 10, 3, 5}), QStringLiteral("??100305*.kvs"));
    EXPECT_EQ(DatabaseMatrici::modello({6, 10, 0, 0}), QStringLiteral("0610????*.kvs"));
    EXPECT_DOUBLE_EQ(DatabaseMatrici::LimiteInferiore(10, 6, 3, 4), 1.75);
    EXPECT_EQ(DatabaseMatrici::limiteMostrato(1.75), 2);
    EXPECT_EQ(DatabaseMatrici::limiteMostrato(2.0), 2);
    EXPECT_EQ(DatabaseMatrici::LimiteInferiore(10, 6, 4, 3), 0);
    EXPECT_EQ(DatabaseMatrici::complementare(10, 6, 3, 4), QStringLiteral("10,4,3,6"));
    EXPECT_EQ(DatabaseMatrici::complementare(10, 10, 3, 4), QStringLiteral("-"));
    EXPECT_TRUE(DatabaseMatrici::VerificaTDesign(7, 7, 3, 2));
    EXPECT_FALSE(DatabaseMatrici::VerificaTDesign(7, 8, 3, 2));
    TempDataFolder cartella;
    Principale::Poste().fill(0);
    Principale::ImpostaPosta(1, 3, Vb::kCurrencyScale);
    Principale::ImpostaPosta(2, 3, 2 * Vb::kCurrencyScale);
    Principale::ImpostaPosta(3, 3, 5000);
    EXPECT_EQ(DatabaseMatrici::costo(4, 3, false, 0), 4 * 35000);
    EXPECT_EQ(DatabaseMatrici::costo(4, 12, false, 0), 0);
    EXPECT_EQ(DatabaseMatrici::costo(4, 12, true, 5000), 20000);
}

TEST(SistemaMatrici, ElencoEAutore)
{
    TempDataFolder cartella;
    // Only the matrices written here: the ones a new data folder ships are left out.
    const QString dir = cartella.file(QStringLiteral("Sistemi"));
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    const auto scrivi = [&](int v, int k, int g, int i, int n, const QString &autore) {
        MatriceRidotta m;
        m.numeri = std::uint8_t(v);
        m.lunghezza = std::uint8_t(k);
        m.garanzia = std::uint8_t(g);
        m.indovinati = std::uint8_t(i);
        m.numerocolonne = n;
        m.sviluppo = MatriceSviluppo(n, k);
        for (int s = 1; s <= n; ++s)
            for (int p = 1; p <= k; ++p)
                m.sviluppo.at(s, p) = std::uint8_t((s + p) % v + 1);
        m.autore = FileSistema::adattaAutore(autore);
        const QString p = dir + QLatin1Char('/') + FileSistema::nomeMatrice(v, k, g, i);
        EXPECT_TRUE(SafeFile::save(p, FileSistema::scriviKvs(m)));
        return p;
    };
    const QString a = scrivi(10, 6, 3, 4, 2, QStringLiteral(" Rossi "));
    scrivi(10, 6, 2, 2, 3, QStringLiteral("Bianchi"));
    scrivi(12, 5, 2, 2, 3, QString());
    ASSERT_TRUE(SafeFile::save(dir + QStringLiteral("/10060204.kvs"), QByteArray("rotto")));
    // A column count of 2^31 - 1 with no body is left out like any damaged file.
    ASSERT_TRUE(SafeFile::save(dir + QStringLiteral("/10060205.kvs"),
                               QByteArray::fromHex("0200ffffff7f060a0602" "02ffffff7f0200"
                                                   "00000080000000000700000000000000")
                                   + QByteArray(30, ' ')));
    const auto tutte = DatabaseMatrici::elenca(dir, {0, 0, 0, 0}, NullProgress::instance());
    EXPECT_EQ(tutte.size(), 3);
    const auto sei = DatabaseMatrici::elenca(dir, {0, 6, 0, 0}, NullProgress::instance());
    ASSERT_EQ(sei.size(), 2);
    EXPECT_EQ(sei[0].autore, QStringLiteral("Bianchi"));
    EXPECT_EQ(sei[1].autore, QStringLiteral("Rossi"));
    EXPECT_EQ(sei[1].n, 2);
    EXPECT_EQ(DatabaseMatrici::elenca(dir, {10, 6, 3, 4}, NullProgress::instance()).size(), 1);
    EXPECT_EQ(DatabaseMatrici::ContaFileMatrici(dir), 5);

    QByteArray prima;
    ASSERT_TRUE(SafeFile::load(a, &prima));
    ASSERT_TRUE(DatabaseMatrici::modificaAutore(a, QString(40, QLatin1Char('z'))));
    QByteArray dopo;
    ASSERT_TRUE(SafeFile::load(a, &dopo));
    ASSERT_EQ(dopo.size(), prima.size());
    EXPECT_EQ(dopo.left(prima.size() - 30), prima.left(prima.size() - 30));
    EXPECT_EQ(dopo.right(30), QByteArray(30, 'z'));
}

TEST(SistemaEsporta, MatriceEGaranzie)
{
    const cl_sistema s = sistemaDa({QStringLiteral("01.02.03"), QStringLiteral("01.02.04"), QStringLiteral("01.03.04"),
                                    QStringLiteral("02.03.04")});
    EXPECT_EQ(EsportaSistema::verificaMatrice(s), QString());
    const auto g = EsportaSistema::leggiGaranzia(QStringLiteral("2,3"), 3);
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(FileSistema::nomeMatrice(s.numeronumeri, s.num1max, g->first, g->second), QStringLiteral("04030203.kvs"));
    for (const char *no : {"3,2", "4,4", "2", "2,3,4", "0,3"})
        EXPECT_FALSE(EsportaSistema::leggiGaranzia(QString::fromLatin1(no), 3).has_value()) << no;
    EXPECT_TRUE(EsportaSistema::verificaMatrice(sistemaDa({QStringLiteral("1.2.4")})).endsWith(QStringLiteral("da 1 a 3")));
    EXPECT_TRUE(EsportaSistema::verificaMatrice(sistemaDa({QStringLiteral("1.2.3"), QStringLiteral("1.2.3.4")}))
                    .contains(QStringLiteral("lunghezza diversa")));

    TempDataFolder cartella;
    const QString p = cartella.file(FileSistema::nomeMatrice(4, 3, 2, 3));
    ASSERT_TRUE(SafeFile::save(p, FileSistema::scriviKvs(EsportaSistema::matrice(s, 2, 3, QStringLiteral("io")))));
    cl_sistema letto;
    ASSERT_TRUE(letto.leggiDa(p));
    EXPECT_EQ(serieDi(letto), serieDi(s));
    EXPECT_EQ(letto.getSvilMatrix(), s.getSvilMatrix());

    const cl_sistema c = sistemaDa({QStringLiteral("05.10"), QStringLiteral("10.20")});
    const auto f = EsportaSistema::frequenze(c);
    EXPECT_EQ(f, (QList<std::pair<int, std::int32_t>>{{5, 1}, {10, 2}, {20, 1}}));
    EXPECT_EQ(EsportaSistema::testoSviluppo(c), QByteArray("Sviluppo sistema di 2 serie\r\n\r\n\r\n05.10\r\n10.20\r\n"));
}

// A system of more than 32,000 series gives a table of 32,000 and tells how many were left.
TEST(SistemaEsporta, TabellaUtenteDiTrentaduemila)
{
    TempDataFolder cartella;
    DialoghiTabelle::Gestori g;
    g.inputTesto = [](const QString &, const QString &, const QString &, QString &r, const QString &) {
        r = QStringLiteral("Dal sistema");
        return true;
    };
    DialoghiTabelle::imposta(g);
    cl_sistema s;
    for (int i = 0; i < 32005; ++i)
        s.addFormazioneSil(QStringLiteral("%1.%2").arg(1 + i % 45).arg(46 + i % 44), false);
    s.ricalcola();
    cl_tabelle t;
    t.setTipoTabella(1); // the set of 90 numbers
    std::int32_t esclusi = -1;
    Messaggi m;
    EXPECT_EQ(EsportaSistema::inTabella(s, t, &esclusi), EsportaSistema::EsitoTabella::Creata) << m.testi.join(QLatin1Char('|')).toStdString();
    DialoghiTabelle::imposta({});
    EXPECT_EQ(esclusi, 5);
    ASSERT_GE(t.numTabelle, 1);
    EXPECT_EQ(t.getNome(t.numTabelle), QStringLiteral("Dal sistema"));
    EXPECT_EQ(t.getNumForm(t.numTabelle), 32000);
    EXPECT_EQ(t.getFormazione(t.numTabelle, 32000, 1), s.getStringa(32000));
}

} // namespace operazionisistemi_test
