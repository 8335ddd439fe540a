// Quillex regional settings from Qt's locale data.
#include "regional.h"

#include <map>
#include <memory>
#include <mutex>

namespace Quillex {

namespace {

// Windows locale ids and the locales they name. Where two ids share a language, the first one
// listed answers the language's name alone ("es", "en").
struct LocaleId {
    int lcid;
    const char *name;
};

constexpr LocaleId kLocaleIds[] = {
    {1040, "it_IT"}, {2064, "it_CH"}, {1033, "en_US"}, {2057, "en_GB"}, {3081, "en_AU"},
    {4105, "en_CA"}, {5129, "en_NZ"}, {6153, "en_IE"}, {1031, "de_DE"}, {2055, "de_CH"},
    {3079, "de_AT"}, {1036, "fr_FR"}, {2060, "fr_BE"}, {3084, "fr_CA"}, {4108, "fr_CH"},
    {3082, "es_ES"}, {1034, "es_ES"}, {2058, "es_MX"}, {2070, "pt_PT"}, {1046, "pt_BR"},
    {1043, "nl_NL"}, {2067, "nl_BE"}, {1030, "da_DK"}, {1035, "fi_FI"}, {1044, "nb_NO"},
    {1053, "sv_SE"}, {1039, "is_IS"}, {1045, "pl_PL"}, {1029, "cs_CZ"}, {1051, "sk_SK"},
    {1038, "hu_HU"}, {1048, "ro_RO"}, {1026, "bg_BG"}, {1050, "hr_HR"}, {1060, "sl_SI"},
    {1032, "el_GR"}, {1055, "tr_TR"}, {1049, "ru_RU"}, {1058, "uk_UA"}, {1061, "et_EE"},
    {1062, "lv_LV"}, {1063, "lt_LT"}, {1027, "ca_ES"}, {1037, "he_IL"}, {1025, "ar_SA"},
    {1041, "ja_JP"}, {1042, "ko_KR"}, {2052, "zh_CN"}, {1028, "zh_TW"}, {1054, "th_TH"},
};

const LocaleId *entryOf(int lcid)
{
    for (const LocaleId &e : kLocaleIds)
        if (e.lcid == lcid)
            return &e;
    return nullptr;
}

QChar firstOf(const QString &sign, QChar fallback) { return sign.isEmpty() ? fallback : sign[0]; }

// The length of the quoted text of a pattern starting at i (a quote), both quotes included.
qsizetype quotedLength(const QString &pattern, qsizetype i)
{
    const qsizetype end = pattern.indexOf(QLatin1Char('\''), i + 1);
    return (end < 0 ? pattern.size() : end + 1) - i;
}

// The short date's pattern with the year in four digits ("M/d/yy" gives "M/d/yyyy").
QString withFullYear(const QString &pattern)
{
    QString out;
    for (qsizetype i = 0; i < pattern.size();) {
        if (pattern[i] == QLatin1Char('\'')) {
            const qsizetype n = quotedLength(pattern, i);
            out += pattern.mid(i, n);
            i += n;
        } else if (pattern[i] == QLatin1Char('y')) {
            while (i < pattern.size() && pattern[i] == QLatin1Char('y'))
                ++i;
            out += QLatin1String("yyyy");
        } else {
            out += pattern[i++];
        }
    }
    return out;
}

// The long time's pattern without the time zone ("h:mm:ss AP t" gives "h:mm:ss AP", "H:mm:ss
// (t)" gives "H:mm:ss"), its blanks plain spaces.
QString withoutZone(const QString &pattern)
{
    QString out;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('\'')) {
            const qsizetype n = quotedLength(pattern, i);
            out += pattern.mid(i, n);
            i += n;
        } else if (c == QLatin1Char('t')) {
            while (i < pattern.size() && pattern[i] == QLatin1Char('t'))
                ++i;
            // The zone's brackets go with it.
            if (out.endsWith(QLatin1Char('(')) || out.endsWith(QLatin1Char('['))) {
                out.chop(1);
                if (i < pattern.size() && (pattern[i] == QLatin1Char(')') || pattern[i] == QLatin1Char(']')))
                    ++i;
            }
        } else {
            out += c == QChar(0x202F) || c == QChar(0x00A0) ? QChar(QLatin1Char(' ')) : c;
            ++i;
        }
    }
    return out.trimmed();
}

