#include "frmmaxsto.h"

#include <stats/finestrestatistiche.h>
#include <stats/tables/strumentitabelle.h>

#include <archives/cl_archivio.h>
#include <common/frmgrafico.h>
#include <common/tipog.h>
#include <core/avvisi.h>
#include <core/griglie.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <core/stringtable.h>
#include <platform/chartdata.h>
#include <platform/flexgrid.h>
#include <platform/vbnumerics.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString kPaginaMaxSto = QStringLiteral("guida-in-linea-cerulvane/statistiche/massimi-storici-171");

} // namespace

frmMaxSto::frmMaxSto(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmMaxSto"));
    setCaption(QStringLiteral("Massimi Ritardi Storici"));
    paginahelp = kPaginaMaxSto;
    for (int i = 0; i <= 20; ++i)
        posizioniAttive << (i > 0);

    auto *frame1 = new QGroupBox(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    tipog1 = new tipog(frame1);
    tipog1->setObjectName(QStringLiteral("tipog1"));
    Combo1 = new QComboBox(frame1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    for (int k = 1; k <= 8; ++k)
        Combo1->addItem(QString::number(k));
    Combo1->setCurrentIndex(2);
    Combo2 = new QComboBox(frame1);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    for (int s = 1; s <= 3; ++s)
        Combo2->addItem(Principale::NomeSorte(s).value_or(QString()));
    Combo2->setCurrentIndex(1);
    Combo3 = new QComboBox(frame1);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Combo3->addItems({QStringLiteral("Unite"), QStringLiteral("Separate")});
    Check1 = new QCheckBox(QStringLiteral("Grafico Sto."), frame1);
    Check1->setObjectName(QStringLiteral("Check1"));
    CmdElabora = new QPushButton(QStringLiteral("Elabora"), frame1);
    CmdElabora->setObjectName(QStringLiteral("CmdElabora"));
    CmdTabella = new QPushButton(QStringLiteral("Tabella"), frame1);
    CmdTabella->setObjectName(QStringLiteral("CmdTabella"));
    CmdTabella->setEnabled(false);
    cmdPos = new QPushButton(QStringLiteral("Posizioni"), frame1);
    cmdPos->setObjectName(QStringLiteral("cmdPos"));
    auto *campi = new QGridLayout(frame1);
    int riga = 0;
    for (const auto &[etichetta, w] : {std::pair<const char *, QWidget *>{"Gioco", tipog1}, {"Num.Numeri", Combo1},
                                       {"Sorte", Combo2}, {"Ruote", Combo3}}) {
        campi->addWidget(new QLabel(QString::fromLatin1(etichetta), frame1), riga, 0);
        campi->addWidget(w, riga++, 1);
    }
    campi->addWidget(Check1, riga++, 0, 1, 2);
    for (QPushButton *b : {CmdElabora, CmdTabella, cmdPos})
        campi->addWidget(b, riga++, 0, 1, 2);
    campi->setRowStretch(riga, 1);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setMaximumHeight(70);
    g = new FlexGrid;
    g->setObjectName(QStringLiteral("g"));
    Principale::ImpostaGriglia(*g, true, 1, 7, 1, 0);
    g->setColWidth(1, 2000);
    g->setColWidth(2, 2200);
    g->setColWidth(3, 800);
    g->setColWidth(4, 1150);
    Principale::RiempiRigaGriglia(*g, 0, 0,
                                  {QStringLiteral("Pos"), modLanguage::TestoLingua("numeri", "stat", "Numeri"),
                                   QStringLiteral("Ruota"), QStringLiteral("Sto"),
                                   modLanguage::TestoLingua("dataU1", "singlewords", "Data"),
                                   QStringLiteral("Sto/MTMR"), QStringLiteral("Sto-MTMR")});
    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(Text1);
    sinistra->addWidget(g, 1);
    auto *tutto = new QHBoxLayout(this);
    tutto->setContentsMargins(4, 4, 4, 4);
    tutto->addLayout(sinistra, 1);
    tutto->addWidget(frame1);

    connect(CmdElabora, &QPushButton::clicked, this, [this] { elabora(); });
    connect(cmdPos, &QPushButton::clicked, this, [this] { scegliPosizioni(); });
    connect(CmdTabella, &QPushButton::clicked, this, [this] { StrumentiTabelle::MenuTabellaSotto(*g, CmdTabella); });
    connect(g, &FlexGrid::MouseDown, this, &frmMaxSto::grigliaMouseDown);
    connect(tipog1, &tipog::giococambiato, this, [this] {
        if (tipog1->gioco() != m_gioco)
            setGioco(tipog1->gioco());
    });
    setWidth(11000);
    setHeight(6800);
    setGioco(0);
    FinestreStatistiche::barraAllAttivazione(this, [this] { return m_gioco; });
}

frmMaxSto::~frmMaxSto() = default;

void frmMaxSto::setGioco(int ngioco)
{
    m_gioco = ngioco;
    m_archivio = Principale::ArchivioGioco(ngioco);
    const QSignalBlocker b(tipog1);
    tipog1->setGioco(ngioco);
    Combo3->setEnabled(ngioco == 0);
    FinestreStatistiche::mostraBarra(ngioco);
}

bool frmMaxSto::scegliPosizioni()
{
    if (!m_archivio)
        return false;
    return StrumentiTabelle::ScegliPosizioni(this, QStringLiteral("Posizioni attive ") + Principale::NomeGioco(m_gioco),
                                             QStringLiteral("Selezionare le posizioni attive per l'elaborazione"),
                                             m_gioco, m_archivio->getNE(), m_archivio->getNB(), 0, paginahelp,
                                             posizioniAttive);
}

bool frmMaxSto::elabora()
{
    if (!m_archivio || m_archivio->ErroreNumeriSel())
        return false;
    RitardiStorici::Opzioni o;
    for (int i = 1; i <= 20; ++i)
        o.posizioni[std::size_t(i)] = posizioniAttive.value(i);
    if (RitardiStorici::ContaPosizioni(*m_archivio, o.posizioni) < Combo2->currentIndex() + 1) {
        Avvisi::mostra(modLanguage::TestoLingua("avvertenza", "dialog", "Avvertenza"),
                       StringTable::testo(1538, "Selezionare un numero di posizioni sufficiente per la sorte richiesta oppure diminuire "
                           "la sorte in accordo al numero di numeri selezionati."),
                       Avvisi::Icona::Informazione, kPaginaMaxSto);
        return false;
    }
    ProgressRun p(Notifiche::progresso(), QString());
    const bool fatto = corsa();
    CmdTabella->setEnabled(fatto);
    return fatto;
}

bool frmMaxSto::corsa()
{
    cl_archivio &a = *m_archivio;
    RitardiStorici::Opzioni o;
    o.numeri = Combo1->currentIndex() + 1;
    o.sorte = Combo2->currentIndex() + 1;
    o.separate = m_gioco == 0 && Combo3->currentIndex() == 1;
    for (int i = 1; i <= 20; ++i)
        o.posizioni[std::size_t(i)] = posizioniAttive.value(i);
    if (o.numeri < o.sorte) {
        Avvisi::mostra(modLanguage::TestoLingua("avvertenza", "dialog", "Avvertenza"),
                       modLanguage::TestoLingua("numerisorte", "dialog",
                                   "Il numero di numeri per combinazione non può essere inferiore alla sorte."),
                       Avvisi::Icona::Informazione, kPaginaMaxSto);
        return false;
    }
    g->setRows(1);
    m_mtmr = RitardiStorici::Mtmr(a, o);
    Text1->clear();
    m_risultato = RitardiStorici::Calcola(a, o, Notifiche::progresso());
    riempiGriglia();
    QString testo;
    if (m_risultato.completato) {
        QList<int> flag;
        for (bool x : posizioniAttive)
            flag << (x ? 1 : 0);
        testo = Principale::NomeGioco(m_gioco) + QStringLiteral(", %1 numer%2 per ").arg(o.numeri).arg(o.numeri > 1 ? "i" : "o")
                + Principale::NomeSorte(o.sorte).value_or(QString())
                + QStringLiteral(", %1 numeri in gioco").arg(a.ContaNumeriSel()) + QStringLiteral("\r\n")
                + a.stringaEstremi(0, 0, true) + QStringLiteral("\r\n") + QStringLiteral("MTMR: ")
                + QString::number(std::int64_t(std::nearbyint(m_mtmr))) + QStringLiteral("  Posizioni: ")
                + Principale::TestoPosizioni(m_gioco, a.getNE(), a.getNB(), 0, flag);
    } else {
        testo = modLanguage::TestoLingua("ricercanoncompl", "stat", "Ricerca non completata");
    }
    Text1->setPlainText(testo);
    g->setTag(testo);
    if (m_risultato.completato && Check1->isChecked())
        if (frmGrafico *c = graficoStorico())
            c->Show();
    return m_risultato.completato;
}

void frmMaxSto::riempiGriglia()
{
    g->setVisible(false);
    g->setRows(RitardiStorici::kVoci + 1);
    Principale::ColoraColonna(*g, 0, 0x00F0F0F0, 1);
    Principale::ColoraColonna(*g, 2, 0x00C8FFFF, 1); // RGB(255, 255, 200)
    Principale::ColoraColonna(*g, 3, Principale::ColoreEvidenza2, 1);
    g->setTextMatrix(0, 2, m_gioco == 0 ? QStringLiteral("Ruote") : QStringLiteral("Gioco"));
    for (int i = 1; i <= RitardiStorici::kVoci; ++i) {
        QStringList celle{QString::number(i)};
        if (i <= int(m_risultato.classifica.size())) {
            const RitardiStorici::Voce &v = m_risultato.classifica[std::size_t(i - 1)];
            const auto t = RitardiStorici::Confronto(v.ritardo, m_mtmr);
            // The closing draw's date as the archive writes it: with the hour for the games drawn
            // hourly, whose draws of one day the day alone does not tell apart.
            celle << v.testo << v.ruote << t[0] << m_archivio->StrData(v.estrazione) << t[1] << t[2];
        } else {
            celle << QString() << QString() << QString() << QString() << QString() << QString();
        }
        Principale::RiempiRigaGriglia(*g, i, 0, celle);
    }
    Principale::AdattaColonneAlTesto(*g);
    g->setVisible(true);
}

frmGrafico *frmMaxSto::graficoStorico()
{
    if (m_risultato.progressione.empty())
        return nullptr;
    DatiGrafico dati;
    for (const RitardiStorici::Record &r : m_risultato.progressione)
        dati.append({double(r.estrazione), double(r.ritardo)});
    auto *c = new frmGrafico;
    c->setAttribute(Qt::WA_DeleteOnClose);
    c->paginahelp = paginahelp;
    c->graphxy(dati, QStringLiteral("Grafico Storico ") + g->Tag().section(QStringLiteral("\r\n"), 0, 0),
               QString(), QStringLiteral("Estrazioni"), QStringLiteral("Sto"));
    return c;
}

void frmMaxSto::grigliaMouseDown(int button, int, double, double)
{
    if (button == 2)
        StrumentiTabelle::MenuTabellaAlMouse();
}
