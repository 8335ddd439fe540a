// The page of the display posters: the usable canvas from the paper and the margins, the
// places of the four quarters and the draws they show, the footer lines; and the layout
// values of the Lotto draw poster as functions of the canvas size. Millimetres throughout.
#pragma once

#include <array>
#include <vector>
#include <optional>

namespace ImpaginazioneModuli {

struct Pagina
{
    double foglioX = 210, foglioY = 297;              // paper
    double sinistro = 25, destro = 10, alto = 10, basso = 22; // margins
    double W = 175, H = 265;                          // usable canvas
};
// The page of a paper size and margins. Without a readable paper size, or when the margins
// leave no canvas, A4 portrait with the default margins.
[[nodiscard]] Pagina pagina(double foglioX, double foglioY, double sinistro, double destro, double alto, double basso);

// One quarter of a four-per-page sheet: its place on the sheet and the draw it shows.
struct Quarto
{
    double x = 0, y = 0, larghezza = 0, altezza = 0;
    int estrazione = 0;
};
// The quarters top-left, top-right, bottom-left, bottom-right. With ultime4 they show the
// draws rif - 3 .. rif, the oldest top-left; nullopt when those draws do not all exist
// (rif below 4). Without it every quarter shows rif.
[[nodiscard]] std::optional<std::array<Quarto, 4>> quarti(const Pagina &p, int rif, bool ultime4);

// The resolution, in dots per inch, a printed sheet is drawn at for a printer of that
// resolution: 300 at least, the printer's own when higher, up to 600 (a sheet of 600 dots per
// inch is already about 140 MB of pixels).
[[nodiscard]] int dpiFoglio(int dpiStampante);

// Tops of the two footer lines on the canvas.
[[nodiscard]] inline double cimaPiede1(double H) { return H - 15; }
[[nodiscard]] inline double cimaPiede2(double H) { return H - 5; }

// Layout of the Lotto draw poster.
struct Lotto
{
    double piede = 0;      // f: 10 with a footer text
    double super = 0;      // s: 55 with the SuperEnalotto block
    double dieci = 0;      // d: 25 with the 10eLotto block
    int ruote = 11;        // n
    double altezzaRiga = 0;    // h
    double larghezzaColonna = 0; // c
    double cimaTabella = 53;
    double fineTabella = 0;    // 53 + n h
};
[[nodiscard]] Lotto lotto(double W, double H, bool conPiede, bool conSuper, bool conDieci, bool escludiNazionale);

// The Lotto logo's drawn size from its own size: 150/210 of its width, 70/100 of its height;
// its left edge (W - 90) / 2.
struct Logo
{
    double x = 0, larghezza = 0, altezza = 0;
};
[[nodiscard]] Logo logoLotto(double W, double larghezzaPropria, double altezzaPropria);

// Layout of the TOP lists poster.
enum class ElencoTop { Top5, Top10, SoloPrimo };
struct Top
{
    double cima = 50;            // y0, top of the first row
    double altezzaRiga = 0;      // rowH: the last row ends at H - 20
    double larghezzaColonna = 0; // colW: (W - 20) / 5 or / 10; W - 110 for the first value only
    int righe = 11;
};
[[nodiscard]] Top top(double W, double H, ElencoTop elenco, bool escludiNazionale);
// The bar of a first value, scaled so that the largest reaches the right edge; no bar when
// every value is 0.
[[nodiscard]] double barraTop(const Top &t, int valore, int massimo);
// The Lotto logo of the TOP poster: 100/210 of its own width, half its own height, left edge
// (W - 56) / 2.
[[nodiscard]] Logo logoTop(double W, double larghezzaPropria, double altezzaPropria);

// Rows of the SuperEnalotto poster's prize quotes (they do not depend on the canvas size).
struct SuperEnalotto
{
    std::array<double, 6> quote{};     // the six categories
    std::array<double, 6> superstar{}; // the six SuperStar categories
    double titoloSuperstar = 0;
    double boxMontepremi = 0;          // its text 1 mm lower
};
[[nodiscard]] SuperEnalotto superEnalotto();

// Positions on the poster of the other games, from the logo's height M (y0 = M + 10 is the
// heading's top): the numbers' box, the rows of numbers, the further lines.
struct AltroGioco
{
    double y0 = 0;
    double boxCima = 0, boxAltezza = 0;
    std::vector<double> righe;
    std::vector<double> altre;
};
[[nodiscard]] AltroGioco altroGioco(int gioco, double altezzaLogo);

} // namespace ImpaginazioneModuli
