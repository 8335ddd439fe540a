// The universal analytic table and the spaziometria windows driven offscreen on the real
// archives through their controls: the table's rows against the core, its header, colours,
// Tag and status, the refusal of equal classes, the drag of a convergence with the computed
// wheel; the menu items open the windows; a picture of each.
#include "ui/stats/finestrareale.h"

#include <controls/vqbuttons_h.h>
#include <core/nomi.h>
#include <platform/flexgrid.h>
#include <shell/kvmain.h>
#include <stats/classes/aprianalisispaziali.h>
#include <stats/classes/disegnospazio.h>
#include <stats/classes/frmspace.h>
#include <stats/classes/frmspacetxt.h>
#include <stats/classes/spaziometriatesto.h>
#include <controls/vqbuttons_h.h>
#include <QRadioButton>
#include <QTextEdit>
#include <QTextCursor>
#include <QTextBlock>
#include <stats/classes/frmtau.h>
#include <stats/classes/spaziometria.h>
#include <common/tipog.h>
#include <core/modcvdialog.h>
#include <platform/serviziui.h>
#include <platform/twips.h>
#include "support/tempdatafolder.h"
#include <stats/classes/tabelloneuniversale.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QScrollBar>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <memory>

namespace analisispaziali_test {

class AnalisiSpaziali : public FinestreReali::Prova<QWidget>
{
protected:
    AnalisiSpaziali() : Prova(FinestreReali::Archivi::LottoESuperEnalotto, QStringLiteral("spaziali_"), QSize(1100, 600)) {}
    void ripristina() override
    {
        ArchiviReali::ripristinaSelezioni(*s->lotto);
        ArchiviReali::ripristinaSelezioni(*s->superena);
    }
};

// The grid rows of a table against the core's rows and convergences.
void confrontaTabellone(const frmTAU &f, const cl_archivio &a, int ruota, int c1, int c2)
{
    using namespace TabelloneUniversale;
    const Risultato r = Calcola(a, ruota);
    ASSERT_EQ(f.grid->Rows(), int(r.righe.size()) + 2);
    auto testo = [](int v) { return v < 0 ? QString() : QString::number(v); };
    for (int i = 0; i < int(r.righe.size()); ++i) {
        const Riga &x = r.righe[std::size_t(i)];
        const int g = i + 2;
        ASSERT_EQ(f.grid->TextMatrix(g, 0), QString::number(i));
        const std::vector<int> conv = Convergenze(x, c1, c2);
        for (int p = 0; p < 5; ++p) {
            ASSERT_EQ(f.grid->TextMatrix(g, 1 + p), testo(x.numeri[std::size_t(p)])) << g;
            ASSERT_EQ(f.grid->TextMatrix(g, 6 + p), testo(x.classi[std::size_t(c1)][std::size_t(p)])) << g;
            ASSERT_EQ(f.grid->TextMatrix(g, 11 + p), testo(x.classi[std::size_t(c2)][std::size_t(p)])) << g;
            ASSERT_EQ(f.grid->TextMatrix(g, 16 + p), std::size_t(p) < conv.size() ? QString::number(conv[std::size_t(p)]) : QString()) << g;
        }
    }
}

TEST_F(AnalisiSpaziali, TheUniversalTableShowsTheCoresRowsAndDragsAConvergence)
{
    std::unique_ptr<frmTAU> f(ApriTAU(nullptr));
    f->resize(1100, 600);
    EXPECT_EQ(f->Caption(), QStringLiteral("Tabellone Analitico Universale"));
    EXPECT_EQ(f->grid->Rows(), 0);
    EXPECT_FALSE(f->CmdTabella->isEnabled());
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("Decine Naturali"));
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("Decine Cabalistiche"));
    EXPECT_EQ(f->Combo3->count(), 11);
    EXPECT_EQ(f->Combo3->itemText(10), QStringLiteral("Nazionale"));

    // Equal classes: the message, nothing built.
    f->Combo2->setCurrentIndex(0);
    EXPECT_FALSE(f->elabora());
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_EQ(messaggi[0], QStringLiteral("I due parametri indicati devono essere differenti."));
    EXPECT_EQ(f->grid->Rows(), 0);

    // Natural decades and cadences on Napoli.
    f->Combo2->setCurrentIndex(2);
    f->Combo3->setCurrentIndex(5);
    ASSERT_TRUE(f->elabora());
    EXPECT_TRUE(f->CmdTabella->isEnabled());
    ASSERT_EQ(f->grid->Cols(), 21);
    ASSERT_EQ(f->grid->FixedRows(), 2);
    EXPECT_EQ(f->grid->TextMatrix(0, 3), QStringLiteral("Tradizionale"));
    EXPECT_EQ(f->grid->TextMatrix(0, 8), QStringLiteral("Decine Naturali"));
    EXPECT_EQ(f->grid->TextMatrix(0, 13), QStringLiteral("Cadenze"));
    EXPECT_EQ(f->grid->TextMatrix(0, 20), QStringLiteral("Convergenze"));
    EXPECT_EQ(f->grid->TextMatrix(1, 17), QStringLiteral("2"));
    EXPECT_EQ(f->grid->MergeCells(), 2);
    EXPECT_TRUE(f->grid->MergeRow(0));
    EXPECT_FALSE(f->grid->MergeRow(2));
    confrontaTabellone(*f, *a, 6, 0, 2);
    // Row 0 shows the five numbers of the last draw.
    for (int p = 1; p <= 5; ++p)
        EXPECT_EQ(f->grid->TextMatrix(2, p), QString::number(a->getEstratto(a->finric, 6, p)));
    const QString estremi = a->stringaEstremi(0, 0, false);
    EXPECT_EQ(f->grid->Tag(), QStringLiteral("Tabellone Analitico Universale\r\n") + estremi);
    EXPECT_EQ(f->stato(), QStringLiteral("Ruota: Napoli | ") + estremi);
    f->grid->setRow(3);
    f->grid->setCol(0);
    EXPECT_EQ(f->grid->CellBackColor(), 0x00DEDEDEu);
    f->grid->setCol(7);
    EXPECT_EQ(f->grid->CellBackColor(), 0x00DEFFDEu);
    f->grid->setCol(12);
    EXPECT_EQ(f->grid->CellBackColor(), 0x00FFFFDEu);
    f->grid->setCol(18);
    EXPECT_EQ(f->grid->CellBackColor(), 0x00DEDEFFu);

    // A convergence drags with the wheel computed, even after the list changed; the other
    // cells and the header rows drag nothing.
    int riga = 0;
    for (int g = 2; g < f->grid->Rows() && riga == 0; ++g)
        if (!f->grid->TextMatrix(g, 16).isEmpty())
            riga = g;
    ASSERT_GT(riga, 0);
    f->Combo3->setCurrentIndex(0);
    EXPECT_EQ(f->testoTrascinamento(riga, 16), f->grid->TextMatrix(riga, 16) + QStringLiteral("\tNa"));
    EXPECT_TRUE(f->testoTrascinamento(riga, 15).isEmpty());
    EXPECT_TRUE(f->testoTrascinamento(1, 16).isEmpty());
    EXPECT_TRUE(f->testoTrascinamento(riga, 20).isEmpty() == f->grid->TextMatrix(riga, 20).isEmpty());
    // A header click does not sort.
    const QString primaRiga = f->grid->TextMatrix(2, 1);
    f->ordina(1);
    EXPECT_EQ(f->grid->TextMatrix(2, 1), primaRiga);
    fotografa(f.get(), QStringLiteral("tau_napoli"));

    // Figures and cabalistic decades on the Nazionale over a filtered sub-range.
    ArchiviReali::impostaRicerca(*a, 5000, 7000, 4);
    f->Combo1->setCurrentIndex(3);
    f->Combo2->setCurrentIndex(1);
    f->Combo3->setCurrentIndex(10);
    ASSERT_TRUE(f->elabora());
    confrontaTabellone(*f, *a, 11, 3, 1);
    EXPECT_EQ(f->testoTrascinamento(2, 16).section(QLatin1Char('\t'), 1), f->grid->TextMatrix(2, 16).isEmpty() ? QString() : QStringLiteral("Nz"));
    // The Nazionale before its first draw: the header rows alone, the table menu still on.
    ArchiviReali::impostaRicerca(*a, 1, 20);
    ASSERT_TRUE(f->elabora());
    EXPECT_EQ(f->grid->Rows(), 2);
    EXPECT_TRUE(f->CmdTabella->isEnabled());
    EXPECT_TRUE(f->stato().startsWith(QStringLiteral("Ruota: Nazionale | ")));
}

