// The editing members of cl_sistema: each interactive member asks its questions through the
// installed dialogs, then runs its step without questions.
#include "cl_sistema.h"

#include "finestresistemi.h"

#include <core/avvisi.h>
#include <core/classinumeri.h>
#include <core/combinatoria.h>
#include <core/formazione.h>
#include <core/interruzione.h>
#include <core/modlanguage.h>
#include <core/modmersenne.h>
#include <platform/progress.h>

#include <algorithm>
#include <numeric>

namespace {

QString testoDialogoSistemi(const char *chiave)
{
    return modLanguage::TestoLingua(QString::fromLatin1(chiave), QStringLiteral("dialog"));
}

void avvisoSistema(const QString &testo, const char *titolo = "avvertenza")
{
    Avvisi::mostra(testoDialogoSistemi(titolo), testo, Avvisi::Icona::Informazione, Sistemi::kPaginaSistemi);
}

// The numbers the system uses, ascending.
QList<int> numeriUsati(const cl_sistema &s)
{
    QList<int> v;
    for (int n = 1; n <= 90; ++n) {
        if (s.getFreNumero(n) > 0)
            v.append(n);
    }
    return v;
}

QStringList testiNumeri(const QList<int> &numeri)
{
    QStringList t;
    for (int n : numeri)
        t.append(QString::number(n));
    return t;
}

// Asks one number of a list in the option dialog; 0 when cancelled.
int chiediNumeroSistema(const QString &titolo, const QString &etichetta, const QList<int> &numeri)
{
    if (numeri.isEmpty())
        return 0;
    Sistemi::SceltaOpzioni o;
    o.titolo = titolo;
    o.etichetta = etichetta;
    o.voci = testiNumeri(numeri);
    o.caratteriGrandi = true;
    o.paginaAiuto = Sistemi::kPaginaSistemi;
    if (!Sistemi::chiediOpzioni(o) || o.scelta < 0 || o.scelta >= numeri.size())
        return 0;
    return numeri[o.scelta];
}

bool normalizzato(const cl_sistema &s)
{
    for (int n = 1; n <= s.numeronumeri; ++n) {
        if (s.getFreNumero(n) == 0)
            return false;
    }
    return true;
}

} // namespace

// ---- Normalizza, Inverti, Trasla ---------------------------------------------------------

void cl_sistema::normalizzaSenzaDomande()
{
    std::array<std::uint8_t, 91> rango{};
    int r = 0;
    for (int n = 1; n <= 90; ++n) {
        if (m_frequenze[std::size_t(n)] > 0)
            rango[std::size_t(n)] = std::uint8_t(++r);
    }
    for (auto &c : m_matrice.celle)
        c = rango[c];
    ricalcola();
    modificato();
}

bool cl_sistema::Normalizza()
{
    if (normalizzato(*this)) {
        avvisoSistema(QStringLiteral("Il sistema è già normalizzato."));
        return false;
    }
    if (Sistemi::chiedi(QStringLiteral("Normalizzazione sistema"),
                        QStringLiteral("Procedere alla normalizzazione del sistema? Con la normalizzazione, un sistema che "
                                       "contiene N numeri, al termine della procedura contiene i soli numeri da 1 a N."))
        != Sistemi::Si)
        return false;
    normalizzaSenzaDomande();
    return true;
}

void cl_sistema::invertiSenzaDomande()
{
    const int n = numeronumeri;
    const int larghezza = n - num1min;
    MatriceSviluppo nuova(numeroserie, larghezza);
    for (std::int32_t i = 1; i <= numeroserie; ++i) {
        std::array<bool, 91> presente{};
        for (int j = 1; j <= m_matrice.colonne; ++j)
            presente[m_matrice.at(i, j)] = true;
        int p = 0;
        for (int x = 1; x <= n; ++x) {
            if (!presente[std::size_t(x)])
                nuova.at(i, ++p) = std::uint8_t(x);
        }
    }
    setSvilMatrix(nuova);
    modificato();
}

