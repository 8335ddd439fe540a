// The number members (fuori 90, classes of a number, diametrali, distances, predicates, a
// random number, the larger and smaller of two values) and the vector members.
#include "argomentiquillex.h"
#include "cl_quillex.h"
#include "funzioniquillex.h"

#include <archives/cl_archivio.h>
#include <core/classinumeri.h>
#include <core/formazione.h>
#include <core/testi.h>
#include <script/interpreter/convert.h>
#include <script/interpreter/errors.h>

#include <cmath>
#include <numeric>

namespace QxNumeri {

using namespace ArgomentiQuillex;
using Quillex::HostCall;
using Quillex::Value;

Value i16n(int v) { return Value::integer(std::int16_t(v)); }

// v reduced into 1..m while above m; 0 and negatives unchanged.
std::int64_t riduci(std::int64_t v, std::int64_t m)
{
    return v <= 0 || m <= 0 ? v : (v - 1) % m + 1;
}
int F(int n) { return int(riduci(n, 90)); }
// int(): rounds down.
int giu(int a, int b) { return int(std::floor(double(a) / double(b))); }
// CInt of a member's argument: a failure reaches the script.
int cint(HostCall &c, int i) { return Quillex::toInteger(c.arg(i).deref()); }

template <int M>
Value fuori(cl_Quillex &, HostCall &c)
{
    return i16n(int(riduci(Quillex::toLong(c.arg(0).deref()), M)));
}

Value figura(cl_Quillex &, HostCall &c)
{
    const std::optional<int> n = intero(c.arg(0));
    if (!n)
        return i16n(9);
    const int f = *n % 9;
    return i16n(f == 0 ? 9 : f);
}

Value cadenza(cl_Quillex &, HostCall &c) { return i16n(F(cint(c, 0)) % 10); }
Value decina(cl_Quillex &, HostCall &c) { return i16n(giu(F(cint(c, 0)), 10)); }
Value decinaNaturale(cl_Quillex &, HostCall &c) { return i16n(giu(F(cint(c, 0)) - 1, 10)); }

Value decinaCabalistica(cl_Quillex &, HostCall &c)
{
    const int f = F(cint(c, 0));
    const int d = (f - f % 10) / 10 + 1;
    return i16n(d == 10 ? 1 : d);
}

Value controfigura(cl_Quillex &, HostCall &c)
{
    const int f = F(cint(c, 0));
    return i16n(f % 11 == 0 ? f / 11 + 2 : f % 11);
}

Value radicale(cl_Quillex &, HostCall &c) { return i16n(Principale::Radicale(cint(c, 0))); }

Value diametrale(cl_Quillex &, HostCall &c)
{
    const int a = F(cint(c, 0));
    return i16n(a > 45 ? a - 45 : a + 45);
}

Value diametraleD(cl_Quillex &, HostCall &c)
{
    const int n = cint(c, 0);
    const int a = F(n);
    const int su = F(a + 5);
    const int giuD = F(a - 5);
    if (n == 90 || giu(su, 10) == giu(a, 10))
        return i16n(su);
    return i16n(giuD > 0 ? giuD : giuD + 90);
}

Value ruotaDiametrale(cl_Quillex &, HostCall &c)
{
    const double r = Quillex::toDouble(c.arg(0).deref());
    if (!(r > 0 && r < 11))
        return i16n(0);
    return Value::integer(Quillex::toInteger(Value::dbl(r > 5 ? r - 5 : r + 5)));
}

Value distanza(cl_Quillex &, HostCall &c)
{
    const int m = c.arg(2).deref().rawInt();
    const int a = int(riduci(cint(c, 0), m));
    const int b = int(riduci(cint(c, 1), m));
    const int d = std::abs(a - b);
    return i16n(m < 1 || d <= m / 2.0 ? d : m - d);
}

Value gemello(cl_Quillex &, HostCall &c) { return Value::boolean(F(cint(c, 0)) % 11 == 0); }

Value trasposizione(cl_Quillex &, HostCall &c)
{
    const int a = cint(c, 0);
    const int b = cint(c, 1);
    if (a < 1 || a > 90 || b < 1 || b > 90)
        return i16n(0);
    return i16n(a - a % 10 + b % 10);
}

Value vert(cl_Quillex &, HostCall &c) { return i16n(Principale::Vertibile(cint(c, 0), false)); }

Value pari(cl_Quillex &, HostCall &c)
{
    const std::optional<int> n = intero(c.arg(0));
    return Value::boolean(n && *n % 2 == 0);
}

Value primo(cl_Quillex &, HostCall &c) { return Value::boolean(Principale::NumeroPrimo(cint(c, 0))); }

Value numeroCasuale(cl_Quillex &q, HostCall &c)
{
    const int inf = cint(c, 0);
    const int sup = cint(c, 1);
    const std::int16_t k = Quillex::toInteger(Value::lng(sup - inf + 1)); // 16 bits, as always
    const float w = float(k) * q.casuale();
    return i16n(int(std::floor(double(inf) + double(w))));
}

// The comparison of variants: numbers by value, texts by character codes, a number below
// a text; an empty value is 0 against a number and the empty text against a text.
int confronta(const Value &a, const Value &b)
{
    const bool ta = a.isString();
    const bool tb = b.isString();
    if (ta || tb) {
        if (ta && tb)
            return QString::compare(a.rawString(), b.rawString(), Qt::CaseSensitive);
        const Value &altro = ta ? b : a;
        if (altro.isEmpty()) {
            const QString &t = ta ? a.rawString() : b.rawString();
            const int r = QString().compare(t);
            return ta ? -r : r;
        }
        return ta ? 1 : -1;
    }
    const double x = Quillex::toDouble(a);
    const double y = Quillex::toDouble(b);
    return x < y ? -1 : x > y ? 1 : 0;
}

Value massimo(cl_Quillex &, HostCall &c)
{
    const Value &a = c.arg(0).deref();
    const Value &b = c.arg(1).deref();
    return confronta(a, b) > 0 ? a : b;
}

Value minimo(cl_Quillex &, HostCall &c)
{
    const Value &a = c.arg(0).deref();
    const Value &b = c.arg(1).deref();
    return confronta(a, b) < 0 ? a : b;
}

// ---- vectors -------------------------------------------------------------------------------

// Elements 1..upper bound of a one-dimensional array, converted; failures as nullopt.
std::vector<std::optional<int>> elementi(const Value &v)
{
    std::vector<std::optional<int>> out;
    if (Quillex::ArrayAccess::dimensions(v.deref()) != 1)
        return out;
    const int u = limiteSuperiore(v);
    for (int i = 1; i <= u; ++i)
        out.push_back(intero(elemento(v, i)));
    return out;
}

Value massimoV(cl_Quillex &, HostCall &c)
{
    int m = 0;
    for (const auto &x : elementi(c.arg(0)))
        if (x)
            m = std::max(m, *x);
    return i16n(m);
}

Value minimoV(cl_Quillex &, HostCall &c)
{
    int m = 32000;
    for (const auto &x : elementi(c.arg(0)))
        if (x)
            m = std::min(m, *x);
    return i16n(m);
}

template <typename Pred>
int contaSe(const Value &v, Pred p)
{
    int n = 0;
    for (const auto &x : elementi(v))
        n += p(x) ? 1 : 0;
    return n;
}

Value numeriPari(cl_Quillex &, HostCall &c)
{
    return i16n(contaSe(c.arg(0), [](const std::optional<int> &x) { return !x || (*x > 0 && *x % 2 == 0); }));
}
Value numeriDispari(cl_Quillex &, HostCall &c)
{
    return i16n(contaSe(c.arg(0), [](const std::optional<int> &x) { return !x || *x % 2 != 0; }));
}
Value numeriPrimi(cl_Quillex &, HostCall &c)
{
    return i16n(contaSe(c.arg(0), [](const std::optional<int> &x) { return x && Principale::NumeroPrimo(*x); }));
}
Value numeriNulli(cl_Quillex &, HostCall &c)
{
    return i16n(contaSe(c.arg(0), [](const std::optional<int> &x) { return !x || *x == 0; }));
}

Value numeriRipetuti(cl_Quillex &, HostCall &c)
{
    const std::vector<std::optional<int>> v = elementi(c.arg(0));
    for (const auto &x : v)
        if (!x)
            return Value::boolean(true);
    for (std::size_t i = 0; i < v.size(); ++i)
        for (std::size_t j = i + 1; j < v.size(); ++j)
            if (*v[i] != 0 && *v[i] == *v[j])
                return Value::boolean(true);
    return Value::boolean(false);
}

Value stringaNumeri(cl_Quillex &q, HostCall &c)
{
    if (c.arg(0).deref().isEmpty()) {
        q.addErrore(QStringLiteral("Variabile non dichiarata in funzione StringaNumeri."));
        return Value::string(QString());
    }
    QList<std::int16_t> n{0};
    for (const auto &x : elementi(c.arg(0)))
        n.append(std::int16_t(x.value_or(0)));
    return Value::string(Principale::StringaNumeri(n, true));
}

// The elements of a vector for the members that pass failures on.
std::vector<int> elementiObbligati(const Value &v)
{
    if (Quillex::ArrayAccess::dimensions(v.deref()) != 1)
        Quillex::raiseError(Quillex::ErrTypeMismatch);
    std::vector<int> out;
    const int u = limiteSuperiore(v);
    for (int i = 1; i <= u; ++i)
        out.push_back(Quillex::toInteger(elemento(v, i)));
    return out;
}

void riscrivi(Value &v, const std::vector<int> &numeri)
{
    for (std::size_t i = 0; i < numeri.size(); ++i)
        scriviElemento(v, int(i) + 1, Value::integer(std::int16_t(numeri[i])));
}

Value eliminaRipetuti(cl_Quillex &, HostCall &c)
{
    std::vector<int> v = elementiObbligati(c.arg(0));
    std::array<bool, 91> visto{};
    for (int &x : v) {
        const int orig = x;
        const bool valido = orig >= 1 && orig <= 90;
        x = valido && !visto[std::size_t(orig)] ? orig : 0;
        if (valido)
            visto[std::size_t(orig)] = true;
    }
    riscrivi(c.arg(0), v);
    return {};
}

Value ordinaNumeriDec(cl_Quillex &, HostCall &c)
{
    std::vector<int> v = elementiObbligati(c.arg(0));
    std::sort(v.begin(), v.end(), std::greater<int>());
    riscrivi(c.arg(0), v);
    return {};
}

// The exchange sort of OrdinaMatrice over keys; scambia(i, a) swaps two places.
template <typename Chiave, typename Scambia>
void ordinaAScambi(int u, bool crescente, Chiave chiave, Scambia scambia)
{
    for (int i = 1; i <= u - 1; ++i)
        for (int a = i + 1; a <= u; ++a) {
            const int r = confronta(chiave(i), chiave(a));
            if ((crescente && r > 0) || (!crescente && r < 0))
                scambia(i, a);
        }
}

Value ordinaMatrice(cl_Quillex &q, HostCall &c)
{
    Value &m = c.arg(0).deref();
    if (m.isEmpty()) {
        q.addErrore(QStringLiteral("Variabile non dichiarata in funzione OrdinaMatrice."));
        return {};
    }
    const int criterio = intero(c.arg(1)).value_or(0);
    const int dim = Quillex::ArrayAccess::dimensions(m);
    if (criterio == 0 || dim < 1 || dim > 2)
        return {};
    const bool crescente = criterio > 0;
    const int u1 = Quillex::ArrayAccess::upperBound(m, 0);
    const int u2 = dim == 2 ? Quillex::ArrayAccess::upperBound(m, 1) : 0;
    if (u2 == 0) {
        std::vector<Value> v(std::size_t(std::max(u1, 0)) + 1);
        for (int i = 1; i <= u1; ++i)
            v[std::size_t(i)] = dim == 2 ? *Quillex::ArrayAccess::element(m, {i, 0}) : elemento(m, i);
        ordinaAScambi(u1, crescente, [&](int i) { return v[std::size_t(i)]; },
                      [&](int i, int a) { v[std::size_t(i)].swap(v[std::size_t(a)]); });
        for (int i = 1; i <= u1; ++i) {
            Value *e = dim == 2 ? Quillex::ArrayAccess::elementForWrite(m, {i, 0})
                                : Quillex::ArrayAccess::elementForWrite(m, {i});
            if (e)
                *e = v[std::size_t(i)];
        }
        return {};
    }
    const int colonna = intero(c.arg(2)).value_or(0);
    if (colonna < 1 || colonna > u2)
        return {};
    std::vector<std::vector<Value>> righe(std::size_t(std::max(u1, 0)) + 1);
    for (int i = 1; i <= u1; ++i)
        for (int j = 0; j <= u2; ++j)
            righe[std::size_t(i)].push_back(j == 0 ? Value() : *Quillex::ArrayAccess::element(m, {i, j}));
    ordinaAScambi(u1, crescente, [&](int i) { return righe[std::size_t(i)][std::size_t(colonna)]; },
                  [&](int i, int a) { righe[std::size_t(i)].swap(righe[std::size_t(a)]); });
    for (int i = 1; i <= u1; ++i)
        for (int j = 1; j <= u2; ++j)
            *Quillex::ArrayAccess::elementForWrite(m, {i, j}) = righe[std::size_t(i)][std::size_t(j)];
    return {};
}

Value scegliNumeri(cl_Quillex &q, HostCall &c)
{
    const std::int32_t g = c.arg(1).deref().rawLong();
    const cl_archivio *a = g >= 0 && g <= 7 ? archivio(int(g)) : nullptr;
    const int nn = a ? a->getNN() : 0;
    if (!a || !eVettore(c.arg(0)) || limiteSuperiore(c.arg(0)) < nn) {
        q.addErrore(QStringLiteral("Funzione ScegliNumeri: il vettore dei numeri non ha dimensione sufficiente."));
        return i16n(0);
    }
    if (!q.chiamante())
        return i16n(0);
    std::optional<QString> testo = q.chiamante()->scegliNumeri(int(g));
    if (!testo)
        return i16n(0);
    QList<std::int16_t> numeri;
    if (!Principale::LeggiFormazione(*testo, nn, numeri, nn) || numeri.isEmpty())
        return i16n(0);
    const int k = numeri[0];
    for (int i = 1; i <= k && i < numeri.size(); ++i)
        scriviElemento(c.arg(0), i, Value::integer(numeri[i]));
    return i16n(k);
}

Value scambia(cl_Quillex &, HostCall &c)
{
    c.arg(0).deref().swap(c.arg(1).deref());
    return {};
}

} // namespace QxNumeri

