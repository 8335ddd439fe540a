// The stakes editor and the progressions window driven offscreen through their controls: the
// euro box over a cell, the stakes selector of a row, the ticket rules of "Ok", "Azzera",
// "Apri" of a good and of a damaged file (nothing stored before "Ok"), "Salva"; the run of
// the progressions window, its grid, header and chart, a file saved and opened again, the
// counters that keep the recovery below the draws; each opened from its menu item, its
// palette button and the systems windows' hook; pictures of each.
#include "support/allamodale.h"
#include "support/fotografie.h"
#include "support/tempdatafolder.h"

#include <common/txteuro.h>
#include <controls/vqbuttons_h.h>
#include <core/avvio.h>
#include <core/avvisi.h>
#include <core/modcvdialog.h>
#include <core/poste.h>
#include <core/testi.h>
#include <platform/flexgrid.h>
#include <platform/safefile.h>
#include <plays/fileposte.h>
#include <plays/fileprogressione.h>
#include <script/library/progressionefile.h>
#include <plays/frmposte.h>
#include <plays/progress.h>
#include <shell/kvmain.h>
#include <shell/palette.h>
#include <systems/frmselposte.h>
#include <systems/frmspoglio.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace progressioni_test {

constexpr Vb::Currency E = Vb::kCurrencyScale;

QString &rispostaDialogo()
{
    static QString r;
    return r;
}

QString rispondi(const QString &, const QString &) { return rispostaDialogo(); }

class Progressioni : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dati.isValid());
        Avvio::PreparaStatoComune(m_dati.path());
        m_avvisi = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
        modCvDialog::ImpostaRispostaDialoghi(&rispondi);
        Principale::Poste() = {};
        Principale::ScriviPoste();
    }
    void TearDown() override
    {
        modCvDialog::ImpostaRispostaDialoghi(nullptr);
        Avvisi::imposta(m_avvisi);
    }
    void digita(frmPoste &f, int n, int s, const QString &testo)
    {
        f.modificaCella(n, s);
        ASSERT_TRUE(f.txtEuro2->isVisible()) << n << " " << s;
        f.txtEuro2->setText(testo);
        QTest::keyClick(f.txtEuro2, Qt::Key_Return);
        EXPECT_FALSE(f.txtEuro2->isVisible());
    }

    TempDataFolder m_dati;
    QStringList messaggi;
    Avvisi::Gestore m_avvisi;
};

TEST_F(Progressioni, StakesEditorKeepsTheTicketRules)
{
    frmPoste f;
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Poste di gioco Lotto Italiano"));
    EXPECT_EQ(f.grid->TextMatrix(3, 2), QStringLiteral("0,00"));
    EXPECT_EQ(f.grid->TextMatrix(1, 7), QString()); // the one-number ambetto starts empty
    EXPECT_EQ(f.grid->TextMatrix(1, 2), QString());
    // A grey cell opens no editor.
    f.modificaCella(1, 2);
    EXPECT_FALSE(f.txtEuro2->isVisible());
    // 1.00 on Ambo and 0.50 on Terno for three numbers: 1.50, stored.
    digita(f, 3, 2, QStringLiteral("1"));
    digita(f, 3, 3, QStringLiteral("0,5"));
    EXPECT_EQ(f.grid->TextMatrix(3, 2), QStringLiteral("1,00"));
    EXPECT_EQ(f.grid->TextMatrix(3, 8), QStringLiteral("1,50"));
    // 0.30 on two numbers and 200.50 on seven: only the smaller size is reported.
    digita(f, 2, 1, QStringLiteral("0,3"));
    digita(f, 7, 6, QStringLiteral("200,5"));
    EXPECT_FALSE(f.ok());
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_EQ(messaggi.last(), QStringLiteral("La posta di gioco totale della schedina con numero di numeri 2 non è "
                                              "arrotondata a 0,5 euro. Modificare gli importi."));
    EXPECT_EQ(Principale::Posta(2, 3), 0);
    digita(f, 2, 1, QStringLiteral("0"));
    EXPECT_FALSE(f.ok());
    EXPECT_EQ(messaggi.last(), QStringLiteral("La posta di gioco totale della schedina con numero di numeri 7 supera "
                                              "l'importo massimo di 200 euro. Modificare gli importi."));
    digita(f, 7, 6, QStringLiteral("200"));
    EXPECT_TRUE(f.ok());
    EXPECT_TRUE(f.risposta);
    EXPECT_EQ(Principale::Posta(2, 3), E);
    EXPECT_EQ(Principale::Posta(3, 3), E / 2);
    EXPECT_EQ(Principale::Posta(6, 7), 200 * E);
    // The settings hold them: a new window shows them.
    Principale::Poste() = {};
    frmPoste g;
    EXPECT_EQ(g.grid->TextMatrix(7, 6), QStringLiteral("200,00"));
    if (Fotografie::richieste()) {
        g.resize(760, 420);
        g.show();
        QCoreApplication::processEvents();
        Fotografie::salva(g.grab(), QStringLiteral("giocate_poste.png"));
    }
}

