#include "frmambi.h"

#include "strumentitabelle.h"

#include <stats/finestrestatistiche.h>
#include <archives/cl_archivio.h>
#include <common/frmgrafico.h>
#include <common/tipog.h>
#include <core/avvisi.h>
#include <core/griglie.h>
#include <core/interruzione.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <core/testi.h>
#include <platform/chartcontrol.h>
#include <platform/disposizione.h>
#include <platform/flexgrid.h>
#include <platform/frecciaordinamento.h>
#include <stats/tables/statisticheestratti.h>
#include <stats/tables/tabelleambi.h>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

using namespace TabelleAmbi;

namespace {

constexpr int kLotto = 0;
constexpr int kEuroJackpot = 5;
constexpr std::uint32_t kGrigioAmbo = 0x00DEDEDE; // RGB(222, 222, 222)
constexpr std::uint32_t kGrigioTutte = 0x00E9E9E9; // RGB(233, 233, 233)

QString testoAmbo(int a, int b)
{
    return Principale::StringaVettore({double(a), double(b)});
}

QString nomeSorte(int s)
{
    return Principale::NomeSorte(s).value_or(QString());
}

} // namespace

QString frmAmbi::paginaAiuto()
{
    return QStringLiteral("guida-in-linea-cerulvane/statistiche/tabelle-ambi-198");
}

frmAmbi::frmAmbi(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmAmbi"));
    setCaption(QStringLiteral("Tabelle Ambi"));
    paginahelp = paginaAiuto();

    grid = new FlexGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    connect(grid, &FlexGrid::MouseDown, this, &frmAmbi::gridMouseDown);

    auto *frame1 = new QGroupBox(this);
    frame1->setObjectName(QStringLiteral("frame1"));
    auto pulsante = [&](const char *nome, const QString &testo) {
        auto *b = new QPushButton(testo, frame1);
        b->setObjectName(QString::fromLatin1(nome));
        return b;
    };
    CmdElabora = pulsante("CmdElabora", QStringLiteral("Elabora"));
    CmdTabella = pulsante("CmdTabella", QStringLiteral("Tabella"));
    CmdGrafico = pulsante("CmdGrafico", modLanguage::TestoLingua("grafico", "operazioni", "Grafico"));
    cmdPos = pulsante("cmdPos", QStringLiteral("Posizioni"));
    CmdTabella->setEnabled(false);
    CmdGrafico->setEnabled(false);
    tipog1 = new tipog(frame1);
    tipog1->setObjectName(QStringLiteral("tipog1"));
    Label2 = new QLabel(QStringLiteral("Tabella"), frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Combo1 = new QComboBox(frame1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems({QStringLiteral("Rc"), QStringLiteral("Sto"), QStringLiteral("Fre")});
    auto *labelFiltro = new QLabel(QStringLiteral("Filtro"), frame1);
    Combo2 = new QComboBox(frame1);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    auto *labelSorte = new QLabel(QStringLiteral("Sorte"), frame1);
    Combo3 = new QComboBox(frame1);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Combo3->addItems({nomeSorte(1), nomeSorte(2)});
    Combo3->setCurrentIndex(1);
    Check1 = new QCheckBox(QStringLiteral("Ruote selezionate"), frame1);
    Check1->setObjectName(QStringLiteral("Check1"));

    auto *opzioni = new QVBoxLayout(frame1);
    for (QWidget *w : std::initializer_list<QWidget *>{CmdElabora, CmdTabella, CmdGrafico, tipog1, Label2, Combo1,
                                                       labelFiltro, Combo2, labelSorte, Combo3, Check1, cmdPos})
        opzioni->addWidget(w);
    opzioni->addStretch(1);

    StatusBar1 = StrumentiTabelle::BarraStato(this);
    const int allunga[] = {2, 2, 1, 1, 3};
    for (int i = 0; i < 5; ++i)
        m_pannelli[std::size_t(i)] = StrumentiTabelle::PannelloStato(*StatusBar1, allunga[i]);

    auto *riga = new QHBoxLayout;
    riga->setContentsMargins(2, 2, 2, 2);
    riga->addWidget(grid, 1);
    riga->addWidget(frame1);
    auto *colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);
    colonna->addLayout(riga, 1);
    colonna->addWidget(StatusBar1);

    connect(CmdElabora, &QPushButton::clicked, this, &frmAmbi::elabora);
    connect(CmdTabella, &QPushButton::clicked, this, [this] { StrumentiTabelle::MenuTabellaSotto(*grid, CmdTabella); });
    connect(CmdGrafico, &QPushButton::clicked, this, &frmAmbi::grafico);
    connect(cmdPos, &QPushButton::clicked, this, [this] {
        StrumentiTabelle::ScegliPosizioni(this, QStringLiteral("Posizioni attive ") + Principale::NomeGioco(m_gioco),
                                          QStringLiteral("Selezionare le posizioni attive per l'elaborazione"),
                                          m_gioco, m_ne, m_nb, m_nx, paginahelp, m_posizioni);
    });
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) { Combo1->setEnabled(!on); });
    connect(tipog1, &tipog::giococambiato, this, [this] {
        if (tipog1->gioco() != m_gioco)
            setGioco(tipog1->gioco());
    });

    Principale::ImpostaGriglia(*grid, true, 1, 7, 1, 0);
    setWidth(12000);
    setHeight(8000);
    setGioco(0);
    FinestreStatistiche::barraAllAttivazione(this, [this] { return m_gioco; });
}

