// Spaziometria: the draws of a game laid out as bands, the oldest at the top, each drawn number
// marked by its last digit at its own place across the number set (columns of ten numbers),
// the draw's date on the left and its numbers listed on the right. Everything is measured in
// twips from the top left of the drawing surface; this file gives the geometry, the content
// of a band and the texts, the window paints them.
#pragma once

#include <QString>

#include <vector>

class cl_archivio;

namespace Spaziometria {

constexpr double kIntestazione = 300; // header band, y 0..300
constexpr double kAltezzaRiga = 150;
constexpr double kX0 = 1100;          // left margin (the dates)
constexpr double kPassoElenco = 260;  // the p-th listed number at X1 + 260 p

struct Geometria
{
    int nn = 90;     // size of the number set
    double w = 1050; // width of a decade, 94500 / nn
    int d = 9;       // decade columns, Int((nn - 1) / 10) + 1
    double x1 = 10550; // list origin, X0 + d w
};

[[nodiscard]] Geometria geometria(int nn);
// The place of number n: X0 + (n - 1) w / 10.
[[nodiscard]] double xNumero(const Geometria &g, int n);
// The decade column k's left edge: X0 + k w.
[[nodiscard]] double xDecina(const Geometria &g, int k);
// The bands of a surface (twips high, the toolbar excluded), 0 when too low.
[[nodiscard]] int righe(double altezza);
// The top of band r (1 at the top).
[[nodiscard]] double yRiga(int r);
// The draw under height y with scroll value e at the bottom band of `righe`; 0 over the header
// band (y up to 300). May lie outside the archive.
[[nodiscard]] int estrazioneAllaQuota(int e, int righe, double y);
// The line tool's distance: |dy| / 150 to the nearest whole number, halves to even.
[[nodiscard]] int distanzaEstrazioni(double dy);

enum class Colore { Nero, Blu, Rosso, Verde };

struct Segno
{
    int numero = 0;
    Colore colore = Colore::Nero;
};

// A band's content.
struct Banda
{
    QString data;                // " dd.mm.yyyy" (WinForLife " dd.mm.yy hNN")
    bool nonEffettuata = false;  // a Lotto draw without the wheel
    std::vector<Segno> segni;    // the marks, at xNumero of their number
    std::vector<Segno> elenco;   // the list, the p-th (from 1) at X1 + 260 p
};

// Draw i of the archive (game gioco 0..7; ruota 1..11 on the Lotto; extra: the extras box).
[[nodiscard]] Banda banda(const cl_archivio &a, int gioco, int ruota, bool extra, int i);
// The header title and the window's caption.
[[nodiscard]] QString titolo(int gioco, int ruota);
[[nodiscard]] QString didascalia(int gioco, int ruota);
// The hover text of draw i: the long date, "    Estratti:  ", each number "00" and four
// blanks, the extras in brackets (always listed).
[[nodiscard]] QString testoPassaggio(const cl_archivio &a, int gioco, int ruota, int i);
// The extras box's caption for a game, empty when the game has no extras box.
[[nodiscard]] QString didascaliaExtra(const cl_archivio &a, int gioco);
// The hour of a draw (WinForLife), from the fraction of its date.
[[nodiscard]] int oraEstrazione(const cl_archivio &a, int i);

} // namespace Spaziometria
