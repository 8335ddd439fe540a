#include "frmritglob.h"

#include <stats/boards/apritabellone.h>
#include <stats/finestrestatistiche.h>
#include <stats/tables/strumentitabelle.h>

#include <archives/cl_archivio.h>
#include <common/frmgrafico.h>
#include <core/avvisi.h>
#include <core/griglie.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <platform/chartcontrol.h>
#include <platform/flexgrid.h>
#include <platform/frecciaordinamento.h>
#include <platform/twips.h>
#include <stats/boards/cl_tabellone.h>
#include <stats/delays2/ritardoglobale.h>
#include <stats/tables/statisticheestratti.h>

#include <QComboBox>

#include <cmath>

namespace {

const QString kPaginaRitGlob = QStringLiteral("guida-in-linea-cerulvane/statistiche/ritardi-globali-188");
constexpr std::uint32_t kRigaTutte = 0x00E9E9E9; // RGB(233, 233, 233)
constexpr std::uint32_t kColonnaN = 0x00DEFFFF;  // RGB(255, 255, 222)


} // namespace

QString frmRitGlob::paginaAiuto() { return kPaginaRitGlob; }

frmRitGlob::frmRitGlob(QWidget *parent)
    : FinestraStatistica(QStringLiteral("frmRitGlob"), QStringLiteral("Ritardi Globali"), QStringLiteral("ritglob"),
                         kPaginaRitGlob, Forma{false, true, true, true}, parent)
{
    Combo1 = new QComboBox(Frame1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Principale::RiempiListaNumeri(*Combo1, 29, 2, 0);
    aggiungiOpzione(QStringLiteral("Numero Ritardi"), Combo1);
    intestazioni(2);
    setWidth(13000);
    setHeight(5600);
}

frmRitGlob::~frmRitGlob() = default;

void frmRitGlob::intestazioni(int n)
{
    Principale::ImpostaGriglia(*grid, true, 13, 2 * n + 5, 1, 0);
    QStringList t{QStringLiteral("Ruota"), QStringLiteral("So.Att."), QStringLiteral("Sto"), QStringLiteral("% A/S"),
                  QStringLiteral("Data Sto")};
    for (int i = 1; i <= n; ++i)
        t << QStringLiteral("N%1").arg(i) << QStringLiteral("R%1").arg(i);
    Principale::RiempiRigaGriglia(*grid, 0, 0, t);
    for (int slot = 0; slot < RitardoGlobale::kSlot; ++slot)
        grid->setTextMatrix(FinestraStatistica::rigaRuota(slot), 0, Principale::SiglaRuota(slot));
    const QList<double> larghe{600, 700, 600, 700, 1200};
    Principale::LarghezzeColonne(*grid, larghe);
    const double larghezza = Twips::fromPixelsX(grid->viewport()->width());
    const int w = std::max(360, int(std::nearbyint((larghezza - 6500) / n)));
    for (int c = 5; c < 2 * n + 5; ++c)
        grid->setColWidth(c, w);
    Principale::ColoraColonna(*grid, 1, Principale::ColoreEvidenza1, 1);
    Principale::ColoraColonna(*grid, 2, Principale::ColoreEvidenza2, 1);
    for (int i = 1; i <= n; ++i)
        Principale::ColoraColonna(*grid, 2 * i + 3, kColonnaN, 1);
    Principale::ColoraRiga(*grid, 11, kRigaTutte, 0);
}

bool frmRitGlob::calcola(Progress &progresso)
{
    const cl_archivio &a = *archivio();
    const int n = Combo1->currentIndex() + 2;
    const RitardoGlobale::Risultato r = RitardoGlobale::Calcola(a, n, progresso);
    if (r.pochiNumeri) {
        Avvisi::mostra(modLanguage::TestoLingua("avvertenza", "dialog", "Avvertenza"),
                       QStringLiteral("Il numero di numeri attivi nei Parametri di Ricerca è inferiore a quelli "
                                      "indicati per il computo del Ritardo Globale."),
                       Avvisi::Icona::Informazione, kPaginaRitGlob);
        return false;
    }
    grid->setVisible(false);
    intestazioni(n);
    for (int slot = 0; slot < RitardoGlobale::kSlot; ++slot) {
        const RitardoGlobale::Slot &s = r.slot[std::size_t(slot)];
        QStringList t{Principale::SiglaRuota(slot), QString::number(s.valore), QString::number(s.record),
                      s.record > 0 ? TabelleEstratti::Decimali(100.0 * s.valore / s.record, 1) : QStringLiteral("-"),
                      a.StrData(s.estrazioneRecord)};
        for (int i = 0; i < n; ++i)
            t << QString::number(s.numeri[std::size_t(i)]) << QString::number(s.ritardi[std::size_t(i)]);
        Principale::RiempiRigaGriglia(*grid, FinestraStatistica::rigaRuota(slot), 0, t);
    }
    const QString titolo = QStringLiteral("Primi %1 ritardi").arg(n);
    lbltitolo->setText(titolo);
    setStato(a.stringaEstremi(0, 0, false) + QStringLiteral(" > ") + QString::number(r.selezionati)
             + QStringLiteral(" numeri attivi."));
    setTitoli({Caption(), titolo, stato()});
    return true;
}

void frmRitGlob::ordina(int colonna)
{
    if (colonna < 0 || colonna > 2 || grid->Rows() < 3)
        return;
    m_discendente = !m_discendente;
    // The Nazionale stays last: taken out, the others sorted, put back.
    const int ultima = grid->Rows() - 1;
    QStringList nazionale;
    for (int c = 0; c < grid->Cols(); ++c)
        nazionale << grid->TextMatrix(ultima, c);
    grid->setRows(ultima);
    // The present and record sums sort by value, the wheels' names as text.
    using O = GridSnapshot::Ordine;
    StrumentiTabelle::OrdinaConFreccia(*grid, 0, colonna, m_discendente,
                                       colonna == 0 ? O::TestoCrescente : O::NumericoCrescente,
                                       colonna == 0 ? O::TestoDecrescente : O::NumericoDecrescente);
    grid->setRows(ultima + 1);
    Principale::RiempiRigaGriglia(*grid, ultima, 0, nazionale);
    Principale::ColoraRiga(*grid, ultima, kRigaTutte, 0);
}

QString frmRitGlob::testoTrascinamento(int riga, int colonna) const
{
    if (riga < 1 || riga >= grid->Rows() || colonna < 0 || colonna >= grid->Cols()
        || !grid->TextMatrix(0, colonna).startsWith(QLatin1Char('N')) || grid->TextMatrix(riga, colonna).isEmpty())
        return {};
    return grid->TextMatrix(riga, colonna) + QLatin1Char('\t') + grid->TextMatrix(riga, 0);
}

frmGrafico *frmRitGlob::graficoRitardi()
{
    DatiGrafico dati;
    QStringList titoli{QString()};
    for (int w = 1; w <= 10; ++w) {
        int riga = -1;
        for (int r = 1; r < grid->Rows() && riga < 0; ++r)
            if (grid->TextMatrix(r, 0) == Principale::SiglaRuota(w))
                riga = r;
        const double attuale = riga < 0 ? 0 : grid->TextMatrix(riga, 1).toDouble();
        const double record = riga < 0 ? 0 : grid->TextMatrix(riga, 2).toDouble();
        dati.append({attuale, std::max(0.0, record - attuale)});
        titoli << Principale::NomeRuota(w);
    }
    auto *g = new frmGrafico;
    g->setAttribute(Qt::WA_DeleteOnClose);
    g->paginahelp = paginahelp;
    g->setCaption(lbltitolo->text());
    g->TracciaBarre(dati, titoli, QString());
    g->MSChart1->setStacking(true);
    g->MSChart1->setColumnLabel(1, QStringLiteral("So.Att."));
    g->MSChart1->setColumnLabel(2, QStringLiteral("Sto"));
    g->MSChart1->setShowLegend(true);
    return g;
}

void frmRitGlob::grafico() { graficoRitardi()->Show(); }

frmgrid *frmRitGlob::apriDataRecord(int riga, int colonna)
{
    if (colonna != 4 || riga < 1 || riga >= grid->Rows())
        return nullptr;
    int ruota = 0;
    for (int w = 1; w <= 11; ++w)
        if (grid->TextMatrix(riga, 0) == Principale::SiglaRuota(w))
            ruota = w;
    const cl_archivio &a = *archivio();
    const QString data = grid->TextMatrix(riga, 4);
    int estrazione = 0;
    for (int e = 1; e <= a.NumeroEstrazioni && estrazione == 0; ++e)
        if (a.StrData(e) == data)
            estrazione = e;
    // All wheels, or a wheel without a record: no board.
    if (ruota == 0 || estrazione == 0)
        return nullptr;
    cl_tabellone t(a);
    t.generaTab(estrazione, false);
    return ApriTabelloneSuRuota(t, ruota, this);
}

void frmRitGlob::doppioClic() { apriDataRecord(grid->Row(), grid->Col()); }
