// Printing to a PDF file on a disk where no file can grow, directly or from the preview: the
// print fails with a message and an earlier file of that name stays whole.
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

#include <memory>
#include <vector>

namespace stampapdfdiscopieno_test {

// One line printed directly, or through the preview's own print.
void stampa(bool dallAnteprima, const QString &riga)
{
    cl_stampa s;
    s.addRiga(riga);
    if (!dallAnteprima) {
        s.StampaSub(QString(), QString());
        return;
    }
    std::unique_ptr<QPrintPreviewDialog> d(StampaQt::creaAnteprima(s, nullptr));
    auto *anteprima = d->findChild<QPrintPreviewWidget *>();
    ASSERT_NE(anteprima, nullptr);
    anteprima->updatePreview(); // the pages shown, drawn on the preview's own engine
    anteprima->print();
}

// Either way, on a full disk the earlier file stays whole and the message names it.
TEST(StampaPdfDiscoPieno, AnEarlierPdfStaysWholeAndTheMessageSaysSo)
{
    for (bool dallAnteprima : {false, true}) {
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
        stampa(dallAnteprima, QStringLiteral("Prima stampa"));
        ASSERT_TRUE(avvisi.empty()) << dallAnteprima;
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray earlier = f.readAll();
        f.close();
        ASSERT_TRUE(earlier.trimmed().endsWith("%%EOF")) << dallAnteprima;

        {
            LimiteDimensioneFile pieno(0);
            stampa(dallAnteprima, QStringLiteral("Seconda stampa, sul disco pieno"));
        }
        Avvisi::imposta(prima);
        ASSERT_EQ(avvisi.size(), 1u) << dallAnteprima;
        EXPECT_EQ(avvisi[0].icona, Avvisi::Icona::Errore);
        EXPECT_TRUE(avvisi[0].testo.contains(QStringLiteral("stampa.pdf"))) << avvisi[0].testo.toStdString();
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll() == earlier) << "the earlier PDF changed " << dallAnteprima;
        EXPECT_EQ(p.outputFileName(), pdf);
    }
}

} // namespace stampapdfdiscopieno_test
