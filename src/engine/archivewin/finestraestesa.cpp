#include "finestraestesa.h"

#include <archives/cl_archivio.h>
#include <core/modlanguage.h>
#include <platform/vbnumerics.h>

#include <QDate>

#include <algorithm>

namespace FinestraEstesa {

namespace {

// The first draw dated on or after a day (NumeroEstrazioni + 1 when none): the draws are in
// date order.
std::int32_t primaDalGiorno(const cl_archivio &a, double giorno)
{
    std::int32_t lo = 1, hi = a.NumeroEstrazioni + 1;
    while (lo < hi) {
        const std::int32_t mezzo = lo + (hi - lo) / 2;
        if (a.getData(mezzo) < giorno)
            lo = mezzo + 1;
        else
            hi = mezzo;
    }
    return lo;
}

bool muoviAnno(const cl_archivio &a, int direzione, Finestra &f)
{
    int anno = f.anno;
    if (direzione != 0) {
        const int ultimoAnno = std::max(AnnoDi(a, a.NumeroEstrazioni), kAnnoMinimo);
        for (int y = f.anno + direzione; y >= kAnnoMinimo && y <= ultimoAnno; y += direzione) {
            if (EstremiAnno(a, y)) {
                anno = y;
                break;
            }
        }
    }
    const auto estremi = EstremiAnno(a, anno);
    if (!estremi)
        return false;
    f.anno = anno;
    f.prima = estremi->first;
    f.ultima = estremi->second;
    return true;
}

void muoviIntervallo(const cl_archivio &a, int modo, int direzione, Finestra &f)
{
    const std::int32_t s = 9 * modo;
    if (direzione > 0 && f.ultima < a.NumeroEstrazioni)
        ++f.ultima;
    else if (direzione < 0 && f.ultima - s + 1 > 1)
        --f.ultima;
    f.prima = std::max<std::int32_t>(1, f.ultima - s + 1);
}

// From the last draw back to the one at which the count of active draws reaches the
// maximum, or to draw 1.
void ultimeAttive(const cl_archivio &a, Finestra &f)
{
    f.ultima = a.NumeroEstrazioni;
    f.prima = 1;
    std::int32_t conta = 0;
    for (std::int32_t e = f.ultima; e >= 1; --e) {
        if (a.getEstrProc(e) && ++conta == kMassimoAttive) {
            f.prima = e;
            return;
        }
    }
}

} // namespace

Finestra Iniziale(const cl_archivio &a)
{
    Finestra f;
    f.anno = AnnoDi(a, a.finric);
    f.prima = 1;
    f.ultima = a.NumeroEstrazioni;
    return f;
}

int AnnoDi(const cl_archivio &a, std::int32_t e)
{
    if (e < 1 || e > a.NumeroEstrazioni)
        return 0;
    return Vb::toDate(a.getData(e)).year();
}

std::optional<std::pair<std::int32_t, std::int32_t>> EstremiAnno(const cl_archivio &a, int anno)
{
    const std::int32_t prima = primaDalGiorno(a, Vb::fromDate(QDate(anno, 1, 1)));
    const std::int32_t dopo = primaDalGiorno(a, Vb::fromDate(QDate(anno + 1, 1, 1)));
    if (prima >= dopo)
        return std::nullopt;
    return std::make_pair(prima, dopo - 1);
}

std::optional<Finestra> Muovi(const cl_archivio &a, int modo, int direzione, Finestra f)
{
    f.ultima = std::min(f.ultima, a.NumeroEstrazioni);
    if (modo == kModoAnno) {
        if (!muoviAnno(a, direzione, f))
            return std::nullopt;
    } else if (modo == kModoAttive) {
        ultimeAttive(a, f);
    } else {
        muoviIntervallo(a, std::clamp(modo, 1, 10), direzione, f);
    }
    if (f.ultima < 1 || f.ultima < f.prima)
        return std::nullopt;
    if (f.prima < a.finric && f.ultima > a.finric)
        f.ultima = a.finric;
    return f;
}

QString Titolo(const cl_archivio &a, int modo, const Finestra &f)
{
    const QString estremi = a.stringaEstremi(f.prima, f.ultima, true);
    if (modo == kModoAnno)
        return modLanguage::TestoLingua("estranno", "archivio", "Estrazioni dell'anno") + QLatin1Char(' ')
               + QString::number(f.anno) + QStringLiteral(":    ") + estremi;
    return modLanguage::TestoLingua("estrintervallo", "archivio", "Estrazioni") + QLatin1Char(' ') + estremi;
}

} // namespace FinestraEstesa
