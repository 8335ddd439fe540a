// The forecasts container driven offscreen on the real archives: forecasts added by the new
// forecast dialog, by text and by a drop (a repeated one asked about, the container's own
// ignored), edited, sorted, copied, deleted; the statistics as the core computes them; the
// predictions file saved and opened, a damaged one refused; the unsaved-changes question;
// the convergences table, the verification script in a script editor; opened from its menu
// item and its toolbar button; pictures.
#include "engine/stats/tables/archivireali.h"
#include "support/allamodale.h"
#include "support/fotografie.h"
#include "support/tempdatafolder.h"

#include <common/ctlnumsel.h>
#include <common/frminput.h>
#include <common/frmmultitab.h>
#include <common/selezruote.h>
#include <core/avvio.h>
#include <core/avvisi.h>
#include <core/modcvdialog.h>
#include <platform/flexgrid.h>
#include <platform/safefile.h>
#include <plays/frmnewprono.h>
#include <plays/frmpronostici.h>
#include <script/frmquillex.h>
#include <shell/kvmain.h>
#include <common/frmsistop.h>
#include <common/tabesp.h>
#include <common/listaspunte.h>
#include <systems/cl_sistema.h>
#include <systems/frmgestsist.h>
#include <controls/vqbuttons_h.h>
#include <usertables/clformazione.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace contenitore_test {

QString &rispostaFile()
{
    static QString r;
    return r;
}
QString rispondi(const QString &, const QString &) { return rispostaFile(); }

void premi(const char *pulsante)
{
    Modali::allaProssima([pulsante](QWidget *box) {
        if (auto *b = box->findChild<QPushButton *>(QLatin1String(pulsante)))
            b->click();
    });
}

class Contenitore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        REQUIRE_SHARED_DATA("superenalotto.txt");
        Avvio::PreparaStatoComune(m_dati.path());
        ArchiviReali::installati();
        m_avvisi = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
        modCvDialog::ImpostaRispostaDialoghi(&rispondi);
    }
    void TearDown() override
    {
        modCvDialog::ImpostaRispostaDialoghi(nullptr);
        Avvisi::imposta(m_avvisi);
        ArchiviReali::disinstalla();
    }
    TempDataFolder m_dati;
    QStringList messaggi;
    Avvisi::Gestore m_avvisi;
};