bool cl_sistema::Inverti()
{
    if (numeronumeri - num1min > 25) {
        avvisoSistema(QStringLiteral("Impossibile invertire il sistema. L'inversione produrrebbe un sistema con "
                                     "combinazioni più lunghe di 25 numeri."));
        return false;
    }
    if (!normalizzato(*this)) {
        avvisoSistema(QStringLiteral("Il sistema non è normalizzato. Normalizzarlo, quindi procedere all'inversione."));
        return false;
    }
    // Every series already holds every number: the complement would be empty.
    if (numeronumeri - num1min <= 0)
        return false;
    if (Sistemi::chiedi(QStringLiteral("Inversione sistema"), QStringLiteral("Procedere all'inversione del sistema?"))
        != Sistemi::Si)
        return false;
    invertiSenzaDomande();
    return true;
}

void cl_sistema::traslaDi(int valore)
{
    for (auto &c : m_matrice.celle) {
        if (c != 0)
            c = std::uint8_t(Principale::Fuori90(c + valore, 90));
    }
    ricalcola();
    modificato();
}

bool cl_sistema::Trasla()
{
    Sistemi::SceltaOpzioni o;
    o.titolo = QStringLiteral("Trasla formazioni");
    o.etichetta = QStringLiteral("Indicare il valore da sommare ad ogni numero delle formazioni dello sviluppo. Qualora "
                                 "il risultato delle operazioni superi il valore 90 verrà eseguito un 'fuori 90'.");
    for (int v = 1; v <= 89; ++v)
        o.voci.append(QString::number(v));
    o.caratteriGrandi = true;
    o.paginaAiuto = Sistemi::kPaginaSistemi;
    if (!Sistemi::chiediOpzioni(o) || o.scelta < 0 || o.scelta >= o.voci.size())
        return false;
    traslaDi(o.scelta + 1);
    return true;
}

// ---- Numbers ---------------------------------------------------------------------------

void cl_sistema::aggiungiNumero(int numero, int limite, bool inclusi)
{
    Sistemi::assicuraSeme();
    const QList<int> usati = numeriUsati(*this);
    const bool tutte = limite <= 0;
    const int larghezza = std::max<int>(m_matrice.colonne, num1max + (tutte ? 1 : 0));
    allarga(std::min(larghezza, 25));
    for (std::int32_t i = 1; i <= numeroserie; ++i) {
        const int l = getNNSerie(i);
        if ((!tutte && l >= limite) || l >= 25 || l >= m_matrice.colonne)
            continue;
        int scelto = numero;
        if (scelto == 0) {
            // Drawn among the numbers the series lacks: no redraws, always an end.
            QList<int> candidati;
            for (int n = 1; n <= 90; ++n) {
                if ((!inclusi || usati.contains(n)) && !ceNumeroInSerie(n, i))
                    candidati.append(n);
            }
            if (candidati.isEmpty())
                continue;
            scelto = candidati[modMersenne::CasualeLong(0, std::int32_t(candidati.size()) - 1)];
        } else if (ceNumeroInSerie(scelto, i)) {
            continue;
        }
        m_matrice.at(i, l + 1) = std::uint8_t(scelto);
    }
    ricalcola();
    modificato();
}

bool cl_sistema::AddNumber()
{
    const auto &f = Sistemi::finestre();
    if (!f.aggiungiNumero)
        return false;
    Sistemi::SceltaAggiungiNumero s;
    for (int n = 1; n <= 90; ++n) {
        if (m_frequenze[std::size_t(n)] == 0)
            s.numeri.append(QString::number(n));
    }
    s.tutteAbilitata = num1max < 25;
    s.limiteAbilitato = num1min != num1max;
    for (int l = num1min + 1; s.limiteAbilitato && l <= num1max; ++l)
        s.lunghezze.append(l);
    s.limite = s.lunghezze.isEmpty() ? 0 : s.lunghezze.last();
    s.mostraIncluso = num1max < numeronumeri;
    s.soloCorte = !s.tutteAbilitata && s.limiteAbilitato;
    if (!f.aggiungiNumero(s))
        return false;
    // "Tutte" never applies at 25 numbers; with neither option available nothing is added.
    if (s.soloCorte ? !s.limiteAbilitato || s.limite <= 0 : !s.tutteAbilitata)
        return false;
    int numero = 0;
    if (s.voce > 0 && s.voce <= s.numeri.size())
        numero = s.numeri[s.voce - 1].toInt();
    aggiungiNumero(numero, s.soloCorte ? s.limite : 0, s.incluso && num1max < numeronumeri);
    return true;
}

