// Printing offscreen: jobs printed to PDF through the current printer, the preview, the print
// dialog, the cell chooser, picture pages and a real grid of draws.
#include <print/cl_stampa.h>
#include <print/frmmsg.h>
#include <print/frmstampatabella.h>
#include <print/paginestampa.h>
#include <print/prestampa.h>
#include <print/stampantecorrente.h>
#include <print/stampaqt.h>

#include <common/listaspunte.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/impostazioni.h>
#include <core/modlanguage.h>
#include <platform/flexgrid.h>
#include <platform/safefile.h>

#include "support/qtprinters.h"
#include "support/tempdatafolder.h"
#include "support/testopdf.h"
#include "support/testpaths.h"
#include "support/allamodale.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QAction>
#include <QPageSetupDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace stampa_test {

const QString kStampa = QStringLiteral("Stampa");

int pagineDelPdf(const QString &percorso)
{
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QString dati = QString::fromLatin1(f.readAll());
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return int(dati.count(pagina));
}

// Records the texts the busy window shows while it paints.
class OsservaOccupato : public QObject
{
public:
    OsservaOccupato() { qApp->installEventFilter(this); }
    ~OsservaOccupato() override { qApp->removeEventFilter(this); }
    QStringList testi;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && o->objectName() == QLatin1String("frmmsg")) {
            auto *w = static_cast<frmmsg *>(o);
            testi += w->lblmsg->text();
            connect(w, &frmmsg::messaggioCambiato, this, [this](const QString &t) { testi += t; });
        }
        return false;
    }
};

class StampaUi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        modLanguage::ImpostaFileLingua(m_dati.file(QStringLiteral("lang.ita")));
        m_avvisiPrima = Avvisi::imposta([this](const Avvisi::Messaggio &m) { avvisi.push_back(m); });
        StampaQt::installa();
        QPrinter &p = modApiCommonDialog::StampanteCorrente();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setPageSize(QPageSize(QPageSize::A4));
        p.setPageOrientation(QPageLayout::Portrait);
        p.setCopyCount(1);
        pdf = m_dati.file(QStringLiteral("stampa.pdf"));
        p.setOutputFileName(pdf);
        imposta("StampaOutput", "1");
        imposta("MostraAnteprima", "0");
        imposta("DialogoStampaTab", "0");
    }
    void TearDown() override
    {
        Avvisi::imposta(m_avvisiPrima);
        // Keep the printed pages for a look when asked.
        const QString copia = qEnvironmentVariable("CERULVANE_PRINT_OUT");
        if (!copia.isEmpty() && QFile::exists(pdf)) {
            QDir().mkpath(copia);
            const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
            const QString dest = copia + QLatin1Char('/') + QString::fromLatin1(info->name())
                                 + QStringLiteral(".pdf");
            QFile::remove(dest);
            QFile::copy(pdf, dest);
        }
    }
    static void imposta(const char *chiave, const char *valore)
    {
        Principale::ScriviIni(kStampa, QString::fromLatin1(chiave), QString::fromLatin1(valore));
    }

    TempDataFolder m_dati;
    std::vector<Avvisi::Messaggio> avvisi;
    QString pdf;

private:
    Avvisi::Gestore m_avvisiPrima;
};

TEST_F(StampaUi, LinesSpanPagesByTheUsableHeightAndTheBusyWindowCountsThem)
{
    QPrinter &p = modApiCommonDialog::StampanteCorrente();
    cl_stampa prova;
    // The usable height (A4 less margins 10 and 22 mm) less the heading's two lines.
    const double ls = QFontMetricsF(PagineStampa::fontCorpo(p), &p).lineSpacing();
    const double utile = (297.0 - 10 - 22) / 25.4 * p.resolution() - 2 * ls;
    const int perPagina = int(std::floor(utile / ls));
    EXPECT_EQ(PagineStampa(prova, p).righePerPagina(), perPagina);
    EXPECT_EQ(PagineStampa(prova, p).numeroPagine(), 0);

    cl_stampa s;
    const int n = perPagina * 2 + perPagina / 2;
    for (int i = 1; i <= n; ++i)
        s.addRiga(QStringLiteral("Riga %1\tcolonna\t%2").arg(i).arg(i * 7), i % 10 == 0,
                  i % 3 == 0 ? 0x0000FF : 0, i % 25 == 0);
    OsservaOccupato occupato;
    s.StampaSub(QString(), QString());
    EXPECT_EQ(pagineDelPdf(pdf), 3);
    EXPECT_EQ(occupato.testi, QStringList({"Preparazione alla stampa...", "Pagina... 1",
                                          "Pagina... 2", "Pagina... 3"}));
}

