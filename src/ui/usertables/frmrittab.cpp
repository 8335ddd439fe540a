#include "frmrittab.h"

#include <archives/cl_archivio.h>
#include <common/tipog.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/griglie.h>
#include <core/interruzione.h>
#include <core/liste.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <platform/progress.h>
#include <stats/tables/strumentitabelle.h>
#include <usertables/cl_tabelle.h>
#include <usertables/ritarditabelle.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

QString frmRitTab::paginaAiuto()
{
    return QStringLiteral("guida-in-linea-cerulvane/statistiche/ritardi-tabelle-215");
}

frmRitTab::frmRitTab(QWidget *parent) : FinestraGiocoTabelle(parent)
{
    setObjectName(QStringLiteral("frmRitTab"));
    setCaption(QStringLiteral("Ritardi Tabelle"));
    paginahelp = paginaAiuto();
    Text1 = StrumentiTabelle::CasellaDescrizione(this);
    grid = new FlexGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    creaSceltaGioco();
    creaSceltaSorte();
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo3 = new QComboBox(this);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    for (int i = 1; i <= 1000; ++i) {
        Combo2->addItem(QString::number(i));
        Combo3->addItem(QString::number(i));
    }
    Combo2->setCurrentIndex(0);
    Combo3->setCurrentIndex(19);
    CmdTabella = StrumentiTabelle::PulsanteTabella(this);
    CmdElabora = StrumentiTabelle::PulsanteElabora(this);

    auto *l = new QGridLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(Text1, 0, 0);
    l->addWidget(grid, 1, 0, 9, 1);
    l->addWidget(tipog1, 0, 1);
    l->addWidget(new QLabel(QStringLiteral("Sorte"), this), 1, 1);
    l->addWidget(Combo1, 2, 1);
    l->addWidget(new QLabel(QStringLiteral("NF Min"), this), 3, 1);
    l->addWidget(Combo2, 4, 1);
    l->addWidget(new QLabel(QStringLiteral("NF Max"), this), 5, 1);
    l->addWidget(Combo3, 6, 1);
    l->setRowStretch(7, 1);
    l->addWidget(CmdTabella, 8, 1);
    l->addWidget(CmdElabora, 9, 1);
    l->setColumnStretch(0, 1);

    connect(CmdElabora, &QPushButton::clicked, this, &frmRitTab::cmdElabora);
    connect(CmdTabella, &QPushButton::clicked, this, [this] { StrumentiTabelle::MenuTabellaSotto(*grid, CmdTabella); });
    connect(grid, &FlexGrid::MouseDown, this, [this](int button, int, double, double) { gridMouseDown(button); });
    intestazione();
    ImpostaGioco(0);
    setWidth(12000);
    setHeight(8000);
}

frmRitTab::~frmRitTab() = default;

void frmRitTab::intestazione()
{
    grid->Clear();
    Principale::ImpostaGriglia(*grid, true, 1, 8, 1, 0);
    Principale::LarghezzaTutteColonne(*grid, 600);
    grid->setColWidth(1, 4000);
    grid->setColWidth(6, 1000);
    grid->setColWidth(7, 1000);
    Principale::RiempiRigaGriglia(*grid, 0, 0,
                                  {QStringLiteral("Id"), QStringLiteral("Tabella"), QStringLiteral("Num.F."),
                                   QStringLiteral("Rit"), QStringLiteral("Sto"), QStringLiteral("Fre"),
                                   QStringLiteral("Data Ult."), QStringLiteral("Data Sto")});
}

void frmRitTab::cmdElabora()
{
    // The wheels are asked of the Lotto alone; the tables need no selected number.
    cl_archivio *lotto = Principale::ArchivioGioco(0);
    if (m_gioco == 0 && (!lotto || lotto->ErroreRuoteSel()))
        return;
    CmdTabella->setEnabled(elabora());
}

bool frmRitTab::elabora()
{
    cl_archivio *a = Principale::ArchivioGioco(m_gioco);
    cl_tabelle *t = a ? Principale::TabelleDaNumeri(a->getNN()) : nullptr;
    if (!a || !t)
        return false;
    RitardiTabelle::Opzioni o;
    o.minFormazioni = Combo2->currentIndex() + 1;
    o.maxFormazioni = Combo3->currentIndex() + 1;
    if (o.maxFormazioni < o.minFormazioni) {
        Avvisi::mostra(modLanguage::TestoLingua("errore", "dialog"),
                       QStringLiteral("Il numero minimo di formazioni supera il numero massimo. Modificare i valori "
                                      "indicati."),
                       Avvisi::Icona::Informazione, paginaAiuto());
        return false;
    }
    o.sorte = Principale::SorteScelta(m_gioco, *Combo1);
    for (int r = 1; r <= 11; ++r)
        o.ruote[std::size_t(r)] = m_gioco == 0 && a->getRuotaSel(r);
    if (t->numTabelle == 0)
        t->LetturaTabelle();
    std::vector<RitardiTabelle::Riga> righe;
    bool completo = false;
    {
        // The strip shows while the delays are counted, and goes before any message.
        ProgressRun run(Notifiche::progresso(), QString());
        completo = RitardiTabelle::Calcola(t->tabelle(), *a, o, righe, Notifiche::progresso());
    }
    intestazione();
    if (!completo) {
        // The summary of an earlier run must not stand over the emptied grid.
        Text1->setText(Principale::ElaborazioneInterrotta());
        grid->setTag(QString());
        return false;
    }
    const int ritStorico = Principale::RitStorico();
    for (const RitardiTabelle::Riga &r : righe)
        grid->AddItem(QStringList{QStringLiteral("%1").arg(r.tabella, 4, 10, QLatin1Char('0')), t->getNome(r.tabella),
                                  QString::number(r.formazioni), QString::number(r.ritardo),
                                  QString::number(r.storico + ritStorico), QString::number(r.frequenza),
                                  a->StrData(r.ultima), a->StrData(r.estrStorico)}
                          .join(QLatin1Char('\t')));
    const QString selezione = m_gioco == 0 ? QStringLiteral("Ruote: ") + a->StringaRuoteSel() : Principale::NomeGioco(m_gioco);
    Text1->setText(selezione + QStringLiteral("    Tabelle: ") + QString::number(righe.size()) + QStringLiteral(" / ")
                   + QString::number(t->numTabelle) + QStringLiteral("\r\n") + a->stringaEstremi(0, 0, false));
    grid->setTag(Text1->text());
    StrumentiTabelle::MostraInizio(*grid);
    return true;
}

void frmRitTab::gridMouseDown(int button)
{
    if (button == 2) {
        StrumentiTabelle::MenuTabellaAlMouse();
        return;
    }
    const int c = grid->MouseCol();
    if (button != 1 || grid->MouseRow() != 0 || grid->Rows() < 3 || c < 0 || c > 5)
        return;
    m_discendente = !m_discendente;
    StrumentiTabelle::OrdinaColonna(*grid, c, m_discendente);
}

frmRitTab *ApriRitardiTabelle(QMdiArea *area, int gioco)
{
    return ApriFinestraGiocoTabelle<frmRitTab>(area, gioco);
}
