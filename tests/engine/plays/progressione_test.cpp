// Stake progressions against a search written here one candidate at a time, as the rule
// reads: every stake from the first tried in turn until the goals hold or the spending passes
// the capital (parameter sets small enough for it: recovery draws, all wheels, estratto
// determinato, every curve); the worked cases and every refusal; the progression file and the
// stakes file written and read back byte for byte, files typed by hand, damaged files.
#include <plays/fileposte.h>
#include <plays/fileprogressione.h>
#include <plays/progressione.h>

#include <core/premi.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

namespace progressione_test {

using Progressioni::Esito;
using Progressioni::Parametri;
using Vb::Currency;

constexpr Currency E = Vb::kCurrencyScale; // one euro

struct Riferimento
{
    QString messaggio;
    std::vector<Currency> poste, spese, vincite, utili;
    std::vector<double> perc;
};

double obiettivo(int modo, double x, int i, int n)
{
    const double t = double(i - 1) / n;
    if (modo == 1)
        return x * (1 - t);
    if (modo == 2)
        return x * (1 - t * t);
    if (modo == 3)
        return x * (1 - t * t * t);
    if (modo == 4)
        return x / std::pow(1.08, i - 1);
    return x;
}

// The search one candidate at a time.
Riferimento lineare(const Parametri &p)
{
    Riferimento r;
    const int k = p.sorte >= 1 && p.sorte <= 5 ? p.sorte : 0;
    const double premio = Principale::PremioLotto(k, p.numeriBolletta);
    const bool tutte = p.numeroRuote == 11;
    const Currency c = tutte ? p.numeroBollette : Currency(p.numeroBollette) * p.numeroRuote;
    const int n = p.estrazioniGioco;
    const int fine = std::max(1, n - p.estrazioniRecupero);
    Currency prec = 0;
    for (int i = 1; i <= n; ++i) {
        const bool recupero = i > fine;
        const Currency g = p.conUtile ? Vb::toCurrency(obiettivo(p.modoUtile, double(p.utileMinimo) / E, i, n)) : 0;
        const double gp = p.conUtilePerc ? obiettivo(p.modoUtilePerc, p.utileMinimoPerc, i, n) : 0;
        Currency s = recupero ? 0 : p.postaIniziale - p.incremento;
        for (;;) {
            s += p.incremento;
            const Currency spesa = prec + s * c;
            if (spesa > p.capitale) {
                r.messaggio = recupero ? QStringLiteral("recupero") : QStringLiteral("gioco");
                return r;
            }
            Currency v = Vb::toCurrency(double(s) / E * premio * 0.92);
            if (tutte)
                v = Vb::toCurrency(double(v) / E / 10);
            const Currency u = v - spesa;
            const double perc = spesa == 0 ? 0 : double(u) / double(spesa);
            const bool fatto = recupero ? u >= 0
                                        : (!p.conUtile || u >= g) && (!p.conUtilePerc || (spesa != 0 && gp / 100 <= perc));
            if (fatto) {
                r.poste.push_back(s);
                r.spese.push_back(spesa);
                r.vincite.push_back(v);
                r.utili.push_back(u);
                r.perc.push_back(perc);
                prec = spesa;
                break;
            }
        }
    }
    return r;
}

void confronta(const Parametri &p, const QString &caso)
{
    SCOPED_TRACE(caso.toStdString());
    const Riferimento r = lineare(p);
    const Esito e = Progressioni::CalcolaProgressione(p);
    if (!r.messaggio.isEmpty()) {
        ASSERT_EQ(e.stato, Esito::Rifiutato);
        EXPECT_TRUE(e.messaggio.contains(r.messaggio == QLatin1String("gioco") ? QStringLiteral("coprire la progressione")
                                                                              : QStringLiteral("raggiungere l'obiettivo")))
            << e.messaggio.toStdString();
        return;
    }
    ASSERT_EQ(e.stato, Esito::Completato) << e.messaggio.toStdString();
    const Progressioni::Risultati &x = e.risultati;
    EXPECT_EQ(x.posteProg, r.poste);
    EXPECT_EQ(x.speseCumulate, r.spese);
    EXPECT_EQ(x.vinciteNette, r.vincite);
    EXPECT_EQ(x.utili, r.utili);
    EXPECT_EQ(x.utiliPerc, r.perc);
}

// Would the search one candidate at a time stay short? The reference walks every candidate.
bool breve(const Parametri &p) { return p.capitale / p.incremento < 400'000; }

TEST(Progressione, UgualeAllaRicercaUnPassoAllaVolta)
{
    std::mt19937 gen(20260516);
    const auto tra = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen); };
    int confrontati = 0, completati = 0, capitale = 0;
    for (int giro = 0; giro < 1500; ++giro) {
        Parametri p;
        p.sorte = tra(1, 6);
        p.numeriBolletta = tra(p.sorte <= 5 ? p.sorte : 1, 10);
        p.numeroBollette = tra(1, 4);
        p.numeroRuote = tra(0, 3) == 0 ? 11 : tra(1, 3);
        p.estrazioniGioco = tra(1, 40);
        p.estrazioniRecupero = tra(0, 2) == 0 ? tra(0, p.estrazioniGioco + 1) : 0;
        p.incremento = Currency(tra(1, 20)) * E / 20;
        p.postaIniziale = Currency(tra(0, 40)) * E / 20;
        p.capitale = Currency(tra(1, 20000)) * E;
        p.conUtile = tra(0, 3) != 0;
        p.utileMinimo = Currency(tra(0, 5000)) * E / 4;
        p.modoUtile = tra(0, 4);
        p.conUtilePerc = !p.conUtile || tra(0, 1) == 1;
        p.utileMinimoPerc = tra(1, 4000) / 8.0;
        p.modoUtilePerc = tra(0, 4);
        if (!breve(p))
            continue;
        const Esito e = Progressioni::CalcolaProgressione(p);
        if (e.stato == Esito::Rifiutato && !e.messaggio.contains(QStringLiteral("capitale")))
            continue; // a check before the search
        confronta(p, QStringLiteral("giro %1").arg(giro));
        ++confrontati;
        completati += e.stato == Esito::Completato;
        capitale += e.stato == Esito::Rifiutato;
    }
    // The draw covers both endings of a run.
    EXPECT_GT(completati, 100);
    EXPECT_GT(capitale, 50);
    EXPECT_GT(confrontati, 300);
}

