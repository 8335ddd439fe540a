// Date dialog.
#include "frmmonth.h"

#include <common/regoledialoghi.h>
#include <controls/vqbuttons_h.h>
#include <core/modlanguage.h>
#include <platform/twips.h>

#include <QCalendarWidget>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

using RegoleDialoghi::kPrimoAnno;
using RegoleDialoghi::kUltimoAnno;

frmmonth::frmmonth(QWidget *parent)
    : DialogoModale(parent)
{
    setWindowTitle(QStringLiteral("Selezionare la data"));
    auto *v = new QVBoxLayout(this);

    auto *anni = new QHBoxLayout;
    CmdPrecedente = new vqButtons_H(QStringLiteral("<"), this);
    CmdPrecedente->setObjectName(QStringLiteral("CmdPrecedente"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    for (int a = kPrimoAnno; a <= kUltimoAnno; ++a)
        Combo1->addItem(QString::number(a));
    CmdSuccessivo = new vqButtons_H(QStringLiteral(">"), this);
    CmdSuccessivo->setObjectName(QStringLiteral("CmdSuccessivo"));
    for (vqButtons_H *b : {CmdPrecedente, CmdSuccessivo})
        b->setFixedSize(Twips::toPixelsX(450), Twips::toPixelsY(360));
    anni->addStretch(1);
    anni->addWidget(CmdPrecedente);
    anni->addWidget(Combo1);
    anni->addWidget(CmdSuccessivo);
    anni->addStretch(1);
    v->addLayout(anni);

    MonthView1 = new QCalendarWidget(this);
    MonthView1->setObjectName(QStringLiteral("MonthView1"));
    MonthView1->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    MonthView1->setFirstDayOfWeek(Qt::Monday);
    MonthView1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    MonthView1->setGridVisible(true);
    v->addWidget(MonthView1);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    v->addWidget(Label1);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    const PulsantiOkAnnulla okAnnulla = aggiungiOkAnnulla(pulsanti);
    CmdOk = okAnnulla.ok;
    CmdAnnulla = okAnnulla.annulla;
    v->addLayout(pulsanti);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(Combo1, &QComboBox::currentIndexChanged, this, &frmmonth::annoScelto);
    connect(CmdPrecedente, &vqButtons_H::Click, this, [this] {
        if (Combo1->currentIndex() > 0)
            Combo1->setCurrentIndex(Combo1->currentIndex() - 1);
    });
    connect(CmdSuccessivo, &vqButtons_H::Click, this, [this] {
        if (Combo1->currentIndex() < Combo1->count() - 1)
            Combo1->setCurrentIndex(Combo1->currentIndex() + 1);
    });
    connect(MonthView1, &QCalendarWidget::selectionChanged, this, &frmmonth::scrividata);
    connect(CmdOk, &vqButtons_H::Click, this, &frmmonth::conferma);
    connect(CmdAnnulla, &vqButtons_H::Click, this, &frmmonth::annulla);

    // The current year at load.
    const int oggi = qBound(kPrimoAnno, QDate::currentDate().year(), kUltimoAnno);
    Combo1->setCurrentIndex(oggi - kPrimoAnno);
    annoScelto(Combo1->currentIndex());
    scrividata();
}

void frmmonth::annoScelto(int indice)
{
    if (indice < 0)
        return;
    const int anno = kPrimoAnno + indice;
    const QDate prima = MonthView1->selectedDate();
    MonthView1->setDateRange(QDate(anno, 1, 1), QDate(anno, 12, 31));
    // Keep day and month when moving to another year (29 February becomes the 28th).
    if (prima.isValid() && prima.year() != anno) {
        QDate d(anno, prima.month(), 1);
        d = d.addDays(qMin(prima.day(), d.daysInMonth()) - 1);
        MonthView1->setSelectedDate(d);
    }
    MonthView1->setCurrentPage(anno, MonthView1->selectedDate().month());
}

QDate frmmonth::Value() const
{
    return MonthView1->selectedDate();
}

void frmmonth::setValue(const QDate &data)
{
    if (!data.isValid())
        return;
    const int anno = qBound(kPrimoAnno, data.year(), kUltimoAnno);
    if (Combo1->currentIndex() != anno - kPrimoAnno)
        Combo1->setCurrentIndex(anno - kPrimoAnno);
    MonthView1->setSelectedDate(data);
    MonthView1->setCurrentPage(data.year(), data.month());
}

void frmmonth::scrividata()
{
    Label1->setText(RegoleDialoghi::testoDataSelezionata(MonthView1->selectedDate()));
}
