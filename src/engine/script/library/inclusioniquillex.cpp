#include "inclusioniquillex.h"

bool InclusioniQuillex::Fallimento::stessoErrore(const Quillex::ScriptErrorInfo &errore) const
{
    return this->errore.number == errore.number && this->errore.description == errore.description
        && this->errore.trappedBefore == errore.trappedBefore;
}

void InclusioniQuillex::svuota()
{
    m_file.clear();
    m_fallimento.reset();
    m_fallimenti = 0;
}

void InclusioniQuillex::aggiungi(int chunk, const QString &file)
{
    m_file.insert(chunk, file);
}

void InclusioniQuillex::caricamentoFallito(const QString &file, const Quillex::ScriptErrorInfo &errore,
                                           int notatiPrima)
{
    const bool giaNotato = m_fallimenti > notatiPrima && m_fallimento && m_fallimento->stessoErrore(errore);
    ++m_fallimenti;
    if (giaNotato)
        return;
    // A line found as the file was read counts in that file; a line met while its code ran
    // counts in the chunk it names, which may be a file included before.
    const QString origine = m_file.value(errore.chunk, file);
    m_fallimento = Fallimento{origine, errore};
}

LuogoErrore InclusioniQuillex::luogo(const Quillex::ScriptErrorInfo &errore, int chunkScript,
                                     int rigaInclusione) const
{
    // The script's line where the error came up: the include statement that failed, or a
    // line of its own code; none when the error came up in other code.
    const bool delloScript = errore.chunk == 0 || errore.chunk == chunkScript;
    const int segnata = rigaInclusione > 0 ? rigaInclusione : (delloScript ? errore.line : 0);
    if (m_fallimento && m_fallimento->stessoErrore(errore))
        return {m_fallimento->file, m_fallimento->errore.line, segnata};
    const QString file = delloScript ? QString() : m_file.value(errore.chunk);
    if (!file.isEmpty())
        return {file, errore.line, segnata};
    return {QString(), rigaInclusione > 0 ? rigaInclusione : errore.line, segnata};
}
