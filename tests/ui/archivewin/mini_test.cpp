// The draws browser on the real archives: opening on the last draw of the search range, the
// game selector, the scroll bar, going to a number and to a date, copying, the refresh by
// member and the saved position.
#include <archivewin/mini.h>

#include "engine/stats/tables/archivireali.h"

#include <archivewin/testominibrowser.h>
#include <common/tipog.h>
#include <core/avvisi.h>
#include <core/impostazioni.h>
#include <platform/vbnumerics.h>

#include "support/fotografie.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace mini_test {

class MiniBrowser : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        s = &ArchiviReali::installati();
        ASSERT_TRUE(s->lotto && s->superena);
        m_prima = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
    }
    void TearDown() override
    {
        if (!s || !s->lotto)
            return;
        Avvisi::imposta(m_prima);
        ArchiviReali::installati();
        ArchiviReali::disinstalla();
    }
    ArchiviReali::Caricati *s = nullptr;
    QStringList messaggi;
    Avvisi::Gestore m_prima;
};

TEST_F(MiniBrowser, ShowsTheLastDrawOfTheRangeAndMovesThroughTheArchive)
{
    cl_archivio &a = *s->lotto;
    a.finric = a.NumeroEstrazioni - 5;
    QToolButton pulsante;
    pulsante.setCheckable(true);
    QPointer<mini> m = ApriMiniBrowser(0, &pulsante);
    ASSERT_TRUE(m);
    EXPECT_TRUE(pulsante.isChecked());
    EXPECT_TRUE(m->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(m->VScroll1->value(), a.finric);
    EXPECT_EQ(m->VScroll1->maximum(), a.NumeroEstrazioni);
    EXPECT_EQ(m->Text1->toPlainText(), TestoMiniBrowser::testo(a, a.finric).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_EQ(m->Label1->text(), TestoMiniBrowser::contatore(a, a.finric));
    EXPECT_EQ(ApriMiniBrowser(3, &pulsante), m.data()); // one browser
    QApplication::processEvents();
    Fotografie::salva(m->grab(), QStringLiteral("mini_lotto.png"));
    m->VScroll1->setValue(100);
    EXPECT_EQ(m->Label1->text(), TestoMiniBrowser::contatore(a, 100));
    EXPECT_TRUE(m->vaiANumero(QStringLiteral("12 e basta")));
    EXPECT_EQ(m->VScroll1->value(), 12);
    EXPECT_FALSE(m->vaiANumero(QStringLiteral("0.3")));
    EXPECT_EQ(m->VScroll1->value(), 12);
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(m->vaiAData(Vb::toDate(a.getData(700)).addDays(1)));
    EXPECT_EQ(m->VScroll1->value(), 700);
    EXPECT_FALSE(m->vaiAData(QDate(1900, 5, 5)));
    EXPECT_TRUE(messaggi.last().startsWith(QStringLiteral("Estrazione non trovata.")));
    m->CmdCopy->click();
    EXPECT_EQ(QApplication::clipboard()->text(), m->Text1->toPlainText());

    // The game selector and the main window's refresh by member.
    m->tipog1->setGioco(1);
    EXPECT_EQ(m->gioco(), 1);
    EXPECT_EQ(m->VScroll1->value(), s->superena->finric);
    Fotografie::salva(m->grab(), QStringLiteral("mini_superenalotto.png"));
    QMetaObject::invokeMethod(m.data(), "setGioco", Q_ARG(int, 0));
    QMetaObject::invokeMethod(m.data(), "mostra");
    EXPECT_EQ(m->gioco(), 0);

    // Closing writes the position and releases the button.
    m->move(321, 123);
    m->CmdClose->click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(m);
    EXPECT_FALSE(pulsante.isChecked());
    EXPECT_FALSE(Principale::LeggiIni(QStringLiteral("Generale"), QStringLiteral("MiniBrowserX"), QString()).isEmpty());
}

TEST_F(MiniBrowser, ReopensOnItsLastGameWhenItWasOpenAtTheLastExit)
{
    QToolButton pulsante;
    pulsante.setCheckable(true);
    Principale::ScriviIni(QStringLiteral("Generale"), QStringLiteral("Minibrowser"), QStringLiteral("0"));
    RipristinaMiniBrowser(&pulsante);
    EXPECT_FALSE(pulsante.isChecked());
    Principale::ScriviIni(QStringLiteral("Generale"), QStringLiteral("Minibrowser"), QStringLiteral("1"));
    Principale::ScriviIni(QStringLiteral("Generale"), QStringLiteral("GiocoMinibrowser"), QStringLiteral("1"));
    RipristinaMiniBrowser(&pulsante);
    EXPECT_TRUE(pulsante.isChecked());
    QPointer<mini> m = ApriMiniBrowser(0);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->gioco(), 1);
    Principale::ScriviIni(QStringLiteral("Generale"), QStringLiteral("Minibrowser"), QStringLiteral("0"));
    m->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(pulsante.isChecked());
}

} // namespace mini_test
