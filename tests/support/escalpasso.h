// The main window's strip with Esc pressed at the n-th report of each run (counted from the run's
// message), as a player presses it part way through: installed as the program's progress for
// as long as the object lives.
#pragma once

#include <core/notifiche.h>
#include <platform/progress.h>

class EscAlPasso final : public Progress
{
public:
    explicit EscAlPasso(int passo) : m_passo(passo)
    {
        Notifiche::Gestori g;
        g.progresso = this;
        Notifiche::imposta(g);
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
    bool doPercent(double, double, double) override { return ++m_chiamate == m_passo; }
    void msgHide() override { m_mostrata = false; }
    // The runs shown so far: a run nested in another ends the outer one on the strip.
    [[nodiscard]] int corse() const { return m_corse; }
    // Whether the strip shows a run now (shown and not hidden since).
    [[nodiscard]] bool mostrata() const { return m_mostrata; }

private:
    int m_passo;
    int m_chiamate = 0;
    int m_corse = 0;
    bool m_mostrata = false;
};
