#include "frmcinqsincr.h"

#include "strumentitabelle.h"

#include <archives/cl_archivio.h>
#include <core/griglie.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <platform/frecciaordinamento.h>
#include <stats/finestrestatistiche.h>
#include <stats/tables/cinquinesincrone.h>
#include <stats/tables/statisticheestratti.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace CS = CinquineSincrone;

namespace {

constexpr std::uint32_t kCinqGrigioRiga = 0x00E9E9E9;    // RGB(233, 233, 233)
constexpr std::uint32_t kCinqGrigioDati = 0x00DEDEDE;    // RGB(222, 222, 222)
constexpr std::uint32_t kCinqLillaRuota = 0x00F4DEDE;    // RGB(222, 222, 244)
constexpr std::uint32_t kCinqRosaRitardi = 0x00DEDEFF;   // RGB(255, 222, 222)
constexpr std::uint32_t kCinqGialloRit = 0x00DEFFFF;     // RGB(255, 255, 222)

QString titoloDataCinquine()
{
    return modLanguage::TestoLingua("dataU1", "singlewords", "Data");
}

QString titoloSchemiCinquine(int filtro)
{
    switch (filtro) {
    case CS::DueSincroni:
    case CS::DueInCadenza:
        return QStringLiteral("Fre.Coppie");
    case CS::TreSincroni:
    case CS::TreInCadenza:
        return QStringLiteral("Fre.Terzine");
    case CS::QuattroPari:
        return QStringLiteral("Fre.Pari");
    case CS::QuattroDispari:
        return QStringLiteral("Fre.Dispari");
    case CS::SommaPredefinita:
        return QStringLiteral("Somma + frequente");
    default:
        return QString();
    }
}

QString testoSommeCinquine(const CS::Ruota &r)
{
    QString t = QStringLiteral("S:");
    for (std::size_t i = 0; i < r.somme.size(); ++i)
        t += (i ? QStringLiteral(" ") : QString()) + QString::number(r.somme[i]);
    return t + QStringLiteral(" F:") + QString::number(r.frequenzaSomma);
}

} // namespace

QString frmCinqSincr::paginaAiuto()
{
    return QStringLiteral("guida-in-linea-cerulvane/statistiche/filtro-cinquine-sincrone-180");
}

