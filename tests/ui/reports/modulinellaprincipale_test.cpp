// The poster window as a player opens it: from the print menu of the real main window at
// 1600 x 1000 on the real archives with the shipped language file. At its opening size it shows
// the controls of every kind and game whole (none outside the window, narrower or lower than
// what its content asks for), and activating it makes its game the main window's.
#include <reports/ricestr.h>

#include "engine/stats/tables/archivireali.h"
#include "inchiostro.h"
#include "support/contenutointero.h"
#include "support/fotografie.h"

#include <common/tipog.h>
#include <core/avvisi.h>
#include <core/modlanguage.h>
#include <shell/kvmain.h>
#include <stats/finestrestatistiche.h>

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace modulinellaprincipale_test {

class ModuliNellaPrincipale : public ::testing::Test
{
protected:
    static void TearDownTestSuite() { ArchiviReali::disinstalla(); }
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        REQUIRE_SHARED_DATA("superenalotto.txt");
        REQUIRE_ALTRI_GIOCHI();
        ArchiviReali::Caricati &s = ArchiviReali::installati();
        ASSERT_TRUE(s.lotto && s.superena);
        for (int g = 2; g < 8; ++g)
            Principale::ImpostaArchivio(g, ArchiviReali::archivioGioco(g));
        // The WinForLife with the hours of its draws, read once for the program.
        static const std::unique_ptr<cl_archivio> conOre = ArchiviReali::winForLifeConOreLetto(200);
        ASSERT_TRUE(conOre);
        Principale::ImpostaArchivio(6, conOre.get());
        modLanguage::ImpostaFileLingua(s.cartella->file(QStringLiteral("lang.ita")));
        m_avvisi = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
        w = std::make_unique<kvmain>();
        w->chiediConferma = false;
        m_barra = std::exchange(
            FinestreStatistiche::gestoreBarra(), [this](int g) { w->mostraBarra(g); });
        w->setGeometry(QRect(QPoint(0, 0), QSize(1600, 1000)));
        w->show();
        QApplication::setActiveWindow(w.get());
        w->mostraBarra(0);
        QTest::qWait(50);
    }
    void TearDown() override
    {
        w.reset();
        FinestreStatistiche::gestoreBarra() = m_barra;
        Avvisi::imposta(m_avvisi);
        for (int g = 2; g < 8; ++g)
            Principale::ImpostaArchivio(g, nullptr);
    }

    // The poster window the print menu item opens, checked inside the main window's area.
    ricEstr *apri()
    {
        const qsizetype prima = w->area()->subWindowList().size();
        w->voce(QStringLiteral("mnustampe(4)"))->trigger();
        QTest::qWait(50);
        if (w->area()->subWindowList().size() != prima + 1)
            return nullptr;
        QMdiSubWindow *s = w->area()->subWindowList().last();
        EXPECT_TRUE(w->area()->viewport()->rect().contains(s->geometry()))
            << "outside the main window's area";
        return qobject_cast<ricEstr *>(s->widget());
    }

    std::unique_ptr<kvmain> w;
    QStringList messaggi;
    Avvisi::Gestore m_avvisi;
    std::function<void(int)> m_barra;
};

// The least size a layout gives the control: what its content asks for, unless the window
// fixes it.
QSize minimoDato(const QWidget &c)
{
    QSize m = c.minimumSizeHint();
    if (c.minimumWidth() > 0 || c.maximumWidth() < m.width())
        m.setWidth(std::max(c.minimumWidth(), std::min(m.width(), c.maximumWidth())));
    if (c.minimumHeight() > 0 || c.maximumHeight() < m.height())
        m.setHeight(std::max(c.minimumHeight(), std::min(m.height(), c.maximumHeight())));
    return m;
}

// The controls that show less than their content asks for: lower or narrower than their
// least size (a squeezed option, list, date or frame). The parts of a list or a spin box are
// laid out by their control.
QStringList schiacciati(QWidget &finestra)
{
    QStringList r;
    for (QWidget *c : finestra.findChildren<QWidget *>()) {
        if (c->isWindow() || !c->isVisibleTo(&finestra) || scorre(c, &finestra)
            || qobject_cast<QAbstractSpinBox *>(c->parentWidget())
            || qobject_cast<QComboBox *>(c->parentWidget()))
            continue;
        const QSize minimo = minimoDato(*c);
        if (!minimo.isValid())
            continue;
        if (c->height() < minimo.height() || c->width() < minimo.width())
            r << QStringLiteral("%1 %2: %3x%4 < %5x%6")
                     .arg(QString::fromLatin1(c->metaObject()->className()), c->objectName())
                     .arg(c->width())
                     .arg(c->height())
                     .arg(minimo.width())
                     .arg(minimo.height());
    }
    return r;
}

// The date of the reference draw, with its hour for WinForLife, shows whole in its box (a
// date picker does not ask for more room when its format grows).
QStringList dataTagliata(const ricEstr &f)
{
    const auto *riga = f.DTPicker1->findChild<QLineEdit *>();
    if (riga == nullptr)
        return {QStringLiteral("the date picker has no text box")};
    // The text box keeps a margin of two pixels at each side of its text.
    const int spazio = riga->contentsRect().width() - 4;
    if (riga->fontMetrics().horizontalAdvance(riga->text()) <= spazio)
        return {};
    return {
        QStringLiteral("DTPicker1 \"%1\" wider than its box: %2").arg(riga->text()).arg(spazio)};
}

// The game selector shows the game's name beside its picture (too narrow, the picture alone).
QStringList giocoSenzaNome(const ricEstr &f)
{
    if (f.tipog1->text() == f.tipog1->toolTip())
        return {};
    return {
        QStringLiteral("tipog1 shows \"%1\" for %2").arg(f.tipog1->text(), f.tipog1->toolTip())};
}

