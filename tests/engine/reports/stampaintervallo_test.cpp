// The interval print on the real Lotto and SuperEnalotto archives: every line compared byte for
// byte with a text built here from the draw files alone (dates, names, widths and the number
// classes written out again), for both layouts and the seven kinds; the interval taken from
// two dates; the line limit of the wheels-on-rows layout at its edge.
#include <reports/stampaintervallo.h>

#include <archives/avvioarchivi.h>
#include <archives/cl_archivio.h>
#include <core/modlanguage.h>
#include <core/principale.h>
#include <print/cl_stampa.h>

#include "../archivewin/archivireali.h"
#include "../stats/tables/archivireali.h"
#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include <gtest/gtest.h>

#include <memory>

namespace stampaintervallo_test {

using StampaIntervallo::Contenuto;
using StampaIntervallo::Limiti;
using StampaIntervallo::Opzioni;

// One SuperEnalotto draw of the text file: the six numbers, Jolly and SuperStar (0 when none).
struct Super
{
    QDate data;
    std::array<int, 9> n{};
};

std::vector<Super> leggiSuper(const QString &percorso)
{
    std::vector<Super> out;
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return out;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QStringList c = in.readLine().split(QLatin1Char('\t'));
        if (c.size() < 8)
            continue;
        Super s{QDate::fromString(c[0], QStringLiteral("yyyy/MM/dd")), {}};
        for (int i = 1; i <= 8; ++i)
            s.n[std::size_t(i)] = i < c.size() ? c[i].toInt() : 0;
        out.push_back(s);
    }
    return out;
}

struct Reali
{
    std::unique_ptr<TempDataFolder> cartella;
    std::vector<ArchiviTest::Lotto> lotto;
    std::vector<Super> superenalotto;
};

