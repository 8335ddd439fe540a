#include "clsundo.h"

#include <algorithm>

clsUndo::clsUndo(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &clsUndo::tempoScaduto);
}

bool clsUndo::CanUndo() const
{
    return m_traccia && m_annulla.size() > 1;
}

bool clsUndo::CanRedo() const
{
    return m_traccia && !m_ripeti.empty();
}

void clsUndo::setPaused(bool pausa)
{
    if (!pausa && !m_traccia) {
        m_traccia = true;
        TakeUndoSnapShot();
    }
    m_traccia = !pausa;
    emit StateChanged();
}

int clsUndo::tipo(const clsUndoElement &e)
{
    if (e.TextBlock_BeforeChange.isEmpty() && !e.TextBlock_AfterChange.isEmpty())
        return Digitato;
    if (!e.TextBlock_BeforeChange.isEmpty() && e.TextBlock_AfterChange.isEmpty())
        return Rimosso;
    return Sostituito;
}

int clsUndo::UndoKind(int indice) const
{
    if (indice < 1 || indice >= static_cast<int>(m_annulla.size()))
        return Nessuno;
    return tipo(m_annulla[std::size_t(indice)]);
}

QDateTime clsUndo::UndoTime(int indice) const
{
    if (indice < 1 || indice >= static_cast<int>(m_annulla.size()))
        return {};
    return m_annulla[std::size_t(indice)].Time;
}

int clsUndo::RedoKind(int indice) const
{
    if (indice < 1 || indice > RedoCount())
        return Nessuno;
    return tipo(m_ripeti[std::size_t(indice - 1)]);
}

QDateTime clsUndo::RedoTime(int indice) const
{
    if (indice < 1 || indice > RedoCount())
        return {};
    return m_ripeti[std::size_t(indice - 1)].Time;
}

bool clsUndo::Attach(CasellaUndo *casella, int intervallo)
{
    m_casella = casella;
    m_timer.stop();
    m_timer.setInterval(intervallo);
    return Reset();
}

bool clsUndo::Reset()
{
    if (!m_casella)
        return false;
    m_timer.stop();
    m_annulla.clear();
    m_ripeti.clear();
    m_istantanea = m_casella->testo();
    m_selCorrente[0] = m_selPrecedente[0] = m_casella->selStart();
    m_selCorrente[1] = m_selPrecedente[1] = m_casella->selLength();
    m_traccia = true;
    const bool fatto = TakeUndoSnapShot();
    emit StateChanged();
    return fatto;
}

