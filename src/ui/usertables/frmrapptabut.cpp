#include "frmrapptabut.h"

#include <archives/cl_archivio.h>
#include <common/frmselnum.h>
#include <common/tipog.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/formazione.h>
#include <core/griglie.h>
#include <core/interruzione.h>
#include <core/liste.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <platform/progress.h>
#include <stats/finestrestatistiche.h>
#include <stats/tables/strumentitabelle.h>
#include <usertables/cl_tabelle.h>
#include <usertables/rapportotabelle.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

QString frmRappTabUt::paginaAiuto()
{
    return QStringLiteral("guida-in-linea-cerulvane/statistiche/rapporto-formazione-da-tabelle-utente-216");
}

frmRappTabUt::frmRappTabUt(QWidget *parent) : FinestraGiocoTabelle(parent)
{
    setObjectName(QStringLiteral("frmRappTabUt"));
    setCaption(QStringLiteral("Rapporto formazione da Tabelle Utente"));
    paginahelp = paginaAiuto();
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    CmdAv = new QPushButton(QStringLiteral("..."), this);
    CmdAv->setObjectName(QStringLiteral("CmdAv"));
    CmdAv->setToolTip(QStringLiteral("Selezione avanzata dei numeri"));
    CmdAv->setFixedWidth(32);
    creaSceltaSorte();
    chkjolly = new QCheckBox(QStringLiteral("Jolly"), this);
    chkjolly->setObjectName(QStringLiteral("chkjolly"));
    creaSceltaGioco();
    tipog1->setMinimumWidth(150);
    CmdTabella = StrumentiTabelle::PulsanteTabella(this);
    CmdElabora = StrumentiTabelle::PulsanteElabora(this);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    grid = new FlexGrid(this);
    grid->setObjectName(QStringLiteral("grid"));

    auto *l = new QGridLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(new QLabel(QStringLiteral("Numeri da cercare"), this), 0, 0);
    l->addWidget(Text1, 0, 1);
    l->addWidget(CmdAv, 0, 2);
    l->addWidget(new QLabel(QStringLiteral("Sorte:"), this), 0, 3);
    l->addWidget(Combo1, 0, 4);
    l->addWidget(chkjolly, 0, 5);
    l->addWidget(tipog1, 0, 6);
    l->addWidget(CmdTabella, 0, 7);
    l->addWidget(CmdElabora, 0, 8);
    l->addWidget(Label2, 1, 0, 1, 9);
    l->addWidget(grid, 2, 0, 1, 9);
    l->setColumnStretch(1, 1);
    l->setRowStretch(2, 1);

    connect(CmdElabora, &QPushButton::clicked, this, &frmRappTabUt::cmdElabora);
    connect(CmdAv, &QPushButton::clicked, this, [this] {
        QString t = Text1->text();
        if (Principale::ScegliNumeri(t, false, m_gioco, this))
            Text1->setText(t);
    });
    connect(grid, &FlexGrid::MouseDown, this, [this](int button, int, double, double) { gridMouseDown(button); });
    intestazione();
    ImpostaGioco(0);
    setWidth(11000);
    setHeight(6000);
}

frmRappTabUt::~frmRappTabUt() = default;

void frmRappTabUt::giocoImpostato(const cl_archivio &archivio)
{
    chkjolly->setVisible(archivio.getNB() > 0);
}

void frmRappTabUt::intestazione()
{
    grid->Clear();
    Principale::ImpostaGriglia(*grid, true, 1, 7, 1, 0);
    Principale::LarghezzaTutteColonne(*grid, 660);
    Principale::LarghezzeColonne(*grid, {560, 2500, 2500});
    Principale::RiempiRigaGriglia(*grid, 0, 0,
                                  {QStringLiteral("Id"), QStringLiteral("Formazione"), QStringLiteral("Tabella"),
                                   QStringLiteral("Rit"), QStringLiteral("Sto"), QStringLiteral("Fre"),
                                   QStringLiteral("ICs")});
}

