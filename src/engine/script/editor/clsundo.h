// Multi-level undo and redo of one text box, typing grouped into steps by a short timer.
// A step keeps only the block that changed and the lengths of the unchanged text around it;
// undo and redo splice the stored block back between those lengths.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringView>
#include <QTimer>

#include <vector>

// The text box as the history sees it: its text, selection and view.
class CasellaUndo
{
public:
    virtual ~CasellaUndo() = default;
    [[nodiscard]] virtual QString testo() const = 0;
    // Replaces the text between its first `sinistra` and its last `destra` characters.
    virtual void sostituisci(int sinistra, int destra, const QString &blocco) = 0;
    [[nodiscard]] virtual int selStart() const = 0;
    [[nodiscard]] virtual int selLength() const = 0;
    virtual void seleziona(int inizio, int lunghezza) = 0;
    [[nodiscard]] virtual int primaRigaVisibile() const = 0;
    // Scrolls so that the given line is the first visible one.
    virtual void mostraDallaRiga(int riga) = 0;
    // Repainting off while several steps are spliced, on (and one repaint) at the end.
    virtual void ridisegno(bool /*attivo*/) {}
};

// One step: the invariant is before = after[0, L) + TextBlock_BeforeChange + after[-R, end)
// and after = before[0, L) + TextBlock_AfterChange + before[-R, end).
struct clsUndoElement
{
    QString TextBlock_BeforeChange;
    QString TextBlock_AfterChange;
    qint32 MatchingCharsFromLeft = 0;
    qint32 MatchingCharsFromRight = 0;
    qint32 SelStart_BeforeChange = 0;
    qint32 SelLength_BeforeChange = 0;
    qint32 SelStart_AfterChange = 0;
    qint32 SelLength_AfterChange = 0;
    qint32 FirstVisibleLine = 0;
    QDateTime Time;
};

class clsUndo : public QObject
{
    Q_OBJECT

public:
    // Kinds of a step: typed text, replaced text, removed text, no such step.
    enum Tipo { Digitato = 0, Sostituito = 1, Rimosso = 2, Nessuno = 3 };

    explicit clsUndo(QObject *parent = nullptr);

    [[nodiscard]] bool CanUndo() const;
    [[nodiscard]] bool CanRedo() const;
    [[nodiscard]] bool Paused() const { return !m_traccia; }
    // Resuming records everything changed while paused as one step.
    void setPaused(bool pausa);
    [[nodiscard]] int UndoCount() const { return static_cast<int>(m_annulla.size()) - 1; }
    [[nodiscard]] int RedoCount() const { return static_cast<int>(m_ripeti.size()); }
    // Index 1 is the oldest step, UndoCount the newest; Nessuno outside.
    [[nodiscard]] int UndoKind(int indice) const;
    [[nodiscard]] QDateTime UndoTime(int indice) const;
    // Index 1 .. RedoCount over the redo list; the last entry is the next redone.
    [[nodiscard]] int RedoKind(int indice) const;
    [[nodiscard]] QDateTime RedoTime(int indice) const;

    // Attaches the box (nullptr detaches) with the grouping interval, then resets.
    bool Attach(CasellaUndo *casella, int intervallo);
    bool Reset();
    bool Undo(int passi);
    bool Redo(int passi);
    bool TakeUndoSnapShot();
    // Records the pending change and merges it with the step before it.
    bool TakeUndoSnapShot2();

    // The box's events.
    void testoCambiato();
    void mousePremuto();
    // Ctrl+Z and Ctrl+Y act and answer true (the key is consumed); keys that end a word or
    // move the caret close the pending group.
    bool tastoPremuto(int tasto, Qt::KeyboardModifiers modificatori);
    void selezioneCambiata();
    // The grouping timer's tick.
    void tempoScaduto();

    [[nodiscard]] bool inAttesa() const { return m_timer.isActive(); }
    [[nodiscard]] const std::vector<clsUndoElement> &passiAnnulla() const { return m_annulla; }

    // Length of the common prefix (or suffix) of a and b, by bisection over blocks.
    [[nodiscard]] static int MatchingChars(QStringView a, QStringView b, bool daDestra);

signals:
    void StateChanged();

private:
    [[nodiscard]] static int tipo(const clsUndoElement &e);
    void riporta(std::vector<clsUndoElement> &da, std::vector<clsUndoElement> &a, int passi, bool annulla);
    void contaSelezione();
    [[nodiscard]] clsUndoElement differenza(const QString &prima, const QString &dopo) const;

    CasellaUndo *m_casella = nullptr;
    QTimer m_timer;
    std::vector<clsUndoElement> m_annulla;
    std::vector<clsUndoElement> m_ripeti;
    bool m_traccia = false;
    QString m_istantanea;
    int m_selPrecedente[2] = {0, 0};
    int m_selCorrente[2] = {0, 0};
};
