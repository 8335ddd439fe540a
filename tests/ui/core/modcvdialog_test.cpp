// Message boxes with their own captions and Help, documents, file dialogs' last folder.
#include "support/allamodale.h"
#include "support/qtprinters.h"
#include "support/tempdatafolder.h"

#include <core/documenti.h>
#include <core/modcvdialog.h>

#include <core/impostazioni.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace modcvdialog_test {

QStringList &aperti()
{
    static QStringList a;
    return a;
}
bool registra(const QString &url)
{
    aperti() << url;
    return true;
}

// Presses the button with that object name in the next modal box.
void premi(const char *nome)
{
    Modali::allaProssima([nome](QWidget *box) {
        auto *b = box->findChild<QPushButton *>(QLatin1String(nome));
        ASSERT_NE(b, nullptr) << nome;
        b->click();
    });
}

class Dialoghi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        aperti().clear();
        Principale::ImpostaApertura(registra);
        Principale::ScriviIni(QStringLiteral("Generale"), QStringLiteral("IndirizzoAiuto"),
                              QStringLiteral("https://aiuto.example.org/"));
    }
    void TearDown() override { Principale::ImpostaApertura(nullptr); }
    TempDataFolder m_dati;
};

TEST_F(Dialoghi, ThreeButtonBoxAnswersSixSevenAndTwo)
{
    const struct { const char *nome; int id; } casi[] = {{"pulsante6", 6}, {"pulsante7", 7}, {"pulsante2", 2}};
    for (const auto &c : casi) {
        premi(c.nome);
        EXPECT_EQ(modMsgBox::MsgBoxPulsanti(nullptr, QStringLiteral("t"), QStringLiteral("p"), 32 + 3,
                                            QStringLiteral("Si"), QStringLiteral("No"), QStringLiteral("Aiuto")),
                  c.id);
    }
    // Captions in order.
    Modali::allaProssima([](QWidget *box) {
        EXPECT_EQ(box->findChild<QPushButton *>(QStringLiteral("pulsante6"))->text(), QStringLiteral("Copia"));
        EXPECT_EQ(box->findChild<QPushButton *>(QStringLiteral("pulsante7"))->text(), QStringLiteral("Chiudi"));
        box->findChild<QPushButton *>(QStringLiteral("pulsante7"))->click();
    });
    EXPECT_EQ(modMsgBox::MsgBoxPulsanti(nullptr, QString(), QString(), 64 + 4, QStringLiteral("Copia"),
                                        QStringLiteral("Chiudi")),
              7);
}

TEST_F(Dialoghi, HelpOpensThePageOnceAndOkNothing)
{
    premi("pulsante6");
    modCvDialog::MsgBoxHelp(nullptr, QStringLiteral("Errore"), QStringLiteral("x"), QStringLiteral("a/b-1"), 16);
    EXPECT_TRUE(aperti().isEmpty());
    premi("pulsante7");
    modCvDialog::MsgBoxHelp(nullptr, QStringLiteral("Errore"), QStringLiteral("x"), QStringLiteral("a/b-1"), 16);
    EXPECT_EQ(aperti(), QStringList{QStringLiteral("https://aiuto.example.org/knowledge-base/a/b-1")});
    premi("pulsante7");
    modCvDialog::MsgBoxHelp(nullptr, QString(), QString(), QString(), 64);
    EXPECT_EQ(aperti().last(), QStringLiteral("https://aiuto.example.org/knowledge-base/"));

    // The help button reads as a standard help button in the language of Qt's texts.
    QString didascalia;
    Modali::allaProssima([&didascalia](QWidget *box) {
        didascalia = box->findChild<QPushButton *>(QStringLiteral("pulsante7"))->text();
        box->findChild<QPushButton *>(QStringLiteral("pulsante6"))->click();
    });
    modCvDialog::MsgBoxHelp(nullptr, QStringLiteral("Errore"), QStringLiteral("x"), QString(), 16);
    QMessageBox standard;
    standard.setStandardButtons(QMessageBox::Help);
    EXPECT_EQ(didascalia, standard.button(QMessageBox::Help)->text());
}

