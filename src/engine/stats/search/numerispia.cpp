// Spy numbers and spy draws.
#include "numerispia.h"

#include <archives/cl_archivio.h>
#include <core/combinatoria.h>
#include <core/formazione.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <core/stringtable.h>

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace RicercaArchivio {

namespace {

Verifica rifiutoSpia(const char *titolo, const char *chiave, const char *predefinito)
{
    return {false, modLanguage::TestoLingua(titolo, "dialog", titolo[0] == 'a' ? "Avvertenza" : "Errore nei parametri"),
            modLanguage::TestoLingua(chiave, "numspia", predefinito)};
}

// A delay box: a whole number 0..2^31-1 (an empty box reads 0); false for anything else.
bool ritardoSpia(const QString &testo, int &valore)
{
    const QString t = testo.trimmed();
    if (t.isEmpty()) {
        valore = 0;
        return true;
    }
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    if (!ok || v < 0 || v > std::numeric_limits<std::int32_t>::max())
        return false;
    valore = int(v);
    return true;
}

QString dueDecimaliSpia(double v)
{
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(v, 'f', 2);
}

QString dataSpia(const cl_archivio &a, int e)
{
    return e < 1 ? QStringLiteral("-") : a.StrData(e);
}

// The run of one "Formazione Spia".
class ScansioneSpia
{
public:
    ScansioneSpia(const cl_archivio &a, const ParametriSpia &p, RisultatoSpia &r)
        : m_a(a), m_p(p), m_r(r), m_m(a.matriceEstr()), m_lotto(r.gioco == kLotto), m_ne(m_lotto ? 5 : a.getNE()),
          m_ultima(a.NumeroEstrazioni), m_fin(std::min(a.finric, a.NumeroEstrazioni))
    {
        for (int n = 1; n <= r.nn; ++n)
            if (r.numeriSel[std::size_t(n)])
                m_selezionati.push_back(n);
        if (r.parametri.tipo == 3) {
            m_terne.assign(r.candidati.size(), Terna{});
            m_coppie.assign(std::size_t(Principale::IndiceAmbo(89, 90)) + 1, 0);
            m_indici.assign(std::size_t(190 * 90), 0);
        }
    }

    void esegui(Progress &progresso)
    {
        ProgressRun corsa(progresso, QString());
        const int ini = std::max(m_a.iniric, 1);
        const int limite = m_p.tutteVerifica ? m_ultima : m_fin;
        for (int e = ini; e <= m_fin; ++e) {
            if (e % 100 == 0 && corsa.step(ini, m_fin, e)) {
                m_r.interrotta = true;
                return;
            }
            if (e + m_p.offset >= 1 && m_a.getEstrProc(e) && e + m_p.offset <= limite)
                estrazione(e);
            m_r.ultimaEsaminata = e;
        }
    }

    void formazione(const QList<std::int16_t> &numeri)
    {
        for (int i = 1; i < numeri.size(); ++i)
            if (numeri[i] >= 1 && numeri[i] <= 90)
                m_formazione[std::size_t(numeri[i])] = true;
    }

private:
    [[nodiscard]] int numero(int e, int ruota, int pos) const
    {
        return m_lotto ? m_m.at(e, ruota, pos) : m_m.at(e, pos);
    }
    // Numbers of the formation at the positions (all when posizioni is null).
    [[nodiscard]] int colpi(int e, int ruota, const std::array<bool, kPosizioniSpia + 1> *posizioni) const
    {
        int k = 0;
        for (int pos = 1; pos <= m_ne; ++pos)
            if (!posizioni || (*posizioni)[std::size_t(pos)])
                k += m_formazione[numero(e, ruota, pos)];
        return k;
    }
    [[nodiscard]] bool evento(int colpi) const
    {
        return m_p.sorte >= 1 ? colpi >= m_p.sorte : colpi == 0;
    }
    // The wheel (the game's draw) was drawn: one not drawn holds no event, not even "none of
    // the spy numbers" (sorte 0).
    [[nodiscard]] bool estratta(int e, int ruota) const { return numero(e, ruota, 1) != 0; }

    void estrazione(int e)
    {
        bool evento = false, contato = false;
        for (int ruota = m_lotto ? 1 : 0; ruota <= (m_lotto ? 11 : 0); ++ruota) {
            if ((m_lotto && !m_p.ruote[std::size_t(ruota)][0]) || !estratta(e, ruota))
                continue;
            const int k = colpi(e, ruota, &m_p.rilevamento);
            if (!this->evento(k))
                continue;
            evento = true;
            const auto credito = std::int64_t(Principale::Combinazioni(k, m_p.sorte));
            ++m_r.eventiTotali;
            m_r.freqTotale += credito;
            if (m_r.ritardoEvento < m_r.ritardoMinimo || m_r.ritardoEvento > m_r.ritardoMassimo)
                continue;
            if (!contato) {
                contato = true;
                ++m_r.estrazioniConEvento;
            }
            ++m_r.eventiValidi;
            m_eventoCiclo.push_back(m_r.estrazioniConEvento);
            m_r.freqValida += credito;
            m_r.cicli.push_back({ruota, e, 0, 0, -1});
            ciclo(e, ruota);
        }
        m_r.ritardoEvento = evento ? 0 : m_r.ritardoEvento + 1;
    }

    void ciclo(int e, int ruota)
    {
        CicloSpia &riga = m_r.cicli.back();
        int verificata = 0;
        int cur = e + m_p.offset - 1;
        for (int k = 1; k <= m_p.durata; ++k) {
            ++cur;
            while (cur <= m_ultima && !m_a.getEstrProc(cur))
                ++cur;
            if (cur > m_ultima)
                return;
            if ((m_p.saltaRilevamento && cur == e) || (cur > m_fin && !m_p.tutteVerifica))
                continue;
            if (m_p.interrompi && cur != e && estratta(cur, ruota) && evento(colpi(cur, ruota, nullptr))) {
                if (verificata > 0)
                    riga.fine = verificata;
                riga.durata = k - 1;
                return;
            }
            if (k == m_p.durata) {
                riga.fine = cur;
                riga.durata = k;
            }
            if (k == 1)
                riga.inizio = cur;
            verificata = cur;
            verifica(cur, ruota);
        }
    }

    void verifica(int cur, int ruota)
    {
        for (int j = m_lotto ? 1 : 0; j <= (m_lotto ? 11 : 0); ++j) {
            if (m_lotto && !m_p.ruote[std::size_t(ruota)][std::size_t(j)])
                continue;
            std::array<int, kPosizioniSpia> usciti{};
            int quanti = 0;
            for (int pos = 1; pos <= m_ne; ++pos) {
                const int n = numero(cur, j, pos);
                if (m_p.verifica[std::size_t(pos)] && n >= 1 && n <= m_r.nn && m_r.numeriSel[std::size_t(n)])
                    usciti[std::size_t(quanti++)] = n;
            }
            if (m_r.parametri.tipo == 1) {
                for (int i = 0; i < quanti; ++i)
                    conta(usciti[std::size_t(i)], cur);
                continue;
            }
            for (int i = 0; i < quanti; ++i)
                for (int h = i + 1; h < quanti; ++h) {
                    const int a = usciti[std::size_t(i)], b = usciti[std::size_t(h)];
                    if (m_r.parametri.tipo == 2) {
                        conta(Principale::IndiceAmbo(a, b), cur);
                        continue;
                    }
                    if (a == b)
                        continue; // a number drawn twice makes no pair
                    ++m_coppie[std::size_t(Principale::IndiceAmbo(a, b))];
                    indiciTerne(std::min(a, b), std::max(a, b));
                }
            if (m_r.parametri.tipo == 3)
                contaTerne(cur);
        }
    }

    // The candidate indices of the triples {a, b, t} (a < b, t selected) after the ones
    // already listed. The index of x < y < z is primo[x] + secondo[y] + z.
    void indiciTerne(int a, int b)
    {
        static const auto tabelle = [] {
            std::array<std::array<std::int32_t, 91>, 2> t{};
            const auto c = [](int n, int k) { return std::int32_t(std::llround(Principale::Combinazioni(n, k))); };
            for (int x = 1; x <= 90; ++x) {
                t[0][std::size_t(x)] = c(90, 3) - c(91 - x, 3) + c(90 - x, 2);
                t[1][std::size_t(x)] = -c(91 - x, 2) - x;
            }
            return t;
        }();
        const auto &primo = tabelle[0], &secondo = tabelle[1];
        const std::int32_t sotto = secondo[std::size_t(a)] + b, mezzo = primo[std::size_t(a)] + b,
                           sopra = primo[std::size_t(a)] + secondo[std::size_t(b)];
        for (int t : m_selezionati) {
            std::int32_t x;
            if (t < a)
                x = primo[std::size_t(t)] + sotto;
            else if (t < b)
                x = t == a ? -1 : mezzo + secondo[std::size_t(t)];
            else
                x = t == b ? -1 : sopra + t;
            m_indici[std::size_t(m_quantiIndici)] = x;
            m_quantiIndici += x >= 0;
        }
    }

    // The triples listed for one verified draw, each block fetched a few steps ahead.
    void contaTerne(int cur)
    {
        constexpr int kAvanti = 8;
        for (int i = 0; i < m_quantiIndici; ++i) {
#if defined(__GNUC__)
            if (i + kAvanti < m_quantiIndici)
                __builtin_prefetch(&m_terne[std::size_t(m_indici[std::size_t(i + kAvanti)])], 1);
#endif
            contaTerna(m_indici[std::size_t(i)], cur);
        }
        m_quantiIndici = 0;
    }

    // A triple out in the current cycle: its frequency is summed from its pairs at the end.
    void contaTerna(int x, int cur)
    {
        Terna &t = m_terne[std::size_t(x)];
        const auto ciclo = std::int32_t(m_r.eventiValidi);
        if (t.ciclo != ciclo) {
            const std::int32_t evento = m_r.estrazioniConEvento;
            t.ritardoStorico = std::max(t.ritardoStorico, evento - m_eventoCiclo[std::size_t(t.ciclo)]);
            t.ciclo = ciclo;
            ++t.presenze;
        }
        t.ultimaUscita = cur;
    }

    void conta(int x, int cur)
    {
        CandidatoSpia &c = m_r.candidati[std::size_t(x)];
        ++c.frequenze;
        // A stamp per cycle marks the candidates already out in it: nothing is cleared
        // when a cycle opens.
        const auto ciclo = std::int32_t(m_r.eventiValidi);
        if (c.ciclo != ciclo) {
            c.ciclo = ciclo;
            ++c.presenze;
        }
        c.ritardoStorico = std::max(c.ritardoStorico, m_r.estrazioniConEvento - c.ultimoEvento);
        c.ultimoEvento = m_r.estrazioniConEvento;
        c.ultimaUscita = cur;
    }

public:
    // The triples' counts into the result's candidates (after a stopped scan too).
    void chiudiTerne()
    {
        if (m_r.parametri.tipo != 3)
            return;
        const auto coppia = [this](int a, int b) { return m_coppie[std::size_t(Principale::IndiceAmbo(a, b))]; };
        for (std::size_t ia = 0; ia < m_selezionati.size(); ++ia)
            for (std::size_t ib = ia + 1; ib < m_selezionati.size(); ++ib)
                for (std::size_t ic = ib + 1; ic < m_selezionati.size(); ++ic) {
                    const int a = m_selezionati[ia], b = m_selezionati[ib], c = m_selezionati[ic];
                    const int x = Principale::IndiceTerni(a, b, c);
                    const Terna &t = m_terne[std::size_t(x)];
                    CandidatoSpia &k = m_r.candidati[std::size_t(x)];
                    k.presenze = t.presenze;
                    k.frequenze = coppia(a, b) + coppia(a, c) + coppia(b, c);
                    k.ritardoStorico = t.ritardoStorico;
                    k.ultimaUscita = t.ultimaUscita;
                    k.ciclo = t.ciclo;
                    k.ultimoEvento = m_eventoCiclo[std::size_t(t.ciclo)];
                }
    }

private:
    // The counts of a triple while the scan runs, one aligned block each: its last cycle
    // (the draws with events at that cycle are kept once per cycle, not per triple).
    struct alignas(16) Terna
    {
        std::int32_t ciclo = 0;
        std::int32_t presenze = 0;
        std::int32_t ritardoStorico = 0;
        std::int32_t ultimaUscita = 0;
    };

    const cl_archivio &m_a;
    const ParametriSpia &m_p;
    RisultatoSpia &m_r;
    const Archivi::MatriceEstrazioni &m_m;
    const bool m_lotto;
    const int m_ne;
    const int m_ultima;
    const int m_fin;
    std::array<bool, 256> m_formazione{};
    std::vector<int> m_selezionati;
    std::vector<Terna> m_terne;               // triples only, by candidate index
    std::vector<std::int32_t> m_coppie;       // triples only: outs of each pair
    std::vector<std::int32_t> m_eventoCiclo{0}; // draws with events when each cycle opened
    // Triples only: those of one verified draw, at most C(20, 2) pairs times 90 numbers.
    std::vector<std::int32_t> m_indici;
    int m_quantiIndici = 0;
};

// The candidates of the results grid in the order they are listed (before the final sort).
std::vector<std::pair<int, QString>> righeSpia(const RisultatoSpia &r)
{
    std::vector<std::pair<int, QString>> v;
    const auto sel = [&r](int n) { return r.numeriSel[std::size_t(n)]; };
    const auto due = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    const int nn = r.nn;
    if (r.parametri.tipo == 1) {
        for (int n = 1; n <= nn; ++n)
            if (sel(n))
                v.push_back({n, QString::number(n)});
        return v;
    }
    if (r.parametri.tipo == 2) {
        for (int a = 1; a < nn; ++a)
            for (int b = a + 1; b <= nn; ++b)
                if (sel(a) && sel(b))
                    v.push_back({Principale::IndiceAmbo(a, b), due(a) + QLatin1Char('.') + due(b)});
        return v;
    }
    // Triples: at most 50, entering only with more presences than the 50th.
    const auto piuPresenze = [&r](const std::pair<int, QString> &x, const std::pair<int, QString> &y) {
        return r.candidati[std::size_t(x.first)].presenze > r.candidati[std::size_t(y.first)].presenze;
    };
    std::int32_t soglia = 0;
    for (int a = 1; a <= nn - 2; ++a)
        for (int b = a + 1; b <= nn - 1; ++b)
            for (int c = b + 1; c <= nn; ++c) {
                if (!sel(a) || !sel(b) || !sel(c))
                    continue;
                const int x = Principale::IndiceTerni(a, b, c);
                if (r.candidati[std::size_t(x)].presenze <= soglia && v.size() >= 50)
                    continue;
                v.push_back({x, due(a) + QLatin1Char('.') + due(b) + QLatin1Char('.') + due(c)});
                if (v.size() == 51) {
                    std::stable_sort(v.begin(), v.end(), piuPresenze);
                    v.pop_back();
                    soglia = r.candidati[std::size_t(v.back().first)].presenze;
                }
            }
    return v;
}

} // namespace

int IndiceCandidatoSpia(int tipo, int a, int b, int c)
{
    if (tipo == 1)
        return a;
    if (tipo == 2)
        return Principale::IndiceAmbo(a, b);
    return Principale::IndiceTerni(a, b, c);
}

Verifica CercaSpia(const cl_archivio &a, const ParametriSpia &p, RisultatoSpia &r, Progress &progresso)
{
    r = RisultatoSpia{};
    r.parametri = p;
    r.gioco = a.gioco();
    if (a.ErroreNumeriSel(1))
        return {false, {}, {}};
    r.nn = std::min(a.getNN(), 90);
    r.numeriSel.assign(std::size_t(r.nn) + 1, false);
    for (int n = 1; n <= r.nn; ++n)
        r.numeriSel[std::size_t(n)] = a.getNumero(n);
    const int tipo = std::clamp(p.tipo, 1, 3);
    r.parametri.tipo = tipo;
    // Every position of the game is read, the 10eLotto's twentieth too.
    const int posizioni = std::min(r.gioco == kLotto ? 5 : a.getNE(), kPosizioniSpia);
    const auto qualcuna = [posizioni](const std::array<bool, kPosizioniSpia + 1> &v) {
        return std::any_of(v.begin() + 1, v.begin() + 1 + posizioni, [](bool b) { return b; });
    };
    if (!qualcuna(p.rilevamento) || !qualcuna(p.verifica))
        return rifiutoSpia("avvertenza", "numspia1",
                           "Selezionare almeno una posizione di rilevamento e una posizione di verifica.");
    for (int pos = posizioni + 1; pos <= kPosizioniSpia; ++pos)
        r.parametri.rilevamento[std::size_t(pos)] = r.parametri.verifica[std::size_t(pos)] = false;
    QString testo = p.formazione;
    QList<std::int16_t> numeri;
    const Principale::ErroreFormazione errore = Principale::AnalizzaFormazione(testo, 90, numeri, r.nn, true);
    if (errore != Principale::ErroreFormazione::Nessuno) {
        const QString m = Principale::MessaggioFormazione(errore, 90, r.nn);
        return {false, modLanguage::TestoLingua("errore", "dialog", "Errore"),
                m.isEmpty() ? QStringLiteral("La formazione spia non è valida: indicare da 1 a 90 numeri diversi da 1 a ")
                                  + QString::number(r.nn) + QStringLiteral(" separati da punti.")
                            : m};
    }
    r.quantiFormazione = numeri.isEmpty() ? 0 : numeri[0];
    if (p.sorte > r.quantiFormazione)
        return rifiutoSpia("errparametri", "numspia2",
                           "La sorte dell'evento spia non può superare i numeri della formazione spia.");
    if (!ritardoSpia(p.ritardoMinimo, r.ritardoMinimo) || !ritardoSpia(p.ritardoMassimo, r.ritardoMassimo)
        || r.ritardoMinimo > r.ritardoMassimo)
        return {false, modLanguage::TestoLingua("errparametri", "dialog", "Errore nei parametri"),
                QStringLiteral("Indicare in \"Rit. min.\" e \"Rit. max.\" due numeri interi non negativi, il minimo "
                               "non superiore al massimo.")};
    r.candidati.assign(std::size_t(std::llround(Principale::Combinazioni(r.nn, tipo))) + 1, CandidatoSpia{});
    ScansioneSpia s(a, r.parametri, r);
    s.formazione(numeri);
    s.esegui(progresso);
    s.chiudiTerne();
    return {true, {}, {}};
}

GrigliaRisultato GrigliaSpia(const cl_archivio &a, const RisultatoSpia &r)
{
    GrigliaRisultato g;
    const char *intestazioni[] = {nullptr, "Coppia", "Terzina"};
    const int tipo = r.parametri.tipo;
    g.intestazione({tipo == 1 ? modLanguage::TestoLingua("numeroU1", "singlewords", "Numero") : QString::fromLatin1(intestazioni[tipo - 1]),
                    QStringLiteral("Pres."), QStringLiteral("%"), QStringLiteral("Freq."), QStringLiteral("Freq./Pres."),
                    QStringLiteral("Rit"), QStringLiteral("Sto"), QStringLiteral("Data Ult.")},
                   0);
    g.larghezze = {1000, 800, 800, 800, 1000, 600, 600, 1400};
    std::vector<std::pair<int, QString>> righe = righeSpia(r);
    std::stable_sort(righe.begin(), righe.end(), [&r](const auto &x, const auto &y) {
        return r.candidati[std::size_t(x.first)].presenze > r.candidati[std::size_t(y.first)].presenze;
    });
    for (const auto &[x, nome] : righe) {
        const CandidatoSpia &c = r.candidati[std::size_t(x)];
        g.aggiungi(QStringList{nome, QString::number(c.presenze),
                               r.eventiValidi ? dueDecimaliSpia(double(c.presenze) / double(r.eventiValidi) * 100.0)
                                              : QStringLiteral("-"),
                               QString::number(c.frequenze),
                               c.presenze ? dueDecimaliSpia(double(c.frequenze) / double(c.presenze)) : QStringLiteral("-"),
                               QString::number(r.estrazioniConEvento - c.ultimoEvento), QString::number(c.ritardoStorico),
                               dataSpia(a, c.ultimaUscita)}
                       .join(kTab));
    }
    g.coloraColonna(0, Rgb(0, 255, 255), 1);
    g.celle.setTag(QStringLiteral("Numeri Spia\r\n") + SommarioSpia(a, r));
    return g;
}

GrigliaRisultato GrigliaCicliSpia(const cl_archivio &a, const RisultatoSpia &r)
{
    GrigliaRisultato g;
    g.intestazione({QStringLiteral("Ciclo"), QStringLiteral("Ruota Ril"), QStringLiteral("Estr.Ril"),
                    QStringLiteral("Data Ril"), QStringLiteral("Estr.Inizio"), QStringLiteral("Data Inizio"),
                    QStringLiteral("Estr.Fine"), QStringLiteral("Data Fine"), QStringLiteral("Durata")},
                   0);
    g.larghezze = {800, 800, 800, 1200, 950, 1200, 900, 1200, 800};
    const QString sigla = r.gioco == kLotto ? QString() : Principale::SiglaGioco(r.gioco);
    const auto data = [&a](int e) { return e < 1 ? QString() : a.StrData(e); };
    const auto num = [](int e) { return e < 1 ? QString() : QString::number(e); };
    for (std::size_t i = 0; i < r.cicli.size(); ++i) {
        const CicloSpia &c = r.cicli[i];
        g.aggiungi(QStringList{QString::number(i + 1), r.gioco == kLotto ? Principale::SiglaRuota(c.ruota) : sigla,
                               num(c.rilevamento), data(c.rilevamento), num(c.inizio), data(c.inizio), num(c.fine),
                               data(c.fine), c.durata < 0 ? QString() : QString::number(c.durata)}
                       .join(kTab));
    }
    g.coloraColonna(1, Rgb(222, 222, 255), 1);
    for (int c : {2, 3})
        g.coloraColonna(c, Rgb(255, 255, 200), 1);
    for (int c : {4, 5})
        g.coloraColonna(c, Rgb(222, 222, 222), 1);
    for (int c : {6, 7})
        g.coloraColonna(c, Rgb(166, 222, 222), 1);
    g.celle.setTag(QStringLiteral("Dettaglio Cicli"));
    return g;
}

QString SommarioSpia(const cl_archivio &a, const RisultatoSpia &r)
{
    (void)a;
    const ParametriSpia &p = r.parametri;
    QStringList righe;
    righe << QStringLiteral("Formazione di ") + QString::number(r.quantiFormazione) + QStringLiteral(" numeri: ")
                 + p.formazione + QStringLiteral(" per la sorte: ")
                 + (r.gioco == kLotto ? Principale::NomeSorte(p.sorte).value_or(QString::number(p.sorte))
                                      : QString::number(p.sorte));
    if (r.gioco == kLotto) {
        QString ruote;
        int tutte = 0;
        for (int w = 1; w <= 11; ++w)
            if (p.ruote[std::size_t(w)][0]) {
                ruote += Principale::SiglaRuota(w) + QLatin1Char(' ');
                ++tutte;
            }
        righe << QStringLiteral("    Ruota/e di rilevamento: ") + (tutte == 11 ? QStringLiteral("Tu.Nz") : ruote);
    } else {
        righe << QStringLiteral("     ") + StringTable::testo(1000 + r.gioco).value_or(Principale::NomeGioco(r.gioco));
    }
    righe << QStringLiteral("Durata ciclo: ") + QString::number(p.durata) + QStringLiteral("   Offset: ")
                 + QString::number(p.offset);
    righe << QStringLiteral("Ritardo minimo: ") + QString::number(r.ritardoMinimo) + QStringLiteral("   Ritardo massimo: ")
                 + QString::number(r.ritardoMassimo);
    righe << QStringLiteral("Pres formaz spia: ") + QString::number(r.eventiValidi) + QStringLiteral(" / ")
                 + QString::number(r.eventiTotali) + QStringLiteral("   Freq formaz spia: ")
                 + QString::number(r.freqValida) + QStringLiteral(" / ") + QString::number(r.freqTotale);
    if (r.interrotta)
        righe << QStringLiteral("Ricerca interrotta dopo l'estrazione ") + QString::number(r.ultimaEsaminata)
                     + QStringLiteral(": conteggi parziali");
    return righe.join(QStringLiteral("\r\n"));
}

void CercaEstrazioniSpia(const cl_archivio &a, int precedenti, int ruota, RisultatoEstrazioniSpia &r,
                         Progress &progresso)
{
    r = RisultatoEstrazioniSpia{};
    r.gioco = a.gioco();
    r.precedenti = std::clamp(precedenti, 1, 30);
    r.ruota = std::clamp(ruota, 1, 11);
    const bool lotto = r.gioco == kLotto;
    r.ne = lotto ? 5 : a.getNE();
    r.nb = lotto ? 0 : a.getNB();
    r.posizioni = r.ne + r.nb;
    r.nn = a.getNN();
    r.finric = a.finric;
    r.conteggi.assign(std::size_t(r.posizioni) + 1, std::vector<std::int32_t>(std::size_t(r.nn) + 1, 0));
    const auto numero = [&a, lotto, &r](int e, int pos) {
        if (e < 1 || e > a.NumeroEstrazioni)
            return 0;
        return lotto ? a.getEstratto(e, r.ruota, pos) : a.getEstratto(e, pos);
    };
    ProgressRun corsa(progresso, QString());
    const int h = r.precedenti, fin = a.finric;
    for (int e = std::max(fin - h + 1, 1); e <= fin; ++e) {
        (void)corsa.step(fin - h, fin, e);
        const int j = e - (fin - h);
        for (int b = 1; b <= r.posizioni; ++b) {
            const int m = numero(e, b);
            if (m == 0)
                continue; // nothing drawn there: no spy number
            for (int i = std::max(a.iniric, 1); i <= fin - h; ++i) {
                if (numero(i, b) != m)
                    continue;
                for (int k = 1; k <= r.posizioni; ++k) {
                    const int n = numero(i + j + 1, k);
                    if (n <= 0 || n > r.nn)
                        break;
                    ++r.conteggi[std::size_t(k)][std::size_t(n)];
                }
            }
        }
    }
}

GrigliaRisultato GrigliaEstrazioniSpia(const cl_archivio &a, const RisultatoEstrazioniSpia &r)
{
    GrigliaRisultato g;
    QStringList titoli{QString()};
    for (int b = 1; b <= r.ne; ++b)
        titoli << QString::number(b);
    for (int d = 1; d <= r.nb; ++d)
        titoli << QStringLiteral("Jolly ") + QString::number(d);
    titoli << QStringLiteral("Tot");
    g.intestazione(titoli, 960);
    std::vector<std::pair<std::int64_t, QString>> righe;
    for (int n = 1; n <= r.nn; ++n) {
        if (!a.getNumero(n))
            continue;
        QStringList c{QString::number(n)};
        std::int64_t tot = 0;
        for (int k = 1; k <= r.posizioni; ++k) {
            const std::int32_t v = r.conteggi[std::size_t(k)][std::size_t(n)];
            c << QString::number(v);
            if (k <= r.ne)
                tot += v;
        }
        c << QString::number(tot);
        righe.push_back({tot, c.join(kTab)});
    }
    std::stable_sort(righe.begin(), righe.end(), [](const auto &x, const auto &y) { return x.first > y.first; });
    for (const auto &[tot, riga] : righe)
        g.aggiungi(riga);
    g.coloraColonna(0, Rgb(233, 233, 255), 1);
    g.coloraColonna(r.posizioni + 1, Rgb(233, 255, 233), 1);
    g.celle.setTag(QStringLiteral("Numeri Spia / Estrazioni-Spia\r\n") + RapportoEstrazioniSpia(a, r));
    return g;
}

QString RapportoEstrazioniSpia(const cl_archivio &a, const RisultatoEstrazioniSpia &r)
{
    return QStringList{QStringLiteral("Ricerca per Estrazioni-Spia"),
                       QStringLiteral("Numero estrazioni precedenti: ") + QString::number(r.precedenti),
                       r.gioco == kLotto ? QStringLiteral("Ruota: ") + Principale::NomeRuota(r.ruota)
                                         : StringTable::testo(1000 + r.gioco).value_or(Principale::NomeGioco(r.gioco)),
                       QStringLiteral("Pronostico per l'estrazione successiva a quella del ") + a.StrData(r.finric)}
        .join(QStringLiteral("\r\n"));
}

} // namespace RicercaArchivio
