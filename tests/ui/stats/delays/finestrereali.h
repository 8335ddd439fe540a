// A window test on the real archives: installed before each test (skipped with a message
// when the Lotto draws are not there), the Lotto with its first wheels selected, the Italian
// locale, and the messages shown gathered; all put back after it.
#pragma once

#include "engine/stats/tables/archivireali.h"

#include <core/avvisi.h>

#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

namespace FinestreReali {

class Prova : public ::testing::Test
{
protected:
    // The Lotto wheels 1..ruote are selected for the test.
    explicit Prova(int ruote) : m_ruote(ruote) {}

    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        s = &ArchiviReali::installati();
        ASSERT_TRUE(s->lotto && s->superena);
        for (int w = 1; w <= 11; ++w)
            s->lotto->setRuotaSel(w, w <= m_ruote);
        prepara();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        m_prima = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
    }
    void TearDown() override
    {
        Avvisi::imposta(m_prima);
        QLocale::setDefault(QLocale::c());
        if (s && s->lotto)
            for (int w = 1; w <= 11; ++w)
                s->lotto->setRuotaSel(w, true);
        ArchiviReali::disinstalla();
    }
    // The test's own selections, made after the wheels'.
    virtual void prepara() {}

    ArchiviReali::Caricati *s = nullptr;
    QStringList messaggi;
    Avvisi::Gestore m_prima;

private:
    int m_ruote;
};

} // namespace FinestreReali
