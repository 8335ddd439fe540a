#include "argomentiquillex.h"

#include <archives/cl_archivio.h>
#include <core/principale.h>
#include <script/interpreter/convert.h>
#include <script/interpreter/errors.h>

namespace ArgomentiQuillex {

std::optional<int> interoConvertito(const Quillex::Value &v)
{
    std::int16_t x = 0;
    if (!Quillex::HostCall::toInteger(v, &x))
        return std::nullopt;
    return int(x);
}

std::optional<std::int32_t> lungoConvertito(const Quillex::Value &v)
{
    std::int32_t x = 0;
    if (!Quillex::HostCall::toLong(v, &x))
        return std::nullopt;
    return x;
}

std::optional<double> reale(const Quillex::Value &v)
{
    double x = 0;
    if (!Quillex::HostCall::toDouble(v, &x))
        return std::nullopt;
    return x;
}

std::optional<bool> booleano(const Quillex::Value &v)
{
    bool x = false;
    if (!Quillex::HostCall::toBool(v, &x))
        return std::nullopt;
    return x;
}

std::optional<double> data(const Quillex::Value &v)
{
    try {
        return Quillex::toDate(v.deref());
    } catch (const Quillex::ScriptError &) {
        return std::nullopt;
    }
}

int interoOZero(const Quillex::Value &v)
{
    return intero(v).value_or(0);
}

int RuotaInterna(const Quillex::Value &v)
{
    const std::optional<int> r = intero(v);
    if (!r)
        return -1;
    if (*r >= 1 && *r <= 10)
        return *r;
    if (*r == 11)
        return 0;
    if (*r == 12)
        return 11;
    return -1;
}

int gioco(const Quillex::Value &v)
{
    const std::int32_t g = lungo(v).value_or(0);
    return g >= 0 && g < Principale::kGiochi ? int(g) : -1;
}

const cl_archivio *archivio(int gioco)
{
    return Principale::ArchivioGioco(gioco);
}

cl_archivio *archivioScrivibile(int gioco)
{
    return Principale::ArchivioGioco(gioco);
}

bool eVettore(const Quillex::Value &v)
{
    return Quillex::ArrayAccess::dimensions(v.deref()) >= 1;
}

int limiteSuperiore(const Quillex::Value &v, int dimensione)
{
    const Quillex::Value &x = v.deref();
    if (Quillex::ArrayAccess::dimensions(x) <= dimensione)
        return 0;
    return Quillex::ArrayAccess::upperBound(x, dimensione);
}

Quillex::Value elemento(const Quillex::Value &v, int i)
{
    const Quillex::Value *e = Quillex::ArrayAccess::element(v.deref(), {i});
    return e ? e->deref() : Quillex::Value();
}

void scriviElemento(Quillex::Value &v, int i, const Quillex::Value &x)
{
    if (Quillex::Value *e = Quillex::ArrayAccess::elementForWrite(v.deref(), {i}))
        *e = x;
}

} // namespace ArgomentiQuillex
