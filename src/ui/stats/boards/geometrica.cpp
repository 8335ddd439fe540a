#include "geometrica.h"

#include "apritabellone.h"

#include <archives/cl_archivio.h>
#include <common/ctlnumsel.h>
#include <common/frmgrid.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/esportahtml.h>
#include <core/griglie.h>
#include <core/interruzione.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <platform/safefile.h>
#include <print/cl_stampa.h>
#include <stats/boards/cl_tabellone.h>
#include <stats/boards/filegeometria.h>
#include <stats/boards/grigliageometrica.h>
#include <stats/finestrestatistiche.h>
#include <stats/mostragriglia.h>
#include <stats/tables/strumentitabelle.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTime>
#include <QVBoxLayout>

namespace {

const QString kFiltroGeo = QStringLiteral("File di geometria cerulvane  (*.geo)|*.geo");

constexpr std::uint32_t coloreCodice(int codice)
{
    return codice == AnalisiGeometrica::Assente ? 0xFFFFFFu : codice == AnalisiGeometrica::Presente ? 0xFF0000u : 0xFFFF00u;
}

QString titoloAvviso(const char *chiave)
{
    return modLanguage::TestoLingua(QString::fromLatin1(chiave), QStringLiteral("dialog"));
}

// The main window's strip, with the time left in the window's status bar: the elapsed time
// over the draws done, times the draws left, averaged with the previous estimate.
class ProgressoStimato final : public Progress
{
public:
    ProgressoStimato(Progress &strip, QLabel &pannello) : m_strip(strip), m_pannello(pannello) { m_tempo.start(); }
    void msgShow(const QString &m) override { m_strip.msgShow(m); }
    void msgHide() override { m_strip.msgHide(); }
    bool doPercent(double minnum, double maxnum, double valnum) override
    {
        if (m_strip.doPercent(minnum, maxnum, valnum))
            return true;
        if (valnum > minnum) {
            const double grezza = m_tempo.elapsed() / (valnum - minnum) * (maxnum - valnum);
            const double stima = (grezza + m_precedente) / 2;
            m_precedente = grezza;
            m_pannello.setText(QStringLiteral("Tempo residuo (stima): ")
                               + QTime(0, 0).addMSecs(int(std::max(0.0, stima))).toString(QStringLiteral("hh:mm:ss")));
        }
        return false;
    }

private:
    Progress &m_strip;
    QLabel &m_pannello;
    QElapsedTimer m_tempo;
    double m_precedente = 0;
};

} // namespace

QString geometrica::paginaAiuto()
{
    return QStringLiteral("guida-in-linea-cerulvane/statistiche/analisi-geometrica-206");
}

