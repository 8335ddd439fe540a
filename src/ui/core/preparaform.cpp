#include "preparaform.h"

#include <common/listaimmagini.h>
#include <controls/vqbuttons_h.h>
#include <core/modlanguage.h>
#include <core/stringtable.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

namespace Principale {
namespace {

QString chiave(const QObject &o) { return o.property("Tag").toString(); }

} // namespace

void PreparaForm(QWidget &finestra, bool inAlto)
{
    const ImageList &lista = ImmaginiProgramma::lista();
    auto *cornice = qobject_cast<QMdiSubWindow *>(finestra.parentWidget());
    const QString tag = chiave(finestra);
    if (!tag.isEmpty() && lista.contiene(tag)) {
        finestra.setWindowIcon(lista.immagine(tag));
        if (cornice)
            cornice->setWindowIcon(lista.immagine(tag));
    }
    modCvGraph::BordiPiattiForm(finestra);
    if (inAlto) {
        if (cornice)
            cornice->move(0, 0);
        else if (finestra.isWindow() && finestra.screen())
            finestra.move(finestra.screen()->availableGeometry().topLeft());
        else
            finestra.move(0, 0);
    }
    ImmaginiPulsanti(finestra);
}

void ImmaginiPulsanti(QWidget &finestra)
{
    const ImageList &lista = ImmaginiProgramma::lista();
    for (QPushButton *b : finestra.findChildren<QPushButton *>()) {
        const QString tag = chiave(*b);
        if (tag.isEmpty() || !lista.contiene(tag))
            continue;
        if (auto *v = qobject_cast<vqButtons_H *>(b))
            v->setPicture(lista.immagine(tag));
        else
            b->setIcon(lista.immagine(tag));
    }
}

void ImpostaToolbar(QToolBar &barra)
{
    const ImageList &lista = ImmaginiProgramma::lista();
    for (QAction *a : barra.actions()) {
        if (a->isSeparator())
            continue;
        auto *wa = qobject_cast<QWidgetAction *>(a);
        auto *pulsante = qobject_cast<QToolButton *>(wa ? wa->defaultWidget() : barra.widgetForAction(a));
        QString k = a->property("Key").toString();
        if (k.isEmpty() && pulsante)
            k = pulsante->property("Key").toString();
        if (k.isEmpty() && wa && pulsante)
            k = pulsante->objectName();
        if (k.isEmpty())
            k = a->objectName();
        if (k.isEmpty())
            continue;
        if (lista.contiene(k)) {
            a->setIcon(lista.immagine(k));
            if (wa && pulsante)
                pulsante->setIcon(lista.immagine(k));
        }
        // A tooltip of its own, not the one Qt makes from the text.
        auto senzaSuggerimento = [](const QString &t, const QString &testo) { return t.isEmpty() || t == testo; };
        QString suggerimento;
        if (k == QLatin1String("elabora")) {
            suggerimento = modLanguage::TestoLingua(QStringLiteral("avviaelaborazione"), QStringLiteral("dialog"));
        } else if (k == QLatin1String("tabella")) {
            suggerimento = StringTable::testo(1629, "Stampa, copia, salva i dati della tabella");
        }
        if (suggerimento.isEmpty())
            continue;
        if (wa && pulsante) {
            if (senzaSuggerimento(pulsante->toolTip(), pulsante->text()))
                pulsante->setToolTip(suggerimento);
        } else if (senzaSuggerimento(a->toolTip(), a->iconText())) {
            a->setToolTip(suggerimento);
        }
    }
}

} // namespace Principale

namespace modCvGraph {

void BordiPiattiForm(QWidget &finestra)
{
    auto piatto = [](QFrame *f) {
        f->setFrameShape(QFrame::StyledPanel);
        f->setFrameShadow(QFrame::Plain);
        f->setLineWidth(1);
    };
    for (QAbstractItemView *v : finestra.findChildren<QAbstractItemView *>()) {
        // The grids keep their own frame; lists and tree views get the flat one.
        if (!qobject_cast<QTableView *>(v))
            piatto(v);
    }
    for (QTextEdit *t : finestra.findChildren<QTextEdit *>())
        piatto(t);
    for (QPlainTextEdit *t : finestra.findChildren<QPlainTextEdit *>())
        piatto(t);
}

} // namespace modCvGraph