TEST(Progressione, TutteLeCurveEIlRecupero)
{
    for (int modo = 0; modo <= 4; ++modo) {
        for (int recupero : {0, 3, 9, 12}) {
            for (int ruote : {1, 5, 11}) {
                Parametri p;
                p.numeriBolletta = 3;
                p.sorte = 2;
                p.numeroRuote = ruote;
                p.estrazioniGioco = 10;
                p.estrazioniRecupero = recupero;
                p.capitale = 20000 * E;
                p.modoUtile = modo;
                p.modoUtilePerc = 4 - modo;
                confronta(p, QStringLiteral("curva %1 recupero %2 ruote %3").arg(modo).arg(recupero).arg(ruote));
            }
        }
    }
}

TEST(Progressione, CasiDellaFinestra)
{
    // The window's defaults: 1.00 a draw, spending i, profit 230 - i.
    Parametri p;
    Esito e = Progressioni::CalcolaProgressione(p);
    ASSERT_EQ(e.stato, Esito::Completato);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(e.risultati.posteProg[i - 1], E);
        EXPECT_EQ(e.risultati.speseCumulate[i - 1], i * E);
        EXPECT_EQ(e.risultati.utili[i - 1], (230 - i) * E);
    }
    // Ambata on one number, amount goal 100, no percentage goal.
    p.numeriBolletta = 1;
    p.sorte = 1;
    p.conUtilePerc = false;
    e = Progressioni::CalcolaProgressione(p);
    ASSERT_EQ(e.stato, Esito::Completato);
    const Currency poste[] = {110000, 120000, 135000};
    const Currency spese[] = {110000, 230000, 365000};
    const Currency vincite[] = {1136678, 1240013, 1395014};
    const Currency utili[] = {1026678, 1010013, 1030014};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(e.risultati.posteProg[i], poste[i]);
        EXPECT_EQ(e.risultati.speseCumulate[i], spese[i]);
        EXPECT_EQ(e.risultati.vinciteNette[i], vincite[i]);
        EXPECT_EQ(e.risultati.utili[i], utili[i]);
    }
    // Estratto determinato on one number is accepted, priced and weighed with kind 0.
    p.sorte = 6;
    e = Progressioni::CalcolaProgressione(p);
    ASSERT_EQ(e.stato, Esito::Completato);
    EXPECT_NEAR(e.risultati.probabilita[2], 1 - std::pow(1 - 1.0 / 90, 3), 1e-12);
    EXPECT_EQ(e.risultati.vinciteNette[0], Vb::toCurrency(Vb::fromCurrency(e.risultati.posteProg[0]) * 55 * 0.92));
}

