// Table-driven conformance of Quillex expressions against the language's known results
// (Italian regional settings: decimal comma, dd/mm/yyyy dates).
#include "qxtest.h"

#include "support/qtprinters.h"

#include <gtest/gtest.h>

namespace conformance_test {

struct Case {
    const char *expr;
    const char *expected; // "TypeName:text" or "ERR n"
};

void check(const std::vector<Case> &cases)
{
    QxFixture f;
    for (const Case &c : cases)
        EXPECT_EQ(f.eval(QString::fromUtf8(c.expr)), QString::fromUtf8(c.expected)) << c.expr;
}

TEST(QuillexConformance, ArithmeticAndSubtypes)
{
    check({
        {"1 + 2", "Integer:3"},
        {"32767 + 1", "Long:32768"},
        {"2147483647 + 1", "Double:2147483648"},
        {"-32768 - 1", "Long:-32769"},
        {"200 * 200", "Long:40000"},
        {"7 / 2", "Double:3,5"},
        {"1 / 3", "Double:0,333333333333333"},
        {"7 \\ 2", "Integer:3"},
        {"-7 \\ 2", "Integer:-3"},
        {"7.6 \\ 2", "Long:4"},
        {"7 Mod 3", "Integer:1"},
        {"-7 Mod 3", "Integer:-1"},
        {"7.5 Mod 2", "Long:0"},
        {"2 ^ 10", "Double:1024"},
        {"-2 ^ 2", "Double:-4"},
        {"2 ^ -1", "Double:0,5"},
        {"2 ^ 3 ^ 2", "Double:64"},
        {"1 + 2 * 3", "Integer:7"},
        {"(1 + 2) * 3", "Integer:9"},
        {"10 - 2 - 3", "Integer:5"},
        {"\"3\" + 4", "Double:7"},
        {"\"3\" + \"4\"", "String:34"},
        {"\"3\" & 4", "String:34"},
        {"True + True", "Integer:-2"},
        {"Empty + 5", "Integer:5"},
        {"IsNull(Null + 1)", "Boolean:True"},
        {"Null & \"a\"", "String:a"},
        {"1.5 + 1", "Double:2,5"},
        {"CSng(1.5) + 1", "Single:2,5"},
        {"CCur(1.1) + 1", "Currency:2,1"},
        {"CByte(200) + CByte(100)", "Integer:300"},
        {"1 / 0", "ERR 11"},
        {"0 / 0", "ERR 6"},
        {"5 \\ 0", "ERR 11"},
        {"5 Mod 0", "ERR 11"},
        {"\"abc\" + 1", "ERR 13"},
        {"-\"2\"", "Double:-2"},
        {"1E+20 * 10", "Double:1E+21"},
        {"0.1 + 0.2", "Double:0,3"},
        {"&HFF", "Integer:255"},
        {"&HFFFF", "Integer:-1"},
        {"&H10000", "Long:65536"},
        {"&O17", "Integer:15"},
        {"#12/25/2020# + 1", "Date:26/12/2020"},
        {"#12/25/2020# - #12/20/2020#", "Double:5"},
    });
}

TEST(QuillexConformance, Conversions)
{
    check({
        {"CInt(2.5)", "Integer:2"},
        {"CInt(3.5)", "Integer:4"},
        {"CInt(-2.5)", "Integer:-2"},
        {"CInt(\"12\")", "Integer:12"},
        {"CInt(\"1,5\")", "Integer:2"},
        {"CInt(32767.5)", "ERR 6"},
        {"CInt(\"abc\")", "ERR 13"},
        {"CInt(Null)", "ERR 94"},
        {"CInt(True)", "Integer:-1"},
        {"CInt(Empty)", "Integer:0"},
        {"CLng(2.5)", "Long:2"},
        {"CLng(2147483648)", "ERR 6"},
        {"CByte(255.5)", "ERR 6"},
        {"CByte(254.5)", "Byte:254"},
        {"CByte(-1)", "ERR 6"},
        {"CDbl(\"1.5\")", "Double:15"}, // "." groups digits under the Italian setting
        {"CDbl(\"1,5\")", "Double:1,5"},
        {"CStr(1.5)", "String:1,5"},
        {"CStr(True)", "String:True"},
        {"CStr(1/3)", "String:0,333333333333333"},
        {"CStr(CSng(1/3))", "String:0,3333333"},
        {"CStr(123456789012345678)", "String:1,23456789012346E+17"},
        {"CStr(Null)", "ERR 94"},
        {"CBool(\"True\")", "Boolean:True"},
        {"CBool(0)", "Boolean:False"},
        {"CBool(\"x\")", "ERR 13"},
        {"CCur(1.23456)", "Currency:1,2346"},
        {"CDate(\"13/12/2026\")", "Date:13/12/2026"},
        {"CDate(\"2026-12-13 18:40:00\")", "Date:13/12/2026 18:40:00"},
        {"CDate(0.75)", "Date:18:00:00"},
        {"Hex(255)", "String:FF"},
        {"Hex(-1)", "String:FFFF"},
        {"Hex(65536)", "String:10000"},
        {"Oct(8)", "String:10"},
        {"Round(2.5)", "Double:2"},
        {"Round(3.5)", "Double:4"},
        {"Round(2.345, 2)", "Double:2,34"},
        {"Round(2.355, 2)", "Double:2,36"},
        {"Round(-2.5)", "Double:-2"},
        {"Round(7)", "Integer:7"},
        {"Int(-2.5)", "Double:-3"},
        {"Fix(-2.5)", "Double:-2"},
        {"Int(7)", "Integer:7"},
        {"Abs(-32768)", "Long:32768"},
        {"Sgn(-0.1)", "Integer:-1"},
        {"Sqr(16)", "Double:4"},
        {"Sqr(-1)", "ERR 5"},
        {"Log(0)", "ERR 5"},
        {"TypeName(1)", "String:Integer"},
        {"TypeName(100000)", "String:Long"},
        {"TypeName(1.5)", "String:Double"},
        {"TypeName(\"a\")", "String:String"},
        {"TypeName(Empty)", "String:Empty"},
        {"TypeName(Null)", "String:Null"},
        {"TypeName(Nothing)", "String:Nothing"},
        {"TypeName(Array(1))", "String:Variant()"},
        {"VarType(Array(1))", "Integer:8204"},
        {"VarType(CCur(1))", "Integer:6"},
        {"VarType(#1/1/2000#)", "Integer:7"},
        {"IsNumeric(\"12,5\")", "Boolean:True"},
        {"IsNumeric(\"12a\")", "Boolean:False"},
        {"IsNumeric(Empty)", "Boolean:True"},
        {"IsDate(\"31/12/2020\")", "Boolean:True"},
        {"IsDate(\"31/13/2020\")", "Boolean:False"},
        {"IsEmpty(Empty)", "Boolean:True"},
        {"FormatNumber(1234.567)", "String:1.234,57"},
        {"FormatNumber(1234.567, 1, , , False)", "String:1234,6"},
        {"FormatNumber(0.5, 2, False)", "String:,50"},
        {"FormatNumber(-3, 0, , True)", "String:(3)"},
        {"FormatPercent(0.125)", "String:12,50%"},
        {"FormatCurrency(1234.5)", "String:€ 1.234,50"},
    });
}

TEST(QuillexConformance, Comparisons)
{
    check({
        {"1 = 1", "Boolean:True"},
        {"1 < 2", "Boolean:True"},
        {"\"a\" < \"b\"", "Boolean:True"},
        {"\"a\" = \"A\"", "Boolean:False"},
        {"\"B\" < \"a\"", "Boolean:True"},
        {"1 = \"1\"", "Boolean:True"},
        {"2 < \"10\"", "Boolean:True"},
        {"IsNull(Null = 1)", "Boolean:True"},
        {"Empty = 0", "Boolean:True"},
        {"Empty = \"\"", "Boolean:True"},
        {"1.0 = 1", "Boolean:True"},
        {"True = -1", "Boolean:True"},
        {"Not True", "Boolean:False"},
        {"Not 0", "Integer:-1"},
        {"True And False", "Boolean:False"},
        {"5 And 3", "Integer:1"},
        {"5 Or 3", "Integer:7"},
        {"5 Xor 3", "Integer:6"},
        {"True Eqv False", "Boolean:False"},
        {"False Imp True", "Boolean:True"},
        {"Null And False", "Boolean:False"},
        {"Null Or True", "Boolean:True"},
        {"IsNull(Null And True)", "Boolean:True"},
        {"Not 1 = 2", "Boolean:True"},
        {"1 < 2 And 2 < 3", "Boolean:True"},
        {"Nothing Is Nothing", "Boolean:True"},
        {"StrComp(\"a\", \"A\")", "Integer:1"},
        {"StrComp(\"a\", \"A\", 1)", "Integer:0"},
        {"#1/2/2020# < #1/3/2020#", "Boolean:True"},
    });
}

TEST(QuillexConformance, Strings)
{
    check({
        {"Len(\"abc\")", "Long:3"},
        {"Len(123)", "Long:3"},
        {"IsNull(Len(Null))", "Boolean:True"},
        {"Left(\"abcdef\", 2)", "String:ab"},
        {"Right(\"abcdef\", 2)", "String:ef"},
        {"Left(\"abc\", 10)", "String:abc"},
        {"Left(\"abc\", -1)", "ERR 5"},
        {"Mid(\"abcdef\", 2, 3)", "String:bcd"},
        {"Mid(\"abcdef\", 4)", "String:def"},
        {"Mid(\"abc\", 0)", "ERR 5"},
        {"Mid(\"abc\", 10)", "String:"},
        {"InStr(\"abcabc\", \"c\")", "Long:3"},
        {"InStr(4, \"abcabc\", \"c\")", "Long:6"},
        {"InStr(\"abc\", \"\")", "Long:1"},
        {"InStr(\"abc\", \"z\")", "Long:0"},
        {"InStr(1, \"ABC\", \"b\", 1)", "Long:2"},
        {"InStrRev(\"abcabc\", \"b\")", "Long:5"},
        {"InStrRev(\"abcabc\", \"b\", 4)", "Long:2"},
        {"UCase(\"àbc\")", "String:ÀBC"},
        {"LCase(\"ABC\")", "String:abc"},
        {"Trim(\"  a b  \")", "String:a b"},
        {"LTrim(\"  a \")", "String:a "},
        {"RTrim(\"  a \")", "String:  a"},
        {"Replace(\"aXbXc\", \"X\", \"-\")", "String:a-b-c"},
        {"Replace(\"aXbXc\", \"x\", \"-\", 1, -1, 1)", "String:a-b-c"},
        {"Replace(\"aXbXc\", \"X\", \"-\", 3)", "String:b-c"},
        {"Replace(\"aXbXc\", \"X\", \"-\", 1, 1)", "String:a-bXc"},
        {"Space(3) & \"|\"", "String:   |"},
        {"String(3, \"ab\")", "String:aaa"},
        {"String(2, 65)", "String:AA"},
        {"StrReverse(\"abc\")", "String:cba"},
        {"Asc(\"A\")", "Integer:65"},
        {"Asc(\"€\")", "Integer:128"},
        {"AscW(\"€\")", "Integer:8364"},
        {"Chr(65)", "String:A"},
        {"Chr(128)", "String:€"},
        {"ChrW(8364)", "String:€"},
        {"Chr(300)", "ERR 5"},
        {"Asc(\"\")", "ERR 5"},
        {"Join(Split(\"a,b,c\", \",\"), \"-\")", "String:a-b-c"},
        {"UBound(Split(\"a b c\"))", "Long:2"},
        {"UBound(Split(\"\"))", "Long:-1"},
        {"UBound(Split(\"a,b,c\", \",\", 2))", "Long:1"},
        {"Split(\"a,b,c\", \",\", 2)(1)", "String:b,c"},
        {"Join(Filter(Array(\"ab\", \"cd\", \"abc\"), \"ab\"), \";\")", "String:ab;abc"},
        {"Join(Filter(Array(\"ab\", \"cd\"), \"ab\", False), \";\")", "String:cd"},
        {"Escape(\"a b&c\")", "String:a%20b%26c"},
        {"Unescape(\"a%20b%26c\")", "String:a b&c"},
        {"\"a\" & 1.5 & True", "String:a1,5True"},
        {"LBound(Array())", "Long:0"},
        {"UBound(Array())", "Long:-1"},
        {"UBound(5)", "ERR 13"},
    });
}

TEST(QuillexConformance, Dates)
{
    check({
        {"DateSerial(2026, 12, 13)", "Date:13/12/2026"},
        {"DateSerial(2026, 13, 1)", "Date:01/01/2027"},
        {"DateSerial(2026, 3, 0)", "Date:28/02/2026"},
        {"DateSerial(24, 1, 1)", "Date:01/01/2024"},
        {"TimeSerial(18, 40, 0)", "Date:18:40:00"},
        {"Year(#12/13/2026#)", "Integer:2026"},
        {"Month(#12/13/2026#)", "Integer:12"},
        {"Day(#12/13/2026#)", "Integer:13"},
        {"Hour(#12/13/2026 18:40:30#)", "Integer:18"},
        {"Minute(#12/13/2026 18:40:30#)", "Integer:40"},
        {"Second(#12/13/2026 18:40:30#)", "Integer:30"},
        {"Weekday(#12/13/2026#)", "Integer:1"},
        {"Weekday(#12/13/2026#, 2)", "Integer:7"},
        {"WeekdayName(1)", "String:domenica"},
        {"WeekdayName(1, True, 2)", "String:lun"},
        {"MonthName(12)", "String:dicembre"},
        {"MonthName(1, True)", "String:gen"},
        {"DateAdd(\"m\", 1, #1/31/2024#)", "Date:29/02/2024"},
        {"DateAdd(\"d\", -1, #1/1/2024#)", "Date:31/12/2023"},
        {"DateAdd(\"yyyy\", 1, #2/29/2024#)", "Date:28/02/2025"},
        {"DateAdd(\"h\", 25, #1/1/2024#)", "Date:02/01/2024 01:00:00"},
        {"DateAdd(\"n\", 90, #1/1/2024 23:00#)", "Date:02/01/2024 00:30:00"},
        {"DateDiff(\"d\", #1/1/2024#, #3/1/2024#)", "Long:60"},
        {"DateDiff(\"m\", #1/31/2024#, #2/1/2024#)", "Long:1"},
        {"DateDiff(\"yyyy\", #12/31/2023#, #1/1/2024#)", "Long:1"},
        {"DateDiff(\"h\", #1/1/2024 10:59#, #1/1/2024 11:01#)", "Long:1"},
        {"DateDiff(\"ww\", #12/13/2026#, #12/20/2026#)", "Long:1"},
        {"DatePart(\"q\", #8/15/2026#)", "Integer:3"},
        {"DatePart(\"y\", #2/1/2026#)", "Integer:32"},
        {"DateValue(\"13/12/2026 10:00\")", "Date:13/12/2026"},
        {"TimeValue(\"13/12/2026 10:00\")", "Date:10:00:00"},
        {"FormatDateTime(#12/13/2026#, 1)", "String:domenica 13 dicembre 2026"},
        {"FormatDateTime(#12/13/2026 18:40:05#, 4)", "String:18:40"},
        {"CDbl(#1/1/1900#)", "Double:2"},
        {"CDate(\"31 dicembre 2020\")", "Date:31/12/2020"},
    });
}

TEST(QuillexConformance, ObjectsAndErrors)
{
    check({
        {"CreateObject(\"Scripting.Dictionary\").Count", "Long:0"},
        {"CreateObject(\"Scripting.FileSystemObject\")", "ERR 429"},
        {"GetObject(\"x\")", "ERR 429"},
        {"LoadPicture(\"x.bmp\")", "ERR 481"},
        {"(1).x", "ERR 424"},
        {"Err.Number", "Long:0"},
        {"undefinedthing(1)", "ERR 13"},
        {"1 +", "ERR 1023"},
        {"(1", "ERR 1006"},
        {"\"abc", "ERR 1033"},
        {"Array(1,2)(5)", "ERR 9"},
        {"ScriptEngine", "String:VBScript"},
        {"Eval(\"1+1\")", "Integer:2"},
    });
}

} // namespace conformance_test
