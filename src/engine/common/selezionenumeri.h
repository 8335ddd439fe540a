// The state of a number grid: which of 1..90 are selected, within a game's number set.
#pragma once

#include <QString>

#include <array>

// Model of the number grid `ctlNumSel` and of `frmSelNum`: flags 1..90 and the set size N.
// Nothing here raises events; the widget tells its callers what changed.
class SelezioneNumeri
{
public:
    static constexpr int kMassimo = 90;

    // The size of a game's number set (90, 40 VinciCasa, 50 EuroJackpot, 20 WinForLife,
    // 55 MillionDay); 90 for an unknown game.
    [[nodiscard]] static int NumeriDelGioco(int gioco);

    [[nodiscard]] int numeri() const { return m_n; }
    // Sets N from the game and clears the flags above it.
    void setGioco(int gioco);
    void setNumeri(int n);

    // Flag of number i (1..90, also above N); false outside 1..90.
    [[nodiscard]] bool getNumero(int i) const;
    // Sets the flag of number i; false (and no change) when i is outside 1..N.
    bool setNumero(int i, bool valore);
    // Toggles number i (1..N); false when outside.
    bool inverti(int i);
    void selTutti();
    void Reset();

    [[nodiscard]] int contaSel() const;
    // Selected numbers ascending, two digits, joined by "."; empty when none.
    [[nodiscard]] QString getStrNums() const;

    // Replaces the selection by the numbers of one formation text (maximum count and highest
    // number N; an empty text clears). On a refusal the selection stays and, unless
    // silenzioso, the parser's message is shown. The text gets "-" replaced by ".".
    bool setNumsbyStr(QString &testo, bool silenzioso = false);
    // Adds the numbers of formations separated by ";" (each read as above, messages shown
    // unless silenzioso). True when the text is empty or at least one formation was read.
    bool aggiungiFormazioni(const QString &testo, bool silenzioso = false);

    // Row r (0..8: numbers 10r+1 .. 10r+10) or column c (1..10: c, c+10 .. c+80) complete:
    // it holds at least one number of the set and all of them are selected.
    [[nodiscard]] bool rigaCompleta(int r) const;
    [[nodiscard]] bool colonnaCompleta(int c) const;

private:
    [[nodiscard]] bool completa(int primo, int passo, int quanti) const;

    int m_n = kMassimo;
    std::array<bool, kMassimo + 1> m_sel{};
};
