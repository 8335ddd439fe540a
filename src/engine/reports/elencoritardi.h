// The delay list poster ("Elenco Ritardi"): for every Lotto wheel and for all wheels together,
// the 90 numbers ordered by their current delay at a reference draw, largest first, equal
// delays in ascending number order; ranks 1..45 fill the first page, 46..90 the second. Also
// the poster's geometry and texts as functions of the canvas size.
#pragma once

#include <QList>
#include <QString>

#include <array>

class cl_archivio;

namespace ElencoRitardi {

// delay[wheel 0..11][number 1..90]; wheel 0 is the delay over wheels 1..10.
using Tabella = std::array<std::array<int, 91>, 12>;

// The delays at draw `estrazione` of the archive's active draws, as the archive counts them.
[[nodiscard]] Tabella tabellaRitardi(const cl_archivio &lotto, int estrazione);

// The wheel of each column, left to right: wheels 1..11 (1..10 with the Nazionale
// excluded), then all wheels (0).
[[nodiscard]] QList<int> ruoteColonne(bool escludiNazionale);

struct Voce
{
    int numero = 0;
    int ritardo = 0;
};
inline constexpr int kRighePagina = 45;

// The 90 numbers of a wheel ordered by delay, largest first, ties by ascending number.
[[nodiscard]] std::array<Voce, 90> classifica(const Tabella &t, int ruota);
// The 45 rows of one page of a wheel's column: ranks 1..45, or 46..90 on the second page.
[[nodiscard]] std::array<Voce, kRighePagina> pagina(const Tabella &t, int ruota, bool secondaPagina);

// The text of a row: the number with two digits, two blanks, the delay.
[[nodiscard]] QString testoNumero(const Voce &v); // "07  "
[[nodiscard]] QString testoRitardo(const Voce &v);

// Geometry in millimetres of a W x H canvas.
struct Geometria
{
    int colonne = 12;
    double larghezzaColonna = 0; // (W - 6) / columns
    double altezzaRiga = 0;      // (H - 36) / 46
    double cima = 16;            // top edge of the grid
    int righe = 46;              // header row and 45 number rows
    double yNota = 0;            // top of the footnote: H - 20
};
[[nodiscard]] Geometria geometria(double W, double H, bool escludiNazionale);

// Texts of the poster.
[[nodiscard]] QString titolo();
[[nodiscard]] QString sottotitolo(const cl_archivio &lotto, int estrazione);
[[nodiscard]] QString intestazione(int ruota); // the wheel's name, "Tutte*" for all wheels
[[nodiscard]] QString nota();

} // namespace ElencoRitardi
