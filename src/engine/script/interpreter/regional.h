// Quillex regional settings: the signs, names and patterns that conversions of numbers and
// dates follow, taken from Qt's data of the locale a script chose with SetLocale.
#pragma once

#include <QLocale>
#include <QString>

namespace Quillex {

struct Locale {
    int lcid = 1040;
    QChar decimal = QLatin1Char(',');
    QChar thousands = QLatin1Char('.');
    bool dayFirst = true; // the short date puts the day before the month
    QString monthNames[12];
    QString dayNames[7]; // Sunday first
    QString currencySymbol;
    bool currencyFirst = true; // the symbol before the amount
    QString currencyGap;       // between the symbol and the amount
    QString shortDate;         // pattern of the short date, the year in four digits ("dd/MM/yyyy")
    QString longTime;          // pattern of the long time ("HH:mm:ss", "h:mm:ss AP")
    QLocale qt;                // long dates, AM and PM

    // The settings of the script running on this thread (its engine's, see LocaleScope); the
    // Italian ones, the default, when none runs.
    static const Locale &current();
    // The default settings: Italian (1040).
    static const Locale &standard();
    // The settings of a Windows locale id, or nullptr when the id is not known. Made once per
    // id and kept: the pointer stays valid.
    static const Locale *byId(int lcid);
    // The id of a locale name ("en-us", "it_IT", "de"), or 0 when it is not known.
    static int idOfName(const QString &name);
};

// While one lives, Locale::current() on this thread answers the settings *slot points at (the
// engine's own, which SetLocale changes; nullptr for the default); the ones in force before
// come back at its end.
class LocaleScope
{
public:
    explicit LocaleScope(const Locale *const *slot) noexcept;
    ~LocaleScope();
    LocaleScope(const LocaleScope &) = delete;
    LocaleScope &operator=(const LocaleScope &) = delete;

private:
    const Locale *const *m_previous;
};

} // namespace Quillex