frmAmbi::~frmAmbi() = default;

frmGrafico *frmAmbi::ultimoGrafico() const
{
    return m_grafico;
}

QString frmAmbi::pannello(int i) const
{
    return i >= 1 && i <= 5 ? m_pannelli[std::size_t(i - 1)]->text() : QString();
}

void frmAmbi::setPannello(int i, const QString &t)
{
    if (i >= 1 && i <= 5)
        m_pannelli[std::size_t(i - 1)]->setText(t);
}

void frmAmbi::setGioco(int ngioco)
{
    m_gioco = ngioco;
    m_archivio = Principale::ArchivioGioco(ngioco);
    if (m_archivio) {
        m_nn = m_archivio->getNN();
        m_ne = m_archivio->getNE();
        m_nb = m_archivio->getNB();
        m_nx = m_archivio->getNX();
        m_posizioni = TabelleEstratti::PosizioniPredefinite(*m_archivio);
    }
    const bool lotto = ngioco == kLotto;
    Check1->setVisible(lotto);
    Combo1->setVisible(lotto);
    Label2->setVisible(lotto);
    Combo2->clear();
    Combo2->addItem(modLanguage::TestoLingua("nessuno", "selezione", "Nessuno"));
    for (int i = 1; i <= m_nn; ++i)
        Combo2->addItem(QStringLiteral("Capogioco %1").arg(i));
    Combo2->addItem(QStringLiteral("Somma %1").arg(m_nn));
    Combo2->addItem(QStringLiteral("Gemelli"));
    Combo2->addItem(QStringLiteral("Vertibili Puri"));
    Combo2->setCurrentIndex(1);
    {
        const QSignalBlocker b(tipog1);
        tipog1->setGioco(ngioco);
    }
    FinestreStatistiche::mostraBarra(ngioco);
}

void frmAmbi::closeEvent(QCloseEvent *event)
{
    Progress &p = Notifiche::progresso();
    p.msgShow(QStringLiteral("Scaricamento dati..."));
    grid->setRows(1);
    m_archivio = nullptr;
    p.msgHide();
    FinestraFiglia::closeEvent(event);
}

void frmAmbi::messaggio(const QString &testo)
{
    Avvisi::mostra(modLanguage::TestoLingua(QStringLiteral("errore"), QStringLiteral("dialog")), testo,
                   Avvisi::Icona::Informazione, paginahelp);
}

