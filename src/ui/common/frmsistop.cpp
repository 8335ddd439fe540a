// Generic option dialog.
#include "frmsistop.h"

#include <common/regoledialoghi.h>
#include <controls/vqbuttons_h.h>
#include <core/modlanguage.h>
#include <platform/twips.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace {

QRect twSistop(int x, int y, int w, int h)
{
    return QRect(Twips::toPixelsX(x), Twips::toPixelsY(y), Twips::toPixelsX(w),
                 Twips::toPixelsY(h));
}

} // namespace

frmSistOp::frmSistOp(QWidget *parent)
    : DialogoModale(parent)
{
    setWindowTitle(QStringLiteral("Operazioni tra Sistemi"));
    setFixedSize(Twips::toPixelsX(6000), Twips::toPixelsY(4200));

    Label1 = new QLabel(QStringLiteral(
        "Selezionare il tipo di operazione che si desidera effettuare tra le combinazioni del "
        "sistema attuale e quelle di un sistema presente su disco."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setGeometry(twSistop(180, 120, 5640, 900));

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(twSistop(180, 1080, 5640, 420));

    lblcombo2 = new QLabel(this);
    lblcombo2->setObjectName(QStringLiteral("lblcombo2"));
    lblcombo2->setGeometry(twSistop(180, 1680, 2800, 315));
    lblcombo2->hide();
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setGeometry(twSistop(3060, 1620, 1500, 360));
    Combo2->hide();

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twSistop(180, 1620, 5640, 330));
    Text1->hide();

    for (int i = 0; i < 2; ++i) {
        auto *s = new QSlider(Qt::Horizontal, this);
        s->setObjectName(QStringLiteral("Slider1(%1)").arg(i));
        s->setGeometry(twSistop(180, 2040 + i * 420, 5640, 360));
        s->setRange(1, 1);
        s->hide();
        connect(s, &QSlider::valueChanged, this, [this, i](int v) { cursoreMosso(i, v); });
        Slider1[i] = s;
    }
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(twSistop(180, 2880, 5640, 285));
    Label2->hide();

    CmdOk = new vqButtons_H(QStringLiteral("Ok"), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setPictureId(2406);
    CmdOk->setGeometry(twSistop(2940, 3360, 1395, 615));
    CmdAnnulla = new vqButtons_H(
        modLanguage::TestoLingua(QStringLiteral("annulla"), QStringLiteral("operazioni")), this);
    CmdAnnulla->setObjectName(QStringLiteral("CmdAnnulla"));
    CmdAnnulla->setPictureId(2405);
    CmdAnnulla->setGeometry(twSistop(4425, 3360, 1395, 615));
    connect(CmdOk, &vqButtons_H::Click, this, &frmSistOp::conferma);
    connect(CmdAnnulla, &vqButtons_H::Click, this, &frmSistOp::annulla);
}

void frmSistOp::mostraCursori(bool visibile)
{
    Slider1[0]->setVisible(visibile);
    Slider1[1]->setVisible(visibile);
    Label2->setVisible(visibile);
}

void frmSistOp::impostaCursori(int minimo, int massimo, int primo, int secondo)
{
    m_cursori = true;
    for (QSlider *s : Slider1)
        s->setRange(minimo, massimo);
    Slider1[0]->setValue(primo);
    Slider1[1]->setValue(secondo);
    m_cursori = false;
    cursoreMosso(0, Slider1[0]->value());
}

void frmSistOp::cursoreMosso(int indice, int valore)
{
    if (m_cursori)
        return;
    m_cursori = true;
    const auto [primo, secondo] = RegoleDialoghi::cursoriColonne(
        indice, valore, Slider1[0]->value(), Slider1[1]->value());
    Slider1[0]->setValue(primo);
    Slider1[1]->setValue(secondo);
    Label2->setText(RegoleDialoghi::testoColonne(Slider1[0]->value(), Slider1[1]->value()));
    m_cursori = false;
}
