// The text members: two-digit and padded numbers, formatting, month and wheel names.
#include "argomentiquillex.h"
#include "cl_quillex.h"
#include "formatoquillex.h"
#include "funzioniquillex.h"

#include <core/nomi.h>
#include <core/stringtable.h>
#include <script/interpreter/convert.h>

#include <cmath>

namespace QxTesti {

using namespace ArgomentiQuillex;
using Quillex::HostCall;
using Quillex::Value;

Value format2(cl_Quillex &, HostCall &c)
{
    const std::optional<QString> s = FormatoQuillex::formatta(c.arg(0), QStringLiteral("00"));
    return Value::string(s.value_or(QString()));
}

Value formatSpace(cl_Quillex &, HostCall &c)
{
    const QString t = HostCall::text(c.arg(0));
    const int n = Quillex::toInteger(c.arg(1).deref());
    const bool destra = booleano(c.arg(2)).value_or(false);
    return Value::string(destra ? t.rightJustified(n, QLatin1Char(' ')) : t.leftJustified(n, QLatin1Char(' ')));
}

Value formattaStringa(cl_Quillex &, HostCall &c)
{
    const std::optional<QString> s = FormatoQuillex::formatta(c.arg(0), HostCall::text(c.arg(1)));
    return s ? Value::string(*s) : Value();
}

Value meseNome(cl_Quillex &, HostCall &c)
{
    const std::optional<double> i = reale(c.arg(0));
    if (!i || !(*i > 0 && *i < 13))
        return Value::string(QString());
    const int m = Quillex::toInteger(Value::dbl(*i));
    return Value::string(m >= 1 && m <= 12 ? Quillex::Locale::current().monthNames[m - 1] : QString());
}

Value nomeRuota(cl_Quillex &, HostCall &c)
{
    const int w = RuotaInterna(c.arg(0));
    return Value::string(w < 0 ? QString() : StringTable::testo(500 + w).value_or(QString()));
}

Value siglaRuota(cl_Quillex &, HostCall &c)
{
    const int r = Quillex::toInteger(c.arg(0).deref());
    if (r == 11 || r == 0)
        return Value::string(QStringLiteral("Tu"));
    if (r == 12)
        return Value::string(QStringLiteral("Nz"));
    return Value::string(r < 0 ? QString() : Principale::SiglaRuota(r));
}

} // namespace QxTesti

void FunzioniQuillex::aggiungiTesti(Elenco &x)
{
    using namespace QxTesti;
    x.insert(QStringLiteral("format2"), &format2);
    x.insert(QStringLiteral("formatspace"), &formatSpace);
    x.insert(QStringLiteral("formattastringa"), &formattaStringa);
    x.insert(QStringLiteral("mesenome"), &meseNome);
    x.insert(QStringLiteral("nomeruota"), &nomeRuota);
    x.insert(QStringLiteral("siglaruota"), &siglaRuota);
}
