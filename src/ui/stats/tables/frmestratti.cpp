#include "frmestratti.h"

#include <stats/finestrestatistiche.h>
#include "strumentitabelle.h"

#include <archives/cl_archivio.h>
#include <common/frmgrafico.h>
#include <common/listaspunte.h>
#include <common/tabesp.h>
#include <common/tipog.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/griglie.h>
#include <core/impostazioni.h>
#include <core/interruzione.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <platform/barraintera.h>
#include <platform/chartcontrol.h>
#include <platform/disposizione.h>
#include <platform/flexgrid.h>
#include <platform/frecciaordinamento.h>
#include <platform/twips.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

using namespace TabelleEstratti;

namespace {

constexpr int kLottoEstratti = 0;
const QString kSezione = QStringLiteral("Estratti");
constexpr std::uint32_t kGiallino = 0x00C8FFFF;  // RGB(255, 255, 200)
constexpr std::uint32_t kLilla = 0x00FFD2E9;     // RGB(233, 210, 255)
constexpr std::uint32_t kGrigio = 0x00E9E9E9;    // RGB(233, 233, 233)
constexpr std::uint32_t kGrigioTot = 0x00DEDEDE; // RGB(222, 222, 222)
constexpr std::uint32_t kCrema = 0x00D2FFFF;     // RGB(255, 255, 210)
constexpr std::uint32_t kBianco = 0x00FFFFFF;
constexpr std::uint32_t kBlu = 0x00FF0000;       // RGB(0, 0, 255)

// A text of the window: the language file's, or the Italian one when it has none.
QString testo(const char *chiave, const char *predefinito)
{
    return modLanguage::TestoLingua(chiave, "estratti", predefinito);
}

// A number as it stands, in the regional format.
QString semplice(double v)
{
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(v, 'g', 12);
}

QString sigleTutte()
{
    QStringList s;
    for (int w = 1; w <= 11; ++w)
        s << Principale::SiglaRuota(w);
    return s.join(QLatin1Char('.'));
}

} // namespace

QString frmEstratti::paginaAiuto()
{
    return QStringLiteral("guida-in-linea-cerulvane/statistiche/tabella-estratti-181");
}

