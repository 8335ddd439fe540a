// The page of the display posters: the usable canvas from the paper and the margins, the
// places of the four quarters and the draws they show, the footer lines; and the layout
// values of the Lotto draw poster as functions of the canvas size. Millimetres throughout.
#pragma once

#include <array>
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

} // namespace ImpaginazioneModuli
