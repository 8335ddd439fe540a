// The print job without windows: table text, lines, settings, shop data, text files and
// how StampaSub drives the windows' dialogs and printer.
#include <print/cl_stampa.h>

#include <core/avvisi.h>
#include <core/impostazioni.h>
#include <core/modlanguage.h>
#include <platform/ansicodec.h>

#include "support/qtprinters.h"
#include "support/tempdatafolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace cl_stampa_test {

const QString kStampa = QStringLiteral("Stampa");

GridSnapshot grigliaEsempio(const QString &tag, int fisse = 1)
{
    GridSnapshot g(3, 2);
    g.setText(0, 0, QStringLiteral("N"));
    g.setText(0, 1, QStringLiteral("Rit"));
    g.setText(1, 0, QStringLiteral("5"));
    g.setText(1, 1, QStringLiteral("12"));
    g.setText(2, 0, QStringLiteral("17"));
    g.setText(2, 1, QStringLiteral("3"));
    g.setFixedRows(fisse);
    g.setTag(tag);
    return g;
}

QStringList righeDi(const cl_stampa &s)
{
    QStringList out;
    for (int i = 1; i <= s.numerorighe(); ++i)
        out += s.getTestoRiga(i);
    return out;
}

QByteArray leggiFile(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A windows layer that records what the job asked of it.
struct PilotaFinto : PilotaStampa
{
    bool celleOk = true;
    std::vector<bool> colonneScelte; // applied by the chooser when not empty
    int spazioScelto = 0;
    bool dialogoOk = true;
    SceltaStampa risposta;           // the dialog's answer
    bool usaRisposta = false;
    QString fileScelto;

    int celleChieste = 0;
    int dialoghi = 0;
    int stampe = 0;
    bool ultimaAnteprima = false;
    int copieStampate = 0;
    QStringList aperti;
    SceltaStampa proposta;

    bool dimensioniFoglio(int *l, int *a) override
    {
        *l = 297;
        *a = 210;
        return true;
    }
    bool scegliCelle(GrigliaStampa &g, int *colspace) override
    {
        ++celleChieste;
        if (!colonneScelte.empty())
            g.colonne = colonneScelte;
        if (spazioScelto > 0)
            *colspace = spazioScelto;
        return celleOk;
    }
    bool dialogoStampa(cl_stampa &, const QString &, SceltaStampa &s) override
    {
        ++dialoghi;
        proposta = s;
        if (usaRisposta)
            s = risposta;
        return dialogoOk;
    }
    QString chiediFileTesto(const QString &) override { return fileScelto; }
    void stampa(cl_stampa &lavoro, bool anteprima) override
    {
        ++stampe;
        ultimaAnteprima = anteprima;
        copieStampate = lavoro.numerocopie;
    }
    void apriFile(const QString &p) override { aperti += p; }
};

class StampaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        modLanguage::ImpostaFileLingua(m_dati.file(QStringLiteral("lang.ita")));
        m_avvisiPrima = Avvisi::imposta([this](const Avvisi::Messaggio &m) { avvisi.push_back(m); });
        m_pilotaPrima = cl_stampa::impostaPilota(nullptr);
    }
    void TearDown() override
    {
        Avvisi::imposta(m_avvisiPrima);
        cl_stampa::impostaPilota(m_pilotaPrima);
    }
    static void imposta(const char *chiave, const char *valore)
    {
        Principale::ScriviIni(kStampa, QString::fromLatin1(chiave), QString::fromLatin1(valore));
    }

    TempDataFolder m_dati;
    std::vector<Avvisi::Messaggio> avvisi;

private:
    Avvisi::Gestore m_avvisiPrima;
    PilotaStampa *m_pilotaPrima = nullptr;
};

TEST_F(StampaTest, TableTextLayout)
{
    const QString titolo = QStringLiteral("Titolo");
    struct Caso
    {
        const char *nome;
        QString tag;
        int fisse;
        int inizio;
        QStringList attese;
    } casi[] = {
        {"tag and one fixed row", titolo, 1, 0,
         {"Titolo", "", " N   Rit", "--------", " 5    12", "17     3"}},
        {"empty tag", QString(), 1, 0, {" N   Rit", "--------", " 5    12", "17     3"}},
        {"two fixed rows", titolo, 2, 0,
         {"Titolo", "", " N   Rit", "--------", " 5    12", "--------", "17     3"}},
        {"from row 1", titolo, 1, 1, {"Titolo", "", " 5   12", "17    3"}},
        {"two-line tag", QStringLiteral("Uno\r\nDue"), 1, 2, {"Uno", "Due", "", "17   3"}},
    };
    for (const Caso &c : casi) {
        cl_stampa s;
        EXPECT_TRUE(s.StampaTabella(grigliaEsempio(c.tag, c.fisse), c.inizio, 3, false));
        EXPECT_EQ(righeDi(s), c.attese) << c.nome;
    }
}

