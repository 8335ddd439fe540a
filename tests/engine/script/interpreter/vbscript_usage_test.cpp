// Quillex against scripts as VBScript users write them, copied from forums and older method
// collections: procedures written on one line, names defined twice, literals next to operators,
// callees in parentheses, the texts VBScript writes for Booleans, unary minus before "^", Single
// against Double, time parts of fractions of a day, Err.Raise after another raise, For Each over
// arrays never sized, and the error numbers the library functions give for wrong arguments.
#include "qxtest.h"

#include "support/qtprinters.h"

#include <gtest/gtest.h>

namespace vbscript_usage_test {

struct Case {
    const char *code;
    const char *expected; // "TypeName:text", output lines joined by "|", or "ERR n[@line]"
};

void checkEval(const std::vector<Case> &cases)
{
    for (const Case &c : cases) {
        QxFixture f;
        EXPECT_EQ(f.eval(QString::fromUtf8(c.code)), QString::fromUtf8(c.expected)) << c.code;
    }
}

// Runs each script in a fresh engine.
void checkRun(const std::vector<Case> &cases)
{
    for (const Case &c : cases) {
        QxFixture f;
        EXPECT_EQ(f.run(QString::fromUtf8(c.code)), QString::fromUtf8(c.expected)) << c.code;
    }
}

// A procedure may stand on one line, its body following the header and its End closing the
// last statement's line without a colon; so may the Else part of a single-line If.
TEST(QuillexVbUsage, ProceduresAndBlocksEndOnTheirStatementsLine)
{
    checkRun({
        {"Dim x\nSub f() x = true End Sub\nf\nScrivi x", "True"},
        {"Function g() g = 2 End Function\nScrivi g()", "2"},
        {"Function g(a) g = a * 2 End Function\nScrivi g(4)", "8"},
        {"Dim x\nSub f()\nx = 1 End Sub\nf\nScrivi x", "1"},
        {"Sub f() Scrivi \"a\" End Sub\nf", "a"},
        {"Sub f() End Sub\nf\nScrivi \"ok\"", "ok"},
        {"Class C\nPublic v\nSub Imposta() v = 3 End Sub End Class\nSet o = New C\no.Imposta\nScrivi o.v", "3"},
        {"Class C\nPrivate m\nProperty Get P() P = 5 End Property\nProperty Let P(x) m = x End Property\n"
         "End Class\nSet o = New C\no.P = 1\nScrivi o.P",
         "5"},
        {"Class C\nPublic v End Class\nSet o = New C\no.v = 2\nScrivi o.v", "2"},
        {"if false then x=1 else x=2 end if\nScrivi x", "2"},
        {"if true then x=1 else x=2 end if\nScrivi x", "1"},
        {"If True Then\nx = 7 End If\nScrivi x", "7"},
        {"Sub f() x = 1 End Function", "ERR 1016@1"},
    });
}

// The same procedure defined more than once: the last definition holds.
TEST(QuillexVbUsage, TheLastDefinitionOfAProcedureHolds)
{
    checkRun({
        {"Sub f()\nScrivi 1\nEnd Sub\nSub f()\nScrivi 2\nEnd Sub\nf", "2"},
        {"Function g()\ng = 1\nEnd Function\nFunction g()\ng = 2\nEnd Function\nScrivi g()", "2"},
        {"Sub f()\nScrivi 1\nEnd Sub\nFunction f()\nScrivi 2\nEnd Function\nf", "2"},
        {"f\nSub f()\nScrivi 1\nEnd Sub\nSub f()\nScrivi 2\nEnd Sub", "2"},
    });
}

// Literals against what follows them: "&h" before a name that is not hexadecimal is a join,
// a number too small for a Double is 0, and Rem after a dot is a member's name.
TEST(QuillexVbUsage, LiteralsAndRemNextToNames)
{
    checkRun({
        {"hi = \"!\"\nScrivi \"x\" &hi", "x!"},
        {"hello = \"!\"\nScrivi \"x\" &hello", "x!"},
        {"ora = 3\nScrivi \"x\" &ora", "x3"},
        {"Scrivi 1e-94938484", "0"},
        {"Scrivi &h1F", "31"},
        {"Class C\nPublic [rem]\nEnd Class\nSet o = New C\no.rem = 4\nScrivi o.rem", "4"},
        {"Scrivi 1 Rem a comment", "1"},
    });
    checkEval({{"1e309", "ERR 1031"}});
}

// A hexadecimal or octal literal followed by an operator with no space between them is the
// literal and the operator; letters after the digits that are no operator make a name.
TEST(QuillexVbUsage, RadixLiteralsDirectlyBeforeAnOperator)
{
    checkEval({
        {"(&h01or&h02)", "Integer:3"},
        {"&h06xor&h03", "Integer:5"},
        {"&h0Fmod&h04", "Integer:3"},
        {"&h00imp&h00", "Integer:-1"},
        {"&hFF&or&h100", "Integer:511"},
        {"&hFFFF&or&h10000", "Long:131071"},
        {"&o7or&o10", "Integer:15"},
        {"&o17xor&o1", "Integer:14"},
        {"&o17mod 4", "Integer:3"},
        {"&o7imp&o0", "Integer:-8"},
        {"&o7and&o5", "Integer:5"},
        {"&17or&20", "Integer:31"},
        {"(&h01or&h02) * 2", "Integer:6"},
    });
    checkRun({
        {"h01ore = \"!\"\nScrivi \"x\" &h01ore", "x!"},
        {"o7orx = \"?\"\nScrivi \"x\" &o7orx", "x?"},
        {"If &h01or&h02 = 3 Then Scrivi \"tre\"", "tre"},
    });
}

// Parentheses around the procedure called: "Call (f) (x)" and "(f)(x)".
TEST(QuillexVbUsage, ParenthesesAroundTheCallee)
{
    checkRun({
        {"Sub f(a)\nScrivi a\nEnd Sub\ncall (((f))) (3)", "3"},
        {"Function g(a)\ng = a + 1\nEnd Function\nScrivi 1 + (g)(4)", "6"},
        {"Function g(a)\ng = a + 1\nEnd Function\ny = (g)(4)\nScrivi y", "5"},
        {"Function g(a)\ng = a + 1\nEnd Function\ny = ((g))(4) * 2\nScrivi y", "10"},
        {"a = Array(7, 8)\ny = (a)(1)\nScrivi y", "8"},
    });
}

// The texts VBScript writes for Booleans convert back; CByte(True) is 255.
TEST(QuillexVbUsage, BooleanTextsAndCByteOfTrue)
{
    checkEval({
        {"CBool(\"#TRUE#\")", "Boolean:True"},
        {"CBool(\"#FALSE#\")", "Boolean:False"},
        {"CBool(\" #true# \")", "Boolean:True"},
        {"Not \"#FALSE#\"", "Boolean:True"},
        {"Not \"#TRUE#\"", "Boolean:False"},
        {"CBool(\"#VERO#\")", "ERR 13"},
        {"CByte(True)", "Byte:255"},
        {"CByte(False)", "Byte:0"},
        {"CByte(-1)", "ERR 6"},
    });
    checkRun({
        {"if \"#TRUE#\" then Scrivi \"si\" else Scrivi \"no\"", "si"},
        {"if \"#FALSE#\" then Scrivi \"si\" else Scrivi \"no\"", "no"},
    });
}

// Randomize used as a value compiles and fails when run, as VBScript does; the message box
// constants VBScript has are all there.
TEST(QuillexVbUsage, RandomizeAsAValueAndMessageBoxConstants)
{
    checkRun({
        {"Sub Main()\nx = Randomize(0)\nEnd Sub", "ERR 13@2"},
        {"Sub Main()\nOn Error Resume Next\nx = Randomize(0)\nScrivi Err.Number\nEnd Sub", "13"},
        {"Randomize 1\nScrivi \"ok\"", "ok"},
    });
    checkEval({
        {"CStr(vbMsgBoxHelpButton)", "String:16384"},
        {"CStr(vbMsgBoxSetForeground)", "String:65536"},
        {"CStr(vbMsgBoxRight)", "String:524288"},
        {"CStr(vbMsgBoxRtlReading)", "String:1048576"},
    });
}

// Unary minus binds tighter than "^": -3^2 is 9.
TEST(QuillexVbUsage, UnaryMinusBindsTighterThanPower)
{
    checkEval({
        {"-3^2", "Double:9"},
        {"-2^3", "Double:-8"},
        {"2^-1", "Double:0,5"},
        {"- -3^2", "Double:9"},
        {"1-3^2", "Double:-8"},
        {"2*-3^2", "Double:18"},
        {"-(3^2)", "Double:-9"},
        {"-3*2", "Integer:-6"},
    });
}

// A Single compared with a Double: the Double is rounded to Single first.
TEST(QuillexVbUsage, SingleAgainstDoubleComparesAsSingle)
{
    checkEval({
        {"CSng(0.1) = 0.1", "Boolean:True"},
        {"CSng(0.001*0.001) = 0.000001", "Boolean:True"},
        {"0.1 = CSng(0.1)", "Boolean:True"},
        {"CSng(0.1) < 0.1", "Boolean:False"},
        {"CSng(0.1) <> 0.1", "Boolean:False"},
        {"CSng(0.1) = CDbl(CSng(0.1))", "Boolean:True"},
        {"CSng(0.5) > 0.4", "Boolean:True"},
        {"CSng(1) = 1.00000001", "Boolean:True"},
        {"CSng(1) = 1.00001", "Boolean:False"},
    });
}

// Time parts round a fraction of a day to the nearest second first.
TEST(QuillexVbUsage, TimePartsRoundToTheNearestSecond)
{
    checkEval({
        {"Minute(2.02083)", "Integer:30"},
        {"Hour(2.02083)", "Integer:0"},
        {"Second(2.02083)", "Integer:0"},
        {"Second(0.999999)", "Integer:0"},
        {"Minute(0.999999)", "Integer:0"},
        {"Hour(0.999999)", "Integer:0"},
        {"Hour(0.5)", "Integer:12"},
        {"Second(1 / 86400 * 1.6)", "Integer:2"},
    });
}

// IsNumeric looks through an object's default member; Round keeps a Boolean; "&h..&" literals
// take Integer where the value fits.
TEST(QuillexVbUsage, TypesVBScriptKeeps)
{
    checkRun({
        {"Class C\nPublic Default Property Get V()\nV = 4\nEnd Property\nEnd Class\n"
         "Set o = New C\nScrivi IsNumeric(o)",
         "True"},
        {"Class C\nPublic Default Property Get V()\nV = \"a\"\nEnd Property\nEnd Class\n"
         "Set o = New C\nScrivi IsNumeric(o)",
         "False"},
        {"Class C\nPublic V\nEnd Class\nSet o = New C\nScrivi IsNumeric(o)", "False"},
    });
    checkEval({
        {"Round(True)", "Boolean:True"},
        {"Round(False)", "Boolean:False"},
        {"&h10&", "Integer:16"},
        {"&h7FFF&", "Integer:32767"},
        {"&h8000&", "Long:32768"},
        {"&hFFFF&", "Long:65535"},
        {"&hFFFF", "Integer:-1"},
        {"&h10000", "Long:65536"},
        {"&h8007000E&", "Long:-2147024882"},
        {"&hffFFffFF&", "Integer:-1"},
        {"&hFFFF8000&", "Integer:-32768"},
        {"&hFFFF7FFF&", "Long:-32769"},
    });
}

// Err.Raise with arguments left out keeps what the raise before gave; HRESULTs VBScript knows
// are raised as its own error numbers.
TEST(QuillexVbUsage, ErrRaiseAfterAnotherRaise)
{
    checkRun({
        {"On Error Resume Next\nErr.Raise 1000, \"s\", \"d\", \"h.hlp\", 42\nErr.Raise 5\n"
         "Scrivi Err.Number & \"|\" & Err.Source & \"|\" & Err.Description & \"|\" & Err.HelpFile & \"|\" & Err.HelpContext",
         "5|s|d|h.hlp|42"},
        {"On Error Resume Next\nErr.Raise 1000, \"s\", \"mia\"\nErr.Raise Err.Number\nScrivi Err.Number & Err.Description",
         "1000mia"},
        {"On Error Resume Next\nx = 1 / 0\nd = Err.Description\nErr.Raise Err.Number\n"
         "Scrivi Err.Number & (Err.Description = d)",
         "11True"},
        {"On Error Resume Next\nx = 1 / 0\nErr.Raise 5\nScrivi Err.Number & (Err.Description = \"Divisione per zero\")",
         "5False"},
        {"On Error Resume Next\nErr.Raise 5\nErr.Clear\nErr.Raise 6\nScrivi Err.Number & Err.HelpFile", "6"},
        {"On Error Resume Next\nErr.Raise &h8007000E&\nScrivi Err.Number", "7"},
        {"On Error Resume Next\nErr.Raise &h800A000D&\nScrivi Err.Number", "13"},
    });
}

// For Each over an array never sized runs no iteration; the variable of a For Each over a
// collection is Empty once it ends; an array of a Dim, in the module or in a procedure, comes to
// be where its line runs (once: a Dim run again keeps it; each call of the procedure has its
// own), and keeps its bounds.
TEST(QuillexVbUsage, ForEachAndDimWhereVBScriptPutsThem)
{
    checkRun({
        {"Dim a()\nn = 0\nFor Each x In a\nn = n + 1\nNext\nScrivi n", "0"},
        {"Set d = CreateObject(\"Scripting.Dictionary\")\nd.Add \"a\", 1\nd.Add \"b\", 2\n"
         "For Each k In d\nNext\nScrivi IsEmpty(k)",
         "True"},
        {"a = Array(1, 2)\nFor Each x In a\nNext\nScrivi x", "2"},
        {"On Error Resume Next\nScrivi IsArray(arr)\nDim arr(3)\nScrivi IsArray(arr) & UBound(arr)", "False|True3"},
        {"For i = 1 To 2\nDim arr(3)\narr(i) = arr(i - 1) & i\nNext\nScrivi Join(arr, \",\")", ",1,12,"},
        {"Dim arr(2)\nOn Error Resume Next\nReDim arr(4)\nScrivi Err.Number & UBound(arr)", "102"},
        {"Dim arr()\nReDim arr(1)\nScrivi UBound(arr)", "1"},
        {"Sub Main()\nOn Error Resume Next\nScrivi IsArray(arr)\nDim arr(3)\nScrivi UBound(arr)\nEnd Sub", "False|3"},
        {"Function f()\nf = IsEmpty(arr) & TypeName(arr)\nDim arr(1, 2)\nf = f & UBound(arr, 2)\nEnd Function\n"
         "Scrivi f()",
         "TrueEmpty2"},
        {"Sub f()\nFor i = 1 To 2\nDim arr(3)\narr(i) = arr(i - 1) & i\nNext\nScrivi Join(arr, \",\")\nEnd Sub\nf",
         ",1,12,"},
        {"Sub f()\nDim a(1)\nScrivi IsEmpty(a(0))\na(0) = 1\nEnd Sub\nf\nf", "True|True"},
        {"Function f(n)\nDim a(0)\na(0) = n\nIf n > 0 Then f = f(n - 1)\nf = f & a(0)\nEnd Function\nScrivi f(3)",
         "0123"},
        {"Sub f()\nDim arr(2)\nOn Error Resume Next\nReDim arr(4)\nScrivi Err.Number & UBound(arr)\nEnd Sub\nf",
         "102"},
        {"Sub f()\nDim arr()\nScrivi IsArray(arr)\nReDim arr(1)\nScrivi UBound(arr)\nEnd Sub\nf", "True|1"},
        {"Class C\nFunction M()\nM = IsArray(a)\nDim a(2)\nM = M & UBound(a)\nEnd Function\nEnd Class\n"
         "Set o = New C\nScrivi o.M()",
         "False2"},
        {"Sub f(x)\nDim a(1)\nEnd Sub\nOn Error Resume Next\nf\nScrivi Err.Number", "450"},
    });
}

// An array declared with bounds keeps them under ReDim Preserve too (error 10, the array
// unchanged); one declared without bounds is an array before any ReDim, to VarType and IsArray
// and through a reference.
TEST(QuillexVbUsage, FixedAndEmptyDynamicArrays)
{
    checkRun({
        {"Dim a(4)\nOn Error Resume Next\nReDim Preserve a(5)\nScrivi Err.Number & UBound(a)",
         "104"},
        {"Dim a(4)\nReDim Preserve a(5)", "ERR 10@2"},
        {"Sub f()\nDim a(4)\nOn Error Resume Next\nReDim Preserve a(9)\n"
         "Scrivi Err.Number & UBound(a)\nEnd Sub\nf",
         "104"},
        {"Class C\nDim a(4)\nSub M()\nReDim Preserve a(1)\nEnd Sub\nEnd Class\nSet o = New C\n"
         "On Error Resume Next\no.M\nScrivi Err.Number",
         "10"},
        {"Dim a()\nReDim a(4)\nReDim Preserve a(5)\nScrivi UBound(a)", "5"},
        {"Dim noarr()\nScrivi VarType(noarr) & TypeName(noarr) & IsArray(noarr)",
         "8204Variant()True"},
        {"Sub f()\nDim noarr()\nScrivi VarType(noarr)\nEnd Sub\nf", "8204"},
        {"Sub f(ByRef x)\nScrivi VarType(x) & IsArray(x)\nEnd Sub\nDim noarr()\nf noarr",
         "8204True"},
        {"Function f(x)\nf = VarType(x)\nEnd Function\nDim noarr()\nScrivi f(noarr)", "8204"},
        {"Sub g(ByRef x)\nReDim x(2)\nEnd Sub\nDim noarr()\ng noarr\nScrivi UBound(noarr)", "2"},
    });
}

// The error numbers VBScript gives for wrong arguments.
TEST(QuillexVbUsage, ArgumentChecksGiveVBScriptsErrors)
{
    checkEval({
        {"InStr(1, \"abc\", \"b\", 3)", "ERR 5"},
        {"InStr(1, \"abc\", \"b\", -1)", "ERR 5"},
        {"InStrRev(\"abc\", \"b\", -1, 3)", "ERR 5"},
        {"UBound(Split(\"a,b\", \",\", -1, 3))", "ERR 5"},
        {"UBound(Split(\"a,b\", \",\", -1, -1))", "ERR 5"},
        {"Replace(\"abc\", \"b\", \"x\", 1, -1, 3)", "ERR 5"},
        {"StrComp(\"a\", \"b\", 3)", "ERR 5"},
        {"Replace(\"aBc\", \"b\", \"x\", 1, -1, vbTextCompare)", "String:axc"},
        {"InStr(1, \"abc\", \"B\", 1)", "Long:2"},
        {"InStrRev(Null, \"a\")", "ERR 94"},
        {"Mid(\"test\", 0, Null)", "ERR 94"},
        {"Mid(\"test\", 1, Null)", "ERR 94"},
        {"Right(Null, -1)", "ERR 5"},
        {"Left(Null, -1)", "ERR 5"},
        {"DateAdd(\"q\", 1, Null)", "Null:Null"},
        {"Weekday(Null, -1)", "ERR 5"},
        {"Weekday(Null)", "Null:Null"},
        {"MonthName(\"a\", Null)", "ERR 94"},
        {"MonthName(\"a\", False)", "ERR 13"},
        {"InStrRev(\"abcd\", Null, 2, 0)", "ERR 94"},
        {"InStrRev(\"abcd\", Null)", "ERR 94"},
        {"UBound(Split(\"a-b\", \"-\", -1, 2))", "ERR 5"},
        {"UBound(Split(\"a-B-c\", \"b\", -1, 1))", "Long:1"},
        {"Join(Array(1, Null))", "ERR 13"},
        {"Join(Array(Null), \",\")", "ERR 13"},
        {"Join(Array(1, Empty, 2), \",\")", "String:1,,2"},
        {"MonthName(1, Null)", "ERR 94"},
        {"FormatNumber(Null)", "ERR 13"},
        {"FormatCurrency(Null)", "ERR 13"},
        {"FormatPercent(Null)", "ERR 13"},
        {"FormatDateTime(Null)", "ERR 13"},
        {"Join(Null)", "ERR 94"},
        {"Join(Array(1, 2), Null)", "ERR 94"},
    });
    checkRun({
        {"Dim a(1, 1)\nOn Error Resume Next\nx = Join(a)\nScrivi Err.Number", "13"},
        {"Class C\nEnd Class\nSet o = New C\nOn Error Resume Next\nx = Join(o)\nScrivi Err.Number", "438"},
        {"On Error Resume Next\nx = Join(1)\nScrivi Err.Number", "13"},
        {"Dim a(2)\nOn Error Resume Next\nReDim a(\"abc\")\nScrivi Err.Number", "10"},
        {"Call CInt(1)\nCBool 0\nCall CStr(2)\nScrivi \"ok\"", "ok"},
    });
}

} // namespace vbscript_usage_test
