// Last-cycle frequencies: how often each selected number came out in the last x draws of a
// game's range (finric - x + 1 .. finric, active or not), on the ticked Lotto wheels or at the
// game's positions (with its bonus numbers when asked), and the numbers grouped by that count,
// the most frequent first.
#pragma once

#include <QString>

#include <array>
#include <vector>

class cl_archivio;

namespace FrequenzeUltimoCiclo {

inline constexpr int kCicloIniziale = 18;
inline constexpr int kCicloMassimo = 90;

enum class Esito { Ok, NessunNumero, NessunaRuota };

struct Riga
{
    int frequenza = 0;
    int quanti = 0;   // numbers with exactly that frequency
    int cumulati = 0; // numbers with that frequency or more
    std::vector<int> numeri;
    // "3 17 45".
    [[nodiscard]] QString testoNumeri() const;
};

struct Risultato
{
    Esito esito = Esito::Ok;
    std::vector<int> conteggi; // per number 0..getNN
    std::vector<Riga> righe;
};

// ruote: the ticked Lotto wheels 1..11 (index 0 unused; ignored for the other games).
[[nodiscard]] Risultato Calcola(const cl_archivio &a, int x, const std::array<bool, 12> &ruote, bool jolly);

// The text shown for a failed count.
[[nodiscard]] QString Messaggio(Esito e);
// A numbers cell as a formation: "3 17 45" -> "3.17.45".
[[nodiscard]] QString Formazione(const QString &cella);

} // namespace FrequenzeUltimoCiclo
