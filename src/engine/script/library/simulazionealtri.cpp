#include "simulazionealtri.h"

#include "diariogiocata.h"

#include <archives/cl_archivio.h>
#include <core/combinatoria.h>
#include <core/nomi.h>
#include <core/testi.h>

#include <QList>

#include <algorithm>

namespace SimulazioneAltri {

bool Stato::estrazioneValida(const Sorgente &sorgente, int e) const
{
    if (e < 1)
        return false;
    for (std::size_t p = 1; p < m_giocate.size(); ++p) {
        if (!m_giocate[p].definita)
            continue;
        const cl_archivio *a = sorgente.archivio(m_giocate[p].gioco);
        if (!a || e > a->NumeroEstrazioni)
            return false;
    }
    return true;
}

// One GiocaX call: its working data and its passes.
class PartitaX
{
public:
    PartitaX(Stato &s, const Sorgente &sorgente, int e, bool solopos, TabellaPronostici::Tabella &t);
    void prepara();
    void giocaPassate();
    void scrivi(const QString &etichettaE, const SimulazioneLotto::Scrittura &out);
    void chiudi();

private:
    struct PerGiocata
    {
        const cl_archivio *archivio = nullptr;
        const Archivi::MatriceEstrazioni *matrice = nullptr;
        bool vincente = false;
        int chiusaAlColpo = 0;
        bool conclusa = false;
        bool fuoriArchivio = false;
        bool daChiudere = false;
        int colpiGiocati = 0;
        DiarioGiocata diario;
    };
    [[nodiscard]] int estrazioneDi(int p, int c) const { return e + st.m_giocate[std::size_t(p)].attesa + c; }
    void giocaColpo(int p, int c);
    void successi(int p, int c, int d, const QList<std::int16_t> &colpiti);
    void fineColpo(int c);
    [[nodiscard]] QString lettere(int p) const;
    [[nodiscard]] QString numeri(int p) const;
    [[nodiscard]] QString intestazione(int p) const;
    void aggiungiRighe(int p);