void frmAmbi::elabora()
{
    if (!m_archivio)
        return;
    // The EuroJackpot's Euro numbers run to the archive's highest one.
    m_nn = m_gioco == kEuroJackpot ? NumeriAmbi(*m_archivio, m_posizioni) : m_archivio->getNN();
    if (StrumentiTabelle::ContaPosizioni(m_posizioni) <= 1) {
        messaggio(QStringLiteral("Selezionare almeno due posizioni per l'elaborazione degli ambi."));
        return;
    }
    grid->setTag(QString());
    bool ok = false;
    if (m_archivio->ContaNumeriSel() < 2) {
        messaggio(QStringLiteral("Per fare uso di questa funzione occorre selezionare almeno 2 numeri dalla "
                                 "finestra 'Parametri di Ricerca'."));
    } else if (m_gioco != kLotto) {
        m_ruote = Principale::SiglaGioco(m_gioco);
        ok = elaboraAmbi();
        CmdGrafico->setEnabled(false);
    } else if (Check1->isChecked()) {
        m_ruote = m_archivio->StringaRuoteSel();
        ok = elaboraAmbi();
        CmdGrafico->setEnabled(ok);
    } else {
        m_ruote.clear();
        ok = elaboraAmbiPerRuota();
        CmdGrafico->setEnabled(false);
    }
    if (ok) {
        setPannello(5, m_archivio->stringaEstremi());
        QList<int> flags;
        for (bool b : m_posizioni)
            flags << (b ? 1 : 0);
        setPannello(4, QStringLiteral("Posizioni: ") + Principale::TestoPosizioni(m_gioco, m_ne, m_nb, m_nx, flags));
        QString tag;
        for (int i : {2, 1, 3, 4, 5})
            tag += pannello(i) + QStringLiteral("\r\n");
        grid->setTag(tag);
        setCaption(QStringLiteral("Tabelle Ambi ") + Principale::NomeGioco(m_gioco));
    }
    CmdTabella->setEnabled(ok);
    grid->setVisible(true);
}

bool frmAmbi::elaboraAmbi()
{
    const cl_archivio &a = *m_archivio;
    Opzioni o;
    o.posizioniAttive = m_posizioni;
    o.filtro = Combo2->currentIndex();
    o.sorte = Combo3->currentIndex() + 1;
    Progress &p = Notifiche::progresso();
    TabellaCombinata t;
    p.msgShow(QString());
    if (CalcolaCombinata(a, o, t, p) != Esito::Ok) {
        p.msgHide();
        messaggio(QStringLiteral("Il numero selezionato come capogioco non è stato attivato nella finestra "
                                 "'Parametri di Ricerca'."));
        return false;
    }
    p.msgShow(QStringLiteral("Completamento tabella..."));
    grid->setVisible(false);
    grid->Clear();
    Principale::ImpostaGriglia(*grid, true, 2, 7, 1, 0);
    Principale::RiempiRigaGriglia(*grid, 0, 0,
                                  {QStringLiteral("Ambo"), QStringLiteral("Rit"), QStringLiteral("RP"), QStringLiteral("Sto"),
                                   QStringLiteral("Fre"), QStringLiteral("Id / Data Ultima"), QStringLiteral("Id / Data Storico")});
    Principale::LarghezzaTutteColonne(*grid, 840);
    // The id and date columns as wide as "7370  [21.08.2026]" in the grid's font.
    grid->setColWidth(5, 2000);
    grid->setColWidth(6, 2000);
    grid->setRows(1);
    auto id = [&](int e) { return QString::number(e) + QStringLiteral("  [") + a.StrData(e) + QLatin1Char(']'); };
    // Records are shown as the historical-count setting asks, as in the other windows.
    const int rs = Principale::RitStorico();
    for (const DatiAmbo &x : t.ambi)
        grid->AddItem(QStringList{testoAmbo(x.a, x.b), QString::number(x.Rc), QString::number(x.RP),
                                  QString::number(x.Sto + rs), QString::number(x.Fre), id(x.estrazioneUltima),
                                  id(x.estrazioneStorico)}
                          .join(QLatin1Char('\t')));
    // Five-digit draws and the hour of the WinForLife's dates outgrow the preset widths.
    Principale::AdattaColonneAlTesto(*grid);
    setPannello(1, m_gioco == kLotto ? QStringLiteral("Ruote: ") + a.StringaRuoteSel() : Principale::NomeGioco(m_gioco));
    finale(o.filtro, t.nn, o.sorte);
    Principale::ColoraColonna(*grid, 1, Principale::ColoreEvidenza1, 1);
    Principale::ColoraColonna(*grid, 3, Principale::ColoreEvidenza2, 1);
    Principale::ColoraColonna(*grid, 4, Principale::ColoreEvidenza3, 1);
    p.msgHide();
    return true;
}