TEST_F(AnalisiSpaziali, TheMenuItemsOpenTheirWindows)
{
    kvmain k;
    for (const auto &[voce, nome] : {std::pair{"mnustat_tab(9)", "frmTAU"}, std::pair{"mnuspazio(1)", "frmSpace"},
                                     std::pair{"mnuspazio(2)", "frmspacetxt"}}) {
        QAction *v = k.voce(QString::fromLatin1(voce));
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(v->isEnabled()) << voce;
        v->trigger();
        int aperte = 0;
        for (QMdiSubWindow *sub : k.area()->subWindowList())
            aperte += sub->widget() && sub->widget()->objectName() == QLatin1String(nome);
        EXPECT_EQ(aperte, 1) << voce;
    }
}

// The strip's messages of a test gathered, the main window's handler put back after it.
class Striscia
{
public:
    Striscia() : m_prima(ServiziUi::gestori())
    {
        ServiziUi::Gestori g = m_prima;
        g.soloMessaggio = [this](const QString &t, bool) { testi << t; };
        ServiziUi::imposta(g);
    }
    ~Striscia() { ServiziUi::imposta(m_prima); }
    QStringList testi;

private:
    ServiziUi::Gestori m_prima;
};

// A pixel of the picture at a point given in twips.
QColor pixelTwips(const QImage &img, double x, double y)
{
    return img.pixelColor(int(DisegnoSpazio::pixelX(x)), int(DisegnoSpazio::pixelY(y)));
}

