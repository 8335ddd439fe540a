#include "statistichearchivio.h"

#include "cl_archivio.h"

#include <core/combinatoria.h>
#include <core/principale.h>
#include <core/vicini.h>

namespace Principale {

std::vector<RigaFrequenze> TabellaFrequenze(const QList<int> &ruote, int gioco, bool soloPrincipali)
{
    const cl_archivio *a = ArchivioGioco(gioco);
    if (!a)
        return {};
    const int nn = a->getNN();
    const int ne = a->getNE();
    const int nb = a->getNB();
    std::vector<RigaFrequenze> t(std::size_t(nn) + 1, RigaFrequenze{});
    int n = 0;
    auto conta = [&](int x) {
        if (x < 1 || x > nn)
            return;
        auto &r = t[std::size_t(x)];
        const int gap = n - r[1];
        if (gap > r[2])
            r[2] = gap;
        r[1] = n + 1;
        ++r[3];
    };
    for (int e = std::max(1, a->iniric); e <= std::min(a->finric, a->NumeroEstrazioni); ++e) {
        if (!a->getEstrProc(e))
            continue;
        if (gioco == 0) {
            for (int w = 1; w <= 11; ++w) {
                if (w >= ruote.size() || ruote[w] == 0)
                    continue;
                for (int p = 1; p <= 5; ++p)
                    conta(a->getEstratto(e, w, p));
            }
        } else {
            const int k = ne + (soloPrincipali ? 0 : nb);
            for (int p = 1; p <= k; ++p)
                conta(a->getEstratto(e, p));
        }
        ++n;
    }
    for (int x = 1; x <= nn; ++x) {
        auto &r = t[std::size_t(x)];
        r[1] = r[3] > 0 ? n - r[1] : 0;
    }
    return t;
}

int RitardoSortita(int gioco, int N, int p)
{
    const cl_archivio *a = ArchivioGioco(gioco);
    if (!a || gioco == 0 || N < 1 || N > a->NumeroEstrazioni)
        return 0;
    const int x = a->getEstratto(N, p);
    if (x <= 0)
        return 0;
    // A draw holds the number as PosizioneEst reads it: the SuperEnalotto's Jolly and
    // SuperStar, the EuroJackpot's Euro numbers and the 10eLotto's gold numbers are drawings
    // of their own (the WinForLife's Numerone counts).
    for (int e = N - 1; e >= 1; --e) {
        if (a->PosizioneEst(e, x) > 0)
            return N - e - 1;
    }
    return 0;
}

std::int32_t CalcolaSerie(int tipo, int inizio, int fine, const QList<QList<int>> &formazioni,
                          const QList<int> &ruote, int sorte, int gioco, bool bonus)
{
    const cl_archivio *a = ArchivioGioco(gioco);
    if (!a)
        return -1;
    const bool lotto = gioco == 0;
    int u = 0;
    for (const auto &f : formazioni)
        u = std::max(u, int(f.size()) - 1);
    // A range outside the archive or running backwards is a parameter error, not an empty scan.
    if (u <= 0 || sorte < 1 || sorte > 11 || inizio < 1 || fine < inizio || fine > a->NumeroEstrazioni)
        return -2;

    const int nn = a->getNN();
    std::vector<std::vector<bool>> insiemi;
    for (const auto &f : formazioni) {
        std::vector<bool> s(std::size_t(nn) + 2, false);
        int c = 0;
        for (int i = 1; i < f.size(); ++i) {
            const int v = f[i];
            if (v >= 1 && v <= nn && !s[std::size_t(v)]) {
                s[std::size_t(v)] = true;
                ++c;
            }
        }
        if (c < sorte && (c == 0 || sorte < 6 || !lotto))
            return -2;
        insiemi.push_back(std::move(s));
    }

    std::array<bool, 12> scelte{};
    for (int r : ruote) {
        if (r >= 1 && r <= 10)
            scelte[std::size_t(r)] = true;
        else if (r == 11)
            std::fill(scelte.begin() + 1, scelte.begin() + 11, true);
        else if (r == 12)
            scelte[11] = true;
    }

    const TipoSerie kind = TipoSerie(tipo);
    std::int32_t ritardo = 0, massimo = 0, chiusura = 0, prima = 0, ultima = 0, frequenza = 0;
    // One active draw: whether it counts (for the Lotto a selected wheel was drawn) and
    // whether a formation scores; the winning combinations go to frequenza.
    auto esito = [&](int e, bool &conta, bool &vinta) {
        if (lotto) {
            for (int w = 1; w <= 11; ++w) {
                if (!scelte[std::size_t(w)] || a->getEstratto(e, w, 1) <= 0)
                    continue;
                conta = true;
                std::array<int, 5> num{};
                for (int p = 1; p <= 5; ++p)
                    num[std::size_t(p - 1)] = a->getEstratto(e, w, p);
                for (const auto &s : insiemi) {
                    auto dentro = [&](int x) { return x >= 1 && x <= nn && s[std::size_t(x)]; };
                    std::int32_t quanto = 0;
                    if (sorte <= 5) {
                        int h = 0;
                        for (int x : num)
                            h += dentro(x) ? 1 : 0;
                        if (h >= sorte)
                            quanto = std::int32_t(Combinazioni(h, sorte));
                    } else if (sorte <= 10) {
                        quanto = dentro(num[std::size_t(sorte - 6)]) ? 1 : 0;
                    } else {
                        for (int x : num) {
                            if (!dentro(x))
                                continue;
                            for (int y : num) {
                                if (y == x || dentro(y))
                                    continue;
                                const int vicini[2] = {VicinoSotto(y), VicinoSopra(y)};
                                for (int v : vicini)
                                    quanto += (dentro(v) && v != x) ? 1 : 0;
                            }
                        }
                    }
                    if (quanto > 0) {
                        vinta = true;
                        frequenza += quanto;
                    }
                }
                if (vinta && kind != TipoSerie::Frequenza)
                    break;
            }
        } else {
            if (a->getEstratto(e, 1) > 0) {
                conta = true;
                const int k = a->getNE() + (bonus ? a->getNB() : 0);
                for (const auto &s : insiemi) {
                    int h = 0;
                    for (int p = 1; p <= k; ++p) {
                        const int x = a->getEstratto(e, p);
                        h += (x >= 1 && x <= nn && s[std::size_t(x)]) ? 1 : 0;
                    }
                    if (h == sorte) {
                        vinta = true;
                        ++frequenza;
                    }
                }
            }
        }
    };
    // The current delay alone: from the last draw back to the latest hit.
    if (kind == TipoSerie::Ritardo) {
        for (int e = fine; e >= inizio; --e) {
            if (!a->getEstrProc(e))
                continue;
            bool conta = false, vinta = false;
            esito(e, conta, vinta);
            if (vinta)
                break;
            ritardo += conta ? 1 : 0;
        }
        return ritardo;
    }
    for (int e = inizio; e <= fine; ++e) {
        if (!a->getEstrProc(e))
            continue;
        bool conta = false;
        bool vinta = false;
        esito(e, conta, vinta);
        if (vinta) {
            if (kind == TipoSerie::Prima)
                return e;
            if (prima == 0)
                prima = e;
            ultima = e;
            if (ritardo > massimo) {
                massimo = ritardo;
                chiusura = e;
            }
            ritardo = 0;
        } else if (conta) {
            ++ritardo;
        }
    }
    switch (kind) {
    case TipoSerie::Ritardo: return ritardo;
    case TipoSerie::Storico: return massimo + RitStorico();
    case TipoSerie::Frequenza: return frequenza;
    case TipoSerie::EstrazioneStorico: return chiusura;
    case TipoSerie::Prima: return 0;
    case TipoSerie::Ultima: return ultima;
    }
    return -2;
}

} // namespace Principale
