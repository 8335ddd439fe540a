// Small integer steps the condition kinds share, written without a call so that the tests
// and the compiled form of a filter inline them.
#pragma once

namespace AritmeticaFiltro {

// Fuori90 without a call: a value above 90 brought into 1..90, any other left as it is.
inline int fuori90(int v) { return v > 90 ? (v - 1) % 90 + 1 : v; }

// VB Int(a / b) for b > 0: towards minus infinity.
inline int divisioneIntera(int a, int b)
{
    const int q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

} // namespace AritmeticaFiltro
