// Interval editor widget over the interval model.
#include "multiint.h"

#include "campofiltrato.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

MultiInt::MultiInt(QWidget *parent)
    : QWidget(parent)
{
    auto *g = new QGridLayout(this);
    g->setContentsMargins(2, 2, 2, 2);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(2);
    for (int k = 0; k < ModelloIntervalli::kIntervalli; ++k) {
        Riga &r = m_righe[k];
        r.check = new QCheckBox(QString::number(k + 1), this);
        r.check->setObjectName(QStringLiteral("Check1(%1)").arg(k));
        r.lblMin = new QLabel(QStringLiteral("Min"), this);
        r.lblMin->setObjectName(QStringLiteral("Label1(%1)").arg(k));
        r.min = new CampoFiltrato(&ModelloIntervalli::carattereAmmesso, this);
        r.min->setObjectName(QStringLiteral("Text1(%1)").arg(k));
        r.lblMax = new QLabel(QStringLiteral("Max"), this);
        r.lblMax->setObjectName(QStringLiteral("Label2(%1)").arg(k));
        r.max = new CampoFiltrato(&ModelloIntervalli::carattereAmmesso, this);
        r.max->setObjectName(QStringLiteral("Text2(%1)").arg(k));
        for (CampoFiltrato *t : {r.min, r.max}) {
            t->setMaximumWidth(70);
            t->setAlignment(Qt::AlignRight);
        }
        g->addWidget(r.check, k, 0);
        g->addWidget(r.lblMin, k, 1);
        g->addWidget(r.min, k, 2);
        g->addWidget(r.lblMax, k, 3);
        g->addWidget(r.max, k, 4);
        connect(r.check, &QCheckBox::toggled, this, [this, k](bool on) {
            if (m_aggiornamento)
                return;
            leggiTesti();
            m_modello.setAttivo(k + 1, on);
            mostra();
        });
    }
    g->setColumnStretch(5, 1);
    g->setRowStretch(ModelloIntervalli::kIntervalli, 1);
    mostra();
}

QCheckBox *MultiInt::casella(int i) const
{
    return (i >= 1 && i <= ModelloIntervalli::kIntervalli) ? m_righe[i - 1].check : nullptr;
}

CampoFiltrato *MultiInt::testoMin(int i) const
{
    return (i >= 1 && i <= ModelloIntervalli::kIntervalli) ? m_righe[i - 1].min : nullptr;
}

CampoFiltrato *MultiInt::testoMax(int i) const
{
    return (i >= 1 && i <= ModelloIntervalli::kIntervalli) ? m_righe[i - 1].max : nullptr;
}

void MultiInt::leggiTesti()
{
    for (int k = 0; k < ModelloIntervalli::kIntervalli; ++k) {
        m_modello.setTestoMin(k + 1, m_righe[k].min->text());
        m_modello.setTestoMax(k + 1, m_righe[k].max->text());
    }
}

void MultiInt::mostra()
{
    m_aggiornamento = true;
    for (int k = 0; k < ModelloIntervalli::kIntervalli; ++k) {
        const Riga &r = m_righe[k];
        const int i = k + 1;
        r.check->setChecked(m_modello.attivo(i));
        r.check->setVisible(m_modello.casellaVisibile(i));
        const bool testi = m_modello.testiVisibili(i);
        for (QWidget *w : {static_cast<QWidget *>(r.lblMin), static_cast<QWidget *>(r.min),
                           static_cast<QWidget *>(r.lblMax), static_cast<QWidget *>(r.max)})
            w->setVisible(testi);
        if (r.min->text() != m_modello.testoMin(i))
            r.min->setText(m_modello.testoMin(i));
        if (r.max->text() != m_modello.testoMax(i))
            r.max->setText(m_modello.testoMax(i));
    }
    m_aggiornamento = false;
}

double MultiInt::getMin(int i) const
{
    ModelloIntervalli m = m_modello;
    if (i >= 1 && i <= ModelloIntervalli::kIntervalli)
        m.setTestoMin(i, m_righe[i - 1].min->text());
    return m.getMin(i);
}

double MultiInt::getMax(int i) const
{
    ModelloIntervalli m = m_modello;
    if (i >= 1 && i <= ModelloIntervalli::kIntervalli)
        m.setTestoMax(i, m_righe[i - 1].max->text());
    return m.getMax(i);
}

void MultiInt::setMin(int i, double valore)
{
    leggiTesti();
    m_modello.setMin(i, valore);
    mostra();
}

void MultiInt::setMax(int i, double valore)
{
    leggiTesti();
    m_modello.setMax(i, valore);
    mostra();
}

bool MultiInt::Valida()
{
    leggiTesti();
    return m_modello.Valida();
}
