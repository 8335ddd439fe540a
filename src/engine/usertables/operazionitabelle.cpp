#include "operazionitabelle.h"

#include "cl_tabelle.h"

#include <core/avvisi.h>
#include <core/formazione.h>
#include <core/modlanguage.h>
#include <platform/ansicodec.h>
#include <platform/safefile.h>
#include <platform/vbnumerics.h>

#include <algorithm>
#include <array>
#include <functional>

namespace OperazioniTabelle {

namespace {

// The reading error of the import: the two language texts and the refused line.
void mostraRigaErrata(const QString &riga)
{
    const QString testo = modLanguage::TestoLingua("erroreletturafile1", "dialog", "Errore nella lettura del file.")
                          + QStringLiteral("\r\n")
                          + modLanguage::TestoLingua("erroreletturafile2", "dialog",
                                                     "La riga seguente contiene una formazione non valida:")
                          + QStringLiteral("\r\n") + riga;
    Avvisi::mostra(titoloErrore(), testo, Avvisi::Icona::Informazione, paginaEditor());
}

// Adds formations 1..quante (their texts from testo) to table t and writes the file; the
// formations the store refused.
QList<int> aggiungiFormazioni(cl_tabelle &tabelle, int t, int quante, const std::function<QString(int)> &testo,
                              Progress &progresso)
{
    QList<int> rifiutate;
    {
        ProgressRun run(progresso, QString());
        for (int i = 1; i <= quante; ++i) {
            if (i % 10 == 0)
                (void)run.step(1, quante, i);
            if (!tabelle.AddFormazione(t, testo(i)))
                rifiutate << i;
        }
    }
    tabelle.ScriviTabelle();
    return rifiutate;
}

} // namespace

QString paginaEditor() { return QStringLiteral("guida-in-linea-cerulvane/statistiche/editor-di-tabelle-214"); }

QString titoloErrore() { return modLanguage::TestoLingua("errore", "dialog", "Errore"); }

QStringList righeTesto(const QByteArray &file)
{
    QString testo = Ansi::decode(file);
    testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    testo.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (testo.endsWith(QLatin1Char('\n')))
        testo.chop(1);
    if (testo.isEmpty() && file.isEmpty())
        return {};
    return testo.split(QLatin1Char('\n'));
}

bool rigaValida(const QString &riga, int numeriSet)
{
    for (const QString &parte : riga.split(QLatin1Char(';'))) {
        QString gruppo = parte;
        QList<std::int16_t> numeri;
        if (Principale::AnalizzaFormazione(gruppo, numeriSet, numeri, numeriSet, false)
            != Principale::ErroreFormazione::Nessuno)
            return false;
    }
    return true;
}

ControlloTesto controllaTesto(const QStringList &righe, int numeriSet)
{
    ControlloTesto c;
    for (int i = 0; i < righe.size(); ++i) {
        if (!rigaValida(righe[i], numeriSet)) {
            c.numeroRiga = i + 1;
            c.rigaErrata = righe[i];
            return c;
        }
    }
    c.ok = true;
    c.righe = righe;
    return c;
}

EsitoImportazione importaTesto(cl_tabelle &tabelle, const QString &percorso, Progress &progresso)
{
    EsitoImportazione e;
    QByteArray dati;
    QString errore;
    if (!SafeFile::load(percorso, &dati, &errore)) {
        Avvisi::mostra(titoloErrore(), QStringLiteral("Impossibile leggere il file:\r\n") + errore,
                       Avvisi::Icona::Avvertenza, paginaEditor());
        return e;
    }
    e.controllo = controllaTesto(righeTesto(dati), tabelle.numeriSet());
    if (!e.controllo.ok) {
        e.stato = EsitoImportazione::Stato::RigaErrata;
        mostraRigaErrata(e.controllo.rigaErrata);
        return e;
    }
    if (!tabelle.CreaTabellaNuova()) {
        e.stato = EsitoImportazione::Stato::NomeNonDato;
        return e;
    }
    e.stato = EsitoImportazione::Stato::Letta;
    e.tabella = tabelle.numTabelle;
    const QStringList &righe = e.controllo.righe;
    e.rifiutate = aggiungiFormazioni(tabelle, e.tabella, int(righe.size()),
                                     [&](int i) { return righe[i - 1]; }, progresso);
    return e;
}

double posizioneDigitata(const QString &testo) { return Vb::roundHalfEven(Vb::Val(testo)); }

int spostaTabella(cl_tabelle &tabelle, int t, const QString &digitato)
{
    const double p = posizioneDigitata(digitato);
    if (t < 1 || t > tabelle.numTabelle || p < 1 || p > tabelle.numTabelle || p == t)
        return 0;
    return tabelle.spostatab(t, int(p)) ? int(p) : 0;
}

QString testoAppunti(const cl_tabelle &tabelle, int t)
{
    const QString fine = QStringLiteral("\r\n");
    QString testo = tabelle.getNome(t) + fine;
    for (int f = 1; f <= tabelle.getNumForm(t); ++f)
        testo += tabelle.getFormazione(t, f, 0) + fine;
    return testo;
}

Frequenze frequenze(const cl_tabelle &tabelle, int t)
{
    std::array<int, 91> conta{};
    for (int f = 1; f <= tabelle.getNumForm(t); ++f)
        for (int g = 1; g <= tabelle.getNumSottoForm(t, f); ++g)
            for (std::uint8_t n : tabelle.getVettore(t, f, g))
                if (n >= 1 && n <= 90)
                    ++conta[n];
    Frequenze r;
    for (int n = 1; n <= 90; ++n) {
        if (conta[std::size_t(n)] > 0) {
            r.numeri << n;
            r.conteggi << conta[std::size_t(n)];
        }
    }
    return r;
}

bool haGruppiMultipli(const cl_tabelle &tabelle, int t)
{
    for (int f = 1; f <= tabelle.getNumForm(t); ++f)
        if (tabelle.getNumSottoForm(t, f) > 1)
            return true;
    return false;
}

int esportaGruppi(const cl_tabelle &tabelle, int t, const std::function<bool(const QString &)> &aggiungi,
                  Progress &progresso)
{
    int accettati = 0;
    const int n = tabelle.getNumForm(t);
    for (int f = 1; f <= n; ++f) {
        (void)progresso.doPercent(1, n, f);
        for (int g = 1; g <= tabelle.getNumSottoForm(t, f); ++g)
            if (aggiungi(tabelle.getFormazione(t, f, g)))
                ++accettati;
    }
    return accettati;
}

QString formazioneFusa(const cl_tabelle &tabelle, int prima, int seconda, int i)
{
    QString testo = tabelle.getFormazione(prima, i, 0);
    if (i <= tabelle.getNumForm(seconda)) {
        if (!testo.isEmpty())
            testo += QLatin1Char(';');
        testo += tabelle.getFormazione(seconda, i, 0);
    }
    return testo;
}

EsitoFusione fondiTabelle(cl_tabelle &tabelle, int prima, int seconda, Progress &progresso)
{
    EsitoFusione e;
    const int quante = tabelle.numTabelle;
    if (prima < 1 || prima > quante || seconda < 1 || seconda > quante || prima == seconda)
        return e;
    if (!tabelle.CreaTabellaNuova())
        return e;
    e.creata = true;
    e.tabella = tabelle.numTabelle;
    const int n = std::max(tabelle.getNumForm(prima), tabelle.getNumForm(seconda));
    e.rifiutate = aggiungiFormazioni(tabelle, e.tabella, n,
                                     [&](int i) { return formazioneFusa(tabelle, prima, seconda, i); }, progresso);
    return e;
}

QString testoRifiutate(const QList<int> &righe)
{
    QStringList testi;
    for (int r : righe)
        testi << QString::number(r);
    return QStringLiteral("Formazioni non inserite (righe): ") + testi.join(QStringLiteral(", ")) + QLatin1Char('.');
}

} // namespace OperazioniTabelle