TEST(Progressione, Curve)
{
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(Vb::toCurrency(Progressioni::Obiettivo(Progressioni::DecLineare, 100, i, 10)), (110 - 10 * i) * E);
    EXPECT_EQ(Vb::toCurrency(Progressioni::Obiettivo(Progressioni::ExpNegativa, 100, 2, 10)), 925926);
    EXPECT_EQ(Vb::toCurrency(Progressioni::Obiettivo(Progressioni::ExpNegativa, 100, 3, 10)), 857339);
}

TEST(Progressione, CapitaleAlCentesimo)
{
    // Ten draws of 1.00 spend exactly 10.00: accepted; a cent less stops the run.
    Parametri p;
    p.capitale = 10 * E;
    EXPECT_EQ(Progressioni::CalcolaProgressione(p).stato, Esito::Completato);
    p.capitale = 10 * E - E / 100;
    const Esito e = Progressioni::CalcolaProgressione(p);
    EXPECT_EQ(e.stato, Esito::Rifiutato);
    EXPECT_EQ(e.messaggio, QStringLiteral("Il capitale impostato non è sufficiente a coprire la progressione cercata."));
}

TEST(Progressione, Rifiuti)
{
    struct Caso
    {
        const char *nome;
        std::function<void(Parametri &)> modifica;
        const char *messaggio;
        bool avviso;
    };
    const Caso casi[] = {
        {"capitale oltre 10 milioni", [](Parametri &p) { p.capitale = 10'000'000 * E + E / 100; },
         "Il massimo capitale impostabile è di 10.000.000 di euro.", false},
        {"incremento piccolo", [](Parametri &p) { p.incremento = E / 100; }, "Il valore indicato come incremento non è valido.", false},
        {"incremento grande", [](Parametri &p) { p.incremento = 200 * E + E / 20; }, "Il valore indicato come incremento non è valido.", false},
        {"22.900 % superato", [](Parametri &p) { p.utileMinimoPerc = 22900.01; },
         "Il guadagno minimo percentuale richiesto non è compatibile con i valori 'sorte' e 'numero numeri' impostati, "
         "o con l'eventuale giocata a 'tutte'.", false},
        {"ambo su un numero", [](Parametri &p) { p.numeriBolletta = 1; p.conUtilePerc = false; },
         "Il numero di numeri indicati non è sufficiente per la sorte impostata.", true},
        {"capitale nullo", [](Parametri &p) { p.capitale = 0; }, "Indicare il capitale disponibile oppure un utile minimo.", false},
        {"nessun obiettivo", [](Parametri &p) { p.conUtile = p.conUtilePerc = false; },
         "Indicare il capitale disponibile oppure un utile minimo.", false},
        {"non remunerativo", [](Parametri &p) { p.numeroBollette = 100; p.numeroRuote = 3; p.conUtilePerc = false; },
         "I parametri inseriti non consentono un piano remunerativo di giocate. Diminuire il numero di ruote o di bollette.", false},
        {"capitale di recupero", [](Parametri &p) { p.numeriBolletta = 5; p.numeroBollette = 23; p.conUtilePerc = false; p.utileMinimo = 0; p.estrazioniGioco = 4; p.estrazioniRecupero = 3; },
         "Il capitale previsto non è sufficiente a raggiungere l'obiettivo prefissato. Incrementare il capitale o ridurre "
         "l'obiettivo di utile.", false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Parametri p;
        c.modifica(p);
        const Esito e = Progressioni::CalcolaProgressione(p);
        EXPECT_EQ(e.stato, Esito::Rifiutato);
        EXPECT_EQ(e.messaggio, QString::fromUtf8(c.messaggio));
        EXPECT_EQ(e.avviso, c.avviso);
        EXPECT_TRUE(e.risultati.posteProg.empty());
    }
    // The limit itself passes: ambo on two numbers, one wheel, 22,900 %.
    Parametri p;
    p.utileMinimoPerc = 22900;
    p.capitale = 10'000'000 * E;
    EXPECT_NE(Progressioni::CalcolaProgressione(p).messaggio.left(20), QStringLiteral("Il guadagno minimo p"));
}

TEST(Progressione, RecuperoSenzaMarginiSiFermaSubito)
{
    // Ambo on five numbers with 23 tickets: the net win of a unit equals its cost, so no
    // recovery stake can break even, known at once rather than after 200 million tries.
    Parametri p;
    p.numeriBolletta = 5;
    p.numeroBollette = 23;
    p.conUtilePerc = false;
    p.utileMinimo = 0;
    p.estrazioniGioco = 3;
    p.estrazioniRecupero = 2;
    p.capitale = 10'000'000 * E;
    p.incremento = E / 20;
    const Esito e = Progressioni::CalcolaProgressione(p);
    EXPECT_EQ(e.stato, Esito::Rifiutato);
    EXPECT_TRUE(e.messaggio.startsWith(QStringLiteral("Il capitale previsto")));
}

class FermaAl : public Progress
{
public:
    explicit FermaAl(int passo) : m_passo(passo) {}
    void msgShow(const QString &) override { ++mostrato; }
    bool doPercent(double, double, double) override { return ++passi >= m_passo; }
    void msgHide() override { ++nascosto; }
    int passi = 0, mostrato = 0, nascosto = 0;

private:
    int m_passo;
};

TEST(Progressione, EscInEntrambeLeFasi)
{
    for (int passo : {2, 9}) {
        Parametri p;
        p.estrazioniRecupero = 4;
        FermaAl f(passo);
        const Esito e = Progressioni::CalcolaProgressione(p, f);
        EXPECT_EQ(e.stato, Esito::Interrotto);
        EXPECT_TRUE(e.messaggio.isEmpty());
        EXPECT_EQ(f.mostrato, 1);
        EXPECT_EQ(f.nascosto, 1);
    }
}

TEST(Progressione, SpesaNullaNonRaggiungeLaPercentuale)
{
    // Initial stake 0: draw 1's first candidate spends nothing and moves on to the next.
    Parametri p;
    p.postaIniziale = 0;
    p.conUtile = false;
    const Esito e = Progressioni::CalcolaProgressione(p);
    ASSERT_EQ(e.stato, Esito::Completato);
    EXPECT_EQ(e.risultati.posteProg[0], E / 2);
}

TEST(Progressione, Percentuale)
{
    EXPECT_EQ(Progressioni::LeggiPercentuale(QStringLiteral("12,5")), 12.5);
    EXPECT_EQ(Progressioni::LeggiPercentuale(QStringLiteral("12.5 %")), 12.5);
    EXPECT_EQ(Progressioni::LeggiPercentuale(QStringLiteral("30")), 30);
    EXPECT_EQ(Progressioni::LeggiPercentuale(QStringLiteral("x")), 0);
}

// The progression file.

FileProgressione::Contenuto eseguito(const Parametri &p, const QString &descrizione)
{
    const Esito e = Progressioni::CalcolaProgressione(p);
    EXPECT_EQ(e.stato, Esito::Completato);
    return {p, descrizione, e.risultati.posteProg};
}

TEST(FileProgressione, ScrittoERiletto)
{
    Parametri p;
    p.utileMinimoPerc = 12.5;
    p.numeroRuote = 11;
    p.numeroBollette = 3;
    p.capitale = 1'000'000 * E;
    p.utileMinimo = 20000 * E;
    p.estrazioniGioco = 12;
    p.estrazioniRecupero = 2;
    const FileProgressione::Contenuto c = eseguito(p, QStringLiteral("prova, con \"virgolette\""));
    const QByteArray t = FileProgressione::scrivi(c);
    EXPECT_TRUE(t.startsWith("1\r\n0.5\r\n1000000\r\n1\r\n20000\r\n0\r\n1\r\n12.5\r\n0\r\n2\r\n3\r\n11\r\n2\r\n12\r\n2\r\n"
                             "\"prova, con 'virgolette'\"\r\n"))
        << t.left(120).toStdString();
    const std::optional<FileProgressione::Contenuto> l = FileProgressione::leggi(t);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->descrizione, QStringLiteral("prova, con 'virgolette'"));
    EXPECT_EQ(l->poste, c.poste);
    EXPECT_EQ(FileProgressione::scrivi(*l), t);
    // The stakes the script function reads are the same.
    const Esito e = Progressioni::CalcolaProgressione(l->parametri);
    EXPECT_EQ(e.risultati.posteProg, c.poste);
}

