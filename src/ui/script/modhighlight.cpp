#include "modhighlight.h"

#include <script/editor/evidenziazioni.h>

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

namespace ModHighlight {

namespace {

std::uint32_t bgr(const QColor &c)
{
    return std::uint32_t(c.red()) | (std::uint32_t(c.green()) << 8) | (std::uint32_t(c.blue()) << 16);
}

std::vector<Evidenziazioni::Tratto> tratti(const QPlainTextEdit *casella)
{
    std::vector<Evidenziazioni::Tratto> t;
    for (const QTextEdit::ExtraSelection &s : casella->extraSelections())
        t.push_back({s.cursor.selectionStart(), s.cursor.selectionEnd(), bgr(s.format.background().color())});
    return t;
}

void imposta(QPlainTextEdit *casella, const std::vector<Evidenziazioni::Tratto> &tratti)
{
    QList<QTextEdit::ExtraSelection> l;
    for (const Evidenziazioni::Tratto &t : tratti) {
        QTextEdit::ExtraSelection s;
        s.cursor = QTextCursor(casella->document());
        s.cursor.setPosition(t.inizio);
        s.cursor.setPosition(t.fine, QTextCursor::KeepAnchor);
        s.format.setBackground(QColor(int(t.colore & 0xFF), int((t.colore >> 8) & 0xFF), int((t.colore >> 16) & 0xFF)));
        l.append(s);
    }
    casella->setExtraSelections(l);
}

} // namespace

void EvidenziaSelezione(QPlainTextEdit *casella, const QColor &colore)
{
    QTextCursor c = casella->textCursor();
    if (!c.hasSelection())
        return;
    const int s = c.selectionStart();
    imposta(casella, Evidenziazioni::evidenzia(tratti(casella), s, c.selectionEnd(), bgr(colore)));
    c.setPosition(s);
    casella->setTextCursor(c);
}

void RimuoviEvidenziazione(QPlainTextEdit *casella, const QColor &colore, bool tutte)
{
    if (casella->extraSelections().isEmpty())
        return;
    const int riga = casella->verticalScrollBar()->value();
    imposta(casella, Evidenziazioni::rimuovi(tratti(casella), bgr(colore), tutte));
    casella->verticalScrollBar()->setValue(riga);
}

} // namespace ModHighlight
