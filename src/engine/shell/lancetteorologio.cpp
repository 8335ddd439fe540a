#include "lancetteorologio.h"

#include <cmath>

namespace LancetteOrologio {

namespace {

constexpr double kPi = 3.141592654;
constexpr double kQuarto = 1.570796327;

int ridotto(int s)
{
    const int r = s % 86400;
    return r < 0 ? r + 86400 : r;
}

QPointF punto(double raggio, double a)
{
    return {kCentro + raggio * std::cos(a), kCentro + raggio * std::sin(a)};
}

} // namespace

double angoloOre(int s) { return double(ridotto(s) % 43200) * 2 * kPi / 43200 - kQuarto; }
double angoloMinuti(int s) { return double((ridotto(s) / 60) % 60) * 2 * kPi / 60 - kQuarto; }
double angoloSecondi(int s) { return double(ridotto(s) % 60) * 2 * kPi / 60 - kQuarto; }

Lancette aSecondi(int s)
{
    Lancette l;
    const QPointF c(kCentro, kCentro);
    l.ore = QLineF(c, punto(60, angoloOre(s)));
    l.minuti = QLineF(c, punto(90, angoloMinuti(s)));
    const double a = angoloSecondi(s);
    l.secondi = QLineF(punto(-15, a), punto(90, a));
    return l;
}

QPointF centroTacca(int i) { return punto(100, double(i) * 2 * kPi / 60 - kQuarto); }

double diametroTacca(int i) { return i % 5 == 0 ? 10.0 : 5.0; }

QPointF areaChiusura()
{
    const QPointF p = punto(100, -0.5235987756666667);
    return {p.x() - 5, p.y() - 5};
}

} // namespace LancetteOrologio