// Whether a colour is met in the box of a mark (a digit's glyph).
bool coloreNelRiquadro(const QImage &img, double xTw, double yTw, const QColor &c)
{
    const int x0 = int(DisegnoSpazio::pixelX(xTw)), y0 = int(DisegnoSpazio::pixelY(yTw));
    for (int y = y0; y < y0 + 12 && y < img.height(); ++y)
        for (int x = x0; x < x0 + 8 && x < img.width(); ++x)
            if (img.pixelColor(x, y) == c)
                return true;
    return false;
}

TEST_F(AnalisiSpaziali, SpaziometriaDrawsTheBandsMeasuresAndMarks)
{
    using namespace Spaziometria;
    Striscia striscia;
    std::unique_ptr<frmSpace> f(ApriSpace(nullptr, 0));
    f->showNormal();
    f->resize(1400, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->VScroll1->minimum(), 1);
    EXPECT_EQ(f->VScroll1->maximum(), a->NumeroEstrazioni);
    EXPECT_EQ(f->VScroll1->value(), a->finric);
    EXPECT_EQ(f->VScroll1->pageStep(), 100);
    EXPECT_EQ(f->strumento(), frmSpace::Retta);
    EXPECT_TRUE(f->strumenti->isExclusive());
    EXPECT_EQ(f->Caption(), didascalia(0, 1));
    EXPECT_EQ(f->colorePenna(), QColor(255, 255, 0));
    const int r = f->righe();
    EXPECT_EQ(r, righe(Twips::fromPixelsY(f->superficie->height())));
    ASSERT_GT(r, 10);
    const QImage &img = f->immagine();
    EXPECT_EQ(img.size(), f->superficie->size());
    const double libero = 14500; // right of the lists
    EXPECT_EQ(pixelTwips(img, libero, yRiga(1) + 75), QColor(245, 245, 245));
    EXPECT_EQ(pixelTwips(img, libero, yRiga(2) + 75), QColor(255, 255, 255));
    // The marks of the last draw in their colours, where a font draws them.
    if (!QFontDatabase::families().isEmpty())
        for (int p = 1; p <= 5; ++p) {
            const int n = a->getEstratto(a->finric, 1, p);
            const QColor c = ((n - 1) / 10) % 2 ? QColor(0, 0, 255) : QColor(0, 0, 0);
            EXPECT_TRUE(coloreNelRiquadro(img, xNumero(geometria(90), n), yRiga(r) - 30, c)) << n;
        }
    // Hovering: the header band clears the strip; the bottom band at the maximum shows the
    // archive's last draw.
    f->VScroll1->setValue(f->VScroll1->maximum());
    f->muovi({3000, 200}, Qt::NoButton);
    ASSERT_FALSE(striscia.testi.isEmpty());
    EXPECT_TRUE(striscia.testi.last().isEmpty());
    f->muovi({3000, yRiga(r) + 75}, Qt::NoButton);
    EXPECT_EQ(striscia.testi.last(), testoPassaggio(*a, 0, 1, a->NumeroEstrazioni));

    // At draw 1 only the bottom band shows a draw; the bands above stay empty, with the
    // decade lines.
    f->VScroll1->setValue(1);
    const double quota = yRiga(3) + 75;
    EXPECT_EQ(pixelTwips(img, 1100 + 3 * 1050, quota), QColor(222, 222, 222));
    EXPECT_EQ(pixelTwips(img, 1100 + 3 * 1050 + 500, quota), QColor(245, 245, 245));
    // The line tool: the distance in draws, then a line in the pen colour.
    const int prima = int(striscia.testi.size());
    f->premi({3700, yRiga(2)}, Qt::LeftButton);
    f->muovi({3700, yRiga(2) + 225}, Qt::LeftButton);
    EXPECT_EQ(striscia.testi.last(), QStringLiteral("Distanza (in estrazioni): 2"));
    EXPECT_TRUE(f->guide().linea);
    f->muovi({3700, yRiga(2) + 375}, Qt::LeftButton);
    EXPECT_EQ(striscia.testi.last(), QStringLiteral("Distanza (in estrazioni): 2"));
    f->muovi({3700, yRiga(2) + 6000}, Qt::LeftButton);
    EXPECT_EQ(striscia.testi.last(), QStringLiteral("Distanza (in estrazioni): 40"));
    EXPECT_EQ(int(striscia.testi.size()), prima + 3);
    f->setColorePenna(QColor(200, 0, 200));
    f->rilascia({3700, yRiga(2) + 6000}, Qt::LeftButton);
    EXPECT_FALSE(f->guide().linea);
    EXPECT_EQ(pixelTwips(img, 3700, yRiga(10)), QColor(200, 0, 200));
    // Freehand over bands without a draw leaves nothing.
    f->scegliStrumento(frmSpace::Libera);
    f->premi({6000, yRiga(3)}, Qt::LeftButton);
    f->muovi({6000, yRiga(8)}, Qt::LeftButton);
    EXPECT_EQ(pixelTwips(img, 6000, yRiga(5)), QColor(245, 245, 245));
    // The rectangle, as last dragged.
    f->scegliStrumento(frmSpace::Rettangolo);
    f->premi({5000, yRiga(4)}, Qt::LeftButton);
    f->muovi({6500, yRiga(9)}, Qt::LeftButton);
    EXPECT_TRUE(f->guide().rettangolo);
    f->rilascia({6500, yRiga(9)}, Qt::LeftButton);
    EXPECT_EQ(pixelTwips(img, 5000, yRiga(6)), QColor(200, 0, 200));
    EXPECT_EQ(pixelTwips(img, 5700, yRiga(6)), QColor(255, 255, 255));
    // The circle: centre at the anchor, through the pointer.
    f->scegliStrumento(frmSpace::Cerchio);
    f->premi({9000, yRiga(8)}, Qt::LeftButton);
    f->muovi({9000, yRiga(8) + 900}, Qt::LeftButton);
    EXPECT_TRUE(f->guide().cerchio);
    f->rilascia({9000, yRiga(8) + 900}, Qt::LeftButton);
    EXPECT_EQ(pixelTwips(img, 9000, yRiga(8) - 900), QColor(200, 0, 200));
    EXPECT_EQ(pixelTwips(img, 9000 - 900, yRiga(8)), QColor(200, 0, 200));
    EXPECT_NE(pixelTwips(img, 9000 + 300, yRiga(8) + 80), QColor(200, 0, 200));
    // A redraw removes the marks.
    f->azionePulisci->trigger();
    EXPECT_EQ(pixelTwips(img, 3700, yRiga(10)), QColor(255, 255, 255));

    // Marks on the real picture for a look; the picture saved and read back.
    f->scegliStrumento(frmSpace::Retta);
    f->VScroll1->setValue(a->finric);
    f->setColorePenna(QColor(255, 0, 255));
    f->premi({1100 + 105 * 12, yRiga(5) + 75}, Qt::LeftButton);
    f->muovi({1100 + 105 * 60, yRiga(r - 2) + 75}, Qt::LeftButton);
    f->rilascia({1100 + 105 * 60, yRiga(r - 2) + 75}, Qt::LeftButton);
    f->scegliStrumento(frmSpace::Cerchio);
    f->premi({1100 + 105 * 40, yRiga(r - 8)}, Qt::LeftButton);
    f->muovi({1100 + 105 * 40 + 600, yRiga(r - 8)}, Qt::LeftButton);
    f->rilascia({1100 + 105 * 40 + 600, yRiga(r - 8)}, Qt::LeftButton);
    fotografa(f.get(), QStringLiteral("spaziometria_lotto"), f->size());

    TempDataFolder cartella;
    QApplication::clipboard()->setText(QStringLiteral("appunti"));
    for (const char *nome : {"spazio.bmp", "spazio.JPG", "spazio.jpeg", "spazio.Gif"}) {
        const QString percorso = cartella.path() + QString::fromLatin1(nome);
        ASSERT_TRUE(f->salvaFile(percorso)) << nome;
        QImage letta(percorso);
        ASSERT_FALSE(letta.isNull()) << nome;
        EXPECT_EQ(letta.size(), img.size()) << nome;
        const QPoint punto(int(DisegnoSpazio::pixelX(libero)), int(DisegnoSpazio::pixelY(yRiga(2) + 75)));
        const QColor atteso = img.pixelColor(punto), avuto = letta.pixelColor(punto);
        EXPECT_LE(std::abs(atteso.red() - avuto.red()) + std::abs(atteso.green() - avuto.green())
                      + std::abs(atteso.blue() - avuto.blue()), 24) << nome;
        if (QString::fromLatin1(nome).endsWith(QLatin1String("bmp"))) {
            EXPECT_EQ(letta.convertToFormat(QImage::Format_RGB32), img.convertToFormat(QImage::Format_RGB32));
        }
    }
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("appunti"));
    EXPECT_FALSE(f->salvaFile(cartella.path() + QStringLiteral("spazio.png")));
    EXPECT_FALSE(QFile::exists(cartella.path() + QStringLiteral("spazio.png")));
    EXPECT_EQ(messaggi.size(), 1);

    // Another game: its range first, then its picture at its finric; the lists follow it.
    f->tipog1->setGioco(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->gioco(), 1);
    EXPECT_EQ(f->VScroll1->maximum(), s->superena->NumeroEstrazioni);
    EXPECT_EQ(f->VScroll1->value(), s->superena->finric);
    EXPECT_EQ(f->Caption(), didascalia(1, 1));
    EXPECT_FALSE(f->Combo1->isVisibleTo(f.get()));
    EXPECT_TRUE(f->chkjolly->isVisibleTo(f.get()));
    EXPECT_EQ(f->chkjolly->text(), QStringLiteral("Jolly/SuperStar"));
    f->chkjolly->setChecked(true);
    fotografa(f.get(), QStringLiteral("spaziometria_superenalotto"), f->size());
    // A resize changes the bands.
    f->resize(1400, 500);
    QCoreApplication::processEvents();
    EXPECT_LT(f->righe(), r);
    EXPECT_EQ(f->immagine().size(), f->superficie->size());
}

