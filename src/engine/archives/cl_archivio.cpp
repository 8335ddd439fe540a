#include "cl_archivio.h"

namespace Archivi {

MatriceEstrazioni::MatriceEstrazioni(int estrazioni, int ruote, int primaPosizione, int ultimaPosizione)
    : m_estrazioni(std::max(0, estrazioni)), m_ruote(std::max(0, ruote)), m_prima(primaPosizione),
      m_ultima(ultimaPosizione)
{
    const int posizioni = std::max(0, m_ultima - m_prima + 1);
    m_larghezza = posizioni * std::max(1, m_ruote);
    // Row 0 is kept (and stays 0) so that draw d is row d.
    m_dati.assign(std::size_t(m_estrazioni + 1) * std::size_t(m_larghezza), 0);
}

int MatriceEstrazioni::cella(int estrazione, int ruota, int posizione) const
{
    if (estrazione < 1 || estrazione > m_estrazioni || posizione < m_prima || posizione > m_ultima)
        return -1;
    const int posizioni = m_ultima - m_prima + 1;
    int c = posizione - m_prima;
    if (m_ruote > 0) {
        if (ruota < 1 || ruota > m_ruote)
            return -1;
        c += (ruota - 1) * posizioni;
    }
    return estrazione * m_larghezza + c;
}

std::uint8_t MatriceEstrazioni::at(int estrazione, int posizione) const
{
    if (m_ruote > 0)
        return 0;
    const int c = cella(estrazione, 0, posizione);
    return c < 0 ? 0 : m_dati[std::size_t(c)];
}

void MatriceEstrazioni::set(int estrazione, int posizione, std::uint8_t numero)
{
    if (m_ruote > 0)
        return;
    const int c = cella(estrazione, 0, posizione);
    if (c >= 0)
        m_dati[std::size_t(c)] = numero;
}

std::uint8_t MatriceEstrazioni::at(int estrazione, int ruota, int posizione) const
{
    if (m_ruote == 0)
        return 0;
    const int c = cella(estrazione, ruota, posizione);
    return c < 0 ? 0 : m_dati[std::size_t(c)];
}

void MatriceEstrazioni::set(int estrazione, int ruota, int posizione, std::uint8_t numero)
{
    if (m_ruote == 0)
        return;
    const int c = cella(estrazione, ruota, posizione);
    if (c >= 0)
        m_dati[std::size_t(c)] = numero;
}

const std::uint8_t *MatriceEstrazioni::riga(int estrazione) const
{
    if (estrazione < 1 || estrazione > m_estrazioni)
        return nullptr;
    return m_dati.data() + std::size_t(estrazione) * std::size_t(m_larghezza);
}

std::uint8_t *MatriceEstrazioni::riga(int estrazione)
{
    if (estrazione < 1 || estrazione > m_estrazioni)
        return nullptr;
    return m_dati.data() + std::size_t(estrazione) * std::size_t(m_larghezza);
}

namespace {
FinestreArchivio &gestori()
{
    static FinestreArchivio f;
    return f;
}
} // namespace

void impostaFinestre(const FinestreArchivio &finestre) { gestori() = finestre; }
const FinestreArchivio &finestre() { return gestori(); }

} // namespace Archivi

QString cl_archivio::stringaEstremi(int ini, int fin, bool n_estr) const
{
    return stringaEstremi(&ini, &fin, n_estr);
}

QString cl_archivio::stringaEstremi(int *ini, int *fin, bool n_estr) const
{
    int i = ini ? *ini : 0;
    int f = fin ? *fin : 0;
    if (i == 0)
        i = iniric;
    if (f == 0)
        f = finric;
    if (ini)
        *ini = i;
    if (fin)
        *fin = f;
    QString t = QStringLiteral("Da ") + DataLunga(i) + QStringLiteral(" [") + QString::number(i) +
                QStringLiteral("] a ") + DataLunga(f) + QStringLiteral(" [") + QString::number(f) +
                QStringLiteral("]");
    if (n_estr)
        t += QStringLiteral(" (") + QString::number(f - i + 1) + QStringLiteral(" estrazioni)");
    return t;
}

namespace {
using Modifica = Archivi::FinestreArchivio::Modifica;
bool modifica(cl_archivio &a, Modifica m, int estr)
{
    const auto &f = Archivi::finestre().modifica;
    return f ? f(a, m, estr) : false;
}
} // namespace

bool cl_archivio::mostraParametri(int pannello)
{
    const auto &f = Archivi::finestre().mostraParametri;
    return f ? f(*this, pannello) : false;
}

bool cl_archivio::inserisciEstrazione(bool fondo, int puntodiinser, bool incolla)
{
    const auto &f = Archivi::finestre().inserisciEstrazione;
    return f ? f(*this, fondo, puntodiinser, incolla) : false;
}

bool cl_archivio::addEstrazione(int dopoestr, bool incolla, bool silente)
{
    const auto &f = Archivi::finestre().addEstrazione;
    return f ? f(*this, dopoestr, incolla, silente) : false;
}

bool cl_archivio::editEstrazione(int estr)
{
    const auto &f = Archivi::finestre().editEstrazione;
    return f ? f(*this, estr) : false;
}

bool cl_archivio::CancEstrazione(int r) { return modifica(*this, Modifica::CancEstrazione, r); }
bool cl_archivio::MoveUp(int n_estr) { return modifica(*this, Modifica::MoveUp, n_estr); }
bool cl_archivio::MoveDown(int n_estr) { return modifica(*this, Modifica::MoveDown, n_estr); }
bool cl_archivio::eliminaEstr(int estr) { return modifica(*this, Modifica::eliminaEstr, estr); }
bool cl_archivio::scambiaEstr() { return modifica(*this, Modifica::scambiaEstr, 0); }
bool cl_archivio::spostaEstr() { return modifica(*this, Modifica::spostaEstr, 0); }
