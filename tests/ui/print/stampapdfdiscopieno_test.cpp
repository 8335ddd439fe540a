// Printing to a PDF file on a disk where no file can grow: the print fails with a message
// and an earlier file of that name stays whole.
#include <print/cl_stampa.h>
#include <print/stampantecorrente.h>
#include <print/stampaqt.h>

#include <core/avvisi.h>
#include <core/impostazioni.h>
#include <core/modlanguage.h>

#include "support/discopieno.h"
#include "support/qtprinters.h"
#include "support/tempdatafolder.h"

#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include <gtest/gtest.h>

#include <vector>

namespace stampapdfdiscopieno_test {

TEST(StampaPdfDiscoPieno, AnEarlierPdfStaysWholeAndTheMessageSaysSo)
{
    TempDataFolder dati;
    modLanguage::ImpostaFileLingua(dati.file(QStringLiteral("lang.ita")));
    std::vector<Avvisi::Messaggio> avvisi;
    const auto prima = Avvisi::imposta([&](const Avvisi::Messaggio &m) { avvisi.push_back(m); });
    StampaQt::installa();
    QPrinter &p = modApiCommonDialog::StampanteCorrente();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setCopyCount(1);
    const QString pdf = dati.file(QStringLiteral("stampa.pdf"));
    p.setOutputFileName(pdf);
    for (const char *k : {"StampaOutput=1", "MostraAnteprima=0", "DialogoStampaTab=0"}) {
        const QStringList kv = QString::fromLatin1(k).split(QLatin1Char('='));
        Principale::ScriviIni(QStringLiteral("Stampa"), kv[0], kv[1]);
    }
    cl_stampa s;
    s.addRiga(QStringLiteral("Prima stampa"));
    s.StampaSub(QString(), QString());
    ASSERT_TRUE(avvisi.empty());
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray earlier = f.readAll();
    f.close();
    ASSERT_TRUE(earlier.trimmed().endsWith("%%EOF"));

    {
        LimiteDimensioneFile pieno(0);
        cl_stampa t;
        t.addRiga(QStringLiteral("Seconda stampa, sul disco pieno"));
        t.StampaSub(QString(), QString());
    }
    Avvisi::imposta(prima);
    ASSERT_EQ(avvisi.size(), 1u);
    EXPECT_EQ(avvisi[0].icona, Avvisi::Icona::Errore);
    EXPECT_TRUE(avvisi[0].testo.contains(QStringLiteral("stampa.pdf"))) << avvisi[0].testo.toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll() == earlier) << "the earlier PDF changed";
    EXPECT_EQ(p.outputFileName(), pdf);
}

// The preview's own print to a PDF file goes through the same safe save: on a full disk the
// earlier file stays whole and the message names it; on a disk with room the file is whole.
TEST(StampaPdfDiscoPieno, ThePreviewsPrintKeepsAnEarlierPdfWhole)
{
    TempDataFolder dati;
    modLanguage::ImpostaFileLingua(dati.file(QStringLiteral("lang.ita")));
    std::vector<Avvisi::Messaggio> avvisi;
    const auto prima = Avvisi::imposta([&](const Avvisi::Messaggio &m) { avvisi.push_back(m); });
    StampaQt::installa();
    QPrinter &p = modApiCommonDialog::StampanteCorrente();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setCopyCount(1);
    const QString pdf = dati.file(QStringLiteral("anteprima.pdf"));
    p.setOutputFileName(pdf);
    const auto stampaDallAnteprima = [](const QString &riga) {
        cl_stampa s;
        s.addRiga(riga);
        std::unique_ptr<QPrintPreviewDialog> d(StampaQt::creaAnteprima(s, nullptr));
        auto *anteprima = d->findChild<QPrintPreviewWidget *>();
        ASSERT_NE(anteprima, nullptr);
        anteprima->updatePreview(); // the pages shown, drawn on the preview's own engine
        anteprima->print();
    };
    stampaDallAnteprima(QStringLiteral("Prima stampa"));
    ASSERT_TRUE(avvisi.empty());
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray earlier = f.readAll();
    f.close();
    ASSERT_TRUE(earlier.trimmed().endsWith("%%EOF"));

    {
        LimiteDimensioneFile pieno(0);
        stampaDallAnteprima(QStringLiteral("Seconda stampa, sul disco pieno"));
    }
    Avvisi::imposta(prima);
    ASSERT_EQ(avvisi.size(), 1u);
    EXPECT_TRUE(avvisi[0].testo.contains(QStringLiteral("anteprima.pdf"))) << avvisi[0].testo.toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll() == earlier) << "the earlier PDF changed";
    EXPECT_EQ(p.outputFileName(), pdf);
}

} // namespace stampapdfdiscopieno_test
