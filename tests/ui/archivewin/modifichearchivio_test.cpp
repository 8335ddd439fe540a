// The archive windows' commands that change draws, on small archives in a fresh data folder:
// the other games' window corrects, inserts, deletes and moves a draw from the popup of a
// draw row and from the keys; the Lotto window inserts, deletes, moves and exchanges from its
// toolbar. Each change is in the file exactly as expected, reads back the same and is shown
// by the window at its place.
#include <archivewin/archivio2.h>
#include <archivewin/irish.h>
#include <archivewin/aprifinestrearchivio.h>
#include <shell/kvmain.h>

#include <archives/avvioarchivi.h>
#include <archives/cl_00_archivioita.h>
#include <archives/cl_01superenalotto.h>
#include <archives/cl_04_vca.h>
#include <archives/dialoghiarchivio.h>
#include <archives/formatoarchivi.h>
#include <archives/inserimento.h>
#include <archives/irishnew.h>
#include <core/avvisi.h>
#include <core/modlanguage.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <platform/safefile.h>
#include <platform/vbnumerics.h>

#include "support/qtprinters.h"
#include "support/dialoghiprova.h"
#include "support/fotografie.h"
#include "support/tempdatafolder.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <controls/vqbuttons_h.h>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <functional>
#include <memory>

using namespace DialoghiArchivio;
using FormatoArchivi::DatiArchivio;

namespace modifichearchivio_test {

using namespace ArchiviProva;

// The archive with its draws in a new order: ordine[i] = the old draw now at place i.
DatiArchivio riordinato(int gioco, const DatiArchivio &d, const std::vector<int> &ordine)
{
    const int n = int(ordine.size());
    DatiArchivio r;
    r.estratti = FormatoArchivi::matriceVuota(gioco, n);
    r.date.assign(std::size_t(n) + 1, 0.0);
    if (gioco == 1)
        r.quote.assign(std::size_t(n) + 1, {});
    r.revisione = d.revisione;
    for (int i = 1; i <= n; ++i) {
        const int da = ordine[std::size_t(i - 1)];
        std::copy_n(d.estratti.riga(da), d.estratti.larghezza(), r.estratti.riga(i));
        r.date[std::size_t(i)] = d.date[std::size_t(da)];
        if (gioco == 1)
            r.quote[std::size_t(i)] = d.quote[std::size_t(da)];
    }
    return r;
}

void foto(QWidget &w, const QString &nome)
{
    QApplication::processEvents();
    Fotografie::salva(w.grab(), QStringLiteral("awin_") + nome + QStringLiteral(".png"));
}

QAction *voce(QMenu *m, const QString &inizio)
{
    for (QAction *a : m->actions())
        if (a->text().startsWith(inizio))
            return a;
    return nullptr;
}

// A key pressed on the draws grid of the window, as the user does with the window active.
void tasto(irish &w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QApplication::setActiveWindow(&w);
    w.grid->setFocus();
    QTest::keyClick(w.grid, k, m);
}

class ComandiArchivio : public DialoghiProva
{
protected:
    void scriviArchivi() override
    {
        modLanguage::ImpostaFileLingua(m_dati.file(QStringLiteral("lang.ita")));
        for (int g : kGiochi) {
            originali[g] = archivio(g, g == 0 ? 8 : 6);
            ASSERT_TRUE(SafeFile::save(file(g), FormatoArchivi::codifica(g, originali[g])));
        }
    }
    // The file holds exactly the expected draws and the archive in memory.
    void nelFile(int g, const DatiArchivio &atteso)
    {
        EXPECT_EQ(byte(g), FormatoArchivi::codifica(g, atteso)) << "game " << g;
        coerente(arc(g));
    }

