// The main window's exports driven through their dialogs on the real archives: the draws of
// the range as a system in a manager window, and the pair and triple data files, written
// whole or refused with a message.
#include <archivewin/esportadati.h>
#include <archivewin/esportasistema.h>
#include <archivewin/utilitaarchivi.h>

#include "engine/stats/tables/archivireali.h"
#include "support/tempdatafolder.h"
#include "support/allamodale.h"

#include <archives/formatoarchivi.h>
#include <archivewin/datiambiterni.h>
#include <archivewin/verificaarchivi.h>
#include <core/documenti.h>
#include <core/impostazioni.h>
#include <common/frmselruote.h>
#include <common/frmsistop.h>
#include <common/selezruote.h>
#include <core/avvisi.h>
#include <core/modcvdialog.h>
#include <platform/ansicodec.h>
#include <platform/safefile.h>
#include <systems/cl_sistema.h>
#include <systems/frmgestsist.h>

#include <QApplication>
#include <QComboBox>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace esportazioni_test {

QString &fileScelto()
{
    static QString f;
    return f;
}
// The answers of the file dialogs by their title; others get fileScelto().
QMap<QString, QString> &fileDi()
{
    static QMap<QString, QString> m;
    return m;
}
QString rispondiFile(const QString &titolo, const QString &) { return fileDi().value(titolo, fileScelto()); }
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

// Answers the modal dialogs in turn: option dialogs take the next list index, the wheel
// dialog ticks wheels 1 and 11, message boxes get the next button caption.
class Risposte
{
public:
    Risposte(QList<int> voci, QStringList pulsanti) : m_voci(std::move(voci)), m_pulsanti(std::move(pulsanti))
    {
    }
    QStringList testi;

private:
    void rispondi(QWidget *w)
    {
        if (!w || w->property("risposto").toBool())
            return;
        w->setProperty("risposto", true);
        if (auto *d = qobject_cast<frmSistOp *>(w)) {
            testi << d->windowTitle();
            d->Combo1->setCurrentIndex(m_voci.isEmpty() ? 0 : m_voci.takeFirst());
            d->conferma();
        } else if (auto *r = qobject_cast<frmSelRuote *>(w)) {
            r->SelezRuote1->selTutte(false);
            r->SelezRuote1->setSelected(0, true);
            r->SelezRuote1->setSelected(10, true);
            r->conferma();
        } else if (auto *b = qobject_cast<QMessageBox *>(w)) {
            testi << b->text();
            const QString c = m_pulsanti.isEmpty() ? QStringLiteral("No") : m_pulsanti.takeFirst();
            for (QPushButton *p : b->findChildren<QPushButton *>())
                if (p->text() == c) {
                    QTest::mouseClick(p, Qt::LeftButton);
                    return;
                }
            ADD_FAILURE() << "no button " << c.toStdString();
        }
    }
    QList<int> m_voci;
    QStringList m_pulsanti;
    Modali::Guardia<> m_guardia{[this](QWidget *w) { rispondi(w); }, 5};
};

class Esportazioni : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        REQUIRE_SHARED_DATA("superenalotto.txt");
        s = &ArchiviReali::installati();
        ASSERT_TRUE(s->lotto && s->superena);
        m_prima = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
        modCvDialog::ImpostaRispostaDialoghi(rispondiFile);
        Principale::ImpostaApertura(apri);
        aperti().clear();
        fileDi().clear();
    }
    void TearDown() override
    {
        if (!s || !s->lotto)
            return;
        modCvDialog::ImpostaRispostaDialoghi(nullptr);
        Principale::ImpostaApertura(nullptr);
        Avvisi::imposta(m_prima);
        for (cl_archivio *a : {static_cast<cl_archivio *>(s->lotto.get()), static_cast<cl_archivio *>(s->superena.get())})
            a->resettaAmbiTerni();
        ArchiviReali::disinstalla();
    }
    ArchiviReali::Caricati *s = nullptr;
    QStringList messaggi;
    TempDataFolder cartella;
    Avvisi::Gestore m_prima;
};

TEST_F(Esportazioni, DrawsOfTheRangeBecomeASystemInANewManagerWindow)
{
    cl_archivio &l = *s->lotto;
    l.iniric = 10;
    l.finric = 19;
    {
        Risposte r({}, {});
        std::unique_ptr<frmGestSist> w(EsportaArchivioSistema(nullptr, 0));
        ASSERT_NE(w, nullptr);
        ASSERT_NE(w->sistema(), nullptr);
        EXPECT_EQ(w->sistema()->numeroserie, 10); // Bari only: 1939 had no Nazionale
        EXPECT_EQ(w->sistema()->getStringa(1), l.StringaEstr(10, 1, "."));
    }
    l.iniric = 1;
    l.finric = l.NumeroEstrazioni;
    cl_archivio &se = *s->superena;
    se.iniric = se.NumeroEstrazioni - 4;
    {
        Risposte r({}, {QStringLiteral("Sì")});
        std::unique_ptr<frmGestSist> w(EsportaArchivioSistema(nullptr, 1));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->sistema()->numeroserie, 5);
        EXPECT_EQ(w->sistema()->getNNSerie(1), 7);
        ASSERT_EQ(r.testi.size(), 1);
        EXPECT_TRUE(r.testi[0].startsWith(QStringLiteral("Questa procedura esporta in un sistema numero 5 estrazioni del "
                                                         "SuperEnalotto. Procedere?")));
        EXPECT_TRUE(r.testi[0].contains(QStringLiteral("numeri extra")));
        EXPECT_FALSE(r.testi[0].contains(QStringLiteral("bonus")));
    }
    {
        Risposte r({}, {QStringLiteral("No")});
        EXPECT_EQ(EsportaArchivioSistema(nullptr, 1), nullptr);
    }
    se.iniric = 1;
}

