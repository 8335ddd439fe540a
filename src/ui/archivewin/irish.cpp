#include "irish.h"

#include "frmarcsuper.h"
#include "coloriarchivio.h"

#include <archives/cl_archivio.h>
#include <archives/formatoarchivi.h>
#include <archives/linguaarchivi.h>
#include <core/notifiche.h>
#include <common/frminput.h>
#include <core/classinumeri.h>
#include <core/combinatoria.h>
#include <core/griglie.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <platform/barraintera.h>
#include <platform/flexgrid.h>
#include <platform/serviziui.h>
#include <platform/vbnumerics.h>
#include <stats/boards/apritabellone.h>
#include <stats/boards/irlanalitico.h>
#include <stats/finestrestatistiche.h>
#include <print/cl_stampa.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace Principale;

namespace {

const QString kPaginaIrish = QStringLiteral("guida-in-linea-cerulvane/archivi/archivi-estrazioni-14");

using Archivi::lingua;
using ColoriArchivio::sfondo;

} // namespace

irish::irish(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("irish"));
    m_occupato = true;
    paginahelp = kPaginaIrish;
    auto *vl = new QVBoxLayout(this);
    vl->setContentsMargins(2, 2, 2, 2);
    Toolbar1 = new QToolBar(this);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    azVaiAn = Toolbar1->addAction(QStringLiteral("Vai a estr n..."));
    azVaiAn->setToolTip(QStringLiteral("Vai a estrazione numero..."));
    azEvid = Toolbar1->addAction(QStringLiteral("Evidenzia"));
    azEvid->setToolTip(QStringLiteral("Evidenzia estratti"));
    azPrint = Toolbar1->addAction(lingua("stampa", "operazioni", "Stampa"));
    azPrint->setToolTip(QStringLiteral("Stampa la tabella visualizzata"));
    azAnalitico = Toolbar1->addAction(QStringLiteral("Analitico"));
    azAnalitico->setToolTip(QStringLiteral("Tabellone Analitico"));
    auto *testa = new QHBoxLayout;
    BarraIntera::mantieni(*Toolbar1);
    testa->addWidget(Toolbar1);
    testa->addStretch();
    CmdQuote = new QPushButton(QStringLiteral("Archivio Quote"), this);
    CmdQuote->setToolTip(QStringLiteral("Apre la finestra Archivio Quote SuperEnalotto"));
    CmdQuote->setVisible(false);
    connect(CmdQuote, &QPushButton::clicked, this, [] { ApriArchivioQuote(); });
    testa->addWidget(CmdQuote);
    cmbMese = new QComboBox(this);
    const QLocale it(QLocale::Italian);
    for (int m = 1; m <= 12; ++m)
        cmbMese->addItem(it.monthName(m, QLocale::ShortFormat));
    cmbAnno = new QComboBox(this);
    testa->addWidget(cmbMese);
    testa->addWidget(cmbAnno);
    vl->addLayout(testa);

    auto *corpo = new QHBoxLayout;
    SSTab1 = new QTabWidget(this);
    auto *tab0 = new QWidget;
    auto *l0 = new QVBoxLayout(tab0);
    grid = new FlexGrid(tab0);
    auto *op0 = new QHBoxLayout;
    Combo2 = new QComboBox(tab0);
    Combo2->addItems({QStringLiteral("Estratti"), QStringLiteral("Cadenze"), QStringLiteral("Decine"), QStringLiteral("Figure")});
    chkordine = new QCheckBox(QStringLiteral("Ordine estratti crescente"), tab0);
    Check1 = new QCheckBox(QStringLiteral("Includi jolly nelle statistiche"), tab0);
    op0->addWidget(Combo2);
    op0->addWidget(chkordine);
    op0->addWidget(Check1);
    op0->addStretch();
    l0->addWidget(grid, 1);
    l0->addLayout(op0);
    auto *tab1 = new QWidget;
    auto *l1 = new QVBoxLayout(tab1);
    grid2 = new FlexGrid(tab1);
    auto *op1 = new QHBoxLayout;
    Combo1 = new QComboBox(tab1);
    Combo3 = new QComboBox(tab1);
    op1->addWidget(Combo1);
    op1->addWidget(new QLabel(QStringLiteral("Evidenzia"), tab1));
    op1->addWidget(Combo3);
    op1->addStretch();
    l1->addWidget(grid2, 1);
    l1->addLayout(op1);
    SSTab1->addTab(tab0, QStringLiteral("Estrazioni"));
    SSTab1->addTab(tab1, QStringLiteral("Statistiche Coppie"));
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setMinimum(1);
    corpo->addWidget(SSTab1, 1);
    corpo->addWidget(VScroll1);
    vl->addLayout(corpo, 1);

    connect(azVaiAn, &QAction::triggered, this, [this] {
        QString r;
        if (m_a && InputTesto(QString::number(m_a->NumeroEstrazioni), QStringLiteral("Vai a estrazione numero..."),
                              QStringLiteral("Indicare il numero corrispondente all'estrazione da cercare"), r,
                              QString(), this))
            vaiAEstrazione(r);
    });
    connect(azEvid, &QAction::triggered, this, [this] {
        if (evidenziatore.editColors())
            Compila();
    });
    connect(azPrint, &QAction::triggered, this, &irish::StampaGriglia);
    connect(azAnalitico, &QAction::triggered, this, [this] {
        if (tipogioco == 0)
            ApriTabelloneAnalitico(FinestraFiglia::areaMdi());
        else
            ApriTabelloneAltriGiochi(FinestraFiglia::areaMdi(), tipogioco);
    });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] {
        if (isVisible())
            Compila();
    });
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] {
        if (isVisible())
            Compila();
    });
    connect(Combo3, &QComboBox::currentIndexChanged, this, [this] {
        if (isVisible())
            Compila();
    });
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { riempiMisure(); });
    connect(Check1, &QCheckBox::toggled, this, &irish::Compila);
    connect(chkordine, &QCheckBox::toggled, this, &irish::Compila);
    connect(cmbAnno, &QComboBox::currentIndexChanged, this, &irish::VaiAMese);
    connect(cmbMese, &QComboBox::currentIndexChanged, this, &irish::VaiAMese);
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int t) { azEvid->setEnabled(t == 0); });
    connect(grid2, &FlexGrid::MouseDown, this, [this](int button, int, double, double) {
        if (button == 2 && ServiziUi::menuTabellaAbilitato()) {
            ServiziUi::ImpostaControlloMenu(grid2);
            ServiziUi::mostraMenuTabella(QCursor::pos());
        }
    });
    // The draws grid: the right button on a draw row offers the draw commands (and the table
    // menu at the bottom); on the header, or for the 10eLotto, the table menu alone.
    connect(grid, &FlexGrid::MouseDown, this, [this](int button, int, double, double) {
        if (button != 2)
            return;
        const QPoint dove = QCursor::pos();
        const int estr = estrazioneDellaRiga(grid->MouseRow());
        if (estr > 0 && comandoPossibile(Comando::Modifica, estr)) {
            std::unique_ptr<QMenu> m(menuEstrazione(estr));
            m->exec(dove);
        } else if (ServiziUi::menuTabellaAbilitato()) {
            ServiziUi::ImpostaControlloMenu(grid);
            ServiziUi::mostraMenuTabella(dove);
        }
    });
    connect(grid, &FlexGrid::DblClick, this, [this] { eseguiComando(Comando::Modifica, estrazioneCorrente()); });
    // The same commands from the keyboard, on the draw of the current row.
    struct Voce
    {
        QAction **azione;
        const char *testo;
        QKeySequence tasto;
        Comando comando;
    };
    const Voce voci[] = {
        {&azModifica, "Modifica estrazione...", QKeySequence(Qt::Key_F2), Comando::Modifica},
        {&azInserisciDopo, "Inserisci un'estrazione dopo questa...", QKeySequence(Qt::Key_Insert), Comando::InserisciDopo},
        {&azCancella, "Cancella estrazione...", QKeySequence(Qt::Key_Delete), Comando::Cancella},
        {&azSu, "Sposta su (scambia con la precedente)", QKeySequence(Qt::CTRL | Qt::Key_Up), Comando::SpostaSu},
        {&azGiu, "Sposta giù (scambia con la successiva)", QKeySequence(Qt::CTRL | Qt::Key_Down), Comando::SpostaGiu},
    };
    for (const Voce &v : voci) {
        auto *a = new QAction(QString::fromUtf8(v.testo), this);
        a->setShortcut(v.tasto);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        const Comando c = v.comando;
        connect(a, &QAction::triggered, this, [this, c] { eseguiComando(c, estrazioneCorrente()); });
        addAction(a);
        *v.azione = a;
    }
    for (FlexGrid *g : {grid, grid2})
        g->setBackColorBkg(Vb::RGB(240, 240, 240));
    grid->viewport()->installEventFilter(this);
    resize(1000, 533);
    FinestreStatistiche::barraAllAttivazione(this, [this] { return tipogioco; });
    m_occupato = false;
}