TEST_F(Progressioni, StakesEditorSelectorAndReset)
{
    frmPoste f;
    f.show();
    // The selector of two numbers: the rows it cannot play are off, its totals go to the row.
    Modali::allaProssima<frmSelPoste>([](frmSelPoste *s) {
        EXPECT_TRUE(s->windowTitle().endsWith(QStringLiteral(" - Schedine con 2 numeri")));
        EXPECT_FALSE(s->cmdValore[13 * 2]->isEnabled()); // terno
        EXPECT_TRUE(s->cmdValore[78]->isEnabled());      // ambetto
        s->setvalori(2 * E, 2);
        s->setvalori(E / 2, 7);
        s->conferma();
    });
    f.CmdMoney[1]->click();
    EXPECT_EQ(f.grid->TextMatrix(2, 2), QStringLiteral("2,00"));
    EXPECT_EQ(f.grid->TextMatrix(2, 7), QStringLiteral("0,50"));
    EXPECT_EQ(f.grid->TextMatrix(2, 8), QStringLiteral("2,50"));
    // "Azzera" then "Ok": every stake 0, the one-number ambetto shown and stored as 0.
    Principale::ImpostaPosta(7, 1, 5 * E);
    f.azzera();
    EXPECT_EQ(f.grid->TextMatrix(1, 7), QStringLiteral("0,00"));
    EXPECT_TRUE(f.ok());
    EXPECT_EQ(Principale::Posta(7, 1), 0);
}

