// The archive dialogs driven through their controls on small archives of every game: the
// draw inserted, corrected, moved and deleted is in the file, and a fresh reader gets back
// exactly the archive in memory; bad draws get their message and leave the file alone.
#include <archives/dialoghiarchivio.h>
#include <archives/frmparametri.h>
#include <archives/inserimento.h>
#include <archives/irishnew.h>

#include <archives/appuntiestrazioni.h>
#include <archives/avvioarchivi.h>
#include <archives/cl_00_archivioita.h>
#include <archives/cl_01superenalotto.h>
#include <archives/cl_03svt.h>
#include <archives/cl_04_vca.h>
#include <archives/cl_05_eurojackpot.h>
#include <archives/cl_06_winforlife.h>
#include <archives/cl_07_mid.h>
#include <archives/formatoarchivi.h>
#include <common/ctlnumsel.h>
#include <common/selezruote.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/impostazioni.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <platform/safefile.h>

#include "support/qtprinters.h"
#include "support/dialoghiprova.h"
#include "support/fotografie.h"
#include "support/tempdatafolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>
#include <QGroupBox>
#include <QTabWidget>

#include <array>
#include <deque>
#include <functional>
#include <memory>

using namespace DialoghiArchivio;
using FormatoArchivi::DatiArchivio;
using Modifica = Archivi::FinestreArchivio::Modifica;

namespace dialoghiarchivio_test {

using namespace ArchiviProva;

void fotografa(QWidget *w, const QString &nome)
{
    Fotografie::aRichiesta(*w, nome + QStringLiteral(".png"));
}

void clicca(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton); }

void clickCella(QTableWidget *g, int n)
{
    const int r = (n - 1) / 10, c = (n - 1) % 10;
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(r, c)).center());
}

using Dialoghi = DialoghiProva;

// ---- New-draw dialog of the file games -------------------------------------------------------

struct Voce
{
    int gioco;
    std::vector<int> numeri; // in the order typed or clicked
    int jolly, jolly2;
    std::vector<int> attesi; // the columns stored
};

// Enters a draw into the dialog through its controls.
void compila(irishnew *f, const Voce &v)
{
    if (f->modotesto()) {
        f->Text1->clear();
        QString t;
        for (int n : v.numeri)
            t += QString::number(n) + QLatin1Char(' ');
        QTest::keyClicks(f->Text1, t);
    } else {
        for (int n : v.numeri)
            clickCella(f->grid, n);
    }
    if (v.jolly)
        f->comboJolly->setCurrentIndex(v.jolly);
    if (v.jolly2)
        f->combojolly2->setCurrentIndex(v.jolly2);
}

class NuovaEstrazione : public Dialoghi, public ::testing::WithParamInterface<Voce>
{
};

