#include "esportahtml.h"

#include "impostazioni.h"
#include "modlanguage.h"
#include "principale.h"
#include "stringtable.h"

#include <platform/ansicodec.h>
#include <platform/gridsnapshot.h>
#include <platform/progress.h>
#include <platform/safefile.h>
#include <platform/vbnumerics.h>

#include <vector>

namespace Principale {
namespace {

QString q(const QString &s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

QString escape(const QString &s) { return s.toHtmlEscaped(); }

QStringList righeTitolo(const GridSnapshot &grid, const QString &titolo)
{
    const QString t = titolo.isEmpty() ? grid.tag() : titolo;
    return t.split(QStringLiteral("\r\n"));
}

} // namespace

QString ColoreHtml(std::uint32_t colore)
{
    const QString h = QStringLiteral("%1").arg(colore & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
    return h.mid(4, 2) + h.mid(2, 2) + h.mid(0, 2);
}

OpzioniHtml LeggiOpzioniHtml()
{
    OpzioniHtml o;
    o.otto = Vb::Val(LeggiIni(QStringLiteral("Generale"), QStringLiteral("FontHtml"), QStringLiteral("8"))) == 8;
    o.bordo = Vb::Val(LeggiIni(QStringLiteral("Generale"), QStringLiteral("BordoTabHtml"), QStringLiteral("1"))) == 1
        ? 1 : 0;
    o.firma = StringTable::testo(1630).value_or(QStringLiteral("Tabella elaborata con Cerulvane per Windows"));
    o.versione = VersioneProgramma();
    o.descrizione = modLanguage::TestoLingua(QStringLiteral("descr2"), QStringLiteral("about"));
    return o;
}

QString NomeFileHtml(const QString &titolo)
{
    return titolo.split(QStringLiteral("\r\n")).value(0).replace(QLatin1Char('/'), QLatin1Char('_'));
}

QStringList PaginaHtml(const GridSnapshot &grid, const QString &titolo, const OpzioniHtml &o,
                       Progress *progresso)
{
    const QStringList t = righeTitolo(grid, titolo);
    const QString corpo = o.otto ? QStringLiteral("font-family: Verdana; font-size: 8 pt")
                                 : QStringLiteral("font-family: Verdana; font-size: 10 pt");
    const QString tabella = o.otto
        ? QStringLiteral("font-family: Verdana; font-size: 8 pt; text-align: center")
        : QStringLiteral("font-family: Verdana; font-size: 10 pt; border-collapse:collapse; text-align: center");
    const QString t0 = escape(t.value(0));

    QStringList out;
    out << QStringLiteral("<head>") << QStringLiteral("<title>") + t0 + QStringLiteral("</title>")
        << QStringLiteral("</head>") << QStringLiteral("<body style=") + q(corpo) + QLatin1Char('>')
        << QStringLiteral("<p align= ") + q(QStringLiteral("center")) + QStringLiteral(" style=")
               + q(QStringLiteral("margin-bottom: 0")) + QStringLiteral(" ><b><font size=")
               + q(QStringLiteral("4")) + QStringLiteral(" color=") + q(QStringLiteral("#000080"))
               + QLatin1Char('>') + t0 + QStringLiteral("</font></b></p>")
        << QStringLiteral("<hr color=#FF0000> ")
        << QStringLiteral("<p align= ") + q(QStringLiteral("center")) + QLatin1Char('>');
    for (int i = 1; i < t.size(); ++i)
        out << escape(t[i]) + QStringLiteral("<br>");
    out << QStringLiteral("</p>")
        << QStringLiteral("<table border=") + q(QString::number(o.bordo))
               + QStringLiteral(" bordercolorlight=#C0C0C0 bordercolordark=#FFFFFF CELLSPACING=0 "
                                "CELLPADDING=0 RULES=ALL width=")
               + q(QStringLiteral("100%")) + QStringLiteral(" style=") + q(tabella) + QLatin1Char('>');

    const int rows = grid.rows();
    const int cols = grid.cols();
    std::vector<bool> coperta(std::size_t(rows) * std::size_t(cols), false);
    auto cop = [&](int r, int c) { return coperta[std::size_t(r) * std::size_t(cols) + std::size_t(c)]; };
    const QString grigio = QLatin1Char('#') + ColoreHtml(Vb::RGB(222, 222, 222));
    const QString bianco = QLatin1Char('#') + ColoreHtml(Vb::RGB(255, 255, 255));

    for (int r = 0; r < rows; ++r) {
        if (progresso)
            (void)progresso->doPercent(0, rows - 1, r);
        out << QStringLiteral("<tr>");
        for (int c = 0; c < cols; ++c) {
            if (cop(r, c))
                continue;
            const bool intestazione = c < grid.fixedCols() || r < grid.fixedRows();
            QString riga = intestazione ? QStringLiteral("<th") : QStringLiteral("<td");
            const std::uint32_t colore = grid.backColor(r, c);
            riga += QStringLiteral(" bgcolor=");
            if (r < grid.fixedRows() && colore == 0)
                riga += q(grigio);
            else
                riga += q(colore == 0 ? bianco : QLatin1Char('#') + ColoreHtml(colore));
            const QString testo = grid.text(r, c);
            if (grid.mergeRow(r)) {
                int n = 0;
                while (c + n + 1 < cols && grid.text(r, c + n + 1) == testo)
                    ++n;
                if (n > 0) {
                    riga += QStringLiteral("colspan=") + q(QString::number(n + 1));
                    c += n;
                }
            }
            // After a colspan, c is the run's last column: its text is still `testo`.
            if (grid.mergeCol(c)) {
                int m = 0;
                while (r + m + 1 < rows && grid.text(r + m + 1, c) == testo)
                    ++m;
                if (m > 0) {
                    riga += QStringLiteral("rowspan=") + q(QString::number(m + 1));
                    for (int k = 1; k <= m; ++k)
                        coperta[std::size_t(r + k) * std::size_t(cols) + std::size_t(c)] = true;
                }
            }
            riga += QLatin1Char('>');
            const bool grassetto = r < grid.fixedRows();
            if (grassetto)
                riga += QStringLiteral("<b>");
            riga += testo.isEmpty() ? QStringLiteral("&nbsp;") : escape(testo);
            if (grassetto)
                riga += QStringLiteral("</b>");
            riga += intestazione ? QStringLiteral("</th>") : QStringLiteral("</td>");
            out << riga;
        }
        out << QStringLiteral("</tr>");
    }
    out << QStringLiteral("</table>")
        << QStringLiteral("<p align= ") + q(QStringLiteral("right")) + QStringLiteral("><font size=")
               + q(QStringLiteral("1")) + QStringLiteral("> ") + escape(o.firma) + QStringLiteral(" v.")
               + o.versione + QLatin1Char(' ') + escape(o.descrizione) + QStringLiteral("</p>")
        << QStringLiteral("</body>");
    return out;
}

bool ScriviPaginaHtml(const GridSnapshot &grid, const QString &titolo, const QString &percorso,
                      Progress &progresso, QString *errore)
{
    ProgressRun run(progresso, QStringLiteral("Esportazione in corso..."));
    const QStringList righe = PaginaHtml(grid, titolo, LeggiOpzioniHtml(), &progresso);
    const QByteArray dati = Ansi::encode(righe.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    return SafeFile::save(percorso, dati, errore);
}

} // namespace Principale
