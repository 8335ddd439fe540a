// The Lotto analytic board: walking back from a board draw, each number of every wheel sits
// in the row of its current delay and in the column of the position it last came out at.
//
// One object per board. It copies the Lotto draw matrix when it is made and reads numbers
// only from that copy; it asks the archive for the active flags, the dates and the number
// and wheel selections. A board reflects the draws that existed when the object was made:
// draw indices past its copy (numeroEstrazioni()) are never read.
//
// Rows are delays: row r of wheel w is the r-th qualifying draw of w (active, wheel drawn)
// counted back from the board draw (row 0). The walk's steps count every active draw; the
// all-wheels entries (wheel 0 of getFreRit and getMaxRit, getDataRiga) follow the steps.
// Getters asked outside the built tables give 0 (an empty cell).
#pragma once

#include <archives/cl_archivio.h>

#include <QString>

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

class cl_tabellone
{
public:
    static constexpr int kRuote = 11;
    static constexpr int kPosizioni = 5;
    static constexpr int kNumeri = 90;

    // Takes the copy of the archive's draw matrix; the archive must outlive the object.
    explicit cl_tabellone(const cl_archivio &lotto);

    // The draw at which the board stands: set by generaTab, advanced by movenext (one past
    // the copy's last draw when no active draw followed).
    std::int32_t estrazione = 0;

    // Advances the board by one active draw: the new draw's numbers go to row 0 and their
    // earlier cells are emptied. Past the copy's last draw nothing changes but estrazione.
    void movenext();
    // The board of the selected wheels as text lines (CR LF ended), largest delay first when
    // discendente; empty when no wheel is selected.
    [[nodiscard]] QString compilaTxt(bool discendente) const;
    // Builds the board at draw e; per position when tab_estrattodet (a number then has one
    // cell per column of a wheel). e below 1 gives an empty board.
    void generaTab(std::int32_t e, bool tab_estrattodet);

    [[nodiscard]] int getEstratto(int ritardo, int ruota, int posizione) const;
    [[nodiscard]] std::int32_t getEstrazioneRiga(int ruota, int ritardo) const;
    // Date (the archive's day number) of the draw walked at step ritardo.
    [[nodiscard]] double getDataRiga(int ritardo) const;
    // Numbers in column pos of wheel ruota (0 = all wheels); with soloselparametri only those
    // selected in the archive's number selection.
    [[nodiscard]] int getFreCol(int ruota, int pos, bool soloselparametri) const;
    // Numbers in row ritardo of wheel ruota; ruota 0 counts step ritardo over every wheel.
    // Inline: the searches ask it for every row of every wheel at every draw.
    [[nodiscard]] int getFreRit(int ruota, int ritardo) const
    {
        if (ruota == 0)
            return freRitTutte(ritardo);
        return rigaValida(ruota, ritardo) ? m_ruote[std::size_t(ruota)].riga(ritardo).fre : 0;
    }
    [[nodiscard]] int getFreRitRuoteSel(int ritardo) const;
    // Last row of wheel ruota, -1 when it has none; ruota 0 gives the walk's last step.
    [[nodiscard]] int getMaxRit(int ruota) const;
    // Largest last row of the selected wheels, 0 when none is selected or none has a row.
    [[nodiscard]] int getMaxRitRuoteSel() const;
    // The five cells of a row as "07 -- -- -- 90".
    [[nodiscard]] QString getStringaLottrone(int ritardo, int ruota) const;

    [[nodiscard]] bool modoEstrattoDet() const { return m_estrattoDet; }
    // Draws in the engine's copy of the matrix.
    [[nodiscard]] std::int32_t numeroEstrazioni() const { return m_matrice.estrazioni(); }
    // The number the copy holds at a draw, wheel and position (0 outside).
    [[nodiscard]] int estrattoCopia(std::int32_t e, int ruota, int posizione) const
    {
        return m_matrice.at(e, ruota, posizione);
    }
    [[nodiscard]] const cl_archivio &archivio() const { return m_archivio; }
    // The archive still holds the draws of the copy (none changed, added or removed).
    [[nodiscard]] bool copiaAggiornata() const { return m_archivio.matriceEstr() == m_matrice; }

private:
    // One row of a wheel; passo is the absolute id of the walk step of its draw.
    struct Riga
    {
        std::array<std::uint8_t, kPosizioni> celle{};
        std::uint8_t fre = 0;
        std::int32_t estrazione = 0;
        std::int32_t passo = 0;
    };
    // A step of the walk: its draw (the date is read when asked). Its count of numbers is
    // summed from the wheels' rows when asked, so that moving a number touches only its wheel.
    struct Passo
    {
        std::int32_t estrazione = 0;
    };
    // Rows kept in a ring: row r lives at absolute id testa - r, slot id & (size - 1), so a
    // new row 0 costs nothing and rows never move.
    template <typename T>
    struct Anello
    {
        std::vector<T> dati;
        std::int32_t testa = 0;
        std::int32_t ultima = -1;
        void azzera();
        // Makes room for row ultima + 1 (rows 0..ultima keep their content).
        void cresci();
        [[nodiscard]] T &riga(std::int32_t r) { return dati[std::size_t((testa - r) & mask())]; }
        [[nodiscard]] const T &riga(std::int32_t r) const
        {
            return dati[std::size_t((testa - r) & mask())];
        }
        [[nodiscard]] T &assoluta(std::int32_t id) { return dati[std::size_t(id & mask())]; }
        [[nodiscard]] std::int32_t mask() const { return std::int32_t(dati.size()) - 1; }
    };
    // Where a number's cell is: absolute row id and position; riga kNessuna = not placed.
    struct Posto
    {
        std::int32_t riga;
        std::int8_t posizione;
    };
    static constexpr std::int32_t kNessuna = std::numeric_limits<std::int32_t>::min();

    // Index of a number's cell: one per number (plain) or per number and position.
    [[nodiscard]] Posto &posto(int ruota, int numero, int posizione)
    {
        // Plain boards use the first (kRuote + 1) x (kNumeri + 1) entries: a small, hot index.
        const int chiave = ruota * (kNumeri + 1) + numero;
        return m_posti[std::size_t(m_estrattoDet ? chiave * (kPosizioni + 1) + posizione : chiave)];
    }
    [[nodiscard]] bool rigaValida(int ruota, int ritardo) const
    {
        return ruota >= 1 && ruota <= kRuote && ritardo >= 0 && ritardo <= m_ruote[std::size_t(ruota)].ultima;
    }
    [[nodiscard]] int freRitTutte(int ritardo) const;
    std::int32_t nuovoPasso(std::int32_t d);
    std::int32_t nuovaRiga(int ruota, std::int32_t d, std::int32_t passo);
    void piazza(int ruota, int posizione, int numero, std::int32_t idRiga);
    void accorcia();
    // Numbers of wheel ruota in the row of walk step id passo (0 when the wheel has none).
    [[nodiscard]] int frePassoRuota(int ruota, std::int32_t passo) const;

    const cl_archivio &m_archivio;
    Archivi::MatriceEstrazioni m_matrice;
    bool m_estrattoDet = false;
    std::array<Anello<Riga>, kRuote + 1> m_ruote; // entry 0 unused
    Anello<Passo> m_passi;
    std::array<std::int32_t, kRuote + 1> m_piazzati{};
    std::vector<Posto> m_posti;
};