TEST_P(NuovaEstrazione, InsertEditMoveDeleteThroughTheDialogSurviveARestart)
{
    const Voce v = GetParam();
    const int g = v.gioco;
    cl_archivio &a = arc(g);
    const QByteArray prima = byte(g);

    // Insert after draw 3.
    azioni.push_back([&](QDialog *d) {
        auto *f = static_cast<irishnew *>(d);
        EXPECT_TRUE(f->windowTitle().endsWith(QStringLiteral(" - Estraz. 4"))) << f->windowTitle().toStdString();
        compila(f, v);
        if (g == 6) {
            EXPECT_EQ(f->DTPicker2->time(), QTime(11, 0)); // one hour after draw 3
        }
        fotografa(f, QStringLiteral("irishnew_%1").arg(g));
        clicca(f->CmdOk);
        EXPECT_TRUE(f->GetRisposta()) << messaggi.join('|').toStdString();
    });
    ASSERT_TRUE(a.addEstrazione(3));
    EXPECT_EQ(a.NumeroEstrazioni, 7);
    EXPECT_EQ(a.finric, 7);
    for (std::size_t i = 0; i < v.attesi.size(); ++i)
        EXPECT_EQ(a.getEstratto(4, int(i) + 1), v.attesi[i]) << "column " << i + 1;
    EXPECT_NE(byte(g), prima);
    coerente(arc(g));

    // Edit draw 4: the dialog shows it; clear and enter the draw of row 2's numbers.
    azioni.push_back([&](QDialog *d) {
        auto *f = static_cast<irishnew *>(d);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Modifica estrazione numero 4"));
        EXPECT_EQ(f->modotesto() ? f->getNumbersOrd(1) : f->getnumbersel(1), v.attesi[0]);
        clicca(f->cmdErase);
        Voce w = v;
        std::reverse(w.numeri.begin(), w.numeri.end());
        compila(f, w);
        clicca(f->CmdOk);
    });
    ASSERT_TRUE(a.editEstrazione(4));
    if (g == 1 || g == 5 || g == 7) {
        EXPECT_EQ(a.getEstratto(4, 1), v.numeri.back()) << "typed order";
    }
    coerente(arc(g));

    // Move draw 4 down and then delete draw 2.
    const double d4 = a.getData(4);
    ASSERT_TRUE(a.MoveDown(4));
    EXPECT_EQ(a.getData(5), d4);
    ASSERT_TRUE(a.MoveUp(5));
    EXPECT_EQ(a.getData(4), d4);
    coerente(arc(g));
    risposte = {false};
    EXPECT_FALSE(a.CancEstrazione(2));
    EXPECT_EQ(a.NumeroEstrazioni, 7);
    ASSERT_TRUE(a.CancEstrazione(2));
    EXPECT_EQ(a.NumeroEstrazioni, 6);
    EXPECT_TRUE(domande.back().startsWith(QStringLiteral("Si desidera cancellare l'estrazione numero 2 del ")));
    coerente(arc(g));
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Giochi, NuovaEstrazione,
    ::testing::Values(Voce{1, {40, 3, 17, 88, 5, 61}, 7, 12, {40, 3, 17, 88, 5, 61, 7, 12}},
                      Voce{3, {40, 3, 17, 88, 5, 61}, 0, 0, {3, 5, 17, 40, 61, 88}},
                      Voce{4, {33, 2, 9, 40, 1}, 0, 0, {1, 2, 9, 33, 40}},
                      Voce{5, {50, 1, 22, 7, 13}, 3, 9, {50, 1, 22, 7, 13, 3, 9}},
                      Voce{6, {20, 1, 3, 5, 7, 9, 11, 13, 15, 17}, 4, 0, {1, 3, 5, 7, 9, 11, 13, 15, 17, 20, 4}},
                      Voce{7, {55, 1, 30, 12, 8}, 0, 0, {55, 1, 30, 12, 8}}),
    [](const auto &info) { return "gioco" + std::to_string(info.param.gioco); });

