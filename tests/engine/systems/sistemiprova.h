// Shared fixtures of the system tests: a system from texts, its series as texts, captured
// messages and scripted answers to the system's dialogs.
#pragma once

#include <core/avvisi.h>
#include <systems/cl_sistema.h>
#include <systems/finestresistemi.h>

#include <QStringList>

#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

namespace sistemiprova {

inline cl_sistema sistemaDa(const QStringList &serie)
{
    cl_sistema s;
    for (const QString &t : serie)
        s.addFormazioneSil(t, false);
    s.ricalcola();
    return s;
}

// A system of the series given as numbers.
inline cl_sistema sistemaDaSerie(const std::vector<std::vector<int>> &serie)
{
    QStringList t;
    for (const auto &s : serie) {
        QStringList n;
        for (int x : s)
            n.append(QString::number(x));
        t.append(n.join(QLatin1Char('.')));
    }
    return sistemaDa(t);
}

// n over k as a real number; 0 when k is outside 0..n.
inline double combinazioni(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    double c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * (n - k + i) / i;
    return c;
}

inline bool contiene(const std::vector<int> &f, int x)
{
    return std::find(f.begin(), f.end(), x) != f.end();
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
