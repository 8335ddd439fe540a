// Delay series ("Serie di Ritardi"): for every selected number (on every selected Lotto
// wheel), its delays read back from the end of the range, and how many of the latest keep one
// trend: each older delay longer (">": the latest the shortest... read as the window shows
// it), shorter ("<") or equal ("=").
//
// A delay counts the active draws of the range without the number, on the Lotto also those in
// which the wheel was not drawn; an occurrence is the number among the game's main numbers
// (the Lotto wheel's five), or as Jolly when asked. One backward pass serves every item.
#pragma once

#include <platform/progress.h>

#include <QString>

#include <cstdint>
#include <vector>

class cl_archivio;

namespace SerieRitardi {

// The series of one item, fed its delays from the most recent back.
class Serie
{
public:
    // With attuale the current delay is the reference; otherwise the one before it.
    explicit Serie(bool attuale) : m_attuale(attuale) {}
    // The next older delay, closed by an occurrence; false when the series stopped at it.
    bool ritardo(std::int32_t g);
    [[nodiscard]] bool ferma() const { return m_ferma; }
    // 1 shorter going back (">"), -1 longer going back ("<"), 0 equal or not yet known ("=").
    [[nodiscard]] int tipo() const { return m_stato == 1 || m_stato == -1 ? m_stato : 0; }
    [[nodiscard]] std::int32_t lunghezza() const { return m_lunghezza; }
    // ">", "<" or "=".
    [[nodiscard]] QString testoTipo() const;
    // The delays oldest first: "(5), 3, 7, [10]" (the one that stopped the series in
    // parentheses, the current one in brackets).
    [[nodiscard]] QString testo() const;
    // The delays read, the most recent first.
    [[nodiscard]] const std::vector<std::int32_t> &ritardi() const { return m_ritardi; }

private:
    bool m_attuale;
    int m_stato = 2; // 2 no reference, 3 reference taken, 0 equal, 1 shorter back, -1 longer back
    std::int32_t m_riferimento = 0, m_precedente = 0, m_lunghezza = 0;
    bool m_ferma = false;
    std::vector<std::int32_t> m_ritardi;
};

struct Riga
{
    int numero = 0;
    int ruota = 0; // Lotto wheel 1..11, 0 on another game
    Serie serie{false};
};

struct Opzioni
{
    bool attuale = false; // "Considera il ritardo attuale nella serie"
    bool jolly = false;   // an occurrence as Jolly counts
};

// The rows of the numbers that came out in the range, longest series first (equal lengths in
// the order of wheels and numbers).
[[nodiscard]] std::vector<Riga> Calcola(const cl_archivio &a, const Opzioni &o,
                                        Progress &progresso = NullProgress::instance());

} // namespace SerieRitardi