bool cl_sistema::eliminaNumero(int numero)
{
    MatriceSviluppo nuova(m_matrice.righe, m_matrice.colonne);
    for (std::int32_t i = 1; i <= numeroserie; ++i) {
        int p = 0;
        for (int j = 1; j <= m_matrice.colonne; ++j) {
            const int d = m_matrice.at(i, j);
            if (d != 0 && d != numero)
                nuova.at(i, ++p) = std::uint8_t(d);
        }
        if (p == 0)
            return false;
    }
    m_matrice = std::move(nuova);
    ricalcola();
    modificato();
    return true;
}

bool cl_sistema::DelNumber()
{
    if (numeronumeri == 1) {
        avvisoSistema(QStringLiteral("Il sistema contiene meno di due numeri."));
        return false;
    }
    const int n = chiediNumeroSistema(QStringLiteral("Eliminazione numero dal sistema"),
                                      QStringLiteral("Indicare il numero da eliminare dal sistema:"), numeriUsati(*this));
    if (n == 0)
        return false;
    if (eliminaNumero(n))
        return true;
    avvisoSistema(QStringLiteral("La rimozione del numero selezionato azzera una o più formazioni del sistema. "
                                 "Rimuovere tali formazioni dal sistema, quindi riprovare."),
                  "errore");
    return false;
}

void cl_sistema::sostituisciNumero(int vecchio, int nuovo)
{
    for (auto &c : m_matrice.celle) {
        if (c == vecchio)
            c = std::uint8_t(nuovo);
    }
    ricalcola();
    modificato();
}

bool cl_sistema::CambiaNum()
{
    const int a = chiediNumeroSistema(QStringLiteral("Sostituzione numero"),
                                      QStringLiteral("Indicare il numero che si desidera sostituire:"), numeriUsati(*this));
    if (a == 0)
        return false;
    QList<int> liberi;
    for (int n = 1; n <= 90; ++n) {
        if (m_frequenze[std::size_t(n)] == 0)
            liberi.append(n);
    }
    const int b = chiediNumeroSistema(QStringLiteral("Sostituzione numero"),
                                      QStringLiteral("Indicare il nuovo numero da sostituire al numero <%1> nello "
                                                     "sviluppo del sistema:").arg(a),
                                      liberi);
    if (b == 0)
        return false;
    sostituisciNumero(a, b);
    return true;
}

void cl_sistema::scambiaNumeri(int a, int b)
{
    for (auto &c : m_matrice.celle) {
        if (c == a)
            c = std::uint8_t(b);
        else if (c == b)
            c = std::uint8_t(a);
    }
    ricalcola();
    modificato();
}

bool cl_sistema::ScambiaNum()
{
    const QList<int> usati = numeriUsati(*this);
    const int a = chiediNumeroSistema(QStringLiteral("Scambio tra numeri sistema"),
                                      QStringLiteral("Indicare il primo numero oggetto dello scambio:"), usati);
    if (a == 0)
        return false;
    const int b = chiediNumeroSistema(QStringLiteral("Scambio tra numeri sistema"),
                                      QStringLiteral("Indicare il numero da sostituire al numero <%1> e viceversa nello "
                                                     "sviluppo del sistema:").arg(a),
                                      usati);
    if (b == 0)
        return false;
    scambiaNumeri(a, b);
    return true;
}

// ---- Order -------------------------------------------------------------------------------

void cl_sistema::disordina()
{
    Sistemi::assicuraSeme();
    // Fisher-Yates: every order equally likely.
    const auto w = std::size_t(m_matrice.colonne);
    for (std::int32_t v = numeroserie; v >= 2; --v) {
        const std::int32_t a = modMersenne::CasualeLong(1, v);
        if (a != v)
            std::swap_ranges(m_matrice.celle.begin() + std::ptrdiff_t(std::size_t(a - 1) * w),
                             m_matrice.celle.begin() + std::ptrdiff_t(std::size_t(a) * w),
                             m_matrice.celle.begin() + std::ptrdiff_t(std::size_t(v - 1) * w));
    }
    TestiDaMatrice();
    ConteggiDaMatrice();
    modificato();
}

