#include "irlanalitico.h"

#include "apritabellone.h"
#include "estrazionedata.h"

#include <archives/cl_archivio.h>
#include <archivewin/archivio2.h>
#include <archivewin/cl_evidenziatore.h>
#include <common/frmmonth.h>
#include <common/listaimmagini.h>
#include <common/tipog.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/griglie.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <core/stringtable.h>
#include <platform/flexgrid.h>
#include <platform/serviziui.h>
#include <platform/vbnumerics.h>
#include <stats/boards/tabellonegiochi.h>
#include <stats/finestrestatistiche.h>
#include <stats/tables/statisticheestratti.h>
#include <stats/tables/strumentitabelle.h>

#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QSlider>
#include <QVBoxLayout>

namespace {

constexpr std::uint32_t rgbGiochi(int r, int g, int b) { return std::uint32_t(r | (g << 8) | (b << 16)); }

// The extras column titles of a game.
QStringList titoliExtra(int gioco)
{
    switch (gioco) {
    case 1: return {QStringLiteral("SS")};
    case 2: return {QStringLiteral("O1"), QStringLiteral("O2")};
    case 5: return {QStringLiteral("E1"), QStringLiteral("E2")};
    case 6: return {QStringLiteral("N.one")};
    default: return {};
    }
}

QString tre(double v) { return TabelleEstratti::Decimali(v, 3); }

// "Data Sort": the draw's date as the Lotto board writes it, "dd/mm/yyyy"; the games drawn
// several times a day keep their archive's text with the hour, which tells the draws apart.
QString dataSortita(const cl_archivio &a, int e)
{
    return a.dateConOra() ? a.StrData(e) : Vb::toDate(a.getData(e)).toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

QString irlanalitico::paginaAiuto()
{
    return QStringLiteral("guida-in-linea-cerulvane/statistiche/tabellone-analitico-generale-242");
}

irlanalitico::irlanalitico(int gioco, QWidget *parent)
    : FinestraFiglia(parent), m_evidenziatore(std::make_unique<cl_evidenziatore>())
{
    setObjectName(QStringLiteral("irlanalitico"));
    paginahelp = paginaAiuto();

    auto *g = new QGridLayout(this);
    g->setContentsMargins(2, 2, 2, 2);
    lblestr = new QLabel(QStringLiteral("#"), this);
    lblestr->setObjectName(QStringLiteral("lblestr"));
    lblestr->setFrameStyle(QFrame::Panel | QFrame::Raised);
    grid = new FlexGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    g->addWidget(lblestr, 0, 0);
    g->addWidget(grid, 1, 0);

    auto *colonna = new QVBoxLayout;
    tipog1 = new tipog(this);
    tipog1->setObjectName(QStringLiteral("tipog1"));
    Check1 = new QCheckBox(QStringLiteral("Numero Jolly"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    chkextra = new QCheckBox(QStringLiteral("Numeri extra"), this);
    chkextra->setObjectName(QStringLiteral("chkextra"));
    chkgia = new QCheckBox(QStringLiteral("Mostra numeri già estratti"), this);
    chkgia->setObjectName(QStringLiteral("chkgia"));
    auto pulsante = [this](const char *nome, const char *testo) {
        auto *b = new vqButtons_H(QString::fromUtf8(testo), this);
        b->setObjectName(QString::fromLatin1(nome));
        return b;
    };
    CmdEvidenzia = pulsante("CmdEvidenzia", "Evidenzia");
    CmdTabella = pulsante("CmdTabella", "Tabella");
    cmdIta = pulsante("cmdIta", "Tabellone Lotto Italiano");
    CmdVaiaData = pulsante("CmdVaiaData", "Vai a data...");
    CmdTabella->setPictureId(2413);
    CmdEvidenzia->setPictureId(2422);
    cmdIta->setPictureId(3500);
    cmdIta->setPictureSize(0);
    CmdVaiaData->setPicture(ImmaginiProgramma::lista().immagine(QStringLiteral("vaiadata")));
    for (QWidget *w : std::initializer_list<QWidget *>{tipog1, Check1, chkextra, chkgia, CmdEvidenzia, CmdTabella,
                                                       cmdIta, CmdVaiaData})
        colonna->addWidget(w);
    colonna->addStretch();
    g->addLayout(colonna, 0, 1, 2, 1);
    Slider1 = new QSlider(Qt::Vertical, this);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setInvertedAppearance(true);
    Slider1->setTickPosition(QSlider::TicksRight);
    g->addWidget(Slider1, 0, 2, 2, 1);
    g->setColumnStretch(0, 1);
    g->setRowStretch(1, 1);

    connect(tipog1, &tipog::giococambiato, this, [this] {
        if (tipog1->gioco() != m_gioco)
            setGioco(tipog1->gioco());
    });
    connect(Slider1, &QSlider::valueChanged, this, &irlanalitico::elaboraSeVisibile);
    for (QCheckBox *c : {Check1, chkextra, chkgia})
        connect(c, &QCheckBox::clicked, this, &irlanalitico::elaboraSeVisibile);
    connect(CmdEvidenzia, &QPushButton::clicked, this, [this] {
        m_evidenziatore->editColors();
        elabora();
    });
    connect(CmdTabella, &QPushButton::clicked, this, [this] { StrumentiTabelle::MenuTabellaSotto(*grid, CmdTabella); });
    connect(grid, &FlexGrid::MouseDown, this, [](int button, int, double, double) {
        if (button == 2)
            StrumentiTabelle::MenuTabellaAlMouse();
    });
    connect(cmdIta, &QPushButton::clicked, this, [] { ApriTabelloneAnalitico(FinestraFiglia::areaMdi()); });
    connect(CmdVaiaData, &QPushButton::clicked, this, [this] { vaiaData(QDate()); });

    setGioco(gioco == 0 ? 1 : gioco);
    tipog1->setgiocoattivo(0, false);
    setWidth(10000);
    setHeight(6500);
    FinestreStatistiche::barraAllAttivazione(this, [this] { return m_gioco; });
}

irlanalitico::~irlanalitico() = default;

void irlanalitico::setGioco(int codgioco)
{
    if (codgioco < 1 || codgioco > 7)
        return;
    setCaption(QStringLiteral("Tabellone Analitico - ") + Principale::NomeGioco(codgioco));
    m_gioco = codgioco;
    m_archivio = Principale::ArchivioGioco(codgioco);
    const int nb = m_archivio ? m_archivio->getNB() : 0;
    const int nx = m_archivio ? m_archivio->getNX() : 0;
    chkextra->setVisible(nx > 0);
    if (nx > 0)
        chkextra->setText(Principale::NomeExtra(codgioco));
    const QString sigla = Principale::SiglaGioco(codgioco).toLower();
    setProperty("Tag", sigla);
    Check1->setVisible(nb > 0);
    allineaCursore();
    {
        const QSignalBlocker b(Slider1);
        Slider1->setMinimum(1);
        Slider1->setValue(Slider1->maximum());
    }
    setWindowIcon(ImmaginiProgramma::lista().immagine(sigla));
    m_evidenziatore->tipogioco(codgioco);
    {
        const QSignalBlocker b(tipog1);
        tipog1->setGioco(codgioco);
    }
    FinestreStatistiche::mostraBarra(codgioco);
    elabora();
}

// The slider runs from the first to the archive's last draw, also after a draw was added or
// deleted with the window open; a value past a deleted draw falls back to the last one.
void irlanalitico::allineaCursore()
{
    const int ultima = m_archivio ? std::max(1, int(m_archivio->NumeroEstrazioni)) : 1;
    const QSignalBlocker b(Slider1);
    Slider1->setMaximum(ultima);
    Slider1->setTickInterval(std::max(1, int(std::lround(ultima / 50.0))));
    Slider1->setPageStep(std::max(1, int(std::lround(ultima / 50.0))));
}

void irlanalitico::aggiornaArchivio()
{
    if (!m_archivio)
        return;
    const bool allaFine = Slider1->value() >= Slider1->maximum();
    allineaCursore();
    if (allaFine) {
        const QSignalBlocker b(Slider1);
        Slider1->setValue(Slider1->maximum());
    }
    elabora();
}

void irlanalitico::elaboraSeVisibile()
{
    if (isVisible())
        elabora();
}

void irlanalitico::intestazione(int k, int ne, int colonneExtra)
{
    grid->Clear();
    Principale::ImpostaGriglia(*grid, true, 1, k + 9 + colonneExtra, 1, 0);
    Principale::LarghezzaTutteColonne(*grid, 500);
    QStringList titoli = {QStringLiteral("RC")};
    for (int p = 1; p <= k; ++p)
        titoli << (p > ne ? QStringLiteral("J") : QString::number(p));
    titoli << QStringLiteral("NE") << QStringLiteral("NET") << QStringLiteral("CNE") << QStringLiteral("CNET")
           << QStringLiteral("Scarto") << QStringLiteral("Data Sort") << QStringLiteral("RSL") << QStringLiteral("RSL/RC");
    const QStringList extra = titoliExtra(m_gioco);
    for (int x = 0; x < colonneExtra; ++x)
        titoli << extra.value(x);
    Principale::RiempiRigaGriglia(*grid, 0, 0, titoli);
    for (int c = k + 2; c <= k + 5; ++c)
        grid->setColWidth(c, 800);
    grid->setColWidth(k + 6, 1100);
    grid->setColWidth(k + 8, 800);
    for (int c = k + 9; c < k + 9 + colonneExtra; ++c)
        grid->setColWidth(c, 600);
}

void irlanalitico::elabora()
{
    if (!m_archivio)
        return;
    const TabelloneGiochi::Opzioni o{Check1->isChecked(), chkextra->isChecked()};
    const int e0 = Slider1->value();
    const TabelloneGiochi::Tabellone t = TabelloneGiochi::Calcola(*m_archivio, e0, o);
    const int k = t.k;
    grid->setUpdatesEnabled(false);
    intestazione(k, t.ne, t.colonneExtra);
    const QLocale it(QLocale::Italian, QLocale::Italy);
    // Games drawn several times a day carry the hour in their dates: it tells the draw apart.
    const QDateTime quando = Vb::toDateTime(m_archivio->getData(e0));
    const QString ora = m_archivio->dateConOra() ? quando.time().toString(QStringLiteral(" HH:mm")) : QString();
    lblestr->setText(it.toString(quando.date(), QStringLiteral("dddd dd MMMM yyyy")) + ora
                     + QStringLiteral(" - Estrazione n° ") + QString::number(e0));
    grid->setRows(t.ultimaRiga() + 2);
    const bool gia = chkgia->isChecked();
    std::vector<int> linea(std::size_t(std::max(k, 1)));
    for (int r = 0; r <= t.ultimaRiga(); ++r) {
        const int riga = r + 1;
        const TabelloneGiochi::Riga &x = t.righe[std::size_t(r)];
        grid->setTextMatrix(riga, 0, QString::number(r));
        grid->setTextMatrix(riga, k + 6, dataSortita(*m_archivio, e0 - r));
        for (int p = 1; p <= k; ++p)
            linea[std::size_t(p - 1)] = t.cella(r, p);
        for (int p = 1; p <= k; ++p) {
            const int n = t.cella(r, p);
            if (n == 0) {
                if (gia) {
                    grid->setRow(riga);
                    grid->setCol(p);
                    grid->setCellForeColor(rgbGiochi(222, 222, 222));
                    const int v = m_archivio->getEstratto(e0 - r, p);
                    grid->setTextMatrix(riga, p, v > 0 ? QString::number(v) : QString());
                }
                continue;
            }
            grid->setTextMatrix(riga, p, QString::number(n));
            std::int32_t colore = 0;
            if (m_evidenziatore->coloreCella(n, linea.data(), k, 0, colore)) {
                grid->setRow(riga);
                grid->setCol(p);
                grid->setCellBackColor(std::uint32_t(colore));
            }
        }
        if (x.ne > 0) {
            grid->setTextMatrix(riga, k + 7, QString::number(x.rsl));
            grid->setTextMatrix(riga, k + 8, r > 0 ? tre(double(x.rsl) / r) : QStringLiteral("-"));
        }
        grid->setTextMatrix(riga, k + 1, QString::number(x.ne));
        grid->setTextMatrix(riga, k + 2, tre(x.net));
        grid->setTextMatrix(riga, k + 3, QString::number(x.cne));
        grid->setTextMatrix(riga, k + 4, tre(x.cnet));
        grid->setTextMatrix(riga, k + 5, tre(x.cne - x.cnet));
        for (int c = 1; c <= t.colonneExtra; ++c) {
            const int n = t.cellaExtra(r, c);
            if (n > 0)
                grid->setTextMatrix(riga, k + 8 + c, QString::number(n));
        }
    }
    for (int c = k + 9; c < k + 9 + t.colonneExtra; ++c)
        Principale::ColoraColonna(*grid, c, rgbGiochi(255, 255, 233), 1);
    Principale::ColoraColonna(*grid, 0, rgbGiochi(233, 233, 244), 1);
    Principale::ColoraColonna(*grid, k + 1, rgbGiochi(244, 233, 255), 1);
    for (int c = k + 2; c <= k + 4; ++c)
        Principale::ColoraColonna(*grid, c, rgbGiochi(244, 244, 244), 1);
    Principale::ColoraColonna(*grid, k + 5, rgbGiochi(250, 230, 230), 1);
    // The WinForLife's dates with the hour outgrow the preset widths.
    Principale::AdattaColonneAlTesto(*grid);
    grid->setTag(Caption() + QStringLiteral("\r\n") + lblestr->text());
    grid->setUpdatesEnabled(true);
}

void irlanalitico::vaiaData(const QDate &datavai)
{
    if (!m_archivio)
        return;
    const int e = ChiediEstrazioneData(this, *m_archivio, Slider1->value(), datavai, paginaAiuto());
    if (e < 1)
        return;
    {
        const QSignalBlocker b(Slider1);
        Slider1->setValue(e);
    }
    elabora();
}

void irlanalitico::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        ServiziUi::apriAiuto(paginaAiuto());
        return;
    }
    FinestraFiglia::keyPressEvent(event);
}

irlanalitico *ApriTabelloneAltriGiochi(QMdiArea *area, int gioco)
{
    auto *f = new irlanalitico(gioco);
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}