bool irish::event(QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_F1) {
            ServiziUi::apriAiuto(kPaginaIrish);
            return true;
        }
    }
    return FinestraFiglia::event(e);
}

int irish::misuraCoppia(int misura, int a, int b, int NN)
{
    if (a > b)
        std::swap(a, b);
    switch (misura) {
    case 0: return std::min(b - a, NN - (b - a));
    case 1: return b - a;
    case 2: return a + b;
    default: return Principale::Fuori90(a + b, NN);
    }
}

void irish::setGioco(int ngioco)
{
    m_a = Principale::ArchivioGioco(ngioco);
    if (!m_a)
        return;
    m_NN = m_a->getNN();
    m_NE = m_a->getNE();
    m_NB = m_a->getNB();
    m_NX = m_a->getNX();
    CmdQuote->setVisible(ngioco == 1);
    Check1->setVisible(m_NB > 0);
    chkordine->setVisible(m_a->ordinecomeestrazione());
    tipogioco = ngioco;
    // The 10eLotto's draws come from the Lotto: nothing to change here.
    const bool modificabile = FormatoArchivi::haFile(ngioco) && ngioco != 0;
    for (QAction *a : {azModifica, azInserisciDopo, azCancella, azSu, azGiu})
        a->setEnabled(modificabile);
    const cl_archivio *rev = ngioco == 2 && Principale::ArchivioGioco(0) ? Principale::ArchivioGioco(0) : m_a;
    setCaption(Principale::NomeGioco(ngioco) + QStringLiteral(" - Archivio Estrazioni  [v.") + QString::number(rev->indiceRevArchivio)
               + QStringLiteral("]"));
    evidenziatore.tipogioco(ngioco);
    if (m_a->NumeroEstrazioni == 0)
        return;
    m_occupato = true;
    const int N = m_a->NumeroEstrazioni;
    impostaBarra(true);
    Combo1->clear();
    Combo1->addItems({QStringLiteral("Distanze Ciclometriche"), QStringLiteral("Differenze Matematiche"),
                      QStringLiteral("Somme"), QStringLiteral("Somme fuori %1").arg(m_NN)});
    Combo1->setCurrentIndex(0);
    riempiMisure();
    cmbAnno->clear();
    int anno = -1;
    for (int e = 1; e <= N; ++e) {
        const int y = Vb::toDate(m_a->getData(e)).year();
        if (y != anno)
            cmbAnno->addItem(QString::number(y));
        anno = y;
    }
    m_occupato = false;
    Compila();
    grid2->setTag(QStringLiteral("Distanze, differenze e somme ") + Principale::NomeGioco(ngioco));
    SSTab1->setCurrentIndex(0);
}

