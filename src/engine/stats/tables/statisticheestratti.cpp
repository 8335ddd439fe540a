#include "statisticheestratti.h"

#include "estrazionicontate.h"
#include "regolaestrazioni.h"
#include "passoruota.h"
#include "passoruoteunite.h"

#include <archives/cl_archivio.h>

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace TabelleEstratti {

namespace {

constexpr int kLotto = 0;
constexpr int kSuperEnalotto = 1;
constexpr int kEuroJackpot = 5;

struct VociMisura
{
    const char *sigla;
    const char *nome;
};
constexpr VociMisura kVoci[kMisure + 1] = {
    {"", ""},
    {"Rc", "Ritardo Cronologico"},
    {"RP", "Ritardo di Posizione"},
    {"StoRP", "Storico del Ritardo di Posizione"},
    {"RP/Rc", "Rapporto tra RP e Rc"},
    {"Sto", "Ritardo Storico"},
    {"Fre", "Frequenza"},
    {"Rc/Fre", "Rapporto tra Rc e Fre"},
    {"Rc/Sto", "Rapporto tra Rc e Sto"},
    {"UR", "Ultimo Ritardo"},
    {"Rm", "Ritardo medio"},
    {"ICs", "Indice di Convenienza Statistica"},
    {"IR", "Indice di Ritardo"},
    {"mUR", "Media degli Ultimi Ritardi"},
    {"DataUlt", "Data ultima sortita"},
    {"DataSto", "Data del ritardo storico"},
};

// The working buffers of a pass, kept by each thread from one pass to the next: a pass
// borrows them and gives them back at its end (a pass started while another runs, from its
// progress report, finds none and makes its own).
struct Spazio
{
    EstrazioniContate contate;
    PassoRuota ruota;
    PassoRuoteUnite unite;
};

class SpazioPrestato
{
public:
    SpazioPrestato() : m_spazio(std::move(riserva()))
    {
        if (!m_spazio)
            m_spazio = std::make_unique<Spazio>();
    }
    ~SpazioPrestato() { riserva() = std::move(m_spazio); }
    SpazioPrestato(const SpazioPrestato &) = delete;
    SpazioPrestato &operator=(const SpazioPrestato &) = delete;
    Spazio &operator*() { return *m_spazio; }

private:
    static std::unique_ptr<Spazio> &riserva()
    {
        thread_local std::unique_ptr<Spazio> r;
        return r;
    }
    std::unique_ptr<Spazio> m_spazio;
};

// The counted draws of iniric..finric: active, and on the Lotto with a selected wheel drawn,
// on another game drawn.
void contaEstrazioni(const cl_archivio &a, const Archivi::MatriceEstrazioni &m, const std::array<bool, 12> &ruoteSel,
                     EstrazioniContate &c)
{
    c.estrazioni.clear();
    c.righe.clear();
    const int ini = std::max(1, a.iniric);
    const int fin = std::min(a.finric, a.NumeroEstrazioni);
    const bool lotto = a.gioco() == kLotto;
    const RuoteScelte scelte(m, ruoteSel);
    for (int e = ini; e <= fin; ++e) {
        if (!a.getEstrProc(e))
            continue;
        const std::uint8_t *riga = m.riga(e);
        if (riga == nullptr || (lotto ? !scelte.qualcunaEstratta(riga) : !giocoEstratto(m, riga)))
            continue;
        c.estrazioni.push_back(e);
        c.righe.push_back(riga);
    }
}

// Runs a row pass over the counted draws in parts, reporting after each; false when stopped.
template <typename Passo>
bool avanzaAParti(Passo &passo, const EstrazioniContate &c, int parti, Progress &progresso, int &fatte, int totale)
{
    const int n = c.quante();
    const int lunga = std::max(1, (n + parti - 1) / std::max(1, parti));
    for (int i = 0; i < n; i += lunga) {
        const int fine = std::min(n, i + lunga);
        passo.avanza(c, i, fine);
        fatte += fine - i;
        if (progresso.doPercent(0, totale, fatte))
            return false;
    }
    return true;
}

// Rm of number n on wheel w: the row's counted draws over its frequency (0 when never drawn).
double RitardoMedio(const Statistiche &s, int numero, int ruota)
{
    const int fre = s.at(numero, ruota).Fre;
    return fre > 0 ? double(s.contatore[std::size_t(ruota)]) / fre : 0.0;
}

} // namespace

QString SiglaMisura(int misura)
{
    return misura >= 1 && misura <= kMisure ? QString::fromLatin1(kVoci[misura].sigla) : QString();
}

QString NomeMisura(int misura)
{
    return misura >= 1 && misura <= kMisure ? QString::fromLatin1(kVoci[misura].nome) : QString();
}

bool MisuraData(int misura)
{
    return misura == DataUlt || misura == DataSto;
}

int NumeriTabella(const cl_archivio &a, const QList<bool> &posizioniAttive)
{
    if (a.gioco() == kEuroJackpot) {
        const bool euro = (posizioniAttive.size() > 6 && posizioniAttive[6])
                          || (posizioniAttive.size() > 7 && posizioniAttive[7]);
        return euro ? a.getNNX() : a.getNN();
    }
    return a.getNN();
}

QList<bool> PosizioniPredefinite(const cl_archivio &a)
{
    const int totale = a.getNE() + a.getNB() + a.getNX();
    QList<bool> p(totale + 1, false);
    for (int i = 1; i <= a.getNE(); ++i)
        p[i] = true;
    return p;
}

bool Calcola(const cl_archivio &a, const Opzioni &opzioni, Statistiche &s, Progress &progresso)
{
    const QList<bool> posizioni = opzioni.posizioniAttive.isEmpty() ? PosizioniPredefinite(a) : opzioni.posizioniAttive;
    s = Statistiche{};
    s.gioco = a.gioco();
    s.nn = NumeriTabella(a, posizioni);
    s.ruote = s.gioco == kLotto ? 12 : 1;
    s.celle.assign(std::size_t(s.ruote) * std::size_t(s.nn + 1), Cella{});
    s.attive = a.estrAttive(0, 0);
    if (s.attive == 0)
        return false;

    const bool lotto = s.gioco == kLotto;
    const auto pos = flagsPosizioni(a, posizioni);
    const auto sel = numeriSelezionati(a, s.nn);
    const Archivi::MatriceEstrazioni &m = a.matriceEstr();
    std::array<bool, 12> ruoteSel{};
    for (int w = 1; w <= 11; ++w)
        ruoteSel[std::size_t(w)] = lotto && a.getRuotaSel(w);
    SpazioPrestato prestito;
    Spazio &spazio = *prestito;
    EstrazioniContate &contate = spazio.contate;
    contaEstrazioni(a, m, ruoteSel, contate);
    const int quante = contate.quante();

    // The rows: the selected wheels, or the game's one; on the Lotto also the wheels together.
    std::vector<int> righe;
    for (int w = 1; w <= 11; ++w)
        if (ruoteSel[std::size_t(w)])
            righe.push_back(w);
    if (!lotto)
        righe.push_back(0);
    const int totale = quante * (int(righe.size()) + (lotto ? 1 : 0));
    const int parti = std::max(1, 80 / std::max(1, int(righe.size()) + (lotto ? 1 : 0)));
    int fatte = 0;

    // The active positions of a Lotto wheel, from its first byte; of another game, in its row.
    const int ultima = std::min(int(pos.size()) - 1, m.ultimaPosizione());
    std::vector<int> posti;
    if (lotto) {
        for (int p = 1; p <= 5; ++p)
            if (p < int(pos.size()) && pos[std::size_t(p)])
                posti.push_back(p - 1);
    } else {
        for (int p = std::max(1, m.primaPosizione()); p <= ultima; ++p)
            if (pos[std::size_t(p)])
                posti.push_back(offset(m, 0, p));
    }
    PassoRuota &ruota = spazio.ruota;
    std::vector<int> inizio;
    for (const int w : righe) {
        std::vector<int> assoluti = posti;
        const int prova = lotto ? offset(m, w, 1) : -1;
        if (lotto) {
            for (int &p : assoluti)
                p += prova;
            inizio.push_back(prova);
        }
        ruota.prepara(s.nn, quante, sel, assoluti, prova);
        if (!avanzaAParti(ruota, contate, parti, progresso, fatte, totale))
            return false;
        s.contatore[std::size_t(w)] = ruota.contatore();
        for (int n = 1; n <= s.nn; ++n) {
            ruota.finale(contate, n, s.at(n, w));
            s.at(n, 0).Fre += w > 0 ? s.at(n, w).Fre : 0;
        }
    }
    if (lotto) {
        // The wheels together: a number drawn on several wheels is one hit (its frequency is
        // the sum of the wheels' ones).
        PassoRuoteUnite &unite = spazio.unite;
        unite.prepara(s.nn, sel, inizio, posti);
        if (!avanzaAParti(unite, contate, parti, progresso, fatte, totale))
            return false;
        s.contatore[0] = unite.contatore();
        for (int n = 1; n <= s.nn; ++n)
            unite.finale(contate, n, s.at(n, 0));
    }
    for (int w = 0; w < s.ruote; ++w) {
        for (int n = 1; n <= s.nn; ++n) {
            Cella &x = s.at(n, w);
            x.ICs = x.Fre > 0 ? double(x.Fre) / double(s.contatore[std::size_t(w)]) * double(x.Rc) : 0.0;
        }
    }
    Opzioni o = opzioni;
    o.posizioniAttive = posizioni;
    UltimiRitardi(a, o, s);
    return true;
}

void UltimiRitardi(const cl_archivio &a, const Opzioni &opzioni, Statistiche &s)
{
    const int k = std::clamp(opzioni.k, 1, 1000);
    const int larg = s.nn + 1;
    const bool lotto = s.gioco == kLotto;
    const auto sel = numeriSelezionati(a, s.nn);
    std::vector<char> pos;
    if (lotto) {
        pos.assign(6, 1);
    } else if (s.gioco == kSuperEnalotto) {
        pos.assign(8, 1);
    } else {
        pos = flagsPosizioni(a, opzioni.posizioniAttive.isEmpty() ? PosizioniPredefinite(a) : opzioni.posizioniAttive);
    }
    std::array<bool, 12> ruoteSel{};
    ruoteSel[0] = true;
    if (lotto)
        for (int w = 1; w <= 11; ++w)
            ruoteSel[std::size_t(w)] = a.getRuotaSel(w);

    // hit (h = 1..k+1) of number n on wheel w: colpi[(w * larg + n) * (k + 1) + h - 1].
    const std::size_t celle = std::size_t(s.ruote) * std::size_t(larg);
    std::vector<int> colpi(celle * std::size_t(k + 1), 0);
    std::vector<int> quanti(celle, 0);
    int incompleti = 0;
    for (int w = 0; w < s.ruote; ++w)
        if (ruoteSel[std::size_t(w)])
            for (int n = 1; n <= s.nn; ++n)
                if (sel[std::size_t(n)])
                    ++incompleti;
    auto registra = [&](int w, int n, int contatore) {
        const std::size_t i = std::size_t(w * larg + n);
        if (quanti[i] > k)
            return;
        colpi[i * std::size_t(k + 1) + std::size_t(quanti[i])] = contatore;
        if (++quanti[i] == k + 1)
            --incompleti;
    };

    const Archivi::MatriceEstrazioni &m = a.matriceEstr();
    const RuoteScelte scelte(m, ruoteSel);
    std::array<int, 12> contatore{};
    for (int e = std::min(a.finric, a.NumeroEstrazioni); e >= 2 && incompleti > 0; --e) {
        if (!a.getEstrProc(e))
            continue;
        const std::uint8_t *riga = m.riga(e);
        if (riga == nullptr)
            continue;
        if (lotto) {
            if (!scelte.qualcunaEstratta(riga))
                continue;
            ++contatore[0];
            for (int w = 1; w <= 11; ++w) {
                const std::uint8_t *r = riga + offset(m, w, 1);
                if (!ruoteSel[std::size_t(w)] || r[0] == 0)
                    continue;
                ++contatore[std::size_t(w)];
                for (int p = 0; p < 5; ++p) {
                    const int n = r[p];
                    if (n <= 0 || n > s.nn || !sel[std::size_t(n)])
                        continue;
                    registra(w, n, contatore[std::size_t(w)]);
                    registra(0, n, contatore[0]);
                }
            }
        } else {
            if (!giocoEstratto(m, riga))
                continue;
            ++contatore[0];
            const int ultima = std::min(int(pos.size()) - 1, m.ultimaPosizione());
            for (int p = std::max(1, m.primaPosizione()); p <= ultima; ++p) {
                if (!pos[std::size_t(p)])
                    continue;
                const int n = riga[offset(m, 0, p)];
                if (n <= 0 || n > s.nn || !sel[std::size_t(n)])
                    continue;
                registra(0, n, contatore[0]);
            }
        }
    }

    std::vector<int> ritardi(std::size_t(k), 0);
    for (int w = 0; w < s.ruote; ++w) {
        if (!ruoteSel[std::size_t(w)])
            continue;
        for (int n = 1; n <= s.nn; ++n) {
            if (!sel[std::size_t(n)])
                continue;
            const int *h = colpi.data() + std::size_t(w * larg + n) * std::size_t(k + 1);
            double somma = 0;
            for (int d = 0; d < k; ++d) {
                ritardi[std::size_t(d)] = std::max(0, h[d + 1] - h[d] - 1);
                somma += ritardi[std::size_t(d)];
            }
            const double media = somma / k;
            double q = 0;
            for (int d = 0; d < k; ++d)
                q += (ritardi[std::size_t(d)] - media) * (ritardi[std::size_t(d)] - media);
            Cella &x = s.at(n, w);
            x.mUR = media;
            x.IR = std::sqrt(q / k);
        }
    }
}

QString Decimali(double v, int d)
{
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    QString t = l.toString(v, 'f', d);
    // A small negative value that rounds to zero shows no minus sign ("-0" reads as a deficit).
    if (t.startsWith(l.negativeSign()) && l.toDouble(t) == 0.0)
        t.remove(0, l.negativeSign().size());
    return t;
}

QString TestoMisura(const cl_archivio &a, const Statistiche &s, int numero, int ruota, int misura,
                    int ritStorico, Stile stile)
{
    const Cella &x = s.at(numero, ruota);
    const bool dett = stile == Stile::Dettaglio;
    const QString trattino = QStringLiteral("-");
    switch (misura) {
    case Rc: return QString::number(x.Rc);
    case RP: return QString::number(x.RP);
    case StoRP: return QString::number(x.StoRP);
    case RPsuRc: return x.Rc < 1 ? trattino : Decimali(double(x.RP) / x.Rc, 3);
    case Sto: return QString::number(x.Sto + ritStorico);
    case Fre: return QString::number(x.Fre);
    case RcsuFre: return x.Fre < 1 ? trattino : Decimali(double(x.Rc) / x.Fre, 3);
    case RcsuSto: {
        // The classic table tests the record as computed; the others the record shown.
        const int sto = x.Sto + ritStorico;
        if ((stile == Stile::Classica ? x.Sto : sto) < 1)
            return trattino;
        return Decimali(double(x.Rc) / sto, 3);
    }
    case UR: return QString::number(x.UR);
    case Rm: return x.Fre < 1 ? trattino : Decimali(RitardoMedio(s, numero, ruota), 2);
    case ICs:
        if (x.Fre < 1)
            return trattino;
        return Decimali(x.ICs, dett ? 2 : 3);
    case IR: return dett && x.IR == 0 ? trattino : Decimali(x.IR, 2);
    case mUR: return dett && x.mUR == 0 ? trattino : Decimali(x.mUR, 2);
    case DataUlt: return x.estrazioneUltima > 0 ? a.StrData(x.estrazioneUltima) : trattino;
    case DataSto: return x.estrazioneStorico > 0 ? a.StrData(x.estrazioneStorico) : trattino;
    default: return {};
    }
}

int CapolistaRuota(const cl_archivio &a, const Statistiche &s, int ruota)
{
    int vincitore = 0;
    int massimo = -1;
    for (int n = 1; n <= s.nn; ++n) {
        if (!a.getNumero(n))
            continue;
        if (s.at(n, ruota).Rc > massimo) {
            massimo = s.at(n, ruota).Rc;
            vincitore = n;
        }
    }
    return vincitore;
}

QString Determinati::testoMaxPosizione(int numero) const
{
    int d1 = -1;
    for (int q = 1; q <= 5; ++q)
        d1 = std::max(d1, ritardo(q, numero));
    QString t;
    for (int q = 1; q <= 5; ++q)
        if (ritardo(q, numero) == d1)
            t += QString::number(q) + QLatin1Char(' ');
    return t + QLatin1Char('[') + QString::number(d1) + QLatin1Char(']');
}

QString Determinati::testoMaxCoppia(int numero) const
{
    auto rit = [&](int x, int y) {
        return contatore - std::max(p[std::size_t(x)][std::size_t(numero)].last,
                                    p[std::size_t(y)][std::size_t(numero)].last);
    };
    int d2 = -1;
    for (int x = 1; x <= 4; ++x)
        for (int y = x + 1; y <= 5; ++y)
            d2 = std::max(d2, rit(x, y));
    QString t;
    for (int x = 1; x <= 4; ++x)
        for (int y = x + 1; y <= 5; ++y)
            if (rit(x, y) == d2)
                t += QStringLiteral("%1.%2 ").arg(x).arg(y);
    return t + QLatin1Char('[') + QString::number(d2) + QLatin1Char(']');
}

bool CalcolaDeterminati(const cl_archivio &a, Determinati &d, Progress &progresso)
{
    d = Determinati{};
    const Archivi::MatriceEstrazioni &m = a.matriceEstr();
    std::array<bool, 12> ruoteSel{};
    for (int w = 1; w <= 11; ++w)
        ruoteSel[std::size_t(w)] = a.getRuotaSel(w);
    const RuoteScelte scelte(m, ruoteSel);
    const int ini = std::max(1, a.iniric);
    const int fin = std::min(a.finric, a.NumeroEstrazioni);
    const int passo = std::max(1, int(std::lround(double(fin - ini) / 80.0)));
    for (int e = ini; e <= fin; ++e) {
        if (e % passo == 0 && progresso.doPercent(a.iniric, a.finric, e))
            return false;
        if (!a.getEstrProc(e))
            continue;
        const std::uint8_t *riga = m.riga(e);
        if (riga == nullptr)
            continue;
        if (!scelte.qualcunaEstratta(riga))
            continue;
        const int c = ++d.contatore;
        for (int w = 1; w <= 11; ++w) {
            const std::uint8_t *r = riga + offset(m, w, 1);
            if (!ruoteSel[std::size_t(w)] || r[0] == 0)
                continue;
            for (int q = 1; q <= 5; ++q) {
                const int n = r[q - 1];
                if (n <= 0 || n > 90)
                    continue;
                Posizione &x = d.p[std::size_t(q)][std::size_t(n)];
                const int rit = c - x.last - 1;
                if (rit > x.record) {
                    x.record = rit;
                    x.recordDraw = e;
                }
                x.lastDraw = e;
                x.last = c;
                ++x.freq;
            }
        }
    }
    return true;
}

} // namespace TabelleEstratti
