// The print windows' tests on the real Lotto and SuperEnalotto archives: both installed before
// each test, the messages shown gathered in `messaggi`, the test's window opened on the Lotto;
// the window goes first at the end, then the message handler is put back.
#pragma once

#include "engine/stats/tables/archivireali.h"

#include <core/avvisi.h>
#include <core/impostazioni.h>
#include <print/cl_stampa.h>
#include <print/stampantecorrente.h>
#include <print/stampaqt.h>

#include <QPrinter>
#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>

// While it lives, the program's current printer writes A4 portrait pages to the PDF file at
// once, with neither dialog nor preview; the printer, the print driver and the settings are
// put back when it goes.
class StampaSuPdf
{
public:
    explicit StampaSuPdf(const QString &pdf)
        : m_pilota(cl_stampa::pilota()), m_formato(stampante().outputFormat()),
          m_nome(stampante().printerName()), m_pagina(stampante().pageLayout())
    {
        StampaQt::installa();
        QPrinter &p = stampante();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setPageSize(QPageSize(QPageSize::A4));
        p.setPageOrientation(QPageLayout::Portrait);
        p.setOutputFileName(pdf);
        for (const auto &[chiave, valore] : kImpostazioni) {
            m_prima << Principale::LeggiIni(kSezione, chiave, QString());
            Principale::ScriviIni(kSezione, chiave, valore);
        }
    }
    ~StampaSuPdf()
    {
        for (qsizetype i = 0; i < m_prima.size(); ++i)
            Principale::ScriviIni(kSezione, kImpostazioni[std::size_t(i)].first, m_prima[i]);
        QPrinter &p = stampante();
        p.setOutputFileName(QString());
        p.setOutputFormat(m_formato);
        if (m_formato == QPrinter::NativeFormat)
            p.setPrinterName(m_nome);
        p.setPageLayout(m_pagina);
        cl_stampa::impostaPilota(m_pilota);
    }
    StampaSuPdf(const StampaSuPdf &) = delete;
    StampaSuPdf &operator=(const StampaSuPdf &) = delete;

private:
    static QPrinter &stampante() { return modApiCommonDialog::StampanteCorrente(); }
    inline static const QString kSezione = QStringLiteral("Stampa");
    // Straight to the printer, no preview.
    inline static const std::array<std::pair<QString, QString>, 2> kImpostazioni{
        {{QStringLiteral("StampaOutput"), QStringLiteral("1")},
         {QStringLiteral("MostraAnteprima"), QStringLiteral("0")}}};

    PilotaStampa *m_pilota;
    QPrinter::OutputFormat m_formato;
    QString m_nome;
    QPageLayout m_pagina;
    QStringList m_prima;
};

template <class Finestra>
class ProvaStampe : public ::testing::Test
{
protected:
    static void TearDownTestSuite() { ArchiviReali::disinstalla(); }
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        REQUIRE_SHARED_DATA("superenalotto.txt");
        s = &ArchiviReali::installati();
        ASSERT_TRUE(s->lotto && s->superena);
        lotto = s->lotto.get();
        prepara();
        prima = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
        f = std::make_unique<Finestra>(0);
    }
    void TearDown() override
    {
        f.reset();
        Avvisi::imposta(prima);
    }
    // What the test sets on the archives before the window opens.
    virtual void prepara() {}

    ArchiviReali::Caricati *s = nullptr;
    cl_archivio *lotto = nullptr;
    std::unique_ptr<Finestra> f;
    QStringList messaggi;
    Avvisi::Gestore prima;
};