void frmRappTabUt::cmdElabora()
{
    if (Text1->text().trimmed().isEmpty()) {
        Avvisi::mostra(modLanguage::TestoLingua("errore", "dialog"), QStringLiteral("Indicare i numeri da cercare."),
                       Avvisi::Icona::Informazione, paginaAiuto());
        return;
    }
    ElaboraRapporto();
}

bool frmRappTabUt::ElaboraRapporto()
{
    cl_archivio *a = Principale::ArchivioGioco(m_gioco);
    cl_tabelle *t = a ? Principale::TabelleDaNumeri(a->getNN()) : nullptr;
    if (!a || !t)
        return false;
    const int N = a->getNN();
    QString testo = Text1->text();
    QList<std::int16_t> numeri;
    if (!Principale::LeggiFormazione(testo, N, numeri, N, false, false))
        return false;
    // The Lotto groups are counted on the selected wheels: none is the archive's message.
    if (m_gioco == 0 && a->ErroreRuoteSel())
        return false;
    if (t->numTabelle == 0)
        t->LetturaTabelle();
    QList<int> cercati;
    for (qsizetype i = 1; i <= numeri.value(0) && i < numeri.size(); ++i)
        cercati << numeri[i];
    RapportoTabelle::Opzioni o;
    o.gioco = m_gioco;
    o.sorte = Principale::SorteScelta(m_gioco, *Combo1);
    o.jolly = a->getNB() > 0 && chkjolly->isChecked();
    Progress &p = Notifiche::progresso();
    ProgressRun run(p, QString());
    std::vector<RapportoTabelle::Riga> righe;
    const bool completo = RapportoTabelle::Cerca(t->tabelle(), cercati, o, righe, p);
    intestazione();
    if (!completo) {
        // A stopped search lists nothing: its rows would pass for the whole report.
        Label2->setText(Principale::ElaborazioneInterrotta());
        grid->setTag(QString());
        return false;
    }
    const QLocale it(QLocale::Italian);
    int id = 0;
    for (const RapportoTabelle::Riga &r : righe)
        grid->AddItem(QStringList{QString::number(++id), r.testo, t->getNome(r.tabella), QString::number(r.ritardo),
                                  QString::number(r.storico), QString::number(r.frequenza), it.toString(r.ics, 'f', 2)}
                          .join(QLatin1Char('\t')));
    const QString base = m_gioco == 0 ? a->StringaRuoteSel() : Principale::NomeGioco(m_gioco);
    m_prefisso = m_gioco == 0 ? base : Principale::SiglaGioco(m_gioco);
    Label2->setText(Text1->text() + QStringLiteral(" su ") + base + QStringLiteral(" per ") + Combo1->currentText());
    grid->setTag(Caption() + QStringLiteral("\r\n") + Label2->text());
    Principale::ColoraColonna(*grid, 3, Principale::ColoreEvidenza1, 1);
    Principale::ColoraColonna(*grid, 4, Principale::ColoreEvidenza2, 1);
    Principale::ColoraColonna(*grid, 5, Principale::ColoreEvidenza3, 1);
    StrumentiTabelle::MostraInizio(*grid);
    return true;
}

QString frmRappTabUt::testoTrascinamento(int riga, int colonna) const
{
    if (colonna != 1 || riga < 1 || riga >= grid->Rows() || grid->TextMatrix(riga, 1).isEmpty())
        return {};
    return grid->TextMatrix(riga, 1) + QLatin1Char('\t') + m_prefisso;
}

void frmRappTabUt::gridMouseDown(int button)
{
    if (button == 2) {
        StrumentiTabelle::MenuTabellaAlMouse();
        return;
    }
    if (button != 1)
        return;
    if (grid->MouseRow() == 0) {
        m_discendente = !m_discendente;
        StrumentiTabelle::OrdinaColonna(*grid, grid->MouseCol(), m_discendente);
        return;
    }
    FinestreStatistiche::trascina(grid, testoTrascinamento(grid->MouseRow(), grid->MouseCol()));
}

frmRappTabUt *ApriRapportoTabelle(QMdiArea *area, int gioco)
{
    return ApriFinestraGiocoTabelle<frmRappTabUt>(area, gioco);
}
