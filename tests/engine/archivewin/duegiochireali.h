// A test on the real Lotto and SuperEnalotto archives loaded once per test program (skipped
// with a message when they are not there): after it both have the whole archive as the range
// and every draw active again, whatever the test changed.
#pragma once

#include "engine/stats/tables/archivireali.h"

#include <gtest/gtest.h>

class DueGiochiReali : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s = &ArchiviReali::caricati();
        if (!s->lotto || !s->superena)
            GTEST_SKIP() << "real archives not found in the shared data folder";
    }
    void TearDown() override
    {
        if (!s || !s->lotto)
            return;
        for (cl_archivio *a : {static_cast<cl_archivio *>(s->lotto.get()), static_cast<cl_archivio *>(s->superena.get())})
            ripristina(*a);
    }
    // What the test may have changed in one archive, put back; a test that changes more puts
    // back more.
    virtual void ripristina(cl_archivio &a) { ArchiviReali::impostaRicerca(a); }
    ArchiviReali::Caricati *s = nullptr;
};
