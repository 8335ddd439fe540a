// The file members of cl_sistema: save, open (system or matrix file) and the properties.
#include "cl_sistema.h"

#include "filesistema.h"
#include "finestresistemi.h"

#include <core/avvisi.h>
#include <core/modlanguage.h>
#include <platform/progress.h>
#include <platform/safefile.h>

namespace {

QString titoloErroreSistema()
{
    return modLanguage::TestoLingua(QStringLiteral("errore"), QStringLiteral("dialog"));
}

const QString kFiltroSis = QStringLiteral("Sistema Cerulvane (*.sis)|*.sis");

} // namespace

bool cl_sistema::salvaSu(const QString &percorso, QString *errore)
{
    ProgressRun run(Sistemi::progresso(), QString());
    if (!SafeFile::save(percorso, FileSistema::scriviSis(m_testi, m_proprieta), errore))
        return false;
    salvato = true;
    nomeFileSist = percorso;
    return true;
}

bool cl_sistema::salvaSistema()
{
    const auto &f = Sistemi::finestre();
    const QString percorso = f.dialogoSalva
                                 ? f.dialogoSalva(QStringLiteral("Salva Sistema"), kFiltroSis, QStringLiteral("sis"), QString())
                                 : QString();
    if (percorso.isEmpty())
        return false;
    QString errore;
    if (salvaSu(percorso, &errore))
        return true;
    Avvisi::mostra(titoloErroreSistema(), QStringLiteral("Impossibile salvare il sistema:\r\n") + errore,
                   Avvisi::Icona::Errore, Sistemi::kPaginaSistemi);
    return false;
}

bool cl_sistema::leggiDa(const QString &percorso, QString *errore)
{
    ProgressRun run(Sistemi::progresso(), QStringLiteral("Apertura sistema..."));
    QByteArray dati;
    const bool sistema = percorso.right(3).toLower() == QLatin1String("sis");
    const bool letto = sistema ? SafeFile::load(percorso, &dati, errore)
                               : FileSistema::caricaKvs(percorso, &dati, errore);
    if (!letto)
        return false;
    cl_sistema nuovo;
    if (sistema) {
        auto c = FileSistema::leggiSis(dati, errore);
        if (!c)
            return false;
        nuovo.impostaTesti(c->testi);
        nuovo.m_proprieta = c->proprieta;
    } else {
        auto m = FileSistema::leggiKvs(dati, errore);
        if (!m)
            return false;
        nuovo.m_matrice = m->sviluppo;
        nuovo.numeroserie = m->numerocolonne;
        nuovo.num1max = m->lunghezza;
        nuovo.TestiDaMatrice();
        nuovo.ConteggiDaMatrice();
        nuovo.m_proprieta.descrizione = FileSistema::descrizioneMatrice(*m);
    }
    nuovo.salvato = true;
    nuovo.nomeFileSist = percorso;
    *this = std::move(nuovo);
    return true;
}

bool cl_sistema::apriSistema(QString &nomefile)
{
    if (nomefile.isEmpty()) {
        const auto &f = Sistemi::finestre();
        const QString filtro = kFiltroSis + QLatin1Char('|')
                               + modLanguage::TestoLingua(QStringLiteral("sistemadb"), QStringLiteral("filtrifiles"));
        nomefile = f.dialogoApri ? f.dialogoApri(QStringLiteral("Apri Sistema"), filtro, QStringLiteral("sis")) : QString();
        if (nomefile.isEmpty())
            return false;
    }
    QString errore;
    if (leggiDa(nomefile, &errore))
        return true;
    Avvisi::mostra(titoloErroreSistema(),
                   QStringLiteral("Impossibile aprire il sistema \"%1\":\r\n%2").arg(nomefile, errore),
                   Avvisi::Icona::Errore, Sistemi::kPaginaSistemi);
    return false;
}

void cl_sistema::mostraPropSistema()
{
    const auto &f = Sistemi::finestre();
    if (!f.proprieta)
        return;
    Sistemi::SceltaProprieta s;
    s.testi = m_proprieta;
    s.file = QStringLiteral("File: ") + nomeFileSist;
    s.informazioni = {QStringLiteral("Numero di numeri: ") + QString::number(numeronumeri),
                      QStringLiteral("Numero di serie: ") + QString::number(numeroserie),
                      QStringLiteral("Massima lunghezza di una serie: ") + QString::number(num1max),
                      QStringLiteral("Minima lunghezza di una serie: ") + QString::number(num1min)};
    if (!f.proprieta(s))
        return;
    m_proprieta = s.testi;
    modificato();
}
