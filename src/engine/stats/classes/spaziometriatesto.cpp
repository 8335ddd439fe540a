#include "spaziometriatesto.h"

#include <archives/cl_archivio.h>
#include <core/nomi.h>
#include <platform/ansicodec.h>
#include <platform/vbnumerics.h>
#include <stats/classes/spaziometria.h>

#include <QLocale>

namespace SpaziometriaTesto {

namespace {

constexpr int kWinForLife = 6;
constexpr int kRighe = 51;

// Appends text, joined to the last piece when size and colour are the same.
class Pezzi
{
public:
    void aggiungi(const QString &t, int dimensione, std::uint32_t colore)
    {
        if (!m_p.empty() && m_p.back().dimensione == dimensione && m_p.back().colore == colore)
            m_p.back().testo += t;
        else
            m_p.push_back({t, dimensione, colore});
    }
    std::vector<Pezzo> prendi() { return std::move(m_p); }

private:
    std::vector<Pezzo> m_p;
};

void intestazione(Pezzi &p, int nn, int gruppo, int blank, bool decine)
{
    QString t(blank, QLatin1Char(' '));
    for (int n = 1; n <= nn; ++n) {
        t += QChar(QLatin1Char('0' + (decine ? (n - n % 10) / 10 : n % 10)));
        if (n % gruppo == 0)
            t += QStringLiteral("  ");
    }
    if (decine)
        t += QStringLiteral(" Estrazione");
    p.aggiungi(t + QLatin1Char('\n'), 8, kBlu);
}

} // namespace

std::vector<bool> gruppiAbilitati(int nn)
{
    std::vector<bool> v;
    for (const int g : kGruppi)
        v.push_back(nn > 0 && nn % g == 0);
    return v;
}

int gruppoPredefinito(int nn)
{
    const std::vector<bool> v = gruppiAbilitati(nn);
    if (v[1])
        return 1;
    for (std::size_t k = 0; k < v.size(); ++k)
        if (v[k])
            return int(k);
    return 0;
}

QString DataRiga(const cl_archivio &a, int gioco, int i)
{
    const QDate q = Vb::toDate(a.getData(i));
    QString t = QLocale().dayName(q.dayOfWeek(), QLocale::ShortFormat) + QLatin1Char(' ')
                + q.toString(QStringLiteral("dd.MM.yy"));
    if (gioco == kWinForLife)
        t += QStringLiteral(" h") + QStringLiteral("%1").arg(Spaziometria::oraEstrazione(a, i), 2, 10, QLatin1Char('0'));
    return t;
}

std::vector<Pezzo> Tabella(const cl_archivio &a, const Opzioni &o, Progress &progresso)
{
    Pezzi p;
    const int nn = a.getNN(), ne = a.getNE(), nb = a.getNB();
    const int gruppo = o.gruppo > 0 ? o.gruppo : 10;
    const bool lotto = o.gioco == 0;
    const QString titolo = lotto ? QStringLiteral("Ruota ") + (o.ruota <= 10 ? QStringLiteral("di ") : QString())
                                       + Principale::NomeRuota(o.ruota)
                                 : Principale::NomeGioco(o.gioco);
    p.aggiungi(titolo + QLatin1Char('\n'), 12, kNero);
    const int blank = o.gioco == kWinForLife ? 18 : 14;
    intestazione(p, nn, gruppo, blank, true);
    intestazione(p, nn, gruppo, blank, false);
    const int fin = a.finric;
    const int limite = lotto ? nn : ne + (o.jolly ? nb : 0);
    for (int i = std::max(1, fin - kRighe + 1); i <= fin; ++i) {
        (void)progresso.doPercent(fin - kRighe + 1, fin, i);
        const std::uint32_t riga = !lotto && i % 2 != 0 ? kBluScuro : kNero;
        std::uint32_t colore = riga;
        p.aggiungi(DataRiga(a, o.gioco, i) + QStringLiteral("  "), 8, colore);
        for (int n = 1; n <= nn; ++n) {
            const int pos = lotto ? a.getPosizione(n, o.ruota, i) : a.getPosizione(n, i);
            const bool uscito = lotto ? pos >= 1 : pos >= 1 && pos <= limite;
            colore = uscito && !lotto && pos > ne ? kRosso : riga;
            QString t(uscito ? QChar(QLatin1Char('0' + n % 10)) : QChar(QLatin1Char('.')));
            if (n % gruppo == 0)
                t += QStringLiteral("  ");
            p.aggiungi(t, 8, colore);
        }
        const QString numeri = lotto ? a.StringaEstr(i, o.ruota, QStringLiteral(".")) : a.StringaEstr(i);
        p.aggiungi(QLatin1Char(' ') + numeri + QLatin1Char('\n'), 8, colore);
    }
    return p.prendi();
}

QString Testo(const std::vector<Pezzo> &pezzi)
{
    QString t;
    for (const Pezzo &x : pezzi)
        t += x.testo;
    return t;
}

QByteArray File(const QString &testo)
{
    QString t = testo + QLatin1Char('\n');
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return Ansi::encode(t);
}

} // namespace SpaziometriaTesto