void irish::riempiMisure()
{
    const bool prima = m_occupato;
    m_occupato = true;
    Combo3->clear();
    Combo3->addItem(lingua("nessuno", "selezione", "Nessuno"));
    int primo = 1, quanti = 0;
    switch (Combo1->currentIndex()) {
    case 0: quanti = m_NN / 2; break;
    case 1: quanti = m_NN - 1; break;
    case 2: primo = 3; quanti = 2 * m_NN - 3; break;
    default: quanti = m_NN; break;
    }
    for (int i = 0; i < quanti; ++i)
        Combo3->addItem(QString::number(primo + i));
    Combo3->setCurrentIndex(0);
    m_occupato = prima;
    Compila();
}

void irish::Compila()
{
    if (m_occupato || !m_a)
        return;
    const int N = m_a->NumeroEstrazioni;
    const int P = m_NE + m_NB + m_NX;
    const bool dieci = tipogioco == 2;
    // Games drawn more than once a day (the WinForLife hourly) tell their rows apart by the hour.
    const bool ora = m_a->dateConOra();
    grid->setUpdatesEnabled(false);
    grid2->setUpdatesEnabled(false);
    const int first = VScroll1->value();
    const int last = std::min(N, first + m_P - 1);
    const int colonne = P + 9;
    grid->setCols(colonne);
    grid->setFixedRows(0);
    grid->setRows(1);
    if (m_primaVolta) {
        LarghezzaTutteColonne(*grid, dieci ? 340 : 420);
        grid->setColWidth(0, dieci ? 700 : 800);
        grid->setColWidth(1, dieci ? 700 : 800);
        grid->setColWidth(2, ora ? 2000 : 1600);
        grid->setColWidth(3, 700);
        for (int c = P + 5; c <= P + 8; ++c)
            grid->setColWidth(c, 580);
        grid->setMergeCells(2);
        grid->setMergeRow(0, true);
        const QStringList fissi{QStringLiteral("N.estr."), QStringLiteral("Rit"),
                                modLanguage::TestoLingua(QStringLiteral("dataU1"), QStringLiteral("singlewords")),
                                QStringLiteral("IA"), QStringLiteral("IM")};
        for (int c = 0; c < 5; ++c)
            grid->setTextMatrix(0, c, fissi[c]);
        grid->setTextMatrix(0, P + 5, QStringLiteral("Pari"));
        grid->setTextMatrix(0, P + 6, QStringLiteral("Disp."));
        grid->setTextMatrix(0, P + 7, QStringLiteral("Som."));
        grid->setTextMatrix(0, P + 8, QStringLiteral("Med."));
    }
    for (int c = 5; c <= P + 4; ++c)
        grid->setTextMatrix(0, c, Combo2->currentText());
    const int coppie = int(Principale::Combinazioni(m_NE + m_NB, 2));
    if (m_primaVolta) {
        grid2->setCols(m_NE + m_NB + 1 + coppie);
        grid2->setRows(1);
        grid2->setRowHeight(0, 500);
        grid2->setWordWrap(true);
        LarghezzaTutteColonne(*grid2, 400);
        grid2->setColWidth(0, ora ? 1750 : 960);
        grid2->setTextMatrix(0, 0, modLanguage::TestoLingua(QStringLiteral("dataU1"), QStringLiteral("singlewords")));
        auto etichetta = [this](int pos) { return pos > m_NE ? QStringLiteral("J") : QString::number(pos); };
        for (int i = 1; i <= m_NE; ++i)
            grid2->setTextMatrix(0, i, QString::number(i) + QStringLiteral("°"));
        if (m_NB > 0)
            grid2->setTextMatrix(0, m_NE + 1, QStringLiteral("J"));
        int c = m_NE + m_NB + 1;
        for (int k = 1; k <= m_NE + m_NB; ++k)
            for (int l = k + 1; l <= m_NE + m_NB; ++l)
                grid2->setTextMatrix(0, c++, etichetta(k) + QLatin1Char(' ') + etichetta(l));
        m_primaVolta = false;
    }
    grid->setRows(1);
    grid2->setRows(1);
    if (N == 0) {
        grid->setUpdatesEnabled(true);
        grid2->setUpdatesEnabled(true);
        return;
    }
    grid->setRows(last - first + 2);
    grid2->setRows(last - first + 2);
    grid->setFixedRows(1);
    grid2->setFixedRows(1);
    const int misura = Combo1->currentIndex();
    const int scelta = Combo3->currentIndex() > 0 ? Combo3->currentText().toInt() : 0;
    bool banda = ora ? Vb::toDate(m_a->getData(first)).day() % 2 == 0 : first % 2 == 0;
    const bool ordina = chkordine->isVisible() || (!isVisible() && m_a->ordinecomeestrazione());
    const bool ordinaSi = ordina && chkordine->isChecked();
    for (int e = first, r = 1; e <= last; ++e, ++r) {
        if (e > first && Vb::toDate(m_a->getData(e)) != Vb::toDate(m_a->getData(e - 1)))
            banda = !banda;
        const QDate data = Vb::toDate(m_a->getData(e));
        const QDateTime momento = Vb::toDateTime(m_a->getData(e));
        grid->setTextMatrix(r, 0, m_a->getEstrProc(e) ? QString::number(e) : QStringLiteral("[%1]").arg(e));
        grid->setTextMatrix(r, 1, QString::number(N - e));
        ColoraRiga(*grid, r, banda ? Vb::RGB(244, 244, 244) : Vb::RGB(222, 222, 222), 1);
        sfondo(*grid, r, 0, data.month() % 2 == 0 ? Vb::RGB(255, 255, 222) : Vb::RGB(255, 255, 180));
        const QLocale it(QLocale::Italian);
        grid->setTextMatrix(r, 2, ora ? it.toString(momento, QStringLiteral("ddd dd.MM.yy hh:mm"))
                                  : it.toString(data, QStringLiteral("ddd dd.MM.yyyy")));
        sfondo(*grid, r, 2, banda ? Vb::RGB(255, 255, 255) : Vb::RGB(233, 233, 233));
        grid->setCellForeColor(Vb::RGB(0, 0, 100));
        grid2->setTextMatrix(r, 0, ora ? momento.toString(QStringLiteral("dd.MM.yy hh:mm"))
                                   : data.toString(QStringLiteral("dd.MM.yy")));
        grid->setTextMatrix(r, 3, QString::number(m_a->getIndiceAnn(e)));
        grid->setTextMatrix(r, 4, QString::number(m_a->getIndiceMens(e)));
        QList<std::int16_t> principali;
        for (int i = 1; i <= m_NE; ++i)
            principali << std::int16_t(m_a->getEstratto(e, i));
        if (ordinaSi)
            Principale::OrdinaNumeri(principali);
        int pari = 0, somma = 0;
        const int contati = m_NE + (Check1->isChecked() ? m_NB : 0);
        for (int i = 1; i <= P; ++i) {
            const int S = (ordinaSi && i <= m_NE) ? principali[i - 1] : m_a->getEstratto(e, i);
            int v = S;
            switch (Combo2->currentIndex()) {
            case 1: v = S % 10; break;
            case 2: v = Principale::Decina(S); break;
            case 3: v = S % 9 == 0 ? 9 : S % 9; break;
            default: break;
            }
            grid->setTextMatrix(r, i + 4, QString::number(v));
            sfondo(*grid, r, i + 4, banda ? Vb::RGB(233, 233, 255) : Vb::RGB(211, 211, 255));
            grid->setCellFontBold(true);
            if (i > m_NE && i <= m_NE + m_NB)
                grid->setCellForeColor(Vb::RGB(220, 0, 0));
            else if (i > m_NE + m_NB)
                grid->setCellForeColor(Vb::RGB(0, 0, 200));
            if (i <= contati) {
                somma += S;
                if (S % 2 == 0)
                    ++pari;
            }
        }
        grid->setTextMatrix(r, P + 5, QString::number(pari));
        grid->setTextMatrix(r, P + 6, QString::number(contati - pari));
        grid->setTextMatrix(r, P + 7, QString::number(somma));
        grid->setTextMatrix(r, P + 8, it.toString(contati ? double(somma) / contati : 0.0, 'f', 2));
        int c = m_NE + m_NB + 1;
        for (int i = 1; i <= m_NE + m_NB; ++i) {
            const int W = m_a->getEstratto(e, i);
            grid2->setTextMatrix(r, i, QString::number(W));
            for (int k = i + 1; k <= m_NE + m_NB; ++k, ++c) {
                const int v = misuraCoppia(misura, W, m_a->getEstratto(e, k), m_NN);
                grid2->setTextMatrix(r, c, QString::number(v));
                sfondo(*grid2, r, c,
                       v >= 1 && v == scelta ? Vb::RGB(255, 255, 0)
                                             : (i % 2 == 0 ? Vb::RGB(233, 233, 233) : Vb::RGB(255, 255, 255)));
            }
        }
    }
    ColoraColonna(*grid2, 0, Vb::RGB(233, 233, 233), 1);
    CentraColonne(*grid);
    CentraColonne(*grid2);
    grid2->setFixedCols(m_NE + m_NB + 1);
    grid2->setTag(Combo1->currentText() + QLatin1Char(' ') + Principale::NomeGioco(tipogioco));
    // Highlighter over the values shown.
    for (int r = 1; r < grid->Rows(); ++r) {
        std::vector<int> valori;
        for (int i = 1; i <= P; ++i)
            valori.push_back(grid->TextMatrix(r, i + 4).toInt());
        for (int i = 1; i <= P; ++i) {
            const int v = valori[std::size_t(i - 1)];
            std::int32_t colore = 0;
            if (v > 0 && evidenziatore.coloreCella(v, valori.data(), P, 0, colore))
                sfondo(*grid, r, i + 4, std::uint32_t(colore));
        }
    }
    for (int i = 1; i <= m_NE + m_NB; ++i)
        ColoraColonna(*grid2, i, Vb::RGB(233, 233, 255), 1);
    grid->setTag(QStringLiteral("Archivio ") + Principale::NomeGioco(tipogioco)
                 + (ordinaSi ? QStringLiteral("\r\n") + chkordine->text() : QString()));
    m_occupato = true;
    const QDate d0 = Vb::toDate(m_a->getData(first));
    cmbAnno->setCurrentIndex(cmbAnno->findText(QString::number(d0.year())));
    cmbMese->setCurrentIndex(d0.month() - 1);
    m_occupato = false;
    const cl_archivio *rev = tipogioco == 2 && Principale::ArchivioGioco(0) ? Principale::ArchivioGioco(0) : m_a;
    setCaption(Principale::NomeGioco(tipogioco) + QStringLiteral(" - Archivio Estrazioni  [v.") + QString::number(rev->indiceRevArchivio)
               + QStringLiteral("] / ") + QString::number(tipogioco == 2 ? rev->NumeroEstrazioni : N)
               + QStringLiteral(" estrazioni"));
    grid->setUpdatesEnabled(true);
    grid2->setUpdatesEnabled(true);
}

