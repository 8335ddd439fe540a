#include "frmgrupcicl.h"

#include <stats/finestrestatistiche.h>
#include <stats/tables/strumentitabelle.h>

#include <archives/cl_archivio.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/griglie.h>
#include <core/modlanguage.h>
#include <core/notifiche.h>
#include <core/preparaform.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <stats/cycles/gruppiciclici.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

const QString kPaginaGruppi = QStringLiteral("guida-in-linea-cerulvane/statistiche/gruppi-ciclici-193");

} // namespace

frmGrupCicl::frmGrupCicl(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmGrupCicl"));
    setCaption(QStringLiteral("Gruppi Ciclici"));
    setProperty("Tag", QStringLiteral("gruppicicl"));
    paginahelp = kPaginaGruppi;

    Text1 = StrumentiTabelle::CasellaDescrizione(this);
    Text1->setMinimumHeight(72);
    grid = new FlexGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    CmdElabora = StrumentiTabelle::PulsanteElabora(this);
    CmdTabella = StrumentiTabelle::PulsanteTabella(this);
    StatusBar1 = StrumentiTabelle::BarraStato(this);
    pannello = StrumentiTabelle::PannelloStato(*StatusBar1, 1);

    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(Text1);
    sinistra->addWidget(grid, 1);
    auto *destra = new QVBoxLayout;
    destra->addWidget(CmdElabora);
    destra->addWidget(CmdTabella);
    destra->addStretch(1);
    auto *righe = new QHBoxLayout;
    righe->addLayout(sinistra, 1);
    righe->addLayout(destra);
    auto *colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(4, 4, 4, 0);
    colonna->addLayout(righe, 1);
    colonna->addWidget(StatusBar1);

    Principale::ImpostaGriglia(*grid, true, 91, 9, 1, 0);
    Principale::RiempiRigaGriglia(*grid, 0, 0, GruppiCiclici::Intestazioni());
    Principale::LarghezzaTutteColonne(*grid, 800);

    connect(CmdElabora, &vqButtons_H::Click, this, [this] {
        ProgressRun corsa(Notifiche::progresso(), QString());
        CmdTabella->setEnabled(elabora());
    });
    connect(CmdTabella, &vqButtons_H::Click, this, [this] { StrumentiTabelle::MenuTabellaSotto(*grid, CmdTabella); });
    connect(grid, &FlexGrid::MouseDown, this, &frmGrupCicl::gridMouseDown);
    Principale::PreparaForm(*this, true);
    setWidth(10260);
    setHeight(5355);
    FinestreStatistiche::barraAllAttivazione(this, [] { return 0; });
}

frmGrupCicl::~frmGrupCicl() = default;

bool frmGrupCicl::elabora()
{
    const cl_archivio *a = Principale::ArchivioGioco(0);
    if (!a)
        return false;
    const GruppiCiclici::Risultato r = GruppiCiclici::Calcola(*a, Notifiche::progresso());
    if (!r.valido()) {
        Avvisi::mostra(modLanguage::TestoLingua("avvertenza", "dialog", "Avvertenza"), GruppiCiclici::MessaggioUnSoloCiclo(),
                       Avvisi::Icona::Informazione, kPaginaGruppi);
        return false;
    }
    grid->setVisible(false);
    grid->setRows(r.selezionati + 1);
    for (int i = 0; i < r.selezionati; ++i)
        Principale::RiempiRigaGriglia(*grid, i + 1, 0, GruppiCiclici::Celle(r, r.numeriScelti[std::size_t(i)]));
    grid->setVisible(true);
    Text1->setText(GruppiCiclici::Riepilogo(r));
    m_ruote = r.ruote;
    pannello->setText(a->stringaEstremi(0, 0, false));
    grid->setTag(Caption() + QStringLiteral("\r\n") + pannello->text() + QStringLiteral("\r\n") + Text1->text());
    return true;
}

QString frmGrupCicl::testoTrascinamento(int riga, int colonna) const
{
    if (riga < 1 || riga >= grid->Rows() || colonna < 0 || colonna >= grid->Cols()
        || !grid->TextMatrix(0, colonna).startsWith(QLatin1Char('N')) || grid->TextMatrix(riga, colonna).isEmpty())
        return QString();
    return GruppiCiclici::TestoTrascinamento(grid->TextMatrix(riga, colonna), m_ruote);
}

void frmGrupCicl::gridMouseDown(int button, int, double, double)
{
    if (button == 2) {
        StrumentiTabelle::MenuTabellaAlMouse();
        return;
    }
    if (button == 1)
        FinestreStatistiche::trascina(grid, testoTrascinamento(grid->MouseRow(), grid->MouseCol()));
}