void verifica(ricEstr &f, const QString &nome)
{
    QTest::qWait(10);
    Fotografie::aRichiesta(*f.cornice(), nome + QStringLiteral(".png"));
    const QStringList t
        = contenutoTagliato(f) + schiacciati(f) + dataTagliata(f) + giocoSenzaNome(f);
    EXPECT_TRUE(t.isEmpty()) << nome.toStdString() << ":\n  "
                             << t.join(QStringLiteral("\n  ")).toStdString();
}

TEST_F(ModuliNellaPrincipale, OpensWholeFromThePrintMenuForEveryKindAndGame)
{
    ricEstr *f = apri();
    ASSERT_NE(f, nullptr);
    const QSize apertura = f->size();
    const char *tipi[] = {"ultima", "top", "ritardi", "scheda"};
    for (int k : {1, 2, 3, 0}) {
        f->optTipoModulo[std::size_t(k)]->click();
        verifica(*f, QStringLiteral("moduli-%1").arg(QLatin1String(tipi[k])));
        // Every kind fits the size the window opened at.
        EXPECT_EQ(f->size(), apertura) << tipi[k];
    }
    // The other games' draw poster and WinForLife's date with its hour.
    for (int g : {1, 6}) {
        f->tipog1->setGioco(g);
        verifica(*f, QStringLiteral("moduli-gioco%1").arg(g));
    }
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ModuliNellaPrincipale, ActivatingThePosterWindowMakesItsGameTheMainWindows)
{
    ricEstr *lotto = apri();
    ricEstr *superena = apri();
    ASSERT_TRUE(lotto && superena);
    superena->tipog1->setGioco(1);
    ASSERT_EQ(superena->tipogioco(), 1);
    QMdiSubWindow *a = lotto->subWindow(), *b = superena->subWindow();
    ASSERT_TRUE(a && b);
    w->area()->setActiveSubWindow(a);
    EXPECT_EQ(w->giocobarra, 0);
    w->area()->setActiveSubWindow(b);
    EXPECT_EQ(w->giocobarra, 1);
    w->area()->setActiveSubWindow(a);
    EXPECT_EQ(w->giocobarra, 0);
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
}

// Each footer line of each poster of the sheet lies within its poster's canvas (A4 portrait
// with the default margins: the canvas 175 x 265 mm from 25, 10; a quarter half of it), clear
// of its edges, and is not lost: it covers more than half the canvas width, the lines being
// long. Empty when every line fits, else one line per fault.
QStringList piediTagliati(const QImage &foglio, bool quattro)
{
    constexpr double W = 175, H = 265;
    const double s = quattro ? 0.5 : 1;
    QStringList r;
    QList<QPointF> angoli{{25, 10}};
    if (quattro)
        angoli << QPointF(25 + W / 2, 10) << QPointF(25, 10 + H / 2)
               << QPointF(25 + W / 2, 10 + H / 2);
    // The footer text from H - 15 mm, the credit line from H - 5 mm.
    const struct
    {
        const char *nome;
        double da, a;
    } righe[] = {{"footer text", H - 15, H - 5}, {"credit line", H - 5, H}};
    for (const QPointF &o : angoli)
        for (const auto &riga : righe) {
            const QRectF fascia(o.x(), o.y() + riga.da * s, W * s, (riga.a - riga.da) * s);
            const QRectF i = inchiostroIn(foglio, fascia);
            const QString dove = QStringLiteral("%1 of the poster at %2,%3")
                                     .arg(QLatin1String(riga.nome))
                                     .arg(o.x())
                                     .arg(o.y());
            if (i.isEmpty() || i.width() < W * s / 2)
                r << dove + QStringLiteral(" missing or short: %1 mm").arg(i.width());
            else if (i.left() < fascia.left() + 0.4 * s || i.right() > fascia.right() - 0.4 * s)
                r << dove + QStringLiteral(" cut: %1 .. %2 mm").arg(i.left()).arg(i.right());
        }
    return r;
}

TEST_F(ModuliNellaPrincipale, TheFooterLinesFitTheCanvasOnEveryPosterPreviewAndPrint)
{
    ricEstr *f = apri();
    ASSERT_NE(f, nullptr);
    f->Text2->setText(QStringLiteral("RICEVITORIA ROSSI - VIA GARIBALDI 12 - TORINO"));
    struct Poster
    {
        int gioco, tipo;
    };
    const Poster poster[]
        = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}};
    for (const Poster &p : poster) {
        f->tipog1->setGioco(p.gioco);
        f->optTipoModulo[std::size_t(p.tipo)]->click();
        for (bool quattro : {false, true}) {
            f->chk4->setChecked(quattro);
            // The preview's sheet at the screen's resolution, the printed one at 300 dpi.
            for (double dpi : {-1.0, 300.0}) {
                const auto fogli = f->fogli(dpi);
                ASSERT_FALSE(fogli.empty());
                const QString nome = QStringLiteral("moduli-piede-%1-%2-%3-%4")
                                         .arg(p.gioco)
                                         .arg(p.tipo)
                                         .arg(quattro ? 4 : 1)
                                         .arg(dpi);
                if (dpi < 0)
                    Fotografie::aRichiesta(fogli.front(), nome + QStringLiteral(".png"));
                for (std::size_t i = 0; i < fogli.size(); ++i) {
                    const QStringList t = piediTagliati(fogli[i], quattro);
                    EXPECT_TRUE(t.isEmpty()) << nome.toStdString() << " sheet " << i + 1 << ":\n  "
                                             << t.join(QStringLiteral("\n  ")).toStdString();
                }
            }
        }
    }
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
}

} // namespace modulinellaprincipale_test