TEST_F(Dialoghi, BadDrawsInTheNewDrawDialogGetTheirMessageAndLeaveTheFile)
{
    struct Caso { int gioco; QString testo; std::vector<int> griglia; int j1, j2; const char *messaggio; };
    const Caso casi[] = {
        {1, QStringLiteral("5 12 33 40 41 5"), {}, 7, 8, "indicato più di una volta"},
        {1, QStringLiteral("5,12-33 40.41 90"), {}, 0, 0, "Selezionare il numero jolly."},
        {1, QStringLiteral("5 12 33 40 41 90"), {}, 7, 0, "Selezionare il secondo numero jolly."},
        {1, QStringLiteral("5 12 33 40 41 90"), {}, 12, 3, "Il numero jolly è già contenuto"},
        {1, QStringLiteral("0 91 x 7"), {}, 3, 4, "Occorre selezionare 6 numeri e 1 numeri bonus e 1 numeri extra."},
        {5, QStringLiteral("1 2 3 4 5"), {}, 7, 7, "Sono stati selezionati due numeri jolly uguali."},
        {7, QStringLiteral("1 2 3 4 4 5"), {}, 0, 0, "indicato più di una volta"},
        {4, QString(), {1, 2, 3, 4, 5, 6}, 0, 0, "Occorre selezionare 5 numeri"},
        {6, QString(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0, 0, "Selezionare il numero jolly."},
    };
    for (const auto &c : casi) {
        const QByteArray prima = byte(c.gioco);
        messaggi.clear();
        azioni.push_back([&](QDialog *d) {
            auto *f = static_cast<irishnew *>(d);
            if (f->modotesto())
                QTest::keyClicks(f->Text1, c.testo);
            for (int n : c.griglia)
                clickCella(f->grid, n);
            f->comboJolly->setCurrentIndex(c.j1);
            f->combojolly2->setCurrentIndex(c.j2);
            clicca(f->CmdOk);
            EXPECT_FALSE(f->GetRisposta());
            EXPECT_TRUE(f->isVisible()) << "the dialog stays open";
            clicca(f->CmdAnnulla);
        });
        EXPECT_FALSE(arc(c.gioco).addEstrazione(6)) << c.messaggio;
        ASSERT_EQ(messaggi.size(), 1) << c.messaggio;
        EXPECT_TRUE(messaggi[0].contains(QString::fromUtf8(c.messaggio))) << messaggi[0].toStdString();
        EXPECT_EQ(byte(c.gioco), prima);
        EXPECT_EQ(arc(c.gioco).NumeroEstrazioni, 6);
    }
}

TEST_F(Dialoghi, NewDrawDialogProposesTheNextDrawDayAndCountsTypedNumbers)
{
    irishnew f;
    f.setGioco(1, 0); // the first Tuesday, Thursday or Saturday after the last draw
    const QDate ultima = Vb::toDate(arc(1).getData(6));
    QDate attesa = ultima.addDays(1);
    while (attesa.dayOfWeek() != 2 && attesa.dayOfWeek() != 4 && attesa.dayOfWeek() != 6)
        attesa = attesa.addDays(1);
    EXPECT_EQ(f.DTPicker1->date(), attesa);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Nuova Estrazione SuperEnalotto"));
    QTest::keyClicks(f.Text1, QStringLiteral("5,12-33 40.41 90"));
    EXPECT_EQ(f.Label1->text(), QStringLiteral("6 numeri selezionati"));
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(f.getNumbersOrd(i), (std::array{5, 12, 33, 40, 41, 90})[std::size_t(i - 1)]);
    EXPECT_FALSE(f.grid->isVisibleTo(&f));
    EXPECT_FALSE(f.DTPicker2->isVisibleTo(&f));
    irishnew w;
    w.setGioco(6, 0);
    EXPECT_TRUE(w.DTPicker2->isVisibleTo(&w));
    // WinForLife: the next hourly draw after the last one.
    EXPECT_EQ(w.DTPicker1->dateTime(), Vb::toDateTime(arc(6).getData(6) + 1.0 / 24));
    EXPECT_EQ(w.DTPicker2->time(), Vb::toDateTime(arc(6).getData(6) + 1.0 / 24).time());
    EXPECT_EQ(w.grid->rowCount(), 2);
}

// "Aggiorna da Internet" is shown only when the update window can be opened; it closes the
// dialog without inserting and opens that window once the dialog has ended.
TEST_F(Dialoghi, UpdateButtonClosesTheDialogAndOpensTheUpdateWindow)
{
    const auto prima = inserimento::apriAggiornamento();
    int aperture = 0;
    for (bool conAggiornamento : {false, true}) {
        inserimento::apriAggiornamento() = nullptr;
        if (conAggiornamento)
            inserimento::apriAggiornamento() = [&] { ++aperture; };
        azioni.push_back([&](QDialog *d) {
            auto *f = static_cast<inserimento *>(d);
            EXPECT_EQ(f->Command6->isVisibleTo(f), conAggiornamento);
            if (conAggiornamento)
                clicca(f->Command6);
            else
                clicca(f->CmdAnnulla);
            EXPECT_FALSE(f->risposta);
        });
        EXPECT_FALSE(arc(0).inserisciEstrazione(true, 0, false));
        EXPECT_EQ(aperture, 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(aperture, conAggiornamento ? 1 : 0);
        EXPECT_EQ(arc(0).NumeroEstrazioni, 6);
    }
    inserimento::apriAggiornamento() = prima;
}

TEST_F(Dialoghi, WinForLifeHourIsCheckedOnInsertion)
{
    azioni.push_back([&](QDialog *d) {
        auto *f = static_cast<irishnew *>(d);
        compila(f, Voce{6, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 11, 0, {}});
        f->DTPicker2->setTime(QTime(7, 30));
        clicca(f->CmdOk);
    });
    azioni.push_back([&](QDialog *d) {
        auto *f = static_cast<irishnew *>(d);
        EXPECT_EQ(messaggi.size(), 1);
        f->DTPicker2->setTime(QTime(23, 0));
        clicca(f->CmdOk);
    });
    ASSERT_TRUE(arc(6).addEstrazione(6));
    EXPECT_EQ(Vb::toDateTime(arc(6).getData(7)).time(), QTime(23, 0));
    coerente(arc(6));
}

// The date of a draw added after the last one (draw 6: SiVinceTutto and MillionDay on
// 12.01.2024, WinForLife on 05.01.2024 at 13:00). MillionDay draws twice a day and its file
// keeps the day alone: its second draw of a day comes on the day of the first one.
TEST_F(Dialoghi, ANewDrawsDateAgainstTheDrawBefore)
{
    struct Caso { int gioco; QDate giorno; QTime ora; const char *rifiuto; };
    const Caso casi[] = {
        {3, QDate(2024, 1, 12), {}, "La data dell'estrazione deve essere successiva a quella dell'estrazione "
                                    "precedente: 12.01.2024."},
        {3, QDate(2024, 1, 10), {}, "deve essere successiva a quella dell'estrazione precedente: 12.01.2024."},
        {6, QDate(2024, 1, 5), QTime(13, 0), "deve essere successiva a quella dell'estrazione precedente: "
                                             "05.01.2024 13:00."},
        {6, QDate(2024, 1, 5), QTime(9, 0), "precedente: 05.01.2024 13:00."},
        {7, QDate(2024, 1, 11), {}, "La data dell'estrazione non può precedere quella dell'estrazione "
                                    "precedente: 12.01.2024."},
        {7, QDate(2024, 1, 12), {}, nullptr},
        {6, QDate(2024, 1, 5), QTime(14, 0), nullptr},
        {3, QDate(2024, 1, 13), {}, nullptr},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.gioco);
        SCOPED_TRACE(c.giorno.toString(Qt::ISODate).toStdString());
        const QByteArray prima = byte(c.gioco);
        messaggi.clear();
        azioni.push_back([&](QDialog *d) {
            auto *f = static_cast<irishnew *>(d);
            std::vector<int> numeri = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
            numeri.resize(std::size_t(arc(c.gioco).getNE()));
            compila(f, Voce{c.gioco, numeri, c.gioco == 6 ? 11 : 0, 0, {}});
            f->DTPicker1->setDate(c.giorno);
            if (c.gioco == 6)
                f->DTPicker2->setTime(c.ora);
            clicca(f->CmdOk);
        });
        if (c.rifiuto)
            azioni.push_back([&](QDialog *d) { clicca(static_cast<irishnew *>(d)->CmdAnnulla); });
        const bool aggiunta = arc(c.gioco).addEstrazione(6);
        EXPECT_TRUE(azioni.empty());
        azioni.clear();
        if (c.rifiuto) {
            EXPECT_FALSE(aggiunta);
            ASSERT_EQ(messaggi.size(), 1);
            EXPECT_TRUE(messaggi[0].endsWith(QString::fromUtf8(c.rifiuto))) << messaggi[0].toStdString();
            EXPECT_EQ(byte(c.gioco), prima);
            EXPECT_EQ(arc(c.gioco).NumeroEstrazioni, 6);
            continue;
        }
        EXPECT_TRUE(aggiunta) << messaggi.join('|').toStdString();
        ASSERT_EQ(arc(c.gioco).NumeroEstrazioni, 7);
        EXPECT_EQ(Vb::toDate(arc(c.gioco).getData(7)), c.giorno);
        EXPECT_EQ(Vb::toDate(arc(c.gioco).getData(6)), c.gioco == 6 ? QDate(2024, 1, 5) : QDate(2024, 1, 12));
        EXPECT_NE(byte(c.gioco), prima);
        coerente(arc(c.gioco));
    }
}

TEST_F(Dialoghi, WinForLifeClipboardLineIsCheckedBeforeTheArchiveGrows)
{
    const QByteArray prima = byte(6);
    appunti = QStringLiteral("05/01/2024 19:00 1 3 5 7 9 11 13 15 17 17 4");
    EXPECT_FALSE(arc(6).addEstrazione(6, false, true));
    EXPECT_EQ(messaggi.size(), 1);
    EXPECT_EQ(arc(6).NumeroEstrazioni, 6);
    EXPECT_EQ(byte(6), prima);
    appunti = QStringLiteral("05/01/2024 19:00 1 3 5 7 9 11 13 15 17 19 4");
    ASSERT_TRUE(arc(6).addEstrazione(6, false, true));
    EXPECT_EQ(arc(6).getEstratto(7, 11), 4);
    EXPECT_DOUBLE_EQ(arc(6).getData(7), giorno(2024, 1, 5, 19));
    coerente(arc(6));
}

TEST_F(Dialoghi, TheLastDrawIsNotDeleted)
{
    ASSERT_TRUE(SafeFile::save(file(3), FormatoArchivi::codifica(3, archivio(3, 1))));
    ASSERT_TRUE(arc(3).LeggiArchivio());
    const QByteArray prima = byte(3);
    EXPECT_FALSE(arc(3).CancEstrazione(1));
    EXPECT_EQ(messaggi.size(), 1);
    EXPECT_EQ(byte(3), prima);
}

// ---- Lotto ----------------------------------------------------------------------------------

QString lottoAppunti(int base)
{
    QString t = QStringLiteral("12 maggio 2025");
    for (int w = 0; w < 11; ++w)
        for (int p = 0; p < 5; ++p)
            t += QLatin1Char(' ') + QString::number((w + p * 13 + base) % 90 + 1);
    return t;
}

TEST_F(Dialoghi, LottoDrawPastedAndInsertedSurvivesARestartAndDerivesThe10eLotto)
{
    appunti = lottoAppunti(0);
    azioni.push_back([&](QDialog *d) {
        auto *f = static_cast<inserimento *>(d);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Lotto Italiano - Estrazione numero 7"));
        // Offered: the draw day after the last draw (Friday 12 January 2024), Saturday 13.
        EXPECT_EQ(f->DTPicker1->date(), QDate(2024, 1, 13));
        clicca(f->CmdPaste);
        EXPECT_EQ(f->DTPicker1->date(), QDate(2025, 5, 12));
        EXPECT_EQ(f->Text4[1]->text(), QStringLiteral("01"));
        fotografa(f, QStringLiteral("inserimento"));
        clicca(f->CmdInserisci);
        EXPECT_TRUE(f->risposta);
    });
    ASSERT_TRUE(arc(0).inserisciEstrazione(true, 0, false));
    EXPECT_EQ(arc(0).NumeroEstrazioni, 7);
    EXPECT_EQ(arc(0).finric, 7);
    EXPECT_EQ(arc(0).getEstratto(7, 1, 1), 1);
    EXPECT_EQ(arc(0).getEstratto(7, 11, 5), (10 + 52) % 90 + 1);
    EXPECT_EQ(arc(2).NumeroEstrazioni, 7);
    EXPECT_TRUE(domande.last().startsWith(QStringLiteral("L'estrazione è stata riconosciuta come valida.")));
    coerente(arc(0));

    // After draw 2, typed by hand with Enter between the boxes.
    azioni.push_back([&](QDialog *d) {
        auto *f = static_cast<inserimento *>(d);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Inserimento estrazione dopo la n. 2"));
        for (int i = 1; i <= 55; ++i) {
            QTest::keyClicks(f->Text4[std::size_t(i)], QString::number((i * 7) % 90 + 1));
            QTest::keyClick(f->Text4[std::size_t(i)], Qt::Key_Return);
        }
        EXPECT_EQ(f->corrente(), 1);
        // Offered: the draw day after draw 2 (Thursday 4 January 2024), Saturday 6.
        EXPECT_EQ(f->DTPicker1->date(), QDate(2024, 1, 6));
        f->DTPicker1->setDate(QDate(2024, 1, 5));
        clicca(f->CmdInserisci);
    });
    ASSERT_TRUE(arc(0).inserisciEstrazione(false, 2, false));
    EXPECT_EQ(arc(0).getEstratto(3, 1, 1), 8);
    EXPECT_EQ(arc(0).NumeroEstrazioni, 8);
    coerente(arc(0));

    // Delete, exchange and move write the file too.
    ASSERT_TRUE(arc(0).eliminaEstr(3));
    EXPECT_EQ(arc(0).NumeroEstrazioni, 7);
    EXPECT_TRUE(domande.last().contains(QStringLiteral("  -  n.3 dall'archivio ?")));
    coerente(arc(0));
    const double d1 = arc(0).getData(1), d5 = arc(0).getData(5);
    digitati = {QStringLiteral("1"), QStringLiteral("4.5")}; // 4.5 reads as draw 4
    ASSERT_TRUE(arc(0).scambiaEstr());
    EXPECT_EQ(arc(0).getData(4), d1);
    coerente(arc(0));
    digitati = {QStringLiteral("5"), QStringLiteral("2")};
    ASSERT_TRUE(arc(0).spostaEstr());
    EXPECT_EQ(arc(0).getData(2), d5);
    coerente(arc(0));
    const QByteArray prima = byte(0);
    digitati = {QStringLiteral("0.4"), QStringLiteral("3")};
    EXPECT_FALSE(arc(0).spostaEstr());
    EXPECT_TRUE(messaggi.last().endsWith(QStringLiteral("( 1 - 7 )")));
    EXPECT_EQ(byte(0), prima);
    // An input box cancelled (an empty answer, or none left) ends the command with no message
    // and asks nothing more: the first cancelled leaves the answer meant for the second unread.
    const struct
    {
        std::deque<QString> risposte;
        std::size_t nonLette;
    } annullati[] = {{{QString(), QStringLiteral("1")}, 1}, {{QStringLiteral("1")}, 0}};
    for (const auto &caso : annullati) {
        for (const bool scambio : {false, true}) {
            messaggi.clear();
            digitati = caso.risposte;
            EXPECT_FALSE(scambio ? arc(0).scambiaEstr() : arc(0).spostaEstr());
            EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('|').toStdString();
            EXPECT_EQ(digitati.size(), caso.nonLette) << scambio;
            EXPECT_EQ(byte(0), prima);
        }
    }
}

TEST_F(Dialoghi, BadLottoDrawsGetTheirMessageAndLeaveTheFile)
{
    const QByteArray prima = byte(0);
    struct Caso { std::vector<int> caselle; QString valore; const char *messaggio; };
    const Caso casi[] = {
        {{2}, QStringLiteral("1"), "Ci sono due estratti uguali in una stessa ruota (Bari)."},
        {{53}, QStringLiteral("0"), "Numero mancante o non valido sulla ruota di Nazionale."},
        // Two empty boxes on one wheel are missing numbers, not a number given twice.
        {{52, 53}, QStringLiteral("0"), "Numero mancante o non valido sulla ruota di Nazionale."},
        {{7}, QStringLiteral("95"), "Ci sono numeri non validi"},
    };
    for (const auto &c : casi) {
        messaggi.clear();
        appunti = lottoAppunti(0);
        azioni.push_back([&](QDialog *d) {
            auto *f = static_cast<inserimento *>(d);
            for (int k : c.caselle)
                f->Text4[std::size_t(k)]->setText(c.valore);
            messaggi.clear();
            clicca(f->CmdInserisci);
            EXPECT_FALSE(f->risposta);
            clicca(f->CmdAnnulla);
        });
        EXPECT_FALSE(arc(0).inserisciEstrazione(true, 0, true));
        ASSERT_FALSE(messaggi.isEmpty()) << c.messaggio;
        EXPECT_TRUE(messaggi.last().contains(QString::fromUtf8(c.messaggio))) << messaggi.last().toStdString();
        EXPECT_EQ(byte(0), prima);
    }
    // A draw dated before the last one: refused, the file as it was.
    messaggi.clear();
    appunti = lottoAppunti(0);
    azioni.push_back([&](QDialog *d) {
        auto *f = static_cast<inserimento *>(d);
        f->DTPicker1->setDate(Vb::toDate(arc(0).getData(6)).addDays(-1));
        clicca(f->CmdInserisci);
        EXPECT_FALSE(f->risposta);
        clicca(f->CmdAnnulla);
    });
    EXPECT_FALSE(arc(0).inserisciEstrazione(true, 0, true));
    ASSERT_FALSE(messaggi.isEmpty());
    EXPECT_TRUE(messaggi.last().contains(QStringLiteral("successiva"))) << messaggi.last().toStdString();
    EXPECT_EQ(byte(0), prima);
    // A clipboard without a draw: the dialog is not shown.
    appunti = QStringLiteral("1 2 2025 3 4");
    EXPECT_FALSE(arc(0).inserisciEstrazione(true, 0, true));
    EXPECT_EQ(messaggi.last(), QStringLiteral("Gli appunti non contengono un'estrazione valida."));
    // The same date: No stops.
    risposte = {false};
    azioni.push_back([&](QDialog *d) {
        auto *f = static_cast<inserimento *>(d);
        appunti = lottoAppunti(1);
        f->incolla();
        f->DTPicker1->setDate(Vb::toDate(arc(0).getData(6)));
        clicca(f->CmdInserisci);
        EXPECT_TRUE(domande.last().startsWith(QStringLiteral("Esiste già in archivio")));
        clicca(f->CmdAnnulla);
    });
    EXPECT_FALSE(arc(0).inserisciEstrazione(true));
    EXPECT_EQ(byte(0), prima);
}

// ---- Search parameters ----------------------------------------------------------------------

TEST_F(Dialoghi, SearchParametersAppliedThroughTheControls)
{
    cl_archivio &a = arc(0);
    a.ContaAmbi(NullProgress::instance());
    azioni.push_back([&](QDialog *d) {
        auto *f = static_cast<frmParametri *>(d);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Parametri di Ricerca del ") + Principale::NomeGioco(0));
        EXPECT_EQ(f->SSTab1->currentIndex(), 2);
        EXPECT_TRUE(f->modestraz) << "filling the filters marks the dialog";
        f->Text1->setText(QStringLiteral("3"));
        clicca(f->CmdImposta);
        EXPECT_EQ(f->Label1->text(), QStringLiteral("4"));
        EXPECT_EQ(f->Label5->text(), QStringLiteral("3"));
        clicca(f->UpDown1Giu);
        EXPECT_EQ(f->HScroll1->value(), 3);
        EXPECT_EQ(f->HScroll2->value(), 5);
        f->ckday[0]->setChecked(false);
        f->SelezRuote1->setSelected(2, false);
        f->ctlNumSel1->setNumero(7, false);
        fotografa(f, QStringLiteral("frmParametri_filtri"));
        f->SSTab1->setCurrentIndex(0);
        fotografa(f, QStringLiteral("frmParametri_limiti"));
        f->SSTab1->setCurrentIndex(1);
        fotografa(f, QStringLiteral("frmParametri_numeri"));
        clicca(f->CmdOk);
    });
    ASSERT_TRUE(a.mostraParametri(2));
    EXPECT_EQ(a.iniric, 3);
    EXPECT_EQ(a.finric, 5);
    EXPECT_FALSE(a.getFiltroSett(1));
    EXPECT_FALSE(a.getRuotaSel(3));
    EXPECT_FALSE(a.getNumero(7));
    EXPECT_FALSE(a.modoambi);
}

TEST_F(Dialoghi, SearchParametersRefuseEmptyFiltersAndCancelChangesNothing)
{
    cl_archivio &a = arc(3);
    const int ini = a.iniric;
    azioni.push_back([&](QDialog *d) {
        auto *f = static_cast<frmParametri *>(d);
        EXPECT_EQ(f->SSTab1->currentIndex(), 0);
        f->SSTab1->setCurrentIndex(2);
        for (auto *c : f->ckday)
            c->setChecked(false);
        clicca(f->CmdOk);
        EXPECT_FALSE(f->risposta);
        EXPECT_EQ(messaggi.last(),
                  QStringLiteral("Almeno una opzione tra i giorni della settimana attivi deve essere selezionata."));
        clicca(f->CmdTuNe[3]);
        f->ckday[2]->setChecked(true);
        clicca(f->CmdOk);
        EXPECT_EQ(messaggi.last(), QStringLiteral("Almeno un indice mensile deve essere selezionato."));
        f->HScroll1->setValue(6);
        clicca(f->CmdAnnulla);
    });
    EXPECT_FALSE(a.mostraParametri());
    EXPECT_EQ(a.iniric, ini);
    EXPECT_TRUE(a.getFiltroSett(1));
}

TEST_F(Dialoghi, SearchParametersKeepAScriptSelectionUnlessReactivated)
{
    cl_archivio &a = arc(5);
    a.setEstrProc(2, false);
    a.daScript = true;
    azioni.push_back([&](QDialog *d) {
        auto *f = static_cast<frmParametri *>(d);
        EXPECT_FALSE(f->chkatttutte->isHidden());
        EXPECT_TRUE(f->Frame4->isHidden());
        EXPECT_FALSE(f->modestraz);
        f->HScroll1->setValue(4);
        clicca(f->CmdOk);
    });
    ASSERT_TRUE(a.mostraParametri());
    EXPECT_EQ(a.iniric, 1);
    EXPECT_TRUE(a.daScript);
    EXPECT_FALSE(a.getEstrProc(2));
    azioni.push_back([&](QDialog *d) {
        auto *f = static_cast<frmParametri *>(d);
        f->chkatttutte->setChecked(true);
        f->HScroll1->setValue(4);
        clicca(f->CmdOk);
    });
    ASSERT_TRUE(a.mostraParametri());
    EXPECT_EQ(a.iniric, 4);
    EXPECT_FALSE(a.daScript);
    EXPECT_TRUE(a.getEstrProc(2));
}

TEST_F(Dialoghi, SearchParametersFileRoundTrips)
{
    const QString percorso = m_dati.file(QStringLiteral("prova.itapar"));
    frmParametri f;
    f.setGioco(0);
    f.setDateEstr(arc(0).getMatriceDate());
    f.impostaLimiti(6);
    clicca(f.CmdDefault);
    f.HScroll1->setValue(2);
    f.HScroll2->setValue(5);
    f.ckmonth[3]->setChecked(false);
    f.ckapd[1]->setChecked(false);
    f.SelezRuote1->setSelected(10, false);
    f.ctlNumSel1->setNumero(90, false, true);
    ASSERT_TRUE(f.salva(percorso));
    QByteArray b;
    ASSERT_TRUE(SafeFile::load(percorso, &b));
    ASSERT_EQ(b.size(), 1212);
    EXPECT_EQ(b.left(4), QByteArray("\x02\x00\x05\x00", 4));

    frmParametri g;
    g.setGioco(0);
    g.setDateEstr(arc(0).getMatriceDate());
    g.impostaLimiti(6);
    ASSERT_TRUE(g.apri(percorso));
    EXPECT_TRUE(g.modestraz);
    EXPECT_EQ(g.HScroll1->value(), 2);
    EXPECT_EQ(g.HScroll2->value(), 5);
    EXPECT_FALSE(g.ckmonth[3]->isChecked());
    EXPECT_TRUE(g.ckmonth[4]->isChecked());
    EXPECT_FALSE(g.ckapd[1]->isChecked());
    EXPECT_FALSE(g.SelezRuote1->Selected(10));
    EXPECT_TRUE(g.SelezRuote1->Selected(9));
    EXPECT_FALSE(g.ctlNumSel1->getNumero(90));
    EXPECT_TRUE(g.ctlNumSel1->getNumero(89));
    // A range beyond this archive is brought into it.
    b[2] = char(200);
    ASSERT_TRUE(SafeFile::save(percorso, b));
    ASSERT_TRUE(g.apri(percorso));
    EXPECT_EQ(g.HScroll2->value(), 6);
    EXPECT_EQ(Archivi::ParametriRicerca::estensione(6), QStringLiteral("wflpar"));
}

} // namespace dialoghiarchivio_test