TEST_F(Contenitore, ForecastsAddedEditedSortedSavedAndOpened)
{
    frmPronostici f;
    f.resize(900, 420);
    f.show();
    EXPECT_EQ(f.Caption(), QStringLiteral("Contenitore Pronostici - <non salvato>"));
    EXPECT_FALSE(f.azione(QStringLiteral("save"))->isEnabled());
    EXPECT_FALSE(f.azione(QStringLiteral("conv"))->isEnabled());
    EXPECT_EQ(f.grid->Rows(), 1);

    // The new forecast dialog: 05 23 47 on Bari and the Nazionale, ambo.
    Modali::allaProssima<frmnewprono>([](frmnewprono *d) {
        d->ctlNumSel1->setNumsbyStr(QStringLiteral("05.23.47"));
        d->SelezRuote1->setSelected(0, true);
        d->SelezRuote1->setSelected(10, true);
        EXPECT_EQ(d->Combo1->currentText(), QStringLiteral("Ambo"));
        d->ok();
    });
    ASSERT_TRUE(f.aggiungi());
    ASSERT_EQ(f.grid->Rows(), 2);
    EXPECT_EQ(f.grid->TextMatrix(1, 0), QStringLiteral("05.23.47"));
    EXPECT_EQ(f.grid->TextMatrix(1, 1), QStringLiteral("Ba.Nz"));
    EXPECT_TRUE(f.modificato);
    // The same again: refused with its message.
    Modali::allaProssima<frmnewprono>([](frmnewprono *d) {
        d->ctlNumSel1->setNumsbyStr(QStringLiteral("05.23.47"));
        d->SelezRuote1->setSelected(0, true);
        d->SelezRuote1->setSelected(10, true);
        d->ok();
    });
    EXPECT_FALSE(f.aggiungi());
    ASSERT_FALSE(messaggi.isEmpty());
    EXPECT_EQ(messaggi.last(), QStringLiteral("Pronostico già esistente nel contenitore."));

    f.aggiungiTesti({QStringLiteral("11.22\tTu\tAmbo"), QStringLiteral("01.02.03.04.05.06\tSUP\t3"),
                     QStringLiteral("90\tNa\t3ED"), QStringLiteral("05.40\tCa\tAmbo"), QStringLiteral("05.12\tCa\tAmbetto")});
    f.aggiornaRits();
    ASSERT_EQ(f.grid->Rows(), 7);
    // Each row's statistics as the formation statistics give them.
    for (int r = 1; r < f.grid->Rows(); ++r) {
        clFormazione x;
        const Pronostici::Statistica s = Pronostici::Calcola(x, f.lista()[std::size_t(r - 1)], false);
        EXPECT_EQ(f.grid->TextMatrix(r, 3), QString::number(s.ritardo)) << r;
        EXPECT_EQ(f.grid->TextMatrix(r, 5), QString::number(s.frequenza)) << r;
    }
    const QString senzaJolly = f.grid->TextMatrix(3, 5);
    f.chkjolly->setChecked(true);
    EXPECT_NE(f.grid->TextMatrix(3, 5), senzaJolly);
    f.chkjolly->setChecked(false);

    // Sorting by "Rit": descending first, then ascending.
    f.ordina(3);
    for (int r = 2; r < f.grid->Rows(); ++r)
        EXPECT_GE(f.grid->TextMatrix(r - 1, 3).toInt(), f.grid->TextMatrix(r, 3).toInt());
    f.ordina(3);
    for (int r = 2; r < f.grid->Rows(); ++r)
        EXPECT_LE(f.grid->TextMatrix(r - 1, 3).toInt(), f.grid->TextMatrix(r, 3).toInt());

    // Copy of the current forecast.
    f.grid->setRow(1);
    f.copia();
    const Pronostici::Pronostico &primo = f.lista()[0];
    EXPECT_EQ(QApplication::clipboard()->text(), primo.numeri + QStringLiteral(" su ") + primo.ruote + QStringLiteral(" sorte ") + primo.sorte);

    // A repeated drop asks; "No" leaves the list; the container's own drag is ignored.
    const int prima = f.grid->Rows();
    premi("pulsante7");
    EXPECT_FALSE(f.rilascia(QStringLiteral("11.22\tTu\tAmbo")));
    EXPECT_EQ(f.grid->Rows(), prima);
    QMimeData proprio;
    proprio.setText(f.testoTrascinato(1));
    proprio.setData(frmPronostici::tipoTrascinamento(), QByteArray::number(quintptr(&f)));
    EXPECT_FALSE(f.rilasciaDati(proprio));
    EXPECT_EQ(f.grid->Rows(), prima);
    QMimeData altro;
    altro.setText(QStringLiteral("33.44\tRo\tAmbo"));
    EXPECT_TRUE(f.rilasciaDati(altro));
    ASSERT_EQ(f.grid->Rows(), prima + 1);
    EXPECT_EQ(f.grid->TextMatrix(prima, 0), QStringLiteral("33.44"));

    // Edit of a forecast: the dialog opens on it.
    f.grid->setRow(prima);
    Modali::allaProssima<frmnewprono>([](frmnewprono *d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Edita Pronostico"));
        EXPECT_EQ(d->ctlNumSel1->getStrNums(), QStringLiteral("33.44"));
        EXPECT_TRUE(d->SelezRuote1->Selected(7));
        d->Combo1->setCurrentIndex(0);
        d->ok();
    });
    ASSERT_TRUE(f.modifica());
    EXPECT_EQ(f.grid->TextMatrix(prima, 2), QStringLiteral("Ambata"));

    // A note with a comma and a quote: kept whole by the file below.
    f.grid->setRow(1);
    f.grid->setRowSel(1);
    Modali::allaProssima<frminput>([](frminput *d) {
        EXPECT_TRUE(d->Label1->text().startsWith(QStringLiteral("Commento alla formazione")));
        d->Text1->setText(QStringLiteral("da giocare, \"subito\""));
        d->conferma();
    });
    ASSERT_TRUE(f.nota());
    EXPECT_EQ(f.grid->TextMatrix(1, 7), QStringLiteral("da giocare, \"subito\""));

    if (Fotografie::richieste()) {
        QCoreApplication::processEvents();
        Fotografie::salva(f.grab(), QStringLiteral("giocate_contenitore.png"));
    }

    // Saved, then opened in a new container: the same forecasts and notes.
    rispostaFile() = m_dati.file(QStringLiteral("prova.Cvc"));
    ASSERT_TRUE(f.salva());
    EXPECT_FALSE(f.modificato);
    EXPECT_EQ(f.Caption(), QStringLiteral("Contenitore Pronostici - <") + rispostaFile() + QLatin1Char('>'));
    frmPronostici g;
    ASSERT_TRUE(g.apri(rispostaFile()));
    ASSERT_EQ(g.lista().size(), f.lista().size());
    for (int r = 0; r < f.grid->Rows(); ++r)
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(g.grid->TextMatrix(r, c), QString(f.grid->TextMatrix(r, c)).replace(QLatin1Char('"'), QLatin1Char('\''))) << r << " " << c;
    EXPECT_EQ(g.grid->TextMatrix(1, 7), QStringLiteral("da giocare, 'subito'"));
    // A damaged file: refused, the list kept.
    ASSERT_TRUE(SafeFile::save(m_dati.file(QStringLiteral("rotto.kvc")), QByteArray("\"05\",\"Ba\"\r\n")));
    EXPECT_FALSE(g.apri(m_dati.file(QStringLiteral("rotto.kvc"))));
    EXPECT_EQ(g.lista().size(), f.lista().size());
    // A file longer than the largest read is refused unread, the message naming it and the
    // limit; and one cut at a line end is told by its end line. (Sparse: large, no room.)
    QByteArray salvato;
    ASSERT_TRUE(SafeFile::load(rispostaFile(), &salvato));
    const QString enorme = m_dati.file(QStringLiteral("enorme.kvc"));
    {
        QFile e(enorme);
        ASSERT_TRUE(e.open(QIODevice::WriteOnly));
        e.write(salvato);
        ASSERT_TRUE(e.resize(qint64(3) << 29));
    }
    const QString tagliato = m_dati.file(QStringLiteral("tagliato.kvc"));
    ASSERT_TRUE(SafeFile::save(tagliato, salvato.left(salvato.indexOf("\r\n") + 2)
                                             + salvato.mid(salvato.lastIndexOf("\"FINE\""))));
    for (const QString &file : {enorme, tagliato}) {
        messaggi.clear();
        EXPECT_FALSE(g.apri(file));
        EXPECT_EQ(g.lista().size(), f.lista().size());
        ASSERT_EQ(messaggi.size(), 1);
        EXPECT_TRUE(messaggi.last().contains(file)) << messaggi.last().toStdString();
        EXPECT_EQ(messaggi.last().contains(QStringLiteral("16.777.216 byte")), file == enorme)
            << messaggi.last().toStdString();
    }

    // Delete after its question; "new" with unsaved changes asks, "No" empties the list.
    g.grid->setRow(1);
    premi("pulsante6");
    g.cancella();
    EXPECT_EQ(g.lista().size(), f.lista().size() - 1);
    EXPECT_TRUE(g.modificato);
    premi("pulsante7");
    EXPECT_TRUE(g.nuovo());
    EXPECT_TRUE(g.lista().empty());
    EXPECT_EQ(g.Caption(), QStringLiteral("Contenitore Pronostici - <non salvato>"));
}

