// The progress-and-cancel interface that every long computation of the core takes.
#pragma once

#include <QString>

#include <functional>

class QObject;

// A long computation reports here instead of to a window. The main window's strip
// implements it; tests and batch callers use NullProgress.
class Progress
{
public:
    virtual ~Progress() = default;
    // Starts a run with its message (empty: the default "work in progress" text).
    virtual void msgShow(const QString &message) = 0;
    // Advances the bar to valnum within minnum..maxnum; true when the user asked to stop.
    virtual bool doPercent(double minnum, double maxnum, double valnum) = 0;
    // Ends the run, also after a cancelled or failed one.
    virtual void msgHide() = 0;
    // A run that goes on while the windows take their events (a script on a thread of its
    // own) and may never call doPercent: ferma is called at once instead, on the windows'
    // thread, each time the user asks to stop: with chiusura set when the user closes the
    // run's window `finestra`, unset on Esc or on closing another window (the program's).
    // It holds until msgHide.
    virtual void seguiArresto(QObject *finestra, std::function<void(bool chiusura)> ferma)
    {
        (void)finestra;
        (void)ferma;
    }
};

// Reports nowhere and never stops.
class NullProgress final : public Progress
{
public:
    void msgShow(const QString &) override {}
    bool doPercent(double, double, double) override { return false; }
    void msgHide() override {}
    // The shared instance for callers that pass no progress.
    static Progress &instance()
    {
        static NullProgress p;
        return p;
    }
};

// Shows a run for the lifetime of the object and always ends it.
class ProgressRun
{
public:
    ProgressRun(Progress &p, const QString &message) : m_p(p) { m_p.msgShow(message); }
    ~ProgressRun() { m_p.msgHide(); }
    ProgressRun(const ProgressRun &) = delete;
    ProgressRun &operator=(const ProgressRun &) = delete;
    [[nodiscard]] bool step(double minnum, double maxnum, double valnum)
    {
        return m_p.doPercent(minnum, maxnum, valnum);
    }

private:
    Progress &m_p;
};
