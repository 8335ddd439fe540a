// Wheel selector widget over the wheel-ticks model.
#include "selezruote.h"

#include <common/selezioneruote.h>
#include <core/nomi.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>

SelezRuote::SelezRuote(QWidget *parent)
    : QWidget(parent)
{
    auto *griglia = new QGridLayout(this);
    griglia->setContentsMargins(4, 4, 4, 4);
    griglia->setHorizontalSpacing(8);
    griglia->setVerticalSpacing(2);
    for (int i = 0; i < 11; ++i) {
        auto *c = new QCheckBox(Principale::NomeRuota(i + 1), this);
        c->setObjectName(QStringLiteral("Check1(%1)").arg(i));
        m_caselle[i] = c;
        griglia->addWidget(c, i % 6, i / 6);
        connect(c, &QCheckBox::toggled, this, [this, i] { emit Click(i); });
    }
    m_tutte = new QPushButton(QStringLiteral("Tutte"), this);
    m_tutte->setObjectName(QStringLiteral("CmdTutte"));
    m_nessuna = new QPushButton(QStringLiteral("Nessuna"), this);
    m_nessuna->setObjectName(QStringLiteral("CmdNessuna"));
    for (QPushButton *b : {m_tutte, m_nessuna})
        b->setAutoDefault(false);
    griglia->addWidget(m_tutte, 7, 0);
    griglia->addWidget(m_nessuna, 7, 1);
    connect(m_tutte, &QPushButton::clicked, this, [this] {
        selTutte(true);
        emit clickTutte();
    });
    connect(m_nessuna, &QPushButton::clicked, this, [this] {
        selTutte(false);
        emit clickNess();
    });
}

QCheckBox *SelezRuote::casella(int indice) const
{
    return (indice >= 0 && indice < 11) ? m_caselle[indice] : nullptr;
}

bool SelezRuote::Selected(int indice) const
{
    const QCheckBox *c = casella(indice);
    return c && c->isChecked();
}

void SelezRuote::setSelected(int indice, bool valore)
{
    if (QCheckBox *c = casella(indice))
        c->setChecked(valore);
}

int SelezRuote::SelCount(bool soloclassiche) const
{
    Q_UNUSED(soloclassiche);
    int n = 0;
    for (const QCheckBox *c : m_caselle)
        n += c->isChecked() ? 1 : 0;
    return n;
}

void SelezRuote::selTutte(bool valore)
{
    for (int i = 0; i < 10; ++i)
        m_caselle[i]->setChecked(valore);
}

void SelezRuote::getVettoreSel(QList<bool> &vettRuote) const
{
    SelezioneRuote m;
    for (int i = 0; i < 11; ++i)
        m.setRuota(i + 1, m_caselle[i]->isChecked());
    m.getVettoreSel(vettRuote);
}

void SelezRuote::copiaSel(const QList<bool> &vettRuoteIn)
{
    for (int i = 0; i < 11; ++i)
        m_caselle[i]->setChecked(vettRuoteIn.value(i + 1, false));
}

QString SelezRuote::getStringaRuote() const
{
    SelezioneRuote m;
    for (int i = 0; i < 11; ++i)
        m.setRuota(i + 1, m_caselle[i]->isChecked());
    return m.getStringaRuote();
}
