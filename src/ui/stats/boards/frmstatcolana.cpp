#include "frmstatcolana.h"

#include <archives/cl_archivio.h>
#include <controls/vqbuttons_h.h>
#include <core/griglie.h>
#include <core/interruzione.h>
#include <core/liste.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <platform/serviziui.h>
#include <stats/boards/statistichecolonne.h>
#include <stats/finestrestatistiche.h>
#include <stats/tables/strumentitabelle.h>

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>

QString frmStatColAna::paginaAiuto()
{
    return QStringLiteral("guida-in-linea-cerulvane/statistiche/statistiche-colonne-tabellone-205");
}

frmStatColAna::frmStatColAna(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmStatColAna"));
    setCaption(QStringLiteral("Statistiche Colonne Tabellone Analitico"));
    paginahelp = paginaAiuto();
    auto *g = new QGridLayout(this);
    g->setContentsMargins(4, 4, 4, 0);
    Label1[0] = new QLabel(QStringLiteral("Ruota"), this);
    Label1[1] = new QLabel(QStringLiteral("Sorte"), this);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Principale::RiempiListaRuote(*Combo1, 10);
    Combo1->addItem(Principale::NomeRuota(11));
    Combo1->setCurrentIndex(0);
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Principale::RiempiListaSorti(0, 5, *Combo2);
    CmdElabora = StrumentiTabelle::PulsanteElabora(this);
    CmdTabella = StrumentiTabelle::PulsanteTabella(this);
    lbltitolo = new QLabel(this);
    lbltitolo->setObjectName(QStringLiteral("lbltitolo"));
    lblsottotitolo = new QLabel(this);
    lblsottotitolo->setObjectName(QStringLiteral("lblsottotitolo"));
    for (QLabel *l : {lbltitolo, lblsottotitolo})
        l->setFrameStyle(QFrame::Panel | QFrame::Raised);
    grid = new FlexGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    StatusBar1 = StrumentiTabelle::BarraStato(this);
    StatusBar1->addWidget(new QLabel(QStringLiteral("Lotto Italiano"), StatusBar1));
    pannelloIntervallo = new QLabel(StatusBar1);
    pannelloIntervallo->setObjectName(QStringLiteral("pannelloIntervallo"));
    StatusBar1->addWidget(pannelloIntervallo, 1);

    g->addWidget(Label1[0], 0, 0);
    g->addWidget(Combo1, 0, 1);
    g->addWidget(Label1[1], 0, 2);
    g->addWidget(Combo2, 0, 3);
    g->addWidget(CmdElabora, 0, 4);
    g->addWidget(CmdTabella, 0, 5);
    g->addWidget(lbltitolo, 1, 0, 1, 6);
    g->addWidget(lblsottotitolo, 2, 0, 1, 6);
    g->addWidget(grid, 3, 0, 1, 6);
    g->addWidget(StatusBar1, 4, 0, 1, 6);
    g->setRowStretch(3, 1);
    g->setColumnStretch(3, 1);

    connect(CmdElabora, &QPushButton::clicked, this, [this] { CmdTabella->setEnabled(calcolaColonne()); });
    connect(CmdTabella, &QPushButton::clicked, this, [this] { StrumentiTabelle::MenuTabellaSotto(*grid, CmdTabella); });
    connect(grid, &FlexGrid::MouseDown, this, [](int button, int, double, double) {
        if (button == 2)
            StrumentiTabelle::MenuTabellaAlMouse();
    });
    setWidth(8500);
    setHeight(4800);
    FinestreStatistiche::barraAllAttivazione(this, [] { return 0; });
}