TEST_F(Esportazioni, PairDataFileHoldsTheLinesAndAFailedWriteSaysSo)
{
    fileScelto() = cartella.file(QStringLiteral("ambi.txt"));
    {
        Risposte r({0, 11}, {}); // Lotto, Nazionale
        EsportaDatiAmbi(nullptr);
        EXPECT_EQ(r.testi, (QStringList{QStringLiteral("Selezionare il gioco"), QStringLiteral("Ruota di esportazione")}));
    }
    QByteArray scritto;
    ASSERT_TRUE(SafeFile::load(fileScelto(), &scritto));
    EXPECT_EQ(scritto, DatiAmbiTerni::testoAmbi(*s->lotto, 11));
    EXPECT_TRUE(messaggi.isEmpty());
    // A folder that does not exist: nothing written, a message.
    fileScelto() = cartella.file(QStringLiteral("manca/ambi.txt"));
    {
        Risposte r({1}, {});
        EsportaDatiAmbi(nullptr);
    }
    EXPECT_FALSE(QFile::exists(fileScelto()));
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_EQ(messaggi[0], QStringLiteral("Impossibile scrivere il file %1: il file o la cartella non esiste.")
                               .arg(fileScelto()));
    // A disk that fills up halfway: the earlier file stays whole and the message says so once.
    fileScelto() = cartella.file(QStringLiteral("ambi.txt"));
    ASSERT_TRUE(SafeFile::save(fileScelto(), QByteArray("dati di prima")));
    SafeFile::simulateFreeSpace(100);
    {
        Risposte r({0, 1}, {});
        EsportaDatiAmbi(nullptr);
    }
    SafeFile::simulateFreeSpace(-1);
    ASSERT_TRUE(SafeFile::load(fileScelto(), &scritto));
    EXPECT_EQ(scritto, QByteArray("dati di prima"));
    ASSERT_EQ(messaggi.size(), 2);
    EXPECT_EQ(messaggi[1].count(QStringLiteral("Impossibile scrivere")), 1);
    EXPECT_TRUE(messaggi[1].endsWith(QStringLiteral("Il file esistente non è stato modificato.")));
}

TEST_F(Esportazioni, TripleDataAskBeforeComputingTheTables)
{
    fileScelto() = cartella.file(QStringLiteral("terni.txt"));
    s->superena->resettaAmbiTerni();
    {
        Risposte r({1}, {QStringLiteral("No")});
        EsportaDatiTerni(nullptr);
        EXPECT_EQ(r.testi.size(), 2);
    }
    EXPECT_FALSE(QFile::exists(fileScelto()));
    {
        Risposte r({1}, {QStringLiteral("Sì")});
        EsportaDatiTerni(nullptr);
    }
    QByteArray scritto;
    ASSERT_TRUE(SafeFile::load(fileScelto(), &scritto));
    EXPECT_EQ(scritto, DatiAmbiTerni::testoTerni(*s->superena, 0));
    {
        Risposte r({1}, {});
        EsportaDatiTerni(nullptr);
        EXPECT_EQ(r.testi.size(), 1); // the tables are there: no question
    }
}

TEST_F(Esportazioni, AnalysisAndComparisonWriteTheirReportsAndOpenThem)
{
    const QString copia = cartella.file(QStringLiteral("copia.db"));
    ASSERT_TRUE(SafeFile::save(copia, FormatoArchivi::codifica(0, ArchiviReali::datiLotto(TestPaths::sharedDataFile(
                                                                       QStringLiteral("lotto-storico.txt"))))));
    fileDi()[QStringLiteral("Scegliere file di archivio")] = copia;
    AnalisiArchivio(nullptr);
    const QString report = Principale::CartellaDocumenti() + QStringLiteral("analisi archivio Lotto Italiano.txt");
    QByteArray scritto;
    ASSERT_TRUE(SafeFile::load(report, &scritto));
    QByteArray dati;
    ASSERT_TRUE(SafeFile::load(copia, &dati));
    EXPECT_EQ(scritto, Ansi::encode(VerificaArchivi::analizza(dati, copia).testo));
    ASSERT_EQ(aperti().size(), 1);
    EXPECT_TRUE(aperti()[0].endsWith(QStringLiteral("analisi archivio Lotto Italiano.txt")));
    // A file that is no archive: the message, no report.
    const QString altro = cartella.file(QStringLiteral("altro.db"));
    ASSERT_TRUE(SafeFile::save(altro, QByteArray("testo qualsiasi")));
    fileDi()[QStringLiteral("Scegliere file di archivio")] = altro;
    AnalisiArchivio(nullptr);
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].contains(QStringLiteral("non è un archivio")));
    EXPECT_EQ(aperti().size(), 1);

    fileDi()[QStringLiteral("Scegli il file per il confronto")] = copia;
    fileDi()[QStringLiteral("Log risultati")] = cartella.file(QStringLiteral("confronto.txt"));
    {
        Risposte r({}, {QStringLiteral("Sì")});
        ConfrontaArchivi(nullptr);
    }
    ASSERT_TRUE(SafeFile::load(cartella.file(QStringLiteral("confronto.txt")), &scritto));
    EXPECT_TRUE(scritto.contains("\r\n0 differenze rilevate.\r\n"));
    EXPECT_EQ(aperti().size(), 2);
    {
        Risposte r({}, {QStringLiteral("No")});
        ConfrontaArchivi(nullptr);
    }
    EXPECT_EQ(aperti().size(), 2);
}

} // namespace esportazioni_test