Locale makeLocale(int lcid, const QLocale &q)
{
    Locale l;
    l.lcid = lcid;
    l.qt = q;
    l.decimal = firstOf(q.decimalPoint(), QLatin1Char('.'));
    l.thousands = firstOf(q.groupSeparator(), QLatin1Char(','));
    const QString shortDate = q.dateFormat(QLocale::ShortFormat);
    l.dayFirst = shortDate.indexOf(QLatin1Char('d')) < shortDate.indexOf(QLatin1Char('M'));
    l.shortDate = withFullYear(shortDate);
    l.longTime = withoutZone(q.timeFormat(QLocale::LongFormat));
    for (int i = 0; i < 12; ++i)
        l.monthNames[i] = q.monthName(i + 1, QLocale::LongFormat);
    for (int i = 0; i < 7; ++i)
        l.dayNames[i] = q.dayName(i == 0 ? 7 : i, QLocale::LongFormat);
    l.currencySymbol = q.currencySymbol();
    if (l.currencySymbol.isEmpty())
        l.currencySymbol = q.currencySymbol(QLocale::CurrencyIsoCode);
    // Where the symbol goes and what parts it from the amount, as the locale writes 1.
    const QString sample = q.toCurrencyString(1.0, l.currencySymbol);
    const qsizetype at = sample.indexOf(l.currencySymbol);
    qsizetype first = 0;
    while (first < sample.size() && !sample[first].isDigit())
        ++first;
    if (at >= 0 && first < sample.size()) {
        l.currencyFirst = at < first;
        if (l.currencyFirst) {
            const qsizetype end = at + l.currencySymbol.size();
            l.currencyGap = sample.mid(end, first - end);
        } else {
            qsizetype last = at - 1;
            while (last >= 0 && !sample[last].isDigit())
                --last;
            l.currencyGap = sample.mid(last + 1, at - last - 1);
        }
    }
    if (lcid == 1040) {
        // The Italian setting writes the symbol first, "€ 1.234,50", as scripts written for it
        // expect.
        l.currencyFirst = true;
        l.currencyGap = QStringLiteral(" ");
    }
    return l;
}

thread_local const Locale *const *t_slot = nullptr;

} // namespace

const Locale &Locale::current()
{
    const Locale *chosen = t_slot ? *t_slot : nullptr;
    return chosen ? *chosen : standard();
}

const Locale &Locale::standard()
{
    static const Locale *const italian = byId(1040);
    return *italian;
}

const Locale *Locale::byId(int lcid)
{
    const LocaleId *entry = entryOf(lcid);
    if (!entry)
        return nullptr;
    static std::mutex mutex;
    static std::map<int, std::unique_ptr<Locale>> made;
    const std::lock_guard<std::mutex> lock(mutex);
    std::unique_ptr<Locale> &slot = made[lcid];
    if (!slot)
        slot = std::make_unique<Locale>(makeLocale(lcid, QLocale(QString::fromLatin1(entry->name))));
    return slot.get();
}

int Locale::idOfName(const QString &name)
{
    const QString wanted = name.trimmed().toLower().replace(QLatin1Char('-'), QLatin1Char('_'));
    if (wanted.isEmpty())
        return 0;
    for (const LocaleId &e : kLocaleIds)
        if (wanted == QLatin1String(e.name).toString().toLower())
            return e.lcid;
    if (!wanted.contains(QLatin1Char('_')))
        for (const LocaleId &e : kLocaleIds)
            if (QLatin1String(e.name).toString().startsWith(wanted + QLatin1Char('_'), Qt::CaseInsensitive))
                return e.lcid;
    return 0;
}

LocaleScope::LocaleScope(const Locale *const *slot) noexcept : m_previous(t_slot)
{
    t_slot = slot;
}

LocaleScope::~LocaleScope()
{
    t_slot = m_previous;
}

} // namespace Quillex
