// The progress-and-cancel interface that every long computation of the core takes.
#pragma once

#include <QString>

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
