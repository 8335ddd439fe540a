#include "cl_01superenalotto.h"

#include <core/modlanguage.h>

#include <QDate>

namespace {

Archivi::DatiGioco datiSuperEnalotto()
{
    Archivi::DatiGioco g;
    g.gioco = 1;
    g.nn = 90;
    g.ne = 6;
    g.nb = 1;
    g.nx = 1;
    g.nnx = 90;
    g.nminsel = 6;
    g.nmaxsel = 19;
    g.sortemin = 2;
    g.sortemax = 6;
    g.days = "357";
    g.file = "archivio_sup.db";
    g.help = "article/superenalotto";
    g.dimMensili = 19;
    g.posContate = 7;
    g.righe = 2;
    g.posBonus = 7;
    g.primoPerEstratti = true;
    g.primoPerTerni = true;
    g.kPosizione = 8;
    g.kPosEst = 6;
    g.kPosEstBonus = 7;
    g.kCorr = 6;
    g.kCorrJolly = 7;
    g.corrJollyPredefinito = true;
    g.testo = Archivi::StileTesto::SuperEnalotto;
    g.minimoExtra = 0;
    return g;
}

// A SuperStar prize kept in whole euros, halves to even.
std::int32_t euroInteri(Vb::Currency c)
{
    return std::int32_t(Vb::roundHalfEven(double(c) / double(Vb::kCurrencyScale)));
}

} // namespace

cl_01SuperEnalotto::cl_01SuperEnalotto() : ArchivioBase(datiSuperEnalotto()) { avviaGiocoConFile(); }

int cl_01SuperEnalotto::getNestrDaData(double datain) const
{
    const QDate giorno = Vb::toDate(datain);
    for (int i = 1; i <= nValide(); ++i) {
        if (Vb::toDate(m_date[std::size_t(i)]) == giorno)
            return i;
    }
    return 0;
}

bool cl_01SuperEnalotto::getQuote(int nestr, std::array<std::int32_t, 6> &nvincite,
                                  std::array<Vb::Currency, 6> &vincite, std::array<std::int32_t, 6> &nvincitess,
                                  std::array<Vb::Currency, 6> &vincitess, Vb::Currency &montepconc,
                                  Vb::Currency &ripjackpot, Vb::Currency &montepulter) const
{
    if (nestr < 1 || nestr > nValide() || nestr >= int(m_quote.size()))
        return false;
    const Archivi::QuoteConcorso &q = m_quote[std::size_t(nestr)];
    nvincite = q.nvincite;
    vincite = q.vincite;
    nvincitess = q.nvincitess;
    for (std::size_t c = 0; c < 6; ++c)
        vincitess[c] = Vb::Currency(q.vincitess[c]) * Vb::kCurrencyScale;
    montepconc = q.montepconc;
    ripjackpot = q.ripjackpot;
    montepulter = q.montepulter;
    return true;
}

bool cl_01SuperEnalotto::setQuote(int nestr, const std::array<std::int32_t, 6> &nvincite,
                                  const std::array<Vb::Currency, 6> &vincite,
                                  const std::array<std::int32_t, 6> &nvincitess,
                                  const std::array<Vb::Currency, 6> &vincitess, Vb::Currency montepconc,
                                  Vb::Currency ripjackpot, Vb::Currency montepulter)
{
    if (nestr < 1 || nestr > nValide() || nestr >= int(m_quote.size()))
        return false;
    Archivi::QuoteConcorso &q = m_quote[std::size_t(nestr)];
    q.nvincite = nvincite;
    q.vincite = vincite;
    q.nvincitess = nvincitess;
    for (std::size_t c = 0; c < 6; ++c)
        q.vincitess[c] = euroInteri(vincitess[c]);
    q.montepconc = montepconc;
    q.ripjackpot = ripjackpot;
    q.montepulter = montepulter;
    return true;
}

