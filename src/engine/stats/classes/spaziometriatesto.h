// The spaziometria text table: the last 51 draws of the search range (active or not, oldest
// first), one line per draw: its date, then for each number of the game's set one character
// (the number's last digit when drawn, else "."), the columns grouped by a group size, then
// the draw's numbers; a title and a two-line header spelling each column's number. The table
// is a list of pieces, each with its size and colour; its plain text is what the file keeps.
#pragma once

#include <platform/progress.h>

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

class cl_archivio;

namespace SpaziometriaTesto {

// The group sizes in list order ("5", "10", "15", "11", "30").
constexpr int kGruppi[5] = {5, 10, 15, 11, 30};

// Whether each group size divides the set size nn.
[[nodiscard]] std::vector<bool> gruppiAbilitati(int nn);
// The list index chosen on a game change: "10" when enabled, else the first enabled one.
[[nodiscard]] int gruppoPredefinito(int nn);

struct Pezzo
{
    QString testo;
    int dimensione = 8;       // points
    std::uint32_t colore = 0; // 0x00RRGGBB
};

struct Opzioni
{
    int gioco = 0;
    int ruota = 1;       // Lotto wheel 1..11
    int gruppo = 10;     // group size
    bool jolly = false;  // the Jolly box
};

constexpr std::uint32_t kNero = 0x000000;
constexpr std::uint32_t kBlu = 0x0000FF;      // the header
constexpr std::uint32_t kBluScuro = 0x0000B4; // odd draws of the other games
constexpr std::uint32_t kRosso = 0xFF0000;    // the Jolly

// The table: title, header, the rows of finric - 50 .. finric (indexes below 1 skipped). Line
// breaks are "\n"; consecutive pieces of the same size and colour are joined.
// The progress follows the rows; its Esc answer is not used.
[[nodiscard]] std::vector<Pezzo> Tabella(const cl_archivio &a, const Opzioni &o,
                                         Progress &progresso = NullProgress::instance());
// The plain text of the pieces.
[[nodiscard]] QString Testo(const std::vector<Pezzo> &pezzi);
// The file's bytes: the plain text and one more line break, lines ending in CR LF, in
// Windows-1252.
[[nodiscard]] QByteArray File(const QString &testo);
// The date of a row: "ddd dd.mm.yy" (short day name of the current locale), for the
// WinForLife followed by " h" and the hour "hh".
[[nodiscard]] QString DataRiga(const cl_archivio &a, int gioco, int i);

} // namespace SpaziometriaTesto