TEST_F(Progressioni, StakesFileOpenedAndSaved)
{
    Principale::ImpostaPosta(2, 2, E);
    Principale::ScriviPoste();
    frmPoste f;
    f.show();
    // An edit not confirmed does not reach the file.
    digita(f, 2, 2, QStringLiteral("3"));
    rispostaDialogo() = m_dati.file(QStringLiteral("prova.pos"));
    ASSERT_TRUE(f.salva());
    QByteArray scritto;
    ASSERT_TRUE(SafeFile::load(rispostaDialogo(), &scritto));
    EXPECT_EQ(scritto, FilePoste::scrivi(Principale::Poste()));
    EXPECT_EQ(scritto.split('\n').at(8), QByteArray("1\r")); // ambo of two numbers

    // Open: the grid takes the file, nothing is stored before "Ok"; "Annulla" leaves it so.
    Principale::TabellaPoste altra{};
    altra[std::size_t((3 - 1) + (4 - 1) * 7)] = 2 * E;
    ASSERT_TRUE(SafeFile::save(m_dati.file(QStringLiteral("altra.pos")), FilePoste::scrivi(altra)));
    rispostaDialogo() = m_dati.file(QStringLiteral("altra.pos"));
    ASSERT_TRUE(f.apri());
    EXPECT_EQ(f.grid->TextMatrix(4, 3), QStringLiteral("2,00"));
    EXPECT_EQ(f.grid->TextMatrix(2, 2), QStringLiteral("0,00"));
    EXPECT_EQ(Principale::Posta(2, 2), E);
    f.CmdOkAnnulla[0]->Click();
    EXPECT_FALSE(f.risposta);
    Principale::LeggiPoste();
    EXPECT_EQ(Principale::Posta(2, 2), E);
    EXPECT_EQ(Principale::Posta(3, 4), 0);

    // A damaged file: refused with a message, the grid as it was.
    frmPoste g;
    g.show();
    ASSERT_TRUE(SafeFile::save(m_dati.file(QStringLiteral("rotto.pos")), QByteArray("1\r\n2\r\n")));
    rispostaDialogo() = m_dati.file(QStringLiteral("rotto.pos"));
    messaggi.clear();
    EXPECT_FALSE(g.apri());
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi.last().contains(QStringLiteral("70 poste")));
    EXPECT_EQ(g.grid->TextMatrix(2, 2), QStringLiteral("1,00"));
    // Saved then opened: the same grid.
    rispostaDialogo() = m_dati.file(QStringLiteral("prova.pos"));
    ASSERT_TRUE(g.apri());
    for (int n = 1; n <= 10; ++n)
        for (int s = 1; s <= 7; ++s)
            if (Principale::CellaPosteValida(s, n)) {
                EXPECT_EQ(g.grid->TextMatrix(n, s), Principale::FormatoValuta(Principale::Posta(s, n))) << n << " " << s;
            }
    EXPECT_EQ(g.grid->TextMatrix(2, 2), QStringLiteral("1,00"));
}

