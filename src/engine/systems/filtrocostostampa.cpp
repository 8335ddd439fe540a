// cl_sistema: filtering through a saved filter, the cost for the Lotto and the SuperEnalotto,
// and the listing print.
#include "cl_sistema.h"

#include "finestresistemi.h"

#include <core/avvisi.h>
#include <core/combinatoria.h>
#include <core/interruzione.h>
#include <core/modlanguage.h>
#include <core/principale.h>
#include <core/poste.h>
#include <core/testi.h>
#include <filter/cl_filtro.h>
#include <platform/progress.h>
#include <print/cl_stampa.h>

#include <array>

// ---- Filter ------------------------------------------------------------------------------

bool cl_sistema::filtraCon(cl_filtro &filtro)
{
    ProgressRun run(Sistemi::progresso(), QString());
    filtro.valutaPesi();
    QStringList tenuti;
    const int passo = Principale::PassoAvanzamento(1, numeroserie);
    for (std::int32_t i = 1; i <= numeroserie; ++i) {
        if (i % passo == 0 && run.step(1, numeroserie, i)) {
            // Stopped: the system stays whole rather than cut to the series seen so far.
            Avvisi::mostra(QString(),
                           Principale::ElaborazioneInterrotta() + QStringLiteral(" Il sistema non è stato filtrato."),
                           Avvisi::Icona::Informazione);
            return false;
        }
        const QList<std::int16_t> v = getVettore(i);
        if (filtro.Filtra(std::span<const std::int16_t>(v.constData() + 1, std::size_t(v.size() - 1))))
            tenuti.append(m_testi.value(i - 1));
    }
    m_testi = tenuti;
    numeroserie = std::int32_t(tenuti.size());
    m_matrice = MatriceSviluppo();
    if (numeroserie == 0)
        Avvisi::mostra(QString(), QStringLiteral("Il filtro ha annullato tutte le formazioni presenti nel sistema."),
                       Avvisi::Icona::Informazione);
    else
        MatriceDaTesti();
    ConteggiDaMatrice();
    modificato();
    return true;
}

bool cl_sistema::doFiltra()
{
    cl_filtro filtro;
    filtro.FileApriFiltro(QString());
    if (filtro.filtrofile.isEmpty())
        return false;
    return filtraCon(filtro);
}

// ---- Cost --------------------------------------------------------------------------------

Vb::Currency cl_sistema::calcolaCosto(bool superena) const
{
    std::array<std::int64_t, 26> perLunghezza{};
    for (std::int32_t i = 1; i <= numeroserie; ++i) {
        int l = 0;
        for (int j = 1; j <= num1max; ++j)
            l += getNumero(i, j) != 0;
        if (l > 0 && l <= 25)
            ++perLunghezza[std::size_t(l)];
    }
    Vb::Currency costo = 0;
    if (superena) {
        const Vb::Currency colonna = Principale::PrezzoColonnaSE();
        for (int l = 6; l <= 25; ++l)
            costo += perLunghezza[std::size_t(l)] * colonna * std::int64_t(Principale::Combinazioni(l, 6));
        return costo;
    }
    Principale::LeggiPoste();
    for (int l = 1; l <= 10; ++l)
        for (int s = 1; s <= 5; ++s)
            costo += perLunghezza[std::size_t(l)] * Principale::Posta(s, l);
    return costo;
}

// ---- Listing -----------------------------------------------------------------------------

QStringList cl_sistema::righeTabulato(bool piuColonne) const
{
    const int cifre = int(QString::number(numeroserie).size());
    QStringList voci;
    voci.reserve(numeroserie);
    for (std::int32_t i = 1; i <= numeroserie; ++i)
        voci.append(QLatin1Char('[') + QString::number(i).rightJustified(cifre, QLatin1Char(' '))
                    + QStringLiteral("] ") + getStringa(i));
    if (!piuColonne || voci.isEmpty())
        return voci;
    constexpr int kRiga = 76;
    int w = 0;
    for (const QString &v : voci)
        w = std::max<int>(w, int(v.size()));
    const int a = kRiga / w;
    // No column fits (entries longer than a line): one entry per line.
    if (a < 1)
        return voci;
    const int n = int(voci.size());
    const int righe = std::max(1, (n + a - 1) / a);
    const int spazio = a < 2 ? 0 : int(Vb::roundHalfEven(double(kRiga - a * w) / (a - 1)));
    QStringList linee(righe);
    for (int e = 0; e < n; ++e)
        linee[e % righe] += voci[e].leftJustified(w, QLatin1Char(' ')) + QString(std::max(spazio, 1), QLatin1Char(' '));
    return linee;
}

void cl_sistema::stampaBollette()
{
    const QString titolo = modLanguage::TestoLingua(QStringLiteral("errore"), QStringLiteral("dialog"));
    if (numeroserie > 32000) {
        Avvisi::mostra(titolo, QStringLiteral("Il numero di serie del sistema supera le 32000. Impossibile utilizzare "
                                              "le funzioni di stampa."),
                       Avvisi::Icona::Informazione, Sistemi::kPaginaSistemi);
        return;
    }
    if (numeroserie == 0) {
        Avvisi::mostra(titolo, QStringLiteral("Il sistema è vuoto, non contiene dati da stampare."),
                       Avvisi::Icona::Informazione, Sistemi::kPaginaSistemi);
        return;
    }
    const auto &f = Sistemi::finestre();
    bool piuColonne = true;
    if (!f.dialogoStampa || f.dialogoStampa(&piuColonne) != 3)
        return;
    cl_stampa st;
    st.addRiga(QStringLiteral("TABULATO SVILUPPO DEL SISTEMA"), true);
    st.addRiga(QString());
    st.addRiga(QString::number(numeronumeri) + QStringLiteral(" numeri in gioco"), true, 0xFF0000);
    st.addRiga(QString());
    st.addRiga(QStringLiteral("ELENCO COLONNE"), true);
    st.addRiga(QString());
    for (const QString &r : righeTabulato(piuColonne))
        st.addRiga(r);
    st.StampaSub(QStringLiteral("sviluppo sistema"),
                 QStringLiteral("knowledge-base/guida-in-linea-cerulvane/sistemi/stampe-sistemi-164"), false);
}
