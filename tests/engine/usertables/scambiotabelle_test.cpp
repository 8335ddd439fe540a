// The main window's table exchange: the set named by a choice or a file ending, and stores
// never read at start-up read before their tables are exported or imported into.
#include <usertables/scambiotabelle.h>

#include <usertables/cl_tabelle.h>

#include <core/avvisi.h>
#include <core/impostazioni.h>
#include <core/principale.h>
#include <platform/safefile.h>

#include "support/qtprinters.h"
#include "support/tempdatafolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace scambiotabelle_test {

QByteArray contenuto(const QString &p)
{
    QByteArray b;
    SafeFile::load(p, &b);
    return b;
}

TabellaUtente tabella(const char *nome, std::initializer_list<std::uint8_t> numeri)
{
    return TabellaUtente{QString::fromLatin1(nome), {FormazioneTabella{{SottoFormazione{QList<std::uint8_t>(numeri)}}, {}}}};
}

TEST(ScambioTabelle, SetsNamedByChoiceAndByFileEnding)
{
    EXPECT_EQ(ScambioTabelle::vociSet(),
              (QStringList{QStringLiteral("Tabelle con 20 numeri"), QStringLiteral("Tabelle con 40 numeri"),
                           QStringLiteral("Tabelle con 50 numeri"), QStringLiteral("Tabelle con 55 numeri"),
                           QStringLiteral("Tabelle con 90 numeri")}));
    const int voci[][2] = {{0, 20}, {1, 40}, {2, 50}, {3, 55}, {4, 90}, {-1, 0}, {5, 0}};
    for (const auto &v : voci)
        EXPECT_EQ(ScambioTabelle::numeriDaVoce(v[0]), v[1]) << v[0];
    const struct
    {
        const char *percorso;
        int numeri;
    } file[] = {{"/tmp/a.t20", 20}, {"/tmp/a.t40", 40}, {"b.t50", 50}, {"/x/TAB.T55", 55}, {"c.T90", 90},
                {"c.t30", 0},       {"t90", 0},          {"xt90", 90},  {"", 0},            {"c.t900", 0},
                {"c.txt", 0}};
    for (const auto &f : file)
        EXPECT_EQ(ScambioTabelle::numeriDaFile(QString::fromLatin1(f.percorso)), f.numeri) << f.percorso;
    EXPECT_EQ(ScambioTabelle::filtroImporta(),
              QStringLiteral("Tabelle 20 numeri (*.t20)|*.t20|Tabelle 40 numeri (*.t40)|*.t40|Tabelle 50 numeri "
                             "(*.t50)|*.t50|Tabelle 55 numeri (*.t55)|*.t55|Tabelle 90 numeri (*.t90)|*.t90"));
}

// Five stores created with reading at start-up off, every choice ticked, messages captured.
class Scambio : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Principale::ScriviIni(QStringLiteral("Default"), QStringLiteral("LeggiTabelle"), QStringLiteral("0"));
        DialoghiTabelle::Gestori g;
        g.scegliVoci = [this](const QString &, const QString &, const QString &, const QStringList &voci,
                              const QString &, QList<bool> &sp) {
            viste = voci;
            sp = QList<bool>(voci.size(), true);
            return true;
        };
        g.salvaFile = [this](QString &file, const QString &, const QString &, const QString &) {
            file = uscita;
            return true;
        };
        DialoghiTabelle::imposta(g);
        m_prima = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
    }
    void TearDown() override
    {
        AvvioTabelle::RilasciaTabelle();
        DialoghiTabelle::imposta({});
        Avvisi::imposta(m_prima);
    }
    void crea() { AvvioTabelle::CreaTabelle(); }

    TempDataFolder cartella;
    QString uscita = cartella.file(QStringLiteral("uscita.t20"));
    QStringList viste, messaggi;

private:
    Avvisi::Gestore m_prima;
};

TEST_F(Scambio, ExportReadsATableSetNeverReadBefore)
{
    const QList<TabellaUtente> salvate = {tabella("Venti", {1, 20}), tabella("Dieci", {10})};
    ASSERT_TRUE(SafeFile::save(cartella.file(QStringLiteral("tabelle20.kvb")), FileTabelle::codifica(salvate)));
    crea();
    ASSERT_EQ(Principale::TabelleDaNumeri(20)->numTabelle, 0);
    ScambioTabelle::esporta(0);
    EXPECT_EQ(viste, (QStringList{QStringLiteral("Venti [ 1 ]"), QStringLiteral("Dieci [ 1 ]")}));
    EXPECT_EQ(contenuto(uscita), FileTabelle::codificaScambio(4, salvate));
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();

    // A choice outside 0..4 does nothing.
    QFile::remove(uscita);
    ScambioTabelle::esporta(7);
    EXPECT_FALSE(QFile::exists(uscita));
}

TEST_F(Scambio, ImportByEndingKeepsTheTablesAlreadyOnDisk)
{
    const QString archivio55 = cartella.file(QStringLiteral("tabelle55.kvb"));
    ASSERT_TRUE(SafeFile::save(archivio55, FileTabelle::codifica({tabella("Mia", {55})})));
    const QString scambio = cartella.file(QStringLiteral("ARRIVO.T55"));
    ASSERT_TRUE(SafeFile::save(scambio, FileTabelle::codificaScambio(5, {tabella("Nuova", {3, 54})})));
    crea();
    ScambioTabelle::importa(scambio);
    EXPECT_EQ(contenuto(archivio55), FileTabelle::codifica({tabella("Mia", {55}), tabella("Nuova", {3, 54})}));
    EXPECT_EQ(Principale::TabelleDaNumeri(55)->numTabelle, 2);
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();

    // Any other ending: nothing read, nothing written, no message.
    const QString trenta = cartella.file(QStringLiteral("altro.t30"));
    ASSERT_TRUE(QFile::copy(scambio, trenta));
    const QByteArray prima = contenuto(archivio55);
    viste.clear();
    ScambioTabelle::importa(trenta);
    ScambioTabelle::importa(QStringLiteral("t55"));
    EXPECT_EQ(contenuto(archivio55), prima);
    EXPECT_TRUE(viste.isEmpty());
    EXPECT_TRUE(messaggi.isEmpty());
}

} // namespace scambiotabelle_test
