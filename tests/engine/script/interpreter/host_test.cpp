// The host interface: members as global names, defaults, references written back, code
// added while running, calls into the script amid an expression, time-out and stop, errors
// with their line, message boxes.
#include "qxtest.h"

#include "support/qtprinters.h"

#include <script/interpreter/object.h>

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <atomic>
#include <cfenv>
#include <chrono>
#include <functional>
#include <thread>

using namespace Quillex;

namespace host_test {

TEST(QuillexHost, MembersAreGlobalCaseInsensitiveAndUsableWithoutParentheses)
{
    QxFixture f;
    int last = 0;
    f.host->addMember(QStringLiteral("EstrazioneFin"), {opt("tipogioco", Value::integer(0))},
                      [&](HostCall &c) {
                          last = HostCall::text(c.arg(0)).toInt();
                          return Value::integer(std::int16_t(100 + last));
                      });
    f.engine.reset();
    f.engine.addObject(QStringLiteral("Quillex"), f.host, true);
    EXPECT_EQ(f.eval("EstrazioneFin"), "Integer:100");
    EXPECT_EQ(f.eval("estrazionefin(3)"), "Integer:103");
    EXPECT_EQ(f.eval("ESTRAZIONEFIN - 1"), "Integer:99");
    EXPECT_EQ(f.run("Sub Main()\nDim n, c\nFor n = EstrazioneFin - 2 To EstrazioneFin\nc = c + 1\nNext\n"
                    "Scrivi c\nQuillex.Scrivi \"via oggetto\"\nEnd Sub"),
              "3|via oggetto");
}

TEST(QuillexHost, ReferencesDefaultsAndFixedTypes)
{
    QxFixture f;
    // Like ImpostaGiocata: repeated numbers of the script's array become 0.
    f.host->addMember(QStringLiteral("Pulisci"), {req("numeri")}, [](HostCall &c) {
        Value &arr = c.arg(0);
        const int ub = ArrayAccess::upperBound(arr, 0);
        for (int i = 1; i <= ub; ++i)
            for (int j = i + 1; j <= ub; ++j) {
                const Value *a = ArrayAccess::element(arr, {i});
                const Value *b = ArrayAccess::element(arr, {j});
                if (HostCall::text(*a) == HostCall::text(*b))
                    *ArrayAccess::elementForWrite(arr, {j}) = Value::integer(0);
            }
        return Value();
    });
    // Like ScriviResoconto: the argument is rounded and written back.
    f.host->addMember(QStringLiteral("Arrotonda"), {opt("g", Value::integer(0))}, [](HostCall &c) {
        std::int16_t g = 0;
        if (!HostCall::toInteger(c.arg(0), &g))
            c.raise(13);
        c.arg(0) = Value::integer(g);
        return Value::boolean(c.omitted(0));
    });
    f.host->addMember(QStringLiteral("Somma"),
                      {req("a"), opt("b", Value::integer(10)), opt("flag", Value::boolean(false), Type::Boolean)},
                      [](HostCall &c) {
                          double a = 0, b = 0;
                          HostCall::toDouble(c.arg(0), &a);
                          HostCall::toDouble(c.arg(1), &b);
                          const bool flag = c.arg(2).rawBool();
                          return Value::dbl(flag ? -(a + b) : a + b);
                      });
    f.engine.reset();
    f.engine.addObject(QStringLiteral("Quillex"), f.host, true);
    EXPECT_EQ(f.run("Sub Main()\nDim numeri(5), g\nnumeri(1) = 1: numeri(2) = 5: numeri(3) = 5: numeri(5) = 7\n"
                    "Pulisci numeri\nScrivi Join(numeri, \",\")\n"
                    "g = 2.5\nArrotonda g\nScrivi g & TypeName(g)\n"
                    "g = 3.5\nArrotonda (g)\nScrivi g\n"
                    "Scrivi Arrotonda()\nEnd Sub"),
              ",1,5,0,,7|2Integer|3,5|True");
    EXPECT_EQ(f.eval("Somma(1)"), "Double:11");
    EXPECT_EQ(f.eval("Somma(1, , True)"), "Double:-11");
    EXPECT_EQ(f.eval("Somma(1, 2, \"abc\")"), "ERR 13");
    EXPECT_EQ(f.eval("Somma()"), "ERR 450");
    EXPECT_EQ(f.eval("Somma(1, 2, 3, 4)"), "ERR 450");
}

TEST(QuillexHost, CodeAddedWhileRunningFromInsideAMember)
{
    QxFixture f;
    f.host->addMember(QStringLiteral("Includi"), {req("percorso")}, [&f](HostCall &c) {
        const QString code = QStringLiteral("Function Incluso(x)\nIncluso = x * 2 & \"%1\"\nEnd Function")
                                 .arg(HostCall::text(c.arg(0)));
        if (!c.engine().addCode(code))
            c.raise(c.engine().error().number, c.engine().error().description);
        return Value();
    });
    f.engine.reset();
    f.engine.addObject(QStringLiteral("Quillex"), f.host, true);
    EXPECT_EQ(f.run("Sub Main()\nIncludi \"!\"\nScrivi Incluso(21)\nEnd Sub"), "42!");
}

TEST(QuillexHost, TextsTheHostKeepsOutliveTheScriptsValues)
{
    // The host keeps the texts a script gave it (sharing their buffers); the script drops its
    // values and builds many more short texts of the same lengths, whose cells are reused.
    QxFixture f;
    QStringList kept;
    f.host->addMember(QStringLiteral("Tieni"), {req("testo")}, [&](HostCall &c) {
        kept << HostCall::text(c.arg(0));
        return Value();
    });
    f.engine.reset();
    f.engine.addObject(QStringLiteral("Quillex"), f.host, true);
    EXPECT_EQ(f.run("Sub Main()\nDim i, w, x\nFor i = 1 To 50\nw = \"p\" & (i Mod 10)\nIf i <= 3 Then Tieni w\n"
                    "x = w & \"q\"\nw = Empty\nx = Empty\nNext\nScrivi \"ok\"\nEnd Sub"),
              "ok");
    EXPECT_EQ(kept, QStringList({QStringLiteral("p1"), QStringLiteral("p2"), QStringLiteral("p3")}));
}

TEST(QuillexHost, CallsIntoTheScriptAmidAnExpressionKeepItsPendingOperands)
{
    // Each call runs while a procedure's locals and three operands wait on the stack: a
    // method, a property, Class_Terminate of a temporary object, Eval, Execute, GetRef and a
    // host member calling a script function. Each called procedure writes locals of its own.
    const QString prelude = QStringLiteral(
        "Class C\n"
        "Function Tre(): Dim a, b, c: a = 1: b = 1: c = 1: Tre = a + b + c: End Function\n"
        "Property Get Tre2(): Dim a, b, c: a = 1: b = 1: c = 1: Tre2 = a + b + c: End Property\n"
        "Property Let P(v): Dim a, b, c: a = 1: b = 1: c = 1: End Property\n"
        "End Class\n"
        "Class Temporaneo\n"
        "Function Tre(): Tre = 3: End Function\n"
        "Sub Class_Terminate(): Dim a, b, c, d: a = 7: b = 7: c = 7: d = 7: Scrivi \"t\": End Sub\n"
        "End Class\n"
        "Function Tre(): Dim a, b, c: a = 1: b = 1: c = 1: Tre = a + b + c: End Function\n"
        "Function Nuovo(): Set Nuovo = New Temporaneo: End Function\n"
        "Sub Main()\nDim o, k, r, x: Set o = New C: k = 9\nSet r = GetRef(\"Tre\")\n");
    const struct {
        const char *expression;
        const char *expected;
    } cases[] = {
        {"o.Tre()", "1113|9"},
        {"o.Tre2", "1113|9"},
        {"Nuovo().Tre()", "t|1113|9"},
        {"Eval(\"Tre() * 1\")", "1113|9"},
        {"Richiama()", "1113|9"},
        {"r()", "1113|9"},
    };
    for (const auto &c : cases) {
        QxFixture f;
        f.host->addMember(QStringLiteral("Richiama"), {}, [&f](HostCall &) {
            Value r;
            f.engine.run(QStringLiteral("Tre"), {}, &r);
            return r;
        });
        f.engine.reset();
        f.engine.addObject(QStringLiteral("Quillex"), f.host, true);
        const QString code = prelude
            + QStringLiteral("x = 1000 + (100 + (10 + %1))\nScrivi x\nScrivi k\nEnd Sub").arg(QString::fromUtf8(c.expression));
        EXPECT_EQ(f.run(code), QString::fromUtf8(c.expected)) << c.expression;
    }
    QxFixture f;
    EXPECT_EQ(f.run(prelude + QStringLiteral("Execute \"x = 1000 + (100 + (10 + Tre()))\"\nScrivi x & k\nEnd Sub")),
              "11139");
    // A property set writes its own locals above the caller's.
    QxFixture g;
    EXPECT_EQ(g.run(prelude + QStringLiteral("o.P = 5\nScrivi k\nEnd Sub")), "9");
}

TEST(QuillexHost, NamesDefinedByLaterCodeAreFoundWhenTheyAppear)
{
    QxFixture f;
    ASSERT_TRUE(f.engine.addCode(QStringLiteral("Sub Mostra()\nScrivi tardiva & \"/\" & locale\n"
                                                "tardiva = tardiva + 1\nlocale = 7\nEnd Sub")));
    EXPECT_EQ(f.run(QStringLiteral("Sub Main()\nMostra\nEnd Sub")), "/");
    ASSERT_TRUE(f.engine.addCode(QStringLiteral("tardiva = 41")));
    EXPECT_EQ(f.run(QStringLiteral("Sub Main()\nMostra\nMostra\nScrivi tardiva\nEnd Sub")), "41/|42/|43");
    // The procedure's implicit variable stayed local.
    EXPECT_EQ(f.eval(QStringLiteral("IsEmpty(locale)")), "Boolean:True");
}

TEST(QuillexHost, MemberErrorsStopTheScriptAtTheCallingLine)
{
    QxFixture f;
    f.host->addMember(QStringLiteral("Fallisce"), {}, [](HostCall &c) {
        c.raise(5);
        return Value();
    });
    f.engine.reset();
    f.engine.addObject(QStringLiteral("Quillex"), f.host, true);
    EXPECT_EQ(f.run("Sub Main()\nScrivi 1\n\nFallisce\nScrivi 2\nEnd Sub"), "1|ERR 5@4");
    EXPECT_EQ(f.engine.error().description, QStringLiteral("Chiamata di routine o argomento non validi"));
    EXPECT_EQ(f.run("Sub Main()\nOn Error Resume Next\nFallisce\nScrivi Err.Number\nEnd Sub"), "5");
}

TEST(QuillexHost, MissingProcedureAndSyntaxErrorsReportTheirLines)
{
    QxFixture f;
    EXPECT_FALSE(f.engine.run(QStringLiteral("main")));
    EXPECT_EQ(f.engine.error().number, 35);
    EXPECT_EQ(f.engine.error().line, 0);
    EXPECT_FALSE(f.engine.addCode(QStringLiteral("Dim a\n\nx = (1 + \n")));
    EXPECT_EQ(f.engine.error().number, 1023);
    EXPECT_EQ(f.engine.error().line, 3);
    EXPECT_FALSE(f.engine.addCode(QStringLiteral("Sub A()\nf(1, 2)\nEnd Sub")));
    EXPECT_EQ(f.engine.error().number, 1044);
    EXPECT_EQ(f.engine.error().line, 2);
}

TEST(QuillexHost, RunTimeErrorsNameTheCodeChunkTheirLineCountsIn)
{
    // Each addCode is one chunk, numbered in order: an error in a procedure of one chunk,
    // called from another, has a line of the first and its number.
    const struct
    {
        const char *chiamata; // the second chunk's Main
        int chunk;
        int line;
    } casi[] = {
        {"Sub Main()\nA\nEnd Sub", 1, 3},                       // in A, of the first chunk
        {"Sub Main()\n\nx = 1 / 0\nEnd Sub", 2, 3},            // in Main itself
        {"Sub Main()\nOn Error Resume Next\nA\nOn Error GoTo 0\ny = 1 / 0\nEnd Sub", 2, 5},
    };
    for (const auto &c : casi) {
        Quillex::Engine engine;
        EXPECT_EQ(engine.chunks(), 0);
        ASSERT_TRUE(engine.addCode(QStringLiteral("Sub A()\n\nx = 1 / 0\nEnd Sub")));
        EXPECT_EQ(engine.chunks(), 1);
        ASSERT_TRUE(engine.addCode(QString::fromLatin1(c.chiamata)));
        EXPECT_FALSE(engine.run(QStringLiteral("main")));
        EXPECT_EQ(engine.error().number, 11) << c.chiamata;
        EXPECT_EQ(engine.error().chunk, c.chunk) << c.chiamata;
        EXPECT_EQ(engine.error().line, c.line) << c.chiamata;
    }
}

TEST(QuillexHost, AnErrorCountsTheErrorsCaughtBeforeItInTheWholeEngine)
{
    // A fails; the error that ends each run comes after `presi` errors caught by On Error
    // Resume Next. Each case runs twice on one engine: the count goes on across runs.
    const struct
    {
        const char *main;
        int presi;
    } casi[] = {
        {"Sub Main()\nx = 1 / 0\nEnd Sub", 0},
        {"Sub Main()\nB\nEnd Sub\nSub B()\nA\nEnd Sub", 0}, // through two procedures, caught by none
        {"Sub Main()\nOn Error Resume Next\nA\ny = 1 / 0\nOn Error GoTo 0\nA\nEnd Sub", 2},
        {"Sub Main()\nB\nA\nEnd Sub\nSub B()\nOn Error Resume Next\nA\nEnd Sub", 1}, // caught in B
    };
    for (const auto &c : casi) {
        Quillex::Engine engine;
        ASSERT_TRUE(engine.addCode(QStringLiteral("Sub A()\nx = 1 / 0\nEnd Sub")));
        ASSERT_TRUE(engine.addCode(QString::fromLatin1(c.main)));
        for (int volta = 1; volta <= 2; ++volta) {
            EXPECT_FALSE(engine.run(QStringLiteral("main")));
            EXPECT_EQ(engine.error().number, 11) << c.main;
            EXPECT_EQ(engine.error().trappedBefore, c.presi * volta) << c.main;
        }
    }
}

TEST(QuillexHost, UnclosedAndMisclosedBlocksReportTheirOwnErrors)
{
    const struct {
        const char *code;
        const char *expected;
    } cases[] = {
        {"For i = 1 To 2\nx = 1\n", "ERR 1020@3"},
        {"For Each v In a\n", "ERR 1020@2"},
        {"Do\nx = 1\n", "ERR 1019@3"},
        {"Do While x\nLoop Until x\n", "ERR 1025@2"},
        {"While x\n", "ERR 1018@2"},
        {"Select Case x\nCase 1\nx = 2\n", "ERR 1014@4"},
        {"Select Case x\nx = 2\nEnd Select\n", "ERR 1021@2"},
        {"Select Case x\nCase Else\nx = 2\nCase 1\nEnd Select\n", "ERR 1014@4"},
        {"Select Case x\nCase Else\n", "ERR 1014@3"},
        {"If x Then\nx = 1\n", "ERR 1014@3"},
        {"If x Then\nElse\nEnd Sub\n", "ERR 1012@3"},
        {"With x\nEnd If\n", "ERR 1029@2"},
        {"With x\n", "ERR 1014@2"},
        {"Sub A()\nEnd Function\n", "ERR 1016@2"},
        {"x = 1\nLoop\n", "ERR 1038@2"},
        {"Next\n", "ERR 1055@1"},
        {"Wend\n", "ERR 1024@1"},
        // Blocks closed properly, with statements on the closing lines' neighbours.
        {"For i = 1 To 2 : Next i\nDo : Loop While False\nWhile False : Wend\n"
         "Select Case 1 : Case 1 : x = 1 : Case Else : x = 2 : End Select\n",
         ""},
    };
    for (const auto &c : cases) {
        QxFixture f;
        EXPECT_EQ(f.run(QString::fromLatin1(c.code)), QString::fromLatin1(c.expected)) << c.code;
    }
}

TEST(QuillexHost, DeepRecursionEndsInError28)
{
    QxFixture f;
    EXPECT_EQ(f.run("Function R(n)\nR = R(n + 1)\nEnd Function\nSub Main()\nScrivi R(1)\nEnd Sub"), "ERR 28@2");
    EXPECT_EQ(f.engine.error().description, QStringLiteral("Spazio dello stack insufficiente"));
    // The engine is usable after the overflow.
    EXPECT_EQ(f.eval("1 + 1"), "Integer:2");
}

// The value stack is made as deep as the scripts reach: frames far apart keep their own
// values, and a procedure whose locals outgrow the whole stack ends in error 28.
TEST(QuillexHost, ValueStackDeepensAndEndsInError28)
{
    QxFixture f;
    // 900 frames of 40 locals each, every one checked on the way back.
    QString locals, sets, sums;
    for (int i = 0; i < 40; ++i) {
        locals += QStringLiteral("Dim v%1\n").arg(i);
        sets += QStringLiteral("v%1 = \"n\" & n & \"_%1\"\n").arg(i);
        sums += QStringLiteral("If v%1 <> \"n\" & n & \"_%1\" Then D = -1000000\n").arg(i);
    }
    const QString deep = QStringLiteral("Function D(n)\n") + locals + sets
        + QStringLiteral("If n > 1 Then D = D(n - 1) + 1 Else D = 1\n") + sums + QStringLiteral("End Function\n");
    EXPECT_EQ(f.run(deep + QStringLiteral("Sub Main()\nScrivi D(900)\nScrivi D(3)\nEnd Sub")), "900|3");

    // 400 locals a frame: the stack is exhausted before the call depth limit.
    QString wide;
    for (int i = 0; i < 400; ++i)
        wide += QStringLiteral("Dim w%1\n").arg(i);
    QxFixture g;
    EXPECT_EQ(g.run(QStringLiteral("Function W(n)\n") + wide + QStringLiteral("w1 = n\nW = W(n + 1)\nEnd Function\n")
                    + QStringLiteral("Sub Main()\nScrivi W(1)\nEnd Sub")),
              "ERR 28@403");
    EXPECT_EQ(g.eval("1 + 1"), "Integer:2");
}

TEST(QuillexHost, RunawayShapesEndInErrorsNotCrashes)
{
    QxFixture f;
    // A default property that returns the object itself.
    EXPECT_EQ(f.run("Class Anello\nPublic Default Property Get Io()\nSet Io = Me\nEnd Property\nEnd Class\n"
                    "Sub Main()\nDim a, x\nSet a = New Anello\nx = a\nEnd Sub"),
              "ERR 438@9");
    // An expression too long to compile.
    QString expr = QStringLiteral("1");
    for (int i = 0; i < 5000; ++i)
        expr += QStringLiteral("+1");
    EXPECT_EQ(f.eval(expr), "ERR 28");
    QString nested = QString(300, QLatin1Char('(')) + QLatin1Char('1') + QString(300, QLatin1Char(')'));
    EXPECT_EQ(f.eval(nested), "ERR 28");
    // Arrays beyond memory, and a string doubled without end.
    EXPECT_EQ(f.run("Sub Main()\nReDim a(100000, 100000)\nEnd Sub"), "ERR 7@2");
    EXPECT_EQ(f.eval("Space(-1)"), "ERR 5");
    EXPECT_EQ(f.eval("1 + 1"), "Integer:2");
}

TEST(QuillexHost, TimeoutStopFlagAndInterruptEndEndlessLoops)
{
    {
        QxFixture f;
        f.engine.setTimeout(50);
        EXPECT_EQ(f.run("Sub Main()\nDo\nLoop\nEnd Sub"), "ERR 18@2");
    }
    {
        QxFixture f;
        std::atomic_bool stop{true};
        f.engine.setStopFlag(&stop);
        // On Error Resume Next does not swallow the stop.
        EXPECT_EQ(f.run("Sub Main()\nOn Error Resume Next\nDim i\nWhile True\ni = i + 1\nWend\nEnd Sub"),
                  "ERR 18@4");
    }
    {
        QxFixture f;
        int polls = 0;
        f.engine.setInterruptCallback([&polls] { return ++polls >= 2; });
        // The check falls on a call or on the loop's back-edge, whichever comes first.
        EXPECT_TRUE(f.run("Function F()\nF = F2()\nEnd Function\nFunction F2()\nF2 = 1\nEnd Function\n"
                          "Sub Main()\nDo\nF\nLoop\nEnd Sub")
                        .startsWith(QLatin1String("ERR 18@")));
        EXPECT_GE(polls, 2);
    }
}

// A stop that falls where errors are kept from the script (Class_Terminate, a member of the
// host turning an object into text through its default property) is not one of those errors:
// it ends the run, though the Esc that asked for it is reported once only. Nearly all the time
// of these loops goes there, so that every check for a stop falls there.
TEST(QuillexHost, AStopFallingWhereErrorsAreKeptEndsTheRun)
{
    const char *dentroTerminate = "Class C\nSub Class_Terminate()\nDim j\nFor j = 1 To 200000\nNext\nEnd Sub\n"
                                  "End Class\nDim finito\nSub Main()\nOn Error Resume Next\nDim i, o\n"
                                  "For i = 1 To 200\nSet o = New C\nNext\nfinito = True\nEnd Sub";
    const char *dentroUnMembro = "Class C\nPublic Default Property Get V()\nDim j\nFor j = 1 To 200000\nNext\n"
                                 "V = \"x\"\nEnd Property\nEnd Class\nDim finito\nSub Main()\nDim i, o\n"
                                 "Set o = New C\nFor i = 1 To 200\nQuillex.Scrivi o\nNext\nfinito = True\nEnd Sub";
    for (const char *script : {dentroTerminate, dentroUnMembro}) {
        {
            QxFixture f;
            f.engine.setTimeout(30);
            EXPECT_TRUE(f.run(script).contains(QLatin1String("ERR 18@"))) << script;
            EXPECT_EQ(f.engine.error().description, QStringLiteral("Tempo massimo di esecuzione dello script superato"));
            EXPECT_EQ(f.eval("IsEmpty(finito)"), "Boolean:True");
        }
        {
            QxFixture f;
            int polls = 0;
            f.engine.setInterruptCallback([&polls] { return ++polls == 2; });
            EXPECT_TRUE(f.run(script).contains(QLatin1String("ERR 18@"))) << script;
            EXPECT_EQ(f.eval("IsEmpty(finito)"), "Boolean:True");
        }
    }
}

TEST(QuillexHost, MessageAndInputBoxesGoThroughTheHost)
{
    QxFixture f;
    QString shown;
    f.engine.setMsgBoxHandler([&](const QString &prompt, int buttons, const QString &title) {
        shown = prompt + QLatin1Char('/') + QString::number(buttons) + QLatin1Char('/') + title;
        return 6;
    });
    f.engine.setInputBoxHandler([](const QString &, const QString &, const QString &def)
                                    -> std::optional<QString> {
        if (def == QLatin1String("annulla"))
            return std::nullopt;
        return def + QStringLiteral("!");
    });
    EXPECT_EQ(f.eval("MsgBox(\"Ciao\", vbYesNo + vbQuestion, \"Titolo\") = vbYes"), "Boolean:True");
    EXPECT_EQ(shown, "Ciao/36/Titolo");
    EXPECT_EQ(f.eval("InputBox(\"p\", \"t\", \"x\")"), "String:x!");
    EXPECT_EQ(f.eval("IsEmpty(InputBox(\"p\", \"t\", \"annulla\"))"), "Boolean:True");
}

TEST(QuillexHost, AMemberThatResetsItsEngineRunsToItsEnd)
{
    // The host calls a member of its object, given back by a script, when no script runs: the
    // member resets the engine, which alone holds the object, and goes on with its own text
    // (kept in that object); the engine then works with a new object.
    Engine engine;
    auto host = std::make_shared<HostObject>(QStringLiteral("Oggetto"));
    const QString testo = QStringLiteral("ancora qui");
    host->addMember(QStringLiteral("Azzera"), {}, [&engine, testo](HostCall &) {
        engine.reset();
        return Value::string(testo + QStringLiteral("!"));
    });
    engine.addObject(QStringLiteral("Oggetto"), host, true);
    host.reset();
    Value oggetto;
    ASSERT_TRUE(engine.eval(QStringLiteral("Oggetto"), &oggetto));
    ASSERT_TRUE(oggetto.isObject());
    Object *o = oggetto.rawObject();
    const Value r = o->invoke(o->findMember(QStringLiteral("azzera")), CallArgs{});
    EXPECT_EQ(HostCall::text(r), QStringLiteral("ancora qui!"));
    auto altro = std::make_shared<HostObject>(QStringLiteral("Altro"));
    altro->addMember(QStringLiteral("Uno"), {}, [](HostCall &) { return Value::integer(1); });
    engine.addObject(QStringLiteral("Altro"), altro, true);
    Value due;
    ASSERT_TRUE(engine.eval(QStringLiteral("Uno() + 1"), &due));
    EXPECT_EQ(HostCall::text(due), QStringLiteral("2"));
}

TEST(QuillexHost, GlobalMemberNamesFollowTheScriptAndTheOrderOfTheObjects)
{
    // Two objects whose members are global names, given after some code of the script: the
    // script's procedure keeps its name, a constant of the same name becomes the member, the
    // later object's member hides the earlier one's, of two members of one name the last
    // counts, a member added after the object was given is no global name, a name looked up
    // in vain by a procedure is found once an object brings it, and a reset forgets them all.
    Engine engine;
    auto testo = [](const char *t) { return [t](HostCall &) { return Value::string(QString::fromLatin1(t)); }; };
    ASSERT_TRUE(engine.addCode(QStringLiteral("Const Prima = 5\nFunction Propria()\nPropria = \"script\"\nEnd Function\n"
                                              "Function Leggi()\nLeggi = TypeName(Dopo) & Dopo\nEnd Function")));
    auto primo = std::make_shared<HostObject>(QStringLiteral("Primo"));
    primo->addMember(QStringLiteral("Propria"), {}, testo("membro"));
    primo->addMember(QStringLiteral("PRIMA"), {}, testo("membro prima"));
    primo->addMember(QStringLiteral("Comune"), {}, testo("primo"));
    primo->addMember(QStringLiteral("Doppio"), {}, testo("uno"));
    primo->addMember(QStringLiteral("doppio"), {}, testo("due"));
    auto secondo = std::make_shared<HostObject>(QStringLiteral("Secondo"));
    secondo->addMember(QStringLiteral("comune"), {}, testo("secondo"));
    secondo->addMember(QStringLiteral("Dopo"), {}, testo("trovato"));
    Value v;
    ASSERT_TRUE(engine.addObject(QStringLiteral("Uno"), primo, true));
    ASSERT_TRUE(engine.eval(QStringLiteral("Comune"), &v));
    EXPECT_EQ(HostCall::text(v), QStringLiteral("primo"));
    ASSERT_TRUE(engine.run(QStringLiteral("Leggi"), {}, &v));
    EXPECT_EQ(HostCall::text(v), QStringLiteral("Empty"));
    primo->addMember(QStringLiteral("Tardi"), {}, testo("tardi"));
    ASSERT_TRUE(engine.addObject(QStringLiteral("Due"), secondo, true));
    const std::vector<std::pair<QString, QString>> casi{
        {QStringLiteral("Propria()"), QStringLiteral("script")},
        {QStringLiteral("Prima"), QStringLiteral("membro prima")},
        {QStringLiteral("Comune"), QStringLiteral("secondo")},
        {QStringLiteral("Doppio"), QStringLiteral("due")},
        {QStringLiteral("TypeName(Tardi)"), QStringLiteral("Empty")},
        {QStringLiteral("Uno.Comune"), QStringLiteral("primo")},
        {QStringLiteral("Leggi()"), QStringLiteral("Stringtrovato")},
    };
    for (const auto &[espressione, atteso] : casi) {
        ASSERT_TRUE(engine.eval(espressione, &v)) << espressione.toStdString();
        EXPECT_EQ(HostCall::text(v), atteso) << espressione.toStdString();
    }
    engine.reset();
    ASSERT_TRUE(engine.eval(QStringLiteral("TypeName(Comune) & TypeName(Dopo)"), &v));
    EXPECT_EQ(HostCall::text(v), QStringLiteral("EmptyEmpty"));
}

TEST(QuillexHost, AMemberWithManyParametersTakesDefaultsAndConversions)
{
    // Fourteen parameters, more than a call keeps on its stack: the optional ones left out take
    // their defaults as given, the arguments of a fixed type are converted, the others are the
    // script's values.
    QxFixture f;
    std::vector<HostParam> params;
    for (int i = 0; i < 14; ++i) {
        const QByteArray nome = "p" + QByteArray::number(i);
        if (i < 4)
            params.push_back(req(nome.constData()));
        else if (i % 2 == 0)
            params.push_back(opt(nome.constData(), Value::integer(std::int16_t(100 + i))));
        else
            params.push_back(opt(nome.constData(), Value::integer(0), Type::Long));
    }
    f.host->addMember(QStringLiteral("Molti"), params, [](HostCall &c) {
        QStringList parti;
        for (int i = 0; i < c.count(); ++i)
            parti << typeNameOf(c.arg(i)) + QLatin1Char(':') + HostCall::text(c.arg(i)) + (c.omitted(i) ? QStringLiteral("*") : QString());
        return Value::string(parti.join(QLatin1Char(' ')));
    });
    f.engine.reset();
    f.engine.addObject(QStringLiteral("Quillex"), f.host, true);
    EXPECT_EQ(f.eval(QStringLiteral("Molti(1, \"a\", 2.5, True, , \"7\", 9)")),
              QStringLiteral("String:Integer:1 String:a Double:2,5 Boolean:True Integer:104* Long:7 Integer:9 Integer:0* "
                             "Integer:108* Integer:0* Integer:110* Integer:0* Integer:112* Integer:0*"));
}

// Long operations (a Replace, a copy of a long text, a search through one) count towards the
// next check for a stop by the work they do: a stop falling in a loop of them ends it within
// a few of its steps. Before, the check came every 2,048 steps whatever they cost, and such a
// loop under a time-out of 5 s ran for 81 s.
TEST(QuillexHost, AStopEndsALoopOfLongOperationsWithinAFewSteps)
{
    const char *operations[] = {"t = Replace(s, \" \", \"x\")", "t = s & \"x\"", "t = InStr(s, \"x\")"};
    for (const char *operation : operations) {
        SCOPED_TRACE(operation);
        QxFixture f;
        std::atomic_bool stop{false};
        f.engine.setStopFlag(&stop);
        auto ferma = std::make_shared<HostObject>(QStringLiteral("Ferma"));
        ferma->addMember(QStringLiteral("Ferma"), {}, [&stop](HostCall &) -> Value {
            stop = true;
            return Value();
        });
        f.engine.addObject(QStringLiteral("Ferma"), ferma, true);
        // Each operation handles two million characters: about five hundred steps' worth.
        EXPECT_EQ(f.run(QStringLiteral("Dim n\nSub Main()\nDim s, t\ns = Space(2000000)\nFerma\nDo\nn = n + 1\n"
                                       "%1\nLoop\nEnd Sub")
                            .arg(QLatin1String(operation))),
                  "ERR 18@8");
        bool ok = false;
        const int passi = f.eval("n").section(QLatin1Char(':'), 1).toInt(&ok);
        ASSERT_TRUE(ok) << f.eval("n").toStdString();
        EXPECT_LE(passi, 5);
    }
}

// The time-out is timed through such loops too: they stop with the time-out error (the
// bound is only generous).
TEST(QuillexHost, TheTimeoutStopsLoopsOfLongOperations)
{
    const char *loops[] = {
        "Sub Main()\nDim s, t\ns = String(2000000, \"x\")\nDo\nt = Replace(s, \"x\", \"yy\")\nLoop\nEnd Sub",
        "Sub Main()\nDim s, t\ns = Space(4000000)\nDo\nt = s & \"x\"\nLoop\nEnd Sub",
        "Sub Main()\nDim s, i\ns = Space(4000000)\nDo\ni = InStr(s, \"x\")\nLoop\nEnd Sub",
    };
    for (const char *code : loops) {
        SCOPED_TRACE(code);
        QxFixture f;
        f.engine.setTimeout(300);
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(f.run(QString::fromLatin1(code)).startsWith(QLatin1String("ERR 18@")));
        EXPECT_LT(clock.elapsed(), 30000);
        EXPECT_EQ(f.engine.error().description, QStringLiteral("Tempo massimo di esecuzione dello script superato"));
        EXPECT_EQ(f.eval("1 + 1"), "Integer:2");
    }
}

// Runs Main of the engine, ended by the time-out or by a stop request from another thread at
// kMomentoDelloStop after it starts: how long past that moment it ran (error 18 checked).
constexpr auto kMomentoDelloStop = std::chrono::milliseconds(200);

std::chrono::milliseconds ritardoDelloStop(Engine &engine, bool perTempo)
{
    using Orologio = std::chrono::steady_clock;
    std::atomic_bool stop{false};
    engine.setStopFlag(&stop);
    engine.setTimeout(perTempo ? int(kMomentoDelloStop.count()) : -1);
    Orologio::time_point momento = Orologio::now() + kMomentoDelloStop;
    std::thread fermo;
    if (!perTempo)
        fermo = std::thread([&stop, &momento] {
            std::this_thread::sleep_until(momento);
            momento = Orologio::now();
            stop = true;
        });
    EXPECT_FALSE(engine.run(QStringLiteral("main")));
    const Orologio::time_point fine = Orologio::now();
    if (fermo.joinable())
        fermo.join();
    engine.setStopFlag(nullptr);
    engine.setTimeout(-1);
    EXPECT_EQ(engine.error().number, 18);
    const QString perIlTempo = QStringLiteral("Tempo massimo di esecuzione dello script superato");
    EXPECT_EQ(engine.error().description == perIlTempo, perTempo);
    return std::chrono::duration_cast<std::chrono::milliseconds>(fine - momento);
}

// Loops whose every step makes, copies or walks a long array (the built-ins over arrays,
// ReDim and Erase, the copy an array takes before a write, a dictionary's lists, the order
// For Each visits a matrix in, the arrays of a new object): the
// time-out and a stop request end them soon after their moment (the bound is generous; the
// moment falls inside the walk of an array). Before, each such step counted as one towards
// the next reading of the clock, which came every 2,048 steps, and a loop of Filter over 12
// million elements ran for 150 s past a time-out of 5 s.
TEST(QuillexHost, TheTimeoutAndAStopEndLoopsOverLongArraysOnTime)
{
    QxFixture f;
    ASSERT_TRUE(f.engine.addCode(QStringLiteral(
        "s = Replace(Space(500000), \" \", \"ab \")\na = Split(s, \" \")\n"
        "Dim e(2000000), m(999, 999)\n"
        "Class Pieno\nDim v(1000000)\nEnd Class\n"
        "Set d = CreateObject(\"Scripting.Dictionary\")\nFor i = 1 To 600000\nd.Add i, i\nNext")));
    const char *passi[] = {
        "b = Filter(a, \"b\")",
        "b = Filter(a, \"x\")",
        "t = Join(a, \",\")",
        "b = Split(s, \" \")",
        "b = a\nb(0) = 1",
        "ReDim c(1000000)",
        "ReDim Preserve c(1000000)",
        "Erase e",
        "k = d.Keys",
        "k = d.Items",
        "For Each k In d\nExit For\nNext",
        "For Each x In m\nExit For\nNext",
        "Set o = New Pieno",
    };
    constexpr auto kRitardoMassimo = std::chrono::milliseconds(500);
    for (const char *passo : passi) {
        // A few hundred empty steps first: the loop starts with the clock just read, as it
        // would after any code before it, not with the few steps a run starts with.
        ASSERT_TRUE(f.engine.addCode(QStringLiteral("Sub Main()\nReDim c(1000000)\n"
                                                    "For j = 1 To 300\nNext\nDo\n%1\nLoop\nEnd Sub")
                                         .arg(QLatin1String(passo))))
            << f.engine.error().description.toStdString() << passo;
        for (const bool perTempo : {true, false}) {
            SCOPED_TRACE(std::string(passo) + (perTempo ? " (time-out)" : " (stop)"));
            EXPECT_LT(ritardoDelloStop(f.engine, perTempo).count(), kRitardoMassimo.count());
        }
    }
}

// A constant the host gives without code is the constant "Const name = literal" declares:
// the same type, the same hard-typed comparisons and folding, kept from assignment and from
// a ByRef argument, refused over a procedure's name; declared again after a reset or over
// itself, it takes the new value.
TEST(QuillexHost, AConstantGivenByTheHostIsTheConstantItsCodeWouldDeclare)
{
    const char *values[] = {"7", "-3", "32767", "32768", "7370", "100000", "3000000000"};
    const char *uses[] = {
        "n", "TypeName(n)", "n = \"7\"", "n < \"7370\"", "n & \"\"", "n + 1", "-n", "n \\ 2",
        "Prova(n)", "Doppio(n)", "IsEmpty(n)", "VarType(n) * 1000 + n Mod 7",
    };
    const QString procedure = QStringLiteral("Function Prova(ByRef x)\nx = x + 1\nProva = x\nEnd Function\n"
                                             "Function Doppio(x)\nDoppio = n * 2\nEnd Function");
    for (const char *literal : values) {
        SCOPED_TRACE(literal);
        QxFixture code, host;
        ASSERT_TRUE(code.engine.addCode(QStringLiteral("Const n = ") + QLatin1String(literal)));
        ASSERT_TRUE(code.engine.addCode(procedure));
        Value parsed;
        ASSERT_TRUE(code.engine.eval(QStringLiteral("n"), &parsed));
        ASSERT_TRUE(host.engine.addConstant(QStringLiteral("N"), parsed));
        ASSERT_TRUE(host.engine.addCode(procedure));
        for (const char *use : uses)
            EXPECT_EQ(host.eval(QString::fromLatin1(use)), code.eval(QString::fromLatin1(use))) << use;
        EXPECT_EQ(host.run("Sub Main()\nn = 1\nEnd Sub"), code.run("Sub Main()\nn = 1\nEnd Sub"));
        EXPECT_EQ(host.eval("n"), code.eval("n")); // unchanged by Prova's ByRef
    }
    QxFixture f;
    ASSERT_TRUE(f.engine.addConstant(QStringLiteral("n"), Value::whole(std::int64_t(1))));
    ASSERT_TRUE(f.engine.addConstant(QStringLiteral("n"), Value::whole(std::int64_t(40000))));
    EXPECT_EQ(f.eval("n + 1"), "Long:40001");
    f.engine.reset();
    ASSERT_TRUE(f.engine.addConstant(QStringLiteral("n"), Value::string(QStringLiteral("testo"))));
    EXPECT_EQ(f.eval("n & \"!\""), "String:testo!");
    ASSERT_TRUE(f.engine.addCode(QStringLiteral("Sub Giro()\nEnd Sub")));
    EXPECT_FALSE(f.engine.addConstant(QStringLiteral("giro"), Value::integer(1)));
    EXPECT_EQ(f.engine.error().number, 1041);
    EXPECT_TRUE(f.engine.hasProcedure(QStringLiteral("Giro")));
    EXPECT_EQ(f.eval("n"), "String:testo"); // a failure clears no earlier constant
}

// The engine keeps the expressions it read by their text, across resets: each evaluation
// still resolves the names against the globals of its moment, and a text that is no
// expression fails every time.
TEST(QuillexHost, AnExpressionReadOnceFollowsTheGlobalsOfEachEvaluation)
{
    QxFixture f;
    const QString formula = QStringLiteral("x + Valore(2)");
    ASSERT_TRUE(f.engine.addCode(QStringLiteral("Const x = 10\nFunction Valore(k)\nValore = k * 100\nEnd Function")));
    EXPECT_EQ(f.eval(formula), "Integer:210");
    f.engine.reset();
    ASSERT_TRUE(f.engine.addCode(QStringLiteral("Dim x\nx = \"a\"\nFunction Valore(k)\nValore = \"b\" & k\nEnd Function")));
    EXPECT_EQ(f.eval(formula), "String:ab2");
    ASSERT_TRUE(f.engine.executeStatement(QStringLiteral("x = 5")));
    EXPECT_EQ(f.eval(formula), "ERR 13");
    f.engine.reset();
    auto host = std::make_shared<HostObject>();
    host->addMember(QStringLiteral("Valore"), {req("k")}, [](HostCall &c) {
        std::int32_t k = 0;
        HostCall::toLong(c.arg(0), &k);
        return Value::whole(std::int64_t(k) * 1000);
    });
    f.engine.addObject(QStringLiteral("oggetto"), host, true);
    ASSERT_TRUE(f.engine.addConstant(QStringLiteral("x"), Value::integer(1)));
    EXPECT_EQ(f.eval(formula), "Integer:2001");
    // Texts differing only in case or in a literal are different expressions.
    EXPECT_EQ(f.eval("\"a\" = \"A\""), "Boolean:False");
    EXPECT_EQ(f.eval("\"A\" = \"A\""), "Boolean:True");
    EXPECT_EQ(f.eval("X + VALORE(3)"), "Integer:3001");
    for (int volta = 0; volta < 3; ++volta) {
        EXPECT_EQ(f.eval("x mod = 5"), "ERR 1023");
        EXPECT_EQ(f.engine.error().source, QStringLiteral("Errore di compilazione di Quillex"));
    }
    // Many texts, more than are kept, each evaluated twice.
    for (int i = 0; i < 300; ++i)
        for (int volta = 0; volta < 2; ++volta)
            ASSERT_EQ(f.eval(QStringLiteral("x + %1").arg(i)), QStringLiteral("Integer:%1").arg(i + 1));
}

// The script runs on the engine's own stack with the caller's floating-point controls, and
// the caller has them back unchanged afterwards; from a member, a nested engine enters its own
// stack and returns to the script's.
TEST(QuillexHost, TheScriptStackKeepsTheCallersControlsAndNests)
{
    QxFixture f;
    int seen = -1;
    f.host->addMember(QStringLiteral("Arrotondamento"), {}, [&](HostCall &) {
        seen = std::fegetround();
        return Value::integer(1);
    });
    Engine inner;
    f.host->addMember(QStringLiteral("Interno"), {req("testo")}, [&](HostCall &c) {
        Value r;
        if (!inner.eval(HostCall::text(c.arg(0)), &r))
            c.raise(inner.error().number, inner.error().description);
        return r;
    });
    f.engine.reset();
    f.engine.addObject(QStringLiteral("Quillex"), f.host, true);
    const int before = std::fegetround();
    for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        ASSERT_EQ(std::fesetround(mode), 0);
        EXPECT_EQ(f.eval("Arrotondamento()"), "Integer:1");
        EXPECT_EQ(seen, mode);
        EXPECT_EQ(std::fegetround(), mode);
    }
    std::fesetround(before);
    EXPECT_EQ(f.eval("Interno(\"6 * 7\") + 1"), "Integer:43");
    EXPECT_EQ(f.run("Function R(k)\nIf k = 0 Then\nR = Interno(\"2 + 3\")\nElse\nR = R(k - 1) + 1\nEnd If\nEnd Function\n"
                    "Sub Main()\nScrivi R(50)\nEnd Sub"),
              "55");
    EXPECT_EQ(f.eval("Interno(\"1 / 0\")"), "ERR 11");
    EXPECT_EQ(f.run("Function R(n)\nR = R(n + 1)\nEnd Function\nSub Main()\nScrivi Interno(\"1\") + R(1)\nEnd Sub"), "ERR 28@2");
    EXPECT_EQ(f.eval("Interno(\"1 + 1\")"), "Integer:2");
}

