// The base of the condition editor dialogs: the controls they share (position boxes, the
// three-state tables with their buttons and recovery lists, the weights list, the active
// box, confirm and cancel), the load steps, and the confirmation through the filter's checks.
#pragma once

#include <common/dialogomodale.h>
#include <filter/statoeditore.h>

#include <array>

class CvTristate;
class ctlNumSel;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class MultiInt;
class vqButtons_H;

class EditoreCondizione : public DialogoModale
{
    Q_OBJECT

public:
    explicit EditoreCondizione(QWidget *parent = nullptr);

    // Shared controls; null where a form has none.
    std::array<QCheckBox *, 20> chkPos{};
    vqButtons_H *cmdTutte = nullptr;
    vqButtons_H *CmdNessuna = nullptr;
    std::array<CvTristate *, 21> pres{};
    std::array<CvTristate *, 21> cons{};
    std::array<vqButtons_H *, 2> cmdTu{};
    std::array<vqButtons_H *, 2> CmdNe{};
    QComboBox *Combo1 = nullptr;
    QComboBox *Combo2 = nullptr;
    QComboBox *ComboPeso = nullptr;
    QCheckBox *Check1 = nullptr;
    ctlNumSel *ctlNumSel1 = nullptr;
    vqButtons_H *CmdInser = nullptr;
    vqButtons_H *CmdAnnulla = nullptr;

    // Fills the controls from the content in the kind's order; reads them back.
    void carica(const Filtri::StatoEditore &s);
    void leggi(Filtri::StatoEditore &s) const;

    // Number of ticked position boxes.
    [[nodiscard]] int numPosAttive() const;
    // Number of the numbers ticked in ctlNumSel1 (0 without it).
    [[nodiscard]] int numNumeriSel() const;

protected:
    // Builders of the shared controls; each returns its frame or row.
    QGroupBox *creaPosizioni(const QString &titolo);
    // Table t (0 pres, 1 cons) with boxes primo..ultimo, their captions and the two buttons.
    QGroupBox *creaTabella(int t, const QString &titolo, int primo, int ultimo, int colonne);
    // A recovery list "A".."Z" on "A", disabled.
    QComboBox *creaRecupero(const QString &nome);
    // The row "Livello di recupero" (Label6) with the recovery list Combo1 and, when `due`,
    // Combo2 after it; the caller ends the row.
    QHBoxLayout *creaRigaRecupero(bool due = false);
    QWidget *creaPeso(const QString &etichetta);
    QWidget *creaPulsanti();
    // An interval editor tall enough for its ten intervals (the dialog keeps the size it
    // opens at).
    MultiInt *creaIntervalli(const QString &nome, QWidget *padre);
    // The frame "Frame1(0)" holding the numbers selector ctlNumSel1, whose ticked numbers
    // numNumeriSel counts.
    QGroupBox *creaNumeri(const QString &titolo);
    // The numbers 1..90 of ctlNumSel1, written from the content (clickNumeri runs once
    // after them) or read into it.
    void caricaNumeri(const Filtri::StatoEditore &s);
    void leggiNumeri(Filtri::StatoEditore &s) const;
    // The widget keeps its room in the layout while hidden.
    static void riservaSpazio(QWidget *w);
    // The ten intervals 1..10 of an interval editor, written from the content or read into it.
    static void caricaIntervalli(MultiInt &m, const Filtri::IntervalliEditore &v);
    static void leggiIntervalli(const MultiInt &m, Filtri::IntervalliEditore &v);

    // The kind's steps of carica and leggi (besides the shared ones).
    virtual void caricaTipo(const Filtri::StatoEditore &s) = 0;
    virtual void leggiTipo(Filtri::StatoEditore &s) const = 0;
    // A position box changed (from the user or from code).
    virtual void clickPosizione() {}
    // A box of table t was clicked.
    virtual void clickTabella(int t);
    // ComboPeso's index was set.
    virtual void clickPeso() {}
    // The numbers ticked in ctlNumSel1 changed (numNumeriSel counts them already).
    virtual void clickNumeri() {}
    // Interval editor k (1..4) of the form, or null.
    [[nodiscard]] virtual MultiInt *intervalli(int k) const;
    // Whether box i of table t counts for the recovery list (default: every box).
    [[nodiscard]] virtual bool contaPerRecupero(int t, int i) const;

    // The last box that "Tutte" and "Nessuna" set.
    [[nodiscard]] virtual int ultimaVoce() const { return 20; }
    void impostaTutte(int t, int valore);
    // Writes the 20 position boxes in order 0..19 (each change runs clickPosizione).
    void caricaPosizioni(const std::array<bool, 20> &posizioni);
    // Writes table states and the recovery lists from the content.
    void caricaTabella(int t, const std::array<std::int16_t, 21> &valori, int primo, int ultimo);
    void caricaRecupero(QComboBox *c, bool attivo, int indice);
    // Enables the recovery list of table t when some counted box is in state 2.
    void aggiornaRecupero(int t);
    [[nodiscard]] std::array<CvTristate *, 21> &tabella(int t) { return t == 0 ? pres : cons; }
    [[nodiscard]] const std::array<CvTristate *, 21> &tabella(int t) const { return t == 0 ? pres : cons; }
    [[nodiscard]] QComboBox *recupero(int t) const { return t == 0 ? Combo1 : Combo2; }

    Filtri::StatoEditore m_stato; // what the caller handed over (kind, caption, content)
    bool m_posizioniDelTipo = false; // the kind writes the positions itself in caricaTipo

private:
    void cmdInser();
};