TEST_F(AnalisiSpaziali, TheTextTableIsBuiltByElaboraAndSavedByteForByte)
{
    // The table starts on the Lotto, first wheel, group 10, empty.
    std::unique_ptr<frmspacetxt> f(ApriSpaceTxt(nullptr));
    f->resize(1300, 700);
    EXPECT_EQ(f->Caption(), QStringLiteral("Spaziometria - Tabella Testuale"));
    EXPECT_EQ(f->gioco(), 0);
    EXPECT_EQ(f->tipog1->gioco(), 0);
    EXPECT_TRUE(f->Combo1->isVisibleTo(f.get()));
    EXPECT_FALSE(f->chkjolly->isVisibleTo(f.get()));
    EXPECT_EQ(f->gruppo(), 10);
    EXPECT_FALSE(f->Option1[3]->isEnabled()); // 11 does not divide 90
    EXPECT_TRUE(f->text1->toPlainText().isEmpty());
    EXPECT_EQ(f->text1->font().family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());

    f->Combo1->setCurrentIndex(6); // Roma
    f->CmdElabora->Click();
    SpaziometriaTesto::Opzioni o;
    o.ruota = 7;
    const std::vector<SpaziometriaTesto::Pezzo> pezzi = SpaziometriaTesto::Tabella(*a, o);
    const QString testo = SpaziometriaTesto::Testo(pezzi);
    EXPECT_EQ(f->text1->toPlainText(), testo);
    EXPECT_EQ(f->text1->textCursor().position(), 0);
    // Sizes and colours: the title at 12 points, the header blue.
    const QTextBlock titolo = f->text1->document()->firstBlock();
    EXPECT_EQ(titolo.begin().fragment().charFormat().font().pointSize(), 12);
    EXPECT_EQ(titolo.next().begin().fragment().charFormat().foreground().color(), QColor(0, 0, 255));
    // A change of group leaves the table until the next run.
    f->Option1[2]->setChecked(true);
    EXPECT_EQ(f->text1->toPlainText(), testo);
    f->Option1[1]->setChecked(true);
    fotografa(f.get(), QStringLiteral("spazio_testo_roma"));

    TempDataFolder cartella;
    const QString percorso = cartella.path() + QStringLiteral("spaziometria.txt");
    ASSERT_TRUE(f->salvaFile(percorso));
    QFile letto(percorso);
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    EXPECT_EQ(letto.readAll(), SpaziometriaTesto::File(testo));
    EXPECT_TRUE(messaggi.isEmpty());
    // A file that cannot be written says so.
    EXPECT_FALSE(f->salvaFile(cartella.path() + QStringLiteral("manca/spaziometria.txt")));
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].startsWith(QStringLiteral("Impossibile scrivere il file")));

    // The SuperEnalotto: no wheel, the Jolly box, 10 kept.
    f->tipog1->setGioco(1);
    EXPECT_EQ(f->gioco(), 1);
    EXPECT_FALSE(f->Combo1->isVisibleTo(f.get()));
    EXPECT_TRUE(f->chkjolly->isVisibleTo(f.get()));
    EXPECT_EQ(f->gruppo(), 10);
    f->chkjolly->setChecked(true);
    f->CmdElabora->Click();
    o.gioco = 1;
    o.jolly = true;
    EXPECT_EQ(f->text1->toPlainText(), SpaziometriaTesto::Testo(SpaziometriaTesto::Tabella(*s->superena, o)));
    fotografa(f.get(), QStringLiteral("spazio_testo_superenalotto"));
}

} // namespace analisispaziali_test
