// Filtered text box: refused characters never reach the text.
#include "campofiltrato.h"

#include <QKeyEvent>

CampoFiltrato::CampoFiltrato(Filtro filtro, QWidget *parent)
    : QLineEdit(parent)
    , m_filtro(std::move(filtro))
{
    // Pasted or dropped text: drop the refused characters.
    connect(this, &QLineEdit::textEdited, this, [this](const QString &t) {
        QString pulito;
        for (QChar c : t) {
            if (m_filtro(c))
                pulito += c;
        }
        if (pulito != t) {
            const int pos = cursorPosition() - int(t.size() - pulito.size());
            setText(pulito);
            setCursorPosition(qMax(0, pos));
        }
    });
}

void CampoFiltrato::keyPressEvent(QKeyEvent *event)
{
    const QString t = event->text();
    const bool controllo = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (!controllo && t.size() == 1 && t[0].isPrint() && !m_filtro(t[0])) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
