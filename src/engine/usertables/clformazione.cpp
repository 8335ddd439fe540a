#include "clformazione.h"

#include <archives/cl_archivio.h>
#include <core/combinatoria.h>
#include <core/formazione.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <core/testi.h>
#include <core/vicini.h>

#include <cmath>

clFormazione::clFormazione()
{
    m_posizioni.fill(true);
    m_posizioni[0] = false;
    dataultimodata = 0.0;
}

void clFormazione::addNum(int I)
{
    if (I >= 1 && I <= 90)
        m_numeri[std::size_t(I)] = true;
    ++numeronumeri;
}

void clFormazione::addNumFromStr(const QString &s)
{
    QString testo = s;
    QList<std::int16_t> numeri;
    if (!Principale::LeggiFormazione(testo, 90, numeri, 90, false, false))
        return;
    for (qsizetype i = 1; i < numeri.size(); ++i) {
        const std::int16_t n = numeri[i];
        if (n > 0 && n <= 90 && !m_numeri[std::size_t(n)]) {
            m_numeri[std::size_t(n)] = true;
            ++numeronumeri;
        }
    }
}

void clFormazione::esito(int e, bool colpito, double data, int &record)
{
    if (colpito) {
        dataultimo = e;
        dataultimodata = data;
        ur = ritardo;
        if (ritardo > record) {
            record = ritardo;
            datastorico = e;
        }
        ritardo = 0;
    } else {
        ++ritardo;
    }
}

void clFormazione::calcolaStat(int sorte, int ini, int fin, int tipogioco, bool NoestrparzialiRUNITE)
{
    cl_archivio *a = Principale::ArchivioGioco(tipogioco);
    lastRuota = 0;
    LastPos.clear();
    if (!a)
        return;
    if (ini == 0)
        ini = a->iniric;
    if (fin == 0)
        fin = a->finric;
    ritardo = 0;
    frequenza = 0;
    int record = -1;
    datastorico = 0;
    dataultimo = 0;
    dataultimodata = kNessunaData;
    ur = 0;
    long long contate = 0;
    double somma = 0.0;

    auto testoPosizioni = [](const std::array<bool, 23> &segnate) {
        QString t;
        for (int p = 1; p <= 22; ++p)
            if (segnate[std::size_t(p)])
                t += QString::number(p) + QLatin1Char(' ');
        return t;
    };

    if (tipogioco == 0) {
        const Archivi::MatriceEstrazioni &m = a->matriceEstr();
        auto M = [&](int e, int r, int p) -> int {
            if (e < 1 || e > m.estrazioni())
                return 0;
            return m.at(e, r, p);
        };
        for (int e = ini; e <= fin; ++e) {
            if (!a->getEstrProc(e))
                continue;
            bool passa;
            if (!NoestrparzialiRUNITE) {
                passa = false;
                for (int r = 1; r <= 11 && !passa; ++r)
                    if (m_ruote[std::size_t(r)] && M(e, r, 1) != 0)
                        passa = true;
            } else {
                passa = true;
                for (int r = 1; r <= 11 && passa; ++r)
                    if (m_ruote[std::size_t(r)] && M(e, r, 1) == 0)
                        passa = false;
            }
            if (!passa)
                continue;
            ++contate;
            bool colpito = false;
            for (int r = 1; r <= 11; ++r) {
                if (!m_ruote[std::size_t(r)] || M(e, r, 1) == 0)
                    continue;
                std::array<bool, 23> segnate{};
                if (sorte != 11) {
                    int k = 0;
                    for (int p = 1; p <= 5; ++p) {
                        if (m_posizioni[std::size_t(p)] && contiene(M(e, r, p))) {
                            ++k;
                            segnate[std::size_t(p)] = true;
                        }
                    }
                    if (k >= sorte) {
                        somma += Principale::Combinazioni(k, sorte);
                        lastRuota = r;
                        LastPos = testoPosizioni(segnate);
                        colpito = true;
                    }
                } else {
                    int c = 0;
                    for (int p = 1; p <= 5; ++p) {
                        const int x = M(e, r, p);
                        if (!m_posizioni[std::size_t(p)] || !contiene(x))
                            continue;
                        for (int q = 1; q <= 5; ++q) {
                            if (q == p || !m_posizioni[std::size_t(q)])
                                continue;
                            const int b = M(e, r, q);
                            if (contiene(b))
                                continue;
                            const int sotto = Principale::VicinoSotto(b);
                            const int sopra = Principale::VicinoSopra(b);
                            if (contiene(sotto) && sotto != x) {
                                ++c;
                                segnate[std::size_t(p)] = segnate[std::size_t(q)] = true;
                            }
                            if (contiene(sopra) && sopra != x) {
                                ++c;
                                segnate[std::size_t(p)] = segnate[std::size_t(q)] = true;
                            }
                        }
                    }
                    if (c >= 1) {
                        somma += c;
                        lastRuota = r;
                        LastPos = testoPosizioni(segnate);
                        colpito = true;
                    }
                }
            }
            esito(e, colpito, colpito ? a->getData(e) : 0.0, record);
        }
    } else {
        const int P = a->getNE() + a->getNB() + a->getNX();
        for (int e = ini; e <= fin; ++e) {
            if (!a->getEstrProc(e))
                continue;
            ++contate;
            int k = 0;
            std::array<bool, 23> segnate{};
            for (int p = 1; p <= P && p <= 22; ++p) {
                if (!m_posizioni[std::size_t(p)])
                    continue;
                const int n = a->getEstratto(e, p);
                if (n == 0)
                    break;
                if (contiene(n)) {
                    ++k;
                    segnate[std::size_t(p)] = true;
                }
            }
            const bool colpito = tipogioco == 2 ? k == sorte : k >= sorte;
            if (colpito) {
                LastPos = testoPosizioni(segnate);
                somma += Principale::Combinazioni(k, sorte);
            }
            esito(e, colpito, colpito ? a->getData(e) : 0.0, record);
        }
    }
    frequenza = std::llround(somma);
    ics = contate > 0 ? double(ritardo) / double(contate) * double(frequenza) : 0.0;
    storico = (record < 0 ? 0 : record) + Principale::RitStorico();
}