Reali &reali()
{
    static Reali r;
    if (!r.cartella) {
        r.cartella = std::make_unique<TempDataFolder>();
        const QString c = r.cartella->path();
        r.lotto = ArchiviTest::leggiLottoStorico(TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt")));
        r.superenalotto = leggiSuper(TestPaths::sharedDataFile(QStringLiteral("superenalotto.txt")));
        ArchiviTest::scriviLotto(c, r.lotto);
        ArchiviTest::scriviGioco(c, 1, TestPaths::sharedDataFile(QStringLiteral("superenalotto.txt")),
                                 QStringLiteral("archivio_sup.db"), 8);
    }
    return r;
}

const char *const kRuote[] = {"", "Bari", "Cagliari", "Firenze", "Genova", "Milano", "Napoli",
                              "Palermo", "Roma", "Torino", "Venezia", "Nazionale"};

QString aDestra(int v, int larghezza) { return QString::number(v).rightJustified(larghezza, QLatin1Char(' ')); }
QString aSinistra(const QString &t, int larghezza) { return t.leftJustified(larghezza, QLatin1Char(' ')); }
QString data(const QDate &d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

// The class of a drawn number, written out from the rules of each kind.
int classe(Contenuto k, int c, int ritardo)
{
    switch (k) {
    case Contenuto::Numeri: return c;
    case Contenuto::Ritardi: return ritardo;
    case Contenuto::DecineMatematiche: return c / 10;
    case Contenuto::DecineNaturali: {
        // 1..10 are the first natural decade, .., 81..90 the ninth.
        for (int dec = 0; dec < 9; ++dec)
            if (c >= dec * 10 + 1 && c <= dec * 10 + 10)
                return dec;
        return 0;
    }
    case Contenuto::DecineCabalistiche: return c == 90 || c < 10 ? 1 : c / 10 + 1;
    case Contenuto::Cadenze: return c % 10;
    case Contenuto::Figure: {
        if (c == 0)
            return 0;
        int f = c;
        while (f > 9)
            f -= 9;
        return f;
    }
    }
    return -1;
}

class Intervallo : public ::testing::Test
{
protected:
    static void TearDownTestSuite()
    {
        AvvioArchivi::RilasciaArchivi();
        reali().cartella.reset();
    }
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        REQUIRE_SHARED_DATA("superenalotto.txt");
        Reali &r = reali();
        Principale::ImpostaCartellaDati(r.cartella->path());
        modLanguage::ImpostaFileLingua(r.cartella->file(QStringLiteral("lang.ita")));
        if (!Principale::ArchivioGioco(0) || Principale::ArchivioGioco(0)->NumeroEstrazioni != int(r.lotto.size()))
            AvvioArchivi::CreaArchivi();
        lotto = Principale::ArchivioGioco(0);
        superenalotto = Principale::ArchivioGioco(1);
        ASSERT_EQ(lotto->NumeroEstrazioni, int(r.lotto.size()));
        ASSERT_EQ(superenalotto->NumeroEstrazioni, int(r.superenalotto.size()));
        for (cl_archivio *a : {lotto, superenalotto}) {
            a->attivaTutte();
            a->iniric = 1;
            a->finric = a->NumeroEstrazioni;
        }
    }

    [[nodiscard]] int n(int d, int w, int p) const { return reali().lotto[std::size_t(d - 1)].n[std::size_t(w)][std::size_t(p)]; }
    [[nodiscard]] bool estratta(int d, int w) const { return n(d, w, 1) != 0; }
    [[nodiscard]] bool su(int d, int w, int x) const
    {
        for (int p = 1; p <= 5; ++p)
            if (n(d, w, p) == x)
                return true;
        return false;
    }
    // Draws of wheel w in which it was drawn, between the last earlier one holding x (draws
    // from `dal` on are searched) and draw d.
    [[nodiscard]] int ritardoLotto(int d, int w, int x, int dal) const
    {
        int conta = 0;
        for (int e = d - 1; e >= dal; --e) {
            if (!estratta(e, w))
                continue;
            if (su(e, w, x))
                break;
            ++conta;
        }
        return conta;
    }
    // The draws since the number at position p of draw d was last among the six numbers (the
    // Jolly and the SuperStar are drawings of their own).
    [[nodiscard]] int ritardoSuper(int d, int p) const
    {
        const auto &s = reali().superenalotto;
        const int x = s[std::size_t(d - 1)].n[std::size_t(p)];
        for (int e = d - 1; e >= 1; --e)
            for (int q = 1; q <= 6; ++q)
                if (s[std::size_t(e - 1)].n[std::size_t(q)] == x)
                    return d - e - 1;
        return 0;
    }

    [[nodiscard]] QString titolo(Contenuto k) const
    {
        static const char *const voci[] = {"", "Ritardi all'estrazione", "Decine matematiche estratti",
                                           "Decine naturali estratti", "Decine cabalistiche estratti",
                                           "Cadenze estratti", "Figure estratti"};
        return k == Contenuto::Numeri ? modLanguage::TestoLingua("numeri", "stat") : QString::fromUtf8(voci[int(k)]);
    }

    // The wheels-on-columns print, from the draw files.
    [[nodiscard]] QStringList colonne(int gioco, const Opzioni &o, const Limiti &l) const
    {
        const cl_archivio *a = gioco == 0 ? lotto : superenalotto;
        QStringList out{gioco == 0 ? QStringLiteral("Lotto Italiano") : QStringLiteral("SuperEnalotto"),
                        QStringLiteral("Estrazioni"), a->stringaEstremi(l.prima, l.ultima)};
        if (o.contenuto != Contenuto::Numeri)
            out << titolo(o.contenuto);
        out << QString();
        const int nw = o.nazionale ? 11 : 10;
        if (gioco == 0) {
            QString nomi = QStringLiteral("            ");
            for (int w = 1; w <= nw; ++w)
                nomi += aSinistra(QString::fromLatin1(kRuote[w]), 6 * o.spazi + 11);
            out << nomi << QString(180, QLatin1Char('-'));
        }
        for (int d = l.prima; d <= l.ultima; ++d) {
            QString r;
            if (gioco == 0) {
                r = data(reali().lotto[std::size_t(d - 1)].data) + QLatin1Char('\t');
                for (int w = 1; w <= nw; ++w) {
                    for (int p = 1; p <= 5; ++p) {
                        const int rit = estratta(d, w) ? ritardoLotto(d, w, n(d, w, p), 1) : 0;
                        r += aDestra(classe(o.contenuto, n(d, w, p), rit), o.spazi + 2);
                    }
                    r += QString(o.spazi + 1, QLatin1Char(' '));
                }
            } else {
                const Super &s = reali().superenalotto[std::size_t(d - 1)];
                r = data(s.data) + QLatin1Char('\t');
                if (o.contenuto != Contenuto::Numeri) {
                    for (int p = 1; p <= 6; ++p)
                        r += aDestra(s.n[std::size_t(p)], o.spazi + 2);
                    r += QLatin1Char('\t');
                }
                for (int p = 1; p <= 6; ++p)
                    r += aDestra(classe(o.contenuto, s.n[std::size_t(p)], ritardoSuper(d, p)),
                                 o.contenuto == Contenuto::DecineCabalistiche ? 4 : o.spazi + 2);
            }
            out << r;
        }
        return out;
    }

    // The wheels-on-rows print, from the draw file: a page of lines filled block by block.
    [[nodiscard]] QStringList righe(const Opzioni &o, const Limiti &l) const
    {
        const int nw = o.nazionale ? 11 : 10;
        const QString t = o.contenuto == Contenuto::Numeri
                              ? modLanguage::TestoLingua("estrazionedel", "archivio") + QLatin1Char(' ')
                              : titolo(o.contenuto);
        std::map<int, QString> pagina;
        int ultima = 0;
        for (int j = 0; j < l.quante(); ++j) {
            const int d = l.prima + j;
            const int fila = j / o.perRiga;
            const int primaRiga = 1 + 16 * fila + (fila / o.ogni) * o.salta;
            const bool ultimaDellaFila = j % o.perRiga == o.perRiga - 1;
            pagina[primaRiga] += aSinistra(t + data(reali().lotto[std::size_t(d - 1)].data), 32 > t.size() + 10 ? 32 : int(t.size()) + 10);
            for (int w = 1; w <= nw; ++w) {
                QString &r = pagina[primaRiga + 1 + w];
                r += aSinistra(QString::fromLatin1(kRuote[w]), 9);
                for (int p = 1; p <= 5; ++p) {
                    const int rit = d == 1 ? 0 : ritardoLotto(d, w, n(d, w, p), 2);
                    r += aDestra(classe(o.contenuto, n(d, w, p), rit), 4);
                }
                if (!ultimaDellaFila)
                    r += QStringLiteral("   ");
            }
            ultima = primaRiga + 1 + nw;
        }
        QStringList out;
        for (int i = 1; i <= ultima; ++i)
            out << pagina[i];
        return out;
    }

    void confronta(const QStringList &attese, const std::optional<QStringList> &fatte, const QString &caso) const
    {
        ASSERT_TRUE(fatte.has_value()) << caso.toStdString();
        ASSERT_EQ(fatte->size(), attese.size()) << caso.toStdString();
        for (qsizetype i = 0; i < attese.size(); ++i)
            ASSERT_EQ(fatte->at(i).toStdString(), attese.at(i).toStdString()) << caso.toStdString() << " line " << i + 1;
    }

    cl_archivio *lotto = nullptr;
    cl_archivio *superenalotto = nullptr;
};

TEST_F(Intervallo, LottoWheelsOnColumnsMatchTheDrawsForEveryKind)
{
    const int tot = lotto->NumeroEstrazioni;
    const std::vector<Limiti> intervalli{{1, 12}, {3000, 3025}, {tot - 20, tot}};
    for (int k = 0; k < StampaIntervallo::kContenuti; ++k)
        for (const Limiti &l : intervalli)
            for (const auto &[spazi, nazionale] : {std::pair{1, true}, std::pair{3, false}}) {
                Opzioni o;
                o.contenuto = Contenuto(k);
                o.ruoteSulleRighe = false;
                o.spazi = spazi;
                o.nazionale = nazionale;
                const QString caso = QStringLiteral("kind %1 draws %2..%3 s %4").arg(k).arg(l.prima).arg(l.ultima).arg(spazi);
                confronta(colonne(0, o, l), StampaIntervallo::righe(*lotto, o, l), caso);
            }
}

TEST_F(Intervallo, LottoWheelsOnRowsMatchTheDrawsForEveryKind)
{
    const int tot = lotto->NumeroEstrazioni;
    struct Caso
    {
        Limiti l;
        int perRiga, salta, ogni;
        bool nazionale;
    };
    const std::vector<Caso> casi{{{1, 14}, 3, 10, 3, true},  {{4000, 4040}, 2, 5, 1, false},
                                 {{tot - 9, tot}, 1, 0, 8, true}, {{7000, 7030}, 3, 19, 2, true}};
    for (int k = 0; k < StampaIntervallo::kContenuti; ++k)
        for (const Caso &c : casi) {
            Opzioni o;
            o.contenuto = Contenuto(k);
            o.perRiga = c.perRiga;
            o.salta = c.salta;
            o.ogni = c.ogni;
            o.nazionale = c.nazionale;
            const QString caso = QStringLiteral("kind %1 draws %2..%3 a %4").arg(k).arg(c.l.prima).arg(c.l.ultima).arg(c.perRiga);
            confronta(righe(o, c.l), StampaIntervallo::righe(*lotto, o, c.l), caso);
        }
}

TEST_F(Intervallo, SuperEnalottoPrintsOneLinePerDrawInEitherLayout)
{
    const int tot = superenalotto->NumeroEstrazioni;
    for (int k = 0; k < StampaIntervallo::kContenuti; ++k)
        for (const Limiti &l : {Limiti{1, 15}, Limiti{tot - 30, tot}})
            for (bool sulleRighe : {false, true}) {
                Opzioni o;
                o.gioco = 1;
                o.contenuto = Contenuto(k);
                o.ruoteSulleRighe = sulleRighe; // not offered for this game: the columns layout
                o.spazi = 2;
                confronta(colonne(1, o, l), StampaIntervallo::righe(*superenalotto, o, l),
                          QStringLiteral("kind %1 from %2").arg(k).arg(l.prima));
            }
}

// The delays at the draw of every game without wheels, on its real archive, against the draws
// read here: a number's delay counts the draws since it was last among the positions that game
// searches, the SuperEnalotto's six numbers, the 10eLotto's twenty, the EuroJackpot's five
// (the Euro numbers are a drawing of their own), the WinForLife's ten and its Numerone.
class IntervalloAltriGiochi : public Intervallo
{
protected:
    struct Gioco
    {
        int gioco, principali, cercate;
    };

    // The print of draws l of archive a, installed as its game's archive for the call.
    static QStringList stampa(cl_archivio &a, const Opzioni &o, const Limiti &l)
    {
        cl_archivio *prima = Principale::ArchivioGioco(o.gioco);
        Principale::ImpostaArchivio(o.gioco, &a);
        const std::optional<QStringList> r = StampaIntervallo::righe(a, o, l);
        Principale::ImpostaArchivio(o.gioco, prima);
        return r.value_or(QStringList());
    }

    static int ritardo(const cl_archivio &a, const Gioco &g, int d, int p)
    {
        const int x = a.getEstratto(d, p);
        if (x <= 0)
            return 0;
        for (int e = d - 1; e >= 1; --e)
            for (int q = 1; q <= g.cercate; ++q)
                if (a.getEstratto(e, q) == x)
                    return d - e - 1;
        return 0;
    }

    // The line of draw d after its date: the numbers, a tab, their delays.
    static QString numeriERitardi(const cl_archivio &a, const Gioco &g, int d, int spazi)
    {
        QString r;
        for (int p = 1; p <= g.principali; ++p)
            r += aDestra(a.getEstratto(d, p), spazi + 2);
        r += QLatin1Char('\t');
        for (int p = 1; p <= g.principali; ++p)
            r += aDestra(ritardo(a, g, d, p), spazi + 2);
        return r;
    }

    // The delays printed for the draw of a date (dd.mm.yyyy), blank-separated.
    static QString ritardiDel(cl_archivio &a, int gioco, const QString &giorno)
    {
        int d = a.NumeroEstrazioni;
        while (d >= 1 && a.StrData(d) != giorno)
            --d;
        if (d < 1)
            return QString();
        Opzioni o;
        o.gioco = gioco;
        o.contenuto = Contenuto::Ritardi;
        const QStringList righe = stampa(a, o, Limiti{d, d});
        if (righe.isEmpty())
            return QString();
        return righe.last().section(QLatin1Char('\t'), 2).simplified();
    }

    void TearDown() override { Principale::ImpostaCartellaDati(reali().cartella->path()); }
};

TEST_F(IntervalloAltriGiochi, DelaysAtTheDrawCountOnlyTheNumbersEachGameSearches)
{
    REQUIRE_ALTRI_GIOCHI();
    const Gioco giochi[] = {{1, 6, 6}, {2, 20, 20}, {3, 6, 6}, {4, 5, 5},
                            {5, 5, 5}, {6, 10, 11}, {7, 5, 5}};
    for (const Gioco &g : giochi) {
        cl_archivio *a = ArchiviReali::archivioGioco(g.gioco);
        ASSERT_NE(a, nullptr) << g.gioco;
        const int tot = a->NumeroEstrazioni;
        for (const Limiti &l : {Limiti{1, 25}, Limiti{tot - 120, tot}})
            for (int spazi : {1, 3}) {
                SCOPED_TRACE(testing::Message()
                             << "game " << g.gioco << " from " << l.prima << " spaces " << spazi);
                Opzioni o;
                o.gioco = g.gioco;
                o.contenuto = Contenuto::Ritardi;
                o.spazi = spazi;
                const QStringList righe = stampa(*a, o, l);
                ASSERT_EQ(righe.size(), 5 + l.quante());
                EXPECT_EQ(righe[3], QStringLiteral("Ritardi all'estrazione"));
                for (int d = l.prima; d <= l.ultima; ++d)
                    ASSERT_EQ(righe[5 + d - l.prima].section(QLatin1Char('\t'), 1).toStdString(),
                              numeriERitardi(*a, g, d, spazi).toStdString())
                        << "draw " << d;
            }
    }
    // The Euro number 10 of 24.07.2026 is not an earlier outing of the number 10 of 31.07.2026,
    // which was last among the five numbers on 21.07.2026.
    cl_archivio *ej = ArchiviReali::archivioGioco(5);
    const QStringList euro =
        ritardiDel(*ej, 5, QStringLiteral("31.07.2026")).split(QLatin1Char(' '));
    int d = ej->NumeroEstrazioni;
    while (d > 1 && ej->StrData(d) != QStringLiteral("31.07.2026"))
        --d;
    int p = 5;
    while (p > 0 && ej->getEstratto(d, p) != 10)
        --p;
    ASSERT_GT(p, 0);
    ASSERT_EQ(euro.size(), 5);
    EXPECT_EQ(euro[p - 1], QStringLiteral("2"));
    EXPECT_EQ(ritardiDel(*ArchiviReali::archivioGioco(1), 1, QStringLiteral("11.08.2026")),
              QStringLiteral("4 8 11 9 27 9"));
}

TEST_F(Intervallo, NumberClassesFollowTheArchiveWindow)
{
    for (int c = 0; c <= 90; ++c)
        for (int k = 2; k < StampaIntervallo::kContenuti; ++k)
            EXPECT_EQ(StampaIntervallo::valoreCella(Contenuto(k), c, 0), classe(Contenuto(k), c, 0)) << k << " " << c;
    EXPECT_EQ(StampaIntervallo::valoreCella(Contenuto::Figure, 9, 0), 9);
    EXPECT_EQ(StampaIntervallo::valoreCella(Contenuto::Figure, 90, 0), 9);
    EXPECT_EQ(StampaIntervallo::valoreCella(Contenuto::DecineNaturali, 10, 0), 0);
    EXPECT_EQ(StampaIntervallo::valoreCella(Contenuto::DecineNaturali, 90, 0), 8);
    EXPECT_EQ(StampaIntervallo::valoreCella(Contenuto::DecineCabalistiche, 90, 0), 1);
}

TEST_F(Intervallo, DatesGiveTheDrawsOnOrAfterTheStartAndOnOrBeforeTheEnd)
{
    const auto &e = reali().lotto;
    const int tot = int(e.size());
    auto giorno = [&](int d) { return e[std::size_t(d - 1)].data; };
    struct Caso
    {
        QDate da, a;
        int prima, ultima;
    };
    const std::vector<Caso> casi{
        {giorno(500), giorno(500), 500, 500},                       // one draw
        {giorno(500).addDays(1), giorno(501).addDays(-1), 501, 500}, // between two draws: none
        {giorno(500), giorno(501).addDays(-1), 500, 500},
        {giorno(1).addDays(-30), giorno(3), 1, 3},
        {giorno(tot - 2), giorno(tot).addDays(400), tot - 2, tot},
        {giorno(tot).addDays(1), giorno(tot).addDays(9), tot + 1, tot},
        {giorno(1).addDays(-9), giorno(1).addDays(-1), 1, 0},
    };
    for (const Caso &c : casi) {
        const Limiti l = StampaIntervallo::calcolaLimiti(*lotto, c.da, c.a);
        EXPECT_EQ(l.prima, c.prima) << c.da.toString().toStdString();
        EXPECT_EQ(l.ultima, c.ultima) << c.a.toString().toStdString();
        EXPECT_EQ(StampaIntervallo::limitiCorretti(*lotto, l), c.prima <= c.ultima && c.prima <= tot && c.ultima >= 1);
    }
    lotto->iniric = 200;
    lotto->finric = 300;
    const StampaIntervallo::Date iniziali = StampaIntervallo::dateIniziali(*lotto);
    EXPECT_EQ(iniziali.da, giorno(291));
    EXPECT_EQ(iniziali.a, giorno(300));
    lotto->finric = 204;
    EXPECT_EQ(StampaIntervallo::dateIniziali(*lotto).da, giorno(200));
    EXPECT_EQ(StampaIntervallo::messaggioLimiti(), QStringLiteral("Limiti per la stampa non corretti."));
}

TEST_F(Intervallo, WheelsOnRowsLineLimitAtItsEdge)
{
    struct Caso
    {
        int perRiga, salta, ogni;
    };
    for (const Caso &c : {Caso{1, 0, 1}, Caso{3, 10, 3}, Caso{2, 19, 1}, Caso{1, 7, 8}}) {
        Opzioni o;
        o.perRiga = c.perRiga;
        o.salta = c.salta;
        o.ogni = c.ogni;
        // The largest count of draws whose lines fit, counted on the page built here.
        auto righeDi = [&](int quante) {
            const int file = (quante + c.perRiga - 1) / c.perRiga;
            return 16 * (file - 1) + ((file - 1) / c.ogni) * c.salta + 13;
        };
        int massimo = 1;
        while (righeDi(massimo + 1) <= StampaIntervallo::kMassimoRighe)
            ++massimo;
        const Limiti ok{1, massimo};
        const auto fatte = StampaIntervallo::righe(*lotto, o, ok);
        ASSERT_TRUE(fatte.has_value()) << massimo;
        EXPECT_EQ(fatte->size(), righeDi(massimo));
        EXPECT_LE(fatte->size(), StampaIntervallo::kMassimoRighe);
        EXPECT_EQ(*fatte, righe(o, ok));
        EXPECT_FALSE(StampaIntervallo::righe(*lotto, o, Limiti{1, massimo + 1}).has_value()) << massimo + 1;
        if (c.perRiga == 1 && c.salta == 0) {
            EXPECT_EQ(massimo, 2000);
        }
    }
}

TEST_F(Intervallo, LinesGoToThePrintJobPlain)
{
    Opzioni o;
    o.ruoteSulleRighe = false;
    const Limiti l{100, 104};
    const auto r = StampaIntervallo::righe(*lotto, o, l);
    ASSERT_TRUE(r.has_value());
    cl_stampa stampa;
    StampaIntervallo::aggiungiRighe(stampa, *r);
    EXPECT_EQ(stampa.numerorighe(), r->size());
    EXPECT_EQ(StampaIntervallo::nomeFile(*lotto, l), QStringLiteral("Estrazioni ") + lotto->stringaEstremi(100, 104));
}

} // namespace stampaintervallo_test
