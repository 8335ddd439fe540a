// frmScommesse ("Statistiche Scommesse"): even or odd, low or high, first or last and under or
// over 227,5, with each side's current and longest delay and its wins, per Lotto wheel or per
// position of another game.
#pragma once

#include <stats/delays2/finestrastatistica.h>

class QComboBox;
class QLabel;

class frmScommesse : public FinestraStatistica
{
    Q_OBJECT

public:
    explicit frmScommesse(QWidget *parent = nullptr);
    ~frmScommesse() override;

    static QString paginaAiuto();

    QComboBox *Combo1 = nullptr; // Tipo Scommessa
    // Status panel 2.
    [[nodiscard]] QString stato2() const;

protected:
    bool calcola(Progress &progresso) override;
    // The table keeps the order it is written in: a header click sorts nothing.
    void clicIntestazione(int, int) override {}

private:
    void tipoScelto();
    void grigliaLotto();
    void grigliaPosizioni();
    void intestazioni(int colonna);

    QLabel *m_pannello2 = nullptr;
};
