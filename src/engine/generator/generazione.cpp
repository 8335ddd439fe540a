#include "generator/generazione.h"

#include "generator/costruzioninote.h"
#include "generator/datigeneratore.h"
#include "generator/fontecasuale.h"
#include "generator/rangotarget.h"
#include "generator/ricercagenerale.h"
#include "generator/partenzecopertura.h"
#include "generator/ricercaorbite.h"
#include "generator/ricercaortogonale.h"
#include "generator/ricercariparazione.h"
#include "generator/ricercaricottura.h"
#include "generator/sorgentematrici.h"
#include "generator/sorgentesistema.h"

#include <core/modlanguage.h>
#include <filter/cl_filtro.h>
#include <filter/filtrocompilato.h>
#include <systems/cl_sistema.h>

#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <span>
#include <thread>
#include <utility>
#include <vector>

namespace generatore {

namespace {

constexpr double kMassimoLong = 2147483647.0;
// The largest whole count a currency value holds (2^63 / 10,000).
constexpr double kMassimoValuta = 922337203685477.0;

// The columns of `celle` (k positions each), in `ordine` (1-based, empty for the stored
// order), as rows of their numbers ascending; K is k when fixed at compile time, else 0.
template <int K>
void RigheInNumeri(std::span<const std::uint8_t> celle, const std::vector<std::int64_t> &ordine,
                   const std::array<std::uint8_t, 256> &numero, int k, std::uint8_t *numeri)
{
    const std::size_t kk = K > 0 ? std::size_t(K) : std::size_t(k);
    const std::size_t righe = kk > 0 ? celle.size() / kk : 0;
    std::array<std::uint8_t, 256> riga{};
    for (std::size_t r = 0; r < righe; ++r) {
        const std::size_t c = ordine.empty() ? r : std::size_t(ordine[r] - 1);
        const std::uint8_t *da = celle.data() + c * kk;
        bool ordinata = true;
        for (std::size_t s = 1; s < kk; ++s)
            ordinata &= da[s - 1] <= da[s];
        if (!ordinata) {
            std::copy(da, da + kk, riga.begin());
            std::sort(riga.begin(), riga.begin() + std::ptrdiff_t(kk));
            da = riga.data();
        }
        std::uint8_t *a = numeri + r * kk;
        for (std::size_t s = 0; s < kk; ++s)
            a[s] = numero[da[s]];
    }
}

// "n  (p %)": a count of combinations and its share of all.
QString ConteggioEQuota(std::int64_t n, std::int64_t tutti)
{
    return QString::number(n) + QStringLiteral("  (") + DueDecimali(100.0 * double(n) / double(tutti))
        + QStringLiteral(" %)");
}

// The run's state between its steps.
class Corsa
{
public:
    Corsa(const ParametriGenerazione &p, const cl_filtro *filtro, Interfaccia &ui) : m_p(p), m_ui(ui), m_caso(p.seme)
    {
        if (p.condizionamento && filtro) {
            m_corsaFiltro = std::make_unique<CorsaFiltro>(*filtro);
            m_filtro = [this](std::span<const std::int16_t> n) { return m_corsaFiltro->Filtra(n); };
        }
        m_d.condizionamentoAttivo = p.condizionamento;
        m_d.riduzioneAttiva = p.riduzione;
        m_d.sorgenteFile = p.sorgente == Sorgente::File;
        m_d.tuttiINumeri = p.tuttiINumeri;
        m_d.filtro = m_filtro;
        m_d.corsaFiltro = m_corsaFiltro.get();
        m_d.controllo = [this] {
            etichetta("lblnserie", QString::number(m_d.numColonne()));
            return fermato();
        };
        m_d.nuovoRecord = [this] {
            if (m_ui.miglioramento)
                m_ui.miglioramento(m_d.numColonne());
        };
    }

