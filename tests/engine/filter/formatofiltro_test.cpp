// The filter file: the bytes of a new filter, byte-for-byte round trips of a filter holding
// every kind, weights and nested groups, truncated and damaged files refused with a message
// and nothing changed, saves that fail or are cancelled, and the unsaved-changes question.
#include "filtroprove.h"

#include <core/impostazioni.h>
#include <filter/formatofiltro.h>
#include <platform/recordio.h>
#include <platform/safefile.h>

#include "support/tempdatafolder.h"

#include <gtest/gtest.h>

#include <QFile>

namespace formatofiltro_test {

using filtroprove::Risposte;

QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A filter with every kind, two weights definitions and groups three levels deep.
cl_filtro completo()
{
    cl_filtro f;
    f.ProprietaFiltro = {QStringLiteral("Prova è"), QStringLiteral("riga 1\r\nriga 2"), QStringLiteral("Autore")};
    for (int p = 1; p <= 2; ++p) {
        DefinizionePesi d;
        d.NomePeso = QStringLiteral("Peso %1").arg(p);
        d.TipoPeso = std::int16_t(p);
        d.GiocoPeso = p == 1 ? 0 : 1;
        d.RuotePeso[1] = d.RuotePeso[11] = true;
        d.SenzaJolly = p == 2;
        for (int n = 1; n <= 90; ++n)
            d.ValoriPeso[std::size_t(n)] = std::int16_t(n * p);
        f.Pesi.push_back(d);
    }
    f.Gruppi[1].TipoLegame = LegameOR;
    for (int g = 2; g <= 5; ++g) {
        GruppoFiltro gr;
        gr.NomeGruppo = QStringLiteral("Gruppo %1").arg(g);
        gr.GruppoPadre = std::int16_t(g <= 3 ? 1 : 2);
        gr.TipoLegame = std::int16_t(g % 5);
        gr.LegameMin = 1;
        gr.LegameMax = 2;
        gr.GruppoAttivo = g != 4;
        f.Gruppi.push_back(gr);
        ++f.Gruppi[std::size_t(gr.GruppoPadre)].NumSottogruppi;
    }
    int tipo = 1;
    for (int g : {3, 4, 5}) {
        for (int i = 0; i < 4 && tipo <= 11; ++i, ++tipo) {
            CondizioneFiltro c;
            c.NomeCondizione = QStringLiteral("Condizione %1").arg(tipo);
            c.TipoCondizione = std::int16_t(tipo);
            c.ModoCondizione = std::int16_t(tipo % 3);
            c.Parametro1 = 1;
            c.Parametro2 = 3;
            for (int j = 1; j <= 10; ++j) {
                c.IntervalliMin[std::size_t(j)] = j * 1.5;
                c.IntervalliMax[std::size_t(j)] = j * 2.25;
                c.RecuperoMin[std::size_t(j)] = -1;
                c.RecuperoMax[std::size_t(j)] = j;
            }
            for (int d = 1; d <= 89; ++d)
                c.ValoriDistanze[std::size_t(d)] = std::int16_t(d % 3);
            for (int v = 0; v <= 20; ++v) {
                c.TabellaPres[std::size_t(v)] = std::int16_t(v % 3);
                c.TabellaCons[std::size_t(v)] = std::int16_t((v + 1) % 3);
            }
            c.CondizioneAttiva = tipo % 4 != 0;
            for (int n = 1; n <= 90; n += tipo)
                c.NumeriScelti[std::size_t(n)] = true;
            for (int e = 1; e <= 180; e += 7)
                c.EstrazioniScelte[std::size_t(e)] = true;
            c.IndicePeso = std::int16_t(tipo % 3);
            c.SlotPres = std::int16_t(tipo % 27);
            c.SlotCons = std::int16_t(26 - tipo);
            c.RuotaRip = std::int16_t(tipo == 10 ? 3 : -1);
            for (int p = 1; p <= 20; p += 2)
                c.PosizioniAttive[std::size_t(p)] = true;
            c.CriterioRip = 2;
            f.aggiungiCondizione(g, c);
        }
        for (int s = 1; s <= 26; ++s)
            f.Gruppi[std::size_t(g)].TabellaRecupero.imposta(s, s % 5, true);
    }
    return f;
}

TEST(FileFiltro, NewFilterWithoutUserNameIs108Bytes)
{
    TempDataFolder cartella(false);
    Risposte r;
    cl_filtro f;
    ASSERT_EQ(f.ProprietaFiltro.autore, QStringLiteral(" "));
    const QString percorso = cartella.file(QStringLiteral("nuovo.cdz"));
    r.fileSalva.push_back(percorso);
    ASSERT_EQ(f.FileSalvaFiltro(), percorso);
    RecordWriter w;
    w.i16(1);
    w.i16(0);
    w.i16(0);
    w.i16(0);
    w.string16(QStringLiteral("Gruppo1"));
    w.i16(0);
    w.i16(0);
    w.i16(1);
    w.i16(2);
    w.i32(1);
    w.i32(0);
    w.i32(26);
    w.i32(1);
    for (int s = 0; s < 26; ++s)
        w.i16(-1);
    w.i16(0);
    w.i16(0);
    w.i16(-1);
    w.string16(QString());
    w.string16(QString());
    w.string16(QStringLiteral(" "));
    w.i16(0);
    const QByteArray dati = leggi(percorso);
    EXPECT_EQ(dati.size(), 108);
    EXPECT_EQ(dati, w.data());
    EXPECT_TRUE(f.salvato);
    EXPECT_EQ(f.filtrofile, percorso);
}

TEST(FileFiltro, AuthorComesFromTheUserSettings)
{
    TempDataFolder cartella(false);
    Principale::ScriviIni(QStringLiteral("Utente"), QStringLiteral("Nome"), QStringLiteral("Mario"));
    Principale::ScriviIni(QStringLiteral("Utente"), QStringLiteral("Cognome"), QStringLiteral("Rossi"));
    EXPECT_EQ(cl_filtro().ProprietaFiltro.autore, QStringLiteral("Mario Rossi"));
}

TEST(FileFiltro, EveryKindWeightsAndNestedGroupsRoundTripByteForByte)
{
    TempDataFolder cartella(false);
    Risposte r;
    cl_filtro f = completo();
    f.salvato = false;
    const QString primo = cartella.file(QStringLiteral("a.cdz")), secondo = cartella.file(QStringLiteral("b.cdz"));
    r.fileSalva = {primo, secondo};
    ASSERT_EQ(f.FileSalvaFiltro(), primo);
    cl_filtro letto;
    ASSERT_TRUE(letto.FileApriFiltro(primo)) << r.messaggi.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(r.messaggi.isEmpty());
    EXPECT_EQ(letto.Gruppi, f.Gruppi);
    EXPECT_EQ(letto.Pesi, f.Pesi);
    EXPECT_EQ(letto.ProprietaFiltro, f.ProprietaFiltro);
    EXPECT_TRUE(letto.salvato);
    EXPECT_EQ(letto.filtrofile, primo);
    ASSERT_EQ(letto.FileSalvaFiltro(), secondo);
    EXPECT_EQ(leggi(primo), leggi(secondo));
}

TEST(FileFiltro, GroupOfGroupsFromAnInsertedParentHasNoRecoveryTable)
{
    cl_filtro f;
    f.RendiSottoGruppo(1);
    FormatoFiltro::Contenuto c{f.Gruppi, f.ProprietaFiltro, f.Pesi};
    QByteArray dati;
    ASSERT_TRUE(FormatoFiltro::codifica(c, dati));
    RecordReader r(dati);
    EXPECT_EQ(r.i16(), 2);
    EXPECT_EQ(r.i16(), 0); // count copy
    EXPECT_EQ(r.i16(), 0); // no conditions
    EXPECT_EQ(r.i16(), 0);
    EXPECT_EQ(r.string16(), QStringLiteral("Nuovo Gruppo"));
    r.skip(6);
    EXPECT_EQ(r.i16(), 0); // no recovery table
}

TEST(FileFiltro, TruncatedAndDamagedFilesAreRefusedAndChangeNothing)
{
    TempDataFolder cartella(false);
    Risposte r;
    cl_filtro sorgente = completo();
    FormatoFiltro::Contenuto c{sorgente.Gruppi, sorgente.ProprietaFiltro, sorgente.Pesi};
    QByteArray buono;
    ASSERT_TRUE(FormatoFiltro::codifica(c, buono));

    cl_filtro bersaglio;
    bersaglio.Auto_Fisse(1); // cancelled picker: nothing
    r.numeri.push_back(QStringLiteral("5.12.33"));
    bersaglio.Auto_Fisse(1);
    bersaglio.salvato = true;
    bersaglio.filtrofile = QStringLiteral("prima.cdz");
    const cl_filtro prima = bersaglio;
    const QString percorso = cartella.file(QStringLiteral("rotto.cdz"));

    std::vector<QByteArray> rotti;
    for (qsizetype n = 0; n < buono.size(); n += std::max<qsizetype>(1, buono.size() / 300))
        rotti.push_back(buono.left(n));
    rotti.push_back(buono.left(buono.size() - 1));
    rotti.push_back(buono + QByteArray(1, '\0'));
    // Counts and descriptors that promise more than the file holds.
    const auto conValore = [&](qsizetype pos, QByteArray valore) {
        QByteArray b = buono;
        b.replace(pos, valore.size(), valore);
        return b;
    };
    rotti.push_back(conValore(0, QByteArray("\xff\x7f", 2)));          // 32767 groups
    rotti.push_back(conValore(0, QByteArray("\x00\x00", 2)));          // no groups
    rotti.push_back(conValore(0, QByteArray("\xff\xff", 2)));          // -1 groups
    rotti.push_back(conValore(4, QByteArray("\x01\x00\xff\xff\xff\x7f", 6))); // huge condition array
    rotti.push_back(conValore(4, QByteArray("\x03\x00", 2)));          // three dimensions
    for (const QByteArray &b : rotti) {
        FormatoFiltro::Contenuto letto;
        ASSERT_FALSE(FormatoFiltro::decodifica(b, letto)) << "size " << b.size();
    }
    // Through the open member: message, False, the filter as it was.
    for (const QByteArray &b : {rotti[3], rotti.back(), buono.left(buono.size() / 2)}) {
        ASSERT_TRUE(SafeFile::save(percorso, b));
        r.messaggi.clear();
        EXPECT_FALSE(bersaglio.FileApriFiltro(percorso));
        ASSERT_EQ(r.messaggi.size(), 1);
        EXPECT_TRUE(r.messaggi[0].contains(QStringLiteral("non è stato modificato")));
        EXPECT_EQ(bersaglio.Gruppi, prima.Gruppi);
        EXPECT_EQ(bersaglio.filtrofile, prima.filtrofile);
        EXPECT_TRUE(bersaglio.salvato);
    }
    // A missing file likewise.
    r.messaggi.clear();
    EXPECT_FALSE(bersaglio.FileApriFiltro(cartella.file(QStringLiteral("manca.cdz"))));
    EXPECT_EQ(r.messaggi.size(), 1);
    EXPECT_EQ(bersaglio.Gruppi, prima.Gruppi);
}

TEST(FileFiltro, BrokenTreesAreRefused)
{
    const auto esito = [](const std::function<void(cl_filtro &)> &guasto) {
        cl_filtro f = completo();
        guasto(f);
        FormatoFiltro::Contenuto c{f.Gruppi, f.ProprietaFiltro, f.Pesi};
        QByteArray dati;
        EXPECT_TRUE(FormatoFiltro::codifica(c, dati));
        FormatoFiltro::Contenuto letto;
        return FormatoFiltro::decodifica(dati, letto);
    };
    EXPECT_TRUE(esito([](cl_filtro &) {}));
    EXPECT_FALSE(esito([](cl_filtro &f) { f.Gruppi[1].GruppoPadre = 2; }));
    EXPECT_FALSE(esito([](cl_filtro &f) { f.Gruppi[3].GruppoPadre = 9; }));
    EXPECT_FALSE(esito([](cl_filtro &f) { f.Gruppi[2].NumSottogruppi = 5; }));
    EXPECT_FALSE(esito([](cl_filtro &f) { f.Gruppi[3].condizione(1).SlotPres = 27; }));
    EXPECT_FALSE(esito([](cl_filtro &f) { f.Gruppi[3].condizione(1).IndicePeso = 3; }));
    EXPECT_FALSE(esito([](cl_filtro &f) { f.Gruppi[3].TabellaRecupero.ridimensiona(2); }));
    // Groups 2 and 3 naming each other: no tree.
    EXPECT_FALSE(esito([](cl_filtro &f) {
        f.Gruppi[2].GruppoPadre = 3;
        f.Gruppi[3].GruppoPadre = 2;
        f.Gruppi[1].NumSottogruppi = 0;
        f.Gruppi[2].NumSottogruppi = 2;
        f.Gruppi[3].NumSottogruppi = 1;
    }));
}

TEST(FileFiltro, GroupsAfterTheirChildrenAreRenumbered)
{
    cl_filtro f;
    for (int g = 2; g <= 3; ++g) {
        GruppoFiltro gr;
        gr.NomeGruppo = QStringLiteral("G%1").arg(g);
        f.Gruppi.push_back(gr);
    }
    // Group 2 under group 3, group 3 under group 1.
    f.Gruppi[2].GruppoPadre = 3;
    f.Gruppi[3].GruppoPadre = 1;
    f.Gruppi[1].NumSottogruppi = 1;
    f.Gruppi[3].NumSottogruppi = 1;
    FormatoFiltro::Contenuto c{f.Gruppi, f.ProprietaFiltro, f.Pesi};
    QByteArray dati;
    ASSERT_TRUE(FormatoFiltro::codifica(c, dati));
    FormatoFiltro::Contenuto letto;
    ASSERT_TRUE(FormatoFiltro::decodifica(dati, letto));
    EXPECT_EQ(letto.gruppi[2].NomeGruppo, QStringLiteral("G3"));
    EXPECT_EQ(letto.gruppi[2].GruppoPadre, 1);
    EXPECT_EQ(letto.gruppi[3].NomeGruppo, QStringLiteral("G2"));
    EXPECT_EQ(letto.gruppi[3].GruppoPadre, 2);
}

TEST(FileFiltro, AFailedSaveKeepsTheOldFileAndTheState)
{
    TempDataFolder cartella(false);
    Risposte r;
    cl_filtro f = completo();
    const QString percorso = cartella.file(QStringLiteral("f.cdz"));
    r.fileSalva.push_back(percorso);
    ASSERT_EQ(f.FileSalvaFiltro(), percorso);
    const QByteArray vecchio = leggi(percorso);
    f.invertiStato(3, 1);
    ASSERT_FALSE(f.salvato);
    f.filtrofile = QStringLiteral("altro.cdz");
    SafeFile::simulateFreeSpace(100);
    r.fileSalva.push_back(percorso);
    EXPECT_EQ(f.FileSalvaFiltro(), QString());
    SafeFile::simulateFreeSpace(-1);
    EXPECT_EQ(r.messaggi.size(), 1);
    EXPECT_EQ(leggi(percorso), vecchio);
    EXPECT_FALSE(f.salvato);
    EXPECT_EQ(f.filtrofile, QStringLiteral("altro.cdz"));
    // A cancelled dialog: the empty text, nothing changes.
    EXPECT_EQ(f.FileSalvaFiltro(), QString());
    EXPECT_FALSE(f.salvato);
}

TEST(FileFiltro, UnsavedChangesQuestion)
{
    TempDataFolder cartella(false);
    Risposte r;
    const QString altro = cartella.file(QStringLiteral("altro.cdz"));
    {
        cl_filtro a;
        r.fileSalva.push_back(altro);
        ASSERT_FALSE(a.FileSalvaFiltro().isEmpty());
    }
    cl_filtro f;
    r.numeri.push_back(QStringLiteral("1.2"));
    f.Auto_Fisse(1);
    ASSERT_FALSE(f.salvato);
    const auto prima = f.Gruppi;

    // Cancel: nothing changes.
    r.domande = {Filtri::Annulla};
    EXPECT_FALSE(f.FileApriFiltro(altro));
    EXPECT_EQ(f.Gruppi, prima);
    // Yes with the save dialog cancelled: the open stops, the changes stay.
    r.domande = {Filtri::Si};
    EXPECT_FALSE(f.FileApriFiltro(altro));
    EXPECT_EQ(f.Gruppi, prima);
    EXPECT_FALSE(f.salvato);
    // Yes with a save that fails: the open stops too.
    r.domande = {Filtri::Si};
    r.fileSalva.push_back(cartella.file(QStringLiteral("manca/dentro/f.cdz")));
    EXPECT_FALSE(f.FileApriFiltro(altro));
    EXPECT_EQ(f.Gruppi, prima);
    // Yes with a save: saved, then opened.
    const QString salvato = cartella.file(QStringLiteral("salvato.cdz"));
    r.domande = {Filtri::Si};
    r.fileSalva.push_back(salvato);
    EXPECT_TRUE(f.FileApriFiltro(altro));
    EXPECT_TRUE(QFile::exists(salvato));
    EXPECT_EQ(f.getNCondiz(1), 0);
    // No: discarded, opened; an empty name asks for the file.
    r.numeri.push_back(QStringLiteral("3"));
    f.Auto_Fisse(1);
    r.domande = {Filtri::No};
    r.fileApri.push_back(salvato);
    EXPECT_TRUE(f.FileApriFiltro(QString()));
    EXPECT_EQ(f.getNCondiz(1), 1);
    EXPECT_EQ(f.filtrofile, salvato);
    // The open dialog cancelled.
    EXPECT_FALSE(f.FileApriFiltro(QString()));
}

TEST(FileFiltro, PropertiesDialog)
{
    Risposte r;
    cl_filtro f;
    f.filtrofile = QStringLiteral("x.cdz");
    QString fileMostrato;
    r.proprieta = [&](ProprietaFile &p, const QString &file) {
        fileMostrato = file;
        p.nome = QStringLiteral("Nuovo nome");
        return false;
    };
    f.MostraPropFiltro();
    EXPECT_TRUE(f.salvato);
    EXPECT_TRUE(f.ProprietaFiltro.nome.isEmpty());
    EXPECT_EQ(fileMostrato, QStringLiteral("x.cdz"));
    r.proprieta = [](ProprietaFile &, const QString &) { return true; }; // Ok with no change
    f.MostraPropFiltro();
    EXPECT_FALSE(f.salvato);
    r.proprieta = [](ProprietaFile &p, const QString &) {
        p = {QStringLiteral("N"), QStringLiteral("D"), QStringLiteral("A")};
        return true;
    };
    f.MostraPropFiltro();
    EXPECT_EQ(f.ProprietaFiltro, (ProprietaFile{QStringLiteral("N"), QStringLiteral("D"), QStringLiteral("A")}));
}

} // namespace formatofiltro_test
