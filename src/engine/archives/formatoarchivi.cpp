#include "formatoarchivi.h"

#include <platform/recordio.h>

#include <cstring>

namespace FormatoArchivi {
namespace {

constexpr int kLotto = 0;
constexpr int kSuperEnalotto = 1;
constexpr int kRuote = 11;
constexpr int kPosizioniLotto = 5;
constexpr int kQuota = 144;

// Columns of the simple games: first column and count.
struct Colonne
{
    int prima = 1;
    int quante = 0;
};

Colonne colonneSemplici(int gioco)
{
    switch (gioco) {
    case 3: return {1, 6};
    case 4: return {1, 5};
    case 5: return {1, 7};
    case 6: return {0, 12};
    case 7: return {1, 5};
    default: return {1, 0};
    }
}

void scriviI16(char *p, std::int16_t v)
{
    const auto u = std::uint16_t(v);
    p[0] = char(u & 0xFF);
    p[1] = char(u >> 8);
}

std::int16_t leggiI16(const char *p)
{
    return std::int16_t(std::uint16_t(std::uint8_t(p[0])) | (std::uint16_t(std::uint8_t(p[1])) << 8));
}

std::int32_t leggiI32(const char *p)
{
    std::uint32_t u = 0;
    for (int i = 3; i >= 0; --i)
        u = (u << 8) | std::uint8_t(p[i]);
    return std::int32_t(u);
}

void scriviI32(char *p, std::int32_t v)
{
    auto u = std::uint32_t(v);
    for (int i = 0; i < 4; ++i) {
        p[i] = char(u & 0xFF);
        u >>= 8;
    }
}

// Dates as little-endian IEEE reals (the platforms we build on are little-endian).
static_assert(sizeof(double) == 8);
void scriviDate(char *p, const std::vector<double> &date, int n)
{
    for (int d = 1; d <= n; ++d) {
        const double v = d < int(date.size()) ? date[std::size_t(d)] : 0.0;
        std::memcpy(p + std::ptrdiff_t(d - 1) * 8, &v, 8);
    }
}

void leggiDate(const char *p, std::vector<double> &date, int n)
{
    date.assign(std::size_t(n) + 1, 0.0);
    for (int d = 1; d <= n; ++d)
        std::memcpy(&date[std::size_t(d)], p + std::ptrdiff_t(d - 1) * 8, 8);
}

void scriviQuota(RecordWriter &w, const Archivi::QuoteConcorso &q)
{
    for (auto v : q.nvincite)
        w.i32(v);
    for (auto v : q.vincite)
        w.currency(v);
    for (auto v : q.nvincitess)
        w.i32(v);
    for (auto v : q.vincitess)
        w.i32(v);
    w.currency(q.montepconc);
    w.currency(q.ripjackpot);
    w.currency(q.montepulter);
}

Archivi::QuoteConcorso leggiQuota(RecordReader &r)
{
    Archivi::QuoteConcorso q;
    for (auto &v : q.nvincite)
        v = r.i32();
    for (auto &v : q.vincite)
        v = r.currency();
    for (auto &v : q.nvincitess)
        v = r.i32();
    for (auto &v : q.vincitess)
        v = r.i32();
    q.montepconc = r.currency();
    q.ripjackpot = r.currency();
    q.montepulter = r.currency();
    return q;
}

// Bytes per draw besides the 8 of the header and revision.
int bytePerEstrazione(int gioco)
{
    if (gioco == kLotto)
        return kRuote * kPosizioniLotto + 8;
    if (gioco == kSuperEnalotto)
        return 8 + 8 + kQuota;
    const Colonne c = colonneSemplici(gioco);
    return c.quante > 0 ? 8 + c.quante : -1;
}

} // namespace

bool haFile(int gioco) { return gioco == kLotto || gioco == kSuperEnalotto || (gioco >= 3 && gioco <= 7); }

int versione(int gioco) { return gioco == kLotto ? 0 : gioco == kSuperEnalotto ? 1 : gioco; }

qint64 dimensione(int gioco, int n)
{
    if (!haFile(gioco))
        return -1;
    return 8 + qint64(bytePerEstrazione(gioco)) * n;
}

Archivi::MatriceEstrazioni matriceVuota(int gioco, int n)
{
    switch (gioco) {
    case kLotto: return Archivi::MatriceEstrazioni(n, kRuote, 1, kPosizioniLotto);
    case kSuperEnalotto: return Archivi::MatriceEstrazioni(n, 0, 1, 8);
    case 2: return Archivi::MatriceEstrazioni(n, 0, 1, 22);
    default: {
        const Colonne c = colonneSemplici(gioco);
        return Archivi::MatriceEstrazioni(n, 0, c.prima, c.prima + c.quante - 1);
    }
    }
}

QByteArray codifica(int gioco, const DatiArchivio &dati)
{
    if (!haFile(gioco))
        return {};
    const int n = std::max(0, dati.estrazioni());
    QByteArray out(dimensione(gioco, n), '\0');
    char *p = out.data();
    scriviI16(p, std::int16_t(versione(gioco)));
    scriviI16(p + 2, std::int16_t(n));
    const auto &m = dati.estratti;

    if (gioco == kLotto) {
        char *num = p + 4;
        for (int pos = 1; pos <= kPosizioniLotto; ++pos) {
            for (int w = 1; w <= kRuote; ++w) {
                char *col = num + std::ptrdiff_t((pos - 1) * kRuote + (w - 1)) * n;
                for (int d = 1; d <= n; ++d)
                    col[d - 1] = char(m.at(d, w, pos));
            }
        }
        scriviDate(p + 4 + std::ptrdiff_t(55) * n, dati.date, n);
        scriviI32(p + 4 + std::ptrdiff_t(63) * n, dati.revisione);
        return out;
    }

    scriviDate(p + 4, dati.date, n);
    const int prima = gioco == kSuperEnalotto ? 1 : colonneSemplici(gioco).prima;
    const int quante = gioco == kSuperEnalotto ? 8 : colonneSemplici(gioco).quante;
    char *num = p + 4 + std::ptrdiff_t(8) * n;
    for (int c = 0; c < quante; ++c) {
        char *col = num + std::ptrdiff_t(c) * n;
        for (int d = 1; d <= n; ++d)
            col[d - 1] = char(m.at(d, prima + c));
    }
    qint64 fine = 4 + qint64(8 + quante) * n;
    if (gioco == kSuperEnalotto) {
        RecordWriter w;
        const Archivi::QuoteConcorso vuota;
        for (int d = 1; d <= n; ++d)
            scriviQuota(w, d < int(dati.quote.size()) ? dati.quote[std::size_t(d)] : vuota);
        std::memcpy(p + fine, w.data().constData(), std::size_t(w.size()));
        fine += w.size();
    }
    scriviI32(p + fine, dati.revisione);
    return out;
}

Esito decodifica(int gioco, const QByteArray &file, DatiArchivio *dati)
{
    if (!haFile(gioco))
        return Esito::GiocoSenzaFile;
    if (file.size() < 4)
        return file.size() >= 2 && leggiI16(file.constData()) != versione(gioco) ? Esito::VersioneErrata
                                                                                : Esito::FileTroncato;
    const char *p = file.constData();
    if (leggiI16(p) != versione(gioco))
        return Esito::VersioneErrata;
    const int n = leggiI16(p + 2);
    if (n <= 0)
        return Esito::ConteggioNonValido;
    const qint64 attesa = dimensione(gioco, n);
    if (file.size() < attesa)
        return Esito::FileTroncato;
    if (file.size() > attesa && gioco != kLotto)
        return Esito::FileTroppoLungo;

    DatiArchivio letti;
    letti.estratti = matriceVuota(gioco, n);
    auto &m = letti.estratti;
    if (gioco == kLotto) {
        const char *num = p + 4;
        for (int pos = 1; pos <= kPosizioniLotto; ++pos) {
            for (int w = 1; w <= kRuote; ++w) {
                const char *col = num + std::ptrdiff_t((pos - 1) * kRuote + (w - 1)) * n;
                for (int d = 1; d <= n; ++d)
                    m.riga(d)[(w - 1) * kPosizioniLotto + (pos - 1)] = std::uint8_t(col[d - 1]);
            }
        }
        leggiDate(p + 4 + std::ptrdiff_t(55) * n, letti.date, n);
        letti.revisione = leggiI32(p + 4 + std::ptrdiff_t(63) * n);
        *dati = std::move(letti);
        return Esito::Ok;
    }

    leggiDate(p + 4, letti.date, n);
    const int quante = gioco == kSuperEnalotto ? 8 : colonneSemplici(gioco).quante;
    const char *num = p + 4 + std::ptrdiff_t(8) * n;
    for (int c = 0; c < quante; ++c) {
        const char *col = num + std::ptrdiff_t(c) * n;
        for (int d = 1; d <= n; ++d)
            m.riga(d)[c] = std::uint8_t(col[d - 1]);
    }
    qint64 fine = 4 + qint64(8 + quante) * n;
    if (gioco == kSuperEnalotto) {
        RecordReader r(file.mid(fine, qint64(kQuota) * n));
        letti.quote.assign(std::size_t(n) + 1, Archivi::QuoteConcorso{});
        for (int d = 1; d <= n; ++d)
            letti.quote[std::size_t(d)] = leggiQuota(r);
        fine += qint64(kQuota) * n;
    }
    letti.revisione = leggiI32(p + fine);
    *dati = std::move(letti);
    return Esito::Ok;
}

} // namespace FormatoArchivi