TEST(QuillexHost, EvalAfterResetGivesWhatAFreshEngineGives)
{
    // A host resets the engine before each expression, declares a constant again and adds its
    // object again; every answer must be the one a new engine gives, whatever the expressions
    // compiled before (longer ones, with more constants and names, and names then missing).
    const char *const expressions[] = {
        "n * 2 + Len(\"abcdef\") & \"-\" & Mid(\"quillex\", 2, 3) & Mid(\"xyz\", 1, 1)",
        "Doppio(n) = 8",
        "tardiva & \"/\" & IsEmpty(tardiva)",
        "n",
        "Doppio(n + 1) - n",
        "Doppio(\"a\")",
        "\"t\" & n & tardiva",
        "Eval(\"n + 1\") * Doppio(2)",
        "(n = 4) And IsEmpty(tardiva)",
        "Doppio(",
        "n + 0.5",
    };
    const auto doppio = [](QxFixture &f) {
        f.host->addMember(QStringLiteral("Doppio"), {req("x")}, [](HostCall &c) {
            double x = 0;
            if (!HostCall::toDouble(c.arg(0), &x))
                c.raise(13);
            return Value::dbl(2 * x);
        });
    };
    const auto prepare = [](QxFixture &f, int n) {
        f.engine.reset();
        EXPECT_TRUE(f.engine.addConstant(QStringLiteral("n"), Value::whole(std::int64_t(n))));
        EXPECT_TRUE(f.engine.addObject(QStringLiteral("cvpmcode"), f.host, true));
    };
    QxFixture riusato;
    doppio(riusato);
    int n = 0;
    for (int giro = 0; giro < 3; ++giro)
        for (const char *e : expressions) {
            n = (n + 3) % 7;
            QxFixture nuovo;
            doppio(nuovo);
            prepare(nuovo, n);
            const QString atteso = nuovo.eval(QString::fromUtf8(e));
            prepare(riusato, n);
            EXPECT_EQ(riusato.eval(QString::fromUtf8(e)), atteso) << e << " n=" << n;
            EXPECT_EQ(riusato.engine.error().number, nuovo.engine.error().number) << e;
        }
}