bool frmAmbi::elaboraAmbiPerRuota()
{
    const cl_archivio &a = *m_archivio;
    Opzioni o;
    o.posizioniAttive = m_posizioni;
    o.filtro = Combo2->currentIndex();
    o.sorte = Combo3->currentIndex() + 1;
    const int misura = Combo1->currentIndex();
    Progress &p = Notifiche::progresso();
    TabellaRuote t;
    p.msgShow(QString());
    const Esito esito = CalcolaPerRuota(a, o, t, p);
    p.msgHide();
    if (esito == Esito::CapogiocoNonSelezionato)
        messaggio(QStringLiteral("Il numero selezionato come capogioco non è stato attivato nella finestra "
                                 "'Parametri di Ricerca'."));
    if (esito == Esito::Interrotto) {
        // The table of an earlier run must not stand as this one's.
        grid->setRows(1);
        for (int i = 2; i <= 5; ++i)
            setPannello(i, QString());
        setPannello(1, Principale::ElaborazioneInterrotta());
    }
    if (esito != Esito::Ok)
        return false;
    p.msgShow(QStringLiteral("Completamento tabella..."));
    grid->setVisible(false);
    grid->Clear();
    Principale::ImpostaGriglia(*grid, true, 2, 13, 1, 0);
    grid->setTextMatrix(0, 0, QStringLiteral("Ambo"));
    for (int c = 1; c <= 10; ++c)
        grid->setTextMatrix(0, c, Principale::SiglaRuota(c));
    grid->setTextMatrix(0, 11, Principale::SiglaRuota(0));
    grid->setTextMatrix(0, 12, QStringLiteral("Nz"));
    Principale::LarghezzaTutteColonne(*grid, 620);
    grid->setRows(1);
    const int rs = misura == Storico ? Principale::RitStorico() : 0;
    for (const AmboRuote &x : t.ambi) {
        QStringList riga{testoAmbo(x.a, x.b)};
        for (int c = 1; c <= 12; ++c)
            riga << QString::number(x.valore(misura, c <= 10 ? c : c == 11 ? 0 : 11) + rs);
        grid->AddItem(riga.join(QLatin1Char('\t')));
    }
    const char *nomi[] = {"Ritardo", "Ritardo Storico", "Frequenza"};
    setPannello(1, QString::fromLatin1(nomi[std::clamp(misura, 0, 2)]));
    finale(o.filtro, 90, o.sorte);
    Principale::ColoraColonna(*grid, 11, kGrigioTutte, 1);
    p.msgHide();
    return true;
}

// Panels 2 and 3, the arrow and the pair column's colour, common to both tables.
void frmAmbi::finale(int filtro, int nn, int sorte)
{
    setPannello(2, TestoFiltro(filtro, nn, grid->Rows() - 1));
    setPannello(3, QStringLiteral("Sorte: ") + nomeSorte(sorte));
    Principale::FrecciaOrdinamento(*grid, 0, 0, true);
    Principale::ColoraColonna(*grid, 0, kGrigioAmbo, 1);
    m_discendente = false;
}

