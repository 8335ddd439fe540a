// Shared by the filter tests: the dialogs answered from queues instead of the user, the
// messages captured, an invariant checker of the filter tree, and a condition open on every
// position with no interval set.
#pragma once

#include <core/avvisi.h>
#include <filter/cl_filtro.h>

#include <QStringList>

#include <deque>
#include <functional>
#include <string>

namespace filtroprove {

// A condition of the kind, active on every position, its intervals and recoveries unset.
inline CondizioneFiltro condizioneAperta(int tipo)
{
    CondizioneFiltro c;
    c.NomeCondizione = QStringLiteral("Condizione %1").arg(tipo);
    c.TipoCondizione = std::int16_t(tipo);
    c.CondizioneAttiva = true;
    for (int i = 1; i <= 20; ++i)
        c.PosizioniAttive[std::size_t(i)] = true;
    for (int j = 1; j <= 10; ++j)
        c.IntervalliMin[std::size_t(j)] = c.IntervalliMax[std::size_t(j)] = c.RecuperoMin[std::size_t(j)] =
            c.RecuperoMax[std::size_t(j)] = -1;
    return c;
}

// Installs the answers for the lifetime of the object; every question or dialog pops the
// next answer of its queue (an empty queue cancels).
struct Risposte
{
    std::deque<QString> testi;        // input boxes; an entry "\x1b" cancels
    std::deque<int> domande;          // Filtri::Si / No / Annulla
    std::deque<QString> fileSalva;    // save dialog paths ("" cancels)
    std::deque<QString> fileApri;
    std::deque<QString> numeri;       // number picker
    std::function<bool(ProprietaFile &, const QString &)> proprieta;
    std::function<bool(Filtri::SceltaPeso &, bool)> pesi;
    std::function<bool(Filtri::SceltaLegame &)> legami;
    std::function<bool(Filtri::StatoEditore &)> condizione;

    QStringList messaggi;             // texts of the messages shown
    QStringList titoliDomande;
    QStringList testiDomande;
    QStringList promptInput;

    Risposte()
    {
        Filtri::FinestreFiltro f;
        f.inputTesto = [this](const QString &, const QString &, const QString &domanda, QString &r, const QString &) {
            promptInput << domanda;
            if (testi.empty())
                return false;
            const QString t = testi.front();
            testi.pop_front();
            if (t == QStringLiteral("\x1b"))
                return false;
            r = t;
            return true;
        };
        f.domanda = [this](const QString &titolo, const QString &testo, Filtri::Pulsanti, Filtri::IconaDomanda) {
            titoliDomande << titolo;
            testiDomande << testo;
            if (domande.empty())
                return int(Filtri::Annulla);
            const int r = domande.front();
            domande.pop_front();
            return r;
        };
        f.dialogoSalva = [this](const QString &, const QString &, const QString &) { return pop(fileSalva); };
        f.dialogoApri = [this](const QString &, const QString &, const QString &) { return pop(fileApri); };
        f.sceltaNumeri = [this](QString &t) {
            if (numeri.empty())
                return false;
            t = pop(numeri);
            return true;
        };
        f.proprieta = [this](ProprietaFile &p, const QString &file) { return proprieta && proprieta(p, file); };
        f.pesi = [this](Filtri::SceltaPeso &s, bool nuovo) { return pesi && pesi(s, nuovo); };
        f.legami = [this](Filtri::SceltaLegame &s) { return legami && legami(s); };
        f.condizione = [this](Filtri::StatoEditore &s) { return condizione && condizione(s); };
        Filtri::impostaFinestre(f);
        m_precedente = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
    }
    ~Risposte()
    {
        Filtri::impostaFinestre({});
        Avvisi::imposta(m_precedente);
    }
    Risposte(const Risposte &) = delete;
    Risposte &operator=(const Risposte &) = delete;

private:
    static QString pop(std::deque<QString> &q)
    {
        if (q.empty())
            return QString();
        QString t = q.front();
        q.pop_front();
        return t;
    }
    Avvisi::Gestore m_precedente;
};

// The tree invariants; empty when they hold, otherwise the first broken one.
inline std::string invarianti(const cl_filtro &f)
{
    const int n = f.numerogruppi();
    if (n < 1 || int(f.Gruppi.size()) != n + 1)
        return "group count";
    if (f.Gruppi[1].GruppoPadre != 0)
        return "group 1 is not the root";
    for (int g = 1; g <= n; ++g) {
        const GruppoFiltro &gr = f.Gruppi[std::size_t(g)];
        if (g > 1 && (gr.GruppoPadre < 1 || gr.GruppoPadre >= g))
            return "group " + std::to_string(g) + " has parent " + std::to_string(gr.GruppoPadre);
        int figli = 0;
        for (int j = 2; j <= n; ++j)
            figli += f.Gruppi[std::size_t(j)].GruppoPadre == g ? 1 : 0;
        if (figli != gr.NumSottogruppi)
            return "NumSottogruppi of group " + std::to_string(g);
        if (gr.NumCondizioni != int(gr.Condizioni.size()))
            return "NumCondizioni of group " + std::to_string(g);
        if (gr.NumCondizioni > 0 && gr.NumSottogruppi > 0)
            return "group " + std::to_string(g) + " holds conditions and groups";
        if (gr.NumCondizioni > 0 && gr.TabellaRecupero.conteggi() < 2 * gr.NumCondizioni + 1)
            return "recovery table of group " + std::to_string(g);
        if (gr.TipoLegame == Specifico) {
            const int membri = gr.NumCondizioni > 0 ? gr.NumCondizioni : gr.NumSottogruppi;
            if (gr.LegameMin > membri || gr.LegameMax > membri)
                return "specific link of group " + std::to_string(g) + " beyond its members";
        }
        for (const CondizioneFiltro &c : gr.Condizioni) {
            if (c.IndicePeso < 0 || c.IndicePeso > f.numeroPesi())
                return "weights index in group " + std::to_string(g);
        }
    }
    return {};
}

} // namespace filtroprove