bool frmStatColAna::calcolaColonne()
{
    const cl_archivio *lotto = Principale::ArchivioGioco(0);
    if (!lotto)
        return false;
    const int ruota = Combo1->currentIndex() + 1;
    const int sorte = Combo2->currentIndex() + 1;
    StatisticheColonne::Risultato r;
    {
        Progress &p = Notifiche::progresso();
        ProgressRun run(p, QString());
        if (!StatisticheColonne::Calcola(*lotto, ruota, sorte, lotto->iniric, lotto->finric, r, p)) {
            interrotta();
            return false;
        }
    }
    grid->setUpdatesEnabled(false);
    grid->Clear();
    Principale::ImpostaGriglia(*grid, true, 10, 6, 1, 0);
    Principale::LarghezzaTutteColonne(*grid, 1150); // a long date fits
    grid->setColWidth(0, 2000);
    const QStringList titoli = {QStringLiteral("Colonna"), QStringLiteral("Ultima Estrazione"), QStringLiteral("Pres.Att."),
                                QStringLiteral("Pres.Sto"), QStringLiteral("Data Storico"),
                                QStringLiteral("Colonna di origine"), QStringLiteral("Sortiti colonna"),
                                QStringLiteral("Frequenza"), QStringLiteral("Ritardo"), QStringLiteral("Storico")};
    for (int i = 0; i < titoli.size(); ++i)
        grid->setTextMatrix(i, 0, titoli[i]);
    // The record wait as the historical-count setting asks, like the board's other records.
    const int ritStorico = Principale::RitStorico();
    for (int c = 1; c <= 5; ++c) {
        const StatisticheColonne::Colonna &x = r.colonne[std::size_t(c)];
        const QStringList valori = {
            QString::number(c),
            QString::number(x.ultimo),
            QString::number(x.presenti),
            QString::number(x.record),
            x.estrazioneRecord > 0 ? lotto->StrData(x.estrazioneRecord) : QStringLiteral("-"),
            x.origine >= 0 ? QString::number(x.origine) : QStringLiteral("-"),
            QString::number(x.sortiti),
            QString::number(x.frequenza),
            QString::number(x.ritardo),
            QString::number(x.storico + (x.frequenza > 0 ? ritStorico : 0))};
        for (int i = 0; i < valori.size(); ++i)
            grid->setTextMatrix(i, c, valori[i]);
        grid->setRow(1);
        grid->setCol(c);
        grid->setCellForeColor(0xFF0000);
        if (x.presenti >= x.record) {
            Principale::ColoraCella(*grid, 2, c, 0x00FFFF, true, true);
            Principale::ColoraCella(*grid, 3, c, 0x00FFFF, true, true);
        }
    }
    Principale::ColoraRiga(*grid, 7, Principale::ColoreEvidenza3, 0);
    Principale::ColoraRiga(*grid, 8, Principale::ColoreEvidenza1, 0);
    Principale::ColoraRiga(*grid, 9, Principale::ColoreEvidenza2, 0);
    lbltitolo->setText(QStringLiteral("Ruota: ") + Principale::NomeRuota(ruota));
    lblsottotitolo->setText(QStringLiteral("Sorte: ") + Principale::NomeSorte(sorte).value_or(QString()));
    pannelloIntervallo->setText(lotto->stringaEstremi(0, 0, false));
    grid->setTag(Caption() + QStringLiteral("\r\n") + lbltitolo->text() + QStringLiteral("\r\n") + lblsottotitolo->text()
                 + QStringLiteral("\r\n") + pannelloIntervallo->text());
    grid->setUpdatesEnabled(true);
    return true;
}

void frmStatColAna::interrotta()
{
    // The figures of an earlier run must not stand under the wheel and sorte chosen now: the
    // grid keeps its title row only and the status bar tells the stop.
    grid->setRows(grid->FixedRows());
    grid->setTag(QString());
    lbltitolo->clear();
    lblsottotitolo->clear();
    pannelloIntervallo->setText(Principale::ElaborazioneInterrottaBreve());
}

void frmStatColAna::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        ServiziUi::apriAiuto(paginaAiuto());
        return;
    }
    FinestraFiglia::keyPressEvent(event);
}

frmStatColAna *ApriStatisticheColonne(QMdiArea *area) { return FinestreStatistiche::apriInArea<frmStatColAna>(area); }
