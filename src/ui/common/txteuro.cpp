// Euro box widget over the euro-amount rules.
#include "txteuro.h"

#include <common/importoeuro.h>

#include <QKeyEvent>

txteuro::txteuro(QWidget *parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Flat edge; white when enabled, grey RGB(222,222,222) when disabled.
    setStyleSheet(QStringLiteral(
        "txteuro { border: 1px solid rgb(128,128,128); background: white; padding: 0 2px; }"
        "txteuro:disabled { background: rgb(222,222,222); color: black; }"));
    // Pasted text keeps only what could be typed (and the grouping dots of money text).
    connect(this, &QLineEdit::textEdited, this, [this](const QString &t) {
        QString pulito;
        for (QChar c : t) {
            if (ImportoEuro::carattereAmmesso(c) || c == QLatin1Char('.'))
                pulito += c;
        }
        if (pulito != t)
            setText(pulito);
    });
}

Vb::Currency txteuro::valore() const
{
    return ImportoEuro::valore(text());
}

void txteuro::setValore(Vb::Currency valore)
{
    setText(ImportoEuro::testo(valore));
}

void txteuro::seleztutto()
{
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

void txteuro::conferma()
{
    setText(ImportoEuro::testoArrotondato(text()));
    emit Change();
}

void txteuro::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        conferma();
        event->accept();
        return;
    }
    const QString t = event->text();
    const bool controllo = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (!controllo && t.size() == 1 && t[0].isPrint() && !ImportoEuro::carattereAmmesso(t[0])) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void txteuro::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    if (isEnabled())
        conferma();
}

void txteuro::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    conferma();
}
