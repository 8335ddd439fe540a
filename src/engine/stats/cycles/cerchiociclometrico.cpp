#include "cerchiociclometrico.h"

#include <core/classinumeri.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace CerchioCiclometrico {

namespace {

// Rounded to an integer, halves to even.
int arrotonda(double v)
{
    return int(std::nearbyint(v));
}

double angolo(int posizione, int nn)
{
    return double(posizione) / nn * 2 * std::numbers::pi;
}

} // namespace

Ordine OrdineGioco(int gioco, Ordine scelto)
{
    return gioco == 0 || gioco == 1 ? scelto : Ordine::Tradizionale;
}

int PosizioneNumero(int numero, int nn, Ordine ordine)
{
    if (ordine == Ordine::Tradizionale || nn != 90)
        return numero;
    const int c = numero % 10 == 0 ? 10 : numero % 10;
    return Principale::Decina(numero) + 9 * c - 9 + (c < 10 ? 1 : 0);
}

int NumeroInPosizione(int posizione, int nn, Ordine ordine)
{
    if (ordine == Ordine::Tradizionale || nn != 90)
        return posizione;
    const int c = posizione % 9 == 0 ? 9 : posizione % 9;
    return (posizione - 1) / 9 + 10 * c - 9;
}

Punto Geometria::puntoPosizione(int posizione, double r) const
{
    const double a = angolo(posizione, nn);
    return {arrotonda(centroX + std::sin(a) * r), arrotonda(centroY - std::cos(a) * r)};
}

Punto Geometria::punto(int numero) const
{
    return puntoPosizione(PosizioneNumero(numero, nn, ordine), raggio);
}

Geometria Calcola(double larghezza, double altezza, int nn, Ordine ordine)
{
    Geometria g;
    g.nn = nn;
    g.ordine = ordine;
    g.centroX = larghezza * 0.5;
    g.centroY = (altezza - kFasciaTitolo) * 0.5 + kFasciaTitolo;
    g.raggio = 0.87 * std::min(arrotonda(g.centroX), arrotonda(g.centroY - kFasciaTitolo));
    return g;
}

double DimensioneEtichette(double raggio)
{
    if (raggio < 1200)
        return 5;
    if (raggio < 2200)
        return 6;
    if (raggio < 3000)
        return 7;
    return raggio / 350;
}

Punto PosizioneEtichetta(const Geometria &g, int posizione, double fs)
{
    const double a = angolo(posizione, g.nn);
    const double r = fs * 20 + g.raggio;
    return {arrotonda(r * std::sin(a) + g.centroX - fs * 10), arrotonda(g.centroY - r * std::cos(a) - fs * 10)};
}

std::vector<int> OrdinaPerPosizione(const std::vector<int> &numeri, int nn, Ordine ordine)
{
    std::vector<int> v;
    for (int n : numeri)
        if (n > 0)
            v.push_back(n);
    std::stable_sort(v.begin(), v.end(),
                     [&](int a, int b) { return PosizioneNumero(a, nn, ordine) < PosizioneNumero(b, nn, ordine); });
    return v;
}

Partenze PartenzeParticolari(const std::vector<int> &numeri, int nn)
{
    Partenze p;
    const std::size_t k = numeri.size();
    for (std::size_t i = 0; i < k; ++i) {
        const int a = numeri[i], b = numeri[(i + 1) % k];
        const double d = Principale::DistanzaCiclometrica(a, b, nn);
        if (d == nn / 5.0)
            p.pentagono = a;
        else if (d == nn / 6.0)
            p.esagono = a;
        else if (d == nn / 4.0)
            p.quadrato = a;
    }
    return p;
}

bool FiguraAmmessa(int lati, int nn)
{
    return lati > 0 && nn % lati == 0;
}

std::vector<int> VerticiFigura(int partenza, int lati, int nn)
{
    std::vector<int> v;
    if (partenza <= 0 || lati <= 0)
        return v;
    const int passo = arrotonda(double(nn) / lati);
    int m = partenza;
    for (int i = 0; i < lati; ++i) {
        v.push_back(m);
        m = Principale::Fuori90(m + passo, nn);
    }
    return v;
}

QString ListaDistanze(const std::vector<int> &numeri, int nn)
{
    QStringList t;
    const std::size_t k = numeri.size();
    for (std::size_t i = 0; i < k; ++i) {
        const int d = Principale::DistanzaCiclometrica(numeri[i], numeri[i == 0 ? k - 1 : i - 1], nn);
        t << QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'));
    }
    return t.join(QLatin1Char('.'));
}

QString ListaNumeri(const std::vector<int> &numeri)
{
    QStringList t;
    for (int n : numeri)
        if (n > 0)
            t << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    return t.join(QLatin1Char('.'));
}

QStringList RigheNumeri(const std::vector<int> &numeri)
{
    QStringList prima, seconda;
    for (std::size_t i = 0; i < numeri.size(); ++i)
        (i < 10 ? prima : seconda) << QString::number(numeri[i]);
    return {prima.join(QLatin1Char('.')), seconda.join(QLatin1Char('.'))};
}

int Ruota(int numero, int nn, bool avanti)
{
    if (avanti)
        return numero + 1 > nn ? 1 : numero + 1;
    return numero - 1 < 1 ? nn : numero - 1;
}

} // namespace CerchioCiclometrico