TEST_F(Progressioni, ProgressionsWindowRunsSavesAndOpens)
{
    progress f;
    f.show();
    EXPECT_TRUE(f.windowTitle().startsWith(QStringLiteral("Progressioni Lotto Italiano - [")));
    EXPECT_FALSE(f.btnprog[1]->isEnabled());
    EXPECT_EQ(f.Combo4->currentText(), QStringLiteral("Ambo"));
    // The defaults: 1.00 a draw, profit 230 - i.
    f.btnprog[2]->Click();
    ASSERT_EQ(f.grid->Rows(), 11);
    EXPECT_EQ(f.grid->TextMatrix(0, 1), QStringLiteral("Posta [€]"));
    EXPECT_EQ(f.grid->TextMatrix(1, 1), QStringLiteral("1,00"));
    EXPECT_EQ(f.grid->TextMatrix(10, 2), QStringLiteral("10,00"));
    EXPECT_EQ(f.grid->TextMatrix(10, 4), QStringLiteral("220,00"));
    EXPECT_EQ(f.grid->TextMatrix(10, 5), QStringLiteral("2.200,00 %"));
    EXPECT_TRUE(f.grid->Tag().startsWith(QStringLiteral("Progressione di gioco Lotto Italiano\r\nPosta iniziale: 1,00")));
    EXPECT_EQ(f.grid->Tag().count(QStringLiteral("\r\n")), 10);
    EXPECT_TRUE(f.btnprog[1]->isEnabled());

    // Ambata on one number with the amount goal alone, a description with a quote, 12,5 %.
    f.UpDown4->setValue(1);
    f.Combo4->setCurrentIndex(0);
    f.chkutileminperc->setChecked(false);
    EXPECT_FALSE(f.Text1->isEnabled());
    f.Text2->setText(QStringLiteral("prova \"uno\""));
    ASSERT_TRUE(f.CalcolaProgressione());
    EXPECT_EQ(f.grid->TextMatrix(1, 1), QStringLiteral("11,00"));
    EXPECT_EQ(f.grid->TextMatrix(2, 1), QStringLiteral("12,00"));
    EXPECT_EQ(f.grid->TextMatrix(3, 1), QStringLiteral("13,50"));
    EXPECT_EQ(f.grid->TextMatrix(3, 4), QStringLiteral("103,00"));
    rispostaDialogo() = m_dati.file(QStringLiteral("ambata.pgs"));
    ASSERT_TRUE(f.SalvaProgressione());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Progressioni Lotto Italiano - <") + rispostaDialogo() + QLatin1Char('>'));
    QByteArray scritto;
    ASSERT_TRUE(SafeFile::load(rispostaDialogo(), &scritto));
    EXPECT_TRUE(scritto.contains("\"prova 'uno'\"\r\n\"11,00\"\r\n\"12,00\"\r\n\"13,50\"\r\n"));

    // Opened in a new window: the same grid; the percentage 12,5 is read as 12.5.
    progress g;
    g.show();
    rispostaDialogo() = m_dati.file(QStringLiteral("ambata.pgs"));
    ASSERT_TRUE(g.ApriProgressione());
    ASSERT_EQ(g.grid->Rows(), f.grid->Rows());
    for (int r = 0; r < f.grid->Rows(); ++r)
        for (int c = 0; c < 7; ++c)
            EXPECT_EQ(g.grid->TextMatrix(r, c), f.grid->TextMatrix(r, c));
    EXPECT_EQ(g.Text2->text(), QStringLiteral("prova 'uno'"));
    EXPECT_FALSE(g.chkutileminperc->isChecked());
    EXPECT_TRUE(g.Text1->text().isEmpty());

    // A damaged file changes nothing.
    ASSERT_TRUE(SafeFile::save(m_dati.file(QStringLiteral("rotto.pgs")), scritto.left(scritto.size() - 9)));
    rispostaDialogo() = m_dati.file(QStringLiteral("rotto.pgs"));
    messaggi.clear();
    g.UpDown4->setValue(5);
    EXPECT_FALSE(g.ApriProgressione());
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_EQ(g.UpDown4->value(), 5);
    EXPECT_EQ(g.grid->TextMatrix(3, 1), QStringLiteral("13,50"));

    // A refusal keeps the shown results.
    g.Text1->setEnabled(true);
    g.chkutileminperc->setChecked(true);
    g.Text1->setText(QStringLiteral("12,5"));
    g.UpDown4->setValue(1);
    g.Combo4->setCurrentIndex(1);
    messaggi.clear();
    EXPECT_FALSE(g.CalcolaProgressione());
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_EQ(messaggi.last(), QStringLiteral("Il guadagno minimo percentuale richiesto non è compatibile con i valori "
                                              "'sorte' e 'numero numeri' impostati, o con l'eventuale giocata a 'tutte'."));
    EXPECT_EQ(g.grid->TextMatrix(3, 1), QStringLiteral("13,50"));
    EXPECT_EQ(g.parametri().utileMinimoPerc, 12.5);

    // The counters: the recovery stays below the draws.
    g.UpDown2->setValue(5);
    g.UpDown3->setValue(5);
    EXPECT_EQ(g.UpDown2->value(), 6);
    g.UpDown2->setValue(3);
    EXPECT_EQ(g.UpDown3->value(), 2);
    g.chktutte->setChecked(true);
    EXPECT_FALSE(g.UpDown6->isEnabled());
    EXPECT_EQ(g.parametri().numeroRuote, ::Progressioni::kTutteLeRuote);

    if (Fotografie::richieste()) {
        f.resize(1100, 560);
        QCoreApplication::processEvents();
        Fotografie::salva(f.grab(), QStringLiteral("giocate_progressioni_tabella.png"));
        f.SSTab1->setCurrentIndex(1);
        QCoreApplication::processEvents();
        Fotografie::salva(f.grab(), QStringLiteral("giocate_progressioni_grafico.png"));
    }
}

