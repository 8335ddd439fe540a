#include "frmsincrononi.h"

#include "strumentitabelle.h"

#include <archives/cl_archivio.h>
#include <controls/vqbuttons_h.h>
#include <core/griglie.h>
#include <core/interruzione.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <stats/finestrestatistiche.h>
#include <stats/tables/sincrononi.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QStringList>

namespace {

constexpr std::uint32_t kSincroGrigioNazionale = 0x00DEDEDE; // RGB(222, 222, 222)

QString testoSincronone(const std::vector<int> &numeri)
{
    QStringList t;
    for (int n : numeri)
        t << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    return t.join(QLatin1Char('.'));
}

} // namespace

QString frmSincrononi::paginaAiuto()
{
    return QStringLiteral("guida-in-linea-cerulvane/statistiche/sincrononi-178");
}

frmSincrononi::frmSincrononi(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmSincrononi"));
    setCaption(QStringLiteral("Sincrononi"));
    paginahelp = paginaAiuto();
    Text1 = StrumentiTabelle::CasellaDescrizione(this);
    grid = new FlexGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    auto *label1 = new QLabel(QStringLiteral("Numero numeri (livello):"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setWordWrap(true);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Principale::RiempiListaNumeri(*Combo1, 5, 1, 0);
    CmdTabella = StrumentiTabelle::PulsanteTabella(this);
    CmdElabora = StrumentiTabelle::PulsanteElabora(this);

    auto *l = new QGridLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(Text1, 0, 0);
    l->addWidget(grid, 1, 0, 5, 1);
    l->addWidget(label1, 1, 1);
    l->addWidget(Combo1, 2, 1);
    l->setRowStretch(3, 1);
    l->addWidget(CmdTabella, 4, 1);
    l->addWidget(CmdElabora, 5, 1);
    l->setColumnStretch(0, 1);

    connect(CmdElabora, &QPushButton::clicked, this, [this] { CmdTabella->setEnabled(elaboraSincrononi()); });
    connect(CmdTabella, &QPushButton::clicked, this, [this] { StrumentiTabelle::MenuTabellaSotto(*grid, CmdTabella); });
    connect(grid, &FlexGrid::MouseDown, this, [](int button, int, double, double) {
        if (button == 2)
            StrumentiTabelle::MenuTabellaAlMouse();
    });
    intestazione();
    setWidth(11055);
    setHeight(4830);
    FinestreStatistiche::barraAllAttivazione(this, [] { return 0; });
}

frmSincrononi::~frmSincrononi() = default;

void frmSincrononi::intestazione()
{
    grid->Clear();
    Principale::ImpostaGriglia(*grid, true, 1, 8, 1, 0);
    Principale::LarghezzaTutteColonne(*grid, 1200);
    Principale::LarghezzeColonne(*grid, {1000, 900, 1200, 900});
    grid->setColWidth(7, 1500); // as wide as its title
    Principale::RiempiRigaGriglia(*grid, 0, 0,
                                  {QStringLiteral("Ruota"), QStringLiteral("Rc"), QStringLiteral("Sincronone"),
                                   QStringLiteral("Posizione"), QStringLiteral("Storico Ruota"), QStringLiteral("Estr.Sto"),
                                   QStringLiteral("Data Sto"), QStringLiteral("Num. Sincr. Att.")});
}

bool frmSincrononi::elaboraSincrononi()
{
    cl_archivio *a = Principale::ArchivioGioco(0);
    intestazione();
    if (!a)
        return false;
    const int L = Combo1->currentIndex() + 1;
    Progress &p = Notifiche::progresso();
    p.msgShow(QString());
    Sincrononi::Risultato r;
    if (!Sincrononi::Calcola(*a, L, r, p)) {
        p.msgHide();
        // The summary of an earlier run must not stand over the emptied grid.
        Text1->setText(Principale::ElaborazioneInterrotta());
        grid->setTag(QString());
        return false;
    }
    const int ritStorico = Principale::RitStorico();
    int maxSto = 0, maxRc = 0;
    for (int w = 1; w <= 11; ++w) {
        const Sincrononi::Ruota &x = r.ruote[std::size_t(w)];
        grid->AddItem(QStringList{Principale::SiglaRuota(w), QString::number(x.Rc), testoSincronone(x.numeri),
                                  QString::number(x.posizione) + QStringLiteral("°"), QString::number(x.Sto + ritStorico),
                                  QString::number(x.estrazioneSto), a->StrData(x.estrazioneSto), QString::number(x.sincroni)}
                          .join(QLatin1Char('\t')));
        maxSto = std::max(maxSto, x.Sto + ritStorico);
        maxRc = std::max(maxRc, x.Rc);
    }
    // A sincronone of four or five numbers outgrows its preset width.
    Principale::AdattaColonneAlTesto(*grid);
    grid->AddItem(QStringLiteral("Max"));
    const int riga = grid->Rows() - 1;
    if (maxRc > 0)
        grid->setTextMatrix(riga, 1, QString::number(maxRc));
    if (maxSto > 0)
        grid->setTextMatrix(riga, 4, QString::number(maxSto));
    p.msgHide();
    Text1->setText(QStringLiteral("Sincrononi di livello %1\r\n").arg(L) + a->stringaEstremi(0, 0, false));
    grid->setTag(Text1->text());
    Principale::ColoraRiga(*grid, 11, kSincroGrigioNazionale, 0);
    return true;
}