void clFormazione::copiaruotesel()
{
    cl_archivio *lotto = Principale::ArchivioGioco(0);
    for (int r = 1; r <= 11; ++r)
        m_ruote[std::size_t(r)] = lotto && lotto->getRuotaSel(r);
}

int clFormazione::getNumero(int pos) const
{
    int conta = 0;
    for (int n = 1; n <= 90; ++n) {
        if (m_numeri[std::size_t(n)] && ++conta == pos)
            return n;
    }
    return 0;
}

bool clFormazione::getStatoRuota(int r) const
{
    return r >= 1 && r <= 11 && m_ruote[std::size_t(r)];
}

QString clFormazione::getStrNumeri() const
{
    QList<bool> flags;
    flags.reserve(91);
    for (int n = 0; n <= 90; ++n)
        flags << m_numeri[std::size_t(n)];
    return Principale::StringaSelezionati(flags);
}

void clFormazione::Reset()
{
    ritardo = 0;
    frequenza = 0;
    storico = 0;
    datastorico = 0;
    dataultimo = 0;
    dataultimodata = kNessunaData;
    m_numeri.fill(false);
    m_ruote.fill(false);
    numeronumeri = 0;
    m_posizioni.fill(true);
    m_posizioni[0] = false;
}

void clFormazione::setPosizione(int I, bool attiva)
{
    if (I >= 1 && I <= 22)
        m_posizioni[std::size_t(I)] = attiva;
}

void clFormazione::setRuota(int r, bool valore)
{
    if (r >= 1 && r <= 11)
        m_ruote[std::size_t(r)] = valore;
}

void clFormazione::setRuoteDaStr(const QString &stringaruote)
{
    m_ruote.fill(false);
    for (int r = 1; r <= 11; ++r)
        if (stringaruote.contains(Principale::SiglaRuota(r), Qt::CaseSensitive))
            m_ruote[std::size_t(r)] = true;
    if (stringaruote.contains(QStringLiteral("Tu"), Qt::CaseSensitive))
        for (int r = 1; r <= 10; ++r)
            m_ruote[std::size_t(r)] = true;
}
