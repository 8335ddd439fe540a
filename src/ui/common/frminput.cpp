// Text input dialog.
#include "frminput.h"

#include <controls/cvcaption.h>
#include <controls/vqbuttons_h.h>
#include <core/modlanguage.h>
#include <platform/twips.h>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

QRect tw(int x, int y, int w, int h)
{
    return QRect(Twips::toPixelsX(x), Twips::toPixelsY(y), Twips::toPixelsX(w),
                 Twips::toPixelsY(h));
}

} // namespace

frminput::frminput(QWidget *parent)
    : DialogoModale(parent)
{
    m_escAnnulla = false;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The controls' places are those of the 4500 x 2385 twips form; the client area gets
    // that size so that the buttons are whole.
    setFixedSize(Twips::toPixelsX(4500), Twips::toPixelsY(2385));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.25);
    Label1->setFont(f);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setGeometry(tw(180, 150, 4185, 840));

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(tw(150, 1020, 4215, 315));
    Text1->installEventFilter(this);

    CvCaption1 = new CvCaption(this);
    CvCaption1->setObjectName(QStringLiteral("CvCaption1"));
    CvCaption1->setGeometry(tw(180, 1320, 4185, 255));

    CmdAnnulla = new vqButtons_H(
        modLanguage::TestoLingua(QStringLiteral("annulla"), QStringLiteral("operazioni")), this);
    CmdAnnulla->setObjectName(QStringLiteral("CmdAnnulla"));
    CmdAnnulla->setPictureId(2405);
    CmdAnnulla->setGeometry(tw(1560, 1620, 1395, 675));
    CmdOk = new vqButtons_H(QStringLiteral("Ok"), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setPictureId(2406);
    CmdOk->setGeometry(tw(3000, 1620, 1395, 675));

    connect(CmdOk, &vqButtons_H::Click, this, &frminput::conferma);
    connect(CmdAnnulla, &vqButtons_H::Click, this, &frminput::annulla);
}

bool frminput::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Text1 && event->type() == QEvent::KeyRelease) {
        const auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            conferma();
            return true;
        }
    }
    return DialogoModale::eventFilter(watched, event);
}

void frminput::closeEvent(QCloseEvent *event)
{
    // No close box: the window ends only through Ok, Enter or Annulla.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    DialogoModale::closeEvent(event);
}

namespace Principale {

bool InputTesto(const QString &iniziale, const QString &titolo, const QString &domanda,
                QString &risposta, const QString &paginaAiuto, QWidget *owner)
{
    frminput f(owner);
    f.Label1->setText(domanda);
    f.setWindowTitle(titolo);
    f.Text1->setText(iniziale);
    f.Text1->setSelection(0, int(iniziale.size()));
    f.paginahelp = paginaAiuto;
    f.exec();
    if (f.risposta)
        risposta = f.Text1->text();
    return f.risposta;
}

} // namespace Principale
