#include "cl_quillex.h"

#include "funzioniquillex.h"
#include "membriquillex.h"

#include <core/principale.h>
#include <script/interpreter/errors.h>
#include <stats/boards/cl_tabellone.h>

#include <QTime>

namespace {

const FunzioniQuillex::Elenco &elencoFunzioni()
{
    static const FunzioniQuillex::Elenco e = [] {
        FunzioniQuillex::Elenco x;
        FunzioniQuillex::aggiungiCostanti(x);
        FunzioniQuillex::aggiungiArchivio(x);
        FunzioniQuillex::aggiungiRitardi(x);
        FunzioniQuillex::aggiungiStatistiche(x);
        FunzioniQuillex::aggiungiNumeri(x);
        FunzioniQuillex::aggiungiTesti(x);
        FunzioniQuillex::aggiungiUscita(x);
        FunzioniQuillex::aggiungiGiocate(x);
        FunzioniQuillex::aggiungiGiocateX(x);
        return x;
    }();
    return e;
}

// A trapping member: any failure inside gives the neutral result of its type.
Quillex::HostFunction intrappolata(cl_Quillex &q, FunzioniQuillex::Funzione f, MembriQuillex::Risultato r)
{
    return [&q, f, r](Quillex::HostCall &c) -> Quillex::Value {
        try {
            Quillex::Value v = f(q, c);
            if (c.failed()) {
                c.raise(0);
                return MembriQuillex::neutro(r);
            }
            return v;
        } catch (const Quillex::ScriptError &e) {
            if (e.fatal)
                throw;
            return MembriQuillex::neutro(r);
        } catch (const std::exception &) {
            return MembriQuillex::neutro(r);
        }
    };
}

} // namespace

cl_Quillex::cl_Quillex(int giocoPredefinito) : Quillex::HostObject(QStringLiteral("cl_Quillex"))
{
    const FunzioniQuillex::Elenco &funzioni = elencoFunzioni();
    for (const MembriQuillex::Membro &m : MembriQuillex::tabella()) {
        const QString nome = QString::fromLatin1(m.nome);
        const auto it = funzioni.constFind(nome.toLower());
        if (it == funzioni.constEnd())
            continue; // a member without an implementation is left out
        const FunzioniQuillex::Funzione f = *it;
        Quillex::HostFunction fn;
        if (m.stile == MembriQuillex::Stile::Trappola)
            fn = intrappolata(*this, f, m.risultato);
        else
            fn = [this, f](Quillex::HostCall &c) { return f(*this, c); };
        std::vector<Quillex::HostParam> parametri = MembriQuillex::parametri(m);
        for (Quillex::HostParam &p : parametri)
            if (p.optional && p.name.compare(QLatin1String("tipogioco"), Qt::CaseInsensitive) == 0)
                p.defaultValue = Quillex::Value::integer(std::int16_t(giocoPredefinito));
        addMember(nome, std::move(parametri), std::move(fn));
    }
}

cl_Quillex::~cl_Quillex() = default;

void cl_Quillex::inizializza()
{
    coloreTestoCorrente = 0;
    giocate.inizializza();
    giocateX.inizializza();
    pronostici.azzera();
    inclusioni.svuota();
    m_seminato = false;
    m_arresto.store(false);
    m_matrici = {};
}

const Archivi::MatriceEstrazioni &cl_Quillex::matrice(int gioco)
{
    static const Archivi::MatriceEstrazioni vuota;
    if (gioco < 0 || gioco >= int(m_matrici.size()))
        return vuota;
    CopiaMatrice &c = m_matrici[std::size_t(gioco)];
    const cl_archivio *a = Principale::ArchivioGioco(gioco);
    if (!a)
        return vuota;
    if (c.archivio != a || c.estrazioni != a->NumeroEstrazioni) {
        c.archivio = a;
        c.estrazioni = a->NumeroEstrazioni;
        c.matrice = a->getMatriceEstr();
    }
    return c.matrice;
}

bool cl_Quillex::aggiungiA(Quillex::Engine &engine, const QString &nome)
{
    m_arresto.store(false);
    engine.setStopFlag(&m_arresto);
    // The engine keeps the object alive through a handle that does not own it: the host
    // owns the object and outlives the engine's use of it.
    return engine.addObject(nome, std::shared_ptr<Quillex::HostObject>(this, [](Quillex::HostObject *) {}), true);
}

bool cl_Quillex::addErrore(const QString &messaggio)
{
    if (!m_uscita)
        return false;
    m_uscita->errore(messaggio + QStringLiteral("\r\n"));
    return true;
}

void cl_Quillex::scrivi(const QString &testo, bool grassetto, bool acapo)
{
    if (m_uscita)
        m_uscita->scrivi(acapo ? testo + QStringLiteral("\r\n") : testo, coloreTestoCorrente, grassetto);
}

float cl_Quillex::casuale()
{
    if (!m_seminato) {
        m_generatore.seed(m_seme.value_or(std::uint32_t(QTime::currentTime().msecsSinceStartOfDay())));
        m_seminato = true;
    }
    return float(m_generatore() >> 8) * (1.0f / 16777216.0f); // 24 bits: never 1
}