TEST(FileProgressione, TestoDellaPosta)
{
    EXPECT_EQ(FileProgressione::testoPosta(12345000), QStringLiteral("1234,50"));
    EXPECT_EQ(FileProgressione::testoPosta(5000), QStringLiteral("0,50"));
    EXPECT_EQ(FileProgressione::testoPosta(12'000'000 * E), QStringLiteral("12000000,00"));
}

TEST(FileProgressione, ScrittoAMano)
{
    const QByteArray t = "1\r\n.5\r\n1000\r\n1\r\n100\r\n0\r\n0\r\n0\r\n0\r\n2\r\n1\r\n1\r\n2\r\n3\r\n0\r\n\"\"\r\n"
                         "\"1,00\"\r\n\"1,50\"\r\n\"1234,50\"\r\n";
    const std::optional<FileProgressione::Contenuto> l = FileProgressione::leggi(t);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->parametri.incremento, E / 2);
    EXPECT_FALSE(l->parametri.conUtilePerc);
    EXPECT_EQ(l->poste, (std::vector<Currency>{E, 15000, 12345000}));
}

TEST(FileProgressione, DanneggiatoRifiutato)
{
    const QByteArray buono = "1\r\n0.5\r\n1000\r\n1\r\n100\r\n0\r\n0\r\n0\r\n0\r\n2\r\n1\r\n1\r\n2\r\n2\r\n0\r\n\"d\"\r\n"
                             "\"1,00\"\r\n\"1,00\"\r\n";
    ASSERT_TRUE(FileProgressione::leggi(buono));
    const QByteArray danni[] = {
        buono.left(buono.lastIndexOf("\"1,00\"")),         // a stake missing
        QByteArray(buono).replace("1000", "mille"),       // a number item that is not
        QByteArray(buono).replace("\"d\"", "d"),           // the description unquoted
        QByteArray(buono).replace("\r\n2\r\n0\r\n\"d", "\r\n0\r\n0\r\n\"d"), // no draws
        QByteArray(buono).replace("\"1,00\"\r\n\"1,00\"", "\"1,00\"\r\n\"uno\""),
        QByteArray(buono).replace("\"d\"", "\"d"),         // an unclosed quote
        QByteArray("1\r\n2\r\n"),
        // Items after the last stake: the count fixes the file's length.
        buono + "\"1,00\"\r\n",
        buono + "\r\n",
        buono + "x",
        // Counts and 16-bit items far out of range, refused without being converted.
        QByteArray(buono).replace("\r\n2\r\n0\r\n\"d", "\r\n1.3e16\r\n0\r\n\"d"),
        QByteArray(buono).replace("\r\n2\r\n0\r\n\"d", "\r\n2\r\n-1E300\r\n\"d"),
        QByteArray(buono).replace("\r\n2\r\n0\r\n\"d", "\r\n2\r\n2147483648\r\n\"d"),
        QByteArray(buono).replace("\r\n2\r\n0\r\n\"d", "\r\n32768\r\n0\r\n\"d"),
    };
    for (const QByteArray &d : danni)
        EXPECT_FALSE(FileProgressione::leggi(d)) << d.toStdString();
}

