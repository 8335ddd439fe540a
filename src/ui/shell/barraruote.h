// The wheel toolbar (tb_ruote) along the bottom of the main window: today's date, the moon,
// one toggle per Lotto wheel, all / none / Nazionale, the Wheels menu, the count of
// selected numbers and the active-draws box. It shows the Lotto archive's wheel selection
// and changes it; it keeps no state of its own.
#pragma once

#include <QToolBar>

#include <array>

class QLabel;
class QMenu;
class QToolButton;
class cl_archivio;

class BarraRuote : public QToolBar
{
    Q_OBJECT

public:
    explicit BarraRuote(QWidget *parent = nullptr);

    // Buttons by their index: 5..14 wheels 1..10, 16 all, 17 none, 19 Nazionale.
    [[nodiscard]] QToolButton *pulsante(int indice) const;
    QToolButton *pulsanteRuote = nullptr; // key "ruote"
    QLabel *lblData = nullptr;
    QLabel *Image3 = nullptr;
    QLabel *lblnum = nullptr;
    QLabel *picNestr = nullptr;

    // The Wheels submenu the "ruote" button opens.
    void impostaMenuRuote(QMenu *menu);
    // kvmain.aggiornaPulsRuote for the buttons: pressed state and picture from the archive.
    void sincronizza(const cl_archivio *lotto);
    // Wheel buttons enabled only while the Lotto is the current game.
    void abilitaRuote(bool abilita);
    // Timer4: today's date in the label and its tooltip.
    void aggiornaData();

signals:
    // A click on a button by index (toggle, all, none, Nazionale).
    void pulsanteCliccato(int indice);
    // A click on the selected-numbers label.
    void numeriCliccati();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::array<QToolButton *, 20> m_pulsanti{};
    QMenu *m_menuRuote = nullptr;
};
