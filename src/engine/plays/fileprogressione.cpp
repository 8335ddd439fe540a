#include "fileprogressione.h"

#include <platform/vociscritte.h>
#include <script/library/progressionefile.h>

#include <QRegularExpression>

#include <cmath>

namespace FileProgressione {

namespace {

using VociScritte::Voce;

QByteArray riga(Vb::Currency c) { return VociScritte::rigaNumero(Vb::fromCurrency(c)); }
QByteArray riga(int x) { return VociScritte::rigaNumero(x); }

// The number items of the parameters, in file order (the description and the stakes apart).
struct Letti
{
    const std::vector<Voce> &voci;
    bool ok = true;

    double numero(std::size_t i)
    {
        const std::optional<double> x = VociScritte::numero(voci[i]);
        ok = ok && x.has_value();
        return x.value_or(0);
    }
    // A whole number of a 16-bit item; 0 (and not ok) for any other, converted only in range.
    int intero(std::size_t i)
    {
        const double x = numero(i);
        const bool intero16 = x == std::floor(x) && std::fabs(x) <= 32767;
        ok = ok && intero16;
        return intero16 ? int(x) : 0;
    }
    Vb::Currency valuta(std::size_t i) { return Vb::toCurrency(numero(i)); }
};

bool testoPostaValido(const Voce &v)
{
    static const QRegularExpression forma(QStringLiteral("^\\d+([,.]\\d+)?$"));
    return v.virgolette && forma.match(v.testo.trimmed()).hasMatch();
}

} // namespace

QString testoPosta(Vb::Currency posta)
{
    const Vb::Currency centesimi = Vb::Currency(Vb::roundHalfEven(double(posta) / 100.0));
    const Vb::Currency assoluto = centesimi < 0 ? -centesimi : centesimi;
    return (centesimi < 0 ? QStringLiteral("-") : QString()) + QString::number(assoluto / 100) + QLatin1Char(',')
        + QStringLiteral("%1").arg(assoluto % 100, 2, 10, QLatin1Char('0'));
}

QByteArray scrivi(const Contenuto &c)
{
    const Progressioni::Parametri &p = c.parametri;
    QByteArray t;
    t += riga(p.postaIniziale) + riga(p.incremento) + riga(p.capitale);
    t += riga(p.conUtile ? 1 : 0) + riga(p.utileMinimo) + riga(p.modoUtile);
    t += riga(p.conUtilePerc ? 1 : 0) + VociScritte::rigaNumero(p.utileMinimoPerc) + riga(p.modoUtilePerc);
    t += riga(p.numeriBolletta) + riga(p.numeroBollette) + riga(p.numeroRuote) + riga(p.sorte);
    t += riga(int(c.poste.size())) + riga(p.estrazioniRecupero);
    t += VociScritte::rigaTesto(c.descrizione);
    for (const Vb::Currency s : c.poste)
        t += VociScritte::rigaTesto(testoPosta(s));
    return t;
}

std::optional<Contenuto> leggi(QByteArrayView contenuto)
{
    const std::optional<std::vector<Voce>> voci = VociScritte::leggi(contenuto);
    if (!voci || voci->size() < 16 || !(*voci)[15].virgolette)
        return std::nullopt;
    Letti l{*voci};
    Contenuto c;
    Progressioni::Parametri &p = c.parametri;
    p.postaIniziale = l.valuta(0);
    p.incremento = l.valuta(1);
    p.capitale = l.valuta(2);
    p.conUtile = l.intero(3) != 0;
    p.utileMinimo = l.valuta(4);
    p.modoUtile = l.intero(5);
    p.conUtilePerc = l.intero(6) != 0;
    p.utileMinimoPerc = l.numero(7);
    p.modoUtilePerc = l.intero(8);
    p.numeriBolletta = l.intero(9);
    p.numeroBollette = l.intero(10);
    p.numeroRuote = l.intero(11);
    p.sorte = l.intero(12);
    p.estrazioniGioco = l.intero(13);
    p.estrazioniRecupero = l.intero(14);
    c.descrizione = (*voci)[15].testo;
    const int n = p.estrazioniGioco;
    if (!l.ok || n < 1 || n > Progressioni::kMassimoEstrazioni
        || voci->size() != std::size_t(16 + n))
        return std::nullopt;
    for (int i = 0; i < n; ++i) {
        const Voce &v = (*voci)[std::size_t(16 + i)];
        if (!testoPostaValido(v))
            return std::nullopt;
        c.poste.push_back(ProgressioneFile::posta(v.testo));
    }
    return c;
}

} // namespace FileProgressione
