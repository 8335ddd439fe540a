// The print windows' tests on the real Lotto and SuperEnalotto archives: both installed before
// each test, the messages shown gathered in `messaggi`, the test's window opened on the Lotto;
// the window goes first at the end, then the message handler is put back.
#pragma once

#include "engine/stats/tables/archivireali.h"

#include <core/avvisi.h>

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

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
