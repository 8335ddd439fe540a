// The chart popup menus of the main window (picture box and chart control) and the screen
// capture: what reaches the clipboard, the files written, the messages.
#include "support/qtprinters.h"
#include "support/tempdatafolder.h"
#include "support/allamodale.h"

#include <shell/kvmain.h>

#include <core/avvio.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <platform/chartcontrol.h>
#include <platform/picturebox.h>
#include <platform/serviziui.h>
#include <print/cl_stampa.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace grafici_test {

struct Dialogo
{
    QString risposta;
    QStringList titoli;
    QStringList proposti;
};
Dialogo &dialogo()
{
    static Dialogo d;
    return d;
}
QString rispondi(const QString &titolo, const QString &proposto)
{
    dialogo().titoli << titolo;
    dialogo().proposti << proposto;
    return dialogo().risposta;
}

// Closes every message box that appears while alive, keeping "title|text".
class Scatole
{
public:
    QStringList viste;

private:
    Modali::Guardia<QMessageBox> m_guardia{[this](QMessageBox *m) {
        viste << m->windowTitle() + QLatin1Char('|') + m->text();
        m->done(0);
    }};
};

class Grafici : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Avvio::PreparaStatoComune(m_dati.path());
        dialogo() = {};
        modCvDialog::ImpostaRispostaDialoghi(rispondi);
        m_finestra.chiediConferma = false;
        m_finestra.show();
        QApplication::clipboard()->clear();
        m_disegno.setAutoSize(true);
        QImage pic(90, 60, QImage::Format_RGB32);
        pic.fill(QColor(20, 120, 200));
        m_disegno.setPicture(pic);
        m_disegno.setScaleMode(PictureBox::Pixel);
        m_disegno.Line(0, 30, 89, 30, 0x0000FF);
        m_disegno.Tag = QStringLiteral("Ritardi Bari");
    }
    void TearDown() override { modCvDialog::ImpostaRispostaDialoghi(nullptr); }
    QAction *voce(const char *nome) { return m_finestra.voce(QLatin1String(nome)); }

    TempDataFolder m_dati;
    kvmain m_finestra;
    PictureBox m_disegno;
};

TEST_F(Grafici, WindowsOpenTheChartMenusThroughTheMainWindowAndTheTargetIsForgotten)
{
    QStringList viste;
    for (int quale : {1, 2}) {
        QTimer::singleShot(30, [&viste] {
            if (QWidget *p = QApplication::activePopupWidget()) {
                viste << p->objectName();
                p->close();
            }
        });
        ServiziUi::mostraMenuGrafico(&m_disegno, quale, QPoint(20, 20));
        QTest::qWait(20);
        EXPECT_EQ(ServiziUi::ControlloMenu(), nullptr);
    }
    EXPECT_EQ(viste, (QStringList{QStringLiteral("menugrafico"), QStringLiteral("menugrafico2")}));
}

TEST_F(Grafici, CopyingAPictureBoxPutsItsImageOnTheClipboardAndSaysSo)
{
    Scatole scatole;
    ServiziUi::ImpostaControlloMenu(&m_disegno);
    voce("mnugrafico(1)")->trigger();
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              m_disegno.Image().convertToFormat(QImage::Format_RGB32));
    ASSERT_EQ(scatole.viste.size(), 1);
    EXPECT_EQ(scatole.viste.first(),
              QStringLiteral("Copia immagine|") + modLanguage::TestoLingua(QStringLiteral("immaginecopiata"),
                                                                          QStringLiteral("dialog")));
    EXPECT_EQ(ServiziUi::ControlloMenu(), nullptr);
}

TEST_F(Grafici, SavingAPictureBoxOffersItsTagAndWritesByTheEnding)
{
    Scatole scatole;
    dialogo().risposta = m_dati.file(QStringLiteral("ritardi.bmp"));
    ServiziUi::ImpostaControlloMenu(&m_disegno);
    voce("mnugrafico(0)")->trigger();
    ASSERT_EQ(dialogo().proposti.size(), 1);
    EXPECT_TRUE(dialogo().proposti.first().endsWith(QStringLiteral("Ritardi Bari")));
    EXPECT_EQ(dialogo().titoli.first(),
              modLanguage::TestoLingua(QStringLiteral("stampa"), QStringLiteral("operazioni")));
    const QImage scritta(dialogo().risposta);
    ASSERT_FALSE(scritta.isNull());
    EXPECT_EQ(scritta.convertToFormat(QImage::Format_RGB32), m_disegno.Image().convertToFormat(QImage::Format_RGB32));
    // The picture stays on the clipboard; no message.
    EXPECT_EQ(QApplication::clipboard()->image().size(), m_disegno.Image().size());
    EXPECT_TRUE(scatole.viste.isEmpty());

    // An ending that names no picture format writes nothing.
    dialogo().risposta = m_dati.file(QStringLiteral("ritardi.png"));
    ServiziUi::ImpostaControlloMenu(&m_disegno);
    voce("mnugrafico(0)")->trigger();
    EXPECT_FALSE(QFileInfo::exists(dialogo().risposta));
}

