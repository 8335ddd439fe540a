// Helpers of the function-library tests: an engine with the library attached, a recording
// output, and the real Lotto and SuperEnalotto draws read from the text files on their own,
// for the references the tests compute.
#pragma once

#include "engine/stats/tables/archivireali.h"

#include <script/interpreter/convert.h>
#include <script/interpreter/scriptapi.h>
#include <script/library/cl_quillex.h>
#include <script/library/uscitaquillex.h>

#include <gtest/gtest.h>

#include <QStringList>

#include <array>
#include <ostream>
#include <vector>

// Readable QString values in the failure messages.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace qxlibreria {

// What the library showed, in order.
struct Registro final : UscitaQuillex
{
    QString uscita; // the output pane's text
    struct Pezzo
    {
        QString testo;
        std::uint32_t colore;
        bool grassetto;
    };
    std::vector<Pezzo> pezzi;
    QString errori; // the debug pane's text
    std::vector<GraficoQuillex> grafici;
    QStringList messaggi;
    std::vector<std::array<double, 3>> avanzamenti;
    bool esc = false;
    int ruota = 0;
    std::optional<QString> numeri;
    QStringList tasti;

    void scrivi(const QString &t, std::uint32_t c, bool g) override
    {
        uscita += t;
        pezzi.push_back({t, c, g});
    }
    void errore(const QString &t) override { errori += t; }
    void grafico(const GraficoQuillex &g) override { grafici.push_back(g); }
    void messaggio(const QString &t) override { messaggi << t; }
    bool avanzamento(double i, double f, double v) override
    {
        avanzamenti.push_back({i, f, v});
        return esc;
    }
    int scegliRuota() override { return ruota; }
    std::optional<QString> scegliNumeri(int) override { return numeri; }
    void sequenzaTasti(const QString &t) override { tasti << t; }
};

// An engine with the library under "Quillex", members global, and the recording output.
struct Ambiente
{
    Registro registro;
    cl_Quillex q;
    Quillex::Engine engine;

    explicit Ambiente(bool conChiamante = true)
    {
        if (conChiamante)
            q.ImpostaChiamante(&registro);
        q.impostaSeme(12345u);
        q.inizializza();
        q.aggiungiA(engine);
    }
    // The value of an expression; fails the test on a script error.
    Quillex::Value val(const QString &expr)
    {
        Quillex::Value v;
        EXPECT_TRUE(engine.eval(expr, &v)) << expr.toStdString() << ": " << engine.error().number << " "
                                           << engine.error().description.toStdString();
        return v;
    }
    int intero(const QString &expr) { return int(Quillex::toLong(val(expr))); }
    double reale(const QString &expr) { return Quillex::toDouble(val(expr)); }
    QString testo(const QString &expr) { return Quillex::HostCall::text(val(expr)); }
    // The error number of an expression (0 when it runs).
    int errore(const QString &expr)
    {
        Quillex::Value v;
        return engine.eval(expr, &v) ? 0 : engine.error().number;
    }
    // Runs statements (Sub Main or plain statements); the error number or 0.
    int esegui(const QString &codice)
    {
        if (!engine.addCode(codice))
            return engine.error().number;
        if (engine.hasProcedure(QStringLiteral("main")) && !engine.run(QStringLiteral("main")))
            return engine.error().number;
        return 0;
    }
    // Calls a script function with arguments; the result.
    Quillex::Value chiama(const QString &f, std::vector<Quillex::Value> args)
    {
        Quillex::Value r;
        EXPECT_TRUE(engine.run(f, std::move(args), &r)) << f.toStdString() << ": " << engine.error().number;
        return r;
    }
};

// Element i of a one-dimensional result array.
inline int elem(const Quillex::Value &a, int i)
{
    const Quillex::Value *e = Quillex::ArrayAccess::element(a, {i});
    return e ? int(Quillex::toLong(*e)) : -999999;
}

inline Quillex::Value i16(int v) { return Quillex::Value::integer(std::int16_t(v)); }

// The real draws from the text files.
inline const std::vector<LottoStorico::Estrazione> &lottoTesto()
{
    static const std::vector<LottoStorico::Estrazione> d =
        LottoStorico::leggi(TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt")));
    return d;
}

struct EstrazioneSE
{
    QDate data;
    std::array<int, 9> n{}; // 1..6, 7 Jolly, 8 SuperStar
};

inline const std::vector<EstrazioneSE> &superTesto()
{
    static const std::vector<EstrazioneSE> d = [] {
        std::vector<EstrazioneSE> v;
        QFile f(TestPaths::sharedDataFile(QStringLiteral("superenalotto.txt")));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return v;
        QTextStream in(&f);
        while (!in.atEnd()) {
            const QStringList c = in.readLine().split(QLatin1Char('\t'));
            const QDate dt = QDate::fromString(c.value(0), QStringLiteral("yyyy/MM/dd"));
            if (c.size() < 8 || !dt.isValid())
                continue;
            EstrazioneSE e{dt, {}};
            for (int p = 1; p <= 8 && p < c.size(); ++p)
                e.n[std::size_t(p)] = c[p].toInt();
            v.push_back(e);
        }
        return v;
    }();
    return d;
}

// Number at wheel w (1..11), position p of Lotto draw e (1-based); 0 outside.
inline int num(int e, int w, int p)
{
    const auto &d = lottoTesto();
    if (e < 1 || e > int(d.size()) || w < 1 || w > 11 || p < 1 || p > 5)
        return 0;
    return d[std::size_t(e - 1)].n[std::size_t(w)][std::size_t(p)];
}

// The two archive states of every conformance test: the whole archive with every draw
// active, and a sub-range in which every draw whose index is a multiple of 7 is inactive.
struct Stato
{
    const char *nome;
    bool filtrato;
};
inline const std::array<Stato, 2> &stati()
{
    static const std::array<Stato, 2> s = {{{"intero", false}, {"filtrato", true}}};
    return s;
}

// Sets a game's archive as the state says; the draw's active flag of the reference.
inline void prepara(cl_archivio &a, bool filtrato)
{
    a.attivaTutte();
    a.daScript = false;
    a.iniric = filtrato ? a.NumeroEstrazioni / 3 : 1;
    a.finric = filtrato ? a.NumeroEstrazioni * 5 / 6 : a.NumeroEstrazioni;
    if (filtrato)
        for (int e = 7; e <= a.NumeroEstrazioni; e += 7)
            a.setEstrProc(e, false);
}
inline bool attiva(bool filtrato, int e) { return !filtrato || e % 7 != 0; }

// A fixture with the real archives installed as the program's Lotto and SuperEnalotto.
class ArchiviVeri : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        REQUIRE_SHARED_DATA("superenalotto.txt");
        s = &ArchiviReali::installati();
        ASSERT_TRUE(s->lotto && s->superena);
        ASSERT_EQ(s->lotto->NumeroEstrazioni, int(lottoTesto().size()));
        ASSERT_EQ(s->superena->NumeroEstrazioni, int(superTesto().size()));
    }
    void TearDown() override
    {
        if (s) {
            prepara(*s->lotto, false);
            prepara(*s->superena, false);
        }
        ArchiviReali::disinstalla();
    }
    ArchiviReali::Caricati *s = nullptr;
};

} // namespace qxlibreria