void irish::VaiAMese()
{
    if (m_occupato || !m_a)
        return;
    const int anno = cmbAnno->currentText().toInt();
    const int mese = cmbMese->currentIndex() + 1;
    for (int e = 1; e <= m_a->NumeroEstrazioni; ++e) {
        const QDate d = Vb::toDate(m_a->getData(e));
        if (d.year() == anno && d.month() == mese) {
            VScroll1->setValue(std::min(e, VScroll1->maximum()));
            if (!isVisible())
                Compila();
            return;
        }
    }
}

bool irish::vaiAEstrazione(const QString &risposta)
{
    if (!m_a || risposta.trimmed().isEmpty())
        return false;
    const double x = Vb::Val(risposta);
    if (!(x > 0 && x <= m_a->NumeroEstrazioni))
        return false;
    const int v = std::clamp(int(Vb::roundHalfEven(x)), 1, VScroll1->maximum());
    VScroll1->setValue(v);
    if (!isVisible())
        Compila();
    return true;
}

void irish::StampaGriglia()
{
    cl_stampa lavoro;
    lavoro.colspace = 3;
    FlexGrid *g = SSTab1->currentIndex() == 0 ? grid : grid2;
    if (lavoro.setGrid(g->snapshot(), false))
        lavoro.StampaSub(Principale::NomeGioco(tipogioco), kPaginaIrish, false);
}

