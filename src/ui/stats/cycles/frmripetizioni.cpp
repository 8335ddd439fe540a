#include "frmripetizioni.h"

#include <stats/finestrestatistiche.h>
#include <stats/tables/strumentitabelle.h>

#include <archives/cl_archivio.h>
#include <core/griglie.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/preparaform.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <platform/vbnumerics.h>
#include <controls/vqbuttons_h.h>
#include <stats/tables/statisticheestratti.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString kPaginaRipetizioni = QStringLiteral("guida-in-linea-cerulvane/statistiche/ripetizioni-2-184");

QString decimaleRipetizioni(double v)
{
    return TabelleEstratti::Decimali(v, 1);
}

} // namespace

frmRipetizioni::frmRipetizioni(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmRipetizioni"));
    setCaption(QStringLiteral("Ripetizioni"));
    setProperty("Tag", QStringLiteral("rip"));
    paginahelp = kPaginaRipetizioni;

    Text1 = StrumentiTabelle::CasellaDescrizione(this);
    grid = new FlexGrid(this);
    grid->setObjectName(QStringLiteral("grid"));

    auto *frame1 = new QGroupBox(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto *f1 = new QVBoxLayout(frame1);
    f1->addWidget(new QLabel(QStringLiteral("Tabella"), frame1));
    Combo1 = new QComboBox(frame1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    f1->addWidget(Combo1);
    Label2 = new QLabel(QStringLiteral("Estraz. Successive"), frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    f1->addWidget(Label2);
    Combo2 = new QComboBox(frame1);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Principale::RiempiListaNumeri(*Combo2, Ripetizioni::kSuccessiveMassime, 1, 0);
    f1->addWidget(Combo2);
    Check1 = new QCheckBox(QStringLiteral("Ruote incrociate"), frame1);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setToolTip(QStringLiteral("Considera le ripetizioni su ruote diverse"));
    f1->addWidget(Check1);

    auto *frameRip = new QGroupBox(QStringLiteral("Posizioni"), this);
    frameRip->setObjectName(QStringLiteral("frameRip"));
    auto *fr = new QGridLayout(frameRip);
    auto *ril = new QLabel(QStringLiteral("Ril."), frameRip);
    ril->setToolTip(QStringLiteral("Rilevamento"));
    auto *rip = new QLabel(QStringLiteral("Rip."), frameRip);
    rip->setToolTip(QStringLiteral("Ripetizione"));
    fr->addWidget(ril, 1, 0);
    fr->addWidget(rip, 2, 0);
    for (int p = 0; p < 5; ++p) {
        fr->addWidget(new QLabel(QString::number(p + 1), frameRip), 0, p + 1, Qt::AlignHCenter);
        chkrip[std::size_t(p)] = new QCheckBox(frameRip);
        chkrip[std::size_t(p)]->setObjectName(QStringLiteral("chkrip_%1").arg(p));
        chkrip[std::size_t(p)]->setChecked(true);
        chkrip2[std::size_t(p)] = new QCheckBox(frameRip);
        chkrip2[std::size_t(p)]->setObjectName(QStringLiteral("chkrip2_%1").arg(p));
        chkrip2[std::size_t(p)]->setChecked(true);
        fr->addWidget(chkrip[std::size_t(p)], 1, p + 1);
        fr->addWidget(chkrip2[std::size_t(p)], 2, p + 1);
    }

    CmdTabella = StrumentiTabelle::PulsanteTabella(this);
    CmdElabora = StrumentiTabelle::PulsanteElabora(this);

    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(Text1);
    sinistra->addWidget(grid, 1);
    auto *destra = new QVBoxLayout;
    destra->addWidget(frame1);
    destra->addWidget(frameRip);
    destra->addWidget(CmdTabella);
    destra->addStretch(1);
    destra->addWidget(CmdElabora);
    auto *righe = new QHBoxLayout(this);
    righe->setContentsMargins(4, 4, 4, 4);
    righe->addLayout(sinistra, 1);
    righe->addLayout(destra);

    Combo1->addItems({QStringLiteral("Generale"), QStringLiteral("Per numero")});
    Combo1->setCurrentIndex(0);
    cambiaTabella();
    connect(Combo1, &QComboBox::currentIndexChanged, this, &frmRipetizioni::cambiaTabella);
    connect(CmdElabora, &vqButtons_H::Click, this, &frmRipetizioni::cmdElabora);
    connect(CmdTabella, &vqButtons_H::Click, this, [this] { StrumentiTabelle::MenuTabellaSotto(*grid, CmdTabella); });
    connect(grid, &FlexGrid::MouseDown, this, &frmRipetizioni::gridMouseDown);

    Principale::PreparaForm(*this, true);
    setWidth(10875);
    setHeight(5385);
    FinestreStatistiche::barraAllAttivazione(this, [] { return 0; });
}

frmRipetizioni::~frmRipetizioni() = default;

void frmRipetizioni::cambiaTabella()
{
    const bool perNumero = Combo1->currentIndex() == 1;
    Check1->setVisible(perNumero);
    Combo2->setVisible(perNumero);
    Label2->setVisible(perNumero);
}

Ripetizioni::Posizioni frmRipetizioni::posizioni() const
{
    Ripetizioni::Posizioni p;
    for (int i = 0; i < 5; ++i) {
        p.rilevamento[std::size_t(i + 1)] = chkrip[std::size_t(i)]->isChecked();
        p.ripetizione[std::size_t(i + 1)] = chkrip2[std::size_t(i)]->isChecked();
    }
    return p;
}

void frmRipetizioni::cmdElabora()
{
    cl_archivio *a = Principale::ArchivioGioco(0);
    if (!a || a->ErroreNumeriSel(1))
        return;
    ProgressRun corsa(Notifiche::progresso(), QString());
    grid->setVisible(false);
    CmdTabella->setEnabled(elabora());
    grid->setVisible(true);
}

bool frmRipetizioni::elabora()
{
    return Combo1->currentIndex() == 0 ? tabellaGenerale() : tabellaPerNumero();
}

bool frmRipetizioni::tabellaGenerale()
{
    const cl_archivio &a = *Principale::ArchivioGioco(0);
    const Ripetizioni::Posizioni p = posizioni();
    const Ripetizioni::Generale r = Ripetizioni::CalcolaGenerale(a, p, Notifiche::progresso());

    grid->Clear();
    Principale::ImpostaGriglia(*grid, true, 14, 16, 2, 0);
    grid->setMergeCells(GridSnapshot::MergeRestrictRows);
    grid->setMergeRow(0, true);
    Principale::LarghezzaTutteColonne(*grid, 560);
    for (int c : {1, 6, 11})
        grid->setColWidth(c, 500);
    grid->setTextMatrix(1, 0, QStringLiteral("Ruota"));
    for (int w = 1; w <= 10; ++w)
        grid->setTextMatrix(w + 1, 0, Principale::SiglaRuota(w));
    grid->setTextMatrix(12, 0, Principale::SiglaRuota(0));
    grid->setTextMatrix(13, 0, Principale::SiglaRuota(11));
    const int offset = Principale::RitStorico();
    for (int g = 1; g <= 3; ++g) {
        const int c0 = 5 * g - 4;
        Principale::RiempiRigaGriglia(*grid, 1, c0, {QStringLiteral("Rit"), QStringLiteral("Sto"), QStringLiteral("Fre"),
                                                      QStringLiteral("F.A."), QStringLiteral("Scarto")});
        for (int w = 0; w <= 11; ++w) {
            const int riga = w == 0 ? 12 : w == 11 ? 13 : w + 1;
            const auto wi = std::size_t(w);
            const auto gi = std::size_t(g);
            const int fre = r.frequenza[wi][gi];
            const double fa = r.frequenzaAttesa(w, g);
            Principale::RiempiRigaGriglia(*grid, riga, c0,
                                          {QString::number(r.ritardo[wi][gi]),
                                           fre > 0 ? QString::number(r.storico[wi][gi] + offset) : QStringLiteral("-"),
                                           QString::number(fre), decimaleRipetizioni(fa), decimaleRipetizioni(fre - fa)});
        }
    }
    // Columns too narrow for their figures widen; the merged group headings span five.
    Principale::AdattaColonneAlTesto(*grid);
    for (int g = 1; g <= 3; ++g)
        for (int c = 5 * g - 4; c <= 5 * g; ++c)
            grid->setTextMatrix(0, c, Ripetizioni::TitoloOrdine(g));
    Principale::ColoraColonna(*grid, 0, 0x00FFFF00, 2);
    for (int c = 6; c <= 10; ++c)
        Principale::ColoraColonna(*grid, c, Vb::RGB(233, 233, 233), 2);
    Principale::ColoraRiga(*grid, 12, Vb::RGB(244, 244, 244), 0);
    const QString t = Ripetizioni::IntestazioneGenerale(a, p, r.selezionati);
    Text1->setText(t);
    grid->setTag(t);
    return true;
}

bool frmRipetizioni::tabellaPerNumero()
{
    const cl_archivio &a = *Principale::ArchivioGioco(0);
    if (a.ErroreRuoteSel())
        return false;
    Ripetizioni::OpzioniPerNumero o;
    o.posizioni = posizioni();
    o.incrociate = Check1->isChecked();
    o.successive = Combo2->currentIndex() + 1;
    const Ripetizioni::PerNumero r = Ripetizioni::CalcolaPerNumero(a, o, Notifiche::progresso());

    grid->Clear();
    Principale::ImpostaGriglia(*grid, true, 1, 14, 1, 0);
    grid->setMergeCells(GridSnapshot::MergeNever);
    Principale::LarghezzaTutteColonne(*grid, 600);
    Principale::RiempiRigaGriglia(*grid, 0, 0, {QStringLiteral("Num"), QStringLiteral("Fre."), QStringLiteral("E.R."),
                                                QStringLiteral("% Rip."), QStringLiteral("Rit."), QStringLiteral("Sto."),
                                                QStringLiteral("Med."), QStringLiteral("0 v."), QStringLiteral("1 v."),
                                                QStringLiteral("2 v."), QStringLiteral("3 v."), QStringLiteral("4 v."),
                                                QStringLiteral("5 v."), QStringLiteral("oltre")});
    const int offset = Principale::RitStorico();
    for (int n = 1; n <= 90; ++n) {
        if (!a.getNumero(n))
            continue;
        const Ripetizioni::Numero &x = r.numeri[std::size_t(n)];
        QStringList celle{QString::number(n), QString::number(x.frequenza), QString::number(x.ripetuti),
                          x.frequenza < 1 ? QStringLiteral("-") : TabelleEstratti::Decimali(100.0 * x.ripetuti / x.frequenza, 2),
                          QString::number(x.ritardo), QString::number(x.storico + offset), decimaleRipetizioni(x.media)};
        for (int v : x.volte)
            celle << QString::number(v);
        grid->setRows(grid->Rows() + 1);
        Principale::RiempiRigaGriglia(*grid, grid->Rows() - 1, 0, celle);
    }
    Principale::ColoraColonna(*grid, 0, Vb::RGB(233, 233, 255), 1);
    for (int c = 7; c <= 13; ++c) {
        Principale::ColoraColonna(*grid, c, Vb::RGB(222, 222, 222), 1);
        grid->setColWidth(c, 500);
    }
    Principale::AdattaColonneAlTesto(*grid);
    const QString t = Ripetizioni::IntestazionePerNumero(a, o.successive);
    Text1->setText(t);
    grid->setTag(t);
    return true;
}

void frmRipetizioni::ordina(int colonna)
{
    m_ordine = 1 - m_ordine;
    StrumentiTabelle::OrdinaColonna(*grid, colonna, m_ordine == 1);
}

void frmRipetizioni::gridMouseDown(int button, int, double, double y)
{
    if (button == 2) {
        StrumentiTabelle::MenuTabellaAlMouse();
        return;
    }
    if (button != 1 || grid->Rows() <= grid->FixedRows())
        return;
    const bool titoli = grid->FixedRows() == 2 ? y > grid->RowHeight(1) && y < 2 * grid->RowHeight(0)
                                               : y < grid->RowHeight(0);
    if (titoli && grid->MouseCol() >= 0)
        ordina(grid->MouseCol());
}
