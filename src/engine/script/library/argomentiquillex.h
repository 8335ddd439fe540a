// Argument rules shared by the library's members: the conversions of the platform (CInt,
// CLng, CBool, CDate), the wheel rule, the game argument and the script vectors.
#pragma once

#include <script/interpreter/scriptapi.h>

#include <QList>

#include <cstdint>
#include <optional>

class cl_archivio;

namespace ArgomentiQuillex {

// CInt / CLng of a value that needs converting; nullopt on a conversion failure.
[[nodiscard]] std::optional<int> interoConvertito(const Quillex::Value &v);
[[nodiscard]] std::optional<std::int32_t> lungoConvertito(const Quillex::Value &v);

// CInt / CLng / CDbl / CBool / CDate of a value; nullopt on a conversion failure. The
// usual arguments (16-bit and 32-bit integers) take no conversion: every member reads them.
[[nodiscard]] inline std::optional<int> intero(const Quillex::Value &v)
{
    const Quillex::Value &d = v.deref();
    if (d.type() == Quillex::Type::Integer)
        return int(d.rawInt());
    return interoConvertito(d);
}
[[nodiscard]] inline std::optional<std::int32_t> lungo(const Quillex::Value &v)
{
    const Quillex::Value &d = v.deref();
    if (d.type() == Quillex::Type::Integer)
        return std::int32_t(d.rawInt());
    if (d.type() == Quillex::Type::Long)
        return d.rawLong();
    return lungoConvertito(d);
}
[[nodiscard]] std::optional<double> reale(const Quillex::Value &v);
[[nodiscard]] std::optional<bool> booleano(const Quillex::Value &v);
[[nodiscard]] std::optional<double> data(const Quillex::Value &v);
// The same, 0 / false on failure.
[[nodiscard]] int interoOZero(const Quillex::Value &v);

// The wheel rule: 1..10 kept, 11 (TU_) gives 0, 12 (NZ_) gives 11, anything else -1.
[[nodiscard]] int RuotaInterna(const Quillex::Value &v);

// The game argument: a value that cannot be converted counts as 0 (the Lotto); -1 for a
// game outside 0..7.
[[nodiscard]] int gioco(const Quillex::Value &v);
// The archive of a game index; nullptr outside 0..7 or when none is loaded.
[[nodiscard]] const cl_archivio *archivio(int gioco);
[[nodiscard]] cl_archivio *archivioScrivibile(int gioco);

// A script vector's elements 1..upper bound (the value dereferenced); nullopt when it is no
// one-dimensional array.
[[nodiscard]] bool eVettore(const Quillex::Value &v);
[[nodiscard]] int limiteSuperiore(const Quillex::Value &v, int dimensione = 0);
// Element i of a one-dimensional array, Empty outside.
[[nodiscard]] Quillex::Value elemento(const Quillex::Value &v, int i);
// Writes element i of a one-dimensional array passed by reference (ignored outside).
void scriviElemento(Quillex::Value &v, int i, const Quillex::Value &x);

} // namespace ArgomentiQuillex