bool irish::eventFilter(QObject *o, QEvent *e)
{
    // The grid's viewport gets its size from the layout after the window's own resize: the
    // page is measured again on the viewport's.
    if (o == grid->viewport() && e->type() == QEvent::Resize)
        adattaPagina();
    return FinestraFiglia::eventFilter(o, e);
}

void irish::adattaPagina()
{
    const int riga = std::max(1, grid->rowHeight(0));
    if (grid->height() <= 0)
        return;
    // The draws that fit below the header row.
    const int prima = m_P;
    m_P = std::max(2, grid->viewport()->height() / riga - 1);
    VScroll1->setPageStep(std::max(1, m_P - 1));
    if (m_P == prima || !m_a || m_a->NumeroEstrazioni == 0 || m_occupato)
        return;
    // A window showing the last draw keeps showing it.
    const bool inFondo = VScroll1->value() >= VScroll1->maximum();
    m_occupato = true;
    impostaBarra(inFondo);
    m_occupato = false;
    Compila();
}

// The bar's end shows a full last page; inFondo moves it there.
void irish::impostaBarra(bool inFondo)
{
    VScroll1->setMinimum(1);
    VScroll1->setMaximum(std::max(m_a->NumeroEstrazioni - m_P + 1, 1));
    VScroll1->setPageStep(std::max(1, m_P - 1));
    if (inFondo)
        VScroll1->setValue(VScroll1->maximum());
}

