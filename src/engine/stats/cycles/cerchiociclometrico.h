// The geometry of the cyclometric circle: the N numbers of a game laid clockwise on a circle
// from the top, in their natural order or (Lotto and SuperEnalotto) grouped by cadence; the
// point of a number, the labels' size and places, the cyclometric distances of a plotted
// set and the regular figures that start from a pair at a particular distance. All lengths
// are twips of the picture.
#pragma once

#include <QList>
#include <QString>

#include <vector>

namespace CerchioCiclometrico {

enum class Ordine { Tradizionale = 0, Cadenze = 1 };

// The order a game may use: the cadence order only for the Lotto and the SuperEnalotto.
[[nodiscard]] Ordine OrdineGioco(int gioco, Ordine scelto);

// Place 1..N of a number on the circle, and the number at a place.
[[nodiscard]] int PosizioneNumero(int numero, int nn, Ordine ordine);
[[nodiscard]] int NumeroInPosizione(int posizione, int nn, Ordine ordine);

struct Punto
{
    int x = 0;
    int y = 0;
    bool operator==(const Punto &) const = default;
};

struct Geometria
{
    int nn = 90;
    Ordine ordine = Ordine::Tradizionale;
    double centroX = 0;
    double centroY = 0;
    double raggio = 0;

    // The point of a number on the circle.
    [[nodiscard]] Punto punto(int numero) const;
    // The point at an angle of a place and a radius, each coordinate rounded.
    [[nodiscard]] Punto puntoPosizione(int posizione, double r) const;
};

// The heading band at the top of the picture.
constexpr int kFasciaTitolo = 700;

// Centre and radius for a picture of the given size; the top band is left free.
[[nodiscard]] Geometria Calcola(double larghezza, double altezza, int nn, Ordine ordine);

// The size of the labels around a circle of that radius.
[[nodiscard]] double DimensioneEtichette(double raggio);
// Where the label of place p starts, for labels of size fs.
[[nodiscard]] Punto PosizioneEtichetta(const Geometria &g, int posizione, double fs);

// The plotted numbers sorted by their place on the circle (empty entries dropped).
[[nodiscard]] std::vector<int> OrdinaPerPosizione(const std::vector<int> &numeri, int nn, Ordine ordine);

// The starts of the regular figures: the last vertex of the set whose distance to the next
// one (the last to the first) is N / 5 (pentagon), else N / 6 (hexagon), else N / 4
// (square); 0 when no pair qualifies.
struct Partenze
{
    int quadrato = 0;
    int pentagono = 0;
    int esagono = 0;
};
[[nodiscard]] Partenze PartenzeParticolari(const std::vector<int> &numeri, int nn);

// Whether a figure of `lati` sides fits a game of N numbers.
[[nodiscard]] bool FiguraAmmessa(int lati, int nn);
// The vertices of the regular figure of `lati` sides from a start: each one N / lati
// (rounded) after the other, in 1..N. Empty for a start of 0.
[[nodiscard]] std::vector<int> VerticiFigura(int partenza, int lati, int nn);

// The list of distances: the closing one (last to first) then each consecutive pair, each
// with two digits, joined by ".".
[[nodiscard]] QString ListaDistanze(const std::vector<int> &numeri, int nn);
// The plotted numbers with two digits joined by "." (the list the redraw reads back).
[[nodiscard]] QString ListaNumeri(const std::vector<int> &numeri);
// The two lines of a set of more than ten numbers, without leading zeros.
[[nodiscard]] QStringList RigheNumeri(const std::vector<int> &numeri);

// A number rotated by one place backwards (0 -> N) or forwards (N + 1 -> 1).
[[nodiscard]] int Ruota(int numero, int nn, bool avanti);

} // namespace CerchioCiclometrico