geometrica::geometrica(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("geometrica"));
    setCaption(QStringLiteral("Analisi Geometrica"));
    paginahelp = paginaAiuto();
    for (auto &riga : m_schema)
        riga.fill(AnalisiGeometrica::Qualsiasi);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto *selezione = new QWidget(SSTab1);
    scelta = new FlexGrid(selezione);
    scelta->setObjectName(QStringLiteral("scelta"));
    Principale::ImpostaGriglia(*scelta, true, 7, 5, 1, 0);
    Principale::LarghezzaTutteColonne(*scelta, 700);
    for (int p = 1; p <= 5; ++p)
        scelta->setTextMatrix(0, p - 1, QStringLiteral("%1° est").arg(p));
    for (int r = 1; r <= 6; ++r)
        for (int p = 1; p <= 5; ++p)
            mostraCella(r, p);
    scelta->setFixedSize(330, 200);
    connect(scelta, &FlexGrid::MouseDown, this, [this](int button, int, double, double) {
        if (button == 1 && scelta->MouseRow() >= 1)
            cliccaCella(scelta->MouseRow(), scelta->MouseCol() + 1);
    });
    ctlNumSel1 = new ctlNumSel(selezione);
    ctlNumSel1->setObjectName(QStringLiteral("ctlNumSel1"));
    for (int n = 1; n <= 90; ++n)
        ctlNumSel1->setNumero(n, true, true);
    auto *frame = new QGroupBox(QStringLiteral("Seleziona tutto"), selezione);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *f = new QVBoxLayout(frame);
    const char *testi[] = {"A - Assente", "P - Presente", "Nuovo schema"};
    for (int i = 0; i < 3; ++i) {
        Command2[std::size_t(i)] = new QPushButton(QString::fromUtf8(testi[i]), i < 2 ? frame : selezione);
        Command2[std::size_t(i)]->setObjectName(QStringLiteral("Command2(%1)").arg(i));
        connect(Command2[std::size_t(i)], &QPushButton::clicked, this,
                [this, i] { riempi(i == 0 ? AnalisiGeometrica::Assente : i == 1 ? AnalisiGeometrica::Presente
                                                                                   : AnalisiGeometrica::Qualsiasi); });
    }
    f->addWidget(Command2[1]);
    f->addWidget(Command2[0]);
    CmdApri = new QPushButton(QStringLiteral("Apri..."), selezione);
    CmdApri->setObjectName(QStringLiteral("CmdApri"));
    CmdSave = new QPushButton(QStringLiteral("Salva..."), selezione);
    CmdSave->setObjectName(QStringLiteral("CmdSave"));
    connect(CmdSave, &QPushButton::clicked, this, [this] {
        QString file;
        if (modCvDialog::DialogoSalva(file, kFiltroGeo, QStringLiteral("Salva geometria"), QStringLiteral("geo"), this, true))
            salva(file);
    });
    connect(CmdApri, &QPushButton::clicked, this, [this] {
        QString file;
        if (modCvDialog::DialogoApri(file, kFiltroGeo, QStringLiteral("Apri geometria"), QStringLiteral("geo"), this))
            apri(file);
    });
    auto *comandi = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{Command2[2], CmdApri, CmdSave})
        comandi->addWidget(w);
    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(scelta);
    sinistra->addLayout(comandi);
    sinistra->addWidget(frame);
    sinistra->addStretch(1);
    auto *numeri = new QVBoxLayout;
    numeri->addWidget(new QLabel(QStringLiteral("Numeri attivi per la ricerca:"), selezione));
    numeri->addWidget(ctlNumSel1);
    numeri->addStretch(1);
    auto *primo = new QHBoxLayout(selezione);
    primo->addLayout(sinistra);
    primo->addLayout(numeri, 1);
    SSTab1->addTab(selezione, QStringLiteral("&Selezione Geometria"));

    auto *esiti = new QWidget(SSTab1);
    risultati = new FlexGrid(esiti);
    risultati->setObjectName(QStringLiteral("risultati"));
    if (const cl_archivio *lotto = Principale::ArchivioGioco(0)) {
        MostraGriglia(*risultati, GrigliaGeometrica::griglia({}, *lotto, 0));
        Principale::CentraColonne(*risultati);
    }
    connect(risultati, &FlexGrid::DblClick, this, [this] { apriData(risultati->Row(), risultati->Col()); });
    connect(risultati, &FlexGrid::MouseDown, this, [](int button, int, double, double) {
        if (button == 2)
            StrumentiTabelle::MenuTabellaAlMouse();
    });
    Label2 = new QLabel(QStringLiteral("-"), esiti);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto *secondo = new QVBoxLayout(esiti);
    secondo->addWidget(risultati, 1);
    secondo->addWidget(Label2);
    SSTab1->addTab(esiti, QStringLiteral("Risultati Ricerca"));
    SSTab1->setTabEnabled(1, false);

    CmdElabora = StrumentiTabelle::PulsanteElabora(this);
    cmdStampa = new vqButtons_H(QStringLiteral("Stampa"), this);
    cmdStampa->setObjectName(QStringLiteral("cmdStampa"));
    cmdStampa->setPictureId(2400);
    cmdStampa->setEnabled(false);
    for (vqButtons_H *b : {cmdStampa, CmdElabora})
        b->setFixedSize(130, 40);
    connect(CmdElabora, &vqButtons_H::Click, this, [this] {
        if (ricercaGeometria()) {
            cmdStampa->setEnabled(true);
            SSTab1->setTabEnabled(1, true);
            SSTab1->setCurrentIndex(1);
            m_pannello->clear();
        } else {
            m_pannello->setText(Principale::ElaborazioneInterrottaBreve());
        }
    });
    connect(cmdStampa, &vqButtons_H::Click, this, &geometrica::stampa);
    StatusBar1 = StrumentiTabelle::BarraStato(this);
    m_pannello = new QLabel(this);
    StatusBar1->addWidget(m_pannello, 1);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    pulsanti->addWidget(cmdStampa);
    pulsanti->addWidget(CmdElabora);
    auto *tutto = new QVBoxLayout(this);
    tutto->setContentsMargins(2, 2, 2, 0);
    tutto->addWidget(SSTab1, 1);
    tutto->addLayout(pulsanti);
    tutto->addWidget(StatusBar1);
    setWidth(12500);
    setHeight(6500);
    FinestreStatistiche::barraAllAttivazione(this, [] { return 0; });
}

QString geometrica::pannello() const
{
    return m_pannello->text();
}

int geometrica::cella(int riga, int posizione) const
{
    return m_schema[std::size_t(riga - 1)][std::size_t(posizione - 1)];
}

void geometrica::mostraCella(int riga, int posizione)
{
    const int c = cella(riga, posizione);
    scelta->setTextMatrix(riga, posizione - 1, FileGeometria::lettera(c));
    scelta->setRow(riga);
    scelta->setCol(posizione - 1);
    scelta->setCellBackColor(coloreCodice(c));
    scelta->setCellForeColor(c == AnalisiGeometrica::Presente ? 0xFFFFFFu : 0u);
}

