#include "garanziesistema.h"

#include <common/frmmultitab.h>
#include <common/listaspunte.h>
#include <common/tabesp.h>
#include <controls/vqbuttons_h.h>
#include <core/griglie.h>
#include <core/modlanguage.h>
#include <core/combinatoria.h>
#include <generator/rangotarget.h>
#include <platform/flexgrid.h>
#include <platform/progress.h>
#include <platform/vbnumerics.h>
#include <systems/cl_sistema.h>
#include <systems/finestresistemi.h>

#include <QElapsedTimer>
#include <QFont>
#include <QLabel>
#include <QLocale>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace GaranzieSistema {

namespace {

constexpr int kMassimo = Garanzie::kMassimoIndovinati;
const QString kTitoloGaranzie = QStringLiteral("Garanzie del sistema");
constexpr std::int64_t kMiliardoDiInsiemi = 1000000000;

// The percentage with one decimal and the Italian comma.
QString percentualeGaranzia(std::int64_t g, std::int64_t t)
{
    if (g == t)
        return QStringLiteral("100 %");
    const double q = t > 0 ? double(g) / double(t) * 100.0 : 0.0;
    return QString::number(q, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral(" %");
}

QString quattroDecimali(double x)
{
    return QString::number(x, 'f', 4).replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral(" % ");
}

void scriviQuattroCelle(FlexGrid &g, int m, int s, const QString &t)
{
    for (int r : {2 * m, 2 * m + 1})
        for (int c : {2 * s - 1, 2 * s})
            g.setTextMatrix(r, c, t);
}

QString testoNonCompletata()
{
    return modLanguage::TestoLingua("ricercanoncompl", "stat", "Ricerca non completata");
}

// Measures the sets per second of this system on a short sample run.
double insiemiAlSecondo(const cl_sistema &s, const std::vector<bool> &incluse, int n)
{
    Richiesti campione{};
    campione[std::size_t(std::min(3, n))] = true;
    QElapsedTimer t;
    t.start();
    (void)Garanzie::calcola(s, campione, incluse, NullProgress::instance());
    const double secondi = std::max(1e-6, double(t.nsecsElapsed()) / 1e9);
    return double(Garanzie::insiemi(n, campione)) / secondi;
}

// The question before a run of more than a billion sets; true to go on.
bool confermaRunLunga(const cl_sistema &s, const std::vector<bool> &incluse, int n, const Richiesti &richiesti)
{
    const std::int64_t totale = Garanzie::insiemi(n, richiesti);
    if (totale <= kMiliardoDiInsiemi)
        return true;
    const double secondi = double(totale) / insiemiAlSecondo(s, incluse, n);
    const QLocale it(QLocale::Italian, QLocale::Italy);
    const QString tempo = secondi < 3600 ? QStringLiteral("%1 minuti").arg(it.toString(std::ceil(secondi / 60), 'f', 0))
                                         : QStringLiteral("%1 ore").arg(it.toString(secondi / 3600, 'f', 1));
    const QString testo = QStringLiteral("Il calcolo esaminerà %1 insiemi di numeri indovinati e richiederà circa %2.\r\n"
                                         "Si può interrompere con ESC.\r\nProcedere?")
                              .arg(it.toString(qlonglong(totale)), tempo);
    return Sistemi::chiedi(QStringLiteral("Calcolo garanzie del sistema"), testo) == Sistemi::Si;
}

Garanzie::Risultato esegui(const cl_sistema &s, const Richiesti &richiesti, const std::vector<bool> &incluse,
                           const Garanzie::Passo &passo)
{
    Progress &p = Sistemi::progresso();
    ProgressRun run(p, QString());
    return Garanzie::calcola(s, richiesti, incluse, p, passo, std::max(1, QThread::idealThreadCount()));
}

} // namespace

void impostaGriglia(FlexGrid &g)
{
    Principale::ImpostaGriglia(g, true, 22, 21, 2, 0);
    Principale::LarghezzaTutteColonne(g, 560);
    g.setColWidth(0, 500);
    QFont f = g.font();
    f.setPointSize(7);
    g.setFont(f);
    g.setMergeCells(4);
    g.setMergeRow(0, true);
    g.setMergeCol(0, true);
    g.setTextMatrix(0, 0, QStringLiteral("Sorte"));
    g.setTextMatrix(1, 0, QStringLiteral("Indov."));
    for (int s = 1; s <= kMassimo; ++s) {
        for (int c : {2 * s - 1, 2 * s}) {
            g.setTextMatrix(0, c, Garanzie::etichettaSorte(s));
            Principale::ColoraColonna(g, c, s % 2 == 0 ? Vb::RGB(244, 244, 244) : Vb::RGB(255, 255, 255), 2);
        }
        g.setTextMatrix(1, 2 * s - 1, QStringLiteral("Min"));
        g.setTextMatrix(1, 2 * s, QStringLiteral("Max"));
    }
    for (int m = 1; m <= kMassimo; ++m)
        for (int r : {2 * m, 2 * m + 1})
            g.setTextMatrix(r, 0, QString::number(m) + QStringLiteral(" nm"));
}

void scriviRisultati(FlexGrid &g, const Garanzie::Risultato &r)
{
    for (int m = 1; m <= kMassimo; ++m) {
        const bool fermato = m >= r.primoNonCompletato;
        if (!r.richiesti[std::size_t(m)] && !fermato)
            continue;
        const std::int64_t t = generatore::Binomiale(r.n, m);
        for (int s = 1; s <= kMassimo; ++s) {
            if (!r.possibile(s, m)) {
                scriviQuattroCelle(g, m, s, QStringLiteral("-"));
                continue;
            }
            if (fermato) {
                scriviQuattroCelle(g, m, s, QStringLiteral("nc"));
                continue;
            }
            const auto k = std::size_t(s);
            const auto mm = std::size_t(m);
            const std::int64_t vincenti = r.vincenti[k][mm];
            g.setTextMatrix(2 * m, 2 * s - 1, percentualeGaranzia(vincenti, t));
            if (vincenti == t) {
                for (int c : {2 * s - 1, 2 * s})
                    if (g.setRow(2 * m) && g.setCol(c))
                        g.setCellForeColor(Vb::RGB(0, 0, 255));
            }
            g.setTextMatrix(2 * m + 1, 2 * s - 1, QString::number(r.minime[k][mm]));
            g.setTextMatrix(2 * m + 1, 2 * s, QString::number(r.massime[k][mm]));
        }
    }
}

void scriviProbabilita(FlexGrid &g, const Garanzie::Risultato &r)
{
    Principale::ImpostaGriglia(g, true, 12, 12, 2, 0);
    g.setMergeCells(3);
    g.setMergeRow(0, true);
    g.setMergeCol(0, true);
    g.setMergeCol(1, true);
    Principale::LarghezzaTutteColonne(g, 1000);
    for (int riga : {0, 1}) {
        g.setTextMatrix(riga, 0, QStringLiteral("Indovinare"));
        g.setTextMatrix(riga, 1, QStringLiteral("Probabilità"));
    }
    for (int s = 1; s <= kMassimo; ++s) {
        g.setTextMatrix(0, s + 1, QStringLiteral("Almeno un successo su sistema"));
        g.setTextMatrix(1, s + 1, Garanzie::etichettaSorte(s));
    }
    for (int m = 1; m <= std::min(kMassimo, r.n); ++m) {
        const double p = Principale::ProbabilitaSorte(r.n, m, 1, 1, 5, 90, false);
        g.setTextMatrix(m + 1, 0, QString::number(m));
        g.setTextMatrix(m + 1, 1, quattroDecimali(p * 100.0));
        const double t = double(generatore::Binomiale(r.n, m));
        for (int s = 1; s <= m; ++s) {
            const QString cella = m < r.primoNonCompletato
                                      ? quattroDecimali(double(r.vincenti[std::size_t(s)][std::size_t(m)]) * p / t * 100.0)
                                      : QStringLiteral("nc");
            g.setTextMatrix(m + 1, s + 1, cella);
        }
    }
    Principale::ColoraColonna(g, 1, Vb::RGB(222, 222, 222), 2);
}

bool chiediIndovinati(QWidget *padre, int n, Richiesti &richiesti)
{
    richiesti = {};
    tabesp d(padre);
    d.setWindowTitle(QStringLiteral("Calcolo garanzie del sistema"));
    d.Label1->setText(QStringLiteral("Indicare per quali quantità di numeri indovinati calcolare le garanzie."));
    d.CmdEsporta->setCaption(QStringLiteral("Ok"));
    d.paginahelp = Sistemi::kPaginaSistemi;
    const int quanti = std::min(kMassimo, n);
    for (int m = 1; m <= quanti; ++m) {
        d.List1->AddItem(Garanzie::indovinati(m));
        d.List1->setSelected(m - 1, true);
    }
    d.exec();
    if (!d.risposta)
        return false;
    for (int m = 1; m <= quanti; ++m)
        richiesti[std::size_t(m)] = d.List1->Selected(m - 1);
    return true;
}

frmMultiTab *calcoloGaranzie(QWidget *padre, const cl_sistema &s, const std::vector<bool> &incluse, const QIcon &icona)
{
    Richiesti richiesti{};
    const int n = s.numeronumeri;
    if (!chiediIndovinati(padre, n, richiesti))
        return nullptr;
    if (!confermaRunLunga(s, incluse, n, richiesti))
        return nullptr;
    Principale::ChiudiFinestrePerTitolo(kTitoloGaranzie);
    auto *w = new frmMultiTab;
    w->setWidth(11900);
    w->executing = true;
    w->setCaption(kTitoloGaranzie + QStringLiteral(" - Elaborazione..."));
    w->setWindowIcon(icona);
    w->setTabs(2, {QStringLiteral("Garanzie"), QStringLiteral("Probabilità Totale")});
    impostaGriglia(*w->grid(0));
    const Garanzie::Risultato r = esegui(s, richiesti, incluse, [w](int m, int passo, int nn) {
        w->setCaption(Garanzie::testoAvanzamento(m, passo, nn));
        return false;
    });
    scriviRisultati(*w->grid(0), r);
    scriviProbabilita(*w->grid(1), r);
    w->setCaption(kTitoloGaranzie + (r.interrotto() ? QStringLiteral(" - ") + testoNonCompletata() : QString()));
    w->grid(0)->setTag(QStringLiteral("Garanzie"));
    w->grid(1)->setTag(QStringLiteral("Probabilità Totale"));
    w->executing = false;
    w->paginahelp = Sistemi::kPaginaSistemi;
    w->Show();
    return w;
}

QString testoGaranzie(const cl_sistema &s, const Richiesti &richiesti, const std::vector<bool> &incluse, bool superena)
{
    Progress &p = Sistemi::progresso();
    const Garanzie::Risultato r = esegui(s, richiesti, incluse, [&p](int m, int passo, int nn) {
        p.msgShow(Garanzie::testoAvanzamento(m, passo, nn));
        return false;
    });
    return Garanzie::testo(r, superena);
}

} // namespace GaranzieSistema