bool cl_sistema::doDisordina()
{
    if (Sistemi::chiedi(QStringLiteral("Disordinatore"), QStringLiteral("Si desidera disordinare le serie del sistema?"))
        != Sistemi::Si)
        return false;
    disordina();
    return true;
}

void cl_sistema::ordinaPerLunghezza()
{
    std::vector<std::int32_t> ordine(static_cast<std::size_t>(numeroserie));
    std::iota(ordine.begin(), ordine.end(), 1);
    std::stable_sort(ordine.begin(), ordine.end(),
                     [this](std::int32_t a, std::int32_t b) { return numeriSerie(a) > numeriSerie(b); });
    MatriceSviluppo nuova(m_matrice.righe, m_matrice.colonne);
    for (std::size_t r = 0; r < ordine.size(); ++r)
        for (int j = 1; j <= m_matrice.colonne; ++j)
            nuova.at(int(r) + 1, j) = m_matrice.at(ordine[r], j);
    m_matrice = std::move(nuova);
    TestiDaMatrice();
    ConteggiDaMatrice();
    modificato();
}

bool cl_sistema::doOrdinaNum1()
{
    ProgressRun run(Sistemi::progresso(), QString());
    ordinaPerLunghezza();
    return true;
}

void cl_sistema::ordinaNumeri()
{
    const auto w = std::size_t(m_matrice.colonne);
    for (std::int32_t i = 1; i <= numeroserie; ++i) {
        auto inizio = m_matrice.celle.begin() + std::ptrdiff_t(std::size_t(i - 1) * w);
        std::sort(inizio, inizio + std::ptrdiff_t(w), [](std::uint8_t a, std::uint8_t b) {
            return (a == 0 ? 256 : a) < (b == 0 ? 256 : b);
        });
    }
    TestiDaMatrice();
    ConteggiDaMatrice();
    modificato();
}

bool cl_sistema::ordinaFormazioni(bool dialogo)
{
    if (dialogo
        && Sistemi::chiedi(QStringLiteral("Ordinamento numeri"),
                           QStringLiteral("Ordinare in senso crescente i numeri nelle formazioni del sistema?"))
               != Sistemi::Si)
        return false;
    ordinaNumeri();
    return true;
}

// ---- Series --------------------------------------------------------------------------------

void cl_sistema::estraiColonne(std::int32_t a, std::int32_t b)
{
    MatriceSviluppo nuova(b - a + 1, m_matrice.colonne);
    for (std::int32_t i = a; i <= b; ++i)
        for (int j = 1; j <= m_matrice.colonne; ++j)
            nuova.at(i - a + 1, j) = m_matrice.at(i, j);
    m_matrice = std::move(nuova);
    numeroserie = m_matrice.righe;
    ricalcola();
    modificato();
}

bool cl_sistema::estraiComb()
{
    Sistemi::SceltaOpzioni o;
    o.titolo = QStringLiteral("Estrai colonne");
    o.etichetta = QStringLiteral("Indicare l'intervallo di colonne del sistema da conservare.");
    o.cursori = true;
    o.minimo = 1;
    o.massimo = numeroserie;
    o.primo = 1;
    o.secondo = numeroserie;
    o.paginaAiuto = Sistemi::kPaginaSistemi;
    if (!Sistemi::chiediOpzioni(o))
        return false;
    const std::int32_t a = std::clamp<std::int32_t>(std::min(o.primo, o.secondo), 1, numeroserie);
    const std::int32_t b = std::clamp<std::int32_t>(std::max(o.primo, o.secondo), 1, numeroserie);
    if (numeroserie < 1)
        return false;
    estraiColonne(a, b);
    return true;
}