bool cl_01SuperEnalotto::addEstrazioniSil(int NumEstrIns, const Archivi::Matrice2<std::uint8_t> &estrattiins,
                                          const std::vector<double> &dateins,
                                          const Archivi::Matrice2<std::int32_t> &nv,
                                          const Archivi::Matrice2<Vb::Currency> &vi,
                                          const Archivi::Matrice2<std::int32_t> &nvss,
                                          const Archivi::Matrice2<Vb::Currency> &viss,
                                          const std::vector<Vb::Currency> &ripj,
                                          const std::vector<Vb::Currency> &montepc,
                                          const std::vector<Vb::Currency> &monteulter)
{
    const QString intestazione = QStringLiteral("Inserimento delle estrazioni rifiutato:\r\n");
    const int n0 = nValide();
    const int n = NumEstrIns;
    if (n < 0) {
        avvisoRifiuto(intestazione + QStringLiteral("numero di estrazioni non valido."));
        return false;
    }
    if (n0 + n > Archivi::kMassimoEstrazioni) {
        avvisoRifiuto(modLanguage::TestoLingua(QStringLiteral("troppeestrazioni"), QStringLiteral("archivio")) +
                      QLatin1Char(' ') + QString::number(Archivi::kMassimoEstrazioni));
        return false;
    }
    FormatoArchivi::DatiArchivio nuovi;
    nuovi.estratti = FormatoArchivi::matriceVuota(1, n0 + n);
    nuovi.date.assign(std::size_t(n0 + n) + 1, 0.0);
    nuovi.quote.assign(std::size_t(n0 + n) + 1, Archivi::QuoteConcorso{});
    nuovi.revisione = indiceRevArchivio;
    for (int d = 1; d <= n0; ++d) {
        std::copy_n(m_estr.riga(d), m_estr.larghezza(), nuovi.estratti.riga(d));
        nuovi.date[std::size_t(d)] = m_date[std::size_t(d)];
        if (d < int(m_quote.size()))
            nuovi.quote[std::size_t(d)] = m_quote[std::size_t(d)];
    }
    for (int i = 1; i <= n; ++i) {
        const QString dove = QStringLiteral("estrazione %1: ").arg(i);
        const auto ii = std::size_t(i);
        if (i >= int(dateins.size()) || !dataValida(dateins[ii])) {
            avvisoRifiuto(intestazione + dove + QStringLiteral("data mancante o non valida."));
            return false;
        }
        bool completi = i < int(ripj.size()) && i < int(montepc.size()) && i < int(monteulter.size());
        for (int p = 1; p <= 8; ++p)
            completi = completi && estrattiins.contiene(p, i);
        for (int c = 0; c <= 5; ++c)
            completi = completi && nv.contiene(c, i) && vi.contiene(c, i) && nvss.contiene(c, i) && viss.contiene(c, i);
        if (!completi) {
            avvisoRifiuto(intestazione + dove + QStringLiteral("dati mancanti."));
            return false;
        }
        std::uint8_t *r = nuovi.estratti.riga(n0 + i);
        for (int p = 1; p <= 8; ++p)
            r[p - 1] = estrattiins.at(p, i);
        QString motivo;
        if (!controllaNumeri(r - 1, &motivo)) {
            avvisoRifiuto(intestazione + dove + motivo + QLatin1Char('.'));
            return false;
        }
        nuovi.date[std::size_t(n0 + i)] = dateins[ii];
        Archivi::QuoteConcorso &q = nuovi.quote[std::size_t(n0 + i)];
        q.ripjackpot = ripj[ii];
        q.montepconc = montepc[ii];
        q.montepulter = monteulter[ii];
        for (int c = 0; c <= 5; ++c) {
            const auto cc = std::size_t(c);
            q.vincite[cc] = vi.at(c, i);
            q.nvincite[cc] = nv.at(c, i);
            q.vincitess[cc] = euroInteri(viss.at(c, i));
            q.nvincitess[cc] = nvss.at(c, i);
        }
    }
    if (!scriviFile(nuovi, true))
        return false;
    sostituisciDati(std::move(nuovi));
    finric = NumeroEstrazioni;
    Notifiche::aggiornaFinestre();
    return true;
}
