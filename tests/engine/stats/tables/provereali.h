// A parameterised test over the real Lotto and SuperEnalotto archives: installed before each
// case (skipped with a message when the draws are not there) and put back after it, every
// number and wheel selected again.
#pragma once

#include "engine/stats/tables/archivireali.h"

#include <gtest/gtest.h>

namespace ArchiviReali {

// The whole archive as the range, every draw active, every number and wheel selected.
inline void ripristinaSelezioni(cl_archivio &a)
{
    a.attivaTutte();
    a.iniric = 1;
    a.finric = a.NumeroEstrazioni;
    for (int n = 1; n <= a.getNN(); ++n)
        a.setNumero(n, true);
    for (int w = 1; w <= 11 && a.gioco() == 0; ++w)
        a.setRuotaSel(w, true);
}

template <typename Caso, void (*Ripristina)(cl_archivio &) = ripristinaSelezioni>
class ProvaReale : public ::testing::TestWithParam<Caso>
{
protected:
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        REQUIRE_SHARED_DATA("superenalotto.txt");
        s = &installati();
        ASSERT_TRUE(s->lotto && s->superena);
    }
    void TearDown() override
    {
        if (s && s->lotto) {
            Ripristina(*s->lotto);
            Ripristina(*s->superena);
        }
    }
    Caricati *s = nullptr;
};

} // namespace ArchiviReali