void frmAmbi::ordina(int colonna)
{
    if (grid->Rows() < 2 || grid->TextMatrix(1, 0).isEmpty() || colonna < 0 || colonna >= grid->Cols())
        return;
    using O = GridSnapshot::Ordine;
    m_discendente = !m_discendente;
    // The kind of the column from its second data row (the first when there is only one).
    const QString t = grid->TextMatrix(grid->Rows() > 2 ? 2 : 1, colonna);
    bool numerico = false;
    (void)t.toDouble(&numerico);
    numerico = numerico && !t.contains(QLatin1Char('.'));
    if (numerico)
        StrumentiTabelle::OrdinaConFreccia(*grid, 0, colonna, m_discendente, O::NumericoCrescente, O::NumericoDecrescente);
    else
        StrumentiTabelle::OrdinaConFreccia(*grid, 0, colonna, m_discendente, O::TestoCrescente, O::TestoDecrescente);
}

QString frmAmbi::testoTrascinamento(int riga, int colonna) const
{
    if (riga < 1 || riga >= grid->Rows() || colonna < 0 || colonna >= grid->Cols() || grid->TextMatrix(1, 0).isEmpty())
        return {};
    QString ruote = m_ruote;
    if (ruote.isEmpty())
        ruote = colonna >= 1 && colonna <= 10 ? Principale::SiglaRuota(colonna)
                : colonna == 12               ? QStringLiteral("Nz")
                                              : Principale::SiglaRuota(0);
    return grid->TextMatrix(riga, 0) + QLatin1Char('\t') + ruote;
}

void frmAmbi::gridMouseDown(int button, int /*shift*/, double /*x*/, double /*y*/)
{
    if (button == 2) {
        StrumentiTabelle::MenuTabellaAlMouse();
        return;
    }
    const int r = grid->MouseRow();
    const int c = grid->MouseCol();
    if (button != 1 || r < 0 || c < 0)
        return;
    if (r == 0)
        ordina(c);
    else
        FinestreStatistiche::trascina(grid, testoTrascinamento(r, c));
}

void frmAmbi::grafico()
{
    const int righe = grid->Rows();
    if (righe < 2)
        return;
    if (righe > 100
        && modMsgBox::MsgBoxPulsanti(this, modLanguage::TestoLingua(QStringLiteral("avvertenza"), QStringLiteral("dialog")),
                                     QStringLiteral("La tabella elaborata contiene tutti gli ambi possibili. Per una migliore "
                                                    "leggibilità del grafico è consigliabile tracciarlo con la tabella "
                                                    "relativa a un solo capogioco. Procedere comunque?"),
                                     64 + 4, QStringLiteral("Sì"), QStringLiteral("No"))
               != modMsgBox::Primo)
        return;
    DatiGrafico dati;
    QStringList etichette{QString()};
    for (int i = 1; i < righe; ++i) {
        const int rit = grid->TextMatrix(i, 1).toInt();
        const int sto = grid->TextMatrix(i, 3).toInt();
        dati.append({double(rit), double(sto < rit ? 0 : sto - rit)});
        etichette << grid->TextMatrix(i, 0);
    }
    auto *g = new frmGrafico;
    g->setAttribute(Qt::WA_DeleteOnClose);
    g->paginahelp = paginahelp;
    frmGrafico::mostraMenu(g->menutipo, true);
    g->setCaption(Caption());
    g->TracciaBarre(dati, etichette, QString());
    g->MSChart1->setStacking(true);
    m_grafico = g;
    g->Show();
    if (g->subWindow() && subWindow())
        Disposizione::accanto(*g->subWindow(), *subWindow());
}
