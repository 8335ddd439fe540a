// Every language text the program asks for is in the language file the build ships. The keys
// are gathered from the sources when the test runs: the look-ups written with their key and
// section, the small functions that look a key up in a fixed section (or pass key and section
// on) with the keys handed to them, and the tables of keys looked up by index.
#include "support/testpaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>

namespace chiavilingua_test {

using Chiave = std::pair<QString, QString>;  // section, key (lower case)
using Richieste = std::map<Chiave, QString>; // the file that asks for it

// A text literal, alone or in one of the Qt wrappers: its text is the first capture.
const QString kLetterale = QStringLiteral(
    R"x((?:QStringLiteral\(|QLatin1String\(|QString::fromLatin1\(|QString::fromUtf8\()?\s*"([^"]*)"\s*\)?)x");
// A parameter name, alone or in a Qt wrapper.
const QString kParametro =
    QStringLiteral(R"x((?:QString::fromLatin1\(|QLatin1String\()?(\w+)\)?)x");

QMap<QString, QString> sorgenti()
{
    QMap<QString, QString> testi;
    const QString radice =
        QDir(TestPaths::testSourceDir()).absoluteFilePath(QStringLiteral("../src"));
    QDirIterator it(radice, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            testi.insert(f.fileName(), QString::fromUtf8(f.readAll()));
    }
    return testi;
}

void aggiungi(Richieste &r, const QString &sezione, const QString &chiave, const QString &file)
{
    r.emplace(Chiave{sezione.toLower(), chiave.toLower()}, QFileInfo(file).fileName());
}

// The files a helper function of `file` reaches: the file, and for a header every file that
// includes it.
QStringList raggiunti(const QMap<QString, QString> &testi, const QString &file)
{
    if (!file.endsWith(QLatin1String(".h")))
        return {file};
    const QString inclusione = QLatin1Char('/') + QFileInfo(file).fileName() + QLatin1Char('>');
    const QString inclusioneLocale =
        QLatin1Char('"') + QFileInfo(file).fileName() + QLatin1Char('"');
    QStringList out{file};
    for (auto it = testi.begin(); it != testi.end(); ++it)
        if (it.value().contains(inclusione) || it.value().contains(inclusioneLocale))
            out << it.key();
    return out;
}

QStringList letterali(const QString &testo)
{
    QStringList out;
    static const QRegularExpression re(QStringLiteral(R"x("([^"]*)")x"));
    for (const auto &m : re.globalMatch(testo))
        out << m.captured(1);
    return out;
}

// TestoLingua("key", "section"[, "default"]).
void dirette(Richieste &r, const QString &file, const QString &t)
{
    static const QRegularExpression re(
        QStringLiteral(R"x(TestoLingua\(\s*%1\s*,\s*%1\s*[,)])x").arg(kLetterale));
    for (const auto &m : re.globalMatch(t))
        aggiungi(r, m.captured(2), m.captured(1), file);
}

// A function (or lambda) of a key, and maybe a default, that looks it up in a fixed section:
// the keys of its calls.
void funzioniDiSezione(Richieste &r, const QMap<QString, QString> &testi, const QString &file,
                       const QString &t)
{
    static const QRegularExpression re(
        QStringLiteral(
            R"x((\w+)\s*(?:=\s*\[[^\]]*\]\s*)?\(\s*const char\s*\*\s*(\w+)\s*(?:,\s*const char\s*\*\s*\w+\s*)?\))x"
            R"x([^{;]*\{\s*return\s+modLanguage::TestoLingua\(\s*%1\s*,\s*%2\s*[,)])x")
            .arg(kParametro, kLetterale));
    for (const auto &m : re.globalMatch(t)) {
        if (m.captured(2) != m.captured(3))
            continue;
        const QRegularExpression chiamata(
            QStringLiteral(R"x((?<![\w:.>])%1\(\s*"([^"]*)")x").arg(m.captured(1)));
        for (const QString &f : raggiunti(testi, file))
            for (const auto &c : chiamata.globalMatch(testi.value(f)))
                aggiungi(r, m.captured(4), c.captured(1), f);
    }
}

// The fields of the text pointers of a table's rows, in order, and its rows.
struct Tabella
{
    QStringList campi;
    QList<QStringList> righe;
};

Tabella tabella(const QString &t, const QString &nome)
{
    Tabella out;
    const QRegularExpression re(
        QStringLiteral(R"x(struct\s*\{([^}]*)\}\s*%1\s*\[\s*\]\s*=\s*\{(.*?)\};)x").arg(nome),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = re.match(t);
    if (!m.hasMatch())
        return out;
    static const QRegularExpression dichiarazione(QStringLiteral(R"x(([^;]*);)x"));
    for (const auto &d : dichiarazione.globalMatch(m.captured(1))) {
        const QString riga = d.captured(1).trimmed();
        if (!riga.startsWith(QLatin1String("const char")))
            continue;
        for (QString campo : riga.mid(10).split(QLatin1Char(',')))
            out.campi << campo.remove(QLatin1Char('*')).remove(QLatin1Char('&')).trimmed();
    }
    static const QRegularExpression riga(QStringLiteral(R"x(\{([^{}]*)\})x"));
    for (const auto &rr : riga.globalMatch(m.captured(2)))
        out.righe << letterali(rr.captured(1));
    return out;
}

QString campo(const Tabella &tab, const QStringList &riga, const QString &nome)
{
    const qsizetype i = tab.campi.indexOf(nome);
    return i >= 0 && i < riga.size() ? riga[i] : QString();
}

// Tables looked up by index: arrays of keys with a fixed section, and tables of rows with a key
// field and a section field (or a fixed section), handed to TestoLingua or to a function that
// passes key and section on to it.
void tabelle(Richieste &r, const QString &file, const QString &t)
{
    static const QRegularExpression passanti(QStringLiteral(
        R"x((\w+)\s*\(\s*const char\s*\*\s*(\w+)\s*,\s*const char\s*\*\s*(\w+)\s*\)[^{;]*\{\s*return\s+)x"
        R"x(modLanguage::TestoLingua\(\s*\2\s*,\s*\3\s*\))x"));
    QStringList funzioni{QStringLiteral("TestoLingua")};
    for (const auto &m : passanti.globalMatch(t)) {
        funzioni << m.captured(1);
        const QRegularExpression chiamata(
            QStringLiteral(R"x((?<![\w:.>])%1\(\s*"([^"]*)"\s*,\s*"([^"]*)"\s*\))x")
                .arg(m.captured(1)));
        for (const auto &c : chiamata.globalMatch(t))
            aggiungi(r, c.captured(2), c.captured(1), file);
    }
    const QString f = funzioni.join(QLatin1Char('|'));
    const QRegularExpression vettore(
        QStringLiteral(R"x((?:%1)\(\s*(\w+)\[\w+\]\s*,\s*%2\s*[,)])x").arg(f, kLetterale));
    for (const auto &m : vettore.globalMatch(t)) {
        const QRegularExpression definizione(
            QStringLiteral(R"x(\b%1\s*\[\s*\d*\s*\]\s*=\s*\{([^}]*)\})x").arg(m.captured(1)));
        for (const QString &k : letterali(definizione.match(t).captured(1)))
            aggiungi(r, m.captured(2), k, file);
    }
    const QRegularExpression righe(
        QStringLiteral(R"x((?:%1)\(\s*(\w+)\[\w+\]\.(\w+)\s*,\s*(?:\1\[\w+\]\.(\w+)|%2)\s*[,)])x")
            .arg(f, kLetterale));
    for (const auto &m : righe.globalMatch(t)) {
        const Tabella tab = tabella(t, m.captured(1));
        for (const QStringList &riga : tab.righe) {
            const QString sezione =
                m.captured(3).isEmpty() ? m.captured(4) : campo(tab, riga, m.captured(3));
            const QString chiave = campo(tab, riga, m.captured(2));
            if (!chiave.isEmpty() && !sezione.isEmpty())
                aggiungi(r, sezione, chiave, file);
        }
    }
}

Richieste richiesteDalProgramma()
{
    const QMap<QString, QString> testi = sorgenti();
    Richieste r;
    for (auto it = testi.begin(); it != testi.end(); ++it) {
        dirette(r, it.key(), it.value());
        funzioniDiSezione(r, testi, it.key(), it.value());
        tabelle(r, it.key(), it.value());
    }
    return r;
}

// The (section, key) pairs of the shipped language file, lower case.
QSet<Chiave> fileLingua()
{
    QSet<Chiave> out;
    QFile f(QDir(TestPaths::templateDir()).absoluteFilePath(QStringLiteral("lang.ita")));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QString sezione;
    for (const QString &riga : QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'))) {
        const QString t = riga.trimmed();
        if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')))
            sezione = t.mid(1, t.size() - 2).trimmed().toLower();
        else if (!sezione.isEmpty() && t.contains(QLatin1Char('='))
                 && !t.startsWith(QLatin1Char(';')))
            out.insert({sezione, t.left(t.indexOf(QLatin1Char('='))).trimmed().toLower()});
    }
    return out;
}

TEST(ChiaviLingua, EveryKeyTheSourcesAskForIsInTheShippedFile)
{
    const QSet<Chiave> presenti = fileLingua();
    ASSERT_FALSE(presenti.isEmpty())
        << "lang.ita not found in " << TestPaths::templateDir().toStdString();
    const Richieste richieste = richiesteDalProgramma();
    // The gathering itself sees the three ways the sources ask.
    for (const Chiave &c : {Chiave{QStringLiteral("dialog"), QStringLiteral("nessunaruota")},
                            Chiave{QStringLiteral("operazioni"), QStringLiteral("grafico")},
                            Chiave{QStringLiteral("agenda"), QStringLiteral("tt5")},
                            Chiave{QStringLiteral("sistemi"), QStringLiteral("sistemi14")},
                            Chiave{QStringLiteral("estratti"), QStringLiteral("titolo")}})
        EXPECT_TRUE(richieste.count(c))
            << c.first.toStdString() << "/" << c.second.toStdString() << " not gathered";
    for (const auto &[c, file] : richieste)
        EXPECT_TRUE(presenti.contains(c))
            << "[" << c.first.toStdString() << "] " << c.second.toStdString() << " asked for by "
            << file.toStdString();
}

// The keys each section of the file is known to hold, ranges written out.
TEST(ChiaviLingua, EverySectionHoldsItsKnownKeys)
{
    struct Caso
    {
        const char *sezione;
        const char *chiavi;
    } casi[] = {
        {"dialog", "attenzione attive1 attive2 attive3 attive4 attive5 avvertenza "
                   "avviaelaborazione cfg1 cfg2 cfg3 cfg4 "
                   "chiusura datomancante deallocazione disclaimerambetto elabincorso errore "
                   "erroreletturafile1 "
                   "erroreletturafile2 errorenumerisel errparametri estrazionecopiata "
                   "estrnontrovata euronumeri filenonsalv "
                   "filenuovo filtrononsalvato giocatasemplice immaginecopiata massimonumeri "
                   "massimonumerisel minimomassimo "
                   "nessunaestrattiva nessunagiocata nessunamatrice nessunaruota nessundato "
                   "numerimaggioridi numerisorte "
                   "numerone richconferma salvaimmagine selezformazioni2 selezformazioni3 "
                   "selezposte selezruote selfile "
                   "sortenumeri stampatab uscire vaianumero vaianumero2 valorenonvalido"},
        {"sistemi", "algoritmo2 formdelsistema gruppovuoto matricenoncopre memocomb opzioneortog1 "
                    "opzioneortog2 "
                    "sistemanonsalvato sistemi1 sistemi2 sistemi3 sistemi4 sistemi5 sistemi6 "
                    "sistemi7 sistemi8 sistemi9 "
                    "sistemi10 sistemi11 sistemi12 sistemi13 sistemi14 sistemi15 sistemi16 "
                    "sistemi17 sistemi18 sistemi19 "
                    "sistemi22 sistemi23 sistemi24 sistemi25 sistemi26 sistemi27 sistemi28"},
        {"agenda", "age1 age2 age3 age4 age5 age6 age7 age8 age9 age10 ageprog1 ageprog2 ageprog3 "
                   "ageprog4 nuovag "
                   "posteambetto1 tt1 tt2 tt3 tt4 tt5 tt6 tt7"},
        {"print", "anteprimadistampa bordi copie foglio indicarecopie numerocopie pagina "
                  "paginedastampare salvaimmagine "
                  "selezelementi tt1 tt2 tt3 tt4 tt5"},
        {"archivio", "annointero annoselez archivioestr estranno estrazionedel estrazionedi "
                     "estrintervallo impossibileleggere "
                     "intervalloestr numnonsort stampa1 stampa2 stampa3 visestesa"},
        {"operazioni", "aggarch annulla apri cancella chiudi estrinserite grafico guida lettore "
                       "modifica mostraguida nuovo salva "
                       "stampa"},
        {"stat", "coppieperambo daticalcdopo mediaestratti numeri numeromassimo numerominimo "
                 "numripetuti presenze "
                 "ricercanoncompl sommaestratti sommaritestratti statisticheestr terzineperambo "
                 "ultimeruotadi"},
        {"filtrifiles", "aprifiltro configestr filemaschera filetesto filtrononsalvato "
                        "filtrosistemi immagine quillex poste "
                        "progress pronostici sistemadb tuttiifiles"},
        {"singlewords", "carattereU1 colpoU1 dataU1 esitoU1 generaU1 importaU1 inserisciU1 "
                        "interrompiU1 numeroneU1 numeroU1 "
                        "ottimizzazioneU1 ruoteU1 svuotaU1"},
        {"about", "copyright descr1 descr2 info perinfo versione"},
        {"conn", "agg1 agg2 agg3 agg5 agg6 agg7 agg8 agg9 connincorso downloadcompl"},
        {"luna", "luna1 luna2 luna3 luna4 luna5 luna6 luna7"},
        {"selezione", "formazioni nessuno ruota tutti"},
        {"tabanalitico", "tabana1 tabana2 tabana3 tabana4"},
        {"aggestrazioni", "agg1 agg2 aggestr"},
        {"contenitore", "contenitore1 contenitore2 contenitore3"},
        {"quillex", "filenonsalvato oldfile"},
        {"numspia", "numspia1 numspia2"},
    };
    const QSet<Chiave> presenti = fileLingua();
    for (const Caso &c : casi) {
        const QString sezione = QString::fromLatin1(c.sezione);
        for (const QString &k : QString::fromLatin1(c.chiavi).split(QLatin1Char(' ')))
            EXPECT_TRUE(presenti.contains({sezione, k.toLower()}))
                << "[" << c.sezione << "] " << k.toStdString();
    }
}

} // namespace chiavilingua_test
