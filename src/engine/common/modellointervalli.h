// The ten min/max intervals of an interval editor, their visibility chain and validation.
#pragma once

#include <QString>

#include <array>
#include <optional>

// Model of `MultiInt`. Interval I is 1..10: a tick, a "Min" and a "Max" text. Only the tick
// of interval 1 shows at first; ticking I shows its texts and the tick of I + 1; unticking I
// unticks and hides I..10.
class ModelloIntervalli
{
public:
    static constexpr int kIntervalli = 10;

    ModelloIntervalli();

    [[nodiscard]] bool attivo(int i) const;
    void setAttivo(int i, bool valore);
    [[nodiscard]] bool casellaVisibile(int i) const;
    [[nodiscard]] bool testiVisibili(int i) const;

    [[nodiscard]] QString testoMin(int i) const;
    [[nodiscard]] QString testoMax(int i) const;
    void setTestoMin(int i, const QString &t);
    void setTestoMax(int i, const QString &t);

    // -1 when interval I is not ticked (or I outside 1..10); else the text's number in the
    // Italian format, 0 when it is not a number.
    [[nodiscard]] double getMin(int i) const;
    [[nodiscard]] double getMax(int i) const;
    // Nothing when valore <= -1; else writes it into the text and ticks interval I.
    void setMin(int i, double valore);
    void setMax(int i, double valore);

    // The refusal message of the current state; nullopt when valid.
    [[nodiscard]] std::optional<QString> errore() const;
    // True when valid; otherwise shows the message (exclamation, "attenzione") and false.
    bool Valida(bool silenzioso = false) const;

    // Characters the texts accept: digits, ".", ",", "'", "%".
    [[nodiscard]] static bool carattereAmmesso(QChar c);
    // A number as an Italian text without grouping ("2,5").
    [[nodiscard]] static QString testoNumero(double valore);
    // The number of a text in the Italian format; 0 when not a number.
    [[nodiscard]] static double numeroDaTesto(const QString &t);

private:
    struct Intervallo
    {
        bool attivo = false;
        bool casella = false;
        bool testi = false;
        QString min;
        QString max;
    };
    [[nodiscard]] const Intervallo *at(int i) const;
    Intervallo *at(int i);

    std::array<Intervallo, kIntervalli> m_int;
};
