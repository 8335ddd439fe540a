// Interval editor state: ticks, texts, numbers and the validation messages.
#include "modellointervalli.h"

#include <core/avvisi.h>
#include <core/modlanguage.h>

#include <QLocale>

ModelloIntervalli::ModelloIntervalli()
{
    m_int[0].casella = true;
}

const ModelloIntervalli::Intervallo *ModelloIntervalli::at(int i) const
{
    return (i >= 1 && i <= kIntervalli) ? &m_int[i - 1] : nullptr;
}

ModelloIntervalli::Intervallo *ModelloIntervalli::at(int i)
{
    return (i >= 1 && i <= kIntervalli) ? &m_int[i - 1] : nullptr;
}

bool ModelloIntervalli::attivo(int i) const
{
    const Intervallo *x = at(i);
    return x && x->attivo;
}

void ModelloIntervalli::setAttivo(int i, bool valore)
{
    Intervallo *x = at(i);
    if (!x)
        return;
    if (valore) {
        x->attivo = true;
        x->casella = true;
        x->testi = true;
        if (Intervallo *succ = at(i + 1))
            succ->casella = true;
        return;
    }
    for (int j = i; j <= kIntervalli; ++j) {
        Intervallo *y = at(j);
        y->attivo = false;
        y->testi = false;
        if (j > i)
            y->casella = false;
    }
}

bool ModelloIntervalli::casellaVisibile(int i) const
{
    const Intervallo *x = at(i);
    return x && x->casella;
}

bool ModelloIntervalli::testiVisibili(int i) const
{
    const Intervallo *x = at(i);
    return x && x->testi;
}

QString ModelloIntervalli::testoMin(int i) const
{
    const Intervallo *x = at(i);
    return x ? x->min : QString();
}

QString ModelloIntervalli::testoMax(int i) const
{
    const Intervallo *x = at(i);
    return x ? x->max : QString();
}

void ModelloIntervalli::setTestoMin(int i, const QString &t)
{
    if (Intervallo *x = at(i))
        x->min = t;
}

void ModelloIntervalli::setTestoMax(int i, const QString &t)
{
    if (Intervallo *x = at(i))
        x->max = t;
}

double ModelloIntervalli::getMin(int i) const
{
    return attivo(i) ? numeroDaTesto(at(i)->min) : -1.0;
}

double ModelloIntervalli::getMax(int i) const
{
    return attivo(i) ? numeroDaTesto(at(i)->max) : -1.0;
}

void ModelloIntervalli::setMin(int i, double valore)
{
    if (valore <= -1 || !at(i))
        return;
    at(i)->min = testoNumero(valore);
    setAttivo(i, true);
}

void ModelloIntervalli::setMax(int i, double valore)
{
    if (valore <= -1 || !at(i))
        return;
    at(i)->max = testoNumero(valore);
    setAttivo(i, true);
}

std::optional<QString> ModelloIntervalli::errore() const
{
    bool qualcuno = false;
    for (int i = 1; i <= kIntervalli; ++i) {
        if (!attivo(i))
            continue;
        qualcuno = true;
        const Intervallo *x = at(i);
        if (x->min.trimmed().isEmpty() || x->max.trimmed().isEmpty())
            return QStringLiteral("Inserire i valori per tutti gli intervalli attivi.");
        const double lo = getMin(i);
        const double hi = getMax(i);
        if (lo > hi)
            return QStringLiteral("I valori indicati come minimo non possono superare i "
                                  "valori indicati come massimo.");
        if (lo < 0 || hi < 0)
            return QStringLiteral("Non sono ammessi valori negativi negli estremi degli "
                                  "intervalli.");
    }
    if (!qualcuno)
        return QStringLiteral("Attivare almeno un intervallo.");
    return std::nullopt;
}

bool ModelloIntervalli::Valida(bool silenzioso) const
{
    const std::optional<QString> e = errore();
    if (!e)
        return true;
    if (!silenzioso)
        Avvisi::mostra(modLanguage::TestoLingua(QStringLiteral("attenzione"),
                                                QStringLiteral("dialog")),
                       *e, Avvisi::Icona::Avvertenza);
    return false;
}

bool ModelloIntervalli::carattereAmmesso(QChar c)
{
    return c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char(',')
        || c == QLatin1Char('\'') || c == QLatin1Char('%');
}

QString ModelloIntervalli::testoNumero(double valore)
{
    QLocale it(QLocale::Italian, QLocale::Italy);
    it.setNumberOptions(QLocale::OmitGroupSeparator);
    return it.toString(valore, 'g', 15);
}

double ModelloIntervalli::numeroDaTesto(const QString &t)
{
    const QLocale it(QLocale::Italian, QLocale::Italy);
    bool ok = false;
    const double v = it.toDouble(t.trimmed(), &ok);
    return ok ? v : 0.0;
}