frmCinqSincr::frmCinqSincr(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmCinqSincr"));
    setCaption(QStringLiteral("Filtro Cinquine Sincrone"));
    paginahelp = paginaAiuto();

    Toolbar1 = StrumentiTabelle::BarraTabellaElabora(this);
    QAction *tabella = pulsante(QStringLiteral("tabella"));
    QAction *elab = pulsante(QStringLiteral("elabora"));
    Toolbar1->addSeparator();
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setToolTip(QStringLiteral("Filtro cinquine"));
    Combo1->addItems({QStringLiteral("<nessun filtro>"), QStringLiteral(">= 2 sincroni"), QStringLiteral(">= 3 sincroni"),
                      QStringLiteral(">= 4 numeri pari"), QStringLiteral(">= 4 numeri dispari"),
                      QStringLiteral(">= 2 numeri in cadenza"), QStringLiteral(">= 3 numeri in cadenza"),
                      QStringLiteral("Somma predefinita")});
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setToolTip(QStringLiteral("Filtro cinquine"));
    Principale::RiempiListaNumeri(*Combo2, 426, 15, 212);
    Check1 = new QCheckBox(QStringLiteral("Gioco ristretto"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Toolbar1->addWidget(Combo1);
    QAction *somma = Toolbar1->addWidget(Combo2);
    QAction *ristretto = Toolbar1->addWidget(Check1);
    somma->setVisible(false);
    connect(Combo1, &QComboBox::currentIndexChanged, this, [somma, ristretto](int i) {
        somma->setVisible(i == CS::SommaPredefinita);
        ristretto->setVisible(i < CS::SommaPredefinita);
    });
    connect(elab, &QAction::triggered, this, [this, tabella] { tabella->setEnabled(elaboraCinquine()); });
    connect(tabella, &QAction::triggered, this, [this, tabella] {
        FlexGrid &g = SSTab1->currentIndex() == 0 ? *grid1 : *grid2;
        StrumentiTabelle::MenuTabellaSotto(g, Toolbar1->widgetForAction(tabella));
    });

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    grid1 = new FlexGrid(this);
    grid1->setObjectName(QStringLiteral("grid1"));
    grid2 = new FlexGrid(this);
    grid2->setObjectName(QStringLiteral("grid2"));
    SSTab1->addTab(grid1, QStringLiteral("Valori storici"));
    SSTab1->addTab(grid2, QStringLiteral("Cinquine da sfaldare per estratto"));
    connect(grid1, &FlexGrid::MouseDown, this, [this](int button, int, double, double) {
        if (button == 2)
            StrumentiTabelle::MenuTabellaAlMouse();
        else if (button == 1 && grid1->MouseRow() == 0 && grid1->MouseCol() >= 0)
            ordina(grid1->MouseCol());
    });
    connect(grid2, &FlexGrid::MouseDown, this, [](int button, int, double, double) {
        if (button == 2)
            StrumentiTabelle::MenuTabellaAlMouse();
    });

    StatusBar1 = StrumentiTabelle::BarraStato(this);
    for (auto &p : m_pannelli)
        p = StrumentiTabelle::PannelloStato(*StatusBar1, 1);
    auto *colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(2);
    colonna->addWidget(Toolbar1);
    colonna->addWidget(SSTab1, 1);
    colonna->addWidget(StatusBar1);

    intestazioneGrid1();
    intestazioneGrid2();
    setWidth(10260);
    setHeight(5580);
    FinestreStatistiche::barraAllAttivazione(this, [] { return 0; });
}

frmCinqSincr::~frmCinqSincr() = default;

QAction *frmCinqSincr::pulsante(const QString &chiave) const
{
    return Toolbar1->findChild<QAction *>(chiave);
}

QString frmCinqSincr::pannello(int i) const
{
    return i >= 1 && i <= 3 ? m_pannelli[i - 1]->text() : QString();
}

void frmCinqSincr::intestazioneGrid1()
{
    Principale::ImpostaGriglia(*grid1, true, 12, 8, 1, 0);
    Principale::RiempiRigaGriglia(*grid1, 0, 0,
                                  {QStringLiteral("Ruota"), QStringLiteral("Rit.P.CS"), QStringLiteral("Sto.P.CS."),
                                   QStringLiteral("Fre.Ambi"), QStringLiteral("N.CS Tot."), QStringLiteral("% CS"),
                                   QStringLiteral("Sto. M"), QStringLiteral("D.CSStoM")});
    Principale::LarghezzaTutteColonne(*grid1, 1100);
}

void frmCinqSincr::intestazioneGrid2()
{
    grid2->Clear();
    Principale::ImpostaGriglia(*grid2, true, 2, 14, 2, 0);
    grid2->setMergeCells(GridSnapshot::MergeRestrictRows);
    grid2->setMergeRow(0, true);
    QStringList titoli{QStringLiteral("Estr."), titoloDataCinquine(), QStringLiteral("Ru.")};
    for (int p = 1; p <= 5; ++p)
        titoli << QStringLiteral("e%1").arg(p);
    titoli << QStringLiteral("Rit");
    for (int p = 1; p <= 5; ++p)
        titoli << QStringLiteral("rit %1").arg(p);
    Principale::RiempiRigaGriglia(*grid2, 1, 0, titoli);
    Principale::LarghezzaTutteColonne(*grid2, 600);
    grid2->setColWidth(0, 1000);
    grid2->setColWidth(1, 1000);
}

bool frmCinqSincr::elaboraCinquine()
{
    cl_archivio *a = Principale::ArchivioGioco(0);
    if (!a)
        return false;
    CS::Opzioni o;
    o.filtro = Combo1->currentIndex();
    o.somma = Combo2->currentText().toInt();
    o.ristretto = Check1->isChecked();
    Progress &p = Notifiche::progresso();
    p.msgShow(QString());
    grid1->setUpdatesEnabled(false);
    grid2->setUpdatesEnabled(false);
    grid1->setColWidth(3, 1600);
    // "1582 (21.5%)" needs more than the other columns.
    grid1->setColWidth(5, 1500);
    intestazioneGrid2();
    CS::Risultato r;
    CS::Calcola(*a, o, r, p);

    GridSnapshot g2 = grid2->snapshot();
    const QString estremi = a->stringaEstremi(0, 0, false);
    for (int c = 0; c < g2.cols(); ++c)
        g2.setText(0, c, estremi);
    const int base = g2.rows();
    g2.setRows(base + int(r.daSfaldare.size()));
    for (std::size_t i = 0; i < r.daSfaldare.size(); ++i) {
        const CS::DaSfaldare &x = r.daSfaldare[i];
        const int riga = base + int(i);
        g2.setText(riga, 0, QString::number(x.estrazione));
        g2.setText(riga, 1, a->StrData(x.estrazione));
        g2.setText(riga, 2, Principale::SiglaRuota(x.ruota));
        for (int q = 0; q < 5; ++q) {
            const QString n = QString::number(x.numeri[std::size_t(q)]);
            g2.setText(riga, 3 + q, x.segnati[std::size_t(q)] ? QLatin1Char('[') + n + QLatin1Char(']') : n);
            g2.setText(riga, 9 + q, QString::number(x.ritardiEstrazione[std::size_t(q)]));
        }
        g2.setText(riga, 8, QString::number(x.ritardo));
    }
    grid2->setSnapshot(g2);

    for (int w = 1; w <= 11; ++w) {
        const CS::Ruota &x = r.ruote[std::size_t(w)];
        const QString percento = x.contate == 0 ? QStringLiteral("-")
                                                : QStringLiteral("%1 (%2%)").arg(x.qualificate).arg(
                                                      TabelleEstratti::Decimali(x.qualificate * 100.0 / x.contate, 1));
        Principale::RiempiRigaGriglia(*grid1, w, 0,
                                      {Principale::NomeRuota(w), QString::number(x.gapCorrente), QString::number(x.gapMassimo),
                                       o.filtro == CS::SommaPredefinita ? testoSommeCinquine(x) : QString::number(x.schemi),
                                       QString::number(x.contate), percento, QString::number(x.attesaMassima),
                                       a->StrData(x.estrazioneGap)});
    }
    for (int riga = 1; riga <= 11; ++riga)
        Principale::ColoraRiga(*grid1, riga, 0, 0);
    Principale::ColoraRiga(*grid1, 11, kCinqGrigioRiga, 0);
    if (o.filtro != CS::NessunFiltro)
        grid1->setTextMatrix(0, 3, titoloSchemiCinquine(o.filtro));
    // "Somma + frequente" outgrows the column's preset width; the sums of a wheel without
    // quintuples (every sum tied at 0) stay within it.
    Principale::AdattaColonneAlTesto(*grid1, 1);

    m_pannelli[0]->setText(QStringLiteral("Filtro: ") + Combo1->currentText()
                           + (o.filtro == CS::SommaPredefinita ? QStringLiteral(" Somma:") + Combo2->currentText() : QString()));
    m_pannelli[1]->setText(estremi);
    m_pannelli[2]->setText(o.ristretto ? QStringLiteral("Gioco Ristretto") : QString());
    QString pannelli;
    for (int i = 1; i <= 3; ++i)
        pannelli += QStringLiteral("\r\n") + pannello(i);
    grid1->setTag(Caption() + QStringLiteral("\r\n") + SSTab1->tabText(0) + pannelli);
    grid2->setTag(Caption() + QStringLiteral("\r\n") + SSTab1->tabText(1) + pannelli);

    Principale::ColoraColonna(*grid2, 0, kCinqGrigioDati, 2);
    Principale::ColoraColonna(*grid2, 1, kCinqGrigioDati, 2);
    Principale::ColoraColonna(*grid2, 2, kCinqLillaRuota, 2);
    for (int c = 9; c <= 13; ++c)
        Principale::ColoraColonna(*grid2, c, kCinqRosaRitardi, 2);
    Principale::ColoraColonna(*grid2, 8, kCinqGialloRit, 2);
    grid1->setUpdatesEnabled(true);
    grid2->setUpdatesEnabled(true);
    p.msgHide();
    return true;
}

void frmCinqSincr::ordina(int colonna)
{
    if (colonna < 0 || colonna >= grid1->Cols())
        return;
    m_flag = !m_flag;
    // The date column runs ascending when the flag is set, the others when it is clear; the
    // arrow shows the order the rows now have.
    const bool crescente = colonna == 7 ? m_flag : !m_flag;
    if (colonna == 7) {
        StrumentiTabelle::OrdinaPerData(*grid1, 7, 1, 11, crescente);
        Principale::FrecciaOrdinamento(*grid1, 0, 7, crescente);
    } else if (colonna == 5) {
        // "1582 (21.5%)": by the share between the brackets; "-" (no quintuple) before any.
        StrumentiTabelle::OrdinaPerValore(*grid1, 5, !crescente, [](const QString &t) {
            const qsizetype da = t.indexOf(QLatin1Char('('));
            return da < 0 ? -1.0 : GridSnapshot::numero(t.mid(da + 1, t.indexOf(QLatin1Char('%')) - da - 1));
        });
    } else {
        using O = GridSnapshot::Ordine;
        StrumentiTabelle::OrdinaConFreccia(*grid1, 0, colonna, !crescente, O::NumericoCrescente, O::NumericoDecrescente);
    }
}
