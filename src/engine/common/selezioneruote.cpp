// Wheel ticks and their texts.
#include "selezioneruote.h"

#include <core/nomi.h>

#include <QStringList>

bool SelezioneRuote::ruota(int w) const
{
    return w >= 1 && w <= kRuote && m_sel[w];
}

void SelezioneRuote::setRuota(int w, bool valore)
{
    if (w >= 1 && w <= kRuote)
        m_sel[w] = valore;
}

int SelezioneRuote::SelCount() const
{
    int n = 0;
    for (int w = 1; w <= kRuote; ++w)
        n += m_sel[w] ? 1 : 0;
    return n;
}

void SelezioneRuote::selTutte(bool valore)
{
    for (int w = 1; w <= 10; ++w)
        m_sel[w] = valore;
}

void SelezioneRuote::getVettoreSel(QList<bool> &vettRuote) const
{
    if (vettRuote.size() < kRuote + 1)
        vettRuote.resize(kRuote + 1, false);
    for (int w = 1; w <= kRuote; ++w)
        vettRuote[w] = m_sel[w];
}

void SelezioneRuote::copiaSel(const QList<bool> &vettRuoteIn)
{
    for (int w = 1; w <= kRuote; ++w)
        m_sel[w] = vettRuoteIn.value(w, false);
}

QString SelezioneRuote::getStringaRuote() const
{
    QStringList parti;
    for (int w = 1; w <= kRuote; ++w) {
        if (m_sel[w])
            parti << Principale::SiglaRuota(w);
    }
    return parti.join(QLatin1Char('.'));
}
