// A test on the real Lotto archive that may switch draws off and move the search range:
// whatever it changed is put back after it.
#pragma once

#include "engine/stats/tables/archivireali.h"
#include "support/testpaths.h"

#include <gtest/gtest.h>

class LottoRealeProva : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        a = ArchiviReali::caricati().lotto.get();
        ASSERT_TRUE(a);
        n = a->NumeroEstrazioni;
    }
    void TearDown() override
    {
        if (!a)
            return;
        a->attivaTutte();
        a->iniric = 1;
        a->finric = n;
    }
    cl_00_archivioita *a = nullptr;
    int n = 0;
};
