#include "simulazionelotto.h"

#include "diariogiocata.h"

#include <archives/cl_archivio.h>
#include <core/combinatoria.h>
#include <core/nomi.h>
#include <core/premi.h>
#include <core/testi.h>
#include <stats/tables/regolaestrazioni.h>

#include <QList>

#include <algorithm>

namespace SimulazioneLotto {

Stato::Stato() { inizializza(); }

void Stato::inizializza()
{
    Registro::inizializza();
    m_ultimaGiocata = 0;
    m_rendimento.clear();
}

// One Gioca call: its working data and its passes.
class Partita
{
public:
    Partita(Stato &s, const cl_archivio &a, const Archivi::MatriceEstrazioni &m, int e, bool solopos,
            TabellaPronostici::Tabella &t)
        : st(s), arch(a), mat(m), tabella(t), e(e), N(a.NumeroEstrazioni), solopos(solopos), n(s.nGiocate()),
          gp(std::size_t(n + 1))
    {
    }
    void prepara();
    void giocaPassate();
    void scrivi(const QString &etichettaE, const Scrittura &out);
    void chiudi();

private:
    struct PerGiocata
    {
        bool vincente = false;
        int chiusaAlColpo = 0;
        bool conclusa = false;
        int colpiGiocati = 0;
        bool negativoContato = false;
        bool daChiudere = false;
        DiarioGiocata diario;
    };
    struct Colpiti
    {
        std::array<std::int16_t, 6> estratti{}; // 1..h, element 0 unused as StringaNumeri reads them
        std::array<bool, 6> posizioni{};
        int h = 0;
    };
    [[nodiscard]] bool attiva(int p, int c) const;
    [[nodiscard]] int estrazioneDi(int p, int c) const { return e + st.m_giocate[std::size_t(p)].attesa + c; }
    void giocaColpo(int p, int c);
    bool valutaRuota(int p, int c, int d, int r, int divisore);
    void paga(int p, int c, int k, double premio);
    void successo(int p, int c, int d, int r, int divisore, int k, const Colpiti &x);
    void chiediChiusura(int p, int c, const Colpiti &x);
    void fineColpo(int c);
    [[nodiscard]] QString testoSorti(int p) const;
    [[nodiscard]] QString testoNumeri(int p) const;
    [[nodiscard]] QString testoRuote(int p) const;
    [[nodiscard]] QString intestazione(int p) const;
    void aggiungiRighe(int p);

