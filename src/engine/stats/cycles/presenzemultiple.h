// Multiple presences of the Lotto: for each selected number, or each pair of selected
// numbers, the active draws of the range in which it came out on exactly k of the selected
// wheels (k = 1..11), with the delay, the record delay, the wheels and the draw of the last
// such presence and the draw that set the record. The result keeps the items, the kind and
// the wheels of its count, so that every view of it shows what was counted.
#pragma once

#include <platform/progress.h>

#include <QString>

#include <cstdint>
#include <vector>

class cl_archivio;

namespace PresenzeMultiple {

enum class Tipo { Estratti = 1, Coppie = 2 };

// The seven views, in the order of the window's list.
enum Vista { Presenze = 0, Ritardi, Storici, RitSto, UltimeRuote, DataUltima, DataStorico };
inline constexpr int kViste = 7;

struct Voce
{
    std::int32_t presenze = 0;
    std::int32_t ritardo = 0;
    std::int32_t storico = 0;          // with the delay offset
    std::uint16_t ruote = 0;           // wheels of the last presence, bit w
    std::int32_t estrazioneUltima = 0; // 0 = none
    std::int32_t estrazioneStorico = 0;
};

struct Risultato
{
    Tipo tipo = Tipo::Estratti;
    // The rows: each selected number, or each pair a < b of selected numbers, ascending.
    std::vector<int> primo, secondo; // secondo is 0 for numbers
    std::vector<int> chiavi;         // the row's number, or its pair's IndiceAmbo
    std::vector<Voce> voci;          // (row * 12 + k), k = 1..11
    int massimo = 0;                 // M: the highest multiplicity met
    int attive = 0;                  // active draws counted
    QString ruote;                   // the selected wheels' names
    int quanteRuote = 0;             // wheels 1..11 selected
    QString estremi;                 // the range with the draw count

    [[nodiscard]] int righe() const { return int(primo.size()); }
    [[nodiscard]] const Voce &at(int riga, int k) const { return voci[std::size_t(riga * 12 + k)]; }
};

// The count over the Lotto archive's selected numbers and wheels and the active draws of its
// range. Esc does not stop it.
[[nodiscard]] Risultato Conta(const cl_archivio &lotto, Tipo tipo, int ritStorico,
                              Progress &progresso = NullProgress::instance());

// The texts of a view: the list item, the title, column 0's heading, a column's heading
// ("1 Ruota", "2 Ruote"), a row's item ("7", "07.45") and a cell.
[[nodiscard]] QString NomeVista(int vista);
[[nodiscard]] QString TitoloVista(int vista);
[[nodiscard]] QString TitoloColonna(int k);
[[nodiscard]] QString Elemento(const Risultato &r, int riga);
[[nodiscard]] QString Cella(const cl_archivio &lotto, const Risultato &r, int riga, int k, int vista);
// The header: the view's title and the kind, the wheels, the range.
[[nodiscard]] QString Intestazione(const Risultato &r, int vista);

} // namespace PresenzeMultiple
