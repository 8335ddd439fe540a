#include "esportasistema.h"

#include "cl_sistema.h"

#include <platform/ansicodec.h>
#include <usertables/cl_tabelle.h>
#include <platform/vbnumerics.h>

#include <QStringList>

namespace EsportaSistema {

QString verificaMatrice(const cl_sistema &s)
{
    const int v = s.numeronumeri;
    for (int n = 1; n <= 90; ++n) {
        if ((n <= v) != (s.getFreNumero(n) > 0))
            return QStringLiteral("Impossibile esportare il sistema come matrice in quanto non contiene tutti e soli i "
                                  "numeri che vanno da 1 a ")
                   + QString::number(v);
    }
    for (std::int32_t i = 1; i <= s.numeroserie; ++i)
        for (int j = 1; j <= s.num1max; ++j)
            if (s.getNumero(i, j) == 0)
                return QStringLiteral("Impossibile esportare il sistema come matrice in quanto contiene serie di "
                                      "lunghezza diversa.");
    return {};
}

std::optional<std::pair<int, int>> leggiGaranzia(const QString &risposta, int k)
{
    const QStringList parti = risposta.split(QLatin1Char(','));
    if (parti.size() != 2)
        return std::nullopt;
    const double g = Vb::Val(parti[0]);
    const double i = Vb::Val(parti[1]);
    if (!(1 <= g && g <= i && i <= 10 && g <= k))
        return std::nullopt;
    return std::make_pair(int(Vb::roundHalfEven(g)), int(Vb::roundHalfEven(i)));
}

MatriceRidotta matrice(const cl_sistema &s, int g, int i, const QString &autore)
{
    MatriceRidotta m;
    m.numeri = std::uint8_t(s.numeronumeri);
    m.lunghezza = std::uint8_t(s.num1max);
    m.garanzia = std::uint8_t(g);
    m.indovinati = std::uint8_t(i);
    m.numerocolonne = s.numeroserie;
    m.sviluppo = MatriceSviluppo(s.numeroserie, s.num1max);
    for (std::int32_t r = 1; r <= s.numeroserie; ++r)
        for (int p = 1; p <= s.num1max; ++p)
            m.sviluppo.at(r, p) = std::uint8_t(s.getNumero(r, p));
    m.autore = FileSistema::adattaAutore(autore);
    return m;
}

int numeroPiuAlto(const cl_sistema &s)
{
    for (int n = 90; n >= 1; --n) {
        if (s.getFreNumero(n) > 0)
            return n;
    }
    return 0;
}

EsitoTabella inTabella(const cl_sistema &s, cl_tabelle &t, std::int32_t *esclusi)
{
    if (t.numTabelle == 0)
        t.LetturaTabelle();
    if (!t.CreaTabellaNuova())
        return EsitoTabella::Annullata;
    const std::int32_t quante = std::min(s.numeroserie, kMassimoTabella);
    for (std::int32_t i = 1; i <= quante; ++i) {
        if (!t.AddFormazione(t.numTabelle, s.getStringa(i)))
            return EsitoTabella::Errore;
    }
    if (esclusi)
        *esclusi = s.numeroserie - quante;
    return t.ScriviTabelle() ? EsitoTabella::Creata : EsitoTabella::NonScritta;
}

QByteArray testoSviluppo(const cl_sistema &s)
{
    QString t = QStringLiteral("Sviluppo sistema di %1 serie\r\n").arg(s.numeroserie);
    t += s.getDescrizione() + QStringLiteral("\r\n\r\n");
    for (std::int32_t i = 1; i <= s.numeroserie; ++i)
        t += s.getStringa(i) + QStringLiteral("\r\n");
    return Ansi::encode(t);
}

QList<std::pair<int, std::int32_t>> frequenze(const cl_sistema &s)
{
    QList<std::pair<int, std::int32_t>> f;
    for (int n = 1; n <= 90; ++n) {
        if (s.getFreNumero(n) > 0)
            f.append({n, s.getFreNumero(n)});
    }
    return f;
}

} // namespace EsportaSistema