TEST_F(Grafici, TheChartControlMenuCopiesSilentlyAndSavesAsGrafico)
{
    ChartControl grafico;
    grafico.resize(400, 300);
    grafico.setChartData({{1, 5}, {2, 3}, {4, 1}});
    grafico.Refresh();
    const QImage atteso = grafico.immagine();
    ASSERT_FALSE(atteso.isNull());
    Scatole scatole;

    ServiziUi::ImpostaControlloMenu(&grafico);
    voce("mnugrafico2(2)")->trigger();
    EXPECT_EQ(QApplication::clipboard()->image().size(), atteso.size());
    EXPECT_TRUE(scatole.viste.isEmpty());

    dialogo().risposta = m_dati.file(QStringLiteral("grafico.gif"));
    ServiziUi::ImpostaControlloMenu(&grafico);
    voce("mnugrafico2(1)")->trigger();
    ASSERT_EQ(dialogo().proposti.size(), 1);
    EXPECT_TRUE(dialogo().proposti.first().endsWith(QStringLiteral("grafico")));
    EXPECT_EQ(dialogo().titoli.first(),
              modLanguage::TestoLingua(QStringLiteral("salvaimmagine"), QStringLiteral("dialog")));
    QImageReader r(dialogo().risposta);
    EXPECT_EQ(r.format(), QByteArray("gif"));
    EXPECT_EQ(r.size(), atteso.size());
    EXPECT_EQ(ServiziUi::ControlloMenu(), nullptr);
}

// Takes the print jobs instead of the printer.
class PilotaFinto : public PilotaStampa
{
public:
    std::vector<std::pair<QImage, bool>> pagine;
    int copie = 0;
    int stampe = 0;
    bool dimensioniFoglio(int *l, int *a) override
    {
        *l = 210;
        *a = 297;
        return true;
    }
    bool scegliCelle(GrigliaStampa &, int *) override { return true; }
    bool dialogoStampa(cl_stampa &, const QString &, SceltaStampa &) override { return true; }
    QString chiediFileTesto(const QString &) override { return {}; }
    void stampa(cl_stampa &lavoro, bool) override
    {
        ++stampe;
        copie = lavoro.numerocopie;
        for (const PaginaImmagine &p : lavoro.immagini())
            pagine.emplace_back(p.immagine.value<QImage>(), p.intestazione);
    }
    void apriFile(const QString &) override {}
};

TEST_F(Grafici, PrintingAChartGivesOnePictureWithThePageHeadingAndOneCopy)
{
    PilotaFinto pilota;
    PilotaStampa *prima = cl_stampa::impostaPilota(&pilota);
    ChartControl grafico;
    grafico.resize(300, 200);
    grafico.setChartData({{3, 1}, {2, 2}});
    grafico.Refresh();
    ServiziUi::ImpostaControlloMenu(&m_disegno);
    voce("mnugrafico(2)")->trigger();
    ServiziUi::ImpostaControlloMenu(&grafico);
    voce("mnugrafico2(3)")->trigger();
    cl_stampa::impostaPilota(prima);
    ASSERT_EQ(pilota.stampe, 2);
    ASSERT_EQ(pilota.pagine.size(), 2u);
    EXPECT_EQ(pilota.copie, 1);
    EXPECT_EQ(pilota.pagine[0].first.size(), m_disegno.Image().size());
    EXPECT_EQ(pilota.pagine[1].first.size(), grafico.immagine().size());
    EXPECT_TRUE(pilota.pagine[0].second && pilota.pagine[1].second);
    EXPECT_EQ(ServiziUi::ControlloMenu(), nullptr);
}

TEST_F(Grafici, CaptureOfTheScreenTheActiveWindowAndItsInside)
{
    auto *figlia = new QLabel(QStringLiteral("Finestra di prova"));
    figlia->setMinimumSize(240, 130);
    QMdiSubWindow *sub = m_finestra.area()->addSubWindow(figlia);
    sub->show();
    m_finestra.area()->setActiveSubWindow(sub);
    QApplication::clipboard()->setText(QStringLiteral("testo dell'utente"));

    struct Caso { int voce; const char *file; QSize dimensione; };
    const QScreen *schermo = m_finestra.screen();
    ASSERT_NE(schermo, nullptr);
    const Caso casi[] = {{1, "finestra.bmp", sub->size()},
                         {2, "area.bmp", figlia->size()},
                         {3, "schermo.bmp", schermo->geometry().size()}};
    for (const Caso &c : casi) {
        Scatole scatole;
        dialogo().risposta = m_dati.file(QLatin1String(c.file));
        const qsizetype chiesti = dialogo().proposti.size();
        voce(QStringLiteral("mnucapture(%1)").arg(c.voce).toLatin1().constData())->trigger();
        if (c.voce == 3) {
            // The whole screen is grabbed only after the menu is gone from it.
            EXPECT_EQ(dialogo().proposti.size(), chiesti) << "grabbed while the menu was still up";
            ASSERT_TRUE(QTest::qWaitFor([&] { return dialogo().proposti.size() > chiesti; }));
        }
        EXPECT_EQ(QImageReader(dialogo().risposta).size(), c.dimensione) << c.file;
        EXPECT_TRUE(dialogo().proposti.last().endsWith(QStringLiteral("cattura")));
        ASSERT_EQ(scatole.viste.size(), 1) << c.file;
        EXPECT_TRUE(scatole.viste.first().contains(QStringLiteral("Cattura eseguita con successo.\r\n")));
        EXPECT_TRUE(scatole.viste.first().endsWith(QStringLiteral("nel file ") + dialogo().risposta))
            << scatole.viste.first().toStdString();
        // The capture never stays on the clipboard, and the user's text is gone.
        EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
        EXPECT_TRUE(QApplication::clipboard()->image().isNull());
    }

    // Without a child window the active-window capture warns and asks nothing.
    sub->close();
    QApplication::processEvents();
    Scatole scatole;
    const qsizetype chieste = dialogo().proposti.size();
    voce("mnucapture(1)")->trigger();
    voce("mnucapture(2)")->trigger();
    EXPECT_EQ(dialogo().proposti.size(), chieste);
    ASSERT_EQ(scatole.viste.size(), 1);
    EXPECT_TRUE(scatole.viste.first().contains(QStringLiteral("Nessuna finestra è aperta oltre a quella principale.")));
}

} // namespace grafici_test
