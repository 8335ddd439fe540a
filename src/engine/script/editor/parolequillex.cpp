#include "parolequillex.h"

#include <core/stringtable.h>
#include <script/library/membriquillex.h>

#include <algorithm>
#include <vector>

namespace ParoleQuillex {

namespace {

constexpr int numeroFunzioni = 138;
constexpr int idVincicasa = 130;

QStringList minuscole(const QStringList &l)
{
    QStringList m;
    m.reserve(l.size());
    for (const QString &s : l)
        m.append(s.toLower());
    return m;
}

int cercaMinuscola(const QStringList &minuscole, const QString &parola)
{
    return static_cast<int>(minuscole.indexOf(parola));
}

} // namespace

const QStringList &paroleChiave()
{
    static const QStringList t = {
        "Call", "Const", "Dim", "Do", "Loop", "Erase", "Exit", "For", "Next", "Each",
        "Function", "If", "Then", "Else", "On Error", "Option", "Private", "Public",
        "Randomize", "Redim", "Rem", "Select", "Set", "Sub", "While", "Wend", "End", "To",
        "True", "False", "Is", "Or", "And", "Not", "Mod", "Xor", "Eqv", "Imp", "Case",
        "Explicit"};
    return t;
}

const QStringList &firmeFunzioni()
{
    static const QStringList t = [] {
        std::vector<QString> perId(numeroFunzioni + 1);
        for (const MembriQuillex::Membro &m : MembriQuillex::tabella()) {
            if (m.suggerimento >= 1 && m.suggerimento <= numeroFunzioni)
                perId[m.suggerimento] = MembriQuillex::suggerimento(m);
        }
        QStringList l;
        for (int id = 1; id <= numeroFunzioni; ++id)
            l.append(perId[id].isEmpty() ? StringTable::testo(id).value_or(QString()) : perId[id]);
        return l;
    }();
    return t;
}

const QStringList &nomiFunzioni()
{
    static const QStringList t = [] {
        QStringList l;
        for (const QString &firma : firmeFunzioni()) {
            const qsizetype p = firma.indexOf(u'(');
            l.append((p < 0 ? firma : firma.left(p)).trimmed());
        }
        // The editor has always known this constant without its final underscore, so the
        // name scripts write is not coloured, completed or hinted.
        l[idVincicasa - 1] = QStringLiteral("GIOCO_VINCICASA");
        return l;
    }();
    return t;
}

const QStringList &funzioniVBS()
{
    static const QStringList t = {
        "Abs", "Array", "Asc", "Atn", "CBool", "CByte", "CCur", "CDate", "CDbl", "Chr",
        "CInt", "CLng", "Cos", "CreateObject", "CSng", "CStr", "Date", "DateAdd", "DateDiff",
        "DatePart", "DateSerial", "DateValue", "Day", "Exp", "Filter", "Fix",
        "FormatCurrency", "FormatDateTime", "FormatNumber", "FormatPercent", "GetObject",
        "Hex", "Hour", "InputBox", "Instr", "InstrRev", "Int", "IsArray", "IsDate", "IsEmpty",
        "IsNull", "IsNumeric", "IsObject", "Join", "Lbound", "LCase", "Left", "Len",
        "LoadPicture", "Log", "LTrim", "Mid", "Minute", "Month", "MonthName", "MsgBox", "Now",
        "Oct", "Replace", "RGB", "Right", "Rnd", "Round", "RTrim", "Second", "Sign", "Sin",
        "Space", "Source", "Sqr", "StrComp", "StrReverse", "String", "Tan", "Time",
        "TimeSerial", "TimeValue", "Trim", "TypeName", "UBound", "Ucase", "VarType",
        "WeekDay", "WeekDayName", "Year"};
    return t;
}

const QString &separatori()
{
    static const QString t = QStringLiteral(" +-*/()=\r\\><^,\t\n");
    return t;
}

bool separatore(QChar c)
{
    return separatori().contains(c);
}

int IndiceFunzione(QStringView parola)
{
    static const QStringList funzioniMin = minuscole(nomiFunzioni());
    return cercaMinuscola(funzioniMin, parola.trimmed().toString().toLower()) + 1;
}

Riconoscimento riconosci(QStringView parola)
{
    static const QStringList chiaveMin = minuscole(paroleChiave());
    static const QStringList funzioniMin = minuscole(nomiFunzioni());
    static const QStringList vbsMin = minuscole(funzioniVBS());
    const QString w = parola.trimmed().toString().toLower();
    if (w.isEmpty())
        return {};
    if (const int i = cercaMinuscola(chiaveMin, w); i >= 0)
        return {Genere::ParolaChiave, paroleChiave().at(i), 0};
    if (const int i = cercaMinuscola(funzioniMin, w); i >= 0)
        return {Genere::Funzione, nomiFunzioni().at(i), i + 1};
    if (const int i = cercaMinuscola(vbsMin, w); i >= 0)
        return {Genere::FunzioneVBS, funzioniVBS().at(i), 0};
    return {};
}

} // namespace ParoleQuillex