TEST_F(StampaUi, DirectPrintKeepsTheCallersCopies)
{
    QPrinter &p = modApiCommonDialog::StampanteCorrente();
    cl_stampa s;
    s.numerocopie = 3;
    s.addRiga(QStringLiteral("Tre copie"));
    s.StampaSub(QString(), QString());
    EXPECT_EQ(p.copyCount(), 3);
    EXPECT_EQ(pagineDelPdf(pdf), p.supportsMultipleCopies() ? 1 : 3);
}

TEST_F(StampaUi, PrintDialogDecidesOutputAndCopies)
{
    imposta("StampaOutput", "0");
    {
        cl_stampa s;
        s.addRiga(QStringLiteral("Dal dialogo"));
        bool visto = false;
        Modali::allaProssima<preStampa>([&](preStampa *d) {
            visto = true;
            EXPECT_TRUE(d->optStampante->isChecked());
            EXPECT_EQ(d->txtCopie->value(), 1);
            EXPECT_TRUE(d->lblPagine->text().endsWith(QStringLiteral(" 1")));
            d->txtCopie->setValue(2);
            d->chkAnteprima->setChecked(false);
            d->CmdOk->click();
        });
        s.StampaSub(QStringLiteral("dialogo.txt"), QString());
        EXPECT_TRUE(visto);
        EXPECT_EQ(pagineDelPdf(pdf), 2);
    }
    QFile::remove(pdf);
    {
        // Cancel prints nothing; the file choice writes the text file.
        cl_stampa s;
        s.addRiga(QStringLiteral("Annullato"));
        Modali::allaProssima<preStampa>([](preStampa *d) { d->CmdAnnulla->click(); });
        s.StampaSub(QString(), QString());
        EXPECT_FALSE(QFile::exists(pdf));
    }
    {
        imposta("NotePad", "0");
        cl_stampa s;
        s.addRiga(QStringLiteral("Su file"));
        const QString testo = m_dati.file(QStringLiteral("dialogo.txt"));
        Modali::allaProssima<preStampa>([&](preStampa *d) {
            d->optFile->setChecked(true);
            EXPECT_FALSE(d->txtCopie->isEnabled());
            d->txtFile->clear();
            d->CmdOk->click(); // no name: a message, the dialog stays
            EXPECT_EQ(avvisi.size(), 1u);
            d->txtFile->setText(testo);
            d->CmdOk->click();
        });
        s.StampaSub(QStringLiteral("dialogo.txt"), QString());
        QFile f(testo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("Su file\r\n"));
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

TEST_F(StampaUi, PreviewShowsThePagesAndPrintsNothing)
{
    imposta("MostraAnteprima", "1");
    cl_stampa s;
    for (int i = 0; i < 150; ++i)
        s.addRiga(QStringLiteral("Anteprima %1").arg(i));
    const int attese = PagineStampa(s, modApiCommonDialog::StampanteCorrente()).numeroPagine();
    ASSERT_GE(attese, 2);
    int viste = -1;
    OsservaOccupato occupato;
    Modali::allaProssima<QPrintPreviewDialog>([&](QPrintPreviewDialog *d) {
        auto *w = d->findChild<QPrintPreviewWidget *>();
        ASSERT_NE(w, nullptr);
        w->updatePreview();
        viste = w->pageCount();
        d->reject();
    });
    s.StampaSub(QString(), QString());
    EXPECT_EQ(viste, attese);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(occupato.testi.isEmpty()); // no busy window while previewing
}

TEST_F(StampaUi, PicturePages)
{
    QImage rosso(200, 100, QImage::Format_RGB32);
    rosso.fill(Qt::red);
    rosso.setDotsPerMeterX(3780); // 96 dpi
    rosso.setDotsPerMeterY(3780);
    {
        cl_stampa s;
        s.addPic(rosso, false);
        s.addPic(QPixmap::fromImage(rosso), false);
        s.StampaSub(QString(), QString());
        EXPECT_EQ(pagineDelPdf(pdf), 2);
    }
    // Drawn at screen resolution to look at the pixels.
    QPrinter schermo(QPrinter::ScreenResolution);
    schermo.setOutputFormat(QPrinter::PdfFormat);
    schermo.setPageSize(QPageSize(QPageSize::A4));
    const int dpi = schermo.resolution();
    auto disegna = [&](const cl_stampa &s, int pagina) {
        PagineStampa pagine(s, schermo);
        const QRect carta = schermo.pageLayout().fullRectPixels(dpi);
        QImage img(carta.size(), QImage::Format_RGB32);
        img.fill(Qt::white);
        img.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
        img.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
        QPainter p(&img);
        pagine.doStampa(p, pagina);
        return img;
    };
    auto mm = [&](double v) { return int(std::lround(v * dpi / 25.4)); };
    {
        cl_stampa s;
        s.addPic(rosso, true);
        const QImage pag = disegna(s, 0);
        // The heading (date and time) at the top right, the picture below it at the left
        // margin, at its own size.
        int scuri = 0;
        for (int y = mm(10); y < mm(16); ++y)
            for (int x = mm(150); x < mm(200); ++x)
                scuri += qGray(pag.pixel(x, y)) < 128;
        EXPECT_GT(scuri, 20);
        const int sotto = mm(10) + 30; // below the two heading lines
        EXPECT_EQ(pag.pixel(mm(25) + 100, sotto + 40), QColor(Qt::red).rgb());
        EXPECT_EQ(pag.pixel(mm(25) + 210, sotto + 40), QColor(Qt::white).rgb());
        EXPECT_EQ(pag.pixel(mm(25) + 100, mm(10) + 2), QColor(Qt::white).rgb());
    }
    {
        // A poster sheet of paper size, no heading: the whole sheet from the corner.
        QImage foglio(mm(210), mm(297), QImage::Format_RGB32);
        foglio.fill(Qt::blue);
        foglio.setDotsPerMeterX(3780);
        foglio.setDotsPerMeterY(3780);
        cl_stampa s;
        s.stampaDatiRic = false;
        s.addPic(foglio, false);
        const QImage pag = disegna(s, 0);
        EXPECT_EQ(pag.pixel(2, 2), QColor(Qt::blue).rgb());
        EXPECT_EQ(pag.pixel(pag.width() - 3, pag.height() - 3), QColor(Qt::blue).rgb());
    }
    {
        // A chart picture as the chart menu prints it: one page with the heading, one copy.
        QImage grafico(480, 320, QImage::Format_RGB32);
        grafico.fill(Qt::white);
        QPainter g(&grafico);
        g.setPen(QPen(Qt::blue, 3));
        g.drawRect(10, 10, 460, 300);
        g.drawLine(20, 300, 460, 30);
        g.end();
        cl_stampa s;
        s.numerocopie = 1;
        s.addPic(grafico, true);
        s.StampaSub(QString(), QString(), false);
        EXPECT_EQ(pagineDelPdf(pdf), 1);
    }
}

TEST_F(StampaUi, CellChooserSetsRowsColumnsAndSpacing)
{
    imposta("DialogoStampaTab", "1");
    FlexGrid g;
    g.setRows(3);
    g.setCols(2);
    g.setFixedRows(1);
    const char *celle[3][2] = {{"N", "Rit"}, {"5", "12"}, {"17", "3"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            g.setTextMatrix(r, c, QString::fromLatin1(celle[r][c]));
    {
        cl_stampa s;
        Modali::allaProssima<frmStampaTabella>([](frmStampaTabella *d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Selezione Celle da Stampare/Copiare"));
            EXPECT_EQ(d->lstRighe->ListCount(), 3);
            EXPECT_EQ(d->lstColonne->ListCount(), 2);
            EXPECT_EQ(d->lstRighe->SelCount(), 3);
            EXPECT_EQ(d->lstSpazio->currentRow(), 2); // colspace 3
            d->lstRighe->setSelected(1, false);
            d->lstSpazio->setCurrentRow(0);
            d->CmdOk->click();
        });
        ASSERT_TRUE(s.setGrid(&g));
        EXPECT_EQ(s.colspace, 1);
        ASSERT_TRUE(s.StampaTabella(&g, 0, s.colspace));
        EXPECT_EQ(s.numerorighe(), 3);
        EXPECT_EQ(s.getTestoRiga(1), QStringLiteral(" N Rit"));
        EXPECT_EQ(s.getTestoRiga(2), QStringLiteral("------"));
        EXPECT_EQ(s.getTestoRiga(3), QStringLiteral("17   3"));
    }
    {
        cl_stampa s;
        Modali::allaProssima<frmStampaTabella>([](frmStampaTabella *d) { d->CmdAnnulla->click(); });
        EXPECT_FALSE(s.setGrid(&g));
    }
}

// The last draws of the Bari wheel from the real archive, as a result window shows them:
// a merged heading over the five numbers, two fixed rows, title lines in the Tag.
void riempiEstrazioni(FlexGrid &g, int quante)
{
    QFile f(TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList bari;
    while (!f.atEnd()) {
        const QString riga = QString::fromLatin1(f.readLine()).trimmed();
        if (riga.section(QLatin1Char('\t'), 1, 1) == QLatin1String("BA"))
            bari += riga;
    }
    bari = bari.mid(bari.size() - quante);
    g.setCols(7);
    g.setRows(2);
    const QStringList testata = {"Data", "Ruota", "Estratti", "Estratti", "Estratti", "Estratti",
                                 "Estratti"};
    for (int c = 0; c < 7; ++c) {
        g.setTextMatrix(0, c, testata[c]);
        g.setTextMatrix(1, c, c >= 2 ? QStringLiteral("%1°").arg(c - 1) : QString());
        g.setColWidth(c, c == 0 ? 1400 : 700);
    }
    g.setMergeCells(4);
    g.setMergeRow(0, true);
    g.setMergeCol(1, true);
    for (const QString &riga : bari) {
        const QStringList v = riga.split(QLatin1Char('\t'));
        const QDate d = QDate::fromString(v[0], QStringLiteral("yyyy/MM/dd"));
        QStringList celle = {d.toString(QStringLiteral("dd/MM/yyyy")), QStringLiteral("BA")};
        for (int k = 2; k < 7; ++k)
            celle += QString::number(v[k].toInt());
        g.AddItem(celle.join(QLatin1Char('\t')));
    }
    g.setFixedRows(2);
    g.setTag(QStringLiteral("Estrazioni di Bari\r\nUltime %1 estrazioni").arg(quante));
}

TEST_F(StampaUi, RealGridToTextFilePdfAndPreview)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    FlexGrid g;
    riempiEstrazioni(g, 80);
    ASSERT_EQ(g.Rows(), 82);

    // Text file: the exact fixed-width layout.
    imposta("StampaOutput", "0");
    imposta("NotePad", "0");
    const QString testo = m_dati.file(QStringLiteral("bari.txt"));
    {
        cl_stampa s;
        ASSERT_TRUE(s.setGrid(&g));
        Modali::allaProssima<preStampa>([&](preStampa *d) {
            d->optFile->setChecked(true);
            d->txtFile->setText(testo);
            d->CmdOk->click();
        });
        s.StampaSub(QStringLiteral("bari.txt"), QString());
    }
    QFile f(testo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList righe = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(righe.size(), 3 + 2 + 2 + 80 + 1); // tag, blank, 2 fixed + 2 rules, rows, end
    EXPECT_EQ(righe[0], QStringLiteral("Estrazioni di Bari"));
    EXPECT_EQ(righe[1], QStringLiteral("Ultime 80 estrazioni"));
    EXPECT_EQ(righe[2], QString());
    // Widths: 10, 5 ("Ruota"), then 2 per number; spacing 3; "Estratti" over 2*5 + 3*4 = 22.
    EXPECT_EQ(righe[3], QStringLiteral("      Data   Ruota") + QString(3, QLatin1Char(' '))
                            + QStringLiteral("Estratti").rightJustified(22));
    EXPECT_EQ(righe[4], QString(10 + 3 + 5 + 3 + 22, QLatin1Char('-')));
    EXPECT_EQ(righe[5], QString(10 + 3 + 5, QLatin1Char(' ')) + QStringLiteral("   1°   2°   3°   4°   5°"));
    EXPECT_EQ(righe[6], righe[4]);
    for (int r = 2; r < g.Rows(); ++r) {
        QString attesa = g.TextMatrix(r, 0) + QStringLiteral("      BA");
        for (int c = 2; c < 7; ++c)
            attesa += QStringLiteral("   ") + g.TextMatrix(r, c).rightJustified(2);
        EXPECT_EQ(righe[r + 5], attesa) << r;
    }
    EXPECT_EQ(righe.last(), QString());

    // PDF through the printer: the drawn table, headings repeated on each page.
    imposta("StampaOutput", "1");
    {
        cl_stampa s;
        s.addRiga(QStringLiteral("Stampa di prova della tabella"), true, 0x800000, true);
        ASSERT_TRUE(s.setGrid(&g));
        const int attese = PagineStampa(s, modApiCommonDialog::StampanteCorrente()).numeroPagine();
        EXPECT_GE(attese, 1);
        s.StampaSub(QString(), QString());
        EXPECT_EQ(pagineDelPdf(pdf), attese);

        // The preview shows the same pages.
        std::unique_ptr<QPrintPreviewDialog> d(StampaQt::creaAnteprima(s, nullptr));
        auto *w = d->findChild<QPrintPreviewWidget *>();
        ASSERT_NE(w, nullptr);
        w->updatePreview();
        EXPECT_EQ(w->pageCount(), attese);
    }
}

// Every printed cell holds its whole text in its font measured on the printer: grid widths too
// narrow for dates and decimals, widths not known, a table wider than the paper, merged
// headings, bold cells.
TEST_F(StampaUi, EveryCellTextFitsItsPrintedColumn)
{
    struct Caso
    {
        const char *nome;
        int colonne;
        int twips; // 0: the grid's widths are not known
    };
    const Caso casi[] = {{"narrow grid widths", 6, 300},
                         {"unknown widths", 7, 0},
                         {"wider than the paper", 29, 1000}};
    QPrinter &p = modApiCommonDialog::StampanteCorrente();
    const QStringList valori = {QStringLiteral("21.08.2026"), QStringLiteral("0,000"),
                                QStringLiteral("StoRP"), QStringLiteral("123456")};
    for (const Caso &k : casi) {
        GrigliaStampa g;
        g.celle = GridSnapshot(12, k.colonne);
        g.celle.setMergeCells(GridSnapshot::MergeRestrictRows);
        g.celle.setMergeRow(0, true);
        int attese = 0;
        for (int c = 0; c < k.colonne; ++c) {
            g.celle.setText(0, c, QStringLiteral("%1^ posizione").arg(c / 5 + 1));
            g.celle.setText(1, c, valori[c % valori.size()].left(3));
            for (int r = 2; r < 12; ++r) {
                g.celle.setText(r, c, valori[(r + c) % valori.size()]);
                g.celle.setBold(r, c, r % 4 == 0);
            }
            attese += 11 + (c % 5 == 0 ? 1 : 0);
        }
        g.celle.setFixedRows(2);
        if (k.twips > 0)
            g.larghezze.assign(std::size_t(k.colonne), k.twips);
        g.nomeFont = QStringLiteral("Arial");
        g.dimFont = 8;
        cl_stampa s;
        ASSERT_TRUE(s.impostaGriglia(g, true));
        const PagineStampa pagine(s, p);
        const double destra = p.pageLayout().fullRectPixels(p.resolution()).width()
                              - s.bordox2 / 25.4 * p.resolution();
        int stampate = 0;
        for (int pg = 0; pg < pagine.numeroPagine(); ++pg) {
            for (const PagineStampa::CellaStampata &c : pagine.celleGriglia(pg)) {
                EXPECT_LE(c.rettangolo.right(), destra + 1) << k.nome;
                if (c.testo.isEmpty())
                    continue;
                ++stampate;
                EXPECT_LE(QFontMetricsF(c.font, &p).horizontalAdvance(c.testo), c.area.width())
                    << k.nome << ": " << c.testo.toStdString();
                EXPECT_TRUE(c.area.width() < c.rettangolo.width()) << k.nome;
            }
        }
        EXPECT_EQ(stampate, attese) << k.nome;
    }
}

TEST_F(StampaUi, PageSettingsFooterRichTextAndShopLines)
{
    imposta("PieDiPagina", "Ricevitoria n. 1");
    imposta("AllineaPie", "0");
    imposta("StampaData", "0");
    imposta("CentraDatiRic", "1");
    QFile r(m_dati.file(QStringLiteral("datiricevitoria.txt")));
    ASSERT_TRUE(r.open(QIODevice::WriteOnly));
    r.write("\"Bar Tabacchi Centrale\r\nVia Roma 1\"\r\n");
    r.close();
    cl_stampa s;
    s.stampaDatiRic = true;
    s.addRiga(QStringLiteral("Prima riga"));
    QTextEdit pannello;
    pannello.setHtml(QStringLiteral("<h2>Titolo</h2><p><b>Grassetto</b> e <i>corsivo</i></p>"));
    s.setRich(&pannello);
    EXPECT_TRUE(s.haRich());
    EXPECT_TRUE(s.righeFileTesto().contains(QStringLiteral("Grassetto e corsivo")));
    s.StampaSub(QString(), QString());
    EXPECT_EQ(pagineDelPdf(pdf), 1);
    EXPECT_EQ(s.righeRicevitoria(), QStringList({"Bar Tabacchi Centrale", "Via Roma 1"}));
    EXPECT_TRUE(s.centraDatiRic());
}

// A text line wider than the paper is never cut at its edge: printed to PDF and read back,
// every word of it is there, in order. One up to twice the paper's width is printed in a
// smaller font on one line; a longer one (the font goes down to half the body font's size at
// most) goes on over the next lines, its words whole. Tabs and bold or centred lines alike.
TEST_F(StampaUi, ATextLineWiderThanThePaperIsPrintedWhole)
{
    QPrinter &p = modApiCommonDialog::StampanteCorrente();
    // The usable width (A4 less margins 25 and 10 mm) and the room of a word and its blank in
    // the body font, or of a word up to its tab stop (every eight average character widths).
    const QFontMetricsF fm(PagineStampa::fontCorpo(p), &p);
    const double carta = (210.0 - 25 - 10) / 25.4 * p.resolution();
    auto passo = [&](QChar separatore) {
        if (separatore == QLatin1Char('\t'))
            return 8 * fm.averageCharWidth();
        return fm.horizontalAdvance(QStringLiteral("p000 "));
    };
    struct Caso
    {
        const char *nome;
        double volte;          // the line's width in paper widths
        QChar separatore;
        bool grassetto, centrato;
        bool unaRiga;          // printed on one line
    } const casi[] = {
        {"one and a half", 1.5, QLatin1Char(' '), false, false, true},
        {"with tabs", 1.5, QLatin1Char('\t'), false, false, true},
        {"bold and centred", 1.8, QLatin1Char(' '), true, true, true},
        {"five times", 5, QLatin1Char(' '), false, false, false},
    };
    for (const Caso &c : casi) {
        QStringList parole;
        for (int i = 0; i < int(carta / passo(c.separatore) * c.volte); ++i)
            parole << QStringLiteral("p%1").arg(i, 3, 10, QLatin1Char('0'));
        cl_stampa s;
        s.addRiga(QStringLiteral("Breve"));
        s.addRiga(parole.join(c.separatore), c.grassetto, 0, c.centrato);
        s.addRiga(QStringLiteral("Fine"));
        QFile::remove(pdf);
        s.StampaSub(QString(), QString());
        const QStringList righe = testoDelPdf(pdf).split(QLatin1Char('\n'));
        QStringList lette;
        int stampate = 0;
        for (const QString &r : righe) {
            const QStringList w = r.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (w.isEmpty() || !w.first().startsWith(QLatin1Char('p')))
                continue;
            lette << w;
            ++stampate;
        }
        EXPECT_EQ(lette, parole) << c.nome;
        if (c.unaRiga)
            EXPECT_EQ(stampate, 1) << c.nome;
        else
            EXPECT_GT(stampate, 1) << c.nome;
        const QStringList tutte = paroleDelPdf(pdf);
        EXPECT_TRUE(tutte.contains(QStringLiteral("Breve"))) << c.nome;
        EXPECT_TRUE(tutte.contains(QStringLiteral("Fine"))) << c.nome;
    }
    EXPECT_TRUE(avvisi.empty());
}

TEST_F(StampaUi, CurrentPrinterPaper)
{
    QPrinter &p = modApiCommonDialog::StampanteCorrente();
    {
        cl_stampa s;
        EXPECT_EQ(s.dimfogliox, 210);
        EXPECT_EQ(s.dimfoglioy, 297);
        EXPECT_EQ(s.dimfogliox - s.bordox1 - s.bordox2, 175);
        EXPECT_EQ(s.dimfoglioy - s.bordoy1 - s.bordoy2, 265);
    }
    p.setPageOrientation(QPageLayout::Landscape);
    cl_stampa s;
    EXPECT_EQ(s.dimfogliox, 297);
    EXPECT_EQ(s.dimfoglioy, 210);
    p.setPageOrientation(QPageLayout::Portrait);
}

} // namespace stampa_test

namespace stampa_test {

void salvaAspetto(QWidget &w, const char *nome)
{
    const QString cartella = qEnvironmentVariable("CERULVANE_PRINT_OUT");
    if (cartella.isEmpty())
        return;
    QDir().mkpath(cartella);
    w.grab().save(cartella + QLatin1Char('/') + QString::fromLatin1(nome) + QStringLiteral(".png"));
}

TEST_F(StampaUi, DialogsAndBusyWindow)
{
    cl_stampa s;
    // One page and a half in the body font the printer gets.
    const int perPagina = PagineStampa(s, modApiCommonDialog::StampanteCorrente()).righePerPagina();
    for (int i = 0; i < perPagina + perPagina / 2; ++i)
        s.addRiga(QStringLiteral("Riga %1").arg(i));
    preStampa d;
    SceltaStampa proposta;
    proposta.file = true;
    proposta.copie = 4;
    proposta.nomeFile = QStringLiteral("giocate.txt");
    proposta.sovrascrivi = false;
    d.carica(proposta, &s);
    d.adjustSize();
    d.show();
    EXPECT_TRUE(d.optFile->isChecked());
    EXPECT_TRUE(d.txtFile->isEnabled());
    EXPECT_FALSE(d.chkAnteprima->isEnabled());
    EXPECT_TRUE(d.optAppendi->isChecked());
    EXPECT_EQ(d.txtCopie->value(), 4);
    EXPECT_TRUE(d.lblPagine->text().endsWith(QStringLiteral(" 2")));
    const SceltaStampa letta = d.scelta();
    EXPECT_EQ(letta.nomeFile, Principale::CartellaDocumenti() + QStringLiteral("giocate.txt"));
    EXPECT_FALSE(letta.sovrascrivi);
    salvaAspetto(d, "prestampa");
    d.optStampante->setChecked(true);
    EXPECT_FALSE(d.txtFile->isEnabled());
    EXPECT_TRUE(d.txtCopie->isEnabled());

    GrigliaStampa g;
    g.celle = GridSnapshot(4, 3);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            g.celle.setText(r, c, r == 0 ? QStringLiteral("Col %1").arg(c)
                                         : QString::number(r * 10 + c));
    frmStampaTabella t;
    t.carica(g, 3);
    t.show();
    EXPECT_EQ(t.lstColonne->List(1), QStringLiteral("1: Col 1"));
    EXPECT_EQ(t.lstRighe->List(2), QStringLiteral("2: 20 | 21 | 22"));
    salvaAspetto(t, "frmstampatabella");

    std::unique_ptr<QPrintPreviewDialog> anteprima(StampaQt::creaAnteprima(s, nullptr));
    anteprima->resize(800, 600);
    anteprima->show();
    anteprima->findChild<QPrintPreviewWidget *>()->updatePreview();
    EXPECT_EQ(anteprima->findChild<QPrintPreviewWidget *>()->pageCount(), 2);
    salvaAspetto(*anteprima, "anteprima");
    anteprima->hide();

    frmmsg m;
    m.setMessaggio(QStringLiteral("Pagina... 2"));
    m.show();
    EXPECT_FALSE(m.pb1->isVisible());
    EXPECT_TRUE(m.testAttribute(Qt::WA_ShowWithoutActivating));
    salvaAspetto(m, "frmmsg");
}

} // namespace stampa_test

namespace stampa_test {

TEST_F(StampaUi, PageSetupTakesAndWritesTheMargins)
{
    imposta("BordoSx", "12.4");
    QMarginsF mostrati;
    Modali::allaProssima<QDialog>([&](QDialog *d) {
        mostrati = modApiCommonDialog::StampanteCorrente().pageLayout().margins(QPageLayout::Millimeter);
        d->accept();
    });
    modApiCommonDialog::ImpostaCentratura(1, 30);
    EXPECT_TRUE(modApiCommonDialog::ImpostaPagina(nullptr));
    EXPECT_NEAR(mostrati.left(), 12, 0.01);
    EXPECT_NEAR(mostrati.top(), 10, 0.01);
    EXPECT_NEAR(mostrati.right(), 10, 0.01);
    EXPECT_NEAR(mostrati.bottom(), 22, 0.01);
    const char *chiavi[4] = {"BordoSx", "BordoUp", "BordoDx", "BordoDw"};
    const char *attesi[4] = {"12", "10", "10", "22"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Principale::LeggiIni(kStampa, QString::fromLatin1(chiavi[i]), QString()),
                  QString::fromLatin1(attesi[i]))
            << chiavi[i];
    cl_stampa s;
    EXPECT_DOUBLE_EQ(s.bordox1, 12);

    // Cancelled: nothing written.
    imposta("BordoSx", "30");
    Modali::allaProssima<QDialog>([](QDialog *d) { d->reject(); });
    EXPECT_FALSE(modApiCommonDialog::ImpostaPagina(nullptr));
    EXPECT_EQ(Principale::LeggiIni(kStampa, QStringLiteral("BordoSx"), QString()),
              QStringLiteral("30"));

    // The preview's own page set-up: the job takes the new margins.
    {
        cl_stampa s;
        s.addRiga(QStringLiteral("x"));
        std::unique_ptr<QPrintPreviewDialog> d(StampaQt::creaAnteprima(s, nullptr));
        auto *azione = d->findChild<QAction *>(QStringLiteral("CmdPagina"));
        ASSERT_NE(azione, nullptr);
        imposta("BordoSx", "40");
        Modali::allaProssima<QPageSetupDialog>([](QPageSetupDialog *p) { p->accept(); });
        azione->trigger();
        EXPECT_DOUBLE_EQ(s.bordox1, 40);
    }

    // A printer name that no installed printer has changes nothing.
    const QString prima = modApiCommonDialog::StampanteCorrente().printerName();
    EXPECT_FALSE(modApiCommonDialog::ImpostaStampante(QStringLiteral("NESSUNA STAMPANTE XYZ")));
    EXPECT_EQ(modApiCommonDialog::StampanteCorrente().printerName(), prima);
}

TEST_F(StampaUi, ChartPictureHelperPrintsOnePage)
{
    QImage img(300, 200, QImage::Format_RGB32);
    img.fill(Qt::green);
    StampaQt::stampaImmagine(img);
    EXPECT_EQ(pagineDelPdf(pdf), 1);
    EXPECT_EQ(modApiCommonDialog::StampanteCorrente().copyCount(), 1);
}

} // namespace stampa_test

namespace stampa_test {

TEST_F(StampaUi, APrinterThatRefusesGivesAMessage)
{
    modApiCommonDialog::StampanteCorrente().setOutputFileName(
        m_dati.file(QStringLiteral("manca/cartella/stampa.pdf")));
    cl_stampa s;
    s.addRiga(QStringLiteral("Non stampabile"));
    s.StampaSub(QString(), QString());
    ASSERT_EQ(avvisi.size(), 1u);
    EXPECT_EQ(avvisi[0].icona, Avvisi::Icona::Errore);
    EXPECT_TRUE(avvisi[0].testo.contains(QStringLiteral("stampa.pdf")));
}

// Answers the save dialogs: the first one gets `nome` typed without its ending, a question
// about an existing file gets No (and is kept), a dialog shown again is cancelled.
class RispostaSalva
{
public:
    explicit RispostaSalva(QString nome) : m_nome(std::move(nome)) {}
    QStringList domande;

private:
    void rispondi(QWidget *w)
    {
        if (auto *b = qobject_cast<QMessageBox *>(w)) {
            domande << b->text();
            b->button(QMessageBox::No)->click();
        } else if (auto *d = qobject_cast<QFileDialog *>(w)) {
            if (m_risposto) {
                d->reject();
                return;
            }
            m_risposto = true;
            d->selectFile(m_nome); // its folder
            // The name typed and taken in one step once this look has returned (the dialog's own
            // checks and question are modal too): a file that the late loading of the folder marks
            // in the list would be taken over the typed name.
            QMetaObject::invokeMethod(
                d,
                [d, nome = QFileInfo(m_nome).fileName()] {
                    if (auto *riga = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                        riga->setText(nome);
                    if (auto *lista = d->findChild<QAbstractItemView *>(QStringLiteral("listView")))
                        lista->clearSelection();
                    static_cast<QDialog *>(d)->accept();
                },
                Qt::QueuedConnection);
        }
    }
    QString m_nome;
    bool m_risposto = false;
    Modali::Guardia<> m_guardia{[this](QWidget *w) { rispondi(w); }};
};

// The ending a save dialog adds is there before it asks about an existing file: a text file
// or a PDF chosen by its bare name is not replaced without the question.
TEST_F(StampaUi, SaveDialogsAskAboutTheFileWithTheEndingTheyAdd)
{
    struct Caso
    {
        const char *file;
        std::function<QString()> scegli;
    };
    const Caso casi[] = {
        {"testo.txt", [this] { return ChiediFileTesto(nullptr, m_dati.file(QStringLiteral("testo")), false); }},
        {"rapporto.pdf", [this] {
             QPrinter &p = modApiCommonDialog::StampanteCorrente();
             p.setOutputFileName(QString());
             cl_stampa s;
             s.addRiga(QStringLiteral("Da non scrivere"));
             s.StampaSub(QString(), QString());
             return p.outputFileName();
         }},
    };
    for (const Caso &c : casi) {
        const QString esistente = m_dati.file(QString::fromLatin1(c.file));
        ASSERT_TRUE(SafeFile::save(esistente, QByteArray("di prima")));
        RispostaSalva r(esistente.left(esistente.lastIndexOf(QLatin1Char('.'))));
        EXPECT_EQ(c.scegli(), QString()) << c.file;
        EXPECT_EQ(r.domande.size(), 1) << c.file;
        QByteArray dati;
        ASSERT_TRUE(SafeFile::load(esistente, &dati));
        EXPECT_EQ(dati, QByteArray("di prima")) << c.file;
    }
    // An appended text file is chosen without the question, with its ending.
    const QString esistente = m_dati.file(QStringLiteral("testo.txt"));
    RispostaSalva r(m_dati.file(QStringLiteral("testo")));
    EXPECT_EQ(ChiediFileTesto(nullptr, QString(), true), esistente);
    EXPECT_TRUE(r.domande.isEmpty());
}

} // namespace stampa_test
