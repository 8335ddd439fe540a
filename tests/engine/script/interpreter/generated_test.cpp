// Scripts of the shapes the program itself generates (agenda play, forecast check, wizard
// skeleton, play simulation) and the per-draw formula evaluation of the draws configurator
// and the summative methods, run against a stub of the function library.
#include "qxtest.h"

#include "support/qtprinters.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace Quillex;

namespace generated_test {

// A small stand-in of the function library: 300 draws, draw n made on day n of 2020.
struct StubLibrary {
    std::shared_ptr<HostObject> obj = std::make_shared<HostObject>(QStringLiteral("cl_Quillex"));
    QStringList log;
    QStringList written;

    static QString list(const Value &arr)
    {
        QStringList items;
        for (int i = 1; i <= ArrayAccess::upperBound(arr, 0); ++i)
            items << HostCall::text(*ArrayAccess::element(arr, {i}));
        return items.join(QLatin1Char(','));
    }

    StubLibrary()
    {
        const char *wheels[] = {"BA_", "CA_", "FI_", "GE_", "MI_", "NA_", "PA_", "RO_", "TO_", "VE_", "TU_", "NZ_"};
        for (int i = 0; i < 12; ++i) {
            const int v = i + 1;
            obj->addMember(QString::fromLatin1(wheels[i]), {}, [v](HostCall &) { return Value::integer(std::int16_t(v)); });
        }
        obj->addMember(QStringLiteral("EstrazioneIni"), {opt("tipogioco", Value::integer(0))},
                       [](HostCall &) { return Value::integer(201); });
        obj->addMember(QStringLiteral("EstrazioneFin"), {opt("tipogioco", Value::integer(0))},
                       [](HostCall &) { return Value::integer(300); });
        obj->addMember(QStringLiteral("EstrazioniArchivio"), {opt("tipogioco", Value::integer(0))},
                       [](HostCall &) { return Value::integer(300); });
        auto dateOf = [](HostCall &c) {
            std::int16_t e = 0;
            HostCall::toInteger(c.arg(0), &e);
            return QDate(2020, 1, 1).addDays(e - 1);
        };
        obj->addMember(QStringLiteral("Giorno"), {req("e"), opt("tipogioco", Value::integer(0))},
                       [dateOf](HostCall &c) { return Value::integer(std::int16_t(dateOf(c).day())); });
        obj->addMember(QStringLiteral("Mese"), {req("e"), opt("tipogioco", Value::integer(0))},
                       [dateOf](HostCall &c) { return Value::integer(std::int16_t(dateOf(c).month())); });
        obj->addMember(QStringLiteral("IndiceMensile"), {req("e"), opt("tipogioco", Value::integer(0))},
                       [dateOf](HostCall &c) { return Value::integer(std::int16_t(dateOf(c).day())); });
        obj->addMember(QStringLiteral("Primo"), {req("n")}, [](HostCall &c) {
            std::int16_t n = 0;
            HostCall::toInteger(c.arg(0), &n);
            bool p = n >= 1;
            for (int d = 2; d * d <= n; ++d)
                p = p && n % d != 0;
            return Value::boolean(p);
        });
        obj->addMember(QStringLiteral("ImpostaGiocata"),
                       {req("ng"), req("numeri"), req("ruote"), req("poste"), opt("durata", Value::integer(1)),
                        opt("sorteint", Value::integer(0)), opt("attesa", Value::integer(0))},
                       [this](HostCall &c) {
                           log << QStringLiteral("gioc %1 n=%2 r=%3 p=%4 d=%5 i=%6")
                                      .arg(HostCall::text(c.arg(0)), list(c.arg(1)), list(c.arg(2)),
                                           list(c.arg(3)), HostCall::text(c.arg(4)), HostCall::text(c.arg(5)));
                           return Value();
                       });
        obj->addMember(QStringLiteral("ImpostaProgressione"),
                       {req("g"), req("m"), opt("inter", Value::boolean(false), Type::Boolean)},
                       [this](HostCall &c) {
                           QStringList cells;
                           for (int k = 1; k <= 5; ++k)
                               for (int col = 1; col <= ArrayAccess::upperBound(c.arg(1), 1); ++col) {
                                   const QString t = HostCall::text(*ArrayAccess::element(c.arg(1), {k, col}));
                                   if (!t.isEmpty())
                                       cells << QStringLiteral("%1,%2=%3").arg(k).arg(col).arg(t);
                               }
                           log << QStringLiteral("prog ") + cells.join(QLatin1Char(' '));
                           return Value();
                       });
        obj->addMember(QStringLiteral("Gioca"),
                       {req("e"), opt("solopos", Value::boolean(false)), opt("keepgio", Value::boolean(false))},
                       [this](HostCall &c) {
                           log << QStringLiteral("gioca %1 %2 %3").arg(HostCall::text(c.arg(0)),
                                                                      HostCall::text(c.arg(1)), HostCall::text(c.arg(2)));
                           return Value();
                       });
        obj->addMember(QStringLiteral("AvanzamentoElab"), {req("I"), req("f"), req("v")},
                       [](HostCall &) { return Value(); });
        obj->addMember(QStringLiteral("ScriviResoconto"), {opt("g", Value::integer(0)), opt("Grafico", Value::boolean(false))},
                       [this](HostCall &c) {
                           log << QStringLiteral("resoconto ") + HostCall::text(c.arg(0));
                           return Value();
                       });
        obj->addMember(QStringLiteral("Esito"), {req("n")}, [](HostCall &) { return Value::integer(2); });
        obj->addMember(QStringLiteral("scrivi"),
                       {opt("testo", Value::string(QString())), opt("fontbold", Value::boolean(false)),
                        opt("acapo", Value::boolean(true), Type::Boolean)},
                       [this](HostCall &c) {
                           written << HostCall::text(c.arg(0));
                           return Value();
                       });
    }
};

TEST(QuillexGenerated, AgendaPlayScript)
{
    StubLibrary lib;
    Engine engine;
    engine.addObject(QStringLiteral("Quillex"), lib.obj, true);
    const QString script = QStringLiteral(
        "Sub main()\r\n\r\n'script generato automaticamente da Agenda Giocate\r\n"
        "'descrizione della giocata: prova, con virgola\r\n\r\n"
        "Dim numeri(10)\r\nDim ruote(11)\r\nDim poste(5)\r\nDim matriceprg(5,100)\r\nDim n\r\n\r\n"
        "ruote(1)=BA_\r\nruote(8)=RO_\r\nruote(11)=NZ_\r\n\r\n"
        "numeri(1)=5\r\nnumeri(2)=23\r\n\r\n"
        "matriceprg(1,1)=1.5\r\nmatriceprg(2,2)=0.5\r\n\r\n"
        "Impostagiocata 1,numeri,ruote,poste,10,2\r\n\r\n"
        "\r\nImpostaprogressione 1,matriceprg\r\n"
        "For n=EstrazioneFin-100 to EstrazioneFin\r\n  Gioca n\r\nNext\r\n\r\n"
        "ScriviResoconto 1\r\n\r\nEnd sub");
    ASSERT_TRUE(engine.addCode(script)) << engine.error().description.toStdString();
    ASSERT_TRUE(engine.run(QStringLiteral("main"))) << engine.error().description.toStdString();
    ASSERT_EQ(lib.log.size(), 1 + 1 + 101 + 1);
    EXPECT_EQ(lib.log[0], "gioc 1 n=5,23,,,,,,,, r=1,,,,,,,8,,,12 p=,,,, d=10 i=2");
    EXPECT_EQ(lib.log[1], "prog 1,1=1,5 2,2=0,5");
    EXPECT_EQ(lib.log[2], "gioca 200 False False");
    EXPECT_EQ(lib.log[102], "gioca 300 False False");
    EXPECT_EQ(lib.log[103], "resoconto 1");
}

TEST(QuillexGenerated, ForecastCheckScriptAndWizardSkeleton)
{
    StubLibrary lib;
    Engine engine;
    engine.addObject(QStringLiteral("Quillex"), lib.obj, true);
    QString script = QStringLiteral("Sub Main()\r\n\r\n\r\nDim numeri(10)\r\nDim poste(10)\r\nDim ruote(11)\r\n\r\n"
                                    "numeri(1) = 5\r\nnumeri(2) = 23\r\nnumeri(3) = 47\r\n"
                                    "ruote(1) = Ba_\r\nruote(2) = Nz_\r\n");
    for (int i = 1; i <= 10; ++i)
        script += QStringLiteral("poste(%1)=1\r\n").arg(i);
    script += QStringLiteral("\r\nImpostaGiocata 1,numeri,ruote,poste,1\r\n\r\nFor n = EstrazioneIni to EstrazioneFin\r\n"
                             "\tAvanzamentoElab EstrazioneIni,EstrazioneFin,n\r\n\tGioca n, True, True\r\nNext \r\n\r\n"
                             "ScriviResoconto\r\n\r\nEnd Sub");
    ASSERT_TRUE(engine.addCode(script)) << engine.error().line;
    ASSERT_TRUE(engine.run(QStringLiteral("main"))) << engine.error().description.toStdString();
    EXPECT_EQ(lib.log.first(), "gioc 1 n=5,23,47,,,,,,, r=1,12,,,,,,,,, p=1,1,1,1,1,1,1,1,1,1 d=1 i=0");
    EXPECT_EQ(lib.log[1], "gioca 201 True True");
    EXPECT_EQ(lib.log.last(), "resoconto 0");

    // The wizard's skeleton for "last draw of the month", with the user's code in it.
    Engine wiz;
    StubLibrary lib2;
    wiz.addObject(QStringLiteral("Quillex"), lib2.obj, true);
    const QString skeleton = QStringLiteral(
        "Sub main()\r\n\r\nDim numeri(10)\r\nDim ruote(10)\r\nDim poste(5)\r\nDim n\r\n\r\n\r\n"
        "For n = 1 to EstrazioniArchivio \r\n  AvanzamentoElab 1, EstrazioniArchivio , n\r\n\r\n"
        "If IndiceMensile(n+1)=1 then \r\n\r\nScrivi n\r\n\r\nEnd If\r\n\r\nNext\r\n\r\n\r\nEnd Sub");
    ASSERT_TRUE(wiz.addCode(skeleton)) << wiz.error().line;
    ASSERT_TRUE(wiz.run(QStringLiteral("main")));
    EXPECT_EQ(lib2.written.first(), "31"); // 31 January 2020
    EXPECT_EQ(lib2.written.size(), 9); // January to September
}

TEST(QuillexGenerated, PlaySimulationLoopWithOutcomes)
{
    StubLibrary lib;
    Engine engine;
    engine.addObject(QStringLiteral("Quillex"), lib.obj, true);
    const QString script = QStringLiteral(
        "Sub Main()\n"
        "  Dim numeri(2), ruote(1), poste(5), n, vinte\n"
        "  ruote(1) = TU_\n  poste(2) = 1\n"
        "  For n = EstrazioneIni To EstrazioneIni + 4\n"
        "    numeri(1) = Estratto(n, BA_, 1)\n"
        "    numeri(2) = ((n * 7) Mod 90) + 1\n"
        "    ImpostaGiocata 1, numeri, ruote, poste, 3\n"
        "    Gioca n\n"
        "    If Esito(1) >= AMBO_ Then vinte = vinte + 1\n"
        "  Next\n"
        "  Scrivi \"vinte: \" & vinte, True\n"
        "End Sub\n");
    lib.obj->addMember(QStringLiteral("Estratto"), {req("n"), req("r"), req("I"),
                                                   opt("tipogioco", Value::integer(0))},
                       [](HostCall &c) {
                           std::int16_t n = 0;
                           HostCall::toInteger(c.arg(0), &n);
                           return Value::integer(std::int16_t(n % 90 + 1));
                       });
    lib.obj->addMember(QStringLiteral("AMBO_"), {}, [](HostCall &) { return Value::integer(2); });
    Engine fresh;
    fresh.addObject(QStringLiteral("Quillex"), lib.obj, true);
    ASSERT_TRUE(fresh.addCode(script)) << fresh.error().line;
    ASSERT_TRUE(fresh.run(QStringLiteral("Main"))) << fresh.error().description.toStdString();
    EXPECT_EQ(lib.written, QStringList{QStringLiteral("vinte: 5")});
    EXPECT_EQ(lib.log.size(), 10);
}

// The draws configurator and the summative methods: per draw, reset, "Const n = k", the
// library under "cvpmcode", then each formula evaluated and read as true or false.
TEST(QuillexGenerated, PerDrawFormulas)
{
    StubLibrary lib;
    Engine engine;
    auto evaluate = [&](const QString &formula, int draws) {
        QList<int> chosen;
        for (int n = 1; n <= draws; ++n) {
            engine.reset();
            if (!engine.addCode(QStringLiteral("Const n = %1").arg(n)))
                return QStringLiteral("ERR");
            engine.addObject(QStringLiteral("cvpmcode"), lib.obj, true);
            Value v;
            if (!engine.eval(formula, &v))
                return QStringLiteral("ERR %1").arg(engine.error().number);
            bool truth = false;
            if (!HostCall::toBool(v, &truth))
                return QStringLiteral("ERR bool");
            if (truth)
                chosen << n;
        }
        QStringList s;
        for (int c : chosen)
            s << QString::number(c);
        return s.join(QLatin1Char(','));
    };
    EXPECT_EQ(evaluate(QStringLiteral("n mod 2 = 0"), 8), "2,4,6,8");
    EXPECT_EQ(evaluate(QStringLiteral("n mod 2"), 6), "1,3,5");
    EXPECT_EQ(evaluate(QStringLiteral("n mod 5 =0"), 12), "5,10");
    EXPECT_EQ(evaluate(QStringLiteral("Indicemensile(n) = 1"), 70), "1,32,61");
    EXPECT_EQ(evaluate(QStringLiteral("IndiceMensile(n,3)=2"), 40), "2,33");
    EXPECT_EQ(evaluate(QStringLiteral("Mese(n) mod 2 = 0"), 40), "32,33,34,35,36,37,38,39,40");
    EXPECT_EQ(evaluate(QStringLiteral("Primo(Giorno(n))"), 12), "1,2,3,5,7,11");
    EXPECT_EQ(evaluate(QStringLiteral("n +"), 3), "ERR 1023");
    EXPECT_EQ(evaluate(QStringLiteral("Sconosciuta(n)"), 3), "ERR 13");
}

} // namespace generated_test
