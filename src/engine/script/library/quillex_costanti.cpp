// The constants of the library: wheel codes, sorti, games, PI_ and e_.
#include "funzioniquillex.h"

#include <cstring>

namespace QxCostanti {

template <std::int16_t V>
Quillex::Value intera(cl_Quillex &, Quillex::HostCall &)
{
    return Quillex::Value::integer(V);
}

double daBit(std::uint64_t bit)
{
    double d = 0;
    std::memcpy(&d, &bit, sizeof d);
    return d;
}

// The two doubles scripts have always had: not the nearest doubles to pi and e.
Quillex::Value pi(cl_Quillex &, Quillex::HostCall &) { return Quillex::Value::dbl(daBit(0x400921FB54442D11ULL)); }
Quillex::Value e(cl_Quillex &, Quillex::HostCall &) { return Quillex::Value::dbl(daBit(0x4005BF0A8B145774ULL)); }

} // namespace QxCostanti

void FunzioniQuillex::aggiungiCostanti(Elenco &x)
{
    using namespace QxCostanti;
    x.insert(QStringLiteral("ba_"), &intera<1>);
    x.insert(QStringLiteral("ca_"), &intera<2>);
    x.insert(QStringLiteral("fi_"), &intera<3>);
    x.insert(QStringLiteral("ge_"), &intera<4>);
    x.insert(QStringLiteral("mi_"), &intera<5>);
    x.insert(QStringLiteral("na_"), &intera<6>);
    x.insert(QStringLiteral("pa_"), &intera<7>);
    x.insert(QStringLiteral("ro_"), &intera<8>);
    x.insert(QStringLiteral("to_"), &intera<9>);
    x.insert(QStringLiteral("ve_"), &intera<10>);
    x.insert(QStringLiteral("tu_"), &intera<11>);
    x.insert(QStringLiteral("nz_"), &intera<12>);
    x.insert(QStringLiteral("ambata_"), &intera<1>);
    x.insert(QStringLiteral("ambo_"), &intera<2>);
    x.insert(QStringLiteral("terno_"), &intera<3>);
    x.insert(QStringLiteral("quaterna_"), &intera<4>);
    x.insert(QStringLiteral("cinquina_"), &intera<5>);
    x.insert(QStringLiteral("edet1_"), &intera<6>);
    x.insert(QStringLiteral("edet2_"), &intera<7>);
    x.insert(QStringLiteral("edet3_"), &intera<8>);
    x.insert(QStringLiteral("edet4_"), &intera<9>);
    x.insert(QStringLiteral("edet5_"), &intera<10>);
    x.insert(QStringLiteral("ambetto_"), &intera<11>);
    x.insert(QStringLiteral("gioco_lotto_"), &intera<0>);
    x.insert(QStringLiteral("gioco_superenalotto_"), &intera<1>);
    x.insert(QStringLiteral("gioco_10elotto_"), &intera<2>);
    x.insert(QStringLiteral("gioco_sivincetutto_"), &intera<3>);
    x.insert(QStringLiteral("gioco_vincicasa_"), &intera<4>);
    x.insert(QStringLiteral("gioco_eurojackpot_"), &intera<5>);
    x.insert(QStringLiteral("gioco_winforlife_"), &intera<6>);
    x.insert(QStringLiteral("gioco_millionday_"), &intera<7>);
    x.insert(QStringLiteral("pi_"), &pi);
    x.insert(QStringLiteral("e_"), &e);
}
