// The main window's strip with Esc pressed at the n-th report of each run (counted from the run's
// message), or at the first report that meets a condition, as a player presses it part way
// through: installed as the program's progress for as long as the object lives.
#pragma once

#include <core/notifiche.h>
#include <platform/progress.h>

#include <functional>
#include <utility>

class EscAlPasso final : public Progress
{
public:
    explicit EscAlPasso(int passo) : m_passo(passo) { installa(); }
    // Esc at every report of (minimum, maximum, value) the condition holds for.
    explicit EscAlPasso(std::function<bool(double, double, double)> quando) : m_quando(std::move(quando))
    {
        installa();
    }
    ~EscAlPasso() override { Notifiche::imposta(Notifiche::Gestori{}); }
    EscAlPasso(const EscAlPasso &) = delete;
    EscAlPasso &operator=(const EscAlPasso &) = delete;

    void msgShow(const QString &) override
    {
        m_chiamate = 0;
        ++m_corse;
        m_mostrata = true;
    }
    bool doPercent(double minimo, double massimo, double valore) override
    {
        return m_quando ? m_quando(minimo, massimo, valore) : ++m_chiamate == m_passo;
    }
    void msgHide() override { m_mostrata = false; }
    // The runs shown so far: a run nested in another ends the outer one on the strip.
    [[nodiscard]] int corse() const { return m_corse; }
    // Whether the strip shows a run now (shown and not hidden since).
    [[nodiscard]] bool mostrata() const { return m_mostrata; }

private:
    void installa()
    {
        Notifiche::Gestori g;
        g.progresso = this;
        Notifiche::imposta(g);
    }

    int m_passo = 0;
    std::function<bool(double, double, double)> m_quando;
    int m_chiamate = 0;
    int m_corse = 0;
    bool m_mostrata = false;
};
