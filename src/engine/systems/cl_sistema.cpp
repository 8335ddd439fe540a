#include "cl_sistema.h"

#include "finestresistemi.h"

#include <core/formazione.h>
#include <core/modlanguage.h>
#include <platform/progress.h>

#include <algorithm>

void cl_sistema::modificato() { salvato = false; }

void cl_sistema::setProprieta(const ProprietaFile &p)
{
    m_proprieta = p;
    modificato();
}

QString cl_sistema::getNomeFile() const
{
    if (!nomeFileSist.isEmpty())
        return nomeFileSist;
    return QLatin1Char('[') + modLanguage::TestoLingua(QStringLiteral("filenonsalv"), QStringLiteral("dialog"))
           + QLatin1Char(']');
}

void cl_sistema::setSvilMatrix(const MatriceSviluppo &s)
{
    m_matrice = s;
    numeroserie = s.righe;
    TestiDaMatrice();
    ConteggiDaMatrice();
}

QString cl_sistema::getStringa(std::int32_t I) const
{
    if (I < 1 || I > m_testi.size())
        return {};
    return m_testi[I - 1];
}

int cl_sistema::getNumero(std::int32_t I, int J) const
{
    return m_matrice.dentro(I, J) ? m_matrice.at(I, J) : 0;
}

int cl_sistema::getNumeroNorm(std::int32_t I, int J) const
{
    return m_matrice.dentro(I, J) ? m_mappa[m_matrice.at(I, J)] : 0;
}

std::optional<int> cl_sistema::NormToReale(int numnorm) const
{
    for (int n = 1; n <= 90; ++n) {
        if (m_mappa[std::size_t(n)] == numnorm)
            return n;
    }
    return std::nullopt;
}

QList<std::int16_t> cl_sistema::getVettore(std::int32_t indiceserie) const
{
    QList<std::int16_t> v(num1max + 1, 0);
    for (int j = 1; j <= num1max; ++j)
        v[j] = std::int16_t(getNumero(indiceserie, j));
    return v;
}

int cl_sistema::getNNSerie(std::int32_t I) const
{
    int n = 0;
    while (n < num1max && getNumero(I, n + 1) != 0)
        ++n;
    return n;
}

bool cl_sistema::ceNumeroInSerie(int numero, std::int32_t nserie) const
{
    for (int j = 1; j <= num1max; ++j) {
        if (getNumero(nserie, j) == numero)
            return true;
    }
    return false;
}

bool cl_sistema::areTheSame(std::int32_t I, std::int32_t J) const
{
    for (int j = 1; j <= num1max; ++j) {
        if (getNumero(I, j) != getNumero(J, j))
            return false;
    }
    return true;
}

int cl_sistema::numeriSerie(std::int32_t I) const
{
    int n = 0;
    for (int j = 1; j <= m_matrice.colonne; ++j)
        n += m_matrice.at(I, j) != 0;
    return n;
}

// ---- Rebuilds --------------------------------------------------------------------------

QString cl_sistema::TestoSerie(std::int32_t i) const
{
    // The whole row: num1max may still be the length from before the edit being recounted.
    QString t;
    const int w = m_matrice.colonne;
    t.reserve(w * 3);
    for (int j = 1; j <= w; ++j) {
        const int d = m_matrice.at(i, j);
        if (d == 0)
            continue;
        if (!t.isEmpty())
            t += QLatin1Char('.');
        t += QLatin1Char(char('0' + d / 10));
        t += QLatin1Char(char('0' + d % 10));
    }
    return t;
}

void cl_sistema::TestiDaMatrice()
{
    m_testi.clear();
    if (numeroserie <= 0)
        return;
    m_testi.reserve(numeroserie);
    for (std::int32_t i = 1; i <= numeroserie; ++i)
        m_testi.append(TestoSerie(i));
}

