// The draws configurator window on the real archives: the examples, a run that sets the
// flags and writes the report, the refusals that change nothing, and the formula file with a
// quote written, read back and written again byte for byte.
#include <archivewin/configuratore.h>

#include "engine/stats/tables/archivireali.h"
#include "support/fotografie.h"
#include "support/tempdatafolder.h"

#include <common/tipog.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/documenti.h>
#include <core/impostazioni.h>
#include <platform/safefile.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <memory>

namespace configuratore_test {

QStringList &aperti()
{
    static QStringList a;
    return a;
}
bool apri(const QString &url)
{
    aperti() << url;
    return true;
}

class FinestraConfiguratore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        s = &ArchiviReali::installati();
        ASSERT_TRUE(s->lotto && s->superena);
        m_prima = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
        Principale::ImpostaApertura(apri);
        aperti().clear();
    }
    void TearDown() override
    {
        if (!s || !s->lotto)
            return;
        Principale::ImpostaApertura(nullptr);
        Avvisi::imposta(m_prima);
        ArchiviReali::installati();
        s->lotto->daConfig = s->superena->daConfig = false;
        ArchiviReali::disinstalla();
    }
    ArchiviReali::Caricati *s = nullptr;
    QStringList messaggi;
    Avvisi::Gestore m_prima;
    TempDataFolder cartella;
};

TEST_F(FinestraConfiguratore, ExamplesRunAndReport)
{
    std::unique_ptr<configuratore> f(ApriConfiguratore(0));
    EXPECT_EQ(f->tipog1->gioco(), 0);
    f->Combo1->setCurrentIndex(4);
    emit f->Combo1->activated(4);
    EXPECT_EQ(f->Text1->toPlainText(), QStringLiteral("Indicemensile(n) = 1\nMese(n) mod 2 = 0"));
    emit f->Combo1->activated(1);
    EXPECT_EQ(f->Text1->toPlainText(), QStringLiteral("n mod 2 = 0"));
    f->resize(440, 440);
    f->show();
    QApplication::processEvents();
    Fotografie::salva(f->grab(), QStringLiteral("configuratore.png"));
    f->Check1->setChecked(true);
    f->CmdOk->click();
    cl_archivio &l = *s->lotto;
    EXPECT_EQ(l.estrAttive(1, l.NumeroEstrazioni), l.NumeroEstrazioni / 2);
    EXPECT_TRUE(l.daConfig);
    EXPECT_EQ(messaggi, QStringList{QStringLiteral("Configurazione completata.")});
    ASSERT_EQ(aperti().size(), 1);
    QByteArray report;
    ASSERT_TRUE(SafeFile::load(Principale::CartellaDocumenti() + QStringLiteral("configuratore.txt"), &report));
    EXPECT_TRUE(report.startsWith("Report configuratore estrazioni\r\n\r\n1\t"));

    // Refusals: no formula, and a line that is no expression; the flags stay.
    messaggi.clear();
    f->Text1->setPlainText(QStringLiteral("   "));
    f->CmdOk->click();
    f->Text1->setPlainText(QStringLiteral("n mod 3 = 0\nDim x"));
    f->CmdOk->click();
    ASSERT_EQ(messaggi.size(), 2);
    EXPECT_EQ(messaggi[0], QStringLiteral("Nessuna formula inserita."));
    EXPECT_TRUE(messaggi[1].startsWith(QStringLiteral("Errore nelle formule.")));
    EXPECT_EQ(l.estrAttive(1, l.NumeroEstrazioni), l.NumeroEstrazioni / 2);
    // Line breaks alone are no empty text: every draw becomes active.
    f->Text1->setPlainText(QStringLiteral("\n\n"));
    f->Check1->setChecked(false);
    f->CmdOk->click();
    EXPECT_EQ(l.estrAttive(1, l.NumeroEstrazioni), l.NumeroEstrazioni);
}

TEST_F(FinestraConfiguratore, FormulaFileWithAQuoteRoundTripsByteForByte)
{
    std::unique_ptr<configuratore> f(ApriConfiguratore(1));
    const QString testo = QStringLiteral("Giorno(n) > 3\nLeft(\"a\"\"b\", 2) = \"a\"\"\"");
    f->Text1->setPlainText(testo);
    const QString primo = cartella.file(QStringLiteral("formule.for"));
    const QString secondo = cartella.file(QStringLiteral("copia.for"));
    ASSERT_TRUE(f->salva(primo));
    f->Text1->clear();
    ASSERT_TRUE(f->apri(primo));
    EXPECT_EQ(f->Text1->toPlainText(), testo);
    ASSERT_TRUE(f->salva(secondo));
    QByteArray a, b;
    ASSERT_TRUE(SafeFile::load(primo, &a));
    ASSERT_TRUE(SafeFile::load(secondo, &b));
    EXPECT_EQ(a, b);
    EXPECT_TRUE(a.startsWith("\"Giorno(n) > 3\r\nLeft(\"\"a\"\"\"\"b\"\", 2)"));
    EXPECT_FALSE(f->apri(cartella.file(QStringLiteral("manca.for"))));
    EXPECT_EQ(messaggi.size(), 1);
}

} // namespace configuratore_test