TEST(QuillexHost, AResetForgetsEveryKindOfDeclaration)
{
    // Each kind of name declared in one run, then the engine reset and another name declared in
    // its place: the old name must be what it is in a new engine, however it is asked for.
    struct Case {
        const char *kind;
        std::function<bool(Engine &)> declare;
    };
    const Case cases[] = {
        {"Dim", [](Engine &e) { return e.addCode(QStringLiteral("Dim x\nx = 5")); }},
        {"assignment", [](Engine &e) { return e.addCode(QStringLiteral("x = 5")); }},
        {"Const", [](Engine &e) { return e.addCode(QStringLiteral("Const x = 5")); }},
        {"array", [](Engine &e) { return e.addCode(QStringLiteral("Dim x(3)\nx(1) = 5")); }},
        {"Sub", [](Engine &e) { return e.addCode(QStringLiteral("Sub x()\nEnd Sub")); }},
        {"Function", [](Engine &e) { return e.addCode(QStringLiteral("Function x()\nx = 5\nEnd Function")); }},
        {"Class", [](Engine &e) { return e.addCode(QStringLiteral("Class x\nPublic v\nEnd Class")); }},
        {"addConstant", [](Engine &e) { return e.addConstant(QStringLiteral("x"), Value::integer(5)); }},
        {"addObject", [](Engine &e) {
             return e.addObject(QStringLiteral("x"), std::make_shared<HostObject>(QStringLiteral("H")), false);
         }},
        {"global member", [](Engine &e) {
             auto h = std::make_shared<HostObject>(QStringLiteral("H"));
             h->addMember(QStringLiteral("x"), {}, [](HostCall &) { return Value::integer(5); });
             return e.addObject(QStringLiteral("h"), h, true) && e.eval(QStringLiteral("x"), nullptr);
         }},
    };
    const char *const probes[] = {"IsEmpty(x)", "TypeName(x)", "x()", "x(1)", "New x", "x = 5"};
    const char *const statements[] = {"Option Explicit\ny = x", "Set o = New x", "x", "Call x()"};
    const auto answer = [](Engine &e, const QString &probe, bool statement) {
        Value v;
        const bool ok = statement ? e.executeStatement(probe) : e.eval(probe, &v);
        return ok ? (statement ? QStringLiteral("ok") : HostCall::text(v)) : QStringLiteral("ERR %1").arg(e.error().number);
    };
    for (const Case &c : cases)
        for (int j = 0; j < int(std::size(probes) + std::size(statements)); ++j) {
            const bool statement = j >= int(std::size(probes));
            const QString probe = QString::fromUtf8(statement ? statements[j - std::size(probes)] : probes[j]);
            Engine nuovo;
            ASSERT_TRUE(nuovo.addCode(QStringLiteral("Dim y")));
            const QString atteso = answer(nuovo, probe, statement);
            Engine usato;
            ASSERT_TRUE(c.declare(usato)) << c.kind;
            usato.reset();
            ASSERT_TRUE(usato.addCode(QStringLiteral("Dim y"))); // in the slot x had
            EXPECT_EQ(answer(usato, probe, statement), atteso) << c.kind << ": " << probe.toStdString();
        }
}

} // namespace host_test