    EsitoGenerazione esegui();

private:
    bool fermato() const { return m_ui.stop && m_ui.stop->load(); }
    void etichetta(const char *nome, const QString &testo) const
    {
        if (m_ui.etichetta)
            m_ui.etichetta(nome, testo);
    }
    bool errore(const QString &chiave, const QString &sezione = QStringLiteral("sistemi"),
                const QString &argomento = QString())
    {
        if (m_ui.errore)
            m_ui.errore(chiave, sezione, argomento);
        m_e.fermata = true;
        return false;
    }
    bool domanda(const QString &chiave, const QString &argomento = QString()) const
    {
        return !m_ui.domanda || m_ui.domanda(chiave, argomento);
    }
    bool numeri();
    bool colonneIntegrali();
    bool parametriRiduzione();
    std::int64_t lasciateFuori(std::int64_t segnate);
    bool sviluppa();
    void riduci();
    void ricercaPrimato(Ottimizzazione o);
    std::int64_t targetDaSerie(const std::vector<std::vector<int>> &colonne);
    void memorizza(const std::vector<std::vector<int>> &colonne);
    void risultato();

    const ParametriGenerazione &m_p;
    Interfaccia &m_ui;
    FonteCasuale m_caso;
    cl_DatiGeneratore m_d;
    std::unique_ptr<CorsaFiltro> m_corsaFiltro;
    FiltroNumeri m_filtro;
    SorgenteFile m_file;
    MatriceCaricata m_matrice;
    std::vector<std::vector<int>> m_iniziali;
    Ottimizzazione m_ottimizzazione = Ottimizzazione::Nessuna;
    EsitoGenerazione m_e;
};

bool Corsa::numeri()
{
    if (m_p.sorgente != Sorgente::File) {
        const int v = int(m_p.numeri.size());
        m_e.k = m_p.lunghezza;
        if (v == 0)
            return errore(QStringLiteral("sistemi6"));
        if (v < m_e.k)
            return errore(QStringLiteral("sistemi5"));
        m_e.v = v;
        for (int j = 0; j < v; ++j)
            m_d.numeriScelti[j + 1] = std::int16_t(m_p.numeri[std::size_t(j)]);
        return true;
    }
    const cl_sistema *o = m_p.origine;
    if (!o)
        return errore(QStringLiteral("sistemi2"));
    if (o->numeroserie == 0)
        return errore(QStringLiteral("sistemi3"));
    if (o->num1max > 20 && m_p.condizionamento)
        return errore(QStringLiteral("sistemi4"));
    const auto avanzamento = [this](std::int64_t s, std::int64_t n) {
        etichetta("lblstatus", QStringLiteral("Condizionamento in corso...") + DueDecimali(100.0 * double(s) / double(n))
                                   + QStringLiteral(" %"));
    };
    switch (PreparaSistemaSorgente(*o, m_p.numeri, m_filtro, m_file, avanzamento)) {
    case EsitoSorgente::NumeriDiversi: return errore(QStringLiteral("sistemi20"));
    case EsitoSorgente::TutteScartate: return errore(QStringLiteral("sistemi21"));
    case EsitoSorgente::Pronta: break;
    }
    m_e.v = m_file.numNumeri;
    m_e.k = m_file.lunghezzaColonna;
    std::copy(std::begin(m_file.numeriScelti), std::end(m_file.numeriScelti), std::begin(m_d.numeriScelti));
    m_e.colonneIntegrali = m_file.serieOrigine;
    if (m_p.condizionamento)
        etichetta("lblfilt", QString::number(m_file.serieOrigine - m_file.sistema.numeroserie));
    return true;
}

bool Corsa::colonneIntegrali()
{
    if (m_p.sorgente == Sorgente::Integrali) {
        const double n = CombinazioniReali(m_e.v, m_e.k);
        if (n > kMassimoLong && !m_p.riduzione)
            return errore(QStringLiteral("sistemi7"));
        if (n > kMassimoValuta) {
            if (!domanda(QStringLiteral("sistemi1")))
                return m_e.fermata = true, false;
        } else if (n > 30000 && !m_p.condizionamento && !m_p.riduzione) {
            if (!domanda(QStringLiteral("7120"), Raggruppato(n)))
                return m_e.fermata = true, false;
        }
        m_e.colonneIntegrali = std::int64_t(std::min(n, kMassimoValuta));
        return true;
    }
    if (m_p.sorgente == Sorgente::Matrici) {
        if (m_p.matrice.isEmpty())
            return errore(QStringLiteral("nessunamatrice"), QStringLiteral("dialog"));
        QString perche;
        if (!CaricaMatrice(m_p.matrice, m_matrice, &perche))
            return errore(perche, QString());
        if (m_matrice.v != m_e.v)
            return errore(QStringLiteral("La matrice selezionata non è per %1 numeri.").arg(m_e.v), QString());
        m_e.k = m_matrice.k;
        m_e.colonneIntegrali = std::int64_t(std::min(CombinazioniReali(m_e.v, m_e.k), kMassimoValuta));
    }
    return true;
}

bool Corsa::parametriRiduzione()
{
    if (!m_p.riduzione)
        return true;
    m_d.vinciteMultiple = m_p.vinciteMultiple;
    m_d.percentualeCopertura = m_p.percentuale;
    if (m_p.sorgente == Sorgente::Matrici) {
        m_e.g = m_matrice.g;
        m_e.i = m_matrice.i;
        m_d.vinciteMultiple = 1;
        m_d.percentualeCopertura = 1;
    } else {
        m_e.g = m_p.sorte;
        m_e.i = m_p.indovinati;
        if (m_e.i == m_e.g)
            m_d.tuttiINumeri = true;
        if (m_e.k < m_e.g)
            return errore(QStringLiteral("sistemi8"));
        // No column could give a prize of more numbers than those guessed: the reduction
        // would never end.
        if (m_e.g > m_e.i)
            return errore(QStringLiteral("La sorte garantita non può superare i numeri da indovinare."), QString());
        if (m_e.v < m_e.i)
            return errore(QStringLiteral("sistemi9"));
    }
    if (m_p.condizionamento) {
        etichetta("lblMinimoDB", QStringLiteral("n.a. (sist.cond.)"));
    } else {
        const auto minimo = MinimoDB(m_p.cartellaSistemi, m_e.v, m_e.k, m_e.g, m_e.i);
        etichetta("lblMinimoDB", minimo ? QString::number(*minimo) : QStringLiteral("n.d."));
    }
    const double t = CombinazioniReali(m_e.v, m_e.i);
    if (t > kMassimoLong)
        return errore(QStringLiteral("sistemi10"), QStringLiteral("sistemi"), QString::number(t, 'f', 0));
    return true;
}

// Marks the targets the columns serve; false when stopped.
std::int64_t Corsa::targetDaSerie(const std::vector<std::vector<int>> &colonne)
{
    std::int64_t conta = 0;
    const std::int64_t passo = std::max<std::int64_t>(1, std::llround(double(colonne.size()) / 100.0));
    for (std::size_t s = 0; s < colonne.size(); ++s) {
        if ((s + 1) % std::size_t(passo) == 0) {
            if (fermato()) {
                m_d.interrotto = true;
                return 0;
            }
            etichetta("lblstatus", QStringLiteral("Valutazione combinazioni da rappresentare... ")
                                       + DueDecimali(100.0 * double(s + 1) / double(colonne.size())) + QStringLiteral(" %"));
        }
        conta += m_d.SegnaTargetColonna(colonne[s]);
    }
    return conta;
}

void Corsa::memorizza(const std::vector<std::vector<int>> &colonne)
{
    for (const std::vector<int> &c : colonne) {
        for (int s = 1; s <= m_e.k; ++s)
            m_d.colonnaCorrente[std::size_t(s)] = std::size_t(s) <= c.size() ? c[std::size_t(s - 1)] : 0;
        m_d.MemorizzaColonna();
    }
}

// The combinations the starting columns leave out, of all those to cover; with the
// conditioning only those the filter accepts, which marking finds still unmarked (and marks
// for the cover).
std::int64_t Corsa::lasciateFuori(std::int64_t segnate)
{
    return m_p.condizionamento ? m_d.ValutaTarget() : m_d.numTarget - segnate;
}

bool Corsa::sviluppa()
{
    m_d.numNumeri = m_e.v;
    m_d.lunghezzaColonna = m_e.k;
    m_d.sorteGarantita = m_e.g;
    m_d.numeriDaIndovinare = m_e.i;
    if (m_p.riduzione) {
        if (!m_d.inizia())
            return errore(QStringLiteral("sistemi10"), QStringLiteral("sistemi"),
                          QString::number(CombinazioniReali(m_e.v, m_e.i), 'f', 0));
        const std::int64_t tutti = m_d.numTarget;
        etichetta("lblcombdarapp", QString::number(tutti));
        if (m_p.sorgente == Sorgente::Integrali) {
            m_d.targetDaCoprire = m_p.condizionamento ? m_d.ValutaTarget() : tutti;
        } else if (m_p.sorgente == Sorgente::File) {
            m_iniziali = ColonneDelSistema(m_file.sistema);
            m_d.targetDaCoprire = targetDaSerie(m_iniziali);
            const std::int64_t fuori = lasciateFuori(m_d.targetDaCoprire);
            if (!m_d.interrotto && fuori > 0) {
                etichetta("lblcombrapp", ConteggioEQuota(m_d.targetDaCoprire, m_d.targetDaCoprire + fuori));
                etichetta("lblnserie", QString::number(m_file.sistema.numeroserie));
                if (domanda(QStringLiteral("sistemi18"))) {
                    if (!m_p.condizionamento)
                        std::fill(m_d.targetRichiesti.begin() + 1, m_d.targetRichiesti.end(), true);
                    m_d.targetDaCoprire += fuori;
                } else {
                    m_d.interrotto = true;
                }
            }
        } else {
            m_iniziali = m_matrice.colonne;
            if (m_p.verificaCopertura) {
                const std::int64_t coperti = targetDaSerie(m_iniziali);
                etichetta("lblcombrapp", QString::number(coperti));
                const std::int64_t scoperte = lasciateFuori(coperti);
                if (!m_d.interrotto && scoperte > 0) {
                    errore(QStringLiteral("matricenoncopre"));
                    m_e.fermata = false;
                    m_d.targetDaCoprire = 0;
                } else {
                    m_d.targetDaCoprire = coperti;
                }
            } else {
                etichetta("lblstatus", QStringLiteral("Memorizzazione combinazioni da coprire..."));
                std::fill(m_d.targetRichiesti.begin() + 1, m_d.targetRichiesti.end(), true);
                m_d.targetDaCoprire = tutti;
            }
        }
        if (m_d.interrotto || fermato())
            return m_d.interrotto = true, true;
        if (m_d.targetDaCoprire > 0)
            riduci();
        else
            m_d.svuotaColonne();
        return true;
    }
    m_d.svuotaColonne();
    m_d.colonnaCorrente.assign(std::size_t(m_e.k) + 1, 0);
    if (m_p.sorgente == Sorgente::Integrali) {
        m_e.contatori = Sviluppa(m_d);
        if (m_p.condizionamento) {
            etichetta("lblcondizionate", QString::number(m_d.numColonne()));
            etichetta("lblfilt", QString::number(m_e.contatori.colonneScartate));
            if (m_e.contatori.colonneSviluppate > 0)
                etichetta("lblkcond", DueDecimali(100.0 * double(m_d.numColonne())
                                                  / double(m_e.contatori.colonneSviluppate))
                                          + QStringLiteral(" %"));
        }
    } else {
        memorizza(m_p.sorgente == Sorgente::File ? ColonneDelSistema(m_file.sistema) : m_matrice.colonne);
    }
    etichetta("lblnserie", QString::number(m_d.numColonne()));
    return true;
}

void Corsa::riduci()
{
    ParametriRiduzione par;
    par.ottimizzazione = m_p.ottimizzazione;
    if (par.ottimizzazione == Ottimizzazione::Primato2 && (m_e.i != m_e.g || m_p.condizionamento)) {
        if (m_ui.errore)
            m_ui.errore(QStringLiteral("algoritmo2"), QStringLiteral("sistemi"), QString());
        par.ottimizzazione = Ottimizzazione::Primato1;
        m_e.algoritmoCorretto = true;
    }
    par.sorgente = m_p.sorgente;
    par.livelloOttimizzazione = m_p.livello;
    par.colonneIniziali = m_iniziali;
    par.domandaMemoria = [this](double mb) { return domanda(QStringLiteral("7115"), DueDecimali(mb)); };
    par.ricercaPrimato = [this](Ottimizzazione o) { ricercaPrimato(o); };
    etichetta("lblgara", QStringLiteral("%1 / %2").arg(m_e.g).arg(m_e.i));
    etichetta("lblLB", DueDecimali(LimiteTeoricoOrtogonale(m_e.v, m_e.k, m_e.g, m_e.i)));
    etichetta("lblstatus", QStringLiteral("Riduzione in corso. Premere [ESC] per abbandonare l'elaborazione."));
    cl_Riduzione r(m_d, m_caso);
    switch (r.Riduci(par)) {
    case EsitoRiduzione::Completata:
        // The combinations the system covers (the share asked may leave some out).
        if (m_p.sorgente == Sorgente::Integrali && !m_d.interrotto && m_d.targetDaCoprire > 0)
            etichetta("lblcombrapp", ConteggioEQuota(m_d.targetDaCoprire - m_d.targetScoperti, m_d.targetDaCoprire));
        break;
    case EsitoRiduzione::Ortogonale1: errore(QStringLiteral("opzioneortog1")); m_d.interrotto = true; break;
    case EsitoRiduzione::Ortogonale2: errore(QStringLiteral("opzioneortog2")); m_d.interrotto = true; break;
    case EsitoRiduzione::MemoriaRifiutata: m_d.interrotto = true; break;
    case EsitoRiduzione::MemoriaEsaurita:
        errore(QStringLiteral("Memoria esaurita. Il sistema selezionato richiede troppe risorse per essere gestito."),
               QString());
        m_d.interrotto = true;
        break;
    }
    etichetta("lblnserie", QString::number(m_d.numColonne()));
}

// The record search: simulated annealing on the processor's threads; where its chains do not fit
// (columns with empty slots, too many targets for their memory), neutral swaps over the prizes
// for a guarantee below the numbers guessed, else the orthogonal search (algorithm 1) or
// removal and repair (algorithm 2).
void Corsa::ricercaPrimato(Ottimizzazione o)
{
    etichetta("lblstatus", modLanguage::TestoLingua("sistemi17", "sistemi"));
    if (m_ui.inizioRicerca)
        m_ui.inizioRicerca();
    bool simmetrico = false;
    cl_RicercaRicottura ricottura(m_d, m_p.seme);
    ricottura.thread = m_p.threadRicerca;
    ricottura.secondiMassimi = m_p.secondiRicerca;
    if (o == Ottimizzazione::Primato2)
        ricottura.dueSostituzioni = m_ui.dueSostituzioni;
    // Start systems: a known construction of the covering of the i-sets of the v positions by
    // k-sets, when g = i (the search takes them only when they meet the guarantee and beat the
    // reduced system); for the plain covering also the systems kept by groups of permutations, found
    // in the share QuotaOrbite of the search's seconds (half a minute when it has no limit), after
    // a plain largest-coverage greedy, each shown as it comes.
    if (m_e.g == m_e.i) {
        if (m_p.sorgente == Sorgente::Integrali && !m_p.condizionamento && m_p.vinciteMultiple <= 1
            && m_p.percentuale >= 1.0 && OrbiteAdatte(m_e.v, m_e.k, m_e.i)) {
            ParametriOrbite po;
            po.v = m_e.v;
            po.k = m_e.k;
            po.t = m_e.i;
            po.seme = m_p.seme;
            const int thread = m_p.threadRicerca > 0 ? m_p.threadRicerca
                                                     : int(std::max(1U, std::thread::hardware_concurrency()));
            PreparaPartenze(m_d, ricottura, po, thread, m_p.secondiRicerca);
        } else if (auto nota = costruzioneNota(m_e.v, m_e.k, m_e.i)) {
            ricottura.sistemiIniziali = {std::move(*nota)};
        }
    }
    if (ricottura.RicercaPrimato()) {
        simmetrico = ricottura.ortogonaleSimmetrico();
    } else if (m_e.g < m_e.i) {
        cl_RicercaGenerale ricerca(m_d, m_caso);
        ricerca.RicercaPrimatoGenerale();
        simmetrico = ricerca.ortogonaleSimmetrico();
    } else {
        FonteCasuale mersenne(m_p.seme ^ 0x9e3779b9U);
        cl_RicercaRiparazione ricerca(m_d, m_caso, mersenne);
        ricerca.dueSostituzioni = m_ui.dueSostituzioni ? m_ui.dueSostituzioni : [] { return false; };
        if (o == Ottimizzazione::Primato2)
            ricerca.RicercaPrimatoRiparazione();
        else
            ricerca.RicercaPrimatoOrtogonale();
        simmetrico = ricerca.ortogonaleSimmetrico();
    }
    if (simmetrico)
        etichetta("lblstatus", QStringLiteral("SISTEMA ORTOGONALE SIMMETRICO"));
    // A stop ends only the search: the run goes on with the best system found.
    if (m_ui.stop)
        m_ui.stop->store(false);
    m_d.interrotto = false;
    etichetta("lblnserieott", QString::number(m_d.numColonne()));
    const double limite = LimiteTeoricoOrtogonale(m_e.v, m_e.k, m_e.g, m_e.i);
    if (limite > 0)
        etichetta("lblridlimteo", DueDecimali(double(m_d.numColonne()) / limite));
}

void Corsa::risultato()
{
    const std::int64_t n = m_d.numColonne();
    const int k = m_e.k;
    // The order of the columns in the result: as stored, or fullest first for the mixed
    // orthogonal system.
    std::vector<std::int64_t> ordine;
    if (m_p.ottimizzazione == Ottimizzazione::MistoOrtogonale && m_p.riduzione) {
        ordine.resize(static_cast<std::size_t>(n));
        for (std::int64_t c = 0; c < n; ++c)
            ordine[std::size_t(c)] = c + 1;
        const auto piene = [&](std::int64_t c) {
            int f = 0;
            for (int s = 1; s <= k; ++s)
                f += m_d.cella(c, s) != 0 ? 1 : 0;
            return f;
        };
        std::stable_sort(ordine.begin(), ordine.end(),
                         [&](std::int64_t a, std::int64_t b) { return piene(a) > piene(b); });
    }
    // The store's cells turned into numbers, ascending, in one pass (the columns of a
    // development are ascending already); the store is released after.
    std::array<std::uint8_t, 256> numero{};
    for (int p = 1; p <= 90; ++p)
        numero[std::size_t(p)] = std::uint8_t(m_d.numeriScelti[p]);
    std::vector<std::uint8_t> numeri(m_d.celle().size());
    switch (k) {
    case 5: RigheInNumeri<5>(m_d.celle(), ordine, numero, k, numeri.data()); break;
    case 6: RigheInNumeri<6>(m_d.celle(), ordine, numero, k, numeri.data()); break;
    default: RigheInNumeri<0>(m_d.celle(), ordine, numero, k, numeri.data()); break;
    }
    m_d.svuotaColonne();
    m_e.colonne.righe = int(n);
    m_e.colonne.colonne = k;
    m_e.colonne.celle = std::move(numeri);
}

EsitoGenerazione Corsa::esegui()
{
    if (!numeri() || !colonneIntegrali())
        return m_e;
    if (m_p.sorgente == Sorgente::Matrici && m_p.condizionamento) {
        std::vector<std::vector<int>> accettate;
        std::vector<std::int16_t> n(std::size_t(m_e.k));
        for (const std::vector<int> &c : m_matrice.colonne) {
            for (int s = 0; s < m_e.k; ++s)
                n[std::size_t(s)] = m_d.numeriScelti[c[std::size_t(s)]];
            if (m_filtro(n))
                accettate.push_back(c);
        }
        m_matrice.colonne = std::move(accettate);
    }
    if (!parametriRiduzione())
        return m_e;
    etichetta("lblintegrali", QString::number(m_e.colonneIntegrali));
    try {
        if (!sviluppa())
            return m_e;
    } catch (const std::bad_alloc &) {
        errore(QStringLiteral("Memoria esaurita. Il sistema selezionato richiede troppe risorse per essere gestito."),
               QString());
        m_e.interrotto = true;
        return m_e;
    }
    m_e.interrotto = m_d.interrotto;
    const std::int64_t colonne = m_d.numColonne();
    if (!m_e.interrotto)
        risultato();
    if (colonne > 0 && m_e.colonneIntegrali > 0)
        etichetta("lblkrid", DueDecimali(double(m_e.colonneIntegrali) / double(colonne)));
    return std::move(m_e);
}

} // namespace

EsitoGenerazione Genera(const ParametriGenerazione &p, const cl_filtro *filtro, Interfaccia &ui)
{
    Corsa c(p, filtro, ui);
    return c.esegui();
}

double CombinazioniReali(int n, int k)
{
    if (k < 0 || n < k)
        return 0;
    double r = 1;
    for (int j = 1; j <= k; ++j)
        r = r * double(n - k + j) / double(j);
    return std::round(r);
}

QStringList DescrizioneRisultato(const ParametriGenerazione &p, const EsitoGenerazione &e)
{
    QStringList d{QString::number(e.colonne.righe) + QStringLiteral(" serie"),
                  QStringLiteral("Numero di numeri: ") + QString::number(e.v),
                  QStringLiteral("Massima lunghezza di una serie: ") + QString::number(e.k)};
    if (p.sorgente == Sorgente::Integrali) {
        if (p.riduzione && !p.condizionamento)
            d << QStringLiteral("Sviluppo ridotto: %1,%2,%3,%4 = %5").arg(e.v).arg(e.k).arg(e.g).arg(e.i).arg(e.colonne.righe);
        else if (!p.riduzione && !p.condizionamento)
            d << QStringLiteral("Sviluppo integrale");
        if (p.riduzione && p.vinciteMultiple > 1)
            d << QStringLiteral("Vincite multiple: ") + QString::number(p.vinciteMultiple);
        if (p.riduzione)
            d << QStringLiteral("Copertura richiesta: ") + QString::number(std::lround(p.percentuale * 100)) + QStringLiteral(" %");
    }
    return d;
}

QStringList RigheSviluppo(const QStringList &testi)
{
    const int larghezza = int(QString::number(testi.size()).size());
    QStringList r;
    r.reserve(testi.size());
    for (qsizetype s = 0; s < testi.size(); ++s)
        r << QStringLiteral("%1] ").arg(s + 1, larghezza) + testi[s];
    return r;
}

QStringList RigheFrequenze(const MatriceSviluppo &colonne)
{
    std::array<std::int64_t, 91> f{};
    for (std::uint8_t c : colonne.celle)
        if (c != 0)
            ++f[c];
    std::vector<int> numeri;
    for (int n = 1; n <= 90; ++n)
        if (f[std::size_t(n)] > 0)
            numeri.push_back(n);
    std::stable_sort(numeri.begin(), numeri.end(), [&](int a, int b) { return f[std::size_t(a)] > f[std::size_t(b)]; });
    QStringList r;
    for (int n : numeri)
        r << QStringLiteral("N.ro: %1  Freq: %2").arg(n, 2).arg(f[std::size_t(n)]);
    return r;
}

QString TempoTrascorso(std::int64_t s)
{
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg((s % 3600) / 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString DueDecimali(double x)
{
    return QLocale(QLocale::Italian, QLocale::Italy).toString(x, 'f', 2);
}

QString Raggruppato(double x)
{
    return QLocale(QLocale::Italian, QLocale::Italy).toString(x, 'f', 0);
}

} // namespace generatore
