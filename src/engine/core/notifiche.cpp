#include "notifiche.h"

namespace Notifiche {
namespace {
Gestori &gestori()
{
    static Gestori g;
    return g;
}
} // namespace

void imposta(const Gestori &g) { gestori() = g; }

void aggGrafEstremi()
{
    if (gestori().aggGrafEstremi)
        gestori().aggGrafEstremi();
}

void aggiornaPulsRuote()
{
    if (gestori().aggiornaPulsRuote)
        gestori().aggiornaPulsRuote();
}

void aggiornaFinestre()
{
    if (gestori().aggiornaFinestre)
        gestori().aggiornaFinestre();
    else
        aggGrafEstremi();
}

Progress &progresso()
{
    return gestori().progresso ? *gestori().progresso : NullProgress::instance();
}

} // namespace Notifiche