TEST_F(StampaTest, TableTextFollowsTheChoiceAndMergedRows)
{
    PilotaFinto pilota;
    pilota.colonneScelte = {false, true};
    cl_stampa::impostaPilota(&pilota);
    const GridSnapshot g = grigliaEsempio(QStringLiteral("Titolo"));
    cl_stampa s;
    ASSERT_TRUE(s.setGrid(g));
    EXPECT_EQ(s.numerorighe(), 0); // a job holding only a grid has no lines
    EXPECT_EQ(s.getTestoRiga(1), QString());
    ASSERT_TRUE(s.StampaTabella(g, 0, 3));
    EXPECT_EQ(righeDi(s), QStringList({"Titolo", "", "Rit", "---", " 12", "  3"}));

    // A merging header row writes equal neighbours once over their joint width.
    GridSnapshot m(2, 3);
    const char *celle[2][3] = {{"Ritardi", "Ritardi", "Fr"}, {"1", "22", "333"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            m.setText(r, c, QString::fromLatin1(celle[r][c]));
    m.setFixedRows(1);
    m.setMergeRow(0, true);
    EXPECT_EQ(cl_stampa::righeTabella(m, 0, 1),
              QStringList({"Ritardi  Fr", "-----------", "1    22 333"}));
    // A merged text wider than its columns widens them.
    m.setText(0, 0, QStringLiteral("Ritardo lungo"));
    m.setText(0, 1, QStringLiteral("Ritardo lungo"));
    EXPECT_EQ(cl_stampa::righeTabella(m, 0, 1),
              QStringList({"Ritardo lungo  Fr", "-----------------", "1          22 333"}));
}

TEST_F(StampaTest, LinesAndIndices)
{
    cl_stampa s;
    s.addRiga(QStringLiteral("a\tb"), true, 0xFF, true);
    s.saltaRighe(2);
    s.addRiga(QStringLiteral("uno\r\ndue"));
    EXPECT_EQ(s.numerorighe(), 4);
    EXPECT_EQ(s.getTestoRiga(0), QString());
    EXPECT_EQ(s.getTestoRiga(1), QStringLiteral("a\tb"));
    EXPECT_EQ(s.getTestoRiga(2), QString());
    EXPECT_EQ(s.getTestoRiga(4), QStringLiteral("uno\r\ndue"));
    EXPECT_EQ(s.getTestoRiga(5), QString());
    EXPECT_TRUE(s.righe()[0].grassetto);
    EXPECT_TRUE(s.righe()[0].centrato);
    EXPECT_EQ(s.righe()[0].colore, 0xFFu);
}

TEST_F(StampaTest, SettingsOfANewJob)
{
    {
        cl_stampa s;
        const ImpostazioniStampa &i = s.impostazioni();
        EXPECT_EQ(i.stampaOutput, 0);
        EXPECT_TRUE(i.mostraAnteprima);
        EXPECT_TRUE(i.stampaData);
        EXPECT_FALSE(i.stampaFile);
        EXPECT_TRUE(i.sovrascrivi);
        EXPECT_TRUE(i.notePad);
        EXPECT_FALSE(i.stampaDatiRic);
        EXPECT_EQ(i.allineaPie, 2);
        EXPECT_EQ(i.pieDiPagina, QString());
        EXPECT_EQ(s.colspace, 3);
        EXPECT_EQ(s.numerocopie, 1);
        EXPECT_FALSE(s.stampaDatiRic);
        EXPECT_DOUBLE_EQ(s.bordox1, 25);
        EXPECT_DOUBLE_EQ(s.bordox2, 10);
        EXPECT_DOUBLE_EQ(s.bordoy1, 10);
        EXPECT_DOUBLE_EQ(s.bordoy2, 22);
        // Without a printer layer: A4 portrait, 175 x 265 usable.
        EXPECT_EQ(s.dimfogliox - s.bordox1 - s.bordox2, 175);
        EXPECT_EQ(s.dimfoglioy - s.bordoy1 - s.bordoy2, 265);
    }
    imposta("BordoSx", "12.5");
    imposta("BordoDw", "7,5");
    imposta("StampaDatiRic", "1");
    imposta("PieDiPagina", "Ricevitoria");
    PilotaFinto pilota;
    cl_stampa::impostaPilota(&pilota);
    cl_stampa s;
    EXPECT_DOUBLE_EQ(s.bordox1, 12.5);
    EXPECT_DOUBLE_EQ(s.bordoy2, 7.5);
    EXPECT_TRUE(s.stampaDatiRic);
    EXPECT_EQ(s.impostazioni().pieDiPagina, QStringLiteral("Ricevitoria"));
    EXPECT_EQ(s.dimfogliox, 297); // the printer's paper
    EXPECT_EQ(s.dimfoglioy, 210);
}

TEST_F(StampaTest, ShopData)
{
    struct Caso
    {
        QByteArray file;
        QStringList righe;
    } casi[] = {
        {"\"Riga 1\r\nRiga 2\"\r\n", {"Riga 1", "Riga 2"}},
        {"Bar, via Roma", {"Bar"}},
        {"   Bar Sport\r\nseconda", {"Bar Sport"}},
        {"\"\"\r\n", {}},
        {"\"Caff\xe8 \"Roma\"\r\n", {QStringLiteral("Caffè ")}},
        {"", {}},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(cl_stampa::righeDatiRicevitoria(c.file), c.righe) << c.file.toStdString();

    EXPECT_TRUE(cl_stampa::LeggiDatiRicevitoria().isEmpty()); // missing file
    QFile f(m_dati.file(QStringLiteral("datiricevitoria.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\"Tabaccheria\r\nVia Roma 1\"\r\n");
    f.close();
    EXPECT_EQ(cl_stampa::LeggiDatiRicevitoria(),
              QStringList({"Tabaccheria", "Via Roma 1"}));
}

TEST_F(StampaTest, TextFileReplacesOrAppendsInAnsiWithCrLf)
{
    QFile f(m_dati.file(QStringLiteral("datiricevitoria.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\"Bar Centrale\"\r\n");
    f.close();

    const QString percorso = m_dati.file(QStringLiteral("uscita.txt"));
    cl_stampa s;
    s.addRiga(QStringLiteral("Più\tvolte"));
    s.setGrid(grigliaEsempio(QStringLiteral("Titolo")), true);
    s.setRichText(QStringLiteral("<b>x</b>"), QStringLiteral("Riga A\nRiga B"));
    s.stampaDatiRic = true;
    s.leggiDatiRicevitoria();
    const QByteArray atteso = "Pi\xf9\tvolte\r\nTitolo\r\n\r\n N   Rit\r\n--------\r\n"
                              " 5    12\r\n17     3\r\nRiga A\r\nRiga B\r\nBar Centrale\r\n";
    QString errore;
    ASSERT_TRUE(s.ScriviFileTesto(percorso, true, &errore)) << errore.toStdString();
    EXPECT_EQ(leggiFile(percorso), atteso);
    ASSERT_TRUE(s.ScriviFileTesto(percorso, false, &errore));
    EXPECT_EQ(leggiFile(percorso), atteso + atteso);
    ASSERT_TRUE(s.ScriviFileTesto(percorso, true, &errore));
    EXPECT_EQ(leggiFile(percorso), atteso);
}

TEST_F(StampaTest, TextOutputModeWritesTheChosenFileAndOpensItOnlyWhenAsked)
{
    imposta("StampaOutput", "2");
    imposta("Sovrascrivi", "0");
    PilotaFinto pilota;
    pilota.fileScelto = m_dati.file(QStringLiteral("giocate.txt"));
    cl_stampa::impostaPilota(&pilota);
    for (int volta = 0; volta < 2; ++volta) {
        cl_stampa s;
        s.addRiga(QStringLiteral("riga %1").arg(volta));
        s.StampaSub(QStringLiteral("giocate.txt"), QString());
    }
    EXPECT_EQ(leggiFile(pilota.fileScelto), QByteArray("riga 0\r\nriga 1\r\n"));
    EXPECT_EQ(pilota.aperti, QStringList({pilota.fileScelto, pilota.fileScelto}));
    EXPECT_EQ(pilota.stampe, 0);
    EXPECT_EQ(pilota.dialoghi, 0);

    imposta("NotePad", "0");
    pilota.aperti.clear();
    cl_stampa s;
    s.addRiga(QStringLiteral("x"));
    s.StampaSub(QString(), QString());
    EXPECT_TRUE(pilota.aperti.isEmpty());

    // A cancelled save dialog writes nothing.
    pilota.fileScelto.clear();
    cl_stampa t;
    t.addRiga(QStringLiteral("y"));
    t.StampaSub(QString(), QString());
    EXPECT_EQ(leggiFile(m_dati.file(QStringLiteral("giocate.txt"))).count('\n'), 3);
    EXPECT_TRUE(avvisi.empty());
}

TEST_F(StampaTest, UnwritableTextFileGivesAMessage)
{
    imposta("StampaOutput", "2");
    PilotaFinto pilota;
    pilota.fileScelto = m_dati.file(QStringLiteral("manca/cartella/uscita.txt"));
    cl_stampa::impostaPilota(&pilota);
    cl_stampa s;
    s.addRiga(QStringLiteral("x"));
    s.StampaSub(QString(), QString());
    ASSERT_EQ(avvisi.size(), 1u);
    EXPECT_EQ(avvisi[0].icona, Avvisi::Icona::Errore);
    EXPECT_EQ(avvisi[0].titolo, modLanguage::TestoLingua(QStringLiteral("errore"),
                                                        QStringLiteral("dialog")));
    EXPECT_TRUE(avvisi[0].testo.contains(QStringLiteral("uscita.txt")));
    EXPECT_TRUE(pilota.aperti.isEmpty()); // nothing to open
    EXPECT_FALSE(QFile::exists(pilota.fileScelto));
}

TEST_F(StampaTest, StampaSubRoutes)
{
    PilotaFinto pilota;
    cl_stampa::impostaPilota(&pilota);

    // Mode 1: straight to the printer with the caller's copies, preview as set.
    imposta("StampaOutput", "1");
    imposta("MostraAnteprima", "0");
    {
        cl_stampa s;
        s.numerocopie = 3;
        s.addRiga(QStringLiteral("x"));
        s.StampaSub(QString(), QString());
        EXPECT_EQ(pilota.stampe, 1);
        EXPECT_EQ(pilota.copieStampate, 3);
        EXPECT_FALSE(pilota.ultimaAnteprima);
        EXPECT_EQ(pilota.dialoghi, 0);
    }
    // Forced dialog: the dialog's copies and choices decide; its proposal comes from
    // the settings and the job.
    imposta("StampaFile", "1");
    {
        cl_stampa s;
        s.numerocopie = 2;
        pilota.usaRisposta = true;
        pilota.risposta = SceltaStampa{false, true, 5, QString(), true, true};
        s.StampaSub(QStringLiteral("nome.txt"), QStringLiteral("aiuto"), true);
        EXPECT_EQ(pilota.dialoghi, 1);
        EXPECT_TRUE(pilota.proposta.file);
        EXPECT_EQ(pilota.proposta.copie, 2);
        EXPECT_EQ(pilota.proposta.nomeFile, QStringLiteral("nome.txt"));
        EXPECT_FALSE(pilota.proposta.anteprima);
        EXPECT_EQ(pilota.stampe, 2);
        EXPECT_EQ(pilota.copieStampate, 5);
        EXPECT_TRUE(pilota.ultimaAnteprima);
        EXPECT_TRUE(s.stampaDatiRic);
    }
    // Mode 0: the dialog; cancelling prints nothing.
    imposta("StampaOutput", "0");
    {
        cl_stampa s;
        pilota.dialogoOk = false;
        s.StampaSub(QString(), QString());
        EXPECT_EQ(pilota.dialoghi, 2);
        EXPECT_EQ(pilota.stampe, 2);
    }
    // The dialog's text-file choice writes the named file.
    {
        cl_stampa s;
        s.addRiga(QStringLiteral("dal dialogo"));
        pilota.dialogoOk = true;
        pilota.risposta = SceltaStampa{true, false, 1, m_dati.file(QStringLiteral("d.txt")),
                                       true, false};
        s.StampaSub(QString(), QString());
        EXPECT_EQ(leggiFile(m_dati.file(QStringLiteral("d.txt"))), QByteArray("dal dialogo\r\n"));
        EXPECT_EQ(pilota.stampe, 2);
    }
}

TEST_F(StampaTest, CellChooser)
{
    PilotaFinto pilota;
    cl_stampa::impostaPilota(&pilota);
    const GridSnapshot g = grigliaEsempio(QString());
    {
        cl_stampa s;
        pilota.spazioScelto = 5;
        EXPECT_TRUE(s.setGrid(g));
        EXPECT_EQ(pilota.celleChieste, 1);
        EXPECT_EQ(s.colspace, 5);
        EXPECT_TRUE(s.setGrid(g, true)); // forced: no chooser
        EXPECT_EQ(pilota.celleChieste, 1);
    }
    {
        cl_stampa s;
        pilota.celleOk = false;
        EXPECT_FALSE(s.setGrid(g));
        ASSERT_NE(s.griglia(), nullptr);
        for (int r = 0; r < g.rows(); ++r)
            EXPECT_FALSE(s.griglia()->rigaScelta(r));
    }
    imposta("DialogoStampaTab", "0");
    {
        cl_stampa s;
        EXPECT_TRUE(s.setGrid(g));
        EXPECT_EQ(pilota.celleChieste, 2);
    }
}

} // namespace cl_stampa_test