// The stakes file.

TEST(FilePoste, SettantaRigheZero)
{
    const QByteArray t = FilePoste::scrivi(Principale::TabellaPoste{});
    QByteArray atteso;
    for (int i = 0; i < 70; ++i)
        atteso += "0\r\n";
    EXPECT_EQ(t, atteso);
}

TEST(FilePoste, ScrittoERiletto)
{
    Principale::TabellaPoste p{};
    for (std::size_t k = 0; k < p.size(); ++k)
        p[k] = Currency(k) * E / 20 + (k % 3 == 0 ? 12 * E : 0);
    const QByteArray t = FilePoste::scrivi(p);
    EXPECT_TRUE(t.startsWith("12\r\n0.05\r\n0.1\r\n12.15\r\n"));
    const std::optional<Principale::TabellaPoste> l = FilePoste::leggi(t);
    ASSERT_TRUE(l);
    EXPECT_EQ(*l, p);
    EXPECT_EQ(FilePoste::scrivi(*l), t);
}

TEST(FilePoste, ScrittoAManoEDanneggiato)
{
    // Commas and line ends both separate; ticket size outer, kind inner.
    QByteArray t = "1,0.5,,,,0,0\r\n";
    for (int i = 1; i < 10; ++i)
        t += "0,0,0,0,0,0,0\r\n";
    t += "\r\n";
    ASSERT_FALSE(FilePoste::leggi(t)); // empty fields are no amounts
    t.replace(",,,,", ",0,0,0,");
    const std::optional<Principale::TabellaPoste> l = FilePoste::leggi(t);
    ASSERT_TRUE(l);
    EXPECT_EQ((*l)[0], E);
    EXPECT_EQ((*l)[1], E / 2);
    EXPECT_FALSE(FilePoste::leggi(t.left(t.size() - 6)));   // 69 amounts
    EXPECT_FALSE(FilePoste::leggi(QByteArray(t).replace("0.5", "x"))); // one unreadable
    EXPECT_FALSE(FilePoste::leggi(t + "5\r\n"));             // a 71st amount
}

TEST(FilePoste, TotaliDellaSchedina)
{
    struct Caso
    {
        int n;
        Currency totale;
        const char *fine; // "" accepted
    };
    const Caso casi[] = {
        {3, 15000, ""},
        {2, 3000, " non è arrotondata a 0,5 euro. Modificare gli importi."},
        {5, 200 * E, ""},
        {7, 200 * E + E / 2, " supera l'importo massimo di 200 euro. Modificare gli importi."},
        {1, 0, ""},
    };
    for (const Caso &c : casi) {
        const QString m = FilePoste::controllaTotale(c.n, c.totale);
        if (*c.fine == 0)
            EXPECT_TRUE(m.isEmpty()) << m.toStdString();
        else
            EXPECT_EQ(m, QStringLiteral("La posta di gioco totale della schedina con numero di numeri %1").arg(c.n)
                          + QString::fromUtf8(c.fine));
    }
}

} // namespace progressione_test
