#include "frmspinaci.h"

#include "strumentitabelle.h"

#include <stats/finestrestatistiche.h>
#include <archives/cl_archivio.h>
#include <common/frminput.h>
#include <common/frmselnum.h>
#include <common/tipog.h>
#include <core/formazione.h>
#include <core/griglie.h>
#include <core/liste.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <stats/tables/tabelleambi.h>
#include <stats/tables/triangoloambi.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <vector>

namespace {

constexpr int kLottoSpinaci = 0;
constexpr std::uint32_t kGiallo = 0x0000FFFF;  // RGB(255, 255, 0)
constexpr std::uint32_t kBiancoSpinaci = 0x00FFFFFF;
constexpr std::uint32_t kVerde = 0x00A6DEA6;   // RGB(166, 222, 166)

// The leading number of a text (0 when it does not begin with one).
int numeroIniziale(const QString &t)
{
    const QString s = t.trimmed();
    int i = 0;
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+')))
        ++i;
    while (i < s.size() && s[i].isDigit())
        ++i;
    return s.left(i).toInt();
}

} // namespace

QString frmspinaci::paginaAiuto()
{
    return QStringLiteral("guida-in-linea-cerulvane/statistiche/triangolo-degli-ambi-200");
}

frmspinaci::frmspinaci(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmspinaci"));
    setCaption(QStringLiteral("Triangolo degli Ambi"));
    paginahelp = paginaAiuto();

    auto *frame1 = new QGroupBox(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    tipog1 = new tipog(frame1);
    tipog1->setObjectName(QStringLiteral("tipog1"));
    Label1 = new QLabel(QStringLiteral("Ruota"), frame1);
    Combo1 = new QComboBox(frame1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Principale::RiempiListaRuote(*Combo1, 10);
    Combo1->addItem(Principale::NomeRuota(11));
    Combo1->setCurrentIndex(0);
    auto *label2 = new QLabel(QStringLiteral("Parametro"), frame1);
    Combo2 = new QComboBox(frame1);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->addItems({QStringLiteral("Ritardo"), QStringLiteral("Storico"), QStringLiteral("Frequenza")});
    auto *label3 = new QLabel(QStringLiteral("Sorte"), frame1);
    Combo3 = new QComboBox(frame1);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Combo3->addItems({QStringLiteral("Ambata"), QStringLiteral("Ambo")});
    Combo3->setCurrentIndex(1);
    chkjolly = new QCheckBox(QStringLiteral("Numero Jolly"), frame1);
    chkjolly->setObjectName(QStringLiteral("chkjolly"));
    auto pulsante = [&](const char *nome, const char *testo) {
        auto *b = new QPushButton(QString::fromUtf8(testo), frame1);
        b->setObjectName(QString::fromLatin1(nome));
        return b;
    };
    CmdElabora = pulsante("CmdElabora", "Elabora");
    CmdTabella = pulsante("CmdTabella", "Tabella");
    CmdEvidenzia = pulsante("CmdEvidenzia", "Evidenzia Valori");
    CmdEvidenzia2 = pulsante("CmdEvidenzia2", "Evidenzia Numeri");
    for (QPushButton *b : {CmdTabella, CmdEvidenzia, CmdEvidenzia2})
        b->setEnabled(false);
    auto *opzioni = new QVBoxLayout(frame1);
    for (QWidget *w : std::initializer_list<QWidget *>{tipog1, Label1, Combo1, label2, Combo2, label3, Combo3, chkjolly,
                                                       CmdElabora, CmdTabella, CmdEvidenzia, CmdEvidenzia2})
        opzioni->addWidget(w);
    opzioni->addStretch(1);

    lbltitolo = new QLabel(this);
    lbltitolo->setObjectName(QStringLiteral("lbltitolo"));
    grid = new FlexGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    StatusBar1 = StrumentiTabelle::BarraStato(this);
    m_pannello = StrumentiTabelle::PannelloStato(*StatusBar1, 1);

    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(lbltitolo);
    sinistra->addWidget(grid, 1);
    auto *riga = new QHBoxLayout;
    riga->setContentsMargins(2, 2, 2, 2);
    riga->addLayout(sinistra, 1);
    riga->addWidget(frame1);
    auto *colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);
    colonna->addLayout(riga, 1);
    colonna->addWidget(StatusBar1);

    connect(CmdElabora, &QPushButton::clicked, this, [this] {
        const bool ok = elaboraTriangolo();
        for (QPushButton *b : {CmdTabella, CmdEvidenzia, CmdEvidenzia2})
            b->setEnabled(ok);
    });
    connect(CmdTabella, &QPushButton::clicked, this, [this] { StrumentiTabelle::MenuTabellaSotto(*grid, CmdTabella); });
    connect(CmdEvidenzia, &QPushButton::clicked, this, &frmspinaci::chiediSoglia);
    connect(CmdEvidenzia2, &QPushButton::clicked, this, &frmspinaci::chiediNumeri);
    connect(grid, &FlexGrid::MouseDown, this, [](int button, int, double, double) {
        if (button == 2)
            StrumentiTabelle::MenuTabellaAlMouse();
    });
    connect(tipog1, &tipog::giococambiato, this, [this] {
        if (tipog1->gioco() != m_gioco)
            impostaGioco(tipog1->gioco());
    });
    setWidth(12000);
    setHeight(8000);
    impostaGioco(0);
    FinestreStatistiche::barraAllAttivazione(this, [this] { return m_gioco; });
}

frmspinaci::~frmspinaci() = default;

QString frmspinaci::pannello() const
{
    return m_pannello->text();
}

void frmspinaci::impostaGioco(int gioco)
{
    m_gioco = gioco;
    Combo1->setVisible(gioco == kLottoSpinaci);
    Label1->setVisible(gioco == kLottoSpinaci);
    m_archivio = Principale::ArchivioGioco(gioco);
    FinestreStatistiche::mostraBarra(gioco);
    if (m_archivio)
        m_nn = m_archivio->getNN();
    chkjolly->setVisible(m_archivio && m_archivio->getNB() > 0);
    const QSignalBlocker b(tipog1);
    tipog1->setGioco(gioco);
}

bool frmspinaci::elaboraTriangolo()
{
    if (!m_archivio)
        return false;
    const cl_archivio &a = *m_archivio;
    const int w = Combo1->currentIndex() + 1;
    const int misura = Combo2->currentIndex();
    const int sorte = Combo3->currentIndex() + 1;
    grid->setVisible(false);
    Progress &p = Notifiche::progresso();
    p.msgShow(QString());
    const int nn = m_nn;
    grid->Clear();
    Principale::ImpostaGriglia(*grid, true, nn + 1, nn + 1, 1, 1);
    Principale::LarghezzaTutteColonne(*grid, 460);
    grid->setGridLines(false);
    for (int r = 1; r <= nn; ++r) {
        grid->setTextMatrix(r, 0, QString::number(r));
        grid->setTextMatrix(0, r, QString::number(nn - r + 1));
    }
    TabelleAmbi::Triangolo t;
    TabelleAmbi::CalcolaTriangolo(a, w, sorte, chkjolly->isVisible() && chkjolly->isChecked(), t, p);
    p.msgShow(QStringLiteral("Completamento tabella..."));
    const int rs = Principale::RitStorico();
    for (int x = 1; x < nn; ++x)
        for (int y = x + 1; y <= nn; ++y) {
            const std::size_t r = std::size_t(TabelleAmbi::Rango(x, y, nn));
            const int v = misura == 1 ? t.Sto[r] + rs : misura == 0 ? t.Rc[r] : t.Fre[r];
            grid->setTextMatrix(x, nn - y + 1, QString::number(v));
        }
    // Four-digit values (long records, old archives) get columns they fit in.
    for (int x = 1; x < nn && grid->ColWidth(1) < 600; ++x)
        for (int y = x + 1; y <= nn; ++y)
            if (grid->TextMatrix(x, nn - y + 1).size() > 3) {
                Principale::LarghezzaTutteColonne(*grid, 600);
                break;
            }
    m_pannello->setText(a.stringaEstremi());
    const char *misure[] = {" - Ritardo", " - Ritardo Storico", " - Frequenza"};
    QString titolo = Principale::NomeGioco(m_gioco) + QString::fromLatin1(misure[std::clamp(misura, 0, 2)])
                     + (sorte == TabelleAmbi::Ambata ? QStringLiteral(" (Sorte di Ambata)") : QStringLiteral(" (Sorte di Ambo)"));
    if (m_gioco == kLottoSpinaci)
        titolo += QStringLiteral(" su ") + Principale::NomeRuota(w);
    lbltitolo->setText(titolo);
    grid->setTag(Caption() + QStringLiteral("\r\n") + titolo + QStringLiteral("\r\n") + pannello());
    grid->setVisible(true);
    m_giocoTabella = m_gioco;
    m_dimensione = nn;
    p.msgHide();
    return true;
}

void frmspinaci::evidenziaValori(int soglia)
{
    if (soglia <= 0)
        return;
    grid->setVisible(false);
    for (int x = 1; x < m_dimensione; ++x)
        for (int y = x + 1; y <= m_dimensione; ++y) {
            grid->setRow(x);
            grid->setCol(colonnaAmbo(y));
            grid->setCellBackColor(grid->TextMatrix(x, colonnaAmbo(y)).toInt() >= soglia ? kGiallo : kBiancoSpinaci);
        }
    grid->setVisible(true);
}

void frmspinaci::evidenziaNumeri(const QString &testo)
{
    grid->setVisible(false);
    QString t = testo;
    QList<std::int16_t> numeri;
    std::vector<bool> scelto(91, false);
    if (Principale::LeggiFormazione(t, m_dimensione, numeri, 90, false))
        for (int i = 1; i < numeri.size(); ++i)
            if (numeri[i] >= 1 && numeri[i] <= 90)
                scelto[std::size_t(numeri[i])] = true;
    for (int x = 1; x < m_dimensione; ++x) {
        Principale::ColoraRiga(*grid, x, kBiancoSpinaci, 1);
        for (int y = x + 1; y <= m_dimensione; ++y) {
            if (!scelto[std::size_t(x)] || !scelto[std::size_t(y)])
                continue;
            grid->setRow(x);
            grid->setCol(colonnaAmbo(y));
            grid->setCellBackColor(kVerde);
        }
    }
    grid->setVisible(true);
}

void frmspinaci::chiediSoglia()
{
    QString risposta;
    if (!Principale::InputTesto(QStringLiteral("100"), QStringLiteral("Evidenzia valori maggiori di..."),
                                QStringLiteral("Indicare il valore minimo da evidenziare:"), risposta, paginahelp, this))
        return;
    evidenziaValori(numeroIniziale(risposta));
}

void frmspinaci::chiediNumeri()
{
    QString t = m_numeri;
    if (!Principale::ScegliNumeri(t, false, m_giocoTabella, this))
        return;
    m_numeri = t;
    evidenziaNumeri(t);
}
