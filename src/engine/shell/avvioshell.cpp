#include "avvioshell.h"

#include <core/avvisi.h>
#include <core/impostazioni.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <core/stringtable.h>
#include <platform/vbnumerics.h>

namespace AvvioShell {
namespace {

int valore(const QString &sezione, const QString &chiave, const QString &predefinito)
{
    return int(Vb::Val(Principale::LeggiIni(sezione, chiave, predefinito)));
}

// The first failed write of the exit, shown once its last write is done.
QString &erroreUscita()
{
    static QString e;
    return e;
}

void scrivi(const char *sezione, const char *chiave, const QString &v)
{
    QString e;
    if (!Principale::ScriviIni(QLatin1String(sezione), QLatin1String(chiave), v, &e)
        && erroreUscita().isEmpty())
        erroreUscita() = e;
}

void segnalaErroreUscita()
{
    if (erroreUscita().isEmpty())
        return;
    Avvisi::mostra(modLanguage::TestoLingua(QStringLiteral("errore"), QStringLiteral("dialog")),
                   QStringLiteral("Le impostazioni di questa sessione non sono state salvate.\r\n")
                       + erroreUscita(),
                   Avvisi::Icona::Errore);
    erroreUscita().clear();
}

QString uno(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace

QString fileArchivio(const QString &cartellaDati, int gioco)
{
    if (gioco == 2 || gioco < 0 || gioco > 7)
        return {};
    return cartellaDati + QLatin1String("Archivi/archivio_") + Principale::CodiceArchivio(gioco)
        + QLatin1String(".db");
}

std::optional<int> archivioMancante(const QString &cartellaDati)
{
    for (int g = 0; g < 8; ++g) {
        if (g == 2)
            continue;
        if (!Principale::EsisteFile(fileArchivio(cartellaDati, g)))
            return g;
    }
    return std::nullopt;
}

QString testoArchivioMancante(int gioco)
{
    return QStringLiteral("Il file di archivio del %1 non è stato trovato. Ripristinare il file "
                          "mancante o reinstallare il programma.")
        .arg(Principale::NomeGioco(gioco));
}

QStringList fileTabelle()
{
    return {QStringLiteral("tabelle20.kvb"), QStringLiteral("tabelle55.kvb"),
            QStringLiteral("tabelle50.kvb"), QStringLiteral("tabelle40.kvb"),
            QStringLiteral("tabelle90.kvb")};
}

bool tabellePresenti(const QString &cartellaDati)
{
    for (const QString &f : fileTabelle()) {
        if (!Principale::EsisteFile(cartellaDati + f))
            return false;
    }
    return true;
}

QString testoTabelleMancanti()
{
    return StringTable::testo(6007).value_or(QStringLiteral("Impossibile trovare il file "))
        + StringTable::testo(6011).value_or(
            QStringLiteral("delle tabelle utente. Ripristinare il file mancante o reinstallare "
                           "il programma."));
}

QString testoSecondaCopia()
{
    return QStringLiteral("Non è possibile avviare più di una sessione di Cerulvane per volta.\r\n"
                          "Premere 'OK' per chiudere l'applicazione.");
}

QString fileBlocco(const QString &cartellaDati)
{
    return cartellaDati + QLatin1String("cerulvane.lock");
}

FileRigaComando classificaRigaComando(const QString &riga)
{
    QString p = riga.trimmed();
    if (p.size() >= 2 && p.startsWith(QLatin1Char('"')) && p.endsWith(QLatin1Char('"')))
        p = p.mid(1, p.size() - 2).trimmed();
    if (p.size() <= 3)
        return {};
    const QString l = p.toLower();
    if (l.endsWith(QLatin1String(".qx")) || l.endsWith(QLatin1String(".qxk")))
        return {TipoFile::Script, p};
    if (l.endsWith(QLatin1String(".sis")))
        return {TipoFile::Sistema, p};
    return {};
}

int giocoIniziale(const QString &lastGame, const std::array<bool, 8> &attivi)
{
    bool ok = false;
    const int g = Vb::CInt(Vb::Val(lastGame), &ok);
    if (ok && g >= 0 && g <= 7 && attivi[std::size_t(g)])
        return g;
    for (int i = 0; i < 8; ++i) {
        if (attivi[std::size_t(i)])
            return i;
    }
    return 0;
}

bool forseNonAggiornato(const QDate &ultima, const QString &giorni, const QDate &oggi)
{
    if (!ultima.isValid())
        return false;
    for (QDate d = ultima.addDays(1); d < oggi; d = d.addDays(1)) {
        const QChar cifra = QChar(u'0' + (d.dayOfWeek() % 7 + 1));
        if (giorni.contains(cifra))
            return true;
    }
    return false;
}

QString testoControlloArchivi(const QStringList &nomi)
{
    QString elenco;
    for (const QString &n : nomi)
        elenco += n + QLatin1String("\r\n");
    return QStringLiteral("Uno o più archivi potrebbero non essere aggiornati:\r\n\r\n") + elenco
        + QStringLiteral("\r\nAvviare la funzione di aggiornamento archivi?\r\n\r\n"
                         "Per disabiltare questa avvertenza andare al menu "
                         "'Opzioni/Configurazione', pannello 'Archivi'.");
}

Collocazione leggiCollocazione()
{
    Collocazione c;
    if (valore(QStringLiteral("Interfaccia"), QStringLiteral("SalvaPosizione"), QStringLiteral("0")) == 0)
        return c;
    const QString gen = QStringLiteral("Generale");
    if (valore(gen, QStringLiteral("WindowStatus"), QStringLiteral("0")) == 2)
        return c;
    c.massimizzata = false;
    c.top = valore(gen, QStringLiteral("posTop"), QStringLiteral("0"));
    c.left = valore(gen, QStringLiteral("posLeft"), QStringLiteral("0"));
    c.height = valore(gen, QStringLiteral("posHeight"), QStringLiteral("1000"));
    c.width = valore(gen, QStringLiteral("posWidth"), QStringLiteral("2000"));
    // A damaged place with no size opens maximised, as when none was saved.
    if (c.width <= 0 || c.height <= 0)
        return Collocazione{};
    return c;
}

void scriviPaletteEUtilita(const StatoUscita &s)
{
    scrivi("Toolbars", "ToolBarStatAttiva", uno(s.palette[0]));
    scrivi("Toolbars", "ToolBarEcoAttiva", uno(s.palette[1]));
    scrivi("Toolbars", "ToolBarInternazAttiva", uno(s.palette[2]));
    scrivi("Toolbars", "ToolBarSistemiAttiva", uno(s.palette[3]));
    scrivi("Generale", "Orologio", uno(s.orologio));
    scrivi("Generale", "Minibrowser", uno(s.minibrowser));
    scrivi("Generale", "Lente", uno(s.lente));
    if (s.minibrowser)
        scrivi("Generale", "GiocoMinibrowser", QString::number(s.giocoMinibrowser));
}

void scriviStatoFinale(const StatoUscita &s)
{
    if (valore(QStringLiteral("Interfaccia"), QStringLiteral("SalvaPosizione"), QStringLiteral("0")) > 0) {
        scrivi("Generale", "posTop", QString::number(s.top));
        scrivi("Generale", "posLeft", QString::number(s.left));
        scrivi("Generale", "posHeight", QString::number(s.height));
        scrivi("Generale", "posWidth", QString::number(s.width));
        scrivi("Generale", "WindowStatus", QString::number(s.stato));
    }
    if (valore(QStringLiteral("Archivio"), QStringLiteral("MemInizio"), QStringLiteral("0")) > 0
        && s.inizioLotto > 0)
        scrivi("Archivio", "InizioITA", QString::number(s.inizioLotto));
    scrivi("Generale", "LastGame", QString::number(s.giocoCorrente));
    segnalaErroreUscita();
}

} // namespace AvvioShell
