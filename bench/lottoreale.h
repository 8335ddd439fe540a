// The real Lotto archive (shared data folder) loaded once for the benchmarks, eleven wheels
// and all 90 numbers selected, the whole archive active; null when the file is missing.
#pragma once

#include "../tests/engine/stats/tables/archivireali.h"

#include <QTemporaryDir>

#include <memory>

namespace BenchLotto {

struct LottoReale
{
    QTemporaryDir cartella;
    std::unique_ptr<cl_00_archivioita> lotto;

    LottoReale()
    {
        if (!cartella.isValid())
            return;
        const QString c = cartella.path() + QLatin1Char('/');
        Principale::ImpostaCartellaDati(c);
        const auto dati = ArchiviReali::datiLotto(QStringLiteral(CERULVANE_SHARED_DATA_DIR "/lotto-storico.txt"));
        if (dati.estrazioni() == 0 || !ArchiviReali::scriviArchivio(c, 0, QStringLiteral("archivio_ita.db"), dati))
            return;
        lotto = ArchiviReali::leggi<cl_00_archivioita>();
        if (!lotto)
            return;
        for (int w = 1; w <= 11; ++w)
            lotto->setRuotaSel(w, true);
        for (int n = 1; n <= 90; ++n)
            lotto->setNumero(n, true);
    }
};

inline LottoReale &reale()
{
    static LottoReale r;
    return r;
}

} // namespace BenchLotto
