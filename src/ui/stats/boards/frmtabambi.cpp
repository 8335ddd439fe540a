#include "frmtabambi.h"

#include "rictabambi.h"

#include <archives/cl_archivio.h>
#include <common/frmgrid.h>
#include <common/listaimmagini.h>
#include <common/selezruote.h>
#include <common/tipog.h>
#include <core/avvisi.h>
#include <core/combinatoria.h>
#include <core/griglie.h>
#include <core/interruzione.h>
#include <core/liste.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <platform/barraintera.h>
#include <platform/flexgrid.h>
#include <stats/boards/ricerchetabelloneambi.h>
#include <stats/boards/vistetabelloneambi.h>
#include <stats/finestrestatistiche.h>
#include <stats/mostragriglia.h>
#include <stats/tables/strumentitabelle.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr int kVoceTutte = 10;

QString avvertenza()
{
    return modLanguage::TestoLingua(QStringLiteral("avvertenza"), QStringLiteral("dialog"));
}

} // namespace

QString frmTabAmbi::paginaAiuto()
{
    return QStringLiteral("guida-in-linea-cerulvane/statistiche/tabellone-ambi-199");
}

frmTabAmbi::frmTabAmbi(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmTabAmbi"));
    paginahelp = paginaAiuto();
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const std::pair<const char *, const char *> voci[] = {
        {"tabella", "Tabella"}, {"ricerca", "Ricerca"}, {"elabora", "Elabora"}};
    for (const auto &[chiave, testo] : voci) {
        QAction *a = Toolbar1->addAction(QString::fromLatin1(testo));
        a->setObjectName(QString::fromLatin1(chiave));
        const QString k = QString::fromLatin1(chiave);
        connect(a, &QAction::triggered, this, [this, k] { comando(k); });
    }
    pulsante(QStringLiteral("ricerca"))->setToolTip(QStringLiteral("Ricerche nel tabellone"));
    pulsante(QStringLiteral("ricerca"))->setEnabled(false);
    pulsante(QStringLiteral("tabella"))->setEnabled(false);

    FinestreStatistiche::barraAllAttivazione(this, [this] { return m_gioco; });
    tipog1 = new tipog(this);
    tipog1->setObjectName(QStringLiteral("tipog1"));
    connect(tipog1, &tipog::giococambiato, this, [this] {
        if (tipog1->gioco() != m_gioco)
            impostaGioco(tipog1->gioco());
    });
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setToolTip(QStringLiteral("Ruota"));
    Principale::RiempiListaRuote(*Combo1, 11);
    Combo1->addItem(Principale::NomeRuota(11));
    Combo1->setCurrentIndex(0);
    chkjolly = new QCheckBox(QStringLiteral("Jolly"), this);
    chkjolly->setObjectName(QStringLiteral("chkjolly"));
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setToolTip(QStringLiteral("Filtra righe"));
    Check1 = new QCheckBox(QStringLiteral("Vis.compatta"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    connect(chkjolly, &QCheckBox::clicked, this, &frmTabAmbi::riempiFiltro);
    connect(Check1, &QCheckBox::clicked, this, [this] { Combo2->setEnabled(!Check1->isChecked()); });
    connect(Combo1, &QComboBox::activated, this, [this] {
        aggiornaOpzioni();
        if (Combo1->currentIndex() == kVoceTutte) {
            Combo2->setCurrentIndex(0);
            Combo2->setEnabled(false);
        } else if (!Check1->isChecked()) {
            Combo2->setEnabled(true);
        }
    });
    connect(Combo2, &QComboBox::activated, this, &frmTabAmbi::aggiornaOpzioni);

    grid = new FlexGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    Principale::ImpostaGriglia(*grid, true, 1, 11, 1, 0);
    Principale::LarghezzaTutteColonne(*grid, 740);
    grid->setColWidth(1, 1000);
    connect(grid, &FlexGrid::MouseDown, this, &frmTabAmbi::gridMouseDown);

    StatusBar1 = StrumentiTabelle::BarraStato(this);
    for (std::size_t i = 0; i < m_pannelli.size(); ++i)
        m_pannelli[i] = StrumentiTabelle::PannelloStato(*StatusBar1, i == 0 ? 3 : 2);

    BarraIntera::mantieni(*Toolbar1);
    auto *barra = new QHBoxLayout;
    barra->setContentsMargins(2, 2, 2, 2);
    barra->addWidget(Toolbar1);
    for (QWidget *w : std::initializer_list<QWidget *>{tipog1, Combo1, chkjolly, Combo2, Check1})
        barra->addWidget(w);
    barra->addStretch(1);
    auto *colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);
    colonna->addLayout(barra);
    colonna->addWidget(grid, 1);
    colonna->addWidget(StatusBar1);
    setWidth(12000);
    setHeight(7000);
}

frmTabAmbi::~frmTabAmbi() = default;

QAction *frmTabAmbi::pulsante(const QString &chiave) const
{
    return Toolbar1->findChild<QAction *>(chiave);
}

QString frmTabAmbi::pannello(int i) const
{
    return i >= 1 && i <= 2 ? m_pannelli[std::size_t(i - 1)]->text() : QString();
}

void frmTabAmbi::SetModo(int ambi2terni3)
{
    m_modo = ambi2terni3;
    if (m_modo == 2) {
        setCaption(QStringLiteral("Tabellone Analitico Ambi"));
        setWindowIcon(ImmaginiProgramma::lista().immagine(QStringLiteral("situambi")));
    } else if (m_modo == 3) {
        setCaption(QStringLiteral("Tabellone Analitico Terni"));
        setWindowIcon(ImmaginiProgramma::lista().immagine(QStringLiteral("tabanaterni")));
    }
    if (m_gioco >= 0)
        riempiFiltro();
}

void frmTabAmbi::impostaGioco(int gioco)
{
    m_gioco = gioco;
    Combo1->setVisible(gioco == 0);
    m_archivio = Principale::ArchivioGioco(gioco);
    chkjolly->setVisible(m_archivio && m_archivio->getNB() > 0);
    riempiFiltro();
    {
        const QSignalBlocker b(tipog1);
        tipog1->setGioco(gioco);
    }
    FinestreStatistiche::mostraBarra(gioco);
}

void frmTabAmbi::riempiFiltro()
{
    Combo2->clear();
    Combo2->addItem(QStringLiteral("Nessun filtro"));
    if (!m_archivio)
        return;
    const int extra = chkjolly->isChecked() ? m_archivio->getNB() : 0;
    const int k = int(Principale::Combinazioni(m_archivio->getNE() + extra, m_modo));
    Combo2->addItem(m_modo == 2 ? QStringLiteral("1 ambo") : QStringLiteral("1 terno"));
    for (int i = 2; i <= k; ++i)
        Combo2->addItem(QString::number(i) + (m_modo == 2 ? QStringLiteral(" ambi") : QStringLiteral(" terni")));
    Combo2->setCurrentIndex(0);
}

void frmTabAmbi::aggiornaOpzioni()
{
    Check1->setEnabled(Combo2->currentIndex() == 0 && Combo1->currentIndex() < kVoceTutte);
}

bool frmTabAmbi::elabora()
{
    if (!m_archivio)
        return false;
    Progress &p = Notifiche::progresso();
    // The scan works in a second model whose memory serves the next scans.
    const TabelloneAmbi::Opzioni o{m_modo, chkjolly->isVisible() && chkjolly->isChecked()};
    if (!TabelloneAmbi::calcolaRitardi(*m_archivio, o, m_scansione, p)) {
        interrotta();
        return false;
    }
    std::swap(m_modello, m_scansione);
    const TabelloneAmbi::OpzioniVista opzioni{Check1->isChecked(), std::max(Combo2->currentIndex(), 0)};
    m_vistaTutte = m_gioco == 0 && Combo1->currentIndex() == kVoceTutte;
    const int ruota = m_gioco == 0 ? (Combo1->currentIndex() == 11 ? 11 : Combo1->currentIndex() + 1) : 0;
    const TabelloneAmbi::Vista v = m_vistaTutte ? TabelloneAmbi::mostraTutte(m_modello, *m_archivio, p)
                                                : TabelloneAmbi::mostraRuota(m_modello, *m_archivio, ruota, opzioni, p);
    grid->setVisible(false);
    MostraGriglia(*grid, v.griglia);
    m_pannelli[0]->setText(v.pannello1);
    m_pannelli[1]->setText(v.pannello2);
    if (v.limiteSuperato)
        Avvisi::mostra(Caption(),
                       QStringLiteral("Limite di memoria superato. Per il 10eLotto è possibile mostrare "
                                      "solamente le prime 300 estrazioni."),
                       Avvisi::Icona::Informazione);
    Principale::CentraColonne(*grid);
    grid->setVisible(true);
    pulsante(QStringLiteral("ricerca"))->setEnabled(m_gioco == 0);
    pulsante(QStringLiteral("tabella"))->setEnabled(true);
    m_estrazioniTabella = m_archivio->matriceEstr();
    scriviIntestazione();
    return true;
}

void frmTabAmbi::scriviIntestazione()
{
    grid->setTag(Caption() + QStringLiteral("\r\n") + pannello(1) + QStringLiteral("\r\n") + pannello(2)
                 + QStringLiteral("\r\n"));
}

void frmTabAmbi::aggiornaArchivio()
{
    const cl_archivio *a = Principale::ArchivioGioco(m_modello.gioco);
    if (!a || m_estrazioniTabella.estrazioni() == 0 || a->matriceEstr() == m_estrazioniTabella)
        return;
    m_estrazioniTabella = {};
    m_pannelli[0]->setText(QStringLiteral("Archivio modificato, premere Elabora. Tabella precedente: ")
                           + m_pannelli[0]->text());
    scriviIntestazione();
    // The searches would list the previous archive's figures in a window of their own.
    pulsante(QStringLiteral("ricerca"))->setEnabled(false);
}

void frmTabAmbi::interrotta()
{
    // The scan worked apart: the table, its model, its range and its searches stay those of
    // the run before, and the first panel says this one was stopped.
    m_pannelli[0]->setText(Principale::ElaborazioneInterrottaBreve());
}

void frmTabAmbi::comando(const QString &chiave)
{
    if (chiave == QLatin1String("elabora"))
        elabora();
    else if (chiave == QLatin1String("ricerca"))
        ricercaTabellone();
    else if (chiave == QLatin1String("tabella"))
        StrumentiTabelle::MenuTabellaSotto(*grid, Toolbar1->widgetForAction(pulsante(chiave)));
}

QString frmTabAmbi::testoTrascinamento(int riga, int colonna) const
{
    if (riga < grid->FixedRows() || riga >= grid->Rows() || colonna < 2 || colonna > 11)
        return QString();
    const QString t = grid->TextMatrix(riga, colonna);
    if (t.isEmpty())
        return QString();
    return t + QLatin1Char('\t') + (m_vistaTutte ? Principale::SiglaRuota(colonna - 1) : grid->TextMatrix(0, 0));
}

void frmTabAmbi::gridMouseDown(int button, int /*shift*/, double /*x*/, double /*y*/)
{
    if (button == 2) {
        StrumentiTabelle::MenuTabellaAlMouse();
        return;
    }
    FinestreStatistiche::trascina(grid, testoTrascinamento(grid->MouseRow(), grid->MouseCol()));
}

frmgrid *frmTabAmbi::ricercaTabellone()
{
    // The searches read the Lotto table of the last completed scan, while it is the archive's.
    if (!m_modello.lotto() || m_modello.ruote.size() < 12 || !pulsante(QStringLiteral("ricerca"))->isEnabled())
        return nullptr;
    const int modo = m_modello.modo;
    const QString plurale = modo == 2 ? QStringLiteral("Ambi") : QStringLiteral("Terni");
    RicTabAmbi d(this);
    d.setWindowTitle(QStringLiteral("Ricerca Tabellone Analitico ") + plurale);
    d.Label2->setText(QStringLiteral("N.ro ") + plurale);
    d.exec();
    if (!d.risposta)
        return nullptr;
    if (d.SelezRuote1->SelCount() == 0) {
        Avvisi::mostra(avvertenza(), QStringLiteral("Nessuna ruota selezionata per la ricerca."),
                       Avvisi::Icona::Informazione, paginaAiuto());
        return nullptr;
    }
    QString errore;
    const auto p = d.parametri(&errore);
    if (!p) {
        Avvisi::mostra(avvertenza(), errore, Avvisi::Icona::Informazione, paginaAiuto());
        return nullptr;
    }
    const GrigliaRisultato r = TabelloneAmbi::ricercaTabellone(m_modello, *p, Notifiche::progresso());
    auto *f = new frmgrid;
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->grid->setVisible(false);
    MostraGriglia(*f->grid, r);
    Principale::CentraColonne(*f->grid);
    f->setCaption(TabelloneAmbi::titoloRicerca(modo) + TabelloneAmbi::titoloTipo(p->tipo));
    f->setWindowIcon(ImmaginiProgramma::lista().immagine(QStringLiteral("ricerca")));
    f->setDimensions(11000, 7000);
    f->grid->setVisible(true);
    f->setWindowState(0);
    f->Show();
    return f;
}
