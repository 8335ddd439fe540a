// Tests over the real Lotto (and SuperEnalotto) archives, skipped with a message when their
// draws are not there. A parameterised test has them installed before each case and put back
// after it, every number and wheel selected again; a plain test has them loaded, and put back
// after it to the whole archive as the range with every draw active.
#pragma once

#include "engine/stats/tables/archivireali.h"

#include <gtest/gtest.h>

namespace ArchiviReali {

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
        if (s && s->lotto)
            Ripristina(*s->lotto);
        if (s && s->superena)
            Ripristina(*s->superena);
        if (altro)
            Ripristina(*altro);
    }
    // The real archive of the case's game (the Lotto when its flag lotto is set, else its game
    // number gioco), null when it is absent. Shared with the other tests of the program, it is
    // put back after the case too.
    cl_archivio *archivioDelCaso()
    {
        const Caso &k = this->GetParam();
        altro = archivioGioco(k.lotto ? 0 : k.gioco);
        return altro;
    }
    Caricati *s = nullptr;
    cl_archivio *altro = nullptr;
};

// A plain test on the real Lotto archive loaded once per test program: the whole archive as the
// range and every draw active before the test and again after it, whatever the test changed.
class ProvaLotto : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        s = &caricati();
        a = s->lotto.get();
        ASSERT_TRUE(a);
        n = a->NumeroEstrazioni;
        ripristina();
    }
    void TearDown() override
    {
        if (a)
            ripristina();
    }
    // What the test may have changed, put back; a test that changes more puts back more.
    virtual void ripristina() { impostaRicerca(*a); }
    Caricati *s = nullptr;
    cl_00_archivioita *a = nullptr;
    int n = 0; // the archive's draws
};

class ProvaDueGiochi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        REQUIRE_SHARED_DATA("superenalotto.txt");
        s = &caricati();
        ASSERT_TRUE(s->lotto && s->superena);
    }
    void TearDown() override
    {
        if (s && s->lotto)
            ripristina(*s->lotto);
        if (s && s->superena)
            ripristina(*s->superena);
    }
    // What the test may have changed in one archive, put back; a test that changes more puts
    // back more.
    virtual void ripristina(cl_archivio &a) { impostaRicerca(a); }
    Caricati *s = nullptr;
};

} // namespace ArchiviReali