TEST_F(Contenitore, ConvergencesScriptAndOpening)
{
    kvmain w;
    w.resize(1200, 800);
    w.show();
    QAction *a = w.voce(QStringLiteral("mnufunzioni(14)"));
    ASSERT_TRUE(a && a->isEnabled());
    a->trigger();
    ASSERT_EQ(w.area()->subWindowList().size(), 1);
    auto *f = qobject_cast<frmPronostici *>(w.area()->subWindowList().last()->widget());
    ASSERT_TRUE(f);
    w.pulsanteToolbar(QStringLiteral("contenitore"))->click();
    EXPECT_EQ(w.area()->subWindowList().size(), 2);

    f->aggiungiTesti({QStringLiteral("05.12\tBa.Ca\tAmbo"), QStringLiteral("05.40\tCa\tAmbo"),
                      QStringLiteral("04.05\tVCA\t3")});
    f->aggiornaRits();
    f->grid->setRow(1);
    f->aggiornaPulsanti();
    frmMultiTab *c = f->convergenze();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Tag, QStringLiteral("convergenze"));
    ASSERT_EQ(c->grid(0)->Rows(), 2);
    EXPECT_EQ(c->grid(0)->TextMatrix(1, 0), QStringLiteral("5"));
    EXPECT_EQ(c->grid(0)->TextMatrix(1, 1), QStringLiteral("Ca"));
    EXPECT_EQ(c->grid(0)->TextMatrix(1, 2), QStringLiteral("2  volte"));
    if (Fotografie::richieste()) {
        QCoreApplication::processEvents();
        Fotografie::salva(c->grab(), QStringLiteral("giocate_convergenze.png"));
    }

    // The script of the first forecast, in a new script editor.
    EXPECT_TRUE(f->azione(QStringLiteral("quillex"))->isEnabled());
    const int finestre = w.area()->subWindowList().size();
    ASSERT_TRUE(f->script());
    QPlainTextEdit *testo = nullptr;
    for (QWidget *t : QApplication::topLevelWidgets())
        if (auto *q = qobject_cast<frmQuillex *>(t))
            testo = q->findChild<QPlainTextEdit *>(QStringLiteral("text1"));
    for (QMdiSubWindow *s : w.area()->subWindowList())
        if (auto *q = qobject_cast<frmQuillex *>(s->widget()))
            testo = q->findChild<QPlainTextEdit *>(QStringLiteral("text1"));
    ASSERT_TRUE(testo);
    EXPECT_TRUE(testo->toPlainText().contains(QStringLiteral("numeri(1) = 5"))) << testo->toPlainText().toStdString();
    // (the editor sets the constants' case)
    EXPECT_TRUE(testo->toPlainText().contains(QStringLiteral("ruote(2) = Ca_"), Qt::CaseInsensitive));
    (void)finestre;
    // A forecast of another game has no script.
    f->grid->setRow(3);
    f->aggiornaPulsanti();
    EXPECT_FALSE(f->azione(QStringLiteral("quillex"))->isEnabled());
    EXPECT_FALSE(f->script());
    f->modificato = false;
}

