// Quillex against VBScript's own rules where scripts written for it rely on them: calls without
// parentheses inside With, rounding of exact and near halves, number texts under the Italian
// setting, names declared twice, the order of For Each over arrays of several dimensions, Execute
// inside a procedure, the random number generator's sequence, undeclared variables of a procedure,
// Double overflow, the end of objects held by locals, where On Error Resume Next goes on, Exit Do
// inside While...Wend, undeclared loop counters under Option Explicit and in procedures, indices
// below an array's bounds, values given to an object an expression gives, through its default
// member (by Set too), elements of one array passed by reference together, fields of a class
// holding Nothing, the bounds of an array declared with them, which belong to its variable (a
// parameter reaching it included) and not to copies of its array, VarType of an object with a
// default member, the byte forms of the text functions, DateAdd by a number of intervals that is
// not whole, String of Null, Err after Exit Sub and Exit Function, an object given to a variable
// without Set, values given to constants, the help Err.Raise gives, procedure references called
// with no arguments or as statements, Hex and Oct of numbers that are not whole, and numbers
// taken as texts by the text functions, Join and the padding idioms, and syntax corners: With
// blocks, Case lists, loops, single-line If, continuations, doubled quotes, date and hex literals.
#include "qxtest.h"

#include "support/qtprinters.h"

#include <gtest/gtest.h>

