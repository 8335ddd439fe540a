// The interval editor: up to ten intervals, each a tick box with a "Min" and a "Max" text.
#pragma once

#include <common/modellointervalli.h>

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class CampoFiltrato;

// MultiInt: only the tick of interval 1 shows at first; ticking interval I shows its texts
// and the tick of I + 1; unticking I hides and unticks I..10. Texts take digits . , ' %.
class MultiInt : public QWidget
{
    Q_OBJECT

public:
    explicit MultiInt(QWidget *parent = nullptr);

    // -1 when interval I is not ticked, else its number (0 when not a number).
    [[nodiscard]] double getMin(int i) const;
    [[nodiscard]] double getMax(int i) const;
    void setMin(int i, double valore);
    void setMax(int i, double valore);
    // True when valid; otherwise shows the first fault and returns false.
    bool Valida();

    [[nodiscard]] QCheckBox *casella(int i) const;
    [[nodiscard]] CampoFiltrato *testoMin(int i) const;
    [[nodiscard]] CampoFiltrato *testoMax(int i) const;

private:
    struct Riga
    {
        QCheckBox *check = nullptr;
        QLabel *lblMin = nullptr;
        CampoFiltrato *min = nullptr;
        QLabel *lblMax = nullptr;
        CampoFiltrato *max = nullptr;
    };
    void leggiTesti();
    void mostra();

    ModelloIntervalli m_modello;
    std::array<Riga, ModelloIntervalli::kIntervalli> m_righe;
    bool m_aggiornamento = false;
};