frmEstratti::frmEstratti(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmEstratti"));
    setCaption(testo("titolo", "Tabella Estratti"));
    paginahelp = paginaAiuto();

    tb1 = new QToolBar(this);
    tb1->setObjectName(QStringLiteral("tb1"));
    tb1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    struct Voce { const char *chiave, *testoChiave, *caption, *tipChiave, *tip; };
    const Voce voci[] = {
        {"param", "param", "Dati Statistici", "tipparam", "Imposta i dati da visualizzare"},
        {"pos", "pos", "Posizioni", "tippos", "Posizioni estrazionali attive"},
        {"grafico", "grafico", "Grafico", "tipgrafico", "Traccia il grafico dei dati della tabella"},
        {"tabella", "tabella", "Tabella", "tiptabella", "Stampa, copia, salva i dati della tabella"},
        {"elabora", "elabora", "Elabora", "tipelabora", "Avvia l'elaborazione della tabella"},
    };
    for (const Voce &v : voci) {
        QAction *a = tb1->addAction(testo(v.testoChiave, v.caption));
        a->setObjectName(QString::fromLatin1(v.chiave));
        a->setToolTip(testo(v.tipChiave, v.tip));
        const QString chiave = QString::fromLatin1(v.chiave);
        connect(a, &QAction::triggered, this, [this, chiave] { comando(chiave); });
    }
    pulsante(QStringLiteral("grafico"))->setEnabled(false);
    pulsante(QStringLiteral("tabella"))->setEnabled(false);

    tipog1 = new tipog(this);
    tipog1->setObjectName(QStringLiteral("tipog1"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setToolTip(testo("tiptipo", "Tipo tabella"));
    Combo1->addItems({testo("classica", "Classica"), testo("dettaglio", "Dettaglio Ruote"),
                      testo("top10", "Top 10 Ritardatari"), testo("top11", "Top 11 Ritardatari"),
                      testo("determinati", "Estratti Determinati")});
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setToolTip(testo("tipparametro", "Parametro"));
    for (int m = 1; m <= kMisure; ++m)
        Combo2->addItem(SiglaMisura(m) + QStringLiteral(" - ") + NomeMisura(m));
    Label1 = new QLabel(testo("nritir", "N.ro rit. per IR:"), this);
    Combo3 = new QComboBox(this);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Combo3->setToolTip(testo("tipnritir", "N.ro rit. per IR"));
    for (int k = 5; k <= 34; ++k)
        Combo3->addItem(QString::number(k));
    connect(Combo1, &QComboBox::currentIndexChanged, this,
            [this](int i) { Combo2->setVisible(m_gioco == kLottoEstratti && i == DettaglioRuote); });
    connect(tipog1, &tipog::giococambiato, this, [this] {
        if (tipog1->gioco() != m_gioco)
            setGioco(tipog1->gioco());
    });

    grid = new FlexGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    connect(grid, &FlexGrid::MouseDown, this, &frmEstratti::gridMouseDown);

    StatusBar1 = StrumentiTabelle::BarraStato(this);
    const char *tips[] = {"Posizioni attive", "Tipo tabella", "Intervallo di elaborazione", "Ruote"};
    const int allunga[] = {1, 1, 4, 1};
    for (int i = 0; i < 4; ++i) {
        m_pannelli[std::size_t(i)] = StrumentiTabelle::PannelloStato(*StatusBar1, allunga[i]);
        m_pannelli[std::size_t(i)]->setToolTip(QString::fromUtf8(tips[i]));
    }

    // The commands on a row of their own, whole; the game and the table's choices below.
    BarraIntera::mantieni(*tb1);
    auto *comandi = new QHBoxLayout;
    comandi->setContentsMargins(2, 2, 2, 0);
    comandi->addWidget(tb1);
    comandi->addStretch(1);
    auto *barra = new QHBoxLayout;
    barra->setContentsMargins(2, 2, 2, 2);
    barra->addWidget(tipog1);
    barra->addWidget(Combo1);
    barra->addWidget(Combo2);
    barra->addStretch(1);
    barra->addWidget(Label1);
    barra->addWidget(Combo3);
    auto *colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);
    colonna->addLayout(comandi);
    colonna->addLayout(barra);
    colonna->addWidget(grid, 1);
    colonna->addWidget(StatusBar1);

    // The empty table with the headers of the active columns.
    leggiParametri();
    Principale::ImpostaGriglia(*grid, true, 1, m_numeroColonne + 2, 1, 0);
    intestazioni(2);
    setWidth(12000);
    setHeight(8000);
    setGioco(0);
    FinestreStatistiche::barraAllAttivazione(this, [this] { return m_gioco; });
}

frmEstratti::~frmEstratti() = default;

QAction *frmEstratti::pulsante(const QString &chiave) const
{
    return tb1->findChild<QAction *>(chiave);
}

frmGrafico *frmEstratti::ultimoGrafico() const
{
    return m_grafico;
}

QString frmEstratti::pannello(int i) const
{
    return i >= 1 && i <= 4 ? m_pannelli[std::size_t(i - 1)]->text() : QString();
}

void frmEstratti::setPannello(int i, const QString &t)
{
    if (i >= 1 && i <= 4)
        m_pannelli[std::size_t(i - 1)]->setText(t);
}

void frmEstratti::setGioco(int ngioco)
{
    cl_archivio *a = Principale::ArchivioGioco(ngioco);
    m_gioco = ngioco;
    m_archivio = a;
    if (a) {
        m_nn = a->getNN();
        m_ne = a->getNE();
        m_nb = a->getNB();
        m_nx = a->getNX();
        m_posizioni = PosizioniPredefinite(*a);
    }
    m_stat = Statistiche{};
    {
        const QSignalBlocker b(tipog1);
        tipog1->setGioco(ngioco);
    }
    Combo1->setVisible(ngioco == kLottoEstratti);
    Combo2->setVisible(ngioco == kLottoEstratti && Combo1->currentIndex() == DettaglioRuote);
    tipog1->setFixedWidth(Twips::toPixelsX(ngioco == kLottoEstratti ? 1755 : 2500));
    FinestreStatistiche::mostraBarra(ngioco);
}

void frmEstratti::leggiParametri()
{
    m_numeroColonne = 0;
    for (int m = 1; m <= kMisure; ++m) {
        const QString v = Principale::LeggiIni(kSezione, SiglaMisura(m), QStringLiteral("1"));
        m_colonne[std::size_t(m)] = v.trimmed().toDouble() > 0;
        if (m_colonne[std::size_t(m)])
            ++m_numeroColonne;
    }
}

bool frmEstratti::colonnaData(int riga, int col) const
{
    const QString h = grid->TextMatrix(riga, col);
    const QString d = modLanguage::TestoLingua("dataU1", "singlewords", "Data");
    return !h.isEmpty() && h.contains(d);
}

// Headers "Pos" and "Num" (and "Ruota" for the top tables) then the active measures.
void frmEstratti::intestazioni(int primaColonna)
{
    Principale::LarghezzaTutteColonne(*grid, 600);
    grid->setTextMatrix(0, 0, QStringLiteral("Pos"));
    if (primaColonna == 3) {
        grid->setTextMatrix(0, 1, QStringLiteral("Ruota"));
        grid->setTextMatrix(0, 2, QStringLiteral("Num"));
    } else {
        grid->setTextMatrix(0, 1, QStringLiteral("Num"));
    }
    int c = primaColonna;
    for (int m = 1; m <= kMisure; ++m) {
        if (!m_colonne[std::size_t(m)])
            continue;
        grid->setTextMatrix(0, c, SiglaMisura(m));
        if (MisuraData(m))
            grid->setColWidth(c, m_archivio && m_archivio->dateConOra() ? 1500 : 1000); // "16/03/26 18:00"
        ++c;
    }
}

void frmEstratti::comando(const QString &chiave)
{
    if (chiave == QLatin1String("elabora")) {
        cl_archivio *a = m_archivio;
        if (!a)
            return;
        if (m_gioco == kLottoEstratti && (a->ErroreNumeriSel(1) || a->ErroreRuoteSel()))
            return;
        Progress &p = Notifiche::progresso();
        p.msgShow(QString());
        const bool ok = m_gioco == kLottoEstratti && Combo1->currentIndex() == EstrattiDeterminati ? elaboraDeterminati() : elabora();
        if (ok)
            grid->setTag(QStringList{Caption(), pannello(2), pannello(3), pannello(1)}.join(QStringLiteral("\r\n")));
        else
            grid->setTag(QString());
        p.msgHide();
    } else if (chiave == QLatin1String("param")) {
        scegliParametri();
    } else if (chiave == QLatin1String("grafico")) {
        if (m_modo == Top10 || m_modo == Top11)
            graficoTop();
        else
            graficoTabella();
    } else if (chiave == QLatin1String("tabella")) {
        StrumentiTabelle::MenuTabellaSotto(*grid, tb1->widgetForAction(pulsante(chiave)));
    } else if (chiave == QLatin1String("pos")) {
        scegliPosizioni();
    }
}

void frmEstratti::scegliParametri()
{
    tabesp d(this);
    d.setWindowTitle(testo("titoloparam", "Dati Statistici Tabelle Estratti") + QLatin1Char(' ') + Principale::NomeGioco(m_gioco));
    d.Label1->setText(testo("etichettaparam", "Selezionare i parametri da riportare in tabella:"));
    d.CmdEsporta->setCaption(QStringLiteral("Ok"));
    d.CmdTutti[0]->setVisible(true);
    d.CmdTutti[1]->setVisible(true);
    d.paginahelp = paginahelp;
    for (int m = 1; m <= kMisure; ++m) {
        d.List1->AddItem(Combo2->itemText(m - 1));
        d.List1->setSelected(m - 1, Principale::LeggiIni(kSezione, SiglaMisura(m), QStringLiteral("1")).toDouble() > 0);
    }
    d.exec();
    if (!d.risposta)
        return;
    for (int m = 1; m <= kMisure; ++m)
        Principale::ScriviIni(kSezione, SiglaMisura(m), d.List1->Selected(m - 1) ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmEstratti::scegliPosizioni()
{
    StrumentiTabelle::ScegliPosizioni(
        this, testo("titolopos", "Posizioni attive") + QLatin1Char(' ') + Principale::NomeGioco(tipog1->gioco()),
        testo("etichettapos", "Selezionare le posizioni attive per l'elaborazione"), m_gioco, m_ne, m_nb, m_nx,
        paginahelp, m_posizioni);
}

bool frmEstratti::intervalloAttivo()
{
    if (m_archivio->estrAttive(0, 0) > 0)
        return true;
    Avvisi::mostra(modLanguage::TestoLingua(QStringLiteral("errore"), QStringLiteral("dialog")),
                   testo("nessunaattiva", "Nessuna estrazione attiva nell'intervallo selezionato."),
                   Avvisi::Icona::Informazione, paginahelp);
    return false;
}

void frmEstratti::pannelloIntervallo()
{
    const cl_archivio &a = *m_archivio;
    setPannello(3, a.stringaEstremi() + QStringLiteral("  (") + QString::number(a.estrAttive(0, 0))
                       + QLatin1Char(' ') + testo("estrattive", "estrazioni attive)"));
}

// The columns Rc, Sto and Fre from primaColonna on in the highlight colours.
void frmEstratti::coloraMisure(int primaColonna)
{
    for (int c = primaColonna; c < grid->Cols(); ++c) {
        const QString h = grid->TextMatrix(0, c);
        if (h == QLatin1String("Rc"))
            Principale::ColoraColonna(*grid, c, Principale::ColoreEvidenza1, 1);
        else if (h == QLatin1String("Sto"))
            Principale::ColoraColonna(*grid, c, Principale::ColoreEvidenza2, 1);
        else if (h == QLatin1String("Fre"))
            Principale::ColoraColonna(*grid, c, Principale::ColoreEvidenza3, 1);
    }
}

void frmEstratti::statoComune()
{
    QList<int> flags;
    for (bool b : m_posizioni)
        flags << (b ? 1 : 0);
    setPannello(1, testo("posizioni", "Posizioni:") + QLatin1Char(' ') + Principale::TestoPosizioni(m_gioco, m_ne, m_nb, m_nx, flags));
    pannelloIntervallo();
    if (m_gioco != kLottoEstratti)
        setPannello(4, Principale::SiglaGioco(m_gioco));
    pulsante(QStringLiteral("grafico"))->setEnabled(true);
    pulsante(QStringLiteral("tabella"))->setEnabled(true);
    setCaption(testo("titolo", "Tabella Estratti") + QLatin1Char(' ') + Principale::NomeGioco(m_gioco));
}

void frmEstratti::interrotta()
{
    // The table of an earlier run must not stand as this one's.
    grid->setRows(grid->FixedRows());
    for (int i = 1; i <= 4; ++i)
        setPannello(i, QString());
    setPannello(2, Principale::ElaborazioneInterrotta());
    pulsante(QStringLiteral("grafico"))->setEnabled(false);
    pulsante(QStringLiteral("tabella"))->setEnabled(false);
}

bool frmEstratti::elabora()
{
    cl_archivio &a = *m_archivio;
    if (!intervalloAttivo())
        return false;
    const int tipo = m_gioco == kLottoEstratti ? Combo1->currentIndex() : int(Classica);
    if (tipo == Top10 || tipo == Top11) {
        a.setRuotaSel(11, tipo == Top11);
        a.setRuotaSel(-1, true);
    }
    TabelleEstratti::Opzioni o;
    o.posizioniAttive = m_posizioni;
    o.k = Combo3->currentIndex() + 5;
    Statistiche s;
    Progress &p = Notifiche::progresso();
    if (!Calcola(a, o, s, p)) {
        p.msgHide();
        interrotta();
        return false;
    }
    m_stat = std::move(s);
    m_modo = ModoTabella(tipo);
    switch (m_modo) {
    case Classica: tabellaClassica(); break;
    case DettaglioRuote: tabellaDettaglio(); break;
    default: tabellaTop(); break;
    }
    if (m_gioco == kLottoEstratti) {
        if (m_modo == Classica || m_modo == DettaglioRuote)
            setPannello(4, a.StringaRuoteSel());
        else
            setPannello(4, m_modo == Top10 ? testo("capilista10", "I capilista delle 10 ruote")
                                           : testo("capilista11", "I capilista delle 11 ruote"));
    }
    statoComune();
    return true;
}

void frmEstratti::tabellaClassica()
{
    const cl_archivio &a = *m_archivio;
    grid->setVisible(false);
    leggiParametri();
    grid->Clear();
    Principale::ImpostaGriglia(*grid, true, 1, m_numeroColonne + 2, 1, 0);
    intestazioni(2);
    const int rs = Principale::RitStorico();
    int ordinale = 0;
    for (int n = 1; n <= m_stat.nn; ++n) {
        if (!a.getNumero(n))
            continue;
        QStringList riga{QString::number(++ordinale), QString::number(n)};
        for (int m = 1; m <= kMisure; ++m)
            if (m_colonne[std::size_t(m)])
                riga << TestoMisura(a, m_stat, n, 0, m, rs);
        grid->AddItem(riga.join(QLatin1Char('\t')));
        grid->setRow(grid->Rows() - 1);
        grid->setCol(1);
        grid->setCellFontBold(true);
    }
    coloraMisure(2);
    Principale::ColoraColonna(*grid, 1, kGiallino, 1);
    setPannello(2, testo("classica2", "Tabella Estratti Classica"));
    Principale::FrecciaOrdinamento(*grid, 0, 1, true);
    mostraInizio();
}

void frmEstratti::tabellaDettaglio()
{
    const cl_archivio &a = *m_archivio;
    const int y = Combo2->currentIndex() + 1;
    const bool data = MisuraData(y);
    std::vector<int> ruote;
    for (int w = 1; w <= 11; ++w)
        if (a.getRuotaSel(w))
            ruote.push_back(w);
    const int W = int(ruote.size());
    grid->setVisible(false);
    setPannello(2, NomeMisura(y));
    grid->Clear();
    Principale::ImpostaGriglia(*grid, true, 1, W + (data ? 3 : 6), 1, 0);
    Principale::LarghezzaTutteColonne(*grid, data ? 1000 : 600);
    grid->setTextMatrix(0, 0, QStringLiteral("Pos"));
    grid->setTextMatrix(0, 1, QStringLiteral("Num"));
    for (int i = 0; i < W; ++i)
        grid->setTextMatrix(0, 2 + i, Principale::SiglaRuota(ruote[std::size_t(i)]));
    grid->setTextMatrix(0, W + 2, QStringLiteral("Unite"));
    if (!data) {
        grid->setTextMatrix(0, W + 3, QStringLiteral("Min"));
        grid->setTextMatrix(0, W + 4, QStringLiteral("Max"));
        grid->setTextMatrix(0, W + 5, QStringLiteral("Med"));
    }
    const int rs = Principale::RitStorico();
    int ordinale = 0;
    for (int n = 1; n <= 90; ++n) {
        if (!a.getNumero(n))
            continue;
        QStringList riga{QString::number(++ordinale), QString::number(n)};
        double mn = 0, mx = 0, somma = 0;
        for (int i = 0; i < W; ++i) {
            const QString t = TestoMisura(a, m_stat, n, ruote[std::size_t(i)], y, rs, Stile::Dettaglio);
            riga << t;
            QString v = t;
            v.replace(QLatin1Char(','), QLatin1Char('.'));
            const double x = v == QLatin1String("-") ? 0 : v.toDouble();
            mn = i == 0 ? x : std::min(mn, x);
            mx = std::max(mx, x);
            somma += x;
        }
        riga << TestoMisura(a, m_stat, n, 0, y, rs, Stile::Dettaglio);
        if (!data)
            riga << semplice(mn) << semplice(mx) << Decimali(W ? somma / W : 0, 2);
        grid->AddItem(riga.join(QLatin1Char('\t')));
        grid->setRow(grid->Rows() - 1);
        grid->setCol(1);
        grid->setCellFontBold(true);
    }
    Principale::ColoraColonna(*grid, 1, kGiallino, 1);
    Principale::ColoraColonna(*grid, W + 2, kLilla, 1);
    if (!data)
        for (int c = W + 3; c <= W + 5; ++c)
            Principale::ColoraColonna(*grid, c, kGrigio, 1);
    mostraInizio();
}

void frmEstratti::tabellaTop()
{
    const cl_archivio &a = *m_archivio;
    const bool undici = Combo1->currentIndex() == Top11;
    m_ruoteTop = undici ? 11 : 10;
    leggiParametri();
    grid->setVisible(false);
    grid->Clear();
    Principale::ImpostaGriglia(*grid, true, undici ? 13 : 12, m_numeroColonne + 3, 1, 0);
    intestazioni(3);
    const int rs = Principale::RitStorico();
    m_top = {};
    m_etichetteTop = QStringList{QString()};
    int riga = 0;
    for (int i = 1; i <= m_ruoteTop + 1; ++i) {
        const int w = i <= m_ruoteTop ? i : 0;
        const int n = CapolistaRuota(a, m_stat, w);
        ++riga;
        QString sigla = Principale::SiglaRuota(w);
        if (w == 0)
            sigla = undici ? QStringLiteral("Unite") : QStringLiteral("Tu");
        grid->setTextMatrix(riga, 0, QString::number(riga));
        grid->setTextMatrix(riga, 1, sigla);
        grid->setTextMatrix(riga, 2, n > 0 ? QString::number(n) : QString());
        for (int c = 1; c <= 2; ++c) {
            grid->setRow(riga);
            grid->setCol(c);
            grid->setCellFontBold(true);
        }
        if (n <= 0)
            continue;
        int c = 3;
        for (int m = 1; m <= kMisure; ++m)
            if (m_colonne[std::size_t(m)])
                grid->setTextMatrix(riga, c++, TestoMisura(a, m_stat, n, w, m, rs, Stile::Top));
        if (w > 0) {
            const Cella &x = m_stat.at(n, w);
            m_top[std::size_t(w)] = {double(x.Rc), double(std::max(0, x.Sto - x.Rc)), double(x.Fre)};
            m_etichetteTop << QString::number(n) + QLatin1Char('-') + Principale::SiglaRuota(w);
        }
    }
    setPannello(2, undici ? QStringLiteral("Top 11") : QStringLiteral("Top 10"));
    coloraMisure(3);
    Principale::ColoraColonna(*grid, 2, kGiallino, 1);
    Principale::ColoraRiga(*grid, grid->Rows() - 1, kGrigioTot, 0);
    mostraInizio();
}

bool frmEstratti::elaboraDeterminati()
{
    cl_archivio &a = *m_archivio;
    if (!intervalloAttivo())
        return false;
    Determinati d;
    Progress &p = Notifiche::progresso();
    if (!CalcolaDeterminati(a, d, p)) {
        p.msgHide();
        interrotta();
        return false;
    }
    m_modo = EstrattiDeterminati;
    grid->setVisible(false);
    grid->Clear();
    Principale::ImpostaGriglia(*grid, true, 2, 29, 2, 0);
    Principale::LarghezzaTutteColonne(*grid, 1000);
    grid->setMergeCells(GridSnapshot::MergeRestrictRows);
    grid->setMergeRow(0, true);
    grid->setMergeRow(1, true);
    grid->setMergeCol(0, true);
    grid->setMergeCol(1, true);
    grid->setTextMatrix(1, 0, QStringLiteral("Pos"));
    grid->setTextMatrix(1, 1, QStringLiteral("Num"));
    const QStringList sotto = {QStringLiteral("Rit"), QStringLiteral("DataUlt"), QStringLiteral("Sto"),
                               QStringLiteral("DataSto"), QStringLiteral("Fre")};
    for (int q = 1; q <= 5; ++q)
        for (int j = 0; j < 5; ++j) {
            grid->setTextMatrix(0, 5 * q - 3 + j, QString::number(q) + testo("posizione", "^ posizione"));
            grid->setTextMatrix(1, 5 * q - 3 + j, sotto[j]);
            if (j != 1 && j != 3)
                grid->setColWidth(5 * q - 3 + j, 400);
        }
    grid->setTextMatrix(0, 27, QStringLiteral("Max Rit"));
    grid->setTextMatrix(0, 28, QStringLiteral("Max Rit"));
    grid->setTextMatrix(1, 27, QStringLiteral("1 Pos"));
    grid->setTextMatrix(1, 28, QStringLiteral("2 Pos"));
    grid->setColWidth(27, 800);
    grid->setColWidth(28, 800);
    const int rs = Principale::RitStorico();
    int ordinale = 0;
    for (int n = 1; n <= 90; ++n) {
        if (!a.getNumero(n))
            continue;
        QStringList riga{QString::number(++ordinale), QString::number(n)};
        for (int q = 1; q <= 5; ++q) {
            const Posizione &x = d.p[std::size_t(q)][std::size_t(n)];
            riga << QString::number(d.ritardo(q, n)) << a.StrData(x.lastDraw)
                 << QString::number(x.record + rs) << a.StrData(x.recordDraw) << QString::number(x.freq);
        }
        riga << d.testoMaxPosizione(n) << d.testoMaxCoppia(n);
        grid->AddItem(riga.join(QLatin1Char('\t')));
        grid->setRow(grid->Rows() - 1);
        grid->setCol(1);
        grid->setCellForeColor(kBlu);
    }
    grid->setColWidth(0, 600);
    grid->setColWidth(1, 600);
    Principale::ColoraColonna(*grid, 0, kCrema, 2);
    for (int q = 1; q <= 5; ++q)
        for (int j = 0; j < 5; ++j)
            Principale::ColoraColonna(*grid, 5 * q - 3 + j, q % 2 == 0 ? kGrigioTot : kBianco, 2);
    mostraInizio();
    setPannello(1, QString());
    setPannello(2, testo("determinati", "Estratti Determinati"));
    pannelloIntervallo();
    setPannello(4, a.StringaRuoteSel());
    pulsante(QStringLiteral("grafico"))->setEnabled(false);
    pulsante(QStringLiteral("tabella"))->setEnabled(true);
    setCaption(testo("titolodet", "Tabella Estratti Determinati") + QLatin1Char(' ') + Principale::NomeGioco(m_gioco));
    return true;
}

void frmEstratti::mostraInizio()
{
    StrumentiTabelle::MostraInizio(*grid);
}

void frmEstratti::ordinaTab(int col)
{
    if (col < 0 || col >= grid->Cols() || grid->Rows() <= grid->FixedRows())
        return;
    using O = GridSnapshot::Ordine;
    grid->setVisible(false);
    if (m_modo == Top10 || m_modo == Top11) {
        if (col > 15) {
            grid->setVisible(true);
            return;
        }
        const int ultima = grid->Rows() - 1;
        QStringList totale;
        for (int c = 0; c < grid->Cols(); ++c)
            totale << grid->TextMatrix(ultima, c);
        grid->RemoveItem(ultima);
        m_discendente = !m_discendente;
        grid->sortDataRows(col, m_discendente ? O::NumericoDecrescente : O::NumericoCrescente);
        Principale::FrecciaOrdinamento(*grid, 0, col, !m_discendente);
        for (int r = 1; r < grid->Rows(); ++r)
            grid->setTextMatrix(r, 0, QString::number(r));
        grid->AddItem(totale.join(QLatin1Char('\t')));
        Principale::ColoraRiga(*grid, grid->Rows() - 1, kGrigio, 0);
    } else {
        const int titoli = m_modo == EstrattiDeterminati ? 1 : 0;
        const int prima = titoli + 1;
        m_discendente = !m_discendente;
        if (colonnaData(titoli, col))
            Principale::OrdinaGrigliaPerData(*grid, col, prima, grid->Rows() - 1, !m_discendente);
        else
            grid->sortDataRows(col, m_discendente ? O::GenericoDecrescente : O::GenericoCrescente);
        Principale::FrecciaOrdinamento(*grid, titoli, col, !m_discendente);
        for (int r = prima; r < grid->Rows(); ++r)
            grid->setTextMatrix(r, 0, QString::number(r - titoli));
    }
    mostraInizio();
}

QString frmEstratti::testoTrascinamento(int riga, int colonna) const
{
    if (pannello(2).isEmpty() || riga < grid->FixedRows() || riga >= grid->Rows())
        return {};
    const QString t = grid->TextMatrix(riga, colonna);
    if (t.isEmpty() || t == QLatin1String("-"))
        return {};
    QString numero, ruote;
    switch (m_modo) {
    case Classica:
    case EstrattiDeterminati:
        if (colonna != 1)
            return {};
        numero = t;
        ruote = pannello(4);
        break;
    case DettaglioRuote: {
        const QString h = grid->TextMatrix(0, colonna);
        if (colonna < 2 || colonna > 11 || h == QLatin1String("Min") || h == QLatin1String("Max")
            || h == QLatin1String("Med"))
            return {};
        numero = grid->TextMatrix(riga, 1);
        ruote = h == QLatin1String("Unite") ? pannello(4) : h;
        break;
    }
    case Top10:
    case Top11:
        if (colonna != 2)
            return {};
        numero = t;
        ruote = grid->TextMatrix(riga, 1);
        if (ruote == QLatin1String("Unite"))
            ruote = sigleTutte();
        break;
    }
    return numero + QLatin1Char('\t') + ruote + QStringLiteral("\tAmbata");
}

void frmEstratti::trascinaNumero(int riga, int colonna)
{
    FinestreStatistiche::trascina(grid, testoTrascinamento(riga, colonna));
}

void frmEstratti::gridMouseDown(int button, int shift, double /*x*/, double /*y*/)
{
    const int r = grid->MouseRow();
    const int c = grid->MouseCol();
    if (button == 2) {
        StrumentiTabelle::MenuTabellaAlMouse();
        return;
    }
    if (button != 1 || shift != 0 || r < 0 || c < 0)
        return;
    const int titoli = m_modo == EstrattiDeterminati ? 1 : 0;
    if (r == titoli)
        ordinaTab(c);
    else if (r >= grid->FixedRows())
        trascinaNumero(r, c);
}

// The stacked bars of a chart: the legends of its first series (Ritardo and Storico shown,
// the others hidden until chosen from the data menu), the fonts and the menus.
void frmEstratti::impostaGrafico(frmGrafico *g, int serie)
{
    const char *legende[] = {"Ritardo", "Storico", "Frequenze", "Rit/Sto", "ICs", "RitPos"};
    for (int s = 1; s <= serie; ++s) {
        g->MSChart1->setColumnLabel(s, QString::fromLatin1(legende[s - 1]));
        g->MSChart1->setSeriesHidden(s, s >= 3);
    }
    g->MSChart1->setStacking(true);
    g->MSChart1->setShowLegend(true);
    g->MSChart1->setFontName(QStringLiteral("Arial"));
    g->MSChart1->setCategoryFont(QFont(QStringLiteral("Arial"), 7));
    frmGrafico::mostraMenu(g->menudati, true);
    frmGrafico::mostraMenu(g->menutipo, true);
}

// A chart window of its own beside the table (a child of the table's frame would be drawn
// over the grid).
frmGrafico *frmEstratti::nuovoGrafico()
{
    auto *g = new frmGrafico;
    g->setAttribute(Qt::WA_DeleteOnClose);
    g->paginahelp = paginahelp;
    return g;
}

void frmEstratti::graficoTabella()
{
    if (!m_archivio || m_stat.celle.empty())
        return;
    DatiGrafico dati;
    QStringList titoli{QString()};
    const int primo = m_modo == EstrattiDeterminati ? 2 : 1;
    for (int r = primo; r < grid->Rows(); ++r) {
        const int n = grid->TextMatrix(r, 1).toInt();
        if (n < 1 || n > m_stat.nn)
            continue;
        const Cella &x = m_stat.at(n, 0);
        dati.append({double(x.Rc), double(std::max(0, x.Sto - x.Rc)), double(x.Fre),
                      x.Sto < 1 ? 0.0 : double(x.Rc) / x.Sto, x.ICs, double(x.RP)});
        titoli << QString::number(n);
    }
    auto *g = nuovoGrafico();
    QString titolo;
    if (m_gioco == kLottoEstratti) {
        g->setCaption(QStringLiteral("Estratti su ") + pannello(4));
        titolo = pannello(4);
    } else {
        g->setCaption(QStringLiteral("Estratti ") + Principale::NomeGioco(m_gioco));
        titolo = Principale::NomeGioco(m_gioco);
    }
    g->TracciaBarre(dati, titoli, titolo);
    impostaGrafico(g, 6);
    m_grafico = g;
    g->Show();
    if (g->subWindow() && subWindow())
        Disposizione::accanto(*g->subWindow(), *subWindow());
}

void frmEstratti::graficoTop()
{
    DatiGrafico dati;
    for (int w = 1; w <= m_ruoteTop; ++w)
        dati.append({m_top[std::size_t(w)][0], m_top[std::size_t(w)][1], m_top[std::size_t(w)][2]});
    auto *g = nuovoGrafico();
    const QString titolo = m_ruoteTop == 11 ? QStringLiteral("Top 11 Ritardatari") : QStringLiteral("Top 10 Ritardatari");
    g->setCaption(titolo);
    g->TracciaBarre(dati, m_etichetteTop, titolo);
    impostaGrafico(g, 3);
    for (int k = 2; k < 5; ++k)
        g->mnudati[k]->setVisible(false);
    m_grafico = g;
    g->Show();
    if (g->subWindow() && subWindow())
        Disposizione::accanto(*g->subWindow(), *subWindow());
}
