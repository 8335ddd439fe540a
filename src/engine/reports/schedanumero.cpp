#include "reports/schedanumero.h"

#include "archives/cl_archivio.h"
#include "core/combinatoria.h"
#include "core/modlanguage.h"
#include "core/nomi.h"
#include "platform/vbnumerics.h"
#include "usertables/clformazione.h"

#include <algorithm>
#include <array>
#include <vector>

namespace SchedaNumero {

namespace {

constexpr int kNumeri = 90;
constexpr int kPosizioni = 5;

// The numbers of a wheel in a draw (0 when the wheel was not drawn).
std::array<int, kPosizioni> cinquina(const cl_archivio &a, int e, int w)
{
    std::array<int, kPosizioni> n{};
    for (int p = 1; p <= kPosizioni; ++p)
        n[std::size_t(p - 1)] = a.getEstratto(e, w, p);
    return n;
}

// The draws the delays count, from the reference draw back to the one after the range's first.
template <typename F>
void indietro(const cl_archivio &a, int estrazione, F passo)
{
    for (int e = std::min(estrazione, a.NumeroEstrazioni); e > a.iniric; --e)
        if (a.getEstrProc(e))
            passo(e);
}

// Every pair's delay on a wheel (0: wheels 1..10 together) at the draw, by IndiceAmbo, in one
// backward walk: a pair's delay is the number of counted draws met before its first hit.
std::vector<int> ritardiAmbi(const cl_archivio &a, int ruota, int estrazione)
{
    std::vector<int> rit(std::size_t(Principale::IndiceAmbo(kNumeri - 1, kNumeri)) + 1, -1);
    int contate = 0;
    indietro(a, estrazione, [&](int e) {
        bool estratta = false;
        for (int w = (ruota == 0 ? 1 : ruota); w <= (ruota == 0 ? 10 : ruota); ++w) {
            std::array<int, kPosizioni> n = cinquina(a, e, w);
            if (n[0] == 0)
                continue;
            estratta = true;
            std::sort(n.begin(), n.end());
            for (int i = 0; i < kPosizioni; ++i)
                for (int j = i + 1; j < kPosizioni; ++j) {
                    int &r = rit[std::size_t(Principale::IndiceAmbo(n[std::size_t(i)], n[std::size_t(j)]))];
                    if (r < 0)
                        r = contate;
                }
        }
        contate += estratta ? 1 : 0;
    });
    for (int &r : rit)
        if (r < 0)
            r = contate;
    return rit;
}

// Keeps the candidate when its delay is strictly above the best so far.
void migliore(Formazione &f, int a, int b, int ruota, int ritardo)
{
    if (f.a == 0 || ritardo > f.ritardo)
        f = {a, b, ruota, ritardo};
}

Formazione numeroMassimo(const cl_archivio &lotto, int da, int a, int estrazione)
{
    Formazione f;
    for (int w = da; w <= a; ++w)
        for (int n = 1; n <= kNumeri; ++n)
            migliore(f, n, 0, w, lotto.getRitardoNumero(n, w, estrazione, false));
    return f;
}

Formazione amboMassimo(const cl_archivio &lotto, int da, int a, int estrazione)
{
    Formazione f;
    for (int w = da; w <= a; ++w) {
        const std::vector<int> rit = ritardiAmbi(lotto, w, estrazione);
        for (int i = 1; i < kNumeri; ++i)
            for (int j = i + 1; j <= kNumeri; ++j)
                migliore(f, i, j, w, rit[std::size_t(Principale::IndiceAmbo(i, j))]);
    }
    return f;
}

QString titolo(const Richiesta &r)
{
    if (r.capolista)
        return QStringLiteral("CAPOLISTA ASSOLUTO");
    return r.massimo ? QStringLiteral("CAPOLISTA") : QString();
}

} // namespace

int ruotaDaVoce(int voce)
{
    if (voce == 10)
        return 0;
    return voce == 11 ? 11 : voce + 1;
}

int ritardoAmbo(const cl_archivio &lotto, int a, int b, int ruota, int estrazione)
{
    return ritardiAmbi(lotto, ruota, estrazione)[std::size_t(Principale::IndiceAmbo(std::min(a, b), std::max(a, b)))];
}

Formazione scegli(const cl_archivio &lotto, const Richiesta &r, int estrazione)
{
    if (r.capolista)
        return r.ambo ? amboMassimo(lotto, 1, 10, estrazione) : numeroMassimo(lotto, 1, 10, estrazione);
    if (r.massimo)
        return r.ambo ? amboMassimo(lotto, r.ruota, r.ruota, estrazione)
                      : numeroMassimo(lotto, r.ruota, r.ruota, estrazione);
    Formazione f{r.a, r.ambo ? r.b : 0, r.ruota, 0};
    f.ritardo = r.ambo ? ritardoAmbo(lotto, r.a, r.b, r.ruota, estrazione)
                       : lotto.getRitardoNumero(r.a, r.ruota, estrazione, false);
    return f;
}

Dati dati(const cl_archivio &lotto, const Richiesta &r, int estrazione)
{
    Dati d;
    d.formazione = scegli(lotto, r, estrazione);
    const Formazione &f = d.formazione;
    clFormazione stat;
    stat.addNum(f.a);
    if (f.b > 0)
        stat.addNum(f.b);
    for (int w = (f.ruota == 0 ? 1 : f.ruota); w <= (f.ruota == 0 ? 10 : f.ruota); ++w)
        stat.setRuota(w, true);
    stat.calcolaStat(f.b > 0 ? 2 : 1, 0, estrazione, 0, false);
    d.titolo = titolo(r);
    d.numeri = QString::number(f.a) + (f.b > 0 ? QLatin1Char('.') + QString::number(f.b) : QString());
    d.ruota = Principale::NomeRuota(f.ruota).toUpper();
    d.attuale = QStringLiteral("Rit. Attuale:  ") + QString::number(stat.ritardo);
    d.storico = QStringLiteral("Rit. Storico:  ") + QString::number(stat.storico);
    d.data = stat.dataultimo > 0 ? Vb::toDate(lotto.getData(stat.dataultimo)).toString(QStringLiteral("dd/MM/yyyy"))
                                 : QStringLiteral("-");
    d.piede = modLanguage::TestoLingua("daticalcdopo", "stat") + QLatin1Char(' ') + lotto.StrData(estrazione);
    return d;
}

} // namespace SchedaNumero
