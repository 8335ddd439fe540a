// Calls from the core back into the main window, which the windows layer installs at
// start-up: repaint the draws bar, bring the wheel buttons into line, refresh the open
// archive windows, and the main window's progress strip. Without a main window (tests,
// batch use) they do nothing and the progress is NullProgress.
#pragma once

#include <platform/progress.h>

#include <functional>

namespace Notifiche {

struct Gestori
{
    // kvmain.aggGrafEstremi: the draws bar shows the current archive state.
    std::function<void()> aggGrafEstremi;
    // kvmain.aggiornaPulsRuote: wheel toolbar and Wheels submenu follow the Lotto selection.
    std::function<void()> aggiornaPulsRuote;
    // Principale.AggiornaFinestre: open archive windows and the draws bar after a change of draws.
    std::function<void()> aggiornaFinestre;
    // The main window's message and progress strip.
    Progress *progresso = nullptr;
};

void imposta(const Gestori &gestori);

void aggGrafEstremi();
void aggiornaPulsRuote();
void aggiornaFinestre();
// The main window's strip, or NullProgress.
Progress &progresso();

} // namespace Notifiche