int irish::estrazioneDellaRiga(int riga) const
{
    if (riga < 1 || riga >= grid->Rows())
        return 0;
    QString t = grid->TextMatrix(riga, 0);
    t.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    bool ok = false;
    const int e = t.toInt(&ok);
    return ok ? e : 0;
}

int irish::estrazioneCorrente() const { return estrazioneDellaRiga(grid->Row()); }

bool irish::comandoPossibile(Comando c, int estr) const
{
    if (!m_a || tipogioco == 2 || !FormatoArchivi::haFile(tipogioco))
        return false;
    const int N = m_a->NumeroEstrazioni;
    if (estr < 1 || estr > N)
        return false;
    switch (c) {
    case Comando::SpostaSu: return estr >= 2;
    case Comando::SpostaGiu: return estr <= N - 1;
    case Comando::Cancella: return N > 1;
    default: return true;
    }
}

QMenu *irish::menuEstrazione(int estr)
{
    mostraEstrazione(estr);
    auto *m = new QMenu(this);
    const std::pair<QAction *, Comando> voci[] = {{azModifica, Comando::Modifica},
                                                  {azInserisciDopo, Comando::InserisciDopo},
                                                  {azCancella, Comando::Cancella},
                                                  {azSu, Comando::SpostaSu},
                                                  {azGiu, Comando::SpostaGiu}};
    m->addSection(QStringLiteral("Estrazione n. %1 del %2").arg(estr).arg(m_a->StrData(estr)));
    for (const auto &[a, c] : voci) {
        a->setEnabled(comandoPossibile(c, estr));
        m->addAction(a);
        if (c == Comando::Cancella)
            m->addSeparator();
    }
    m->addSeparator();
    QAction *tab = m->addAction(QStringLiteral("Menu Tabella..."));
    tab->setEnabled(ServiziUi::menuTabellaAbilitato());
    connect(tab, &QAction::triggered, this, [this] {
        ServiziUi::ImpostaControlloMenu(grid);
        ServiziUi::mostraMenuTabella(QCursor::pos());
    });
    // Back to the window's state for the keys once the popup closes.
    connect(m, &QMenu::aboutToHide, this, [this] {
        const bool modificabile = FormatoArchivi::haFile(tipogioco) && tipogioco != 2;
        for (QAction *a : {azModifica, azInserisciDopo, azCancella, azSu, azGiu})
            a->setEnabled(modificabile);
    });
    return m;
}

