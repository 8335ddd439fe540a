#include "frmoptnota.h"

#include <platform/colorevb.h>
#include <controls/vqbuttons_h.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <platform/vbnumerics.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

frmoptNota::frmoptNota(QWidget *parent) : DialogoModale(parent)
{
    setObjectName(QStringLiteral("frmoptNota"));
    setWindowTitle(QStringLiteral("Opzioni nota"));
    paginahelp = QStringLiteral("guida-in-linea-cerulvane/utility/note-sul-desktop-222");

    auto *v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QStringLiteral("Titolo"), this));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    v->addWidget(Text1);
    v->addWidget(new QLabel(QStringLiteral("Indirizzo Internet da aprire su doppio click"), this));
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    v->addWidget(Text2);

    chkallarme = new QCheckBox(QStringLiteral("Attiva allarme"), this);
    chkallarme->setObjectName(QStringLiteral("chkallarme"));
    v->addWidget(chkallarme);
    v->addWidget(new QLabel(QStringLiteral("Ora di allarme"), this));
    auto *ora = new QHBoxLayout;
    DTPicker1 = new QDateEdit(this);
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1->setCalendarPopup(true);
    DTPicker1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DTPicker2 = new QTimeEdit(this);
    DTPicker2->setObjectName(QStringLiteral("DTPicker2"));
    DTPicker2->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    ora->addWidget(DTPicker1, 1);
    ora->addWidget(DTPicker2, 1);
    v->addLayout(ora);

    auto *col = new QHBoxLayout;
    col->addWidget(new QLabel(QStringLiteral("Colore sfondo"), this));
    CmdColoreSfondo = new QPushButton(this);
    CmdColoreSfondo->setObjectName(QStringLiteral("CmdColoreSfondo"));
    CmdColoreSfondo->setFixedSize(60, 24);
    col->addWidget(CmdColoreSfondo);
    col->addStretch(1);
    v->addLayout(col);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    CmdSalva = new vqButtons_H(QStringLiteral("Salva"), this);
    CmdSalva->setObjectName(QStringLiteral("CmdSalva"));
    CmdSalva->setPictureId(2406);
    CmdAnnulla = new vqButtons_H(modLanguage::TestoLingua(QStringLiteral("annulla"), QStringLiteral("operazioni")), this);
    CmdAnnulla->setObjectName(QStringLiteral("CmdAnnulla"));
    CmdAnnulla->setPictureId(2405);
    for (vqButtons_H *b : {CmdSalva, CmdAnnulla})
        b->setMinimumSize(95, 40);
    pulsanti->addWidget(CmdSalva);
    pulsanti->addWidget(CmdAnnulla);
    v->addSpacing(6);
    v->addLayout(pulsanti);
    setMinimumWidth(340);

    connect(CmdSalva, &vqButtons_H::Click, this, &frmoptNota::conferma);
    connect(CmdAnnulla, &vqButtons_H::Click, this, &frmoptNota::annulla);
    connect(CmdColoreSfondo, &QPushButton::clicked, this, [this] {
        // The colour dialog starts on the button's colour; Ok makes the choice the button's.
        auto c = std::uint32_t(m_colore);
        if (!modCvDialog::ScegliColore(c, true, true, false, this))
            return;
        m_colore = std::int32_t(c);
        impostaColore(m_colore);
    });
}

std::int32_t frmoptNota::colore() const { return m_colore; }

void frmoptNota::impostaColore(std::int32_t colore)
{
    m_colore = colore;
    const QColor c = ColoreVb(std::uint32_t(colore));
    QPalette p = CmdColoreSfondo->palette();
    p.setColor(CmdColoreSfondo->backgroundRole(), c);
    CmdColoreSfondo->setPalette(p);
    CmdColoreSfondo->setAutoFillBackground(true);
    // The style may paint the button over its palette: the colour is also the sheet's.
    CmdColoreSfondo->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid #606060;").arg(c.name()));
}

double frmoptNota::dataAllarme() const
{
    return Vb::fromDateTime(QDateTime(DTPicker1->date(), DTPicker2->time()));
}

void frmoptNota::impostaDataAllarme(double data)
{
    const QDateTime dt = Vb::toDateTime(data);
    DTPicker1->setDate(dt.date());
    // Whole seconds: the picker shows hours, minutes and seconds.
    const QTime t = dt.time();
    DTPicker2->setTime(QTime(t.hour(), t.minute(), t.second()));
}
