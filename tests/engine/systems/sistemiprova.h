// Shared fixtures of the system tests: a system from texts, its series as texts, captured
// messages and scripted answers to the system's dialogs.
#pragma once

#include <core/avvisi.h>
#include <systems/cl_sistema.h>
#include <systems/finestresistemi.h>

#include <QStringList>

#include <deque>
#include <functional>

namespace sistemiprova {

inline cl_sistema sistemaDa(const QStringList &serie)
{
    cl_sistema s;
    for (const QString &t : serie)
        s.addFormazioneSil(t, false);
    s.ricalcola();
    return s;
}

inline QStringList serieDi(const cl_sistema &s)
{
    QStringList t;
    for (std::int32_t i = 1; i <= s.numeroserie; ++i)
        t.append(s.getStringa(i));
    return t;
}

// Captures the messages shown while alive.
class Messaggi
{
public:
    Messaggi()
    {
        m_prima = Avvisi::imposta([this](const Avvisi::Messaggio &m) { testi.append(m.testo); });
    }
    ~Messaggi() { Avvisi::imposta(m_prima); }
    QStringList testi;

private:
    Avvisi::Gestore m_prima;
};

// Installs dialogs for one test and removes them at the end.
class Finestre
{
public:
    explicit Finestre(const Sistemi::FinestreSistemi &f) { Sistemi::impostaFinestre(f); }
    ~Finestre() { Sistemi::impostaFinestre({}); }
};

// Answers every question with one answer and the option dialog with a queue of choices.
inline Sistemi::FinestreSistemi risposte(int risposta, std::deque<int> scelte = {})
{
    Sistemi::FinestreSistemi f;
    f.domanda = [risposta](const QString &, const QString &, Sistemi::Pulsanti, Sistemi::IconaDomanda) {
        return risposta;
    };
    auto coda = std::make_shared<std::deque<int>>(std::move(scelte));
    f.opzioni = [coda](Sistemi::SceltaOpzioni &o) {
        if (coda->empty())
            return false;
        o.scelta = coda->front();
        coda->pop_front();
        return true;
    };
    return f;
}

} // namespace sistemiprova
