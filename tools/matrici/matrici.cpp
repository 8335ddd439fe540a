// Builds the matrix database of the data-folder template with the generator itself: for each
// case of the list below, the numbers 1..v reduced at the guarantee with the record search for
// a budget of seconds, the result checked by a plain count, written as "vvkkggii.kvs". A file
// already there with no more columns is kept, so that a second run can only improve the set.
// Usage: cerulvane_matrici <folder> [seconds per case, default 5]
#include <generator/generazione.h>
#include <systems/filesistema.h>

#include <QDir>
#include <QFile>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Caso { int v, k, g, i; };

// The cases: Lotto and 10eLotto columns of 4, 5 and 10 numbers, SuperEnalotto columns of 6
// (and 8), at the guarantees players ask for. Keep the README of the folder in step.
std::vector<Caso> casi()
{
    std::vector<Caso> c;
    const auto aggiungi = [&c](int k, int g, int i, std::initializer_list<int> pool) {
        for (const int v : pool)
            c.push_back({v, k, g, i});
    };
    aggiungi(4, 2, 2, {8, 10, 12, 16, 20});
    aggiungi(4, 3, 3, {8, 10, 12});
    aggiungi(5, 2, 2, {8, 10, 12, 15, 18, 20, 25, 30});
    aggiungi(5, 2, 3, {10, 12, 15, 18, 20, 25, 30, 40});
    aggiungi(5, 3, 3, {8, 10, 12, 14, 16, 18, 20, 22, 25});
    aggiungi(5, 3, 4, {10, 12, 15});
    aggiungi(5, 4, 4, {8, 10, 12, 14});
    aggiungi(6, 2, 2, {9, 10, 12, 15, 18, 20, 25, 30});
    aggiungi(6, 2, 3, {10, 12, 15, 18, 20, 25, 30, 40});
    aggiungi(6, 3, 3, {8, 10, 12, 14, 16, 18, 20, 21, 22, 25, 30});
    aggiungi(6, 3, 4, {10, 12, 15, 18});
    aggiungi(6, 4, 4, {8, 10, 12, 14, 15});
    aggiungi(8, 3, 3, {12, 16, 20});
    aggiungi(10, 2, 2, {15, 20, 30, 40});
    aggiungi(10, 3, 3, {15, 20});
    return c;
}

long long binomiale(int n, int k)
{
    if (k < 0 || n < k)
        return 0;
    long long r = 1;
    for (int j = 1; j <= k; ++j)
        r = r * (n - k + j) / j;
    return r;
}

// Plain count: every i-subset of 1..v gets a prize of category g from some column.
bool garantita(const MatriceSviluppo &m, const Caso &c)
{
    std::vector<int> t(static_cast<std::size_t>(c.i));
    for (int j = 0; j < c.i; ++j)
        t[std::size_t(j)] = j + 1;
    while (true) {
        bool premiato = false;
        for (int r = 1; r <= m.righe && !premiato; ++r) {
            int comuni = 0;
            for (int s = 1; s <= m.colonne; ++s)
                for (const int p : t)
                    comuni += m.at(r, s) == p ? 1 : 0;
            premiato = binomiale(comuni, c.g) > 0;
        }
        if (!premiato)
            return false;
        int j = c.i - 1;
        while (j >= 0 && t[std::size_t(j)] == c.v - c.i + j + 1)
            --j;
        if (j < 0)
            return true;
        ++t[std::size_t(j)];
        for (int q = j + 1; q < c.i; ++q)
            t[std::size_t(q)] = t[std::size_t(q - 1)] + 1;
    }
}

int colonneEsistenti(const QString &percorso)
{
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const auto m = FileSistema::leggiKvs(f.readAll());
    return m ? m->numerocolonne : 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: cerulvane_matrici <folder> [seconds per case]\n");
        return 2;
    }
    const QString cartella = QString::fromLocal8Bit(argv[1]);
    const double secondi = argc == 3 ? std::atof(argv[2]) : 5.0;
    QDir().mkpath(cartella);
    int errori = 0;
    for (const Caso &c : casi()) {
        generatore::ParametriGenerazione p;
        for (int n = 1; n <= c.v; ++n)
            p.numeri.push_back(n);
        p.lunghezza = c.k;
        p.sorte = c.g;
        p.indovinati = c.i;
        p.riduzione = true;
        p.tuttiINumeri = true;
        p.ottimizzazione = generatore::Ottimizzazione::Primato1;
        p.seme = 1000U * std::uint32_t(c.v) + 100U * std::uint32_t(c.k) + 10U * std::uint32_t(c.g) + std::uint32_t(c.i);
        p.threadRicerca = 4;
        p.secondiRicerca = secondi;
        generatore::Interfaccia ui;
        const auto inizio = std::chrono::steady_clock::now();
        const generatore::EsitoGenerazione e = generatore::Genera(p, nullptr, ui);
        const double trascorsi = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
        const QString nome = FileSistema::nomeMatrice(c.v, c.k, c.g, c.i);
        if (e.colonne.righe == 0 || !garantita(e.colonne, c)) {
            std::fprintf(stderr, "%s: no system keeping the guarantee\n", qPrintable(nome));
            ++errori;
            continue;
        }
        const QString percorso = cartella + QLatin1Char('/') + nome;
        const int prima = colonneEsistenti(percorso);
        std::printf("%s  v=%d k=%d g=%d i=%d  columns %d  bound %.2f  %.1f s%s\n", qPrintable(nome), c.v, c.k, c.g,
                    c.i, e.colonne.righe, generatore::LimiteTeoricoOrtogonale(c.v, c.k, c.g, c.i), trascorsi,
                    prima > 0 && prima <= e.colonne.righe ? "  (kept the file there)" : "");
        std::fflush(stdout);
        if (prima > 0 && prima <= e.colonne.righe)
            continue;
        MatriceRidotta m;
        m.numeri = std::uint8_t(c.v);
        m.lunghezza = std::uint8_t(c.k);
        m.garanzia = std::uint8_t(c.g);
        m.indovinati = std::uint8_t(c.i);
        m.numerocolonne = e.colonne.righe;
        m.sviluppo = e.colonne;
        m.autore = FileSistema::adattaAutore(QStringLiteral("Generatore Cerulvane"));
        QFile f(percorso);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(FileSistema::scriviKvs(m)) < 0) {
            std::fprintf(stderr, "%s: cannot write\n", qPrintable(percorso));
            ++errori;
        }
    }
    return errori == 0 ? 0 : 1;
}
