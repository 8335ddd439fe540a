#include "formatofiltro.h"

#include <platform/ansicodec.h>
#include <platform/recordio.h>

namespace FormatoFiltro {
namespace {

constexpr int kBloccoCondizione = 1186;
constexpr int kCodaPeso = 30;
constexpr int kValoriPeso = 182;
// The fewest bytes a group record takes: count copy, descriptor, count, empty name, link
// (3 fields), table descriptor, parent, sub-groups, state.
constexpr int kMinimoGruppo = 2 + 2 + 2 + 2 + 6 + 2 + 6;

inline std::int16_t vb(bool b) { return b ? -1 : 0; }

template <std::size_t N>
void scriviDouble(RecordWriter &w, const std::array<double, N> &a, int da, int a_)
{
    for (int i = da; i <= a_; ++i)
        w.f64(a[std::size_t(i)]);
}
template <std::size_t N>
void scriviInt(RecordWriter &w, const std::array<std::int16_t, N> &a, int da, int a_)
{
    for (int i = da; i <= a_; ++i)
        w.i16(a[std::size_t(i)]);
}
template <std::size_t N>
void scriviBool(RecordWriter &w, const std::array<bool, N> &a, int da, int a_)
{
    for (int i = da; i <= a_; ++i)
        w.i16(vb(a[std::size_t(i)]));
}

template <std::size_t N>
void leggiDouble(RecordReader &r, std::array<double, N> &a, int da, int a_)
{
    for (int i = da; i <= a_; ++i)
        a[std::size_t(i)] = r.f64();
}
template <std::size_t N>
void leggiInt(RecordReader &r, std::array<std::int16_t, N> &a, int da, int a_)
{
    for (int i = da; i <= a_; ++i)
        a[std::size_t(i)] = r.i16();
}
template <std::size_t N>
void leggiBool(RecordReader &r, std::array<bool, N> &a, int da, int a_)
{
    for (int i = da; i <= a_; ++i)
        a[std::size_t(i)] = r.i16() != 0;
}

bool scriviCondizione(RecordWriter &w, const CondizioneFiltro &c)
{
    if (!w.string16(c.NomeCondizione))
        return false;
    w.i16(c.TipoCondizione);
    w.i16(c.ModoCondizione);
    w.i16(c.Parametro1);
    w.i16(c.Parametro2);
    scriviDouble(w, c.IntervalliMin, 1, 10);
    scriviDouble(w, c.IntervalliMax, 1, 10);
    scriviDouble(w, c.RecuperoMin, 1, 10);
    scriviDouble(w, c.RecuperoMax, 1, 10);
    scriviInt(w, c.ValoriDistanze, 1, 89);
    scriviInt(w, c.TabellaPres, 0, 20);
    scriviInt(w, c.TabellaCons, 0, 20);
    w.i16(vb(c.CondizioneAttiva));
    scriviBool(w, c.NumeriScelti, 0, 90);
    scriviBool(w, c.EstrazioniScelte, 0, 180);
    w.i16(c.IndicePeso);
    w.i16(c.SlotPres);
    w.i16(c.SlotCons);
    w.i16(c.RuotaRip);
    scriviBool(w, c.PosizioniAttive, 1, 20);
    w.i16(c.CriterioRip);
    return true;
}

void leggiCondizione(RecordReader &r, CondizioneFiltro &c)
{
    c.NomeCondizione = r.string16();
    c.TipoCondizione = r.i16();
    c.ModoCondizione = r.i16();
    c.Parametro1 = r.i16();
    c.Parametro2 = r.i16();
    leggiDouble(r, c.IntervalliMin, 1, 10);
    leggiDouble(r, c.IntervalliMax, 1, 10);
    leggiDouble(r, c.RecuperoMin, 1, 10);
    leggiDouble(r, c.RecuperoMax, 1, 10);
    leggiInt(r, c.ValoriDistanze, 1, 89);
    leggiInt(r, c.TabellaPres, 0, 20);
    leggiInt(r, c.TabellaCons, 0, 20);
    c.CondizioneAttiva = r.i16() != 0;
    leggiBool(r, c.NumeriScelti, 0, 90);
    leggiBool(r, c.EstrazioniScelte, 0, 180);
    c.IndicePeso = r.i16();
    c.SlotPres = r.i16();
    c.SlotCons = r.i16();
    c.RuotaRip = r.i16();
    leggiBool(r, c.PosizioniAttive, 1, 20);
    c.CriterioRip = r.i16();
}

bool scriviGruppo(RecordWriter &w, const GruppoFiltro &g)
{
    w.i16(g.NumCondizioni);
    if (g.Condizioni.empty()) {
        w.i16(0);
    } else {
        w.i16(1);
        w.i32(std::int32_t(g.Condizioni.size()));
        w.i32(1);
        for (const CondizioneFiltro &c : g.Condizioni) {
            if (!scriviCondizione(w, c))
                return false;
        }
    }
    w.i16(g.NumCondizioni);
    if (!w.string16(g.NomeGruppo))
        return false;
    w.i16(g.LegameMin);
    w.i16(g.LegameMax);
    w.i16(g.TipoLegame);
    const int conteggi = g.TabellaRecupero.conteggi();
    if (conteggi == 0) {
        w.i16(0);
    } else {
        w.i16(2);
        w.i32(conteggi);
        w.i32(0);
        w.i32(kSlotRecupero);
        w.i32(1);
        for (int e = 0; e < conteggi; ++e)
            for (int s = 1; s <= kSlotRecupero; ++s)
                w.i16(vb(g.TabellaRecupero.cella(s, e)));
    }
    w.i16(g.GruppoPadre);
    w.i16(g.NumSottogruppi);
    w.i16(vb(g.GruppoAttivo));
    return true;
}

// A group record; false when a descriptor or a count does not fit the bytes left.
bool leggiGruppo(RecordReader &r, GruppoFiltro &g)
{
    const std::int16_t copia = r.i16();
    const std::int16_t dimensioni = r.i16();
    int n = 0;
    if (dimensioni == 1) {
        n = r.i32();
        const std::int32_t base = r.i32();
        if (!r.ok() || base != 1 || n < 1 || qint64(n) * (2 + kBloccoCondizione) > r.remaining())
            return false;
    } else if (dimensioni != 0) {
        return false;
    }
    g.Condizioni.assign(std::size_t(n), CondizioneFiltro{});
    for (CondizioneFiltro &c : g.Condizioni) {
        leggiCondizione(r, c);
        if (!r.ok())
            return false;
    }
    g.NumCondizioni = r.i16();
    if (g.NumCondizioni != n || copia != n)
        return false;
    g.NomeGruppo = r.string16();
    g.LegameMin = r.i16();
    g.LegameMax = r.i16();
    g.TipoLegame = r.i16();
    const std::int16_t dimTabella = r.i16();
    if (dimTabella == 2) {
        const std::int32_t conteggi = r.i32(), base0 = r.i32(), slot = r.i32(), base1 = r.i32();
        if (!r.ok() || conteggi < 1 || base0 != 0 || slot != kSlotRecupero || base1 != 1
            || qint64(conteggi) * kSlotRecupero * 2 > r.remaining())
            return false;
        g.TabellaRecupero.crea(conteggi - 1, false);
        for (int e = 0; e < conteggi; ++e)
            for (int s = 1; s <= kSlotRecupero; ++s)
                g.TabellaRecupero.imposta(s, e, r.i16() != 0);
    } else if (dimTabella == 0) {
        g.TabellaRecupero.svuota();
    } else {
        return false;
    }
    g.GruppoPadre = r.i16();
    g.NumSottogruppi = r.i16();
    g.GruppoAttivo = r.i16() != 0;
    return r.ok();
}

void scriviPeso(RecordWriter &w, const DefinizionePesi &p)
{
    scriviInt(w, p.ValoriPeso, 0, 90);
    w.string16(p.NomePeso);
    w.i16(p.TipoPeso);
    scriviBool(w, p.RuotePeso, 1, 11);
    w.i32(p.GiocoPeso);
    w.i16(vb(p.SenzaJolly));
}

void leggiPeso(RecordReader &r, DefinizionePesi &p)
{
    leggiInt(r, p.ValoriPeso, 0, 90);
    p.NomePeso = r.string16();
    p.TipoPeso = r.i16();
    leggiBool(r, p.RuotePeso, 1, 11);
    p.GiocoPeso = r.i32();
    p.SenzaJolly = r.i16() != 0;
}

// The tree's own rules; the order of the groups is mended apart.
bool alberoValido(const std::vector<GruppoFiltro> &gruppi, int pesi)
{
    const int n = int(gruppi.size()) - 1;
    std::vector<int> figli(std::size_t(n) + 1, 0);
    for (int g = 1; g <= n; ++g) {
        const GruppoFiltro &gr = gruppi[std::size_t(g)];
        if (g == 1 ? gr.GruppoPadre != 0 : gr.GruppoPadre < 1 || gr.GruppoPadre > n || gr.GruppoPadre == g)
            return false;
        if (g > 1)
            ++figli[std::size_t(gr.GruppoPadre)];
        if (gr.NumCondizioni > 0 && gr.TabellaRecupero.conteggi() < 2 * gr.NumCondizioni + 1)
            return false;
        for (const CondizioneFiltro &c : gr.Condizioni) {
            if (c.SlotPres < 0 || c.SlotPres > kSlotRecupero || c.SlotCons < 0 || c.SlotCons > kSlotRecupero
                || c.IndicePeso < 0 || c.IndicePeso > pesi)
                return false;
        }
    }
    for (int g = 1; g <= n; ++g) {
        const GruppoFiltro &gr = gruppi[std::size_t(g)];
        if (gr.NumSottogruppi != figli[std::size_t(g)] || (gr.NumSottogruppi > 0 && gr.NumCondizioni > 0))
            return false;
    }
    return true;
}

QString messaggioDanneggiato()
{
    return QStringLiteral("Il file non è un filtro valido oppure è danneggiato: non è stato possibile "
                          "leggerlo per intero. Il filtro attuale non è stato modificato.");
}

} // namespace

bool codifica(const Contenuto &c, QByteArray &out, QString *errore)
{
    RecordWriter w;
    const int n = int(c.gruppi.size()) - 1;
    w.i16(std::int16_t(n));
    bool ok = true;
    for (int g = 1; g <= n && ok; ++g)
        ok = scriviGruppo(w, c.gruppi[std::size_t(g)]);
    ok = ok && w.string16(c.proprieta.nome) && w.string16(c.proprieta.descrizione)
         && w.string16(c.proprieta.autore);
    for (const DefinizionePesi &p : c.pesi)
        ok = ok && Ansi::encode(p.NomePeso).size() <= 32767;
    if (!ok) {
        if (errore)
            *errore = QStringLiteral("Un testo del filtro è troppo lungo per essere salvato.");
        return false;
    }
    w.i16(std::int16_t(c.pesi.size() - 1));
    for (std::size_t p = 1; p < c.pesi.size(); ++p)
        scriviPeso(w, c.pesi[p]);
    out = w.data();
    return true;
}

bool decodifica(const QByteArray &dati, Contenuto &out, QString *errore)
{
    RecordReader r(dati);
    Contenuto c;
    const std::int16_t n = r.i16();
    bool ok = r.ok() && n >= 1 && qint64(n) * kMinimoGruppo <= r.remaining();
    if (ok) {
        c.gruppi.resize(std::size_t(n) + 1);
        for (int g = 1; g <= n && ok; ++g)
            ok = leggiGruppo(r, c.gruppi[std::size_t(g)]);
    }
    if (ok) {
        c.proprieta.nome = r.string16();
        c.proprieta.descrizione = r.string16();
        c.proprieta.autore = r.string16();
        const std::int16_t p = r.i16();
        ok = r.ok() && p >= 0 && qint64(p) * (kValoriPeso + 2 + kCodaPeso) <= r.remaining();
        if (ok) {
            c.pesi.resize(std::size_t(p) + 1);
            for (int i = 1; i <= p; ++i)
                leggiPeso(r, c.pesi[std::size_t(i)]);
        }
    }
    ok = ok && r.ok() && r.atEnd() && alberoValido(c.gruppi, int(c.pesi.size()) - 1) && ordinaGruppi(c.gruppi);
    if (!ok) {
        if (errore)
            *errore = messaggioDanneggiato();
        return false;
    }
    out = std::move(c);
    return true;
}

bool ordinaGruppi(std::vector<GruppoFiltro> &gruppi)
{
    const int n = int(gruppi.size()) - 1;
    bool ordinato = true;
    for (int g = 2; g <= n && ordinato; ++g)
        ordinato = gruppi[std::size_t(g)].GruppoPadre >= 1 && gruppi[std::size_t(g)].GruppoPadre < g;
    if (ordinato)
        return n >= 1 && gruppi[1].GruppoPadre == 0;
    if (n < 1 || gruppi[1].GruppoPadre != 0)
        return false;
    // Depth-first from group 1: each group, then its children in index order.
    std::vector<std::vector<int>> figli(std::size_t(n) + 1);
    for (int j = 2; j <= n; ++j) {
        const int p = gruppi[std::size_t(j)].GruppoPadre;
        if (p < 1 || p > n)
            return false;
        figli[std::size_t(p)].push_back(j);
    }
    std::vector<int> ordine, nuovo(std::size_t(n) + 1, 0), pila{1};
    ordine.reserve(std::size_t(n));
    while (!pila.empty()) {
        const int g = pila.back();
        pila.pop_back();
        nuovo[std::size_t(g)] = int(ordine.size()) + 1;
        ordine.push_back(g);
        const auto &f = figli[std::size_t(g)];
        for (auto it = f.rbegin(); it != f.rend(); ++it)
            pila.push_back(*it);
    }
    if (int(ordine.size()) != n)
        return false; // a group not reachable from the root (a loop of parents)
    std::vector<GruppoFiltro> riordinati(std::size_t(n) + 1);
    for (int i = 0; i < n; ++i) {
        GruppoFiltro g = std::move(gruppi[std::size_t(ordine[std::size_t(i)])]);
        if (g.GruppoPadre > 0)
            g.GruppoPadre = std::int16_t(nuovo[std::size_t(g.GruppoPadre)]);
        riordinati[std::size_t(i) + 1] = std::move(g);
    }
    gruppi = std::move(riordinati);
    return true;
}

} // namespace FormatoFiltro