bool irish::eseguiComando(Comando c, int estr)
{
    if (!comandoPossibile(c, estr))
        return false;
    const int primo = VScroll1->value();
    bool fatto = false;
    int mostra = estr;
    switch (c) {
    case Comando::Modifica: fatto = m_a->editEstrazione(estr); break;
    case Comando::InserisciDopo:
        fatto = m_a->addEstrazione(estr);
        mostra = estr + 1;
        break;
    case Comando::Cancella: fatto = m_a->CancEstrazione(estr); break;
    case Comando::SpostaSu:
        fatto = m_a->MoveUp(estr);
        mostra = estr - 1;
        break;
    case Comando::SpostaGiu:
        fatto = m_a->MoveDown(estr);
        mostra = estr + 1;
        break;
    }
    if (!fatto)
        return false;
    // Bound again (the draws, years and range changed), back on the page the user was on,
    // with the draw at its new place in view and current.
    setGioco(tipogioco);
    {
        const QSignalBlocker blocco(VScroll1);
        VScroll1->setValue(std::clamp(primo, VScroll1->minimum(), VScroll1->maximum()));
    }
    mostraEstrazione(std::clamp(mostra, 1, std::max(1, m_a->NumeroEstrazioni)));
    Notifiche::aggGrafEstremi();
    return true;
}

void irish::mostraEstrazione(int estr)
{
    if (!m_a || estr < 1 || estr > m_a->NumeroEstrazioni)
        return;
    const int primo = VScroll1->value();
    if (estr < primo || estr > primo + m_P - 1) {
        const QSignalBlocker blocco(VScroll1);
        VScroll1->setValue(std::clamp(estr - m_P / 2, VScroll1->minimum(), VScroll1->maximum()));
    }
    Compila();
    const int riga = estr - VScroll1->value() + 1;
    if (riga >= 1 && riga < grid->Rows()) {
        grid->Refresh();
        grid->setRow(riga);
        grid->setCol(0);
        // The row of the draw is shown selected, as a click on it would.
        grid->selectRow(riga);
        grid->setRow(riga);
    }
}