namespace dialoghiarchivio_test {

TEST_F(Dialoghi, SearchParametersRangeFollowsPickersNumbersAndShifts)
{
    // SiVinceTutto draws on 2, 4, 6, 8, 10 and 12 January 2024.
    Principale::ScriviIni(QStringLiteral("Archivio"), QStringLiteral("Inizio"), QStringLiteral("4"));
    frmParametri f;
    f.setGioco(3);
    f.setDateEstr(arc(3).getMatriceDate());
    f.impostaLimiti(6);
    f.show();
    f.DTPicker1->setDate(QDate(2024, 1, 3)); // halfway: the later draw
    EXPECT_EQ(f.HScroll1->value(), 2);
    EXPECT_EQ(f.DTPicker1->date(), QDate(2024, 1, 4));
    f.DTPicker1->setDate(QDate(2024, 2, 1)); // after the last draw
    EXPECT_EQ(f.HScroll1->value(), 6);
    EXPECT_EQ(f.HScroll2->value(), 6) << "the last draw is pushed up";
    f.DTPicker2->setDate(QDate(2023, 12, 1)); // before the first draw
    EXPECT_EQ(f.HScroll2->value(), 1);
    EXPECT_EQ(f.HScroll1->value(), 1) << "the first draw is pulled down";
    EXPECT_EQ(f.Label5->text(), QStringLiteral("1"));

    digitati = {QStringLiteral("0")};
    clicca(f.Command5[1]);
    EXPECT_TRUE(messaggi.last().endsWith(QStringLiteral("e l'ultima ( 6 ).")));
    const int prima = int(messaggi.size());
    digitati = {QStringLiteral("   ")};
    clicca(f.Command5[1]);
    EXPECT_EQ(messaggi.size(), prima);
    digitati = {QStringLiteral("4.5")};
    clicca(f.Command5[1]);
    EXPECT_EQ(f.HScroll2->value(), 4);

    // A quick range that is no number of draws, or more than there are, says so and moves nothing.
    for (const char *sbagliato : {"500", "abc", "0", ""}) {
        messaggi.clear();
        f.Text1->setText(QLatin1String(sbagliato));
        clicca(f.CmdImposta);
        EXPECT_EQ(f.HScroll2->value(), 4) << sbagliato;
        ASSERT_EQ(messaggi.size(), 1) << sbagliato;
        EXPECT_TRUE(messaggi[0].contains(QStringLiteral("compreso tra 1 e 6"))) << messaggi[0].toStdString();
    }
    messaggi.clear();
    f.Text1->setText(QStringLiteral("6"));
    clicca(f.CmdImposta);
    EXPECT_EQ(f.HScroll1->value(), 1);
    EXPECT_EQ(f.HScroll2->value(), 6);
    EXPECT_TRUE(messaggi.isEmpty());
    clicca(f.UpDown1Su);
    EXPECT_EQ(f.HScroll1->value(), 1);

    f.HScroll1->setValue(5);
    clicca(f.CmdDefault);
    EXPECT_EQ(f.HScroll1->value(), 1) << "SiVinceTutto ignores the stored start";
    EXPECT_TRUE(f.ckmonth[11]->isChecked());
    EXPECT_TRUE(frmParametri::voce(f.List1, 0));

    frmParametri l;
    l.setGioco(0);
    l.impostaLimiti(6);
    clicca(l.CmdDefault);
    EXPECT_EQ(l.HScroll1->value(), 4) << "the Lotto takes it";
    Principale::ScriviIni(QStringLiteral("Archivio"), QStringLiteral("Inizio"), QStringLiteral("900"));
    clicca(l.CmdDefault);
    EXPECT_EQ(l.HScroll1->value(), 1) << "a stored start beyond the archive falls back to 1";
}

TEST_F(Dialoghi, WinForLifeDailyOrdinalsAreFilledAndReadBack)
{
    cl_archivio &w = arc(6);
    w.setFiltroGiornalieri(3, false);
    azioni.push_back([&](QDialog *d) {
        auto *f = static_cast<frmParametri *>(d);
        EXPECT_FALSE(f->fragiornaliera->isHidden());
        EXPECT_EQ(f->List2->count(), 24);
        EXPECT_FALSE(frmParametri::voce(f->List2, 2));
        EXPECT_TRUE(frmParametri::voce(f->List2, 3));
        frmParametri::setVoce(f->List2, 5, false);
        clicca(f->CmdOk);
    });
    ASSERT_TRUE(w.mostraParametri());
    EXPECT_FALSE(w.getFiltroGiornalieri(3));
    EXPECT_FALSE(w.getFiltroGiornalieri(6));
    EXPECT_TRUE(w.getFiltroGiornalieri(7));
}

} // namespace dialoghiarchivio_test