void FunzioniQuillex::aggiungiNumeri(Elenco &x)
{
    using namespace QxNumeri;
    x.insert(QStringLiteral("fuori90"), &fuori<90>);
    x.insert(QStringLiteral("fuori55"), &fuori<55>);
    x.insert(QStringLiteral("fuori50"), &fuori<50>);
    x.insert(QStringLiteral("fuori40"), &fuori<40>);
    x.insert(QStringLiteral("fuori20"), &fuori<20>);
    x.insert(QStringLiteral("figura"), &figura);
    x.insert(QStringLiteral("cadenza"), &cadenza);
    x.insert(QStringLiteral("decina"), &decina);
    x.insert(QStringLiteral("decinanaturale"), &decinaNaturale);
    x.insert(QStringLiteral("decinacabalistica"), &decinaCabalistica);
    x.insert(QStringLiteral("controfigura"), &controfigura);
    x.insert(QStringLiteral("radicale"), &radicale);
    x.insert(QStringLiteral("diametrale"), &diametrale);
    x.insert(QStringLiteral("diametraled"), &diametraleD);
    x.insert(QStringLiteral("ruotadiametrale"), &ruotaDiametrale);
    x.insert(QStringLiteral("distanza"), &distanza);
    x.insert(QStringLiteral("gemello"), &gemello);
    x.insert(QStringLiteral("trasposizione"), &trasposizione);
    x.insert(QStringLiteral("vert"), &vert);
    x.insert(QStringLiteral("pari"), &pari);
    x.insert(QStringLiteral("primo"), &primo);
    x.insert(QStringLiteral("numerocasuale"), &numeroCasuale);
    x.insert(QStringLiteral("massimo"), &massimo);
    x.insert(QStringLiteral("minimo"), &minimo);
    x.insert(QStringLiteral("massimov"), &massimoV);
    x.insert(QStringLiteral("minimov"), &minimoV);
    x.insert(QStringLiteral("numeripari"), &numeriPari);
    x.insert(QStringLiteral("numeridispari"), &numeriDispari);
    x.insert(QStringLiteral("numeriprimi"), &numeriPrimi);
    x.insert(QStringLiteral("numerinulli"), &numeriNulli);
    x.insert(QStringLiteral("numeriripetuti"), &numeriRipetuti);
    x.insert(QStringLiteral("stringanumeri"), &stringaNumeri);
    x.insert(QStringLiteral("eliminaripetuti"), &eliminaRipetuti);
    x.insert(QStringLiteral("ordinanumeridec"), &ordinaNumeriDec);
    x.insert(QStringLiteral("ordinamatrice"), &ordinaMatrice);
    x.insert(QStringLiteral("sceglinumeri"), &scegliNumeri);
    x.insert(QStringLiteral("scambia"), &scambia);
}
