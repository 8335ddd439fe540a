// The arithmetic of the main window's message and progress strip: which pixel columns each
// progress call colours, kept apart from the widget that paints them.
#pragma once

namespace Striscia {

// A run of pixel columns to colour, first..last inclusive (valid when last >= first).
struct Colonne
{
    int prima = 0;
    int ultima = -1;
    [[nodiscard]] bool vuota() const { return ultima < prima; }
};

// State of the strip between calls: its size in pixels, the first column not yet coloured
// by the current run and the fraction of the last call that drew.
class Stato
{
public:
    void impostaDimensioni(int larghezza, int altezza)
    {
        m_larghezza = larghezza;
        m_altezza = altezza;
    }
    [[nodiscard]] int larghezza() const { return m_larghezza; }
    [[nodiscard]] int altezza() const { return m_altezza; }
    [[nodiscard]] int prossimaColonna() const { return m_prossima; }
    [[nodiscard]] double ultimaFrazione() const { return m_frazione; }

    // msgShow: a new run starts at column 0 (the last fraction stays).
    void inizia() { m_prossima = 0; }

    // doPercent: with massimo > minimo records the fraction and answers the columns from the
    // next column to round(width x fraction) (halves to even), cut to the strip's width;
    // the next column then moves past that end. With massimo <= minimo nothing changes.
    Colonne avanza(double minimo, double massimo, double valore);

    // SoloMessaggio with the bar kept: the columns of the last run's bar.
    [[nodiscard]] Colonne barraPrecedente() const;

private:
    int m_larghezza = 0;
    int m_altezza = 0;
    int m_prossima = 0;
    double m_frazione = 0.0;
};

} // namespace Striscia