TEST_F(Dialoghi, EscClosesABoxWithoutPressingItsHelpButton)
{
    const struct {
        int stile;
        int atteso;
    } casi[] = {
        {64, modMsgBox::Unico},
        {32 + 4, modMsgBox::Secondo},
        {32 + 3, modMsgBox::Terzo},
        {32 + 4 + modMsgBox::ConAiuto, modMsgBox::Primo},
        {32 + 3 + modMsgBox::ConAiuto, modMsgBox::Secondo},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.stile);
        Modali::allaProssima([](QWidget *box) { QTest::keyClick(box, Qt::Key_Escape); });
        EXPECT_EQ(modMsgBox::MsgBoxPulsanti(nullptr, QStringLiteral("t"), QStringLiteral("p"), c.stile,
                                            QStringLiteral("Sì"), QStringLiteral("No"), QStringLiteral("Aiuto")),
                  c.atteso);
    }
    // The message with Ok and Help closes with Esc and opens no page.
    Modali::allaProssima([](QWidget *box) { QTest::keyClick(box, Qt::Key_Escape); });
    modCvDialog::MsgBoxHelp(nullptr, QStringLiteral("Avvertenza"), QStringLiteral("x"), QStringLiteral("a/b-1"), 64);
    EXPECT_TRUE(aperti().isEmpty()) << aperti().join(QLatin1Char(' ')).toStdString();
}

TEST_F(Dialoghi, OnlyFilesAndWebAddressesAreOpened)
{
    EXPECT_FALSE(Principale::ApriDocumento(QStringLiteral("notepad.exe")));
    EXPECT_FALSE(Principale::ApriDocumento(QStringLiteral("sh -c 'rm -rf ~'")));
    EXPECT_TRUE(aperti().isEmpty());
    EXPECT_TRUE(Principale::ApriDocumento(m_dati.file(QStringLiteral("cerulvane.ini"))));
    EXPECT_TRUE(aperti().last().startsWith(QStringLiteral("file:///")));
    EXPECT_TRUE(Principale::ApriDocumento(QStringLiteral("https://www.example.org/x")));
}

QString &risposta()
{
    static QString r;
    return r;
}
QString rispondi(const QString &, const QString &) { return risposta(); }

TEST_F(Dialoghi, FileDialogsRememberTheLastFolderAndCancelEmptiesTheName)
{
    modCvDialog::ImpostaRispostaDialoghi(rispondi);
    risposta() = m_dati.file(QStringLiteral("documenti/rapporto.htm"));
    QString file = QStringLiteral("proposto.htm");
    QString titolo;
    QString cartella;
    EXPECT_TRUE(modCvDialog::DialogoSalva(file, QStringLiteral("File Html (*.htm)|*.htm"), QStringLiteral("T"),
                                          QStringLiteral("htm"), nullptr, &titolo, true, cartella));
    EXPECT_EQ(titolo, QStringLiteral("rapporto.htm"));
    EXPECT_EQ(modCvDialog::UltimaCartella(), m_dati.file(QStringLiteral("documenti/")));
    risposta().clear();
    cartella.clear();
    EXPECT_FALSE(modCvDialog::DialogoApri(file, QString(), QString(), QString(), nullptr, &titolo, cartella));
    EXPECT_TRUE(file.isEmpty());
    EXPECT_EQ(cartella, m_dati.file(QStringLiteral("documenti/"))); // empty start folder replaced
    modCvDialog::ImpostaRispostaDialoghi(nullptr);
}

} // namespace modcvdialog_test

#include <core/esportazioni.h>
#include <platform/flexgrid.h>

#include <QFile>

namespace modcvdialog_test {

TEST_F(Dialoghi, HtmlExportThatCannotWriteSaysSoAndLeavesNoFile)
{
    FlexGrid g;
    g.setRows(2);
    g.setCols(2);
    g.setTag(QStringLiteral("Ritardi 01/02/2024"));
    modCvDialog::ImpostaRispostaDialoghi(rispondi);
    risposta() = m_dati.file(QStringLiteral("manca/tabella.htm"));
    bool mostrato = false;
    Modali::allaProssima([&](QWidget *box) {
        mostrato = true;
        box->findChild<QPushButton *>(QStringLiteral("pulsante6"))->click();
    });
    EXPECT_FALSE(Principale::EsportaHtml(g));
    EXPECT_TRUE(mostrato);
    EXPECT_FALSE(QFile::exists(risposta()));
    risposta() = m_dati.file(QStringLiteral("tabella.htm"));
    EXPECT_TRUE(Principale::EsportaHtml(g));
    EXPECT_TRUE(QFile::exists(risposta()));
    modCvDialog::ImpostaRispostaDialoghi(nullptr);
}

} // namespace modcvdialog_test
