#include "sistemiprova.h"

#include <systems/cbitarray.h>
#include <systems/filesistema.h>

#include <platform/recordio.h>
#include <platform/safefile.h>
#include <support/tempdatafolder.h>

#include <QFile>

#include <gtest/gtest.h>

namespace cl_sistema_test {

using namespace sistemiprova;

TEST(SistemaModello, OggettoNuovoEAggiunte)
{
    cl_sistema s;
    EXPECT_EQ(s.numeroserie, 0);
    EXPECT_EQ(s.num1max, 0);
    EXPECT_EQ(s.num1min, 0);
    EXPECT_TRUE(s.getNomeFile().startsWith(QLatin1Char('[')));
    EXPECT_TRUE(s.getNomeFile().endsWith(QLatin1Char(']')));
    s.ricalcola();
    EXPECT_EQ(s.num1min, 30);

    cl_sistema a;
    ASSERT_TRUE(a.addFormazioneSil(QStringLiteral("5.12.33"), true));
    EXPECT_EQ(a.getStringa(1), QStringLiteral("05.12.33"));
    EXPECT_EQ(a.numeronumeri, 3);
    EXPECT_EQ(a.num1max, 3);
    EXPECT_EQ(a.num1min, 3);
    EXPECT_EQ(a.getFreNumero(0), 3);
    EXPECT_FALSE(a.salvato);

    ASSERT_TRUE(a.addFormazioneSil(QStringLiteral("7-8-9"), true));
    EXPECT_EQ(a.getStringa(2), QStringLiteral("07.08.09"));
}

TEST(SistemaModello, TestiRifiutatiNonCambianoNulla)
{
    Messaggi m;
    QStringList ventisei;
    for (int n = 1; n <= 26; ++n)
        ventisei.append(QString::number(n));
    const QStringList rifiutati = {ventisei.join(QLatin1Char('.')), QStringLiteral("4.91"), QStringLiteral("4.4"),
                                   QStringLiteral("4..5"), QStringLiteral("4;5")};
    for (const QString &t : rifiutati) {
        cl_sistema s = sistemaDa({QStringLiteral("1.2")});
        EXPECT_FALSE(s.addFormazioneSil(t, true)) << t.toStdString();
        EXPECT_EQ(s.numeroserie, 1) << t.toStdString();
        EXPECT_EQ(serieDi(s), QStringList{QStringLiteral("01.02")});
        EXPECT_EQ(s.getSvilMatrix().righe, 1);
    }
    EXPECT_EQ(m.testi.size(), rifiutati.size());
}

TEST(SistemaModello, MappaNormalizzataEAccessori)
{
    cl_sistema s = sistemaDa({QStringLiteral("10.20"), QStringLiteral("20.5")});
    EXPECT_EQ(s.RealeToNorm(10), 1);
    EXPECT_EQ(s.RealeToNorm(20), 2);
    EXPECT_EQ(s.RealeToNorm(5), 3);
    EXPECT_EQ(s.NormToReale(3), 5);
    EXPECT_FALSE(s.NormToReale(4).has_value());
    EXPECT_EQ(s.getStringa(0), QString());
    EXPECT_EQ(s.getNumero(s.numeroserie + 1, 1), 0);
    EXPECT_EQ(s.getNumeroNorm(2, 2), 3);

    cl_sistema d = sistemaDa({QStringLiteral("01.02"), QStringLiteral("02.01")});
    EXPECT_FALSE(d.areTheSame(1, 2));
    EXPECT_TRUE(d.ceNumeroInSerie(2, 1));

    cl_sistema v = sistemaDa({QStringLiteral("1.2.3"), QString()});
    EXPECT_EQ(v.num1min, 0);
    EXPECT_TRUE(v.ceNumeroInSerie(0, 2));
}

// Many appends in batch mode give the same system as appends with the rebuild every time.
TEST(SistemaModello, AggiunteInBloccoUgualiAdAggiunteSingole)
{
    cl_sistema blocco;
    cl_sistema singole;
    for (int i = 0; i < 300; ++i) {
        const int x = 1 + i % 90;
        // Lengths 1..3 in turn, distinct numbers x, x + 1 and x + 45 (beyond 90 from 1).
        QStringList numeri = {QString::number(x), QString::number(x % 90 + 1), QString::number((x + 44) % 90 + 1)};
        const QString pulito = numeri.mid(0, 1 + i % 3).join(QLatin1Char('.'));
        ASSERT_TRUE(blocco.addFormazioneSil(pulito, false));
        ASSERT_TRUE(singole.addFormazioneSil(pulito, true));
    }
    blocco.ricalcola();
    EXPECT_EQ(serieDi(blocco), serieDi(singole));
    EXPECT_EQ(blocco.getSvilMatrix(), singole.getSvilMatrix());
    for (int n = 0; n <= 90; ++n)
        EXPECT_EQ(blocco.getFreNumero(n), singole.getFreNumero(n));
}

// ---- Bit array ---------------------------------------------------------------------------

TEST(SistemaBitArray, ParoleEFormaSuFile)
{
    struct Caso
    {
        int n;
        std::size_t parole;
    };
    for (const Caso c : {Caso{0, 1}, Caso{15, 1}, Caso{16, 2}}) {
        CBitArray b;
        b.RedimArray(c.n);
        EXPECT_EQ(b.parole().size(), c.parole) << c.n;
    }
    CBitArray b;
    b.RedimArray(0);
    b.setValue(15, true);
    EXPECT_EQ(b.parole()[0], -32768);
    b.setValue(0, true);
    EXPECT_EQ(b.parole()[0], -32767);
    b.setValue(15, false);
    EXPECT_EQ(b.parole()[0], 1);

    CBitArray g;
    g.RedimArray(20);
    g.setValue(3, true);
    g.setValue(20, true);
    g.RedimArray(40);
    EXPECT_TRUE(g.Value(3));
    EXPECT_TRUE(g.Value(20));
    EXPECT_FALSE(g.Value(39));
    g.RedimArray(10);
    EXPECT_TRUE(g.Value(3));
    g.RedimArray(40);
    EXPECT_FALSE(g.Value(20));

    CBitArray t;
    t.RedimArray(40);
    t.setValue(33, true);
    RecordWriter w;
    t.FileWrite(w);
    ASSERT_EQ(w.size(), 10);
    RecordReader r(w.data());
    EXPECT_EQ(r.i32(), 2);
    RecordReader r2(w.data());
    CBitArray letto;
    ASSERT_TRUE(letto.FileRead(r2));
    EXPECT_EQ(letto.parole(), t.parole());
    RecordReader corto(w.data().left(7));
    EXPECT_FALSE(letto.FileRead(corto));
    EXPECT_EQ(letto.parole(), t.parole());
}

// ---- Files -------------------------------------------------------------------------------

TEST(SistemaFile, SisDiTreSerieByteAByte)
{
    TempDataFolder cartella;
    cl_sistema s = sistemaDa({QStringLiteral("01.02.03"), QStringLiteral("04.05"), QStringLiteral("06")});
    const QString percorso = cartella.file(QStringLiteral("tre.sis"));
    ASSERT_TRUE(s.salvaSu(percorso));
    EXPECT_TRUE(s.salvato);
    QByteArray dati;
    ASSERT_TRUE(SafeFile::load(percorso, &dati));
    const QByteArray atteso = QByteArray::fromHex("03000000"
                                                  "0800" "30312e30322e3033"
                                                  "0500" "30342e3035"
                                                  "0200" "3036"
                                                  "0000" "0000" "0000");
    EXPECT_EQ(dati.size(), 31);
    EXPECT_EQ(dati, atteso);

    cl_sistema letto;
    QString nome = percorso;
    ASSERT_TRUE(letto.apriSistema(nome));
    EXPECT_EQ(serieDi(letto), serieDi(s));
    EXPECT_TRUE(letto.salvato);
    EXPECT_EQ(letto.nomeFileSist, percorso);
    const QString copia = cartella.file(QStringLiteral("copia.sis"));
    ASSERT_TRUE(letto.salvaSu(copia));
    QByteArray dati2;
    ASSERT_TRUE(SafeFile::load(copia, &dati2));
    EXPECT_EQ(dati2, dati);
}

TEST(SistemaFile, SistemaVuotoConProprieta)
{
    TempDataFolder cartella;
    cl_sistema s;
    s.setProprieta({QStringLiteral("Nome"), QStringLiteral("riga 1\r\nriga 2 è"), QStringLiteral("Autore")});
    const QString percorso = cartella.file(QStringLiteral("vuoto.SIS"));
    ASSERT_TRUE(s.salvaSu(percorso));
    cl_sistema l;
    ASSERT_TRUE(l.leggiDa(percorso));
    EXPECT_EQ(l.numeroserie, 0);
    EXPECT_EQ(l.proprieta(), s.proprieta());
}

MatriceRidotta matriceProva(int n, int k)
{
    MatriceRidotta m;
    m.numeri = 20;
    m.lunghezza = std::uint8_t(k);
    m.garanzia = 3;
    m.indovinati = 4;
    m.numerocolonne = n;
    m.sviluppo = MatriceSviluppo(n, k);
    // Distinct numbers in each column: positions p take (s + 4p) % 20 + 1.
    for (int s = 1; s <= n; ++s)
        for (int p = 1; p <= k; ++p)
            m.sviluppo.at(s, p) = std::uint8_t((s + 4 * p) % 20 + 1);
    m.autore = FileSistema::adattaAutore(QStringLiteral("Mario Rossi"));
    return m;
}

TEST(SistemaFile, KvsDiQuarantaCinquine)
{
    TempDataFolder cartella;
    const MatriceRidotta m = matriceProva(40, 5);
    const QByteArray dati = FileSistema::scriviKvs(m);
    ASSERT_EQ(dati.size(), 309);
    EXPECT_EQ(dati.left(17).toHex(), QByteArray("020028000000051405030428000000" "0200"));
    EXPECT_EQ(dati.mid(17, 16).toHex(), QByteArray("29000000000000000600000000000000"));
    EXPECT_EQ(dati.right(30), QByteArray("Mario Rossi").leftJustified(30, ' '));
    // Position 0 and column 0 are zero; element (s, p) at 33 + p * 41 + s.
    EXPECT_EQ(dati[33], '\0');
    EXPECT_EQ(int(std::uint8_t(dati[33 + 2 * 41 + 7])), m.sviluppo.at(7, 2));

    const QString percorso = cartella.file(QStringLiteral("20050304.kvs"));
    ASSERT_TRUE(SafeFile::save(percorso, dati));
    cl_sistema s;
    ASSERT_TRUE(s.leggiDa(percorso));
    EXPECT_EQ(s.numeroserie, 40);
    EXPECT_EQ(s.num1max, 5);
    EXPECT_EQ(s.getNomeSistema(), QString());
    EXPECT_EQ(s.proprieta().autore, QString());
    EXPECT_EQ(s.getDescrizione(), QStringLiteral("20 numeri in 40 Cinquine a garanzia di terno con 4 numeri indovinati"
                                                 "\r\nAutore della matrice: Mario Rossi"));
    EXPECT_EQ(s.getSvilMatrix(), m.sviluppo);

    // The descriptor pairs in the other order read the same.
    QByteArray rovescio = dati;
    rovescio.replace(17, 16, QByteArray::fromHex("06000000000000002900000000000000"));
    const auto l = FileSistema::leggiKvs(rovescio);
    ASSERT_TRUE(l.has_value());
    EXPECT_EQ(l->sviluppo, m.sviluppo);
}

// Truncated and damaged files are refused whole and the object keeps its system.
TEST(SistemaFile, FileDanneggiatiRifiutati)
{
    TempDataFolder cartella;
    const QByteArray sis = FileSistema::scriviSis({QStringLiteral("01.02.03"), QStringLiteral("04.05")},
                                                  {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    const QByteArray kvs = FileSistema::scriviKvs(matriceProva(10, 4));
    struct Caso
    {
        const char *nome;
        QByteArray dati;
    };
    QByteArray enorme = sis;
    enorme.replace(0, 4, QByteArray::fromHex("ffffff7f"));
    QByteArray negativo = sis;
    negativo.replace(0, 4, QByteArray::fromHex("ffffffff"));
    QByteArray numeroGrande = kvs;
    numeroGrande[33 + 45 + 3] = char(95);
    QByteArray nDiverso = kvs;
    nDiverso[11] = char(11);
    QByteArray dimensioni = kvs;
    dimensioni[17] = char(99);
    // 2^31 - 1 columns of 3, the descriptor holding the count plus one as it wraps in 32
    // bits, and no body: the file is far shorter than what it declares.
    const QByteArray colonneEnormi = QByteArray::fromHex("0200ffffff7f03070302" "02ffffff7f0200"
                                                         "00000080000000000400000000000000")
                                     + QByteArray(30, ' ');
    const std::vector<Caso> casi = {
        {"sis vuoto.sis", QByteArray()},
        {"sis corto.sis", sis.left(3)},
        {"sis troncato.sis", sis.left(sis.size() - 1)},
        {"sis a meta.sis", sis.left(12)},
        {"sis enorme.sis", enorme},
        {"sis negativo.sis", negativo},
        {"kvs corto.kvs", kvs.left(20)},
        {"kvs troncato.kvs", kvs.left(kvs.size() - 1)},
        {"kvs numero.kvs", numeroGrande},
        {"kvs n.kvs", nDiverso},
        {"kvs dimensioni.kvs", dimensioni},
        {"kvs colonne enormi.kvs", colonneEnormi},
        {"kvs coda.kvs", kvs + "x"},
    };
    for (const Caso &c : casi) {
        const QString percorso = cartella.file(QString::fromLatin1(c.nome));
        ASSERT_TRUE(SafeFile::save(percorso, c.dati));
        cl_sistema s = sistemaDa({QStringLiteral("7.8")});
        s.salvato = true;
        s.nomeFileSist = QStringLiteral("prima.sis");
        Messaggi m;
        QString nome = percorso;
        EXPECT_FALSE(s.apriSistema(nome)) << c.nome;
        EXPECT_EQ(m.testi.size(), 1) << c.nome;
        EXPECT_EQ(serieDi(s), QStringList{QStringLiteral("07.08")}) << c.nome;
        EXPECT_EQ(s.nomeFileSist, QStringLiteral("prima.sis")) << c.nome;
        EXPECT_TRUE(s.salvato) << c.nome;
    }
    // Trailing bytes after the record are ignored.
    const QString coda = cartella.file(QStringLiteral("coda.sis"));
    ASSERT_TRUE(SafeFile::save(coda, sis + QByteArray("xyz")));
    cl_sistema s;
    ASSERT_TRUE(s.leggiDa(coda));
    EXPECT_EQ(s.numeroserie, 2);
}

// A matrix file longer than its header gives ((n + 1)(k + 1) cells, the header and the author
// note) is refused unread, naming the file and the limit. Sparse files: large, yet no room.
TEST(SistemaFile, KvsPiuLunghiDellaLoroIntestazione)
{
    TempDataFolder cartella;
    const QByteArray kvs = FileSistema::scriviKvs(matriceProva(10, 4));
    ASSERT_EQ(FileSistema::massimaLunghezzaKvs(kvs), kvs.size());
    const qint64 lunghezze[] = {kvs.size() + 1, qint64(1) << 30, qint64(8) << 30};
    for (const qint64 lunghezza : lunghezze) {
        SCOPED_TRACE(lunghezza);
        const QString percorso = cartella.file(QStringLiteral("lunga.kvs"));
        {
            QFile f(percorso);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(kvs), kvs.size());
            ASSERT_TRUE(f.resize(lunghezza));
        }
        QByteArray dati;
        QString errore;
        EXPECT_FALSE(FileSistema::caricaKvs(percorso, &dati, &errore));
        EXPECT_TRUE(errore.contains(percorso)) << errore.toStdString();
        EXPECT_TRUE(errore.contains(QStringLiteral(" %1 byte").arg(kvs.size()))) << errore.toStdString();
        cl_sistema s;
        EXPECT_FALSE(s.leggiDa(percorso, &errore));
        EXPECT_TRUE(errore.contains(percorso)) << errore.toStdString();
    }
    // A header out of its ranges allows the header and the note alone.
    QByteArray storto = kvs;
    storto[6] = char(26);
    EXPECT_EQ(FileSistema::massimaLunghezzaKvs(storto), 63);
    EXPECT_EQ(FileSistema::massimaLunghezzaKvs(kvs.left(5)), 63);
}

// Every cut of a whole file is refused; random damage never reads out of the bytes and what
// is accepted is a consistent system (run under the sanitizers by SANITIZE=1 ./test.sh).
TEST(SistemaFile, TaglieDanniCasuali)
{
    const QByteArray sis = FileSistema::scriviSis({QStringLiteral("01.02.03"), QStringLiteral("04.05"), QString()},
                                                  {QStringLiteral("n"), QStringLiteral("d"), QStringLiteral("a")});
    const QByteArray kvs = FileSistema::scriviKvs(matriceProva(12, 4));
    for (qsizetype l = 0; l < sis.size(); ++l)
        EXPECT_FALSE(FileSistema::leggiSis(sis.left(l)).has_value()) << l;
    for (qsizetype l = 0; l < kvs.size(); ++l)
        EXPECT_FALSE(FileSistema::leggiKvs(kvs.left(l)).has_value()) << l;
    std::uint32_t x = 2463534242u;
    const auto casuale = [&x] {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return x;
    };
    for (int prova = 0; prova < 3000; ++prova) {
        QByteArray a = sis;
        QByteArray b = kvs;
        for (int k = 0; k < 3; ++k) {
            a[qsizetype(casuale() % std::uint32_t(a.size()))] = char(casuale());
            b[qsizetype(casuale() % std::uint32_t(b.size()))] = char(casuale());
        }
        if (const auto c = FileSistema::leggiSis(a)) {
            cl_sistema s;
            s.impostaTesti(c->testi);
            EXPECT_EQ(s.getSvilMatrix().righe, s.numeroserie);
        }
        if (const auto m = FileSistema::leggiKvs(b)) {
            EXPECT_EQ(m->sviluppo.righe, m->numerocolonne);
            EXPECT_EQ(m->sviluppo.colonne, m->lunghezza);
        }
    }
}

// A system in one-digit texts (made elsewhere) is as wide as its longest formation.
TEST(SistemaFile, TestiNonADueCifre)
{
    TempDataFolder cartella;
    const QString percorso = cartella.file(QStringLiteral("corto.sis"));
    ASSERT_TRUE(SafeFile::save(percorso, FileSistema::scriviSis({QStringLiteral("1.2.3.4.5.6.7"), QStringLiteral("x")}, {})));
    cl_sistema s;
    ASSERT_TRUE(s.leggiDa(percorso));
    EXPECT_EQ(s.num1max, 7);
    EXPECT_EQ(s.getNumero(1, 7), 7);
    EXPECT_EQ(s.numeriSerie(2), 0);
    // The texts stay as read, so the file is written back unchanged.
    const QString copia = cartella.file(QStringLiteral("copia.sis"));
    ASSERT_TRUE(s.salvaSu(copia));
    QByteArray a, b;
    ASSERT_TRUE(SafeFile::load(percorso, &a));
    ASSERT_TRUE(SafeFile::load(copia, &b));
    EXPECT_EQ(a, b);
}

TEST(SistemaFile, NomiEDescrizioni)
{
    EXPECT_EQ(FileSistema::nomeMatrice(20, 5, 3, 4), QStringLiteral("20050304.kvs"));
    EXPECT_EQ(FileSistema::nomeColonne(1), QStringLiteral("Numeri Singoli"));
    EXPECT_EQ(FileSistema::nomeColonne(19), QStringLiteral("Diciannovine"));
    EXPECT_EQ(FileSistema::nomeColonne(23), QStringLiteral("23 numeri"));
    EXPECT_EQ(FileSistema::nomeGaranzia(10), QStringLiteral("decina"));
    EXPECT_EQ(FileSistema::adattaAutore(QString(40, QLatin1Char('x'))), QString(30, QLatin1Char('x')));
}

} // namespace cl_sistema_test
