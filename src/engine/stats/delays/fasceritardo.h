// Delay bands of the Lotto: the delays 0, 1, 2, ... split into two to six consecutive bands
// by up to five limits; at a chosen draw, how many numbers of each wheel have their current
// delay (read from the analytic board built at that draw) inside each band, against the
// count chance predicts, and for one wheel the numbers of each band by the position at which
// they last came out.
#pragma once

#include <QString>

#include <array>
#include <vector>

class cl_archivio;

namespace FasceRitardo {

inline constexpr int kLimiti = 5;
inline constexpr int kLimiteMassimo = 200;
inline constexpr std::array<int, kLimiti> kLimitiIniziali{5, 17, 53, 199, 200};
inline constexpr int kAttiviIniziali = 3;

// Limits L1..L5 (index 0..4) and the active ones L1..Lk.
struct Limiti
{
    std::array<int, kLimiti> valori = kLimitiIniziali;
    int attivi = kAttiviIniziali; // k, 1..5
    [[nodiscard]] int fasce() const { return attivi + 1; }
    // Lowest and highest delay of band 1..k+1 (the last band up to altoUltima).
    [[nodiscard]] int basso(int fascia) const;
    [[nodiscard]] int alto(int fascia, int altoUltima) const;
};

// The active count from the ticked boxes (the highest ticked one; 1 when none): the boxes
// 1..k come back ticked.
int AttiviDaCaselle(std::array<bool, kLimiti> &caselle);
// Limit n (1..5) changed: it and its neighbours are kept in order, each push travelling on
// as a change of the pushed limit; equal neighbours stay.
void AggiornaLimite(Limiti &l, int n);

// The expected count of the 90 numbers of one wheel whose current delay lies in a..b.
[[nodiscard]] double Teoria(int a, int b);
// T(j) of band 1..k+1 (the last band's theory runs to 32000).
[[nodiscard]] double TeoriaFascia(const Limiti &l, int fascia);
// "da 0 a 5", "da 6 a 17", "Oltre 53"; "Pre.Teo. 26,13" (default locale).
[[nodiscard]] QString TestoFascia(const Limiti &l, int fascia);
[[nodiscard]] QString TestoTeoria(const Limiti &l, int fascia);
// The header of a band's two columns: "0 / 5", "6 / 17", "> 53".
[[nodiscard]] QString TitoloFascia(const Limiti &l, int fascia);

struct Cella
{
    int numero = 0;
    bool uscito = false; // among the detail wheel's numbers in the next draw
};

struct Risultato
{
    int estrazione = 0;
    int profondita = 0;                          // the board's deepest row (R)
    std::array<std::array<int, 7>, 12> presenze{}; // [wheel 1..11][band 1..6]
    std::array<double, 7> teoria{};
    int ruotaDettaglio = 1;
    // [band 1..6][position 1..5]: the detail wheel's numbers by increasing delay.
    std::array<std::array<std::vector<Cella>, 6>, 7> dettaglio{};
};

// The count at draw e of the Lotto archive, with the detail of wheel w0.
[[nodiscard]] Risultato Calcola(const cl_archivio &lotto, int e, const Limiti &l, int ruotaDettaglio);

} // namespace FasceRitardo