void cl_sistema::ConteggiDaMatrice()
{
    num1max = 0;
    num1min = 30;
    numeronumeri = 0;
    m_frequenze.fill(0);
    m_mappa.fill(0);
    if (numeroserie <= 0)
        return;
    for (std::int32_t i = 1; i <= numeroserie; ++i) {
        int lunghezza = 0;
        for (int j = 1; j <= m_matrice.colonne; ++j) {
            const int d = m_matrice.at(i, j);
            if (d == 0)
                continue;
            if (m_frequenze[std::size_t(d)] == 0)
                m_mappa[std::size_t(d)] = ++numeronumeri;
            ++m_frequenze[0];
            ++m_frequenze[std::size_t(d)];
            lunghezza = j;
        }
        num1max = std::int16_t(std::max<int>(num1max, lunghezza));
        num1min = std::int16_t(std::min<int>(num1min, lunghezza));
    }
}

void cl_sistema::MatriceDaTesti()
{
    Progress &p = Sistemi::progresso();
    ProgressRun run(p, QString());
    const auto n = std::int32_t(m_testi.size());
    std::vector<QList<std::int16_t>> letti(static_cast<std::size_t>(n));
    int larghezza = 0;
    const std::int32_t passo = std::max<std::int32_t>(std::int32_t(Vb::roundHalfEven(n / 80.0)), 1);
    for (std::int32_t k = 0; k < n; ++k) {
        if ((k + 1) % passo == 0)
            (void)run.step(1, n, k + 1);
        QString t = m_testi[k];
        QList<std::int16_t> numeri;
        if (Principale::LeggiFormazione(t, 25, numeri, 90, false, true))
            letti[std::size_t(k)] = numeri;
        if (!numeri.isEmpty())
            larghezza = std::max<int>(larghezza, numeri[0]);
    }
    m_matrice = MatriceSviluppo(n, larghezza);
    for (std::int32_t k = 0; k < n; ++k) {
        const auto &numeri = letti[std::size_t(k)];
        for (int j = 1; !numeri.isEmpty() && j <= numeri[0]; ++j)
            m_matrice.at(k + 1, j) = std::uint8_t(numeri[j]);
    }
    num1max = std::int16_t(larghezza);
}

void cl_sistema::ricalcola()
{
    TestiDaMatrice();
    ConteggiDaMatrice();
}

void cl_sistema::impostaTesti(const QStringList &testi)
{
    m_testi = testi;
    numeroserie = std::int32_t(testi.size());
    m_matrice = MatriceSviluppo();
    if (numeroserie > 0)
        MatriceDaTesti();
    ConteggiDaMatrice();
}

// ---- Appends ---------------------------------------------------------------------------

void cl_sistema::allarga(int colonne)
{
    if (colonne <= m_matrice.colonne)
        return;
    MatriceSviluppo nuova(m_matrice.righe, colonne);
    for (int i = 1; i <= m_matrice.righe; ++i)
        for (int j = 1; j <= m_matrice.colonne; ++j)
            nuova.at(i, j) = m_matrice.at(i, j);
    m_matrice = std::move(nuova);
}

void cl_sistema::aggiungiNumeri(const QList<std::int16_t> &numeri, bool calcolaStrNum)
{
    const int c = numeri.isEmpty() ? 0 : numeri[0];
    num1max = std::int16_t(std::max<int>(num1max, c));
    num1min = std::int16_t(std::min<int>(num1min, c));
    allarga(std::max<int>(num1max, m_matrice.colonne));
    // The byte block grows by the vector's doubling: one copy per doubling, not per series.
    m_matrice.celle.resize(m_matrice.celle.size() + std::size_t(m_matrice.colonne), 0);
    ++m_matrice.righe;
    numeroserie = m_matrice.righe;
    for (int j = 1; j <= c; ++j)
        m_matrice.at(numeroserie, j) = std::uint8_t(numeri[j]);
    if (calcolaStrNum) {
        TestiDaMatrice();
        ConteggiDaMatrice();
    }
    modificato();
}

bool cl_sistema::addFormazioneSil(const QString &formazione, bool calcolaStrNum)
{
    QString t = formazione;
    QList<std::int16_t> numeri;
    if (!Principale::LeggiFormazione(t, 25, numeri, 90, false, false))
        return false;
    aggiungiNumeri(numeri, calcolaStrNum);
    return true;
}