    Stato &st;
    const cl_archivio &arch;
    const Archivi::MatriceEstrazioni &mat;
    TabellaPronostici::Tabella &tabella;
    const int e;
    const int N;
    const bool solopos;
    const int n;
    std::vector<PerGiocata> gp;
    int durataMassima = 0, numeriMassimi = 0, ruoteMassime = 0, sortiMassime = 0;
    int ultimoColpo = 0;
};

void Partita::prepara()
{
    // Only the plays of the last call can hold figures.
    for (int p = 1; p <= st.m_ultimaGiocata; ++p) {
        st.m_esito[std::size_t(p)] = 0;
        st.m_vincite[std::size_t(p)] = {};
        st.m_spese[std::size_t(p)] = {};
    }
    st.m_ultimaGiocata = std::min(n, kMassimoGiocate);
    for (int p = 1; p <= n; ++p) {
        const GiocataLotto &g = st.m_giocate[std::size_t(p)];
        if (!g.definita)
            continue;
        int sorti = 0;
        for (int k = 1; k <= 10; ++k)
            sorti += g.poste[std::size_t(k)] > 0 ? 1 : 0;
        sortiMassime = std::max(sortiMassime, sorti);
        ruoteMassime = std::max(ruoteMassime, g.quanteRuote);
        numeriMassimi = std::max(numeriMassimi, g.quantiNumeri);
        durataMassima = std::max(durataMassima, g.durata);
        ResocontoGiocata &r = st.m_resoconti[std::size_t(p)];
        ++r.casiEsaminati;
        r.pronosticiGenerati += g.quanteRuote;
    }
}

bool Partita::attiva(int p, int c) const
{
    const GiocataLotto &g = st.m_giocate[std::size_t(p)];
    const PerGiocata &x = gp[std::size_t(p)];
    return g.definita && g.quantiNumeri >= 1 && !x.conclusa && x.chiusaAlColpo == 0 && c <= g.durata;
}

// Each play is judged by its own draw: the passes go on while some play still has a colpo
// to play inside the archive.
void Partita::giocaPassate()
{
    for (int c = 1; c <= durataMassima; ++c) {
        for (PerGiocata &x : gp)
            x.daChiudere = false;
        bool ancora = false;
        for (int p = 1; p <= n; ++p) {
            if (!attiva(p, c))
                continue;
            giocaColpo(p, c);
            ancora = ancora || (estrazioneDi(p, c) < N && c < st.m_giocate[std::size_t(p)].durata);
        }
        fineColpo(c);
        ultimoColpo = c;
        if (!ancora)
            break;
    }
}

void Partita::giocaColpo(int p, int c)
{
    const GiocataLotto &g = st.m_giocate[std::size_t(p)];
    PerGiocata &x = gp[std::size_t(p)];
    const int d = estrazioneDi(p, c);
    if (d > N) {
        // A play that played some colpo is in progress, not "i.c.".
        if (x.colpiGiocati == 0 && g.mostraOutput && !solopos)
            x.diario.nonIniziata(g.durata);
        return;
    }
    ResocontoGiocata &r = st.m_resoconti[std::size_t(p)];
    ++x.colpiGiocati;
    ++r.estrazioniGiocate;
    for (int k = 1; k <= 10; ++k) {
        if (k >= 6 || k <= g.quantiNumeri) {
            const Vb::Currency spesa = Vb::Currency(g.quanteRuote) * g.posta(k, c);
            r.spesa[std::size_t(k)] += spesa;
            st.m_spese[std::size_t(p)][std::size_t(k)] += spesa;
        }
    }
    r.scontriniGiocati[0] += g.quanteRuote;
    for (int w = 1; w <= 12; ++w)
        if (g.ruote[std::size_t(w)])
            ++r.scontriniGiocati[std::size_t(w)];
    auto contaVincita = [&](int w) {
        ++r.vinciteAlColpo[std::size_t(c)];
        ++r.scontriniVincenti[0];
        ++r.scontriniVincenti[std::size_t(w)];
        ++r.pronosticiVincenti;
    };
    for (int w = 1; w <= 12; ++w)
        if (w != 11 && g.ruote[std::size_t(w)] && valutaRuota(p, c, d, w == 12 ? 11 : w, 1))
            contaVincita(w);
    if (g.ruote[11]) {
        bool vinto = false;
        for (int ruota = 1; ruota <= 10; ++ruota)
            vinto = valutaRuota(p, c, d, ruota, 10) || vinto;
        if (vinto)
            contaVincita(11);
    }
}

void Partita::paga(int p, int c, int k, double premio)
{
    std::int16_t &esito = st.m_esito[std::size_t(p)];
    if (esito == 0)
        esito = std::int16_t(c);
    gp[std::size_t(p)].vincente = true;
    const Vb::Currency v = Vb::toCurrency(premio);
    st.m_vincite[std::size_t(p)][std::size_t(k)] += v;
    st.m_resoconti[std::size_t(p)].vincita[std::size_t(k)] += v;
}

bool Partita::valutaRuota(int p, int c, int d, int r, int divisore)
{
    const GiocataLotto &g = st.m_giocate[std::size_t(p)];
    Colpiti x;
    // The wheel's cells of the draw read straight from the draw's row.
    const std::uint8_t *riga = r >= 1 && r <= mat.ruote() ? mat.riga(d) : nullptr;
    const int prima = std::max(1, mat.primaPosizione()), ultima = std::min(5, mat.ultimaPosizione());
    for (int pos = prima; riga && pos <= ultima; ++pos) {
        const int v = riga[TabelleEstratti::offset(mat, r, pos)];
        if (v != 0 && std::find(g.numeri.begin() + 1, g.numeri.begin() + 1 + g.quantiNumeri, v) !=
                          g.numeri.begin() + 1 + g.quantiNumeri) {
            x.posizioni[std::size_t(pos)] = true;
            x.estratti[std::size_t(++x.h)] = std::int16_t(v);
        }
    }
    bool vinto = false;
    ResocontoGiocata &res = st.m_resoconti[std::size_t(p)];
    for (int k = 1; k <= x.h; ++k) {
        const Vb::Currency posta = g.posta(k, c);
        if (posta <= 0)
            continue;
        vinto = true;
        const double comb = Principale::Combinazioni(x.h, k);
        paga(p, c, k, Vb::fromCurrency(posta) * Principale::PremioLotto(k, g.quantiNumeri) * comb / divisore);
        res.combinazioniVincenti[std::size_t(k)] += std::int32_t(comb);
    }
    for (int k = 6; k <= 10 && x.h >= 1; ++k) {
        const Vb::Currency posta = g.posta(k, c);
        if (!x.posizioni[std::size_t(k - 5)] || posta <= 0)
            continue;
        vinto = true;
        paga(p, c, k, Vb::fromCurrency(posta) * Principale::PremioLotto(0, g.quantiNumeri) / divisore);
        ++res.combinazioniVincenti[std::size_t(k)];
    }
    if (g.mostraOutput) {
        for (int k = 1; k <= x.h; ++k)
            if (g.poste[std::size_t(k)] > 0)
                successo(p, c, d, r, divisore, k, x);
        for (int pos = 1; pos <= 5; ++pos)
            if (x.posizioni[std::size_t(pos)] && g.poste[std::size_t(pos + 5)] > 0)
                successo(p, c, d, r, divisore, pos + 5, x);
    }
    chiediChiusura(p, c, x);
    return vinto;
}

void Partita::successo(int p, int c, int d, int r, int divisore, int k, const Colpiti &x)
{
    const QString etichetta = divisore == 10 ? QStringLiteral("Tu (") + Principale::SiglaRuota(r) + QLatin1Char(')')
                                             : Principale::SiglaRuota(r);
    const QString numeri = k <= 5 ? Principale::StringaNumeri(QList<std::int16_t>(x.estratti.begin(), x.estratti.begin() + 1 + x.h), true)
                                  : QStringLiteral("%1").arg(mat.at(d, r, k - 5), 2, 10, QLatin1Char('0'));
    const QString colpiti = (k <= 5 ? QStringLiteral("  ") : QStringLiteral(" ")) + Principale::AllineaTesto(numeri, true, 16);
    DiarioGiocata &diario = gp[std::size_t(p)].diario;
    diario.successo(Principale::SiglaSorte(k) + QLatin1Char(' ') + numeri, etichetta, c, d);
    diario.testo += QStringLiteral("     ") + Principale::SiglaSorte(k) + colpiti + QStringLiteral(" su ") + etichetta +
                    QStringLiteral("  ") + DiarioTesti::colpoEData(c, d, arch.StrData(d));
}

void Partita::chiediChiusura(int p, int c, const Colpiti &x)
{
    auto regola = [&](int v) {
        if (x.h >= v && v >= 1)
            return true;
        for (int pos = 1; pos <= 5; ++pos)
            if (x.posizioni[std::size_t(pos)] && (v == pos + 5 || v == 11))
                return true;
        return false;
    };
    const GiocataLotto &g = st.m_giocate[std::size_t(p)];
    const int s = g.sorteInterruzione;
    if ((x.h >= s && s >= 1 && c < g.durata) || (s > 5 && regola(s)))
        gp[std::size_t(p)].daChiudere = true;
    for (int q = 1; q <= n; ++q)
        if (regola(st.interruzione(q, p)))
            gp[std::size_t(q)].daChiudere = true;
}

void Partita::fineColpo(int c)
{
    for (int p = 1; p <= n; ++p) {
        PerGiocata &x = gp[std::size_t(p)];
        if (x.chiusaAlColpo == 0 && x.daChiudere && !x.conclusa)
            x.chiusaAlColpo = c;
    }
    for (int p = 1; p <= n; ++p) {
        const GiocataLotto &g = st.m_giocate[std::size_t(p)];
        PerGiocata &x = gp[std::size_t(p)];
        if (!g.definita || g.quantiNumeri < 1)
            continue;
        const int d = estrazioneDi(p, c);
        if (x.chiusaAlColpo == 0 && d == N && c < g.durata && g.mostraOutput && !solopos)
            x.diario.inCorso(c, g.durata);
        if (x.chiusaAlColpo == c)
            x.diario.interrotta(c);
        if (x.conclusa || !(x.chiusaAlColpo == c || (d <= N && c == g.durata)))
            continue;
        ResocontoGiocata &r = st.m_resoconti[std::size_t(p)];
        ++r.casiChiusi;
        x.conclusa = true;
        if (x.vincente)
            continue;
        if (g.mostraOutput && !solopos)
            x.diario.negativa();
        if (!x.negativoContato) {
            ++r.casiNegativi;
            x.negativoContato = true;
        }
    }
}

QString Partita::testoSorti(int p) const
{
    const GiocataLotto &g = st.m_giocate[std::size_t(p)];
    QString sorti;
    for (int k = 1; k <= 10; ++k)
        if (g.posta(k, 1) > 0)
            sorti += Principale::SiglaSorte(k);
    return sorti;
}

QString Partita::testoNumeri(int p) const
{
    const GiocataLotto &g = st.m_giocate[std::size_t(p)];
    QList<std::int16_t> numeri{0};
    for (int i = 1; i <= g.quantiNumeri; ++i)
        numeri.append(g.numeri[std::size_t(i)]);
    return Principale::StringaNumeri(numeri, true);
}

QString Partita::testoRuote(int p) const
{
    const GiocataLotto &g = st.m_giocate[std::size_t(p)];
    QString ruote;
    for (int w = 1; w <= 12; ++w)
        if (g.ruote[std::size_t(w)])
            ruote += w == 11 ? QStringLiteral("Tu ") : Principale::SiglaRuota(w) + QLatin1Char(' ');
    return ruote;
}

QString Partita::intestazione(int p) const
{
    const GiocataLotto &g = st.m_giocate[std::size_t(p)];
    return DiarioTesti::intestazione(p, testoSorti(p), 3 * sortiMassime, testoNumeri(p), 3 * numeriMassimi, testoRuote(p),
                                     3 * ruoteMassime, gp[std::size_t(p)].colpiGiocati, g.durata, g.attesa);
}

void Partita::aggiungiRighe(int p)
{
    tabella.aggiungiBlocco(TabellaPronostici::Tipo::Lotto,
                           {arch.DataLunga(e), QString::number(p), testoSorti(p), testoNumeri(p), testoRuote(p)},
                           gp[std::size_t(p)].diario.esiti(arch, true));
}

void Partita::scrivi(const QString &etichettaE, const Scrittura &out)
{
    bool qualcunaVince = false, qualcunaMostra = false;
    for (int p = 1; p <= n; ++p) {
        qualcunaVince = qualcunaVince || gp[std::size_t(p)].vincente;
        qualcunaMostra = qualcunaMostra || st.m_giocate[std::size_t(p)].mostraOutput;
    }
    if ((!solopos || qualcunaVince) && qualcunaMostra)
        out(0, arch.DataLunga(e) + QStringLiteral("  [") + etichettaE + QStringLiteral("]\r\n"), true);
    for (int p = 1; p <= n; ++p) {
        const GiocataLotto &g = st.m_giocate[std::size_t(p)];
        if (!(gp[std::size_t(p)].vincente || !solopos) || g.quantiNumeri < 1 || !g.mostraOutput)
            continue;
        out(1, intestazione(p) + QStringLiteral("\r\n"), false);
        out(0, gp[std::size_t(p)].diario.testo + QStringLiteral("\r\n"), false);
        if (tabella.attiva)
            aggiungiRighe(p);
    }
}

void Partita::chiudi()
{
    st.totalizza(n);
    double saldo = 0;
    for (int p = 1; p <= n; ++p)
        for (int k = 1; k <= 10; ++k)
            saldo += Vb::fromCurrency(st.m_resoconti[std::size_t(p)].vincita[std::size_t(k)]) * 0.92 -
                     Vb::fromCurrency(st.m_resoconti[std::size_t(p)].spesa[std::size_t(k)]);
    st.m_rendimento.push_back({e, saldo});
}

void Stato::gioca(const cl_archivio &archivio, const Archivi::MatriceEstrazioni &matrice, int e,
                  const QString &etichettaE, bool solopos, const Scrittura &scrivi,
                  TabellaPronostici::Tabella &tabella)
{
    tabella.crea(TabellaPronostici::Tipo::Lotto);
    Partita partita(*this, archivio, matrice, e, solopos, tabella);
    partita.prepara();
    partita.giocaPassate();
    partita.scrivi(etichettaE, scrivi);
    partita.chiudi();
}

} // namespace SimulazioneLotto
