// The delay members of the Lotto: delay ranks, the most delayed number, the delay of a
// drawn number and the draws back to a longer delay.
#include "argomentiquillex.h"
#include "cl_posizioniritardi.h"
#include "cl_quillex.h"
#include "funzioniquillex.h"

#include <archives/cl_archivio.h>
#include <script/interpreter/convert.h>

#include <array>

namespace QxRitardi {

using namespace ArgomentiQuillex;
using Quillex::HostCall;
using Quillex::Value;

Value i16r(int v) { return Value::integer(std::int16_t(v)); }

// The wheel rule on a value already converted (failures reached the script before).
int ruotaDaCodice(int r)
{
    return r >= 1 && r <= 10 ? r : r == 11 ? 0 : r == 12 ? 11 : -1;
}

// NumeroPosRit and PosNumeroRit: the ordering at the converted draw, or nullopt.
std::optional<cl_PosizioniRitardi> ordinamento(HostCall &c, int *ruota)
{
    const int e = Quillex::toInteger(c.arg(0).deref());
    *ruota = ruotaDaCodice(Quillex::toInteger(c.arg(1).deref()));
    const cl_archivio *a = archivio(0);
    cl_PosizioniRitardi o;
    if (!a || *ruota < 0 || !o.calcola(*a, e))
        return std::nullopt;
    return o;
}

Value numeroPosRit(cl_Quillex &, HostCall &c)
{
    int w = -1;
    const std::optional<cl_PosizioniRitardi> o = ordinamento(c, &w);
    const int p = Quillex::toInteger(c.arg(2).deref());
    return i16r(o ? o->getEstrattoInPos(w, p) : 0);
}

Value posNumeroRit(cl_Quillex &, HostCall &c)
{
    int w = -1;
    const std::optional<cl_PosizioniRitardi> o = ordinamento(c, &w);
    const int n = Quillex::toInteger(c.arg(2).deref());
    return i16r(o ? o->getPosEstratto(w, n) : 0);
}

Value piuRitardatario(cl_Quillex &, HostCall &c)
{
    const cl_archivio *a = archivio(0);
    const std::optional<int> e = intero(c.arg(0));
    const int w = RuotaInterna(c.arg(1)); // read only: the script's variable stays as it is
    if (!a || !e || w < 0)
        return i16r(0);
    std::array<int, 91> ritardo{};
    std::array<bool, 91> trovato{};
    int mancanti = 90;
    const int prima = w == 0 ? 1 : w;
    const int ultima = w == 0 ? 10 : w;
    for (int k = 0; *e - k >= 1 && mancanti > 0; ++k) {
        const int d = *e - k;
        for (int r = prima; r <= ultima; ++r) {
            if (w != 0 && a->getEstratto(d, r, 1) == 0)
                continue;
            for (int p = 1; p <= 5; ++p) {
                const int n = a->getEstratto(d, r, p);
                if (n >= 1 && n <= 90 && !trovato[std::size_t(n)]) {
                    trovato[std::size_t(n)] = true;
                    ritardo[std::size_t(n)] = k;
                    --mancanti;
                }
            }
        }
    }
    int migliore = 0;
    for (int n = 1; n <= 90; ++n)
        if (ritardo[std::size_t(n)] > 0 && (migliore == 0 || ritardo[std::size_t(n)] > ritardo[std::size_t(migliore)]))
            migliore = n;
    return i16r(migliore);
}

Value ritEstrazione(cl_Quillex &, HostCall &c)
{
    const cl_archivio *a = archivio(0);
    const int w = RuotaInterna(c.arg(1));
    const std::optional<int> e = intero(c.arg(0));
    const std::optional<int> p = intero(c.arg(2));
    if (!a || w < 1 || !e || !p || *e < 1 || *e > a->NumeroEstrazioni || *p < 1 || *p > 5)
        return i16r(0);
    const int n = a->getEstratto(*e, w, *p);
    if (n == 0 || *e == 1)
        return i16r(0);
    return i16r(a->getRitardoNumero(n, w, *e - 1));
}

Value ritPos(cl_Quillex &, HostCall &c)
{
    const cl_archivio *a = archivio(0);
    const std::optional<int> numero = intero(c.arg(0));
    const std::optional<int> r = intero(c.arg(1));
    const std::optional<int> estr = intero(c.arg(2));
    const int w = !r ? -1 : *r == 12 ? 11 : *r >= 1 && *r <= 10 ? *r : -1;
    if (!a || w < 1 || !numero || !estr || *estr < 1 || *estr > a->NumeroEstrazioni)
        return i16r(0);
    int corrente = 0;
    for (int e = *estr; e >= 1; --e) {
        if (!a->getEstrProc(e))
            continue;
        bool presente = false;
        for (int p = 1; p <= 5; ++p)
            presente = presente || a->getEstratto(e, w, p) == *numero;
        if (presente)
            break;
        ++corrente;
    }
    for (int p = 0; *estr - p >= 1; ++p) {
        const int d = *estr - p;
        for (int q = 1; q <= 5; ++q) {
            const int n = a->getEstratto(d, w, q);
            if (n != 0 && (d == 1 ? 0 : a->getRitardoNumero(n, w, d - 1)) > corrente)
                return i16r(p);
        }
    }
    return i16r(*estr - 1);
}

} // namespace QxRitardi

void FunzioniQuillex::aggiungiRitardi(Elenco &x)
{
    using namespace QxRitardi;
    x.insert(QStringLiteral("numeroposrit"), &numeroPosRit);
    x.insert(QStringLiteral("posnumerorit"), &posNumeroRit);
    x.insert(QStringLiteral("piuritardatario"), &piuRitardatario);
    x.insert(QStringLiteral("ritestrazione"), &ritEstrazione);
    x.insert(QStringLiteral("ritpos"), &ritPos);
}
