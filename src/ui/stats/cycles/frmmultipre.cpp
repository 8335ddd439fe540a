#include "frmmultipre.h"

#include <stats/finestrestatistiche.h>
#include <stats/tables/strumentitabelle.h>

#include <archives/cl_archivio.h>
#include <controls/vqbuttons_h.h>
#include <core/griglie.h>
#include <core/modlanguage.h>
#include <core/notifiche.h>
#include <core/preparaform.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <platform/frecciaordinamento.h>
#include <platform/twips.h>
#include <platform/vbnumerics.h>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString kPaginaMultiPre = QStringLiteral("guida-in-linea-cerulvane/statistiche/presenze-multiple-185");

QString testoNumero()
{
    return modLanguage::TestoLingua("numeroU1", "singlewords", "Numero");
}

} // namespace

frmMultiPre::frmMultiPre(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmMultiPre"));
    setCaption(QStringLiteral("Presenze Multiple"));
    setProperty("Tag", QStringLiteral("multipresenza"));
    paginahelp = kPaginaMultiPre;

    Text1 = StrumentiTabelle::CasellaDescrizione(this);
    grid = new FlexGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->addItems({QStringLiteral("Estratti"), QStringLiteral("Coppie")});
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    for (int v = 0; v < PresenzeMultiple::kViste; ++v)
        Combo1->addItem(PresenzeMultiple::NomeVista(v));
    CmdTabella = StrumentiTabelle::PulsanteTabella(this);
    CmdElabora = StrumentiTabelle::PulsanteElabora(this);

    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(Text1);
    sinistra->addWidget(grid, 1);
    auto *destra = new QVBoxLayout;
    destra->addWidget(new QLabel(QStringLiteral("Ricerca per"), this));
    destra->addWidget(Combo2);
    destra->addWidget(new QLabel(QStringLiteral("Tabella"), this));
    destra->addWidget(Combo1);
    destra->addStretch(1);
    destra->addWidget(CmdTabella);
    destra->addWidget(CmdElabora);
    auto *righe = new QHBoxLayout(this);
    righe->setContentsMargins(4, 4, 4, 4);
    righe->addLayout(sinistra, 1);
    righe->addLayout(destra);

    const cl_archivio *a = Principale::ArchivioGioco(0);
    const int ruote = a ? a->contaRuoteSel(false) : 0;
    Principale::ImpostaGriglia(*grid, true, 1, ruote + 1, 1, 0);
    grid->setTextMatrix(0, 0, testoNumero());
    for (int k = 1; k <= ruote; ++k)
        grid->setTextMatrix(0, k, QString::number(k));
    Principale::LarghezzaTutteColonne(*grid, 2000);

    connect(Combo1, &QComboBox::activated, this, [this] {
        if (m_conta)
            mostraTabella();
    });
    connect(CmdElabora, &vqButtons_H::Click, this, &frmMultiPre::cmdElabora);
    connect(CmdTabella, &vqButtons_H::Click, this, [this] { StrumentiTabelle::MenuTabellaSotto(*grid, CmdTabella); });
    connect(grid, &FlexGrid::MouseDown, this, &frmMultiPre::gridMouseDown);
    Principale::PreparaForm(*this, true);
    setWidth(11055);
    setHeight(4575);
    FinestreStatistiche::barraAllAttivazione(this, [] { return 0; });
}

frmMultiPre::~frmMultiPre() = default;

void frmMultiPre::cmdElabora()
{
    const cl_archivio *a = Principale::ArchivioGioco(0);
    if (!a || a->ErroreNumeriSel(1) || a->ErroreRuoteSel())
        return;
    {
        ProgressRun corsa(Notifiche::progresso(), QString());
        const auto tipo = Combo2->currentIndex() == 1 ? PresenzeMultiple::Tipo::Coppie : PresenzeMultiple::Tipo::Estratti;
        m_conta = PresenzeMultiple::Conta(*a, tipo, Principale::RitStorico(), Notifiche::progresso());
    }
    mostraTabella();
    CmdTabella->setEnabled(true);
}

void frmMultiPre::mostraTabella()
{
    const cl_archivio *a = Principale::ArchivioGioco(0);
    if (!m_conta || !a)
        return;
    const PresenzeMultiple::Risultato &r = *m_conta;
    const int vista = std::max(0, Combo1->currentIndex());
    ProgressRun corsa(Notifiche::progresso(), QString());
    grid->setVisible(false);
    grid->setRows(1);
    grid->setCols(r.massimo + 1);
    grid->setTextMatrix(0, 0, r.tipo == PresenzeMultiple::Tipo::Coppie ? QStringLiteral("Coppia") : testoNumero());
    for (int k = 1; k <= r.massimo; ++k)
        grid->setTextMatrix(0, k, PresenzeMultiple::TitoloColonna(k));
    grid->setRows(r.righe() + 1);
    for (int i = 0; i < r.righe(); ++i) {
        QStringList celle{PresenzeMultiple::Elemento(r, i)};
        for (int k = 1; k <= r.massimo; ++k)
            celle << PresenzeMultiple::Cella(*a, r, i, k, vista);
        Principale::RiempiRigaGriglia(*grid, i + 1, 0, celle);
    }
    const int larghezza = int(std::lround((Twips::fromPixelsX(grid->width()) - 400) / grid->Cols()));
    Principale::LarghezzaTutteColonne(*grid, std::max(400, larghezza));
    Principale::CentraColonne(*grid);
    Principale::ColoraColonna(*grid, 0, Vb::RGB(222, 222, 222), 1);
    const QString t = PresenzeMultiple::Intestazione(r, vista);
    Text1->setText(t);
    grid->setTag(t);
    m_ordine = 0;
    Principale::FrecciaOrdinamento(*grid, 0, 0, true);
    grid->setVisible(true);
}

void frmMultiPre::ordina(int colonna)
{
    m_ordine = 1 - m_ordine;
    StrumentiTabelle::OrdinaColonna(*grid, colonna, m_ordine == 1);
}

void frmMultiPre::gridMouseDown(int button, int, double, double y)
{
    if (button == 2) {
        StrumentiTabelle::MenuTabellaAlMouse();
        return;
    }
    if (grid->Rows() > 1 && !grid->TextMatrix(1, 0).isEmpty() && y < grid->RowHeight(0) && grid->MouseCol() >= 0)
        ordina(grid->MouseCol());
}
