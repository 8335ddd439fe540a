#include "frmnruote.h"

#include "strumentitabelle.h"

#include <stats/finestrestatistiche.h>
#include <archives/cl_archivio.h>
#include <core/avvisi.h>
#include <core/griglie.h>
#include <core/interruzione.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <core/testi.h>
#include <platform/flexgrid.h>
#include <stats/tables/statisticheestratti.h>
#include <stats/tables/statistichenruote.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

using namespace NRuote;

namespace {

constexpr std::uint32_t kCiano = 0x00FFFF00;     // &HFFFF00: RGB(0, 255, 255)
constexpr std::uint32_t kColonna1 = 0x00E9DEBE;  // RGB(190, 222, 233)
constexpr std::uint32_t kDecisiva = 0x0096DEDE;  // RGB(222, 222, 150)

} // namespace

QString frmNRuote::paginaAiuto()
{
    return QStringLiteral("guida-in-linea-cerulvane/statistiche/statistiche-a-n-ruote-174");
}

frmNRuote::frmNRuote(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmNRuote"));
    setCaption(QStringLiteral("Statistiche a N ruote"));
    paginahelp = paginaAiuto();

    Toolbar1 = StrumentiTabelle::BarraTabellaElabora(this);
    QAction *tabella = pulsante(QStringLiteral("tabella"));
    QAction *elab = pulsante(QStringLiteral("elabora"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems({Principale::NomeSorte(1).value_or(QString()), Principale::NomeSorte(2).value_or(QString())});
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->addItems({QStringLiteral("Ritardi"), QStringLiteral("Frequenze")});
    Check1 = new QCheckBox(QStringLiteral("Ruota Nazionale"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Toolbar1->addSeparator();
    Toolbar1->addWidget(Combo1);
    Toolbar1->addWidget(Combo2);
    Toolbar1->addWidget(Check1);
    connect(elab, &QAction::triggered, this, [this] { pulsante(QStringLiteral("tabella"))->setEnabled(elabora()); });
    connect(tabella, &QAction::triggered, this,
            [this, tabella] { StrumentiTabelle::MenuTabellaSotto(*grid, Toolbar1->widgetForAction(tabella)); });

    grid = new FlexGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    connect(grid, &FlexGrid::MouseDown, this, &frmNRuote::gridMouseDown);
    StatusBar1 = StrumentiTabelle::BarraStato(this);
    m_pannello = StrumentiTabelle::PannelloStato(*StatusBar1, 1);

    auto *colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);
    colonna->addWidget(Toolbar1);
    colonna->addWidget(grid, 1);
    colonna->addWidget(StatusBar1);

    Principale::ImpostaGriglia(*grid, true, 21, 16, 1, 0);
    Principale::LarghezzaTutteColonne(*grid, 460);
    grid->setColWidth(0, 700);
    grid->setColWidth(1, 800);
    grid->setFont(QFont(QStringLiteral("Arial"), 7));
    grid->setGridLines(false);
    grid->setMergeCells(GridSnapshot::MergeRestrictRows);
    grid->setMergeRow(0, true);
    setWidth(11000);
    setHeight(6500);
    FinestreStatistiche::barraAllAttivazione(this, [] { return 0; });
}

frmNRuote::~frmNRuote() = default;

QAction *frmNRuote::pulsante(const QString &chiave) const
{
    return Toolbar1->findChild<QAction *>(chiave);
}

QString frmNRuote::pannello() const
{
    return m_pannello->text();
}

bool frmNRuote::elabora()
{
    cl_archivio *a = Principale::ArchivioGioco(0);
    if (!a)
        return false;
    const int sorte = Combo1->currentIndex() + 1;
    const int misura = Combo2->currentIndex();
    const int T = Check1->isChecked() ? 11 : 10;
    const int C = T + 2;
    grid->Clear();
    // The emptied table has no range and no title until this run fills it.
    m_pannello->clear();
    grid->setTag(QString());
    Principale::ImpostaGriglia(*grid, true, 2 * T + 1, misura == Ritardi ? C + 6 : C + 4, 1, 0);
    Principale::LarghezzaTutteColonne(*grid, 480);
    grid->setColWidth(0, 600);
    grid->setColWidth(1, 700);
    grid->setColWidth(grid->Cols() - 1, 800);
    grid->setColWidth(grid->Cols() - 2, 800);
    // Delays of pairs run to four digits and their sums to five: the statistics columns fit them.
    for (int c = C; c < grid->Cols() - 2; ++c)
        grid->setColWidth(c, 600);
    grid->setMergeCells(GridSnapshot::MergeRestrictRows);
    grid->setMergeRow(0, true);
    Principale::RiempiRigaGriglia(*grid, 0, 0, {QStringLiteral("N.Ruo"), sorte == NRuote::Ambata ? QStringLiteral("Num.") : QStringLiteral("Ambo")});
    // The selection: the archive's own message for numbers; pairs need two numbers.
    if (sorte == NRuote::Ambata && a->ErroreNumeriSel(1))
        return false;
    if (sorte == NRuote::Ambo && a->ContaNumeriSel() < 2) {
        Avvisi::mostra(modLanguage::TestoLingua(QStringLiteral("attenzione"), QStringLiteral("dialog")),
                       QStringLiteral("Per fare uso di questa funzione occorre selezionare almeno 2 numeri dalla "
                                      "finestra 'Parametri di Ricerca'."),
                       Avvisi::Icona::Avvertenza, paginahelp);
        return false;
    }
    Progress &p = Notifiche::progresso();
    p.msgShow(QString());
    Risultato r;
    if (!Calcola(*a, sorte, misura, T == 11, r, p)) {
        p.msgHide();
        // The sizes reached before Esc are not a table: no figures stand as this run's.
        grid->setRows(1);
        m_pannello->setText(Principale::ElaborazioneInterrotta());
        return false;
    }
    grid->setVisible(false);
    for (int n = 1; n <= T; ++n) {
        const Migliore &m = r.perTaglia[std::size_t(n)];
        grid->setTextMatrix(2 * n - 1, 0, QString::number(n));
        grid->setTextMatrix(2 * n - 1, 1, sorte == NRuote::Ambata ? QString::number(m.a)
                                                          : Principale::StringaVettore({double(m.a), double(m.b)}));
        if (m.ruote.empty())
            continue;
        int mn = a->NumeroEstrazioni, mx = 0;
        for (std::size_t k = 0; k < m.ruote.size(); ++k) {
            grid->setTextMatrix(2 * n - 1, int(k) + 2, Principale::SiglaRuota(m.ruote[k]));
            grid->setTextMatrix(2 * n, int(k) + 2, QString::number(m.valori[k]));
            mn = std::min(mn, m.valori[k]);
            mx = std::max(mx, m.valori[k]);
        }
        const int somma = m.somma();
        QStringList stat{QString::number(mn), QString::number(mx), TabelleEstratti::Decimali(double(somma) / n, 2),
                         QString::number(somma)};
        if (misura == Ritardi) {
            const double rn = RitardoNaturale(sorte, n);
            stat << TabelleEstratti::Decimali(rn, 2) << TabelleEstratti::Decimali(mn / rn, 2);
        }
        Principale::RiempiRigaGriglia(*grid, 2 * n, C, stat);
    }
    for (int c = 2; c < C; ++c)
        grid->setTextMatrix(0, c, misura == Ritardi ? QStringLiteral("Ritardi") : QStringLiteral("Frequenze"));
    QStringList titoli{QStringLiteral("Min"), QStringLiteral("Max"), QStringLiteral("Media"), QStringLiteral("Somma")};
    if (misura == Ritardi)
        titoli << QStringLiteral("RN") << QStringLiteral("Min/RN");
    Principale::RiempiRigaGriglia(*grid, 0, C, titoli);
    for (int riga = 1; riga <= 2 * T; ++riga) {
        grid->setRowHeight(riga, 220);
        if (riga % 4 == 1 || riga % 4 == 2)
            Principale::ColoraRiga(*grid, riga, kCiano, 0);
    }
    Principale::ColoraColonna(*grid, 1, kColonna1, 1);
    Principale::ColoraColonna(*grid, misura == Ritardi ? C : C + 3, kDecisiva, 1);
    grid->setVisible(true);
    m_pannello->setText(a->stringaEstremi(0, 0, false));
    grid->setTag(Caption() + QStringLiteral("\r\nSorte: ") + Combo1->currentText() + pannello());
    p.msgHide();
    return true;
}

QString frmNRuote::testoTrascinamento(int riga, int colonna) const
{
    if (riga < 1 || riga >= grid->Rows() || riga % 2 == 0 || colonna < 2)
        return {};
    const QString t = grid->TextMatrix(riga, colonna);
    if (t.isEmpty() || t.at(0).isDigit())
        return {};
    return grid->TextMatrix(riga, 1) + QLatin1Char('\t') + t;
}

void frmNRuote::gridMouseDown(int button, int /*shift*/, double, double)
{
    if (button == 2) {
        StrumentiTabelle::MenuTabellaAlMouse();
        return;
    }
    if (button == 1)
        FinestreStatistiche::trascina(grid, testoTrascinamento(grid->MouseRow(), grid->MouseCol()));
}