    Stato &st;
    TabellaPronostici::Tabella &tabella;
    const int e;
    const bool solopos;
    const int n;
    std::vector<PerGiocata> gp;
    int durataMassima = 0, numeriMassimi = 0, sortiMassime = 0;
};

PartitaX::PartitaX(Stato &s, const Sorgente &sorgente, int e, bool solopos, TabellaPronostici::Tabella &t)
    : st(s), tabella(t), e(e), solopos(solopos), n(s.nGiocate()), gp(std::size_t(n + 1))
{
    for (int p = 1; p <= n; ++p) {
        const GiocataX &g = st.m_giocate[std::size_t(p)];
        if (!g.definita)
            continue;
        gp[std::size_t(p)].archivio = sorgente.archivio(g.gioco);
        gp[std::size_t(p)].matrice = &sorgente.matrice(g.gioco);
    }
}

void PartitaX::prepara()
{
    st.m_esito = {};
    st.m_vincite = {};
    st.m_spese = {};
    for (int p = 1; p <= n; ++p) {
        const GiocataX &g = st.m_giocate[std::size_t(p)];
        if (!g.definita)
            continue;
        int sorti = 0;
        for (int s = 1; s <= 5; ++s)
            sorti += g.poste[std::size_t(s)] > 0 ? 1 : 0;
        sortiMassime = std::max(sortiMassime, sorti);
        numeriMassimi = std::max(numeriMassimi, g.quantiNumeri);
        durataMassima = std::max(durataMassima, g.durata);
        ++st.m_resoconti[std::size_t(p)].casiEsaminati;
    }
}

void PartitaX::giocaPassate()
{
    int c = 0;
    do {
        ++c;
        for (PerGiocata &x : gp)
            x.daChiudere = false;
        for (int p = 1; p <= n; ++p) {
            const GiocataX &g = st.m_giocate[std::size_t(p)];
            if (g.definita && gp[std::size_t(p)].chiusaAlColpo == 0 && c <= g.durata)
                giocaColpo(p, c);
        }
        fineColpo(c);
    } while (c < durataMassima);
}

void PartitaX::giocaColpo(int p, int c)
{
    const GiocataX &g = st.m_giocate[std::size_t(p)];
    PerGiocata &x = gp[std::size_t(p)];
    const int d = estrazioneDi(p, c);
    if (d > x.archivio->NumeroEstrazioni) {
        x.fuoriArchivio = true;
        // A play that played some colpo is in progress, not "i.c.".
        if (x.colpiGiocati == 0 && g.mostraOutput && !solopos)
            x.diario.nonIniziata(g.durata);
        return;
    }
    ResocontoGiocataX &r = st.m_resoconti[std::size_t(p)];
    ++x.colpiGiocati;
    ++r.estrazioniGiocate;
    for (int s = 1; s <= 5; ++s) {
        const Vb::Currency posta = g.posta(s, c);
        r.spesa[std::size_t(s)] += posta;
        st.m_spese[std::size_t(p)][std::size_t(s)] += posta;
    }
    QList<std::int16_t> colpiti{0}; // element 0 unused, as StringaNumeri reads them
    const int posizioni = x.archivio->getNE() + (g.jolly ? x.archivio->getNB() : 0);
    const auto primo = g.numeri.begin() + 1, ultimo = primo + g.quantiNumeri;
    for (int pos = 1; pos <= posizioni && colpiti.size() <= 10; ++pos) {
        const int v = x.matrice->at(d, pos);
        if (v != 0 && std::find(primo, ultimo, v) != ultimo)
            colpiti.append(std::int16_t(v));
    }
    const int h = int(colpiti.size()) - 1;
    bool vinto = false;
    for (int s = 1; s <= std::min(h, 5); ++s) {
        if (g.posta(s, c) <= 0)
            continue;
        vinto = true;
        x.vincente = true;
        if (st.m_esito[std::size_t(p)] == 0)
            st.m_esito[std::size_t(p)] = std::int16_t(c);
        r.combinazioniVincenti[std::size_t(s)] += std::int32_t(Principale::Combinazioni(h, s));
    }
    if (g.mostraOutput)
        successi(p, c, d, colpiti);
    if (h >= g.sorteInterruzione && g.sorteInterruzione >= 1 && c < g.durata)
        x.daChiudere = true;
    for (int q = 1; q <= n; ++q) {
        const int f = st.interruzione(q, p);
        if (f >= 1 && h >= f)
            gp[std::size_t(q)].daChiudere = true;
    }
    if (vinto) {
        ++r.estrazioniVincenti;
        ++r.vinciteAlColpo[std::size_t(c)];
    }
}

// The success lines test the fixed stakes, also with a progression.
void PartitaX::successi(int p, int c, int d, const QList<std::int16_t> &colpiti)
{
    const GiocataX &g = st.m_giocate[std::size_t(p)];
    PerGiocata &x = gp[std::size_t(p)];
    const QString testo = Principale::StringaNumeri(colpiti, true);
    for (int s = 1; s <= std::min(int(colpiti.size()) - 1, 5); ++s) {
        if (g.poste[std::size_t(s)] <= 0)
            continue;
        x.diario.successo(Principale::SiglaSorte(s) + QLatin1Char(' ') + testo, QString(), c, d);
        x.diario.testo += QStringLiteral("     ") + Principale::SiglaSorte(s) + QStringLiteral("  ") +
                          Principale::AllineaTesto(testo, true, 16) + QStringLiteral("  ") +
                          DiarioTesti::colpoEData(c, d, x.archivio->StrData(d));
    }
}

void PartitaX::fineColpo(int c)
{
    for (PerGiocata &x : gp)
        if (x.chiusaAlColpo == 0 && x.daChiudere && !x.conclusa && !x.fuoriArchivio)
            x.chiusaAlColpo = c;
    for (int p = 1; p <= n; ++p) {
        const GiocataX &g = st.m_giocate[std::size_t(p)];
        PerGiocata &x = gp[std::size_t(p)];
        if (!g.definita)
            continue;
        const int d = estrazioneDi(p, c);
        const int N = x.archivio->NumeroEstrazioni;
        if (x.chiusaAlColpo == 0 && g.durata > c && d == N && g.mostraOutput && !solopos)
            x.diario.inCorso(c, g.durata);
        if (x.chiusaAlColpo == c)
            x.diario.interrotta(c);
        if (!((c == g.durata && d <= N) || x.chiusaAlColpo == c) || x.fuoriArchivio || x.conclusa)
            continue;
        ResocontoGiocataX &r = st.m_resoconti[std::size_t(p)];
        ++r.casiChiusi;
        x.conclusa = true;
        if (x.vincente)
            continue;
        ++r.casiNegativi;
        if (g.mostraOutput && !solopos)
            x.diario.negativa();
    }
}

QString PartitaX::lettere(int p) const
{
    const GiocataX &g = st.m_giocate[std::size_t(p)];
    QString t;
    for (int s = 1; s <= 5; ++s)
        if (g.poste[std::size_t(s)] > 0 || (g.conProgressione && g.posta(s, 1) > 0))
            t += Principale::SiglaSorte(s);
    return t;
}

QString PartitaX::numeri(int p) const
{
    const GiocataX &g = st.m_giocate[std::size_t(p)];
    return Principale::StringaNumeri(QList<std::int16_t>(g.numeri.begin(), g.numeri.end()), true);
}

QString PartitaX::intestazione(int p) const
{
    const GiocataX &g = st.m_giocate[std::size_t(p)];
    return DiarioTesti::intestazione(p, lettere(p), 3 * sortiMassime, numeri(p), 3 * numeriMassimi,
                                     Principale::SiglaGioco(g.gioco), 3, gp[std::size_t(p)].colpiGiocati, g.durata, g.attesa);
}

void PartitaX::aggiungiRighe(int p)
{
    const PerGiocata &x = gp[std::size_t(p)];
    const GiocataX &g = st.m_giocate[std::size_t(p)];
    tabella.aggiungiBlocco(TabellaPronostici::Tipo::AltriGiochi,
                           {x.archivio->DataLunga(e), QString::number(p), lettere(p), numeri(p),
                            Principale::SiglaGioco(g.gioco)},
                           x.diario.esiti(*x.archivio, false));
}

void PartitaX::scrivi(const QString &etichettaE, const SimulazioneLotto::Scrittura &out)
{
    bool qualcunaVince = false;
    for (const PerGiocata &x : gp)
        qualcunaVince = qualcunaVince || x.vincente;
    if (solopos && !qualcunaVince)
        return;
    for (int p = 1; p <= n; ++p) {
        if (st.m_giocate[std::size_t(p)].mostraOutput) {
            out(0, gp[std::size_t(p)].archivio->DataLunga(e) + QStringLiteral("  [") + etichettaE + QStringLiteral("]\r\n"),
                true);
            break;
        }
    }
    for (int p = 1; p <= n; ++p) {
        const GiocataX &g = st.m_giocate[std::size_t(p)];
        if (!g.mostraOutput || g.numeri[1] <= 0 || (solopos && !gp[std::size_t(p)].vincente))
            continue;
        out(1, intestazione(p) + QStringLiteral("\r\n"), false);
        out(0, gp[std::size_t(p)].diario.testo + QStringLiteral("\r\n"), false);
        if (tabella.attiva)
            aggiungiRighe(p);
    }
}

void PartitaX::chiudi()
{
    st.totalizza(n);
}

void Stato::gioca(const Sorgente &sorgente, int e, const QString &etichettaE, bool solopos,
                  const SimulazioneLotto::Scrittura &scrivi, TabellaPronostici::Tabella &tabella)
{
    if (!estrazioneValida(sorgente, e))
        return;
    tabella.crea(TabellaPronostici::Tipo::AltriGiochi);
    PartitaX partita(*this, sorgente, e, solopos, tabella);
    partita.prepara();
    partita.giocaPassate();
    partita.scrivi(etichettaE, scrivi);
    partita.chiudi();
}

} // namespace SimulazioneAltri
