#include "clcombinatorer.h"

#include <core/nomi.h>

void clCombinatoreR::setRuota(int r, bool valore)
{
    if (r >= 1 && r <= 11)
        m_disponibili[std::size_t(r)] = valore;
}

QString clCombinatoreR::getStrRuote() const
{
    QString t;
    for (int w = 1; w <= 11; ++w)
        if (m_combinazione[std::size_t(w)])
            t += Principale::SiglaRuota(w) + QLatin1Char('.');
    t.chop(1);
    return t;
}

void clCombinatoreR::impostatutte()
{
    for (int w = 1; w <= ultima(); ++w)
        m_disponibili[std::size_t(w)] = true;
}

// finito when no member can move to a later free available wheel.
void clCombinatoreR::verificaFine()
{
    finito = true;
    for (int w = 1; w <= ultima(); ++w) {
        if (!m_combinazione[std::size_t(w)])
            continue;
        for (int v = w + 1; v <= ultima(); ++v)
            if (m_disponibili[std::size_t(v)] && !m_combinazione[std::size_t(v)]) {
                finito = false;
                return;
            }
    }
}

void clCombinatoreR::doFirst()
{
    finito = false;
    m_combinazione.fill(false);
    int conta = 0;
    for (int w = 1; w <= ultima(); ++w) {
        if (!m_disponibili[std::size_t(w)])
            continue;
        m_combinazione[std::size_t(w)] = true;
        if (++conta == nruotecomb)
            break;
    }
    verificaFine();
}

void clCombinatoreR::doNext()
{
    for (int i = ultima(); i >= 1; --i)
        if (m_disponibili[std::size_t(i)] && m_combinazione[std::size_t(i)] && avanzaRuota(i))
            break;
    verificaFine();
}

bool clCombinatoreR::avanzaRuota(int i)
{
    int j = i + 1;
    while (j <= ultima() && !m_disponibili[std::size_t(j)])
        ++j;
    if (j > ultima() || m_combinazione[std::size_t(j)])
        return false;
    m_combinazione[std::size_t(j)] = true;
    m_combinazione[std::size_t(i)] = false;
    for (int k = j + 1; k <= 11; ++k)
        m_combinazione[std::size_t(k)] = false;
    int conta = 0;
    for (int w = 1; w <= j; ++w)
        conta += m_combinazione[std::size_t(w)] ? 1 : 0;
    for (int k = j + 1; k <= ultima() && conta != nruotecomb; ++k)
        if (m_disponibili[std::size_t(k)]) {
            m_combinazione[std::size_t(k)] = true;
            ++conta;
        }
    return true;
}
