// Shared modal dialog behaviour.
#include "dialogomodale.h"

#include <controls/vqbuttons_h.h>
#include <core/modlanguage.h>
#include <platform/larghezzatitolo.h>
#include <platform/twips.h>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>

namespace {

DialogoModale::ApriPagina &apriPagina()
{
    static DialogoModale::ApriPagina apri;
    return apri;
}

} // namespace

DialogoModale::DialogoModale(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

DialogoModale::ApriPagina DialogoModale::impostaApriPagina(ApriPagina apri)
{
    ApriPagina prima = std::move(apriPagina());
    apriPagina() = std::move(apri);
    return prima;
}

void DialogoModale::centra()
{
    // The screen of the owner window, else the screen the dialog is on.
    const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen *s = owner ? owner->screen() : screen();
    if (!s)
        s = QGuiApplication::primaryScreen();
    if (!s)
        return;
    QRect r = frameGeometry();
    r.moveCenter(s->availableGeometry().center());
    move(r.topLeft());
}

void DialogoModale::conferma()
{
    risposta = true;
    hide();
}

void DialogoModale::annulla()
{
    risposta = false;
    hide();
}

void DialogoModale::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        if (apriPagina())
            apriPagina()(paginahelp);
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        if (m_escAnnulla)
            annulla();
        event->accept();
        return;
    }
    // Enter is handled by each dialog (no default button).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void DialogoModale::closeEvent(QCloseEvent *event)
{
    risposta = false;
    QDialog::closeEvent(event);
}

void DialogoModale::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    fissaDimensione();
    if (m_centraAllAvvio && !m_centrato) {
        m_centrato = true;
        centra();
    }
}

void DialogoModale::fissaDimensione()
{
    // A dialog keeps the size it opens at (grown to what its contents need now), wide
    // enough for its caption: no resize handle along its bottom, no caption cut short.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QSize d = size().expandedTo(minimumSizeHint());
    d.setWidth(std::max(d.width(), LarghezzaTitolo::minima(*this)));
    setFixedSize(d);
}

DialogoModale::PulsantiOkAnnulla DialogoModale::aggiungiOkAnnulla(QHBoxLayout *riga)
{
    PulsantiOkAnnulla p;
    p.ok = new vqButtons_H(QStringLiteral("Ok"), this);
    p.ok->setObjectName(QStringLiteral("CmdOk"));
    p.ok->setPictureId(2406);
    p.annulla = new vqButtons_H(
        modLanguage::TestoLingua(QStringLiteral("annulla"), QStringLiteral("operazioni")), this);
    p.annulla->setObjectName(QStringLiteral("CmdAnnulla"));
    p.annulla->setPictureId(2405);
    for (vqButtons_H *b : {p.ok, p.annulla}) {
        b->setFixedSize(Twips::toPixelsX(1395), Twips::toPixelsY(615));
        riga->addWidget(b);
    }
    return p;
}
