#include "htmlquillex.h"

namespace HtmlQuillex {

namespace {

struct Stato
{
    int allineamento = 0;
    bool grassetto = false, sottolineato = false, corsivo = false, barrato = false;
    QString font;
    std::int64_t colore = -1;
};

void interruttore(QString &h, bool &stato, bool nuovo, const char *tag)
{
    if (stato == nuovo)
        return;
    stato = nuovo;
    h += (nuovo ? QStringLiteral("<") : QStringLiteral("</")) + QLatin1String(tag) + u'>';
}

QString coloreRgb(std::uint32_t c)
{
    return QStringLiteral("%1%2%3")
        .arg(c & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((c >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((c >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

void carattere(QString &h, QChar c)
{
    switch (c.unicode()) {
    case '\r': h += QStringLiteral("<BR>"); break;
    case '\t': h += QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;"); break;
    case '<': h += QStringLiteral("&lt;"); break;
    case '>': h += QStringLiteral("&gt;"); break;
    case '&': h += QStringLiteral("&amp;"); break;
    default: h += c;
    }
}

} // namespace

QString converti(const std::vector<Carattere> &testo)
{
    static const char *const allineamenti[] = {"left", "right", "center"};
    QString h;
    Stato s;
    for (const Carattere &k : testo) {
        if (k.allineamento != s.allineamento && k.allineamento >= 0 && k.allineamento <= 2) {
            s.allineamento = k.allineamento;
            h += QStringLiteral("<p align=") + QLatin1String(allineamenti[k.allineamento]) + u'>';
        }
        interruttore(h, s.grassetto, k.grassetto, "b");
        interruttore(h, s.sottolineato, k.sottolineato, "u");
        interruttore(h, s.corsivo, k.corsivo, "i");
        interruttore(h, s.barrato, k.barrato, "s");
        if (k.font != s.font) {
            s.font = k.font;
            h += QStringLiteral("<font face=\"") + k.font + QStringLiteral("\" size=\"2\" > ");
        }
        if (static_cast<std::int64_t>(k.colore) != s.colore) {
            s.colore = k.colore;
            h += QStringLiteral("<font color=#") + coloreRgb(k.colore) + u'>';
        }
        if (!k.c.isNull())
            carattere(h, k.c);
    }
    return h;
}

} // namespace HtmlQuillex
