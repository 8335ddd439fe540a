// The phases of the Moon by Meeus's method (Astronomical Algorithms, phases of the Moon):
// the moment of every new moon, quarter and full moon, the Moon's age and its illuminated
// fraction. Moments are day numbers (days since 1899-12-30, the fraction the time of day),
// in universal time unless said otherwise; Julian days are plain reals.
#pragma once

#include <QString>

#include <cstdint>

class QTimeZone;

namespace MoonPhase {

// A local moment of the system's time zone in universal time.
[[nodiscard]] double OraUniversale(double locale);
// The same for a given zone (tests, other zones).
[[nodiscard]] double OraUniversale(double locale, const QTimeZone &zona);

// Julian day of a moment, and back (0 outside the valid range).
[[nodiscard]] double GiornoGiuliano(double data);
[[nodiscard]] double DataDaGiuliano(double jd);
// True for the Julian days of the moments a date can hold (100-01-01 .. 9999-12-31).
[[nodiscard]] bool GiulianoValido(double jd);

// Remainder of x modulo m with the sign of x.
[[nodiscard]] double Resto(double x, double m);
// Degrees reduced to one turn, in radians.
[[nodiscard]] double Radianti(double gradi);

// JDE of phase p (0 new moon, 1 first quarter, 2 full moon, 3 last quarter) of lunation k
// (k = 0 the new moon of 1922-12-18, k = 953 that of 2000-01-06).
[[nodiscard]] double MomentoFase(std::int32_t k, int p);

// The lunation whose new moon is the last one not after the moment.
[[nodiscard]] std::int32_t Lunazione(double data);
// The Moon's age in days.
[[nodiscard]] double EtaLuna(double data);
// The illuminated percentage, 0..100.
[[nodiscard]] double PercentualeLuce(double data);

// The moment of the next phase p after the moment.
[[nodiscard]] double ProssimaFase(double data, int p);
[[nodiscard]] double ProssimaLunaNuova(double data);
[[nodiscard]] double ProssimoPrimoQuarto(double data);
[[nodiscard]] double ProssimaLunaPiena(double data);
[[nodiscard]] double ProssimoUltimoQuarto(double data);

// The picture (1..29) of a Moon age: the age rounded to whole days (halves to even) plus 1,
// 29 at most.
[[nodiscard]] int NumeroImmagine(double eta);

// A percentage as the program writes a 4-byte real: up to 7 significant digits, a leading
// blank when not negative, "." as decimal separator.
[[nodiscard]] QString TestoPercentuale(double percentuale);

} // namespace MoonPhase
