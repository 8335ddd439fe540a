// A test on the real Lotto archive loaded once per test program (skipped with a message when
// its draws are not there): the whole archive as the range and every draw active before the
// test and again after it, whatever the test changed.
#pragma once

#include "engine/stats/tables/archivireali.h"
#include "support/testpaths.h"

#include <gtest/gtest.h>

class LottoReale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        s = &ArchiviReali::caricati();
        ASSERT_TRUE(s->lotto);
        ripristina();
    }
    void TearDown() override
    {
        if (s && s->lotto)
            ripristina();
    }
    // What the test may have changed, put back; a test that changes more puts back more.
    virtual void ripristina() { ArchiviReali::impostaRicerca(a()); }
    cl_00_archivioita &a() { return *s->lotto; }
    ArchiviReali::Caricati *s = nullptr;
};
