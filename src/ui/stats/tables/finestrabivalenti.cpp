#include "finestrabivalenti.h"

#include "strumentitabelle.h"

#include <archives/cl_archivio.h>
#include <archivewin/aprifinestrearchivio.h>
#include <archivewin/archivio2.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/griglie.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <core/testi.h>
#include <platform/flexgrid.h>
#include <platform/frecciaordinamento.h>
#include <stats/finestrestatistiche.h>
#include <stats/tables/bivalenti.h>

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>

namespace {

constexpr std::uint32_t kBivGiallo = 0x0000FFFF;        // &H00FFFF
constexpr std::uint32_t kBivGrigioColonna = 0x00E9E9E9; // RGB(233, 233, 233)
constexpr std::uint32_t kBivGialloRuote = 0x00C8FFFF;   // RGB(255, 255, 200)

QString testoRuoteBivalenti(const std::vector<int> &ruote)
{
    QStringList t;
    for (int w : ruote)
        t << Principale::SiglaRuota(w);
    return t.join(QLatin1Char('.'));
}

} // namespace

QString FinestraBivalenti::paginaAiuto()
{
    return QStringLiteral("guida-in-linea-cerulvane/statistiche/estratti-ambi-bi-trivalenti-197");
}

FinestraBivalenti::FinestraBivalenti(bool coppie, QWidget *parent) : FinestraFiglia(parent), m_coppie(coppie)
{
    setObjectName(coppie ? QStringLiteral("frmAmbiBiv") : QStringLiteral("frmEstrattiBiv"));
    setCaption(coppie ? QStringLiteral("Ambi Bi-Trivalenti") : QStringLiteral("Estratti Bi-Trivalenti"));
    paginahelp = paginaAiuto();
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(QFont(QStringLiteral("Tahoma"), 9));
    grid = new FlexGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    auto *label2 = new QLabel(QStringLiteral("Tipologia"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems({QStringLiteral("Bivalenti"), QStringLiteral("Trivalenti")});
    CmdTabella = StrumentiTabelle::PulsanteTabella(this);
    CmdElabora = StrumentiTabelle::PulsanteElabora(this);

    auto *l = new QGridLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(Label1, 0, 0);
    l->addWidget(grid, 1, 0, 5, 1);
    l->addWidget(label2, 0, 1);
    l->addWidget(Combo1, 1, 1);
    l->setRowStretch(2, 1);
    l->addWidget(CmdTabella, 4, 1);
    l->addWidget(CmdElabora, 5, 1);
    l->setColumnStretch(0, 1);

    connect(CmdElabora, &QPushButton::clicked, this, &FinestraBivalenti::elabora);
    connect(CmdTabella, &QPushButton::clicked, this, [this] { StrumentiTabelle::MenuTabellaSotto(*grid, CmdTabella); });
    connect(grid, &FlexGrid::MouseDown, this, [this](int button, int, double, double) {
        const int r = grid->MouseRow(), c = grid->MouseCol();
        if (button == 2)
            StrumentiTabelle::MenuTabellaAlMouse();
        else if (r == 0 && c >= 0)
            ordina(c);
        else if (r > 0 && c == 0)
            FinestreStatistiche::trascina(grid, testoTrascinamento(r, c));
    });
    connect(grid, &FlexGrid::DblClick, this, [this] { apriData(grid->Row(), grid->Col()); });

    Principale::ImpostaGriglia(*grid, true, 1, 15, 1, 0);
    Principale::LarghezzaTutteColonne(*grid, 460);
    Principale::LarghezzeColonne(*grid, {800, 1000, 800, 1200});
    QStringList titoli{coppie ? QStringLiteral("Ambo") : QStringLiteral("Estratto")};
    titoli << modLanguage::TestoLingua("ruoteU1", "singlewords", "Ruote") << QStringLiteral("Rc") << QStringLiteral("Ultima");
    for (int w = 1; w <= 11; ++w)
        titoli << Principale::SiglaRuota(w);
    Principale::RiempiRigaGriglia(*grid, 0, 0, titoli);
    setWidth(11115);
    setHeight(5100);
    FinestreStatistiche::barraAllAttivazione(this, [] { return 0; });
}

FinestraBivalenti::~FinestraBivalenti() = default;

frmAmbiBiv::frmAmbiBiv(QWidget *parent) : FinestraBivalenti(true, parent) {}

frmEstrattiBiv::frmEstrattiBiv(QWidget *parent) : FinestraBivalenti(false, parent) {}

void FinestraBivalenti::elabora()
{
    calcola(Combo1->currentIndex() + 2);
    Principale::ColoraColonna(*grid, 0, kBivGrigioColonna, 1);
    if (!m_coppie)
        return;
    Principale::ColoraColonna(*grid, 1, kBivGialloRuote, 1);
    Principale::ColoraColonna(*grid, 2, Principale::ColoreEvidenza1, 1);
    Principale::ColoraColonna(*grid, 3, Principale::ColoreEvidenza1, 1);
}

bool FinestraBivalenti::calcola(int valenza)
{
    cl_archivio *a = Principale::ArchivioGioco(0);
    if (!a)
        return false;
    if (a->contaRuoteSel(false) < valenza) {
        Avvisi::mostra(modLanguage::TestoLingua(QStringLiteral("errore"), QStringLiteral("dialog")),
                       QStringLiteral("Per la ricerca di %1 %2 occorre selezionare almeno %3 ruote.")
                           .arg(m_coppie ? QStringLiteral("ambi") : QStringLiteral("estratti"),
                                valenza == 2 ? QStringLiteral("bivalenti") : QStringLiteral("trivalenti"))
                           .arg(valenza),
                       Avvisi::Icona::Informazione, paginahelp);
        return false;
    }
    grid->setVisible(false);
    grid->setRows(1);
    Progress &p = Notifiche::progresso();
    p.msgShow(QString());
    const std::vector<Bivalenti::Riga> righe = m_coppie ? Bivalenti::Ambi(*a, valenza, p) : Bivalenti::Estratti(*a, valenza, p);
    GridSnapshot g = grid->snapshot();
    g.setRows(int(righe.size()) + 1);
    for (std::size_t i = 0; i < righe.size(); ++i) {
        const Bivalenti::Riga &x = righe[i];
        const int r = int(i) + 1;
        g.setText(r, 0, m_coppie ? Principale::StringaVettore({double(x.a), double(x.b)}) : QString::number(x.a));
        g.setText(r, 1, testoRuoteBivalenti(x.ruote));
        g.setText(r, 2, QString::number(x.ritardo));
        g.setText(r, 3, a->StrData(x.ultima));
        for (int w = 1; w <= 11; ++w)
            g.setText(r, w + 3, QString::number(x.ritardi[std::size_t(w)]));
        for (int w : x.ruote)
            if (m_coppie)
                g.setBackColor(r, w + 3, kBivGiallo);
    }
    Label1->setText(a->stringaEstremi(0, 0, false));
    g.setTag((m_coppie ? QStringLiteral("Ambi ") : QStringLiteral("Estratti ")) + Combo1->currentText()
             + QStringLiteral("\r\n") + Label1->text());
    grid->setSnapshot(g);
    Principale::FrecciaOrdinamento(*grid, 0, 2, false);
    m_direzione = 0;
    StrumentiTabelle::MostraInizio(*grid);
    CmdTabella->setEnabled(true);
    p.msgHide();
    return true;
}

void FinestraBivalenti::ordina(int colonna)
{
    if (grid->Rows() < 2 || colonna < 0 || colonna >= grid->Cols())
        return;
    m_direzione = 1 - m_direzione;
    // "Ultima" runs ascending when the direction is 1, the other columns when it is 0; the
    // arrow shows the order the rows now have.
    if (colonna == 3) {
        StrumentiTabelle::OrdinaPerData(*grid, 3, 1, grid->Rows() - 1, m_direzione == 1);
        Principale::FrecciaOrdinamento(*grid, 0, 3, m_direzione == 1);
        StrumentiTabelle::MostraInizio(*grid);
        return;
    }
    using O = GridSnapshot::Ordine;
    StrumentiTabelle::OrdinaConFreccia(*grid, 0, colonna, m_direzione == 1, O::NumericoCrescente, O::NumericoDecrescente);
}

QString FinestraBivalenti::testoTrascinamento(int riga, int colonna) const
{
    if (riga < 1 || riga >= grid->Rows() || colonna != 0 || grid->TextMatrix(riga, 0).isEmpty())
        return {};
    return grid->TextMatrix(riga, 0) + QLatin1Char('\t') + grid->TextMatrix(riga, 1);
}

void FinestraBivalenti::apriData(int riga, int colonna)
{
    if (colonna != 3 || riga < 1 || riga >= grid->Rows())
        return;
    const QDate d = QDate::fromString(grid->TextMatrix(riga, 3), QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid())
        return;
    if (archivio2 *w = ApriArchivioLotto())
        w->vaiaData(d);
}