int clsUndo::MatchingChars(QStringView a, QStringView b, bool daDestra)
{
    int hi = static_cast<int>(std::min(a.size(), b.size()));
    int lo = 1;
    while (hi >= lo) {
        const int mid = lo + (hi - lo) / 2;
        const int n = mid - lo + 1;
        const bool uguali = daDestra ? a.sliced(a.size() - mid, n) == b.sliced(b.size() - mid, n)
                                     : a.sliced(lo - 1, n) == b.sliced(lo - 1, n);
        if (uguali)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return hi;
}

clsUndoElement clsUndo::differenza(const QString &prima, const QString &dopo) const
{
    clsUndoElement e;
    const int l = MatchingChars(prima, dopo, false);
    const int r = MatchingChars(QStringView(prima).sliced(l), QStringView(dopo).sliced(l), true);
    e.MatchingCharsFromLeft = l;
    e.MatchingCharsFromRight = r;
    e.TextBlock_BeforeChange = prima.mid(l, prima.size() - l - r);
    e.TextBlock_AfterChange = dopo.mid(l, dopo.size() - l - r);
    return e;
}

bool clsUndo::TakeUndoSnapShot()
{
    if (!m_casella)
        return false;
    m_timer.stop();
    const QString t = m_casella->testo();
    if (t == m_istantanea && !m_annulla.empty())
        return false;
    clsUndoElement e = differenza(m_istantanea, t);
    e.SelStart_BeforeChange = m_selPrecedente[0];
    e.SelLength_BeforeChange = m_selPrecedente[1];
    e.SelStart_AfterChange = m_casella->selStart();
    e.SelLength_AfterChange = m_casella->selLength();
    e.Time = QDateTime::currentDateTime();
    e.FirstVisibleLine = m_casella->primaRigaVisibile();
    m_annulla.push_back(std::move(e));
    m_ripeti.clear();
    m_istantanea = t;
    m_selCorrente[0] = m_selPrecedente[0] = m_casella->selStart();
    m_selCorrente[1] = m_selPrecedente[1] = m_casella->selLength();
    emit StateChanged();
    return true;
}

bool clsUndo::TakeUndoSnapShot2()
{
    if (!m_casella || !TakeUndoSnapShot() || m_annulla.size() <= 2)
        return false;
    clsUndoElement n = m_annulla.back();
    m_annulla.pop_back();
    const clsUndoElement p = m_annulla.back();
    m_annulla.pop_back();
    auto applica = [](const QString &x, const clsUndoElement &e) {
        return x.left(e.MatchingCharsFromLeft) + e.TextBlock_BeforeChange + x.right(e.MatchingCharsFromRight);
    };
    const QString x1 = applica(m_istantanea, n);
    const QString x0 = applica(x1, p);
    const clsUndoElement d = differenza(x0, m_istantanea);
    n.MatchingCharsFromLeft = d.MatchingCharsFromLeft;
    n.MatchingCharsFromRight = d.MatchingCharsFromRight;
    n.TextBlock_BeforeChange = d.TextBlock_BeforeChange;
    n.TextBlock_AfterChange = d.TextBlock_AfterChange;
    n.SelStart_BeforeChange = p.SelStart_BeforeChange;
    n.SelLength_BeforeChange = p.SelLength_BeforeChange;
    m_annulla.push_back(std::move(n));
    emit StateChanged();
    return true;
}

void clsUndo::riporta(std::vector<clsUndoElement> &da, std::vector<clsUndoElement> &a, int passi, bool annulla)
{
    m_traccia = false;
    m_casella->ridisegno(false);
    for (int i = 0; i < passi; ++i) {
        clsUndoElement e = std::move(da.back());
        da.pop_back();
        m_casella->sostituisci(e.MatchingCharsFromLeft, e.MatchingCharsFromRight,
                               annulla ? e.TextBlock_BeforeChange : e.TextBlock_AfterChange);
        m_istantanea = m_casella->testo();
        a.push_back(std::move(e));
    }
    const clsUndoElement &ultimo = a.back();
    if (annulla) {
        m_casella->mostraDallaRiga(ultimo.FirstVisibleLine);
        m_casella->seleziona(ultimo.SelStart_BeforeChange, ultimo.SelLength_BeforeChange);
    } else {
        m_casella->seleziona(ultimo.SelStart_AfterChange, ultimo.SelLength_AfterChange);
    }
    m_casella->ridisegno(true);
    m_selCorrente[0] = m_selPrecedente[0] = m_casella->selStart();
    m_selCorrente[1] = m_selPrecedente[1] = m_casella->selLength();
    m_traccia = true;
    emit StateChanged();
}

bool clsUndo::Undo(int passi)
{
    if (!m_casella)
        return false;
    TakeUndoSnapShot();
    if (m_annulla.size() <= 1 || passi <= 0)
        return false;
    passi = std::min(passi, static_cast<int>(m_annulla.size()) - 1);
    riporta(m_annulla, m_ripeti, passi, true);
    return true;
}

bool clsUndo::Redo(int passi)
{
    if (!m_casella)
        return false;
    // Pending typing is recorded first: it empties the redo list, so a step is never spliced
    // into a text other than the one it was taken against.
    if (m_traccia)
        TakeUndoSnapShot();
    if (m_ripeti.empty() || passi <= 0)
        return false;
    passi = std::min(passi, RedoCount());
    riporta(m_ripeti, m_annulla, passi, false);
    return true;
}

void clsUndo::testoCambiato()
{
    if (!m_traccia)
        return;
    // The selection as it stood before the group's first change.
    if (!m_timer.isActive()) {
        m_selPrecedente[0] = m_selCorrente[0];
        m_selPrecedente[1] = m_selCorrente[1];
    }
    m_timer.start();
}

void clsUndo::tempoScaduto()
{
    m_timer.stop();
    if (m_traccia)
        TakeUndoSnapShot();
}

void clsUndo::mousePremuto()
{
    if (m_timer.isActive())
        tempoScaduto();
}

void clsUndo::selezioneCambiata()
{
    if (m_timer.isActive() || !m_casella)
        return;
    m_selCorrente[0] = m_casella->selStart();
    m_selCorrente[1] = m_casella->selLength();
}

bool clsUndo::tastoPremuto(int tasto, Qt::KeyboardModifiers modificatori)
{
    const Qt::KeyboardModifiers stato = modificatori
        & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (stato == Qt::ControlModifier && tasto == Qt::Key_Z) {
        Undo(1);
        return true;
    }
    if (stato == Qt::ControlModifier && tasto == Qt::Key_Y) {
        Redo(1);
        return true;
    }
    static const int chiudono[] = {
        Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_End,
        Qt::Key_Home, Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Select,
        Qt::Key_Printer, Qt::Key_Execute, Qt::Key_Print};
    const bool funzione = tasto >= Qt::Key_F1 && tasto <= Qt::Key_F12;
    if ((funzione || std::find(std::begin(chiudono), std::end(chiudono), tasto) != std::end(chiudono))
        && m_timer.isActive())
        tempoScaduto();
    return false;
}