TEST_F(Progressioni, OpenedFromMenuPaletteAndSystemsWindows)
{
    kvmain w;
    w.resize(1200, 800);
    InstallaPalette(w);
    w.show();
    QAction *a = w.voce(QStringLiteral("mnufunzioni(8)"));
    ASSERT_TRUE(a && a->isEnabled());
    a->trigger();
    ASSERT_EQ(w.area()->subWindowList().size(), 1);
    EXPECT_TRUE(qobject_cast<progress *>(w.area()->subWindowList().last()->widget()));
    w.pulsanteToolbar(QStringLiteral("economia"))->click();
    PaletteStrumenti *p = PaletteAperta(w, TabellePalette::Tipo::Economia);
    ASSERT_TRUE(p);
    QToolButton *pr = p->pulsante(QStringLiteral("progressioni"));
    ASSERT_TRUE(pr && pr->isEnabled());
    pr->click();
    EXPECT_EQ(w.area()->subWindowList().size(), 2);
    QToolButton *po = p->pulsante(QStringLiteral("poste"));
    ASSERT_TRUE(po && po->isEnabled());
    bool vista = false;
    Modali::allaProssima<frmPoste>([&vista](frmPoste *f) {
        vista = true;
        f->CmdOkAnnulla[1]->Click();
    });
    po->click();
    EXPECT_TRUE(vista);
    // The systems windows' stakes button: the answer of the editor.
    ASSERT_TRUE(frmSpoglio::editorPoste());
    Modali::allaProssima<frmPoste>([](frmPoste *f) { f->CmdOkAnnulla[0]->Click(); });
    EXPECT_FALSE(frmSpoglio::editorPoste()(&w, {}));
    // The check of a system against a draw paints the rows of its ticket sizes.
    Modali::allaProssima<frmPoste>([](frmPoste *f) {
        f->grid->setRow(3);
        f->grid->setCol(2);
        EXPECT_EQ(f->grid->CellBackColor(), Vb::RGB(255, 255, 200));
        f->grid->setRow(4);
        EXPECT_NE(f->grid->CellBackColor(), Vb::RGB(255, 255, 200));
        f->ok();
    });
    EXPECT_TRUE(frmSpoglio::editorPoste()(&w, {3, 5}));
}

// Files longer than the largest of their format, opened by "Apri" of the stakes editor and of
// the progressions window: refused before they are read, one message naming the file and the
// limit, nothing changed. The files are sparse: large, yet they take no room.
TEST_F(Progressioni, FilesLongerThanTheirFormatAreRefusedUnread)
{
    ::Progressioni::Parametri p;
    p.estrazioniGioco = 3;
    const QByteArray pgs = FileProgressione::scrivi({p, QStringLiteral("d"), {E, E, E}});
    const QByteArray pos = FilePoste::scrivi(Principale::TabellaPoste{});
    const struct
    {
        const char *nome;
        const QByteArray &inizio;
        qint64 lunghezza;
        const char *limite;
    } casi[] = {
        {"grande.pos", pos, FilePoste::kMassimoByte + 1, "4.096 byte"},
        {"enorme.pos", pos, qint64(1) << 30, "4.096 byte"},
        {"grande.pgs", pgs, ProgressioneFile::kMassimoByte + 1, "131.072 byte"},
        {"enorme.pgs", pgs, qint64(3) << 29, "131.072 byte"},
    };
    frmPoste poste;
    poste.show();
    progress progressioni;
    progressioni.show();
    progressioni.UpDown4->setValue(5);
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        const QString file = m_dati.file(QString::fromLatin1(c.nome));
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.inizio);
            ASSERT_TRUE(f.resize(c.lunghezza));
        }
        rispostaDialogo() = file;
        messaggi.clear();
        EXPECT_FALSE(file.endsWith(QLatin1String(".pos")) ? poste.apri() : progressioni.ApriProgressione());
        ASSERT_EQ(messaggi.size(), 1);
        EXPECT_TRUE(messaggi.last().contains(file)) << messaggi.last().toStdString();
        EXPECT_TRUE(messaggi.last().contains(QString::fromLatin1(c.limite))) << messaggi.last().toStdString();
    }
    EXPECT_EQ(poste.grid->TextMatrix(2, 2), QStringLiteral("0,00"));
    EXPECT_EQ(progressioni.UpDown4->value(), 5);
}

} // namespace progressioni_test
