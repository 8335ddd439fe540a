#include "frmlivsincro.h"

#include "apritabellone.h"

#include <archives/cl_archivio.h>
#include <controls/vqbuttons_h.h>
#include <core/griglie.h>
#include <core/interruzione.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <platform/vbnumerics.h>
#include <stats/boards/cl_tabellone.h>
#include <stats/boards/livellisincronismo.h>
#include <stats/finestrestatistiche.h>
#include <stats/tables/statisticheestratti.h>
#include <stats/tables/strumentitabelle.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kColonnaUltM = 6;

int rigaLivello(int w, int k)
{
    return w == 0 ? 50 + k : w == 11 ? 55 + k : 5 * (w - 1) + k;
}

QString dataLivelli(const cl_archivio &a, std::int32_t e)
{
    return Vb::toDate(a.getData(e)).toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

QString frmLivSincro::paginaAiuto()
{
    return QStringLiteral("guida-in-linea-cerulvane/statistiche/analisi-livelli-di-sincronismo-209");
}

frmLivSincro::frmLivSincro(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmLivSincro"));
    setCaption(QStringLiteral("Analisi Livelli di Sincronismo"));
    paginahelp = paginaAiuto();
    lbltitolo = new QLabel(this);
    lbltitolo->setObjectName(QStringLiteral("lbltitolo"));
    lbltitolo->setAlignment(Qt::AlignCenter);
    grid = new FlexGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    Principale::ImpostaGriglia(*grid, true, 61, 9, 1, 0);
    Principale::LarghezzaTutteColonne(*grid, 1000);
    grid->setMergeCells(4);
    grid->setMergeCol(0, true);
    const char *titoli[] = {"", "Livello", "NS", "NS/Th", "max Rc", "R aMbata", "Ult M", "R Ambo", "Ult A"};
    for (int c = 0; c < 9; ++c)
        grid->setTextMatrix(0, c, QString::fromLatin1(titoli[c]));
    for (int w = 0; w <= 11; ++w)
        for (int k = 1; k <= 5; ++k) {
            grid->setTextMatrix(rigaLivello(w, k), 0, w == 0 ? QStringLiteral("Tot.(Ba-Ve)") : Principale::SiglaRuota(w));
            grid->setTextMatrix(rigaLivello(w, k), 1, QString::number(k));
        }
    Principale::ColoraColonna(*grid, 0, Vb::RGB(222, 222, 222), 1);
    Principale::ColoraColonna(*grid, 2, Vb::RGB(222, 222, 255), 1);
    connect(grid, &FlexGrid::MouseDown, this, [](int button, int, double, double) {
        if (button == 2)
            StrumentiTabelle::MenuTabellaAlMouse();
    });
    connect(grid, &FlexGrid::DblClick, this, [this] { apriData(grid->Row(), grid->Col()); });

    CmdTabella = StrumentiTabelle::PulsanteTabella(this);
    CmdElabora = StrumentiTabelle::PulsanteElabora(this);
    for (vqButtons_H *b : {CmdTabella, CmdElabora})
        b->setFixedSize(130, 40);
    connect(CmdElabora, &vqButtons_H::Click, this, [this] {
        grid->setVisible(false);
        CmdTabella->setEnabled(calcolaLivelli());
        grid->setVisible(true);
    });
    connect(CmdTabella, &vqButtons_H::Click, this, [this] { StrumentiTabelle::MenuTabellaSotto(*grid, CmdTabella); });

    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(lbltitolo);
    sinistra->addWidget(grid, 1);
    auto *destra = new QVBoxLayout;
    destra->addStretch(1);
    destra->addWidget(CmdTabella);
    destra->addWidget(CmdElabora);
    auto *tutto = new QHBoxLayout(this);
    tutto->addLayout(sinistra, 1);
    tutto->addLayout(destra);
    setWidth(11000);
    setHeight(6500);
    FinestreStatistiche::barraAllAttivazione(this, [] { return 0; });
}

bool frmLivSincro::calcolaLivelli()
{
    cl_archivio *a = Principale::ArchivioGioco(0);
    if (!a)
        return false;
    const auto l = LivelliSincronismo::calcolaLivelli(*a, Notifiche::progresso());
    const auto eta = [&](std::int32_t e) { return e < 0 ? QStringLiteral("-") : QString::number(e); };
    const auto data = [&](std::int32_t e, std::int32_t d) { return e < 0 ? QStringLiteral("-") : dataLivelli(*a, d); };
    for (int w = 0; w <= 11; ++w)
        for (int k = 1; k <= 5; ++k) {
            const int r = rigaLivello(w, k);
            const auto ws = std::size_t(w), ks = std::size_t(k);
            const double th = LivelliSincronismo::kTh[ks] * (w == 0 ? 10 : 1);
            const double rapporto = l.ns[ws][ks] / th;
            grid->setTextMatrix(r, 2, QString::number(l.ns[ws][ks]));
            grid->setTextMatrix(r, 3, TabelleEstratti::Decimali(rapporto, 3));
            if (w == 0) {
                grid->setTextMatrix(r, 4, QStringLiteral("%1 - %2").arg(l.maxRc[0][ks])
                                              .arg(Principale::SiglaRuota(l.ruotaMaxRc[ks])));
                continue;
            }
            grid->setRow(r);
            grid->setCol(3);
            grid->setCellBackColor(l.ns[ws][ks] > th ? Vb::RGB(255, 222, 222) : 0xFFFFFFu);
            grid->setTextMatrix(r, 4, QString::number(l.maxRc[ws][ks]));
            grid->setTextMatrix(r, 5, eta(l.etaAmbata[ws][ks]));
            grid->setTextMatrix(r, 6, data(l.etaAmbata[ws][ks], l.estrAmbata[ws][ks]));
            grid->setTextMatrix(r, 7, eta(l.etaAmbo[ws][ks]));
            grid->setTextMatrix(r, 8, data(l.etaAmbo[ws][ks], l.estrAmbo[ws][ks]));
        }
    QString titolo = QStringLiteral("Valori calcolati all'estrazione %1   ( %2 )").arg(l.estrazione).arg(a->DataLunga(l.estrazione));
    // A stopped history walk shows what it had found.
    if (l.interrotta)
        titolo += QStringLiteral("  -  ") + Principale::ElaborazioneInterrottaBreve();
    lbltitolo->setText(titolo);
    grid->setTag(Caption() + QStringLiteral("\r\n") + lbltitolo->text());
    return true;
}

frmgrid *frmLivSincro::apriData(int riga, int colonna)
{
    cl_archivio *a = Principale::ArchivioGioco(0);
    if (!a || colonna != kColonnaUltM || riga < 1 || riga > 60)
        return nullptr;
    int ruota = (riga - 1) / 5 + 1;
    if (ruota == 12)
        ruota = 11;
    if (ruota > 11)
        return nullptr;
    const QString testo = grid->TextMatrix(riga, colonna);
    for (std::int32_t e = a->NumeroEstrazioni; e >= 1 && !testo.isEmpty(); --e)
        if (dataLivelli(*a, e) == testo) {
            cl_tabellone t(*a);
            t.generaTab(e, false);
            return ApriTabelloneSuRuota(t, ruota, this);
        }
    return nullptr;
}
