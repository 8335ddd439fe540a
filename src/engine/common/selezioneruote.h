// The ticks of the eleven wheels (Bari .. Venezia, Nazionale) of a wheel selector.
#pragma once

#include <QList>
#include <QString>

#include <array>

// Model of `SelezRuote`: wheel w (1..11) ticked or not.
class SelezioneRuote
{
public:
    static constexpr int kRuote = 11;

    // Wheel 1..11; false outside.
    [[nodiscard]] bool ruota(int w) const;
    void setRuota(int w, bool valore);

    [[nodiscard]] int SelCount() const;
    // Ticks or clears wheels 1..10; the Nazionale keeps its state.
    void selTutte(bool valore = true);

    // Elements 1..11 of the caller's vector get the ticks (the vector grows to 12 if shorter).
    void getVettoreSel(QList<bool> &vettRuote) const;
    // Wheel i ticked exactly when element i is true (missing elements count false).
    void copiaSel(const QList<bool> &vettRuoteIn);

    // Short names of the ticked wheels in wheel order joined by "."; empty when none.
    [[nodiscard]] QString getStringaRuote() const;

private:
    std::array<bool, kRuote + 1> m_sel{};
};