void geometrica::cliccaCella(int riga, int posizione)
{
    if (riga < 1 || riga > 6 || posizione < 1 || posizione > 5)
        return;
    int &c = m_schema[std::size_t(riga - 1)][std::size_t(posizione - 1)];
    // P becomes Q, Q becomes A, A becomes P.
    c = c == AnalisiGeometrica::Presente ? AnalisiGeometrica::Qualsiasi
        : c == AnalisiGeometrica::Qualsiasi ? AnalisiGeometrica::Assente
                                           : AnalisiGeometrica::Presente;
    mostraCella(riga, posizione);
}

void geometrica::riempi(int codice)
{
    for (auto &riga : m_schema)
        riga.fill(codice);
    scelta->setVisible(false);
    for (int r = 1; r <= 6; ++r)
        for (int p = 1; p <= 5; ++p)
            mostraCella(r, p);
    scelta->setVisible(true);
}

bool geometrica::salva(const QString &file)
{
    QString errore;
    if (SafeFile::save(file, FileGeometria::scrivi(m_schema), &errore))
        return true;
    Avvisi::mostra(titoloAvviso("errore"), errore, Avvisi::Icona::Errore, paginaAiuto()); // it names the file
    return false;
}

bool geometrica::apri(const QString &file)
{
    QFile f(file);
    QString errore = QStringLiteral("Impossibile leggere il file.");
    std::optional<AnalisiGeometrica::Schema> s;
    // A pattern file is 150 bytes; anything far larger is no pattern file.
    if (f.open(QIODevice::ReadOnly) && f.size() < 65536)
        s = FileGeometria::leggi(f.readAll(), &errore);
    if (!s) {
        Avvisi::mostra(titoloAvviso("errore"), QStringLiteral("\"%1\": %2").arg(file, errore), Avvisi::Icona::Errore,
                       paginaAiuto());
        return false;
    }
    m_schema = *s;
    for (int r = 1; r <= 6; ++r)
        for (int p = 1; p <= 5; ++p)
            mostraCella(r, p);
    return true;
}

bool geometrica::ricercaGeometria()
{
    cl_archivio *a = Principale::ArchivioGioco(0);
    if (!a)
        return false;
    if (!AnalisiGeometrica::haPresenze(m_schema)) {
        Avvisi::mostra(titoloAvviso("errore"),
                       QStringLiteral("E' necessario indicare almeno una posizione di presenza (P) nello schema di ricerca."),
                       Avvisi::Icona::Informazione, paginaAiuto());
        return false;
    }
    std::array<bool, 91> selezionati{};
    for (int n = 1; n <= 90; ++n)
        selezionati[std::size_t(n)] = ctlNumSel1->getNumero(n);
    ProgressoStimato progresso(Notifiche::progresso(), *m_pannello);
    ProgressRun corsa(progresso, QString());
    AnalisiGeometrica::Risultato r;
    if (!AnalisiGeometrica::ricerca(*a, m_schema, selezionati, r, progresso))
        return false;
    m_risultato = r;
    risultati->setVisible(false);
    GrigliaRisultato g = GrigliaGeometrica::griglia(r, *a, Principale::RitStorico());
    Label2->setText(a->stringaEstremi(0, 0, true));
    g.celle.setTag(GrigliaGeometrica::titolo(Caption(), m_schema, Label2->text()));
    MostraGriglia(*risultati, g);
    Principale::CentraColonne(*risultati);
    risultati->setVisible(true);
    return true;
}

frmgrid *geometrica::apriData(int riga, int colonna)
{
    cl_archivio *a = Principale::ArchivioGioco(0);
    if (!a || riga < 1 || riga > 12 || riga == 11)
        return nullptr;
    const auto &x = m_risultato.ruote[std::size_t(GrigliaGeometrica::indiceRiga(riga))];
    const std::int32_t e = colonna == 5 ? x.estrMaxRit : colonna == 7 ? x.estrUltima : colonna == 11 ? x.estrMaxPresConsec : 0;
    // A dash date (draw 0) names no draw.
    if (e < 1 || e > a->NumeroEstrazioni)
        return nullptr;
    cl_tabellone t(*a);
    t.generaTab(e, false);
    return ApriTabelloneSuRuota(t, GrigliaGeometrica::indiceRiga(riga), this);
}

void geometrica::stampa()
{
    cl_stampa lavoro;
    lavoro.colspace = 3;
    if (lavoro.setGrid(risultati->snapshot(), false))
        lavoro.StampaSub(Principale::NomeFileHtml(risultati->Tag()), paginaAiuto(), false);
}
