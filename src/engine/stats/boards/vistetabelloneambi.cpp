#include "vistetabelloneambi.h"

#include <archives/cl_archivio.h>
#include <archives/testodataestrazione.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <stats/tables/statisticheestratti.h>

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace TabelloneAmbi {

namespace {

constexpr std::uint32_t kGrigioBanda = Rgb(233, 233, 233);
constexpr std::uint32_t kColoreData = Rgb(255, 255, 222);
constexpr std::uint32_t kNonIntatto = Rgb(222, 222, 222);
constexpr std::uint32_t kSelezionati = Rgb(197, 255, 190);
constexpr std::uint32_t kRigaPiena = Rgb(224, 224, 255);
constexpr std::uint32_t kUltimaPiena = Rgb(255, 255, 66);

QString maiUsciti()
{
    return QStringLiteral("mai usciti");
}

QString sigla(int modo, const char *ambi, const char *terni)
{
    return QString::fromLatin1(modo == 2 ? ambi : terni);
}

// The counts of a row: "N.A.", "N.A.T.", "Cumul.", "RSL" from column c on.
void scriviConteggi(GridSnapshot &g, int riga, int c, const QString &na, double nat, std::int32_t cumul,
                    std::int32_t rsl)
{
    g.setText(riga, c, na);
    g.setText(riga, c + 1, TabelleEstratti::Decimali(nat, 2));
    g.setText(riga, c + 2, QString::number(cumul));
    g.setText(riga, c + 3, QString::number(rsl));
}

bool tuttiSelezionati(const cl_archivio &a, const ElementoRiga &e)
{
    return a.getNumero(e.num1) && a.getNumero(e.num2) && (e.num3 == 0 || a.getNumero(e.num3));
}

// Working table of the all-wheels view: per combination, outings met at smaller delays and
// the last delay met.
struct Incontri
{
    std::vector<std::int32_t> fre;
    std::vector<std::int32_t> rit;
};

// The row of wheel k read at delay r of the all-wheels view: its draw row, or its own extra
// row at the last delay; -1 when the wheel has nothing there.
std::int32_t rigaRuota(const Modello &m, int k, std::int32_t r)
{
    if (r == m.righe(0))
        return m.haRigaExtra(k) ? m.righe(k) : -1;
    return r < m.righe(k) ? r : -1;
}

// Panel 1 of every view: the search range with its count of draws.
QString testoIntervallo(const cl_archivio &a)
{
    return a.stringaEstremi(0, 0, true);
}

} // namespace

double attesi(int combPerRiga, std::int32_t totComb, std::int32_t r)
{
    if (totComb <= 0)
        return 0;
    const double h = combPerRiga;
    return h * std::pow((double(totComb) - h) / double(totComb), double(r));
}

QString testoElemento(const ElementoRiga &e)
{
    QString t = QStringLiteral("%1.%2").arg(e.num1, 2, 10, QLatin1Char('0')).arg(e.num2, 2, 10, QLatin1Char('0'));
    if (e.num3 > 0)
        t += QStringLiteral(".%1").arg(e.num3, 2, 10, QLatin1Char('0'));
    return t;
}

QString titoloColonna(int j, const std::array<int, 3> &p)
{
    QStringList pos = {QString::number(p[0]), QString::number(p[1])};
    if (p[2] > 0)
        pos << QString::number(p[2]);
    return QStringLiteral("%1 (%2)").arg(j).arg(pos.join(QLatin1Char('-')));
}

Vista mostraTutte(const Modello &m, const cl_archivio &a, Progress &progress)
{
    Vista v;
    v.pannello1 = testoIntervallo(a);
    GrigliaRisultato &out = v.griglia;
    QStringList titoli = {QStringLiteral("Rit."), QStringLiteral("Data Estr.")};
    for (int k = 1; k <= 10; ++k)
        titoli << Principale::NomeRuota(k);
    titoli << sigla(m.modo, "N.A.", "N.T.") << sigla(m.modo, "N.A.T.", "N.T.T.") << QStringLiteral("Cumul.")
           << QStringLiteral("RSL");
    out.intestazione(titoli, m.modo == 2 ? 760 : 1140);
    out.larghezze[0] = 500;
    out.larghezze[1] = 1000;
    GridSnapshot &g = out.celle;
    g.setRows(kRigheBande + 1);
    g.setMergeCells(3);
    g.setMergeCol(0, true);
    g.setMergeCol(1, true);
    if (!m.lotto() || m.ruote.size() < 11)
        return v;

    const std::size_t dim = std::size_t(dimensioneIndici(m.modo));
    Incontri inc{std::vector<std::int32_t>(dim, 0), std::vector<std::int32_t>(dim, 0)};
    ProgressRun corsa(progress, QStringLiteral("Completamento tabella..."));
    int d = 1, ultima = 0, bande = 0;
    std::int32_t cumul = 0;
    const std::int32_t fine = m.righe(0);
    for (std::int32_t r = 0; r <= fine; ++r) {
        if (r % 100 == 0)
            (void)progress.doPercent(0, a.getAmpiezzaInterv(), r);
        // Triples: a band takes up to ten rows; the listing ends before one that may not fit.
        if (d + 9 > kRigheBande)
            break;
        std::int32_t f = r, l = 0, i = 0;
        for (int k = 1; k <= 10; ++k) {
            const std::int32_t rk = rigaRuota(m, k, r);
            int cursore = d - 1;
            const bool altra = r < fine && m.dataRiga(r, k) != m.dataRiga(r, 0);
            for (int o = 1; o <= m.combPerRiga && rk >= 0; ++o) {
                const ElementoRiga &e = m.combRiga(rk, o, k);
                const std::int32_t c = m.indice(e);
                if (c <= 0)
                    continue;
                if (inc.fre[std::size_t(c)] == 0) {
                    ++cursore;
                    ++l;
                    g.setText(cursore, k + 1, testoElemento(e) + (altra ? QStringLiteral("*") : QString()));
                } else {
                    f = std::min(f, inc.rit[std::size_t(c)]);
                }
            }
            ultima = std::max(ultima, cursore);
        }
        for (int k = 1; k <= 10; ++k) {
            const std::int32_t rk = rigaRuota(m, k, r);
            for (int o = 1; o <= m.combPerRiga && rk >= 0; ++o) {
                const std::int32_t c = m.indice(m.combRiga(rk, o, k));
                if (c <= 0)
                    continue;
                if (inc.fre[std::size_t(c)] == 0)
                    ++i;
                inc.rit[std::size_t(c)] = r;
                ++inc.fre[std::size_t(c)];
            }
        }
        if (d <= ultima)
            ++bande;
        cumul += i;
        scriviConteggi(g, d, 12, QStringLiteral("%1 (%2)").arg(l).arg(i), attesi(m.combPerRiga, m.totComb, r),
                       cumul, f);
        const QString data = r == fine ? maiUsciti() : Archivi::testoDataEstrazione(a, m.dataRiga(r, 0));
        for (int riga = d; riga <= ultima; ++riga) {
            g.setText(riga, 0, QString::number(r));
            g.setText(riga, 1, data);
            if (bande % 2 == 1)
                out.coloraRiga(riga, kGrigioBanda);
        }
        d = ultima + 1;
        if (m.modo == 2 && cumul >= m.totComb)
            break;
    }
    int ultimaConRit = 0;
    for (int riga = std::min(g.rows() - 1, kRigheBande - 3); riga >= 1; --riga)
        if (!g.textRef(riga, 0).isEmpty()) {
            ultimaConRit = riga;
            break;
        }
    g.setRows(ultimaConRit + 1);
    return v;
}

Vista mostraRuota(const Modello &m, const cl_archivio &a, int ruota, const OpzioniVista &o, Progress &progress)
{
    Vista v;
    const int w = m.lotto() ? ruota : 0;
    const int cpr = m.combPerRiga;
    const int n = m.lotto() ? 5 : m.numEstratti + (m.jolly ? m.numJolly : 0);
    const auto posizioni = posizioniCombinazioni(n, m.modo);
    QStringList titoli = {m.lotto() ? Principale::SiglaRuota(w) : QStringLiteral("Rit."), QStringLiteral("Data Estr.")};
    for (int j = 1; j <= cpr; ++j)
        titoli << titoloColonna(j, posizioni[std::size_t(j - 1)]);
    titoli << sigla(m.modo, "N.A.", "N.T.") << sigla(m.modo, "N.A.T.", "N.T.T.") << QStringLiteral("Cumul.")
           << QStringLiteral("RSL");
    GrigliaRisultato &out = v.griglia;
    out.intestazione(titoli, m.modo == 2 ? 760 : 1000);
    out.larghezze[1] = a.dateConOra() ? 1700 : 1000; // room for the hour
    GridSnapshot &g = out.celle;
    if (w < 0 || w >= int(m.ruote.size()))
        return v;

    ProgressRun corsa(progress, QStringLiteral("Completamento tabella..."));
    const double alto = m.lotto() ? a.getAmpiezzaInterv() : a.estrAttive(0, 0);
    std::int32_t cumul = 0;
    int ultimaPiena = -1;
    const std::int32_t ultimaRiga = m.righe(w);
    for (std::int32_t r = 0; r <= ultimaRiga; ++r) {
        if (m.gioco == 2 && r > 300) {
            v.limiteSuperato = true;
            break;
        }
        const std::int32_t attuali = m.attualiRiga(r, w);
        if ((o.compatta && attuali == 0) || cumul >= m.totComb)
            continue;
        if (r % 200 == 0)
            (void)progress.doPercent(0, alto, r);
        if (o.filtro != 0 && attuali != o.filtro)
            continue;
        const int riga = out.aggiungi(QString::number(r));
        g.setText(riga, 1, r == ultimaRiga ? maiUsciti() : Archivi::testoDataEstrazione(a, m.dataRiga(r, w)));
        for (int j = 1; j <= cpr; ++j) {
            const ElementoRiga &e = m.combRiga(r, j, w);
            if (e.vuoto())
                continue;
            if (e.attuale)
                ++cumul;
            if (m.ritComb(m.indice(e), w) < 0) {
                g.setText(riga, j + 1, QLatin1Char('(') + testoElemento(e) + QLatin1Char(')'));
                continue;
            }
            g.setText(riga, j + 1, testoElemento(e));
            g.setForeColor(riga, j + 1, e.attuale ? 0 : kNonIntatto);
            if (e.attuale && tuttiSelezionati(a, e))
                g.setBackColor(riga, j + 1, kSelezionati);
        }
        scriviConteggi(g, riga, cpr + 2, QString::number(attuali), attesi(cpr, m.totComb, r), cumul,
                       m.ritMinRiga(r, w));
        g.setBackColor(riga, 1, kColoreData);
        if (attuali == cpr) {
            for (int c = 2; c <= cpr + 1; ++c)
                g.setBackColor(riga, c, kRigaPiena);
            ultimaPiena = riga;
        }
    }
    for (int c = 2; c <= cpr + 1 && ultimaPiena > 0; ++c)
        g.setBackColor(ultimaPiena, c, kUltimaPiena);
    out.coloraColonna(0, Principale::ColoreEvidenza1, 1);
    v.pannello1 = testoIntervallo(a);
    v.pannello2 = (m.lotto() ? QStringLiteral("Ruota di ") + Principale::NomeRuota(w) : Principale::NomeGioco(m.gioco))
                  + QStringLiteral(" [%1").arg(m.totComb)
                  + (m.modo == 2 ? QStringLiteral(" AMBI TOTALI]") : QStringLiteral(" TERNI TOTALI]"));
    return v;
}

} // namespace TabelloneAmbi
