// The settings' numbers, hexadecimal colours included, the time-out rule's texts, and the
// fourteen keys the settings dialog reads and writes.
#include <script/editor/configurazionequillex.h>
#include <script/editor/impostazioniquillex.h>

#include <QMap>

#include <gtest/gtest.h>

namespace impostazioni_test {

TEST(ImpostazioniQuillex, StoredTextsReadAsNumbers)
{
    struct Caso { const char *testo; double atteso; };
    const Caso casi[] = {
        {"&H00009600&", 38400}, {"&H00FF0000&", 16711680}, {"&H00FFFFFF&", 16777215},
        {"&H0000FF00&", 65280}, {"38400", 38400}, {"12abc", 12}, {"", 0}, {"nessuno", 0},
        {"3.6", 3.6},
    };
    for (const Caso &c : casi)
        EXPECT_DOUBLE_EQ(ImpostazioniQuillex::numero(QString::fromLatin1(c.testo)), c.atteso) << c.testo;
}

TEST(ImpostazioniQuillex, TimeOutRule)
{
    struct Caso { int k; int ms; const char *testo; };
    const Caso casi[] = {
        {0, -1, "No Timeout"}, {1, 0, "Timeout: controllo continuo"},
        {2, 10000, "Timeout: 10,0 sec"}, {3, 20000, "Timeout: 20,0 sec"},
        {7, 60000, "Timeout: 60,0 sec"},
    };
    for (const Caso &c : casi) {
        const auto t = ImpostazioniQuillex::tempoLimite(c.k);
        EXPECT_EQ(t.millisecondi, c.ms) << c.k;
        EXPECT_EQ(t.testo, QString::fromLatin1(c.testo)) << c.k;
    }
}

} // namespace impostazioni_test

namespace impostazioni_test {

TEST(ConfigurazioneQuillex, AnEmptySectionGivesTheDefaultsAndTheFourteenKeys)
{
    const auto vuota = [](const QString &, const QString &predefinito) { return predefinito; };
    const ConfigurazioneQuillex c = ConfigurazioneQuillex::leggi(vuota, QStringLiteral("/dati/"));
    const QList<QPair<QString, QString>> attese = {
        {"AutoComplete", "0"}, {"Suggerimenti", "0"}, {"FinestraIngrandita", "0"}, {"FontProg", "10"},
        {"FontOut", "10"}, {"Timeout", "0"}, {"OutPutLocked", "1"}, {"CancellaOutput", "1"},
        {"ColoreTestoNormale", "0"}, {"ColoreParoleVB", "11012875"}, {"ColoreParoleCv", "179"},
        {"ColoreCommenti", "38400"}, {"ColoreSfondo", "16777215"}, {"Cartella", "/dati/"},
    };
    EXPECT_EQ(c.voci(), attese);
    const QStringList scelte = ConfigurazioneQuillex::sceltaTimeout();
    ASSERT_EQ(scelte.size(), 32);
    EXPECT_EQ(scelte[4], QStringLiteral("30 secondi"));
    EXPECT_EQ(scelte[31], QStringLiteral("300 secondi"));
}

TEST(ConfigurazioneQuillex, StoredValuesReadBackAndOddOnesStillOpen)
{
    struct Caso { const char *chiave; const char *valore; const char *scritto; };
    const Caso casi[] = {
        {"FontProg", "12", "12"}, {"FontProg", "30", "10"}, {"FontProg", "6", "10"}, {"FontOut", "18", "18"},
        {"Timeout", "4", "4"}, {"Timeout", "31", "31"}, {"Timeout", "32", "0"}, {"Timeout", "-1", "0"},
        {"AutoComplete", "2", "1"}, {"OutPutLocked", "0", "0"}, {"ColoreSfondo", "&H00C0FFFF&", "12648447"},
        {"ColoreCommenti", "255", "255"}, {"Cartella", "/script/", "/script/"},
    };
    for (const Caso &k : casi) {
        const auto lettura = [&k](const QString &chiave, const QString &predefinito) {
            return chiave == QLatin1String(k.chiave) ? QString::fromLatin1(k.valore) : predefinito;
        };
        QMap<QString, QString> scritti;
        for (const auto &v : ConfigurazioneQuillex::leggi(lettura, QStringLiteral("/dati/")).voci())
            scritti[v.first] = v.second;
        EXPECT_EQ(scritti.value(QLatin1String(k.chiave)), QLatin1String(k.scritto)) << k.chiave << k.valore;
    }
}

} // namespace impostazioni_test