bool cl_sistema::esplodi(int lunghezza)
{
    const MatriceSviluppo vecchia = m_matrice;
    const std::int32_t n = numeroserie;
    m_matrice = MatriceSviluppo();
    numeroserie = 0;
    ricalcola();
    bool completa = true;
    {
        ProgressRun run(Sistemi::progresso(), QString());
        for (std::int32_t s = 1; s <= n; ++s) {
            if (run.step(1, n, s) || Sistemi::escPremuto()) {
                completa = false;
                break;
            }
            QList<int> pieni;
            for (int j = 1; j <= vecchia.colonne; ++j) {
                if (vecchia.at(s, j) != 0)
                    pieni.append(vecchia.at(s, j));
            }
            const int m = int(pieni.size());
            if (m < lunghezza)
                continue;
            // Positions taken in increasing order: the lexicographic subsets of 0..m-1.
            std::vector<int> idx(static_cast<std::size_t>(lunghezza));
            std::iota(idx.begin(), idx.end(), 0);
            QList<std::int16_t> numeri(lunghezza + 1, 0);
            while (true) {
                numeri[0] = std::int16_t(lunghezza);
                for (int t = 0; t < lunghezza; ++t)
                    numeri[t + 1] = std::int16_t(pieni[idx[std::size_t(t)]]);
                aggiungiNumeri(numeri, false);
                if (Principale::SottoinsiemeSuccessivo(idx.data(), lunghezza, m) < 0)
                    break;
            }
        }
    }
    ricalcola();
    modificato();
    return completa;
}

bool cl_sistema::esplodiComb()
{
    const int massimo = std::min(num1max - 1, 6);
    if (massimo < 1)
        return false;
    Sistemi::SceltaOpzioni o;
    o.etichetta = QStringLiteral("Indicare la lunghezza delle combinazioni in cui si vuole esplodere il sistema.");
    for (int l = 1; l <= massimo; ++l)
        o.voci.append(QString::number(l));
    o.paginaAiuto = Sistemi::kPaginaSistemi;
    if (Sistemi::chiediOpzioni(o) && o.scelta >= 0 && o.scelta < massimo) {
        const int l = o.scelta + 1;
        const double colonne = Principale::Combinazioni(num1max, l) * numeroserie;
        if (Sistemi::chiedi(QString(), QStringLiteral("Attenzione, il sistema risultante potrà contenere fino a %1 "
                                                      "colonne. Si desidera proseguire?")
                                           .arg(QString::number(colonne, 'f', 0)))
            == Sistemi::Si) {
            if (!esplodi(l))
                Avvisi::mostra(QString(),
                               Principale::ElaborazioneInterrotta() + QStringLiteral(" L'esplosione risulta incompleta."),
                               Avvisi::Icona::Informazione);
        }
    }
    modificato();
    return true;
}

void cl_sistema::eliminaSerie(std::int32_t indice)
{
    const auto w = std::size_t(m_matrice.colonne);
    const auto inizio = m_matrice.celle.begin() + std::ptrdiff_t(std::size_t(indice - 1) * w);
    m_matrice.celle.erase(inizio, inizio + std::ptrdiff_t(w));
    --m_matrice.righe;
    numeroserie = m_matrice.righe;
    ricalcola();
    modificato();
}

bool cl_sistema::cancFormaz(std::int32_t indice, bool noconferma)
{
    if (indice < 1 || indice > numeroserie)
        return false;
    if (!noconferma
        && Sistemi::chiedi(testoDialogoSistemi("richconferma"),
                           QStringLiteral("Cancellare la formazione \r\n\r\n") + getStringa(indice)
                               + QStringLiteral("\r\n\r\ndal sistema?"))
               != Sistemi::Si)
        return false;
    eliminaSerie(indice);
    return true;
}

bool cl_sistema::sostituisciSerie(std::int32_t I, const QString &testo)
{
    QString t = testo;
    QList<std::int16_t> numeri;
    if (!Principale::LeggiFormazione(t, 25, numeri, 90, true, false))
        return false;
    allarga(numeri[0]);
    for (int j = 1; j <= m_matrice.colonne; ++j)
        m_matrice.at(I, j) = std::uint8_t(j <= numeri[0] ? numeri[j] : 0);
    ricalcola();
    modificato();
    return true;
}

bool cl_sistema::editFormazione(std::int32_t I)
{
    const auto &f = Sistemi::finestre();
    if (I < 1 || I > numeroserie || !f.sceltaNumeri)
        return false;
    QString testo = getStringa(I);
    if (!f.sceltaNumeri(testo, 0))
        return false;
    return sostituisciSerie(I, testo);
}