    std::map<int, DatiArchivio> originali;
};

TEST_F(ComandiArchivio, OtherGamesWindowEditsInsertsDeletesAndMovesADraw)
{
    irish w;
    w.resize(1250, 560);
    w.setGioco(1);
    w.show();
    cl_archivio &a = arc(1);
    ASSERT_EQ(a.NumeroEstrazioni, 6);
    using C = irish::Comando;

    // The popup of draw 3: every command offered; on the first and the last draw the move
    // that would leave the archive is off.
    std::unique_ptr<QMenu> m(w.menuEstrazione(3));
    for (const char *t : {"Modifica estrazione", "Inserisci un'estrazione dopo questa", "Cancella estrazione",
                          "Sposta su", "Sposta giù", "Menu Tabella"})
        ASSERT_NE(voce(m.get(), QString::fromUtf8(t)), nullptr) << t;
    EXPECT_TRUE(voce(m.get(), QStringLiteral("Sposta su"))->isEnabled());
    EXPECT_EQ(w.estrazioneCorrente(), 3) << "the row of the popup becomes current";
    m.reset(w.menuEstrazione(1));
    EXPECT_FALSE(voce(m.get(), QStringLiteral("Sposta su"))->isEnabled());
    EXPECT_TRUE(voce(m.get(), QString::fromUtf8("Sposta giù"))->isEnabled());
    m.reset(w.menuEstrazione(6));
    EXPECT_FALSE(voce(m.get(), QString::fromUtf8("Sposta giù"))->isEnabled());
    EXPECT_FALSE(w.eseguiComando(C::SpostaSu, 1));
    EXPECT_FALSE(w.eseguiComando(C::SpostaGiu, 6));
    EXPECT_TRUE(domande.isEmpty());

    // Move draw 3 up from its popup: draws 2 and 3 exchange, prize records too.
    m.reset(w.menuEstrazione(3));
    voce(m.get(), QStringLiteral("Sposta su"))->trigger();
    ASSERT_EQ(domande.size(), 1);
    EXPECT_TRUE(domande[0].startsWith(QStringLiteral("Spostare l'estrazione 3 del 06.01.2024 retrocedendola")));
    nelFile(1, riordinato(1, originali[1], {1, 3, 2, 4, 5, 6}));
    EXPECT_EQ(w.estrazioneCorrente(), 2) << "the moved draw at its new place";
    EXPECT_EQ(w.grid->TextMatrix(2, 5).toInt(), 13);

    // Answered No: nothing changes.
    risposte = {false};
    EXPECT_FALSE(w.eseguiComando(C::SpostaGiu, 2));
    nelFile(1, riordinato(1, originali[1], {1, 3, 2, 4, 5, 6}));

    // Ctrl+Down on the current row (the draw just moved) takes it back down.
    tasto(w, Qt::Key_Down, Qt::ControlModifier);
    nelFile(1, originali[1]);
    EXPECT_EQ(w.estrazioneCorrente(), 3);

    // Correct draw 4 from its popup through the new-draw dialog.
    azioni.push_back([&](QDialog *d) {
        auto *f = static_cast<irishnew *>(d);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Modifica estrazione numero 4"));
        EXPECT_EQ(f->getNumbersOrd(1), 14);
        f->Text1->clear();
        QTest::keyClicks(f->Text1, QStringLiteral("90 1 2 3 4 5 "));
        f->comboJolly->setCurrentIndex(77);
        f->combojolly2->setCurrentIndex(66);
        QTest::mouseClick(f->CmdOk, Qt::LeftButton);
    });
    m.reset(w.menuEstrazione(4));
    voce(m.get(), QStringLiteral("Modifica estrazione"))->trigger();
    DatiArchivio atteso = originali[1];
    const int nuovi[] = {90, 1, 2, 3, 4, 5, 77, 66};
    for (int p = 1; p <= 8; ++p)
        atteso.estratti.set(4, p, std::uint8_t(nuovi[p - 1]));
    nelFile(1, atteso);
    EXPECT_EQ(w.grid->TextMatrix(4, 5), QStringLiteral("90"));
    EXPECT_EQ(w.estrazioneCorrente(), 4);

    // Insert a draw after draw 2 (Ins on the current row).
    azioni.push_back([&](QDialog *d) {
        auto *f = static_cast<irishnew *>(d);
        EXPECT_TRUE(f->windowTitle().endsWith(QStringLiteral(" - Estraz. 3"))) << f->windowTitle().toStdString();
        QTest::keyClicks(f->Text1, QStringLiteral("11 22 33 44 55 66 "));
        f->comboJolly->setCurrentIndex(7);
        f->combojolly2->setCurrentIndex(8);
        f->DTPicker1->setDate(QDate(2024, 1, 5));
        QTest::mouseClick(f->CmdOk, Qt::LeftButton);
    });
    m.reset(w.menuEstrazione(2));
    m.reset();
    tasto(w, Qt::Key_Insert);
    ASSERT_EQ(a.NumeroEstrazioni, 7);
    EXPECT_EQ(w.estrazioneCorrente(), 3);
    EXPECT_EQ(w.grid->TextMatrix(3, 5), QStringLiteral("11"));
    {
        DatiArchivio piu;
        piu.estratti = FormatoArchivi::matriceVuota(1, 7);
        piu.date.assign(8, 0.0);
        piu.quote.assign(8, {});
        piu.revisione = atteso.revisione;
        for (int i = 1, da = 1; i <= 7; ++i) {
            if (i == 3) {
                const int n[] = {11, 22, 33, 44, 55, 66, 7, 8};
                for (int p = 1; p <= 8; ++p)
                    piu.estratti.set(i, p, std::uint8_t(n[p - 1]));
                piu.date[3] = Vb::fromDate(QDate(2024, 1, 5));
                continue;
            }
            std::copy_n(atteso.estratti.riga(da), atteso.estratti.larghezza(), piu.estratti.riga(i));
            piu.date[std::size_t(i)] = atteso.date[std::size_t(da)];
            piu.quote[std::size_t(i)] = atteso.quote[std::size_t(da)];
            ++da;
        }
        atteso = piu;
    }
    nelFile(1, atteso);
    foto(w, QStringLiteral("irish_dopo_inserimento"));

    // Delete draw 1 (Del on its row): the page shows the draws left.
    m.reset(w.menuEstrazione(1));
    m.reset();
    tasto(w, Qt::Key_Delete);
    EXPECT_TRUE(domande.last().startsWith(QStringLiteral("Si desidera cancellare l'estrazione numero 1 del 02.01.2024")));
    ASSERT_EQ(a.NumeroEstrazioni, 6);
    std::vector<int> resto = {2, 3, 4, 5, 6, 7};
    nelFile(1, riordinato(1, atteso, resto));
    EXPECT_EQ(w.grid->Rows(), 7);
    EXPECT_EQ(w.grid->TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_TRUE(w.windowTitle().contains(QStringLiteral("/ 6 estrazioni")));
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('|').toStdString();

    // The main window rebinds the window by its name and game (the same call it makes after
    // every change of an archive).
    EXPECT_EQ(w.objectName(), QStringLiteral("irish"));
    EXPECT_EQ(w.property("tipogioco").toInt(), 1);
    EXPECT_TRUE(QMetaObject::invokeMethod(&w, "setGioco", Q_ARG(int, 1)));

    // The 10eLotto's draws come from the Lotto: its window offers no change.
    irish dieci;
    dieci.setGioco(2);
    dieci.show();
    EXPECT_FALSE(dieci.comandoPossibile(C::Modifica, 1));
    EXPECT_FALSE(dieci.azCancella->isEnabled());
    EXPECT_FALSE(dieci.eseguiComando(C::Cancella, 1));
    // The analytic board opens from the toolbar, the prize archive from its button.
    EXPECT_TRUE(w.azAnalitico->isEnabled());
    EXPECT_TRUE(w.CmdQuote->isVisible());
    EXPECT_TRUE(w.CmdQuote->isEnabled());
}

TEST_F(ComandiArchivio, LottoWindowDeletesMovesExchangesAndInsertsFromItsToolbar)
{
    archivio2 w;
    w.resize(1300, 640);
    w.show();
    cl_archivio &l = arc(0);
    cl_archivio &dieci = arc(2);
    ASSERT_EQ(l.NumeroEstrazioni, 8);
    ASSERT_EQ(dieci.NumeroEstrazioni, 8);
    // The editing buttons are offered; the save and change-date ones are not.
    for (QAction *a : {w.azInserisci, w.azCancella, w.azSposta, w.azScambia})
        EXPECT_TRUE(a->isVisible()) << a->text().toStdString();
    EXPECT_FALSE(w.azSalva->isVisible());
    EXPECT_FALSE(w.azCambiaData->isVisible());
    foto(w, QStringLiteral("lotto_comandi"));

    // Delete the shown draw 5.
    ASSERT_TRUE(w.vaiANumero(5));
    w.azCancella->trigger();
    EXPECT_TRUE(domande.last().contains(QStringLiteral("  -  n.5 dall'archivio ?")));
    ASSERT_EQ(l.NumeroEstrazioni, 7);
    std::vector<int> ordine = {1, 2, 3, 4, 6, 7, 8};
    nelFile(0, riordinato(0, originali[0], ordine));
    EXPECT_EQ(w.VScroll1->maximum(), 7);
    EXPECT_EQ(w.EstrazioneCorrente, 5);
    EXPECT_EQ(w.lblsottotitolo[0]->text(), QStringLiteral("5 / 7"));
    EXPECT_EQ(w.tabestr->TextMatrix(1, 1).toInt(), l.getEstratto(5, 1, 1));
    // The 10eLotto follows its Lotto draws.
    EXPECT_EQ(dieci.NumeroEstrazioni, 7);

    // Move draw 2 to place 6; then exchange draws 1 and 3.
    digitati = {QStringLiteral("2"), QStringLiteral("6")};
    w.azSposta->trigger();
    ordine = {1, 3, 4, 6, 7, 2, 8};
    nelFile(0, riordinato(0, originali[0], ordine));
    digitati = {QStringLiteral("1"), QStringLiteral("3")};
    w.azScambia->trigger();
    ordine = {4, 3, 1, 6, 7, 2, 8};
    nelFile(0, riordinato(0, originali[0], ordine));
    EXPECT_EQ(w.EstrazioneCorrente, 5);
    EXPECT_EQ(w.tabestr->TextMatrix(3, 2).toInt(), l.getEstratto(5, 3, 2));
    // A refused answer changes nothing.
    digitati = {QStringLiteral("1"), QStringLiteral("99")};
    w.azScambia->trigger();
    nelFile(0, riordinato(0, originali[0], ordine));
    EXPECT_EQ(messaggi.size(), 1);
    messaggi.clear();

    // Insert a draw after the shown one through the Lotto insert dialog.
    ASSERT_TRUE(w.vaiANumero(2));
    azioni.push_back([&](QDialog *d) {
        auto *f = static_cast<inserimento *>(d);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Inserimento estrazione dopo la n. 2"));
        for (int i = 1; i <= 55; ++i)
            f->Text4[std::size_t(i)]->setText(QString::number((i * 7) % 90 + 1));
        // After the shown draw, now the one of 6 January: a later day.
        f->DTPicker1->setDate(QDate(2024, 1, 7));
        QTest::mouseClick(f->CmdInserisci, Qt::LeftButton);
    });
    w.azInserisci->trigger();
    ASSERT_EQ(l.NumeroEstrazioni, 8);
    EXPECT_EQ(w.EstrazioneCorrente, 3) << "the new draw is shown";
    EXPECT_EQ(w.tabestr->TextMatrix(1, 1), QStringLiteral("8"));
    EXPECT_EQ(w.VScroll1->maximum(), 8);
    EXPECT_EQ(dieci.NumeroEstrazioni, 8);
    {
        DatiArchivio prima = riordinato(0, originali[0], ordine);
        DatiArchivio dopo;
        dopo.estratti = FormatoArchivi::matriceVuota(0, 8);
        dopo.date.assign(9, 0.0);
        dopo.revisione = prima.revisione;
        for (int i = 1, da = 1; i <= 8; ++i) {
            if (i == 3) {
                for (int k = 1; k <= 55; ++k)
                    dopo.estratti.set(3, (k - 1) / 5 + 1, (k - 1) % 5 + 1, std::uint8_t((k * 7) % 90 + 1));
                dopo.date[3] = Vb::fromDate(QDate(2024, 1, 7));
                continue;
            }
            std::copy_n(prima.estratti.riga(da), prima.estratti.larghezza(), dopo.estratti.riga(i));
            dopo.date[std::size_t(i)] = prima.date[std::size_t(da)];
            ++da;
        }
        nelFile(0, dopo);
    }
    // Every 10eLotto draw is the one of its Lotto draw.
    for (int e = 1; e <= 8; ++e)
        EXPECT_EQ(dieci.getData(e), l.getData(e)) << e;

    // The main window refreshes an open Lotto window by its name.
    EXPECT_EQ(w.objectName(), QStringLiteral("archivio2"));
    EXPECT_TRUE(QMetaObject::invokeMethod(&w, "aggiornaArchivio"));
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('|').toStdString();
}

// With the main window: a change made in one archive window reaches the other open archive
// windows (the main window binds them again) and the draws bar.
TEST_F(ComandiArchivio, AChangeInOneWindowRefreshesTheOtherOpenWindows)
{
    kvmain principale;
    principale.resize(1400, 900);
    principale.show();
    irish *uno = ApriArchivioGioco(1);
    irish *due = ApriArchivioGioco(1);
    archivio2 *l1 = ApriArchivioLotto();
    archivio2 *l2 = ApriArchivioLotto();
    ASSERT_TRUE(uno && due && l1 && l2);
    EXPECT_EQ(principale.area()->subWindowList().size(), 4);
    ASSERT_EQ(due->grid->Rows(), 7);

    ASSERT_TRUE(uno->eseguiComando(irish::Comando::Cancella, 2));
    EXPECT_EQ(due->grid->Rows(), 6) << "the other window was bound again";
    EXPECT_TRUE(due->windowTitle().contains(QStringLiteral("/ 5 estrazioni")));
    EXPECT_EQ(arc(1).finric, 5);

    ASSERT_TRUE(l1->vaiANumero(8));
    ASSERT_TRUE(l2->vaiANumero(8));
    l1->azCancella->trigger();
    EXPECT_EQ(arc(0).NumeroEstrazioni, 7);
    EXPECT_EQ(l2->VScroll1->maximum(), 7) << "the other Lotto window follows the archive";
    EXPECT_EQ(l2->EstrazioneCorrente, 7);
    EXPECT_EQ(l2->lblsottotitolo[0]->text(), QStringLiteral("7 / 7"));
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('|').toStdString();
}

} // namespace modifichearchivio_test