namespace vbscript_rules_test {

struct Case {
    const char *code;
    const char *expected; // "TypeName:text", output lines joined by "|", or "ERR n[@line]"
};

void checkEval(const std::vector<Case> &cases)
{
    QxFixture f;
    for (const Case &c : cases)
        EXPECT_EQ(f.eval(QString::fromUtf8(c.code)), QString::fromUtf8(c.expected)) << c.code;
}

// Runs each script in a fresh engine, after the given declarations (on lines of their own).
void checkRun(const std::vector<Case> &cases, const QString &prelude = QString())
{
    for (const Case &c : cases) {
        QxFixture f;
        EXPECT_EQ(f.run(prelude + QString::fromUtf8(c.code)), QString::fromUtf8(c.expected)) << c.code;
    }
}

const char *const kPersona = "Class Persona\n"
                             "    Public X\n"
                             "    Public Sub Metodo(v)\n"
                             "        Scrivi \"m\" & v\n"
                             "    End Sub\n"
                             "    Public Function Doppio(v)\n"
                             "        Doppio = 2 * v\n"
                             "    End Function\n"
                             "End Class\n"
                             "Sub Mostra(v)\n"
                             "    Scrivi \"s\" & v\n"
                             "End Sub\n";

TEST(QuillexVbRules, AWithMemberAfterABlankIsTheFirstArgumentOfACall)
{
    const struct {
        const char *statement;
        const char *expected;
    } cases[] = {
        {"Mostra .X", "s7"},
        {"Scrivi .X", "7"},
        {"q.Metodo .X", "m7"},
        {".Metodo .X", "m7"},
        {"Mostra .X + 1", "s8"},
        {"Mostra .Doppio(.X)", "s14"},
        {"q.Metodo .X & .X", "m77"},
        {"Mostra(.X)", "s7"},
        {"Call Mostra(.X)", "s7"},
        {"Mostra .X: Mostra .X * 2", "s7|s14"},
        {".X = 3: Mostra .X", "s3"},
        {"Mostra q.Doppio(.X)", "s14"},
        {"q.X = 1: Scrivi q.X", "1"},
    };
    for (const auto &c : cases) {
        const QString code = QString::fromUtf8(kPersona)
            + QStringLiteral("Sub Main()\n    Dim p, q\n    Set p = New Persona: p.X = 7\n    Set q = New Persona\n"
                             "    With p\n        %1\n    End With\nEnd Sub\n")
                  .arg(QString::fromUtf8(c.statement));
        QxFixture f;
        EXPECT_EQ(f.run(code), QString::fromUtf8(c.expected)) << c.statement;
    }
}

TEST(QuillexVbRules, RoundDecidesHalvesOnTheNumberAsWritten)
{
    checkEval({
        {"Round(1234567.0011, 3)", "Double:1234567,001"},
        {"Round(98765432.11, 2)", "Double:98765432,11"},
        {"Round(Exp(1), 10)", "Double:2,7182818285"},
        {"Round(1234567.0015, 3)", "Double:1234567,002"},
        {"Round(1234567.0025, 3)", "Double:1234567,002"},
        {"Round(-1234567.0025, 3)", "Double:-1234567,002"},
        {"Round(123456789.125, 2)", "Double:123456789,12"},
        {"Round(123456789.135, 2)", "Double:123456789,14"},
        {"Round(123456789.12500001, 2)", "Double:123456789,13"},
        {"Round(2.345, 2)", "Double:2,34"},
        {"Round(2.675, 2)", "Double:2,68"},
        {"Round(0.125, 2)", "Double:0,12"},
        {"Round(1.005, 1)", "Double:1"},
        {"Round(9.995, 2)", "Double:10"},
        {"Round(0.0004, 3)", "Double:0"},
        {"Round(0.0005, 3)", "Double:0"},
        {"Round(0.0015, 3)", "Double:0,002"},
        {"Round(1.5, 20)", "Double:1,5"},
        {"Round(CSng(2.345), 2)", "Single:2,34"},
        {"Round(CCur(12345678901.0025), 3)", "Currency:12345678901,002"},
        {"Round(CCur(12345678901.0035), 3)", "Currency:12345678901,004"},
        {"CCur(1234567.00005)", "Currency:1234567"},
        {"CCur(1234567.00015)", "Currency:1234567,0002"},
        {"CCur(98765432.11)", "Currency:98765432,11"},
        {"CCur(0.0005) * CCur(0.5)", "Currency:0,0002"},
        {"CCur(0.0015) * CCur(0.5)", "Currency:0,0008"},
        {"CCur(-0.0005) * CCur(0.5)", "Currency:-0,0002"},
        {"CCur(922337203685) * CCur(1000)", "Currency:922337203685000"},
        {"CCur(922337203685) * CCur(10000)", "ERR 6"},
        {"FormatNumber(1234567.0011, 3)", "String:1.234.567,001"},
        {"CInt(2.5) & CInt(3.5) & CLng(-2.5) & CLng(1234567.5)", "String:24-21234568"},
    });
}

TEST(QuillexVbRules, NumberTextsFollowTheItalianSetting)
{
    checkEval({
        {"CDbl(\"1.500\")", "Double:1500"},
        {"CDbl(\"1.234,50\")", "Double:1234,5"},
        {"CDbl(\"1,5\")", "Double:1,5"},
        {"CDbl(\"  -1.234.567,25 \")", "Double:-1234567,25"},
        {"CDbl(\"1.2.3\")", "Double:123"},
        {"CDbl(\"1,5.3\")", "ERR 13"},
        {"CDbl(\"1,2,3\")", "ERR 13"},
        {"CDbl(\"1,5E3\")", "Double:1500"},
        {"CSng(\"2.500,5\")", "Single:2500,5"},
        {"CInt(\"1.000\")", "Integer:1000"},
        {"CInt(\"2,5\")", "Integer:2"},
        {"CLng(\"1.234.567\")", "Long:1234567"},
        {"CCur(\"1.234,5678\")", "Currency:1234,5678"},
        {"IsNumeric(\"1.234,50\")", "Boolean:True"},
        {"IsNumeric(\"1,234.50\")", "Boolean:False"},
        {"IsNumeric(\"3,14\")", "Boolean:True"},
        {"\"1.500\" + 0", "Double:1500"},
        {"\"1.500\" * 2", "Double:3000"},
        {"\"2,5\" * 2", "Double:5"},
        {"\"1.500\" = 1500", "Boolean:True"},
        {"1500 > \"1.499,99\"", "Boolean:True"},
        {"CStr(1234.5)", "String:1234,5"},
        {"1234.5 & \"\"", "String:1234,5"},
        {"1.5 + 0", "Double:1,5"},
        {"CStr(CDbl(\"1.234,5\") / 2)", "String:617,25"},
    });
    // The signs swap with the setting. The values come back to the host after the run, whose
    // texts are Italian whatever the script set.
    checkEval({
        {"SetLocale(1033)", "Long:1040"},
        {"CDbl(\"1,500.5\")", "Double:1500,5"},
        {"IsNumeric(\"1.234,50\")", "Boolean:False"},
        {"SetLocale(1040)", "Long:1033"},
        {"CDbl(\"1,500.5\")", "ERR 13"},
    });
}

TEST(QuillexVbRules, SetLocaleGovernsConversionsAndFormats)
{
    // Each script sets a locale, then writes what it converts or formats (the texts made while
    // it runs). d is 13 December 2026, 13:05:09, a Sunday.
    const QString prelude = QStringLiteral("Dim d\nd = DateSerial(2026, 12, 13) + TimeSerial(13, 5, 9)\n");
    checkRun(
        {
            // English (United States)
            {"SetLocale 1033\nScrivi \"2.5\" * 2", "5"},
            {"SetLocale 1033\nScrivi FormatDateTime(d, vbLongTime)", "1:05:09 PM"},
            {"SetLocale 1033\nScrivi CStr(d)", "12/13/2026 1:05:09 PM"},
            {"SetLocale 1033\nScrivi FormatDateTime(d, vbShortDate) & \" \" & FormatDateTime(d, vbShortTime)",
             "12/13/2026 13:05"},
            {"SetLocale 1033\nScrivi FormatDateTime(d, vbLongDate)", "Sunday, December 13, 2026"},
            {"SetLocale 1033\nScrivi CDbl(\"1,500.5\") & \" \" & FormatNumber(1234.5, 2) & \" \" & FormatCurrency(1234.5)",
             "1500.5 1,234.50 $1,234.50"},
            {"SetLocale 1033\nScrivi Day(CDate(\"12/1/2026\")) & \" \" & MonthName(1) & \" \" & WeekdayName(1)",
             "1 January Sunday"},
            // Italian, the default: as without SetLocale
            {"SetLocale 1040\nScrivi \"2.5\" * 2", "50"},
            {"Scrivi \"2,5\" * 2 & \" \" & FormatDateTime(d, vbLongTime)", "5 13:05:09"},
            {"SetLocale 1040\nScrivi CStr(d)", "13/12/2026 13:05:09"},
            {"SetLocale 1040\nScrivi FormatDateTime(d, vbLongDate)", "domenica 13 dicembre 2026"},
            {"SetLocale 1040\nScrivi FormatNumber(1234.5, 2) & \" \" & FormatCurrency(1234.5)", "1.234,50 € 1.234,50"},
            {"SetLocale 1040\nScrivi Day(CDate(\"12/1/2026\")) & \" \" & MonthName(1) & \" \" & WeekdayName(1)",
             "12 gennaio domenica"},
            // Others, from the locale's own data
            {"SetLocale 1031\nScrivi CStr(d) & \" \" & CDbl(\"1.234,5\") & \" \" & MonthName(3)",
             "13.12.2026 13:05:09 1234,5 März"},
            {"SetLocale 2057\nScrivi CStr(d) & \" \" & CStr(2.5)", "13/12/2026 13:05:09 2.5"},
            {"SetLocale 1036\nScrivi CStr(d) & \" \" & CStr(2.5) & \" \" & WeekdayName(2)",
             "13/12/2026 13:05:09 2,5 lundi"},
            // Names, the previous id as the answer, the default again with 0
            {"SetLocale \"en-us\"\nScrivi GetLocale & \" \" & SetLocale(\"de\") & \" \" & GetLocale", "1033 1033 1031"},
            {"SetLocale \"IT_it\"\nScrivi GetLocale & \" \" & SetLocale(2057) & \" \" & SetLocale(0) & \" \" & GetLocale",
             "1040 1040 2057 1040"},
            {"Scrivi GetLocale", "1040"},
            // Locales not known: error 5, the setting unchanged
            {"SetLocale 1033\nOn Error Resume Next\nSetLocale 9999\nScrivi Err.Number & \" \" & GetLocale", "5 1033"},
            {"SetLocale \"xx-yy\"", "ERR 5@3"},
            {"SetLocale \"\"\nScrivi GetLocale", "1040"},
        },
        prelude);
}

TEST(QuillexVbRules, SetLocaleHoldsForItsEngineOnly)
{
    // Engine a sets English; engine b, run from inside a's run and after it, keeps the default.
    QxFixture a;
    QxFixture b;
    QString inside;
    a.host->addMember(QStringLiteral("AltroMotore"), {}, [&](Quillex::HostCall &) {
        inside = b.run(QStringLiteral("Scrivi \"2.5\" * 2 & \" \" & GetLocale"));
        return Quillex::Value();
    });
    a.engine.reset();
    a.engine.addObject(QStringLiteral("Quillex"), a.host, true);
    EXPECT_EQ(a.run(QStringLiteral("SetLocale 1033\nAltroMotore\nScrivi \"2.5\" * 2")), QStringLiteral("5"));
    EXPECT_EQ(inside, QStringLiteral("50 1040"));
    EXPECT_EQ(b.run(QStringLiteral("Scrivi CStr(1.5)")), QStringLiteral("1,5"));
    // The setting lasts for a's later runs, until a reset.
    EXPECT_EQ(a.run(QStringLiteral("Scrivi CStr(1.5) & \" \" & GetLocale")), QStringLiteral("1.5 1033"));
    a.engine.reset();
    a.engine.addObject(QStringLiteral("Quillex"), a.host, true);
    EXPECT_EQ(a.run(QStringLiteral("Scrivi CStr(1.5) & \" \" & GetLocale")), QStringLiteral("1,5 1040"));
}

TEST(QuillexVbRules, AModuleLevelNameIsDeclaredOncePerScript)
{
    checkRun({
        {"Dim a\nDim a", "ERR 1041@2"},
        {"Dim a, b, a", "ERR 1041@1"},
        {"Public a\nPrivate a", "ERR 1041@2"},
        {"Dim a\nSub a()\nEnd Sub", "ERR 1041@2"},
        {"Sub a()\nEnd Sub\nDim a", "ERR 1041@3"},
        {"Sub a()\nEnd Sub\nFunction a()\nEnd Function\nClass a\nEnd Class", "ERR 1041@5"},
        {"Const a = 1\nDim a", "ERR 1041@2"},
        {"Class a\nEnd Class\nDim a", "ERR 1041@3"},
        {"If True Then\nDim a\nEnd If\nDim a", "ERR 1041@4"},
        {"Dim a\nReDim a(2)\nSub Main()\nScrivi UBound(a)\nEnd Sub", "2"},
        {"Dim a\nSub Main()\nDim a: a = 1\nScrivi a\nEnd Sub", "1"},
        {"Dim g\ng = 1\nExecuteGlobal \"Dim g\"\nSub Main()\nExecuteGlobal \"Dim g: g = 2\"\nScrivi g\nEnd Sub", "2"},
        {"Sub Main()\nExecuteGlobal \"Dim h\" & vbCrLf & \"Dim h\"\nEnd Sub", "ERR 1041@2"},
    });
    // More code added to the same engine may declare its names again.
    QxFixture f;
    EXPECT_EQ(f.run(QStringLiteral("Dim a\nSub Uno()\nEnd Sub")), QString());
    EXPECT_EQ(f.run(QStringLiteral("Dim a\nSub Uno()\nEnd Sub\nSub Main()\nScrivi \"ok\"\nEnd Sub")), QStringLiteral("ok"));
}

// Indices of every element of an array of the given counts, first index turning fastest.
QStringList storageOrder(const std::vector<int> &counts)
{
    QStringList out;
    std::vector<int> idx(counts.size(), 0);
    int total = 1;
    for (int c : counts)
        total *= c;
    for (int k = 0; k < total; ++k) {
        QString name;
        for (int i : idx)
            name += QString::number(i);
        out << name;
        for (size_t d = 0; d < idx.size() && ++idx[d] == counts[d]; ++d)
            idx[d] = 0;
    }
    return out;
}

TEST(QuillexVbRules, ForEachVisitsArraysInStorageOrder)
{
    // Each element holds its own indices as text ("12" for a(1, 2)).
    const struct {
        const char *dim;
        const char *fill;
        std::vector<int> counts;
    } cases[] = {
        {"a(3)", "For i = 0 To 3: a(i) = CStr(i): Next", {4}},
        {"a(1, 2)", "For i = 0 To 1: For j = 0 To 2: a(i, j) = i & j: Next: Next", {2, 3}},
        {"a(2, 1)", "For i = 0 To 2: For j = 0 To 1: a(i, j) = i & j: Next: Next", {3, 2}},
        {"a(1, 2, 1)", "For i = 0 To 1: For j = 0 To 2: For k = 0 To 1: a(i, j, k) = i & j & k: Next: Next: Next",
         {2, 3, 2}},
    };
    for (const auto &c : cases) {
        const QString code = QStringLiteral("Sub Main()\nDim %1, i, j, k, v\n%2\nFor Each v In a\nScrivi v\nNext\nEnd Sub")
                                 .arg(QString::fromUtf8(c.dim), QString::fromUtf8(c.fill));
        QxFixture f;
        EXPECT_EQ(f.run(code), storageOrder(c.counts).join(QLatin1Char('|'))) << c.dim;
    }
}

TEST(QuillexVbRules, ExecuteInsideAProcedureWorksOnItsLocals)
{
    checkRun({
        {"Sub Main()\nReDim a(5)\na(5) = 1\nScrivi a(5) & UBound(a)\nEnd Sub", "15"},
        {"Sub Main()\nReDim a(2)\na(2) = 4\nReDim Preserve a(3)\na(3) = a(2) + 1\nScrivi a(3)\nEnd Sub", "5"},
        {"Sub Main()\nReDim a(5)\nExecute \"a(2) = 7\"\nScrivi a(2)\nEnd Sub", "7"},
        {"Sub Main()\nDim n: n = 1\nExecute \"n = n + 1\"\nScrivi n\nEnd Sub", "2"},
        {"Sub Main()\nDim n: n = 1\nExecute \"Execute \"\"n = n * 10\"\"\"\nScrivi n\nEnd Sub", "10"},
        {"Sub Main()\nDim n: n = 3\nExecute \"Execute \"\"Execute \"\"\"\"n = n + 1\"\"\"\"\"\"\"\nScrivi n\nEnd Sub", "4"},
        {"Sub Main()\nDim n: n = 2\nExecute \"Scrivi Eval(\"\"n * 5\"\")\"\nEnd Sub", "10"},
        {"Function Conta(x)\nExecute \"x = x + 1\"\nConta = x\nEnd Function\nSub Main()\nScrivi Conta(4)\nEnd Sub", "5"},
        {"Sub Main()\nt = 2\nExecute \"t = t * 3\"\nExecute \"Execute \"\"t = t + 1\"\"\"\nScrivi t\nEnd Sub", "7"},
        {"Sub Main()\nReDim a(1)\nExecute \"Execute \"\"ReDim Preserve a(4): a(4) = 3\"\"\"\nScrivi UBound(a) & a(4)\nEnd Sub", "43"},
        {"Sub Main()\nExecute \"Dim w: w = 9\"\nScrivi w\nEnd Sub", "9"},
        {"Sub Main()\nExecute \"Dim b(2): b(1) = 5: Scrivi b(1) & UBound(b)\"\nEnd Sub", "52"},
        {"Sub Main()\nExecute \"Dim noarr(): Scrivi VarType(noarr) & IsArray(noarr)\"\nEnd Sub",
         "8204True"},
        {"Sub Main()\nExecute \"Dim b(2)\"\nScrivi UBound(b)\nEnd Sub", "2"},
        {"Sub Main()\nDim b(4)\nExecute \"Dim b(2)\"\nScrivi UBound(b)\nEnd Sub", "4"},
        {"Sub Main()\nFor i = 1 To 2\nExecute \"Dim b(2): b(i) = i\"\nNext\n"
         "Scrivi Join(b, \",\")\nEnd Sub",
         ",1,2"},
    });
}

TEST(QuillexVbRules, RndFollowsTheClassicGeneratorAndRndZeroRepeatsItsState)
{
    checkRun({
        {"Sub Main()\nScrivi Rnd(0)\nScrivi Rnd\nScrivi Rnd(0)\nScrivi Rnd\nEnd Sub", "0,01953125|0,7055475|0,7055475|0,533424"},
        {"Sub Main()\nScrivi Rnd(-1)\nScrivi Rnd(0)\nScrivi Rnd(-1)\nEnd Sub", "0,224007|0,224007|0,224007"},
    });
}

TEST(QuillexVbRules, AnUndeclaredVariableOfAProcedureIsIndexedLikeADeclaredOne)
{
    checkRun({
        {"Sub Main()\na = Array(1, 2, 3)\nScrivi a(1)\nEnd Sub", "2"},
        {"Sub Main()\na = Array(1, 2)\na(0) = 7\nScrivi a(0) + a(1)\nEnd Sub", "9"},
        {"Sub Main()\nFor i = 0 To 1\nIf i = 1 Then Scrivi a(0)\na = Array(5)\nNext\nEnd Sub", "5"},
        {"Sub Main()\nSet d = CreateObject(\"Scripting.Dictionary\")\nd(\"k\") = 4\nScrivi d(\"k\") & d.Count\nEnd Sub",
         "41"},
        {"Class C\nSub T()\nv = Array(8)\nv(0) = v(0) + 1\nScrivi v(0)\nEnd Sub\nEnd Class\n"
         "Sub Main()\nSet o = New C\no.T\nEnd Sub",
         "9"},
        {"Sub Inc(x)\nx = x + 1\nEnd Sub\nSub Main()\na = Array(1, 5)\nInc a(1)\nInc (a(0))\nScrivi a(0) & a(1)\nEnd Sub",
         "16"},
        {"Sub Main()\na = Array(1, 2)\nErase a\nScrivi IsArray(a)\nScrivi UBound(a)\nEnd Sub", "True|ERR 9@5"},
        {"Sub Main()\nErase b\nEnd Sub", "ERR 13@2"},
        {"Sub Main()\nScrivi b(0)\nEnd Sub", "ERR 13@2"},
        {"Sub Main()\nb(0) = 1\nEnd Sub", "ERR 13@2"},
        {"Option Explicit\nSub Main()\nScrivi q(0)\nEnd Sub", "ERR 500@3"},
        {"Sub Main()\na = 1\nScrivi F(a)\nEnd Sub\nFunction F(x)\nF = x + 1\nEnd Function", "2"},
    });
}

TEST(QuillexVbRules, ADoubleOutOfRangeIsAnOverflow)
{
    checkRun({
        {"Sub Main()\nDim x, y\nx = 1E+308\ny = x * x\nEnd Sub", "ERR 6@4"},
        {"Sub Main()\nDim x, y\nx = 1E+308\ny = x * 10\nEnd Sub", "ERR 6@4"},
        {"Sub Main()\nDim x\nx = 1E+308\nx = x + x\nEnd Sub", "ERR 6@4"},
        {"Sub Main()\nDim x\nx = -1E+308\nScrivi x - 1E+308\nEnd Sub", "ERR 6@4"},
        {"Sub Main()\nDim x\nx = 1E+308\nScrivi x / 0.1\nEnd Sub", "ERR 6@4"},
        {"Sub Main()\nDim x\nx = 1E+308\nScrivi x * CSng(2)\nEnd Sub", "ERR 6@4"},
        {"Sub Main()\nDim x\nx = 1E+308\nScrivi \"2\" * x\nEnd Sub", "ERR 6@4"},
        {"Sub Main()\nOn Error Resume Next\nDim x\nx = 1E+308\nx = x * 10\nScrivi Err.Number & \" \" & x\nEnd Sub",
         "6 1E+308"},
        {"Sub Main()\nDim x\nx = 1E+307\nScrivi x * 10\nEnd Sub", "1E+308"},
    });
}

TEST(QuillexVbRules, AnObjectHeldByLocalsEndsWithItsProcedure)
{
    const QString cls = QStringLiteral("Class C\nSub Class_Initialize(): Scrivi \"i\": End Sub\n"
                                       "Sub Class_Terminate(): Scrivi \"t\": End Sub\nEnd Class\n");
    checkRun({
        {"Sub Main()\nDim o\nSet o = New C\nScrivi \"fine\"\nEnd Sub", "i|fine|t"},
        {"Sub Main()\nSet o = New C\nSet p = o\nScrivi \"fine\"\nEnd Sub", "i|fine|t"},
        {"Sub T()\nSet o = New C\nEnd Sub\nSub Main()\nT\nScrivi \"fine\"\nEnd Sub", "i|t|fine"},
        {"Function F()\nSet F = New C\nEnd Function\nSub Main()\nSet o = F()\nScrivi \"fine\"\nEnd Sub", "i|fine|t"},
        {"Sub Main()\nDim o\nSet o = New C\nSet o = Nothing\nScrivi \"fine\"\nEnd Sub", "i|t|fine"},
    }, cls);
}

TEST(QuillexVbRules, ResumeNextGoesOnWithTheStatementThatFollowsInTheRun)
{
    // The failing statement ends a branch or a loop's body: the run goes on after the
    // block, or with the loop's next turn.
    const struct {
        const char *body;
        const char *expected;
    } cases[] = {
        {"If True Then\nx = 1 / 0\nElse\nScrivi \"else\"\nEnd If\nScrivi \"e\"", "e"},
        {"If False Then\nScrivi \"no\"\nElseIf True Then\nx = 1 / 0\nElse\nScrivi \"else\"\nEnd If\nScrivi \"e\"", "e"},
        {"Select Case 1\nCase 1: x = 1 / 0\nCase 2: Scrivi \"due\"\nCase Else: Scrivi \"altro\"\nEnd Select\nScrivi \"e\"",
         "e"},
        {"For i = 1 To 2\nScrivi i\nx = 1 / 0\nNext\nScrivi \"e\"", "1|2|e"},
        {"For Each v In Array(1, 2)\nScrivi v\nx = 1 / 0\nNext\nScrivi \"e\"", "1|2|e"},
        {"Do While i < 2\ni = i + 1\nScrivi i\nx = 1 / 0\nLoop\nScrivi \"e\"", "1|2|e"},
        {"Do\ni = i + 1\nScrivi i\nIf i = 2 Then Exit Do\nx = 1 / 0\nLoop\nScrivi \"e\"", "1|2|e"},
        {"While i < 2\ni = i + 1\nScrivi i\nx = 1 / 0\nWend\nScrivi \"e\"", "1|2|e"},
        {"Do\ni = i + 1\nScrivi i\nx = 1 / 0\nLoop Until i = 2\nScrivi \"e\"", "1|2|e"},
        {"For Each v In Array(1, 2)\nWith v\nScrivi v\nx = 1 / 0\nEnd With\nNext\nScrivi \"e\"", "1|2|e"},
        {"If 1 / 0 Then Scrivi \"then\" Else Scrivi \"else\"\nScrivi \"e\"", "then|e"},
    };
    for (const auto &c : cases) {
        QxFixture f;
        const QString code = QStringLiteral("Sub Main()\nOn Error Resume Next\nDim i, x, v\n%1\nEnd Sub")
                                 .arg(QString::fromUtf8(c.body));
        EXPECT_EQ(f.run(code), QString::fromUtf8(c.expected)) << c.body;
    }
}

TEST(QuillexVbRules, AnIndexBelowTheLowerBoundIsOutOfRange)
{
    // Read and written, on locals and globals of one and two dimensions: error 9, never the
    // element the other indices would reach (m(1, -1) lies where m(0, 2) is stored).
    checkRun({
        {"Sub Main()\nDim m(2, 2)\nm(0, 2) = 7\nScrivi m(1, -1)\nEnd Sub", "ERR 9@4"},
        {"Sub Main()\nDim m(2, 2)\nm(1, -1) = 5\nScrivi m(0, 2)\nEnd Sub", "ERR 9@3"},
        {"Dim g(2, 2)\nSub Main()\ng(0, 2) = 7\nScrivi g(1, -1)\nEnd Sub", "ERR 9@4"},
        {"Dim g(2, 2)\nSub Main()\nx = -1\ng(1, x) = 5\nScrivi g(0, 2)\nEnd Sub", "ERR 9@4"},
        {"Sub Main()\nDim m(2, 2)\nx = CLng(-1)\nm(1, x) = 5\nScrivi m(0, 2)\nEnd Sub", "ERR 9@4"},
        {"Sub Main()\nDim a(3)\nScrivi a(-1)\nEnd Sub", "ERR 9@3"},
        {"Sub Main()\nDim a(3)\na(-1) = 5\nEnd Sub", "ERR 9@3"},
    });
}

TEST(QuillexVbRules, WhileWendHasNoExitOfItsOwn)
{
    checkRun({
        {"Sub Main()\nDo\ni = i + 1\nWhile j < 3\nj = j + 1\nIf i = 1 Then Exit Do\nWend\nScrivi \"dopo\"\n"
         "Loop Until i = 2\nScrivi i & j\nEnd Sub",
         "11"},
        {"Sub Main()\nFor i = 1 To 3\nWhile True\nScrivi i\nExit For\nWend\nNext\nScrivi \"fine\"\nEnd Sub", "1|fine"},
        {"Sub Main()\nDo While k < 2\nk = k + 1\nWhile True\nDo\nExit Do\nLoop\nScrivi \"w\"\nExit Do\nWend\nLoop\n"
         "Scrivi \"fine\"\nEnd Sub",
         "w|fine"},
        {"Sub Main()\nWhile True\nExit Do\nWend\nEnd Sub", "ERR 1039@3"},
    });
}

TEST(QuillexVbRules, OptionExplicitAlsoCoversLoopCounters)
{
    checkRun({
        {"Option Explicit\nSub Main()\nFor i = 1 To 2\nNext\nEnd Sub", "ERR 500@3"},
        {"Option Explicit\nFor i = 1 To 2\nNext", "ERR 500@2"},
        {"Option Explicit\nSub Main()\nFor Each v In Array(1)\nNext\nEnd Sub", "ERR 500@3"},
        {"Option Explicit\nDim i\nSub Main()\nFor i = 1 To 2\nNext\nScrivi i\nEnd Sub", "3"},
        {"Option Explicit\nSub Main()\nDim i\nFor i = 1 To 2\nNext\nScrivi i\nEnd Sub", "3"},
        {"Sub Main()\nFor i = 1 To 2\nNext\nScrivi i\nEnd Sub", "3"},
    });
}

// A For counter a procedure does not declare is the module variable of its name when there is
// one by the time the loop starts (as every other use of the name in the procedure), else an
// implicit local of the call.
TEST(QuillexVbRules, AnUndeclaredCounterOfAProcedureIsTheModuleVariableOfItsName)
{
    checkRun({
        {"For i = 0 To 9\nNext\nSub S()\nFor i = 1 To 3\nt = t + i\nNext\nScrivi t & \" \" & i\nEnd Sub\nS\nScrivi i",
         "6 4|4"},
        {"For i = 0 To 9\nNext\nSub S()\nFor i = 5 To 1 Step -1\nIf i = 3 Then Exit For\nNext\nEnd Sub\nS\nScrivi i", "3"},
        {"Sub S()\nFor i = 1 To 2\nNext\nEnd Sub\nExecuteGlobal \"Dim i\"\nS\nScrivi i", "3"},
        {"Sub S()\nScrivi IsEmpty(k)\nFor k = 1 To 2\nNext\nScrivi k\nEnd Sub\nS\nS", "True|3|True|3"},
    });
}

TEST(QuillexVbRules, ALoopInsideASingleLineIfKeepsItsElseOut)
{
    checkRun({
        {"Sub Main()\nIf True Then For i = 1 To 2: Scrivi i Else Scrivi \"no\": Next\nEnd Sub", "ERR 1025@2"},
        {"Sub Main()\nIf True Then For i = 1 To 2: Scrivi i: Next Else Scrivi \"no\"\nEnd Sub", "1|2"},
        {"Sub Main()\nIf False Then Do: Exit Do: Loop Else Scrivi \"altro\"\nEnd Sub", "altro"},
    });
}

TEST(QuillexVbRules, OnlyANameAMemberOrACallTakesSetOrCall)
{
    checkRun({
        {"Set 5 = Nothing", "ERR 1010@1"},
        {"Set (x) = Nothing", "ERR 1010@1"},
        {"Call 5", "ERR 1010@1"},
        {"Let x = 5: Scrivi x", "5"},
    });
}

TEST(QuillexVbRules, ConstantsFoldFromOtherConstantsAndFailAtTheirLine)
{
    checkRun({
        {"Const A = 2, B = A * 3 + 1\nScrivi B & TypeName(B)", "7Integer"},
        {"Const A = \"x\"\nConst B = A & \"y\"\nScrivi B", "xy"},
        {"Sub Main()\nConst L = 4, M = L / 2\nScrivi M & -L\nEnd Sub", "2-4"},
        {"x = 1\nConst A = 1 / 0", "ERR 11@2"},
        {"Sub Main()\nx = 1\nConst A = 1 / 0\nEnd Sub", "ERR 11@3"},
        {"Const A = Len(\"x\")", "ERR 1045@1"},
        // Declared by an Execute run inside a procedure.
        {"Sub Main()\nExecute \"Const K = 5: Scrivi K\"\nEnd Sub", "5"},
        {"Sub Main()\nExecute \"Const A = 1, B = A + 1: Scrivi B\"\nEnd Sub", "2"},
    });
}

TEST(QuillexVbRules, OptionExplicitRefusesAnUndeclaredModuleName)
{
    checkRun({
        {"Option Explicit\nx = 1", "ERR 500@2"},
        {"Option Explicit\nScrivi y + 1", "ERR 500@2"},
        {"Dim k\nx = 1\nScrivi x", "1"},
        // Passed by reference, an undeclared name is refused as when it is read.
        {"Option Explicit\nSub G(a)\nEnd Sub\nG z", "ERR 500@4"},
        {"Option Explicit\nSub G(a)\nEnd Sub\nCall G(z)", "ERR 500@4"},
        {"Option Explicit\nSub G(a)\na = 5\nEnd Sub\nG z\nDim z\nScrivi z", "5"},
        {"Sub G(a)\na = 7\nEnd Sub\nG z\nScrivi z", "7"},
        // A procedure compiled before the module made the name a variable.
        {"Option Explicit\nSub P()\nScrivi z\nEnd Sub\nP\nIf False Then z = 1", "ERR 500@3"},
        {"Option Explicit\nSub P()\nz = 2\nEnd Sub\nP\nIf False Then z = 1", "ERR 500@3"},
        {"Option Explicit\nSub P()\nz(0) = 2\nEnd Sub\nP\nIf False Then z = 1", "ERR 500@3"},
    });
}

TEST(QuillexVbRules, SelectCaseComparesWithTheCaseAsWritten)
{
    checkRun({
        {"Sub Main()\nv = \"1\"\nSelect Case v\nCase 1: Scrivi \"uno\"\nCase Else: Scrivi \"altro\"\n"
         "End Select\nEnd Sub",
         "uno"},
        {"Sub Main()\nv = 5\nSelect Case v\nCase \"5\": Scrivi \"testo\"\nCase 1 To 9: Scrivi \"numero\"\n"
         "End Select\nEnd Sub",
         "testo"},
        {"Sub Main()\nv = \"7\"\nSelect Case v\nCase Is > 5: Scrivi \"piu\"\nCase Else: Scrivi \"meno\"\n"
         "End Select\nEnd Sub",
         "piu"},
    });
}

TEST(QuillexVbRules, AMissingMemberIsNamedInTheErrorText)
{
    checkRun({
        {"Sub Main()\nSet p = New Persona\nOn Error Resume Next\np.Nessuno 1\n"
         "Scrivi Err.Number & \" \" & Err.Description\nEnd Sub",
         "438 Proprietà o metodo non supportati dall'oggetto: 'nessuno'"},
        {"Sub Main()\nSet p = New Persona\nOn Error Resume Next\np.Nessuno = 1\nScrivi Err.Description\nEnd Sub",
         "Proprietà o metodo non supportati dall'oggetto: 'nessuno'"},
    },
             QString::fromUtf8(kPersona));
}

TEST(QuillexVbRules, AnArrayElementPassedByReferenceFreesTheArrayAfterTheCall)
{
    checkRun({
        {"Sub Main()\nDim a()\nReDim a(2)\nInc a(1)\nReDim Preserve a(3)\nScrivi a(1) & UBound(a)\nEnd Sub", "13"},
        {"Sub Main()\nDim a()\nReDim a(2)\nInc a(1): Inc a(1)\nErase a\nScrivi \"svuotato\"\nEnd Sub", "svuotato"},
    },
             QStringLiteral("Sub Inc(v)\nv = v + 1\nEnd Sub\n"));
}

// Swap a(j), a(j + 1) as sorts do: both references reach the caller's own array, which keeps
// what was written through each.
TEST(QuillexVbRules, TwoElementsOfOneArrayPassedByReferenceStayTheCallersElements)
{
    checkRun(
        {
            {"Sub Main()\na = Array(1, 2)\nScambia a(0), a(1)\nScrivi Join(a, \"\")\nEnd Sub", "21"},
            {"Sub Main()\nDim a(2)\na(0) = 1: a(2) = 3\nCall Scambia(a(0), a(2))\nScrivi a(0) & a(2)\nEnd Sub",
             "31"},
            {"Dim g\ng = Array(1, 2, 3)\nSub Main()\nScambia g(2), g(0)\nScrivi Join(g, \"\")\nEnd Sub", "321"},
            {"Sub Main()\nDim m(1, 1)\nm(0, 1) = 5: m(1, 0) = 6\nScambia m(0, 1), m(1, 0)\nScrivi m(0, 1) & m(1, 0)\n"
             "End Sub",
             "65"},
            {"Sub Main()\na = Array(1, 2)\nScrivi Unisci(a(0), a(1)) & Join(a, \"\")\nEnd Sub", "2121"},
            {"Sub Passa(x, y)\nScambia x, y\nEnd Sub\nSub Main()\na = Array(1, 2)\nPassa a(0), a(1)\n"
             "Scrivi Join(a, \"\")\nEnd Sub",
             "21"},
            // The whole array passed with one of its elements: its elements, read and written
            // through the parameter, are the caller's, the one the element's reference reaches too.
            {"Sub Somma(p, v)\nFor k = 0 To 2\nv(k) = v(k) + p\nNext\np = p * 10\nScrivi v(1) & \" \" & p\n"
             "End Sub\nSub Main()\na = Array(1, 2, 3)\nSomma a(1), a\nScrivi Join(a, \" \")\nEnd Sub",
             "40 40|3 40 7"},
            // A copy taken before the call keeps its own values.
            {"Sub Main()\na = Array(1, 2)\nb = a\nScambia a(0), a(1)\nScrivi Join(a, \"\") & Join(b, \"\")\nEnd Sub",
             "2112"},
            // So does a copy taken during the call, however it is taken, and what is written
            // through the references after it goes to the caller's array alone.
            {"Dim g\ng = Array(1, 2)\nSub Copia(p)\nb = g\np = 9\nScrivi Join(b, \"\") & Join(g, \"\")\nEnd Sub\n"
             "Sub Main()\nCopia g(0)\nEnd Sub",
             "1292"},
            {"Sub Copia(v, p)\nDim b\nb = v\np = 9\nScrivi Join(b, \"\")\nEnd Sub\nSub Main()\na = Array(1, 2)\n"
             "Copia a, a(0)\nScrivi Join(a, \"\")\nEnd Sub",
             "12|92"},
            {"Dim g\ng = Array(1, 2, 3)\nSub Copia(p, q)\nb = g\np = 7: q = 8\nScrivi Join(b, \"\")\nEnd Sub\n"
             "Sub Passa(p)\nCopia p, g(1)\nEnd Sub\nSub Main()\nPassa g(0)\nScrivi Join(g, \"\")\nEnd Sub",
             "123|783"},
            {"Dim g\ng = Array(1, 2)\nFunction Tutta()\nTutta = g\nEnd Function\nSub Copia(p)\nb = Tutta()\np = 9\n"
             "Scrivi Join(b, \"\")\nEnd Sub\nSub Main()\nCopia g(0)\nScrivi Join(g, \"\")\nEnd Sub",
             "12|92"},
            // The caller's array, written after the copy, is still the one the reference reaches.
            {"Dim g\ng = Array(1, 2)\nSub Copia(p)\nb = g\ng(1) = 7\np = 9\nScrivi Join(b, \"\")\nEnd Sub\n"
             "Sub Main()\nCopia g(0)\nScrivi Join(g, \"\")\nEnd Sub",
             "12|97"},
            {"Dim g\ng = Array(1, 2, 3)\nSub Conta(p)\nFor Each x In g\ng(2) = 7\np = p + 10\nNext\nEnd Sub\n"
             "Sub Main()\nConta g(0)\nScrivi Join(g, \" \")\nEnd Sub",
             "31 2 7"},
            // ... and stays locked: a copy of it does not let Erase through.
            {"Dim g\ng = Array(1, 2)\nSub Copia(p)\nb = g\nOn Error Resume Next\nErase g\nScrivi Err.Number\np = 9\n"
             "End Sub\nSub Main()\nCopia g(0)\nScrivi Join(g, \"\")\nEnd Sub",
             "10|92"},
        },
        QStringLiteral("Sub Scambia(p, q)\nDim t: t = p: p = q: q = t\nEnd Sub\n"
                       "Function Unisci(p, q)\nScambia p, q\nUnisci = p & q\nEnd Function\n"));
}

// Set o(k) = v gives the value to the default member's Property Set, and o(k) = v to its
// Property Let, wherever the object o comes from.
TEST(QuillexVbRules, SetThroughADefaultMemberCallsItsPropertySet)
{
    const QString prelude = QStringLiteral(
        "Class Cella\nPublic Via\nPublic Default Property Get Valore(i)\nValore = Via & i\nEnd Property\n"
        "Public Property Let Valore(i, v)\nVia = \"let\"\nEnd Property\n"
        "Public Property Set Valore(i, v)\nVia = \"set\"\nEnd Property\nEnd Class\n"
        "Class Scatola\nPublic Dentro\nEnd Class\n");
    checkRun(
        {
            {"Sub Main()\nDim c\nSet c = New Cella\nSet c(1) = New Scatola\nScrivi c(1)\nc(2) = 3\nScrivi c(2)\nEnd Sub",
             "set1|let2"},
            {"Dim g\nSet g = New Cella\nSub Main()\nSet g(1) = New Scatola\nScrivi g(1)\nEnd Sub", "set1"},
            {"Set c = New Cella\nSet c(1) = New Scatola\nScrivi c(1)", "set1"},
            {"Sub Main()\nSet d = CreateObject(\"Scripting.Dictionary\")\nSet d(\"k\") = New Cella\n"
             "Set d(\"k\")(1) = New Scatola\nScrivi d(\"k\")(1)\nd(\"k\")(2) = 3\nScrivi d(\"k\")(2)\nEnd Sub",
             "set1|let2"},
            {"Sub Main()\nSet s = New Scatola\nSet s.Dentro = New Cella\nSet s.Dentro(1) = New Scatola\n"
             "Scrivi s.Dentro(1)\nEnd Sub",
             "set1"},
        },
        prelude);
}

// A comma before the end of a call leaves out one last argument, whatever ends the call.
TEST(QuillexVbRules, ATrailingCommaLeavesOutOneArgument)
{
    const QString g = QStringLiteral("Sub G(a, b)\nScrivi a & TypeName(b)\nEnd Sub\n"
                                     "Function F(a, b)\nF = a & TypeName(b)\nEnd Function\n");
    checkRun(
        {
            {"G 1,", "1Error"},
            {"G 1,: G 2,", "1Error|2Error"},
            {"If True Then G 3, Else G 4,", "3Error"},
            {"G (1) + 1,", "2Error"},
            {"G (1) + 1,: Scrivi 9", "2Error|9"},
            {"If True Then G (1), Else G 4,", "1Error"},
            {"Scrivi F(5,)", "5Error"},
            {"Call G(6,)", "6Error"},
            {"G 1, , 3", "ERR 450@7"},
        },
        g);
}

// d("x")("y") = v: the object the expression before the last brackets gives (an element, a
// dictionary's item, a field of a class) takes the value through its default member.
TEST(QuillexVbRules, AnObjectAnExpressionGivesTakesAValueThroughItsDefaultMember)
{
    const QString prelude = QStringLiteral(
        "Class Estrazione\nPrivate m(4)\nPublic Default Property Get Numero(i)\nNumero = m(i - 1)\n"
        "End Property\nPublic Property Let Numero(i, v)\nm(i - 1) = CInt(v)\nEnd Property\nEnd Class\n"
        "Class Statistica\nPublic Conteggi\nPrivate Sub Class_Initialize()\n"
        "Set Conteggi = CreateObject(\"Scripting.Dictionary\")\nEnd Sub\nEnd Class\n"
        "Function Diz()\nSet Diz = CreateObject(\"Scripting.Dictionary\")\nEnd Function\n");
    checkRun(
        {
            {"Sub Main()\nSet d = Diz()\nSet d(\"x\") = Diz()\nd(\"x\")(\"y\") = 4\nScrivi d(\"x\")(\"y\")\n"
             "End Sub",
             "4"},
            {"Sub Main()\nSet d = Diz()\nSet d(1) = Diz()\nSet d(1)(2) = Diz()\nd(1)(2)(3) = \"z\"\n"
             "d(1)(2)(3) = d(1)(2)(3) & \"w\"\nScrivi d(1)(2)(3) & d(1).Count\nEnd Sub",
             "zw1"},
            {"Dim a(1)\nSub Main()\nSet a(1) = New Estrazione\na(1)(2) = \"89\"\nScrivi a(1)(2) + 1\nEnd Sub", "90"},
            {"Sub Main()\nDim a(1)\nSet a(0) = Diz()\na(0)(\"k\") = 7\nScrivi a(0)(\"k\") & a(0).Count\nEnd Sub",
             "71"},
            {"Sub Main()\nSet s = New Statistica\ns.Conteggi(3) = 7\ns.Conteggi(3) = s.Conteggi(3) + 1\n"
             "Scrivi s.Conteggi(3) & s.Conteggi.Count\nEnd Sub",
             "81"},
            {"Sub Main()\nSet s = New Statistica\nWith s\n.Conteggi(\"a\") = 2\nEnd With\nScrivi s.Conteggi(\"a\")\n"
             "End Sub",
             "2"},
        },
        prelude);
}

// The end of a linked list: a field set to Nothing reads as Nothing, whoever reads it.
TEST(QuillexVbRules, AFieldHoldingNothingIsReadAsNothing)
{
    checkRun(
        {
            {"Sub Main()\nSet n = New Nodo\nSet m = n.Prossimo\nScrivi TypeName(m)\nEnd Sub", "Nothing"},
            {"Sub Main()\nSet n = New Nodo\nScrivi n.Prossimo Is Nothing\nEnd Sub", "True"},
            {"Sub Main()\nSet n = New Nodo\nScrivi IsObject(n.Prossimo) & TypeName(n.Prossimo)\nEnd Sub",
             "TrueNothing"},
            {"Sub Main()\nSet n = New Nodo\nSet n.Prossimo = New Nodo\nn.Prossimo.Valore = 2\nk = 0\n"
             "Do Until n Is Nothing\nk = k + 1\nSet n = n.Prossimo\nLoop\nScrivi k\nEnd Sub",
             "2"},
            {"Sub Main()\nSet n = New Nodo\nWith n\nScrivi .Prossimo Is Nothing\nEnd With\nEnd Sub", "True"},
            {"Sub Main()\nSet n = New Nodo\nScrivi n.Prossimo(1)\nEnd Sub", "ERR 91@9"},
        },
        QStringLiteral("Class Nodo\nPublic Valore, Prossimo\nSub Class_Initialize()\nSet Prossimo = Nothing\n"
                       "End Sub\nEnd Class\n"));
}

TEST(QuillexVbRules, TheBoundsOfADeclaredArrayBelongToItsVariable)
{
    // Dim a(3) keeps its bounds: ReDim fails with error 10 and Erase empties its elements. A
    // copy of its array (b = a, a function's result built in one, a Property Get of a field)
    // is a dynamic array; a parameter reaching the declared array keeps it fixed.
    const char *const kGet = "Class K\nPrivate m(3)\nProperty Get V\nV = m\nEnd Property\n"
                             "Function Svuota()\nm(2) = 1\nErase m\nSvuota = UBound(m) & IsEmpty(m(2))\nEnd Function\n"
                             "Sub Cresci()\nReDim m(8)\nEnd Sub\nEnd Class\n";
    checkRun({
        {"Dim a(3)\na(1) = 5\nb = a\nReDim Preserve b(5)\nScrivi UBound(b) & b(1) & UBound(a)", "553"},
        {"Sub Main()\nDim a(3)\nb = a\nReDim b(1)\nScrivi UBound(b) & UBound(a)\nEnd Sub", "13"},
        {"Function F()\nDim r(2)\nr(0) = 7\nF = r\nEnd Function\nc = F()\nReDim Preserve c(4)\nScrivi UBound(c) & c(0)",
         "47"},
        {"Dim a(3)\nb = a\nReDim a(6)", "ERR 10@3"},
        {"Sub Main()\nDim a(3)\nReDim Preserve a(6)\nEnd Sub", "ERR 10@3"},
        {"Dim a(3)\nSub P()\nReDim a(6)\nEnd Sub\nP", "ERR 10@3"},
        {"Sub P(x)\nReDim x(9)\nEnd Sub\nDim e(2)\nP e", "ERR 10@2"},
        {"Dim a(3)\na(1) = 5\nb = a\nErase a\nScrivi UBound(a) & IsEmpty(a(1)) & b(1)", "3True5"},
        {"Dim a(3)\nb = a\nErase b\nOn Error Resume Next\nn = UBound(b)\nScrivi UBound(a) & Err.Number", "39"},
    });
    checkRun({
        {"Set o = New K\nScrivi o.Svuota()", "3True"},
        {"Set o = New K\no.Cresci", "ERR 10@12"},
        {"Set o = New K\nv = o.V\nReDim v(7)\nScrivi UBound(v)", "7"},
    }, QString::fromUtf8(kGet));
}

// VarType of an object is the subtype of its default member's value when that member needs no
// arguments; otherwise (a Dictionary's Item, a default taking an index, no default) vbObject.
TEST(QuillexVbRules, VarTypeOfAnObjectIsThatOfItsDefaultValue)
{
    checkRun(
        {
            {"Scrivi VarType(New Numero)", "2"},
            {"Scrivi VarType(New Testo) & TypeName(New Testo)", "8Testo"},
            {"Set o = New Numero\nScrivi VarType(o) & IsObject(o)", "2True"},
            {"Scrivi VarType(New Indice)", "9"},
            {"Scrivi VarType(New Scatola)", "9"},
            {"Scrivi VarType(New Involucro)", "9"},
            {"Set d = CreateObject(\"Scripting.Dictionary\")\nScrivi VarType(d) & d.Count", "90"},
            {"Scrivi VarType(Nothing)", "9"},
            {"Scrivi VarType(Err)", "3"},
            {"Scrivi VarType(New Guasto)", "ERR 11@26"},
            // Error 450 of a call inside the default member is the script's own error.
            {"Scrivi VarType(New Sbaglia)", "ERR 450@32"},
        },
        QStringLiteral("Class Numero\nPublic Default Property Get V\nV = 5\nEnd Property\nEnd Class\n"
                       "Class Testo\nPublic Default Function V()\nV = \"a\"\nEnd Function\nEnd Class\n"
                       "Class Indice\nPublic Default Property Get V(i)\nV = i\nEnd Property\nEnd Class\n"
                       "Class Scatola\nPublic X\nEnd Class\n"
                       "Class Involucro\nPublic Default Property Get V\nSet V = New Scatola\nEnd Property\nEnd Class\n"
                       "Class Guasto\nPublic Default Property Get V\nV = 1 / 0\nEnd Property\nEnd Class\n"
                       "Class Sbaglia\nPublic Default Property Get V\nSet d = CreateObject(\"Scripting.Dictionary\")\n"
                       "V = d.Item()\nEnd Property\nEnd Class\n"));
}

// Texts are UTF-16, two bytes a character, low byte first: LeftB, RightB, MidB, InStrB and
// AscB count in those bytes ("abc" is 61 00 62 00 63 00), as LenB does, and ChrB makes one.
TEST(QuillexVbRules, TheByteFormsOfTheTextFunctionsCountInBytes)
{
    checkEval({
        {"LeftB(\"abc\", 2)", "String:a"},
        {"LeftB(\"abc\", 4) & LeftB(\"abc\", 0) & LeftB(\"abc\", 10)", "String:ababc"},
        {"RightB(\"abc\", 2)", "String:c"},
        {"MidB(\"abc\", 3, 2)", "String:b"},
        {"MidB(\"abc\", 3)", "String:bc"},
        {"MidB(\"abc\", 7)", "String:"},
        // Bytes taken from an odd position pair across two characters: 00 62.
        {"AscW(MidB(\"abc\", 2, 2))", "Integer:25088"},
        {"InStrB(\"abc\", \"b\")", "Long:3"},
        {"InStrB(4, \"abcb\", \"b\")", "Long:7"},
        {"InStrB(1, \"aBc\", \"b\", 1)", "Long:3"},
        // A match may start on a character's second byte: 42 41 43 00 holds 41 43 at byte 2.
        {"InStrB(ChrW(&H4142) & \"C\", ChrW(&H4341))", "Long:2"},
        {"AscB(\"A\")", "Integer:65"},
        {"AscB(ChrW(8364))", "Integer:172"},
        {"Asc(ChrW(8364))", "Integer:128"},
        {"LeftB(\"abc\", -1)", "ERR 5"},
        {"MidB(\"abc\", 0)", "ERR 5"},
        {"AscB(\"\")", "ERR 5"},
        // ChrB makes the byte itself, not the character it stands for in the code page.
        {"AscB(ChrB(128)) & \" \" & AscB(ChrB(255)) & \" \" & AscW(ChrB(150))", "String:128 255 150"},
        {"ChrB(256)", "ERR 5"},
        {"IsNull(LeftB(Null, 1)) And IsNull(InStrB(Null, \"a\"))", "Boolean:True"},
    });
    // Every start and length against the bytes listed here: "aé€", a character whose second
    // byte is the first of "b" (0x6261) and "b", so that some matches straddle two characters.
    const std::vector<int> bytes = {0x61, 0x00, 0xE9, 0x00, 0xAC, 0x20, 0x61, 0x62, 0x62, 0x00};
    const QString text = QStringLiteral("\"a\" & ChrW(233) & ChrW(8364) & ChrW(&H6261) & \"b\"");
    auto codes = [](const std::vector<int> &b, size_t from, size_t count) {
        QStringList units; // the characters the bytes make two by two; an odd last one is left out
        for (size_t i = from; i + 1 < from + count; i += 2)
            units << QString::number(b[i] | b[i + 1] << 8);
        return units.join(QLatin1Char(' '));
    };
    QxFixture f;
    const QString joinCodes = QStringLiteral("Function Codici(t)\nCodici = \"\"\nFor i = 1 To Len(t)\n"
                                             "If i > 1 Then Codici = Codici & \" \"\n"
                                             "Codici = Codici & (AscW(Mid(t, i, 1)) And &HFFFF&)\nNext\nEnd Function");
    ASSERT_EQ(f.run(joinCodes), QString());
    for (int start = 1; start <= int(bytes.size()) + 1; ++start)
        for (int len = 0; len <= int(bytes.size()) + 1 - start + 1; ++len) {
            const size_t from = size_t(start - 1);
            const size_t count = std::min(size_t(len), bytes.size() - std::min(from, bytes.size()));
            EXPECT_EQ(f.eval(QStringLiteral("Codici(MidB(%1, %2, %3))").arg(text).arg(start).arg(len)),
                      QStringLiteral("String:") + codes(bytes, from, count))
                << start << " " << len;
        }
    for (int start = 1; start <= int(bytes.size()) + 1; ++start)
        for (int first : {0x00, 0x61, 0x62, 0xE9}) {
            // Looks for the two bytes (first, 0x62) from start on.
            int expected = 0;
            for (size_t i = size_t(start - 1); expected == 0 && i + 1 < bytes.size(); ++i)
                if (bytes[i] == first && bytes[i + 1] == 0x62)
                    expected = int(i) + 1;
            EXPECT_EQ(f.eval(QStringLiteral("InStrB(%1, %2, ChrW(%3))").arg(start).arg(text).arg(first | 0x62 << 8)),
                      QStringLiteral("Long:%1").arg(expected))
                << start << " " << first;
        }
}

// DateAdd rounds a number of intervals that is not whole to the nearest one, halves to even.
TEST(QuillexVbRules, DateAddRoundsANumberOfIntervalsThatIsNotWhole)
{
    checkEval({
        {"DateAdd(\"d\", 1.6, \"15/01/2021\")", "Date:17/01/2021"},
        {"DateAdd(\"d\", 1.5, \"15/01/2021\")", "Date:17/01/2021"},
        {"DateAdd(\"d\", 2.5, \"15/01/2021\")", "Date:17/01/2021"},
        {"DateAdd(\"d\", 0.4, \"15/01/2021\")", "Date:15/01/2021"},
        {"DateAdd(\"d\", -1.6, \"15/01/2021\")", "Date:13/01/2021"},
        {"DateAdd(\"d\", \"1,5\", \"15/01/2021\")", "Date:17/01/2021"},
        {"DateAdd(\"m\", 1.6, \"31/01/2021\")", "Date:31/03/2021"},
        {"DateAdd(\"yyyy\", 0.5, \"29/02/2020\")", "Date:29/02/2020"},
        {"DateAdd(\"h\", 1.5, \"15/01/2021\")", "Date:15/01/2021 02:00:00"},
        // 2^30 years are 3 * 2^32 months: no date, not the same one.
        {"DateAdd(\"yyyy\", 1073741824, \"15/01/2021\")", "ERR 5"},
    });
}

// A Null number or character makes String's result Null, whatever the other argument holds.
TEST(QuillexVbRules, StringOfANullIsNull)
{
    checkEval({
        {"IsNull(String(Null, \"a\"))", "Boolean:True"},
        {"IsNull(String(3, Null))", "Boolean:True"},
        {"IsNull(String(Null, \"\"))", "Boolean:True"},
        {"IsNull(String(-1, Null))", "Boolean:True"},
        {"String(-1, \"a\")", "ERR 5"},
        {"String(2, \"\")", "ERR 5"},
    });
}

// A parameter reaching a variable declared with bounds (by reference, directly or through
// another procedure's parameter), or code Execute runs on such a local, keeps them: ReDim
// fails with error 10, Erase empties the elements. A parameter reaching a copy of such an
// array, or holding one by value, does not.
TEST(QuillexVbRules, AParameterKeepsTheBoundsOfTheVariableItReaches)
{
    // The ReDim of P is on line 2 of every script.
    const char *const kProcs = "Sub P(x)\nReDim x(9)\nEnd Sub\n"
                               "Sub Passa(x)\nP x\nEnd Sub\n"
                               "Sub Svuota(x)\nErase x\nEnd Sub\n"
                               "Sub Copia(ByVal x)\nReDim x(9)\nScrivi UBound(x)\nEnd Sub\n"
                               "Function F()\nDim r(2)\nr(0) = 7\nF = r\nEnd Function\n"
                               "Class K\nPrivate m(3)\nProperty Get V\nV = m\nEnd Property\n"
                               "Sub Dai()\nP m\nEnd Sub\n"
                               "Sub DaiCopia()\nc = m\nP c\nScrivi UBound(c) & UBound(m)\nEnd Sub\nEnd Class\n";
    checkRun({
        {"Dim a(3)\nP a", "ERR 10@2"},
        {"Dim a(3)\nb = a\nP b\nScrivi UBound(b) & UBound(a)", "93"},
        {"Dim a(3)\nb = a\na(0) = 1\nP a", "ERR 10@2"},
        {"Dim a(3)\nSub Main()\nb = a\nP a\nEnd Sub", "ERR 10@2"},
        {"Sub Main()\nDim t(3)\nP t\nEnd Sub", "ERR 10@2"},
        {"Sub Main()\nDim t(3)\nu = t\nt(0) = 1\nP u\nScrivi UBound(u) & UBound(t)\nEnd Sub", "93"},
        {"c = F()\nP c\nScrivi UBound(c)", "9"},
        {"Set o = New K\no.Dai", "ERR 10@2"},
        {"Set o = New K\no.DaiCopia", "93"},
        {"Set o = New K\nv = o.V\nP v\nScrivi UBound(v)", "9"},
        {"Dim a(3)\nCopia a\nScrivi UBound(a)", "9|3"},
        {"Dim a(3)\nPassa a", "ERR 10@2"},
        {"Dim a(3)\nb = a\nPassa b\nScrivi UBound(b)", "9"},
        {"Sub Main()\nDim t(3)\nPassa t\nEnd Sub", "ERR 10@2"},
        {"Sub Main()\nDim t(3)\nb = t\nt(0) = 1\nOn Error Resume Next\nExecute \"ReDim t(5)\"\n"
         "Scrivi Err.Number & UBound(t)\nEnd Sub",
         "103"},
        {"Dim a(3)\nb = a\na(1) = 5\nSvuota a\nScrivi UBound(a) & IsEmpty(a(1)) & UBound(b)", "3True3"},
        {"Dim a(3)\na(1) = 5\nb = a\nSvuota b\nOn Error Resume Next\nn = UBound(b)\n"
         "Scrivi Err.Number & UBound(a) & a(1)",
         "935"},
        // A procedure's declared array ends with it: the next call in the same place of the
        // stack holds a dynamic array there.
        {"Sub A()\nDim t(3)\nEnd Sub\nSub B()\nDim d\nd = Array(1)\nP d\nScrivi UBound(d)\nEnd Sub\nA\nB", "9"},
    }, QString::fromUtf8(kProcs));
}

// Exit Sub and Exit Function clear Err as Err.Clear does; leaving a loop by Exit does not.
TEST(QuillexVbRules, ExitSubAndExitFunctionClearErr)
{
    checkRun({
        {"Sub S()\nExit Sub\nEnd Sub\nSub Main()\nOn Error Resume Next\nx = 1 / 0\nS\nScrivi Err.Number\nEnd Sub", "0"},
        {"Function F()\nOn Error Resume Next\nx = 1 / 0\nF = Err.Number\nExit Function\nEnd Function\n"
         "Sub Main()\nScrivi F() & \" \" & Err.Number\nEnd Sub",
         "11 0"},
        {"Sub S()\nOn Error Resume Next\nErr.Raise vbObjectError + 7\nScrivi Err.Number\nIf Err Then Exit Sub\n"
         "Scrivi \"no\"\nEnd Sub\nSub Main()\nS\nScrivi Err.Number\nEnd Sub",
         "-2147221497|0"},
        {"Sub Main()\nOn Error Resume Next\nx = 1 / 0\nDo\nExit Do\nLoop\nFor i = 1 To 2\nExit For\nNext\n"
         "Scrivi Err.Number\nEnd Sub",
         "11"},
    });
}

// Err.Raise sets all five properties; Err.Clear, and On Error Resume Next, clear all five.
TEST(QuillexVbRules, ErrRaiseGivesItsHelpAndErrClearTakesItAway)
{
    checkRun({
        {"On Error Resume Next\nErr.Raise 1000, \"s\", \"d\", \"aiuto.hlp\", 42\n"
         "Scrivi Err.Number & Err.Source & Err.Description & Err.HelpFile & Err.HelpContext",
         "1000sdaiuto.hlp42"},
        {"On Error Resume Next\nErr.Raise 1000, \"s\", \"d\", \"aiuto.hlp\", 42\nErr.Clear\n"
         "Scrivi \"[\" & Err.Source & Err.HelpFile & Err.HelpContext & \"]\"",
         "[0]"},
        {"Err.HelpFile = \"a.hlp\"\nErr.HelpContext = 3\nScrivi Err.HelpFile & Err.HelpContext\nOn Error Resume Next\n"
         "Scrivi \"[\" & Err.HelpFile & Err.HelpContext & \"]\"",
         "a.hlp3|[0]"},
        {"On Error Resume Next\nErr.Raise 1, \"s\", \"d\", \"h\", 2, 3\nScrivi Err.Number", "450"},
        // A later error brings its own help, none.
        {"On Error Resume Next\nErr.Raise 1000, , , \"aiuto.hlp\", 42\nx = 1 / 0\n"
         "Scrivi Err.Number & \"[\" & Err.HelpFile & Err.HelpContext & \"]\"",
         "11[0]"},
    });
}

// x = o takes the value of o's default member, and fails with error 438 when there is none:
// also when the object is made by New or is Me, and when x is a function's result.
TEST(QuillexVbRules, AnObjectGivenWithoutSetGivesItsDefaultValue)
{
    checkRun(
        {
            {"Sub Main()\nx = New C\nEnd Sub", "ERR 438@12"},
            {"x = New C", "ERR 438@11"},
            {"Sub Main()\nDim x\nx = New D\nScrivi TypeName(x) & x\nEnd Sub", "Integer42"},
            {"Dim a(1)\na(0) = New D\nScrivi TypeName(a(0))", "Integer"},
            {"Function F()\nF = New C\nEnd Function\nSub Main()\nOn Error Resume Next\nSet y = F()\n"
             "Scrivi Err.Number & TypeName(y)\nEnd Sub",
             "438Empty"},
            {"Sub Main()\nSet o = New C\nSet y = o.Io()\nEnd Sub", "ERR 438@3"},
            {"Sub Main()\nSet o = New C\nSet y = o\nScrivi TypeName(y) & (y Is o)\nEnd Sub", "CTrue"},
        },
        QStringLiteral("Class C\nFunction Io()\nIo = Me\nEnd Function\nEnd Class\n"
                       "Class D\nPublic Default Property Get V\nV = 42\nEnd Property\nEnd Class\n"));
}

// A value given to a constant is error 501 when the statement runs, not when the script is
// read: the statements before it run, and On Error Resume Next goes on after it.
TEST(QuillexVbRules, AValueGivenToAConstantFailsWhenTheStatementRuns)
{
    checkRun({
        {"Const K = 5\nSub Main()\nScrivi \"prima\"\nK = 6\nEnd Sub", "prima|ERR 501@4"},
        {"Const K = 5\nSub Main()\nOn Error Resume Next\nK = 6\nScrivi Err.Number & \" \" & K\nEnd Sub", "501 5"},
        {"Sub Main()\nConst L = 1\nOn Error Resume Next\nL = 2\nScrivi Err.Number & \" \" & L\nEnd Sub", "501 1"},
        {"Const K = 5\nSub Main()\nSet K = Nothing\nEnd Sub", "ERR 501@3"},
        {"Sub Main()\nvbCrLf = 1\nEnd Sub", "ERR 501@2"},
        {"Const K = 5\nIf False Then K = 6\nScrivi K", "5"},
    });
}

// A variable holding a GetRef reference, called with no arguments (r(), Call r(), or r alone
// as a statement), calls its procedure, wherever the variable lives.
TEST(QuillexVbRules, AProcedureReferenceCalledWithNoArgumentsRunsItsProcedure)
{
    const QString prelude = QStringLiteral(
        "Dim n\nSub Conta()\nn = n + 1\nEnd Sub\n"
        "Function Nuova()\nSet Nuova = New Scatola\nEnd Function\n"
        "Class Scatola\nPrivate r\nSub Tieni(x)\nSet r = x\nEnd Sub\nSub Usa()\nr\nr()\nCall r()\nEnd Sub\nEnd Class\n");
    checkRun(
        {
            {"Set s = GetRef(\"Conta\")\ns\ns()\nCall s\nCall s()\nScrivi n", "4"},
            {"Sub Main()\nDim s\nSet s = GetRef(\"Conta\")\ns\ns()\nCall s()\nScrivi n\nEnd Sub", "3"},
            {"Sub Main()\nSet s = GetRef(\"Conta\")\ns\ns()\nScrivi n\nEnd Sub", "2"},
            {"Sub Main()\nSet b = New Scatola\nb.Tieni GetRef(\"Conta\")\nb.Usa\nScrivi n\nEnd Sub", "3"},
            {"Sub Main()\nDim s\nSet s = GetRef(\"Conta\")\nExecute \"s()\"\nScrivi n\nEnd Sub", "1"},
            {"Set f = GetRef(\"Nuova\")\nSet o = f()\nScrivi TypeName(o)", "Scatola"},
        },
        prelude);
}

// Called as a statement, a variable holding a GetRef reference or an object with a default
// method passes variables and elements by reference, as a call of the procedure itself does
// (one argument in brackets alone goes by value).
TEST(QuillexVbRules, AReferenceCalledAsAStatementPassesItsArgumentsByReference)
{
    const QString prelude = QStringLiteral(
        "Sub Inc(v)\nv = v + 1\nEnd Sub\n"
        "Class Doppio\nPublic Default Sub Fai(v)\nv = v * 2\nEnd Sub\nEnd Class\n"
        "Class Tiene\nPrivate r\nSub Usa(f, x)\nSet r = f\nr x\nEnd Sub\nEnd Class\n");
    checkRun(
        {
            {"Set r = GetRef(\"Inc\")\nx = 1\nr x\nCall r(x)\nr (x)\nScrivi x", "3"},
            {"Sub Main()\nDim r, x\nSet r = GetRef(\"Inc\")\nx = 1\nr x\nCall r(x)\nScrivi x\nEnd Sub", "3"},
            {"Sub Main()\nDim r\nSet r = GetRef(\"Inc\")\na = Array(1, 5)\nr a(1)\nReDim Preserve a(2)\n"
             "Scrivi a(1) & UBound(a)\nEnd Sub",
             "62"},
            {"Set o = New Doppio\nx = 2\no x\nScrivi x", "4"},
            {"Sub Main()\nSet t = New Tiene\nx = 7\nt.Usa GetRef(\"Inc\"), x\nScrivi x\nEnd Sub", "8"},
        },
        prelude);
}

// Hex and Oct first round a number that is not whole to the nearest whole one, halves to
// even (as CLng does), then write it.
TEST(QuillexVbRules, HexAndOctRoundANumberThatIsNotWholeFirst)
{
    // The nearest whole number of k / 4, halves to even, and its digits in a base.
    const auto nearest = [](quint64 k) {
        const quint64 q = k / 4, r = k % 4;
        return r < 2 ? q : r > 2 ? q + 1 : q + (q % 2);
    };
    const auto digits = [](quint64 v, quint64 base) {
        const char *const names = "0123456789ABCDEF";
        QString t;
        do {
            t.prepend(QLatin1Char(names[v % base]));
            v /= base;
        } while (v);
        return t;
    };
    QxFixture f;
    std::vector<quint64> quarters;
    for (quint64 k = 0; k < 160; ++k)
        quarters.push_back(k);
    for (quint64 whole : {255ull, 65535ull, 1234567ull, 2147483646ull})
        for (quint64 r = 0; r < 4; ++r)
            quarters.push_back(whole * 4 + r);
    for (quint64 k : quarters) {
        const QString x = QStringLiteral("%1 / 4").arg(k);
        EXPECT_EQ(f.eval(QStringLiteral("Hex(%1)").arg(x)), QStringLiteral("String:") + digits(nearest(k), 16))
            << x.toStdString();
        EXPECT_EQ(f.eval(QStringLiteral("Oct(%1)").arg(x)), QStringLiteral("String:") + digits(nearest(k), 8))
            << x.toStdString();
    }
    checkEval({
        {"Hex(CSng(2.5)) & Hex(CCur(3.5)) & Oct(\"9,5\")", "String:2412"},
        {"Hex(2147483647.5)", "ERR 6"},
    });
}

// Numbers reach texts with their own digits: a Single with 7 (past them in the exponent
// form), a Double with 15, whichever function or operator takes them as text; a number given
// where a count or a code is wanted is rounded, halves to even.
TEST(QuillexVbRules, NumbersTakenAsTextsKeepTheirOwnDigits)
{
    checkEval({
        {"CStr(CSng(12345678)) & \" \" & CSng(1234567)", "String:1,234568E+07 1234567"},
        {"CSng(0.1) + 0.1 & \" \" & CSng(0.1) * 3", "String:0,200000001490116 0,3"},
        {"Sqr(2) & \" \" & 4 * Atn(1) & \" \" & 2 ^ 53", "String:1,4142135623731 3,14159265358979 9,00719925474099E+15"},
        {"Join(Array(1.5, 0.1 + 0.2, 1E+16, -0.5, CSng(1 / 3), CCur(1.25), True), \";\")",
         "String:1,5;0,3;1E+16;-0,5;0,3333333;1,25;True"},
        {"Right(Space(6) & 3.5, 6) & \"|\" & Right(Space(6) & 1 / 3, 6) & \"|\" & Right(\"000\" & 7, 3)",
         "String:   3,5|333333|007"},
        {"Replace(1234.5, \",\", \".\") & \" \" & Left(1 / 3, 4) & \" \" & Len(1 / 3) & \" \" & InStr(2.5, \",\")",
         "String:1234.5 0,33 17 2"},
        {"Split(CSng(2.5), \",\")(1) & UCase(1E-05) & LCase(CSng(1E+20)) & StrReverse(1.25)", "String:51E-051e+2052,1"},
        {"Mid(\"abcdef\", 3.5, 1.5) & Left(\"abc\", 1.5) & String(1.5, \"x\") & Chr(65.5) & Space(1.5) & \"|\"",
         "String:deabxxB  |"},
    });
}


// With holds the object it was given, evaluated once, whatever its variable later holds; an
// inner With names its own object until it ends; a Case list stops at its first match and
// the first matching Case wins; Else after a single-line If takes every statement after it.
TEST(QuillexVbRules, SyntaxCornersReadAsVBScriptReadsThem)
{
    const QString classes = QStringLiteral("Class Nodo\nPublic N, Figlio\nEnd Class\n"
                                           "Dim Conta\nFunction Crea(v)\nConta = Conta + 1\nSet o = New Nodo\n"
                                           "o.N = v\nSet Crea = o\nEnd Function\n"
                                           "Function Vede(v)\nScrivi \"v\" & v\nVede = v\nEnd Function\n");
    checkRun({
        {"Set a = Crea(1)\nWith a\nSet a = Crea(2)\nScrivi .N & a.N\nEnd With", "12"},
        {"With Crea(7)\n.N = .N + 1\nScrivi .N\nEnd With\nScrivi Conta", "8|1"},
        {"Set a = Crea(1)\nSet a.Figlio = Crea(2)\nWith a\nWith .Figlio\n.N = 20\nEnd With\nScrivi .N & .Figlio.N\n"
         "End With",
         "120"},
        {"Select Case 3\nCase Vede(1), Vede(3), Vede(5): Scrivi \"a\"\nCase Vede(3): Scrivi \"b\"\nEnd Select",
         "v1|v3|a"},
        {"Select Case \"c\"\nCase \"b\" To \"d\", \"x\": Scrivi 1\nCase \"c\": Scrivi 2\nCase Else: Scrivi 3\n"
         "End Select",
         "1"},
        {"If 0 Then Scrivi 1 : Scrivi 2 Else Scrivi 3 : Scrivi 4 : Rem fine\nScrivi 5", "3|4|5"},
        {"i = 5\nDo : i = i + 1 : Loop While i < 0\nDo Until i = 0 : i = i - 2 : Loop\nScrivi i", "0"},
        {"Scrivi \"\"\"a\"\"b\"\"\" & Len(\"\"\"\") & Crea(1 + _\n2).N", "\"a\"b\"13"},
        {"Scrivi #12/25/2021# - #11/25/2021# & \" \" & (#12/31/2021# + 0.5) & \" \" & CDbl(#12/29/1899 6:00#)",
         "30 31/12/2021 12:00:00 -1,25"},
        {"Scrivi &HFFFF & \" \" & -&H8000 & \" \" & TypeName(&H8000 * 2) & \" \" & &H7FFF + 1 & \" \" & &O17",
         "-1 32768 Long 32768 15"},
    },
             classes);
}

TEST(QuillexVbRules, AnElementAtIndicesHeldInLocalsIsReachedAsAnyOther)
{
    // a(i) and m(i, j) with i and j locals, read and written: indices of every subtype, out of
    // range or of the wrong count, a local that is no array (an object's default member, a
    // number), Null, an error resumed from, a parameter's array and a function's own result.
    QxFixture f;
    const QString code = QString::fromUtf8(
        "Dim result\n"
        "Function G()\n"
        "  Dim a(3)\n"
        "  a(2) = \"g\"\n"
        "  G = 2\n"
        "  G = a(G) & G\n"
        "End Function\n"
        "Sub P(v)\n"
        "  Dim i\n"
        "  i = 1\n"
        "  v(i) = 3\n"
        "  result = result & \"|p\" & v(i)\n"
        "End Sub\n"
        "Sub Main()\n"
        "  Dim a(3), m(2, 2), i, j, d, x, s, b(3)\n"
        "  a(2) = \"x\"\n"
        "  i = 1.6 : result = result & a(i)\n"
        "  i = \"2\" : result = result & \"|\" & a(i)\n"
        "  i = 2.5 : a(i) = 7 : result = result & \"|\" & a(2)\n"
        "  i = Empty : a(0) = 9 : result = result & \"|\" & a(i)\n"
        "  i = 1 : j = 2 : m(i, j) = \"mij\" : result = result & \"|\" & m(1, 2) & m(i, j)\n"
        "  i = 1.5 : j = \"1\" : m(i, j) = \"q\" : result = result & \"|\" & m(2, 1)\n"
        "  Set d = CreateObject(\"Scripting.Dictionary\")\n"
        "  i = \"k\" : d(i) = 5 : result = result & \"|\" & d(i) & d.Count\n"
        "  On Error Resume Next\n"
        "  i = 4 : result = result & \"|\" & a(i) : result = result & \"|e\" & Err.Number : Err.Clear\n"
        "  i = 4 : a(i) = 1 : result = result & \"|e\" & Err.Number : Err.Clear\n"
        "  i = 1 : j = 3 : result = result & \"|\" & m(i, j) : result = result & \"|e\" & Err.Number : Err.Clear\n"
        "  i = 1 : j = 3 : m(i, j) = 1 : result = result & \"|e\" & Err.Number : Err.Clear\n"
        "  i = 1 : result = result & \"|\" & m(i) : result = result & \"|e\" & Err.Number : Err.Clear\n"
        "  i = 1 : m(i) = 2 : result = result & \"|e\" & Err.Number : Err.Clear\n"
        "  x = 5 : i = 1 : result = result & \"|\" & x(i) : result = result & \"|e\" & Err.Number : Err.Clear\n"
        "  x = 5 : i = 1 : x(i) = 3 : result = result & \"|e\" & Err.Number & x : Err.Clear\n"
        "  i = Null : result = result & \"|\" & a(i) : result = result & \"|e\" & Err.Number : Err.Clear\n"
        "  i = Null : a(i) = 3 : result = result & \"|e\" & Err.Number : Err.Clear\n"
        "  i = \"abc\" : result = result & \"|\" & a(i) : result = result & \"|e\" & Err.Number : Err.Clear\n"
        "  i = -1 : j = 2 : result = result & \"|\" & m(i, j) : result = result & \"|e\" & Err.Number : Err.Clear\n"
        "  On Error GoTo 0\n"
        "  s = 0\n"
        "  For i = 0 To 2\n"
        "    For j = 0 To 2\n"
        "      m(i, j) = i * 10 + j\n"
        "    Next\n"
        "  Next\n"
        "  For i = 0 To 2\n"
        "    For j = 0 To 2\n"
        "      s = s + m(i, j)\n"
        "    Next\n"
        "  Next\n"
        "  result = result & \"|s\" & s\n"
        "  P b\n"
        "  result = result & \"|b\" & b(1) & \"|\" & G()\n"
        "  i = 1 : a(i) = a : result = result & \"|\" & TypeName(a(i)) & UBound(a(i))\n"
        "  Scrivi result\n"
        "End Sub\n");
    EXPECT_EQ(f.run(code), QStringLiteral("x|x|7|9|mijmij|q|51|e9|e9|e9|e9|e9|e9|e13|e135|e94|e94|e13|e9|s99|p3|b3|g2|"
                                          "Variant()3"));
    // A class's default property reached through a local with a local index runs with the
    // index in place.
    QxFixture g;
    EXPECT_EQ(g.run(QString::fromUtf8(
        "Dim result\n"
        "Class C\n"
        "  Public Default Property Get Item(k)\n"
        "    Dim x, y, z\n"
        "    x = k * 2 : y = x + 1 : z = y & \"-\"\n"
        "    Item = z & k\n"
        "  End Property\n"
        "  Public Property Let Item(k, v)\n"
        "    Dim x, y\n"
        "    x = k : y = v\n"
        "    result = result & \"L\" & x & \"=\" & y\n"
        "  End Property\n"
        "End Class\n"
        "Sub Main()\n"
        "  Dim o, i, j, a(1)\n"
        "  Set o = New C\n"
        "  i = 2 : j = 5\n"
        "  result = o(i) & \"|\" & o(j)\n"
        "  o(i) = j\n"
        "  Set a(0) = o\n"
        "  result = result & \"|\" & a(0)(i)\n"
        "  Scrivi result\n"
        "End Sub\n")),
              QStringLiteral("5-2|11-5L2=5|5-2"));
}

} // namespace vbscript_rules_test
