// The wheel selector: eleven check boxes (Bari .. Venezia, Nazionale), "Tutte" and "Nessuna".
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <array>

class QCheckBox;
class QPushButton;

// SelezRuote: box i (0..10) is wheel i + 1. Click(i) is raised whenever a box's state
// changes, by the user or by code; clickTutte / clickNess after the two buttons.
class SelezRuote : public QWidget
{
    Q_OBJECT

public:
    explicit SelezRuote(QWidget *parent = nullptr);

    [[nodiscard]] bool Selected(int indice) const;
    void setSelected(int indice, bool valore);
    // Ticked boxes among all eleven (the argument changes nothing).
    [[nodiscard]] int SelCount(bool soloclassiche = false) const;
    // Ticks or clears wheels 1..10; the Nazionale keeps its state.
    void selTutte(bool valore = true);
    // Elements 1..11 of the vector get the ticks of wheels 1..11.
    void getVettoreSel(QList<bool> &vettRuote) const;
    // Box i - 1 ticked exactly when element i is true.
    void copiaSel(const QList<bool> &vettRuoteIn);
    // "Ba.Na.Nz" style text of the ticked wheels; empty when none.
    [[nodiscard]] QString getStringaRuote() const;

    [[nodiscard]] QCheckBox *casella(int indice) const;

signals:
    void Click(int indice);
    void clickTutte();
    void clickNess();

private:
    std::array<QCheckBox *, 11> m_caselle{};
    QPushButton *m_tutte = nullptr;
    QPushButton *m_nessuna = nullptr;
};
