#include "filesistema.h"

#include <platform/recordio.h>
#include <platform/safefile.h>

#include <array>

namespace FileSistema {

namespace {
QString erroreFileSistema(const char *testo) { return QString::fromUtf8(testo); }
} // namespace

QByteArray scriviSis(const QStringList &testi, const ProprietaFile &p)
{
    RecordWriter w;
    w.i32(std::int32_t(testi.size()));
    for (const QString &t : testi)
        w.string16(t);
    w.string16(p.nome);
    w.string16(p.descrizione);
    w.string16(p.autore);
    return w.data();
}

std::optional<ContenutoSis> leggiSis(const QByteArray &dati, QString *errore)
{
    const auto rifiuta = [errore](const char *perche) -> std::optional<ContenutoSis> {
        if (errore)
            *errore = erroreFileSistema(perche);
        return std::nullopt;
    };
    RecordReader r(dati);
    const std::int32_t n = r.i32();
    if (!r.ok())
        return rifiuta("il file è più corto della sua intestazione");
    // Every text takes at least its 2-byte length, and the record 6 bytes more.
    if (n < 0 || qint64(n) * 2 + 6 > r.remaining())
        return rifiuta("il numero di serie dichiarato non corrisponde alla lunghezza del file");
    ContenutoSis c;
    c.testi.reserve(n);
    for (std::int32_t i = 0; i < n; ++i) {
        c.testi.append(r.string16());
        if (!r.ok())
            return rifiuta("il file è troncato");
    }
    c.proprieta.nome = r.string16();
    c.proprieta.descrizione = r.string16();
    c.proprieta.autore = r.string16();
    if (!r.ok())
        return rifiuta("il file è troncato");
    return c;
}

QByteArray scriviKvs(const MatriceRidotta &m)
{
    const int n = m.numerocolonne;
    const int k = m.lunghezza;
    RecordWriter w;
    w.i16(2);
    w.i32(n);
    w.i8(std::uint8_t(k));
    w.i8(m.numeri);
    w.i8(m.lunghezza);
    w.i8(m.garanzia);
    w.i8(m.indovinati);
    w.i32(n);
    w.i16(2);
    w.i32(n + 1);
    w.i32(0);
    w.i32(k + 1);
    w.i32(0);
    QByteArray celle(qsizetype(n + 1) * (k + 1), '\0');
    for (int p = 1; p <= k; ++p)
        for (int s = 1; s <= n; ++s)
            celle[qsizetype(p) * (n + 1) + s] = char(m.sviluppo.dentro(s, p) ? m.sviluppo.at(s, p) : 0);
    w.bytes(celle);
    w.fixedString(m.autore, kLunghezzaAutore);
    return w.data();
}

std::optional<int> lunghezzaKvs(const QByteArray &dati)
{
    if (dati.size() < 7)
        return std::nullopt;
    return int(std::uint8_t(dati[6]));
}

std::optional<MatriceRidotta> leggiKvs(const QByteArray &dati, QString *errore)
{
    const auto rifiuta = [errore](const char *perche) -> std::optional<MatriceRidotta> {
        if (errore)
            *errore = erroreFileSistema(perche);
        return std::nullopt;
    };
    RecordReader r(dati);
    (void)r.i16();
    const std::int32_t n = r.i32();
    const int k = r.u8();
    MatriceRidotta m;
    m.numeri = r.u8();
    m.lunghezza = r.u8();
    m.garanzia = r.u8();
    m.indovinati = r.u8();
    m.numerocolonne = r.i32();
    const int dimensioni = r.i16();
    std::array<std::int32_t, 4> descrittore{};
    for (auto &d : descrittore)
        d = r.i32();
    if (!r.ok())
        return rifiuta("il file è più corto della sua intestazione");
    if (n < 0 || k < 1 || k > 25 || m.numerocolonne != n || m.lunghezza != k || dimensioni != 2)
        return rifiuta("l'intestazione della matrice non è valida");
    // The counts in 64 bits: a column count of 2^31 - 1 must not wrap its "n + 1" to a
    // negative size that the length check below lets through.
    const qint64 colonne = qint64(n) + 1;
    const qint64 posizioni = qint64(k) + 1;
    // The two (count, lower bound) pairs may come in either order.
    const std::array<qint64, 4> letto{descrittore[0], descrittore[1], descrittore[2], descrittore[3]};
    const bool diritto = letto == std::array<qint64, 4>{colonne, 0, posizioni, 0};
    const bool rovescio = letto == std::array<qint64, 4>{posizioni, 0, colonne, 0};
    if (!diritto && !rovescio)
        return rifiuta("le dimensioni della matrice non corrispondono all'intestazione");
    const qint64 celle = colonne * posizioni;
    if (celle + kLunghezzaAutore > r.remaining())
        return rifiuta("il file è più corto della matrice che dichiara");
    const QByteArray corpo = r.bytes(celle);
    m.autore = r.fixedString(kLunghezzaAutore);
    m.sviluppo = MatriceSviluppo(n, k);
    for (int s = 1; s <= n; ++s) {
        std::array<bool, 91> visto{};
        for (int p = 1; p <= k; ++p) {
            const int d = std::uint8_t(corpo[qsizetype(p) * colonne + s]);
            if (d > 90 || (d != 0 && visto[std::size_t(d)]))
                return rifiuta("la matrice contiene numeri non validi");
            if (d != 0)
                visto[std::size_t(d)] = true;
            m.sviluppo.at(s, p) = std::uint8_t(d);
        }
    }
    if (r.remaining() != 0)
        return rifiuta("il file continua oltre la fine della matrice");
    return m;
}

qint64 massimaLunghezzaKvs(QByteArrayView intestazione)
{
    RecordReader r(intestazione.toByteArray());
    (void)r.i16();
    const std::int32_t n = r.i32();
    const int k = r.u8();
    const qint64 fisse = kIntestazioneKvs + kLunghezzaAutore;
    if (!r.ok() || n < 0 || k < 1 || k > 25)
        return fisse;
    return fisse + (qint64(n) + 1) * (k + 1);
}

bool caricaKvs(const QString &percorso, QByteArray *dati, QString *errore)
{
    return SafeFile::loadAtMost(percorso, kIntestazioneKvs, &massimaLunghezzaKvs, dati, errore);
}

QString nomeMatrice(int v, int k, int g, int i)
{
    const auto due = [](int x) { return QStringLiteral("%1").arg(x, 2, 10, QLatin1Char('0')); };
    return due(v) + due(k) + due(g) + due(i) + QStringLiteral(".kvs");
}

QString nomeColonne(int k)
{
    static const char *const nomi[] = {"Numeri Singoli", "Coppie", "Terzine", "Quartine", "Cinquine", "Sestine",
                                       "Settine", "Ottine", "Novine", "Decine", "Undicine", "Dozzine", "Tredicine",
                                       "Quattordicine", "Quindicine", "Sedicine", "Diciassettine", "Diciottine",
                                       "Diciannovine", "Ventine"};
    if (k >= 1 && k <= 20)
        return QString::fromLatin1(nomi[k - 1]);
    if (k >= 21 && k <= 25)
        return QString::number(k) + QStringLiteral(" numeri");
    return {};
}

QString nomeGaranzia(int g)
{
    static const char *const nomi[] = {"estratto", "ambo", "terno", "quaterna", "cinquina",
                                       "sestina", "settina", "ottina", "novina", "decina"};
    return g >= 1 && g <= 10 ? QString::fromLatin1(nomi[g - 1]) : QString();
}

QString descrizioneMatrice(const MatriceRidotta &m)
{
    return QString::number(m.numeri) + QStringLiteral(" numeri in ") + QString::number(m.numerocolonne)
           + QLatin1Char(' ') + nomeColonne(m.lunghezza) + QStringLiteral(" a garanzia di ")
           + nomeGaranzia(m.garanzia) + QStringLiteral(" con ") + QString::number(m.indovinati)
           + QStringLiteral(" numeri indovinati\r\nAutore della matrice: ") + m.autore.trimmed();
}

QString adattaAutore(const QString &testo)
{
    return testo.left(kLunghezzaAutore).leftJustified(kLunghezzaAutore, QLatin1Char(' '));
}

} // namespace FileSistema
