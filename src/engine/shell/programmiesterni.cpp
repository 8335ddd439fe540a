#include "programmiesterni.h"

#include "vocimenu.h"

namespace ProgrammiEsterni {
namespace {

std::optional<QString> &sostituto()
{
    static std::optional<QString> s;
    return s;
}

} // namespace

QString calcolatrice()
{
    if (sostituto())
        return *sostituto();
    const auto c = VociMenu::trovaProgramma(VociMenu::candidatiCalcolatrice());
    return c ? c->programma : QString();
}

void impostaCalcolatrice(const std::optional<QString> &percorso) { sostituto() = percorso; }

} // namespace ProgrammiEsterni
