// A user table written in the tests as nested lists: formations of groups of numbers.
#pragma once

#include <usertables/cl_tabelle.h>

#include <QString>

#include <cstdint>
#include <vector>

namespace TabellaProva {

inline TabellaUtente tabella(const QString &nome, const std::vector<std::vector<std::vector<int>>> &formazioni)
{
    TabellaUtente t;
    t.nome = nome;
    for (const auto &f : formazioni) {
        FormazioneTabella x;
        for (const auto &g : f) {
            SottoFormazione s;
            for (int n : g)
                s.numeri << std::uint8_t(n);
            x.gruppi << s;
        }
        t.formazioni << x;
    }
    return t;
}

} // namespace TabellaProva
