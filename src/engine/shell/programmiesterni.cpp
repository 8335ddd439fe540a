#include "programmiesterni.h"

#include <QStandardPaths>

namespace ProgrammiEsterni {
namespace {

std::optional<QString> &sostituto()
{
    static std::optional<QString> s;
    return s;
}

} // namespace

const char *const *nomiCalcolatrice()
{
    static const char *const nomi[] = {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk",
                                       "qalculate-qt", "speedcrunch", "xcalc", nullptr};
    return nomi;
}

QString calcolatrice()
{
    if (sostituto())
        return *sostituto();
    for (const char *const *n = nomiCalcolatrice(); *n; ++n) {
        const QString p = QStandardPaths::findExecutable(QLatin1String(*n));
        if (!p.isEmpty())
            return p;
    }
    return QString();
}

void impostaCalcolatrice(const std::optional<QString> &percorso) { sostituto() = percorso; }

} // namespace ProgrammiEsterni
