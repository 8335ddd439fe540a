// Number-grid selection: flags, counts, texts and the formation reading.
#include "selezionenumeri.h"

#include <core/formazione.h>

#include <QStringList>

int SelezioneNumeri::NumeriDelGioco(int gioco)
{
    switch (gioco) {
    case 4: return 40;
    case 5: return 50;
    case 6: return 20;
    case 7: return 55;
    default: return 90;
    }
}

void SelezioneNumeri::setGioco(int gioco)
{
    setNumeri(NumeriDelGioco(gioco));
}

void SelezioneNumeri::setNumeri(int n)
{
    m_n = qBound(1, n, kMassimo);
    for (int i = m_n + 1; i <= kMassimo; ++i)
        m_sel[i] = false;
}

bool SelezioneNumeri::getNumero(int i) const
{
    return i >= 1 && i <= kMassimo && m_sel[i];
}

bool SelezioneNumeri::setNumero(int i, bool valore)
{
    if (i < 1 || i > m_n)
        return false;
    m_sel[i] = valore;
    return true;
}

bool SelezioneNumeri::inverti(int i)
{
    return setNumero(i, !getNumero(i));
}

void SelezioneNumeri::selTutti()
{
    for (int i = 1; i <= m_n; ++i)
        m_sel[i] = true;
}

void SelezioneNumeri::Reset()
{
    m_sel.fill(false);
}

int SelezioneNumeri::contaSel() const
{
    int n = 0;
    for (int i = 1; i <= kMassimo; ++i)
        n += m_sel[i] ? 1 : 0;
    return n;
}

QString SelezioneNumeri::getStrNums() const
{
    QStringList parti;
    for (int i = 1; i <= kMassimo; ++i) {
        if (m_sel[i])
            parti << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    }
    return parti.join(QLatin1Char('.'));
}

bool SelezioneNumeri::setNumsbyStr(QString &testo, bool silenzioso)
{
    QList<std::int16_t> numeri;
    if (!Principale::LeggiFormazione(testo, m_n, numeri, m_n, false, silenzioso))
        return false;
    Reset();
    for (int i = 1; i <= numeri.value(0); ++i)
        setNumero(numeri.value(i), true);
    return true;
}

bool SelezioneNumeri::aggiungiFormazioni(const QString &testo, bool silenzioso)
{
    if (testo.isEmpty())
        return true;
    bool letta = false;
    const QStringList gruppi = testo.split(QLatin1Char(';'));
    for (QString g : gruppi) {
        QList<std::int16_t> numeri;
        if (!Principale::LeggiFormazione(g, m_n, numeri, m_n, false, silenzioso))
            continue;
        letta = true;
        for (int i = 1; i <= numeri.value(0); ++i)
            setNumero(numeri.value(i), true);
    }
    return letta;
}

bool SelezioneNumeri::completa(int primo, int passo, int quanti) const
{
    bool almenoUno = false;
    for (int k = 0; k < quanti; ++k) {
        const int i = primo + k * passo;
        if (i > m_n)
            break;
        almenoUno = true;
        if (!m_sel[i])
            return false;
    }
    return almenoUno;
}

bool SelezioneNumeri::rigaCompleta(int r) const
{
    return r >= 0 && r <= 8 && completa(r * 10 + 1, 1, 10);
}

bool SelezioneNumeri::colonnaCompleta(int c) const
{
    return c >= 1 && c <= 10 && completa(c, 10, 9);
}