TEST_F(Contenitore, SystemSeriesGoToANewContainer)
{
    kvmain w;
    w.resize(1200, 800);
    w.show();
    frmGestSist g;
    auto s = std::make_unique<cl_sistema>();
    for (const char *t : {"01.02.03", "04.05.06", "01.07.08"})
        s->addFormazioneSil(QString::fromLatin1(t), false);
    s->ricalcola();
    g.SistSet(std::move(s));
    g.aggiornaStati();
    ASSERT_TRUE(g.CmdEsporta[2]->isEnabled());
    // The Lotto, the sorte Ambo, Bari and Napoli.
    Modali::inOrdine<QWidget>({[](QWidget *d) {
                                   auto *o = qobject_cast<frmSistOp *>(d);
                                   ASSERT_TRUE(o);
                                   o->Combo1->setCurrentIndex(0);
                                   o->conferma();
                               },
                               [](QWidget *d) {
                                   auto *o = qobject_cast<frmSistOp *>(d);
                                   ASSERT_TRUE(o);
                                   EXPECT_TRUE(o->Label1->text().startsWith(QStringLiteral("Il sistema contiene formazioni di 3 numeri.")));
                                   o->Combo1->setCurrentIndex(1);
                                   o->conferma();
                               },
                               [](QWidget *d) {
                                   auto *t = qobject_cast<tabesp *>(d);
                                   ASSERT_TRUE(t);
                                   for (int r = 0; r < 11; ++r)
                                       t->List1->setSelected(r, r == 0 || r == 5);
                                   t->conferma();
                               }});
    g.CmdEsporta[2]->Click();
    ASSERT_EQ(w.area()->subWindowList().size(), 1);
    auto *f = qobject_cast<frmPronostici *>(w.area()->subWindowList().last()->widget());
    ASSERT_TRUE(f);
    ASSERT_EQ(f->lista().size(), 3u);
    EXPECT_EQ(Pronostici::Testo(f->lista()[1]), QStringLiteral("04.05.06\tBa.Na\tAmbo"));
    EXPECT_TRUE(f->modificato);
    EXPECT_EQ(f->lista()[0].stat.stato, Pronostici::Statistica::Calcolata);
    f->modificato = false;
}

} // namespace contenitore_test
