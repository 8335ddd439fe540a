#include "faselunare.h"

#include <platform/vbnumerics.h>

#include <QDateTime>
#include <QTimeZone>

#include <cmath>

namespace MoonPhase {

namespace {

constexpr double kGiulianoEpoca = 2415018.5;        // JD of 1899-12-30 00:00
constexpr double kMesesinodico = 29.530589;
constexpr double kPrimaLunazione = 8388.51399305556; // 1922-12-18 12:20:09, lunation 0
constexpr double kGradi = 0.0174532925199433;

// The terms of one phase computation.
struct Termini
{
    double jde = 0;
    double e = 0;
    double m = 0;
    double mp = 0;
    double f = 0;
    double omega = 0;
    double a[15] = {};
};

// One periodic term: coefficient, power of E, and the multiples of M, M', F, Omega.
struct Termine
{
    double coeff;
    int potenzaE;
    int m;
    int mp;
    int f;
    int omega;
};

// New moon.
constexpr Termine kNuova[] = {
    {-0.40720, 0, 0, 1, 0, 0}, {0.17241, 1, 1, 0, 0, 0},  {0.01608, 0, 0, 2, 0, 0},
    {0.01039, 0, 0, 0, 2, 0},  {0.00739, 1, -1, 1, 0, 0}, {-0.00514, 1, 1, 1, 0, 0},
    {0.00208, 2, 2, 0, 0, 0},  {-0.00111, 0, 0, 1, -2, 0}, {-0.00057, 0, 0, 1, 2, 0},
    {0.00056, 1, 1, 2, 0, 0},  {-0.00042, 0, 0, 3, 0, 0}, {0.00042, 1, 1, 0, 2, 0},
    {0.00038, 1, 1, 0, -2, 0}, {-0.00024, 1, -1, 2, 0, 0}, {-0.00017, 0, 0, 0, 0, 1},
    {-0.00007, 0, 2, 1, 0, 0}, {0.00004, 0, 0, 2, -2, 0}, {0.00004, 0, 3, 0, 0, 0},
    {0.00003, 0, 1, 1, -2, 0}, {0.00003, 0, 0, 2, 2, 0},  {-0.00003, 0, 1, 1, 2, 0},
    {0.00003, 0, -1, 1, 2, 0}, {-0.00002, 0, -1, 1, -2, 0}, {-0.00002, 0, 1, 3, 0, 0},
    {0.00002, 0, 0, 4, 0, 0},
};

// Full moon.
constexpr Termine kPiena[] = {
    {-0.40614, 0, 0, 1, 0, 0}, {0.17302, 1, 1, 0, 0, 0},  {0.01614, 0, 0, 2, 0, 0},
    {0.01043, 0, 0, 0, 2, 0},  {0.00734, 1, -1, 1, 0, 0}, {-0.00515, 1, 1, 1, 0, 0},
    {0.00209, 2, 2, 0, 0, 0},  {-0.00111, 0, 0, 1, -2, 0}, {-0.00057, 0, 0, 1, 2, 0},
    {0.00056, 1, 1, 2, 0, 0},  {-0.00042, 0, 0, 3, 0, 0}, {0.00042, 1, 1, 0, 2, 0},
    {0.00038, 1, 1, 0, -2, 0}, {-0.00024, 1, -1, 2, 0, 0}, {-0.00017, 0, 0, 0, 0, 1},
    {-0.00007, 0, 2, 1, 0, 0}, {0.00004, 0, 0, 2, -2, 0}, {0.00004, 0, 3, 0, 0, 0},
    {0.00003, 0, 1, 1, -2, 0}, {0.00003, 0, 0, 2, 2, 0},  {-0.00003, 0, 1, 1, 2, 0},
    {0.00003, 0, -1, 1, 2, 0}, {-0.00002, 0, -1, 1, -2, 0}, {-0.00002, 0, 1, 3, 0, 0},
    {0.00002, 0, 0, 4, 0, 0},
};

// First and last quarter.
constexpr Termine kQuarti[] = {
    {-0.62801, 0, 0, 1, 0, 0}, {0.17172, 1, 1, 0, 0, 0},  {-0.01183, 1, 1, 1, 0, 0},
    {0.00862, 0, 0, 2, 0, 0},  {0.00804, 0, 0, 0, 2, 0},  {0.00454, 1, -1, 1, 0, 0},
    {0.00204, 2, 2, 0, 0, 0},  {-0.00180, 0, 0, 1, -2, 0}, {-0.00070, 0, 0, 1, 2, 0},
    {-0.00040, 0, 0, 3, 0, 0}, {-0.00034, 1, -1, 2, 0, 0}, {0.00032, 1, 1, 0, 2, 0},
    {0.00032, 1, 1, 0, -2, 0}, {-0.00028, 2, 2, 1, 0, 0}, {0.00027, 1, 1, 2, 0, 0},
    {-0.00017, 0, 0, 0, 0, 1}, {-0.00005, 0, -1, 1, -2, 0}, {0.00004, 0, 0, 2, 2, 0},
    {-0.00004, 0, 1, 1, 2, 0}, {0.00004, 0, -2, 1, 0, 0}, {0.00003, 0, 1, 1, -2, 0},
    {0.00003, 0, 3, 0, 0, 0},  {0.00002, 0, 0, 2, -2, 0}, {0.00002, 0, -1, 1, 2, 0},
    {-0.00002, 0, 1, 3, 0, 0},
};

// Coefficients of the additional corrections A1..A14.
constexpr double kAggiuntive[] = {0.000325, 0.000165, 0.000164, 0.000126, 0.000110, 0.000062, 0.000060,
                                  0.000056, 0.000047, 0.000042, 0.000040, 0.000037, 0.000035, 0.000023};

void CorrezioniFase(Termini &t, int p)
{
    const Termine *tab = p == 0 ? kNuova : p == 2 ? kPiena : kQuarti;
    double somma = 0;
    for (int i = 0; i < 25; ++i) {
        const Termine &x = tab[i];
        const double arg = x.m * t.m + x.mp * t.mp + x.f * t.f + x.omega * t.omega;
        somma += x.coeff * std::pow(t.e, x.potenzaE) * std::sin(arg);
    }
    if (p == 1 || p == 3) {
        const double w = 0.00306 - 0.00038 * t.e * std::cos(t.m) + 0.00026 * std::cos(t.mp)
            - 0.00002 * std::cos(t.mp - t.m) + 0.00002 * std::cos(t.mp + t.m) + 0.00002 * std::cos(2 * t.f);
        somma += p == 1 ? w : -w;
    }
    for (int i = 1; i <= 14; ++i)
        somma += kAggiuntive[i - 1] * std::sin(t.a[i]);
    t.jde += somma;
}

} // namespace

double OraUniversale(double locale) { return OraUniversale(locale, QTimeZone::systemTimeZone()); }

double OraUniversale(double locale, const QTimeZone &zona)
{
    QDateTime dt = Vb::toDateTime(locale);
    if (!zona.isValid())
        return locale; // no zone to go by: the local clock stands for universal time
    dt.setTimeZone(zona);
    const int scarto = zona.offsetFromUtc(dt);
    return locale - double(scarto) / 86400.0;
}

double GiornoGiuliano(double data) { return data + kGiulianoEpoca; }

bool GiulianoValido(double jd) { return jd >= 1757593.50001 && jd <= 5373484.49998843; }

double DataDaGiuliano(double jd) { return GiulianoValido(jd) ? jd - kGiulianoEpoca : 0.0; }

double Resto(double x, double m) { return std::fmod(x, m); }

double Radianti(double gradi) { return Resto(gradi, 360.0) * kGradi; }

double MomentoFase(std::int32_t k, int p)
{
    const double K = double(k) - 953.0 + double(p) / 4.0;
    const double T = K / 1236.85;
    const double T2 = T * T;
    const double T3 = T2 * T;
    const double T4 = T3 * T;
    Termini t;
    t.jde = 2451550.09765 + 29.530588853 * K + 0.0001337 * T2 - 0.000000150 * T3 + 0.00000000073 * T4;
    t.e = 1 - 0.002516 * T - 0.0000074 * T2;
    t.m = Radianti(2.5534 + 29.10535669 * K - 0.0000218 * T2 - 0.00000011 * T3);
    t.mp = Radianti(201.5643 + 385.81693528 * K + 0.0107438 * T2 + 0.00001239 * T3 - 0.000000058 * T4);
    t.f = Radianti(160.7108 + 390.67050274 * K - 0.0016341 * T2 - 0.00000227 * T3 + 0.000000011 * T4);
    t.omega = Radianti(124.7746 - 1.5637558 * K + 0.0020691 * T2 + 0.00000215 * T3);
    const double a[15] = {0,
                          299.77 + 0.107408 * K - 0.009173 * T2,
                          251.88 + 0.016321 * K,
                          251.83 + 26.651886 * K,
                          349.42 + 36.412478 * K,
                          84.66 + 18.206239 * K,
                          141.74 + 53.303771 * K,
                          207.14 + 2.453732 * K,
                          154.84 + 7.306860 * K,
                          34.52 + 27.261239 * K,
                          207.19 + 0.121824 * K,
                          291.34 + 1.844379 * K,
                          161.72 + 24.198154 * K,
                          239.56 + 25.513099 * K,
                          331.55 + 3.592518 * K};
    for (int i = 1; i <= 14; ++i)
        t.a[i] = Radianti(a[i]);
    CorrezioniFase(t, p);
    return t.jde;
}

std::int32_t Lunazione(double data)
{
    double k = Vb::roundHalfEven(Vb::roundHalfEven(data - kPrimaLunazione) / kMesesinodico);
    const double b = GiornoGiuliano(data) + 0.00000579;
    // Each pass moves one lunation towards the one that holds the moment; the first guess is
    // at most one away, so a few passes always end it (the bound only guards the arithmetic).
    for (int passi = 0; passi < 1000; ++passi) {
        const std::int32_t kk = std::int32_t(k);
        if (MomentoFase(kk, 0) > b)
            k -= 1;
        else if (MomentoFase(kk + 1, 0) <= b)
            k += 1;
        else
            break;
    }
    return std::int32_t(k);
}

double EtaLuna(double data) { return GiornoGiuliano(data) - MomentoFase(Lunazione(data), 0); }

double PercentualeLuce(double data)
{
    const double eta = EtaLuna(data);
    return (1 - std::cos(eta * 6.28318530718 / kMesesinodico)) / 2 * 100;
}

double ProssimaFase(double data, int p)
{
    const std::int32_t k = Lunazione(data);
    const double t = DataDaGiuliano(MomentoFase(k, p));
    if (t > data)
        return t;
    return DataDaGiuliano(MomentoFase(k + 1, p));
}

double ProssimaLunaNuova(double data) { return ProssimaFase(data, 0); }
double ProssimoPrimoQuarto(double data) { return ProssimaFase(data, 1); }
double ProssimaLunaPiena(double data) { return ProssimaFase(data, 2); }
double ProssimoUltimoQuarto(double data) { return ProssimaFase(data, 3); }

int NumeroImmagine(double eta)
{
    const int n = int(Vb::roundHalfEven(eta)) + 1;
    return n >= 30 ? 29 : (n < 1 ? 1 : n);
}

QString TestoPercentuale(double percentuale)
{
    const float f = float(percentuale);
    // The value a 4-byte real prints: seven significant digits.
    const double sette = QString::number(double(f), 'g', 7).toDouble();
    return Vb::Str(sette);
}

} // namespace MoonPhase
