#include "presenzemultiple.h"

#include <archives/cl_archivio.h>
#include <core/combinatoria.h>
#include <core/nomi.h>
#include <core/testi.h>
#include <stats/tables/statisticheestratti.h>

#include <algorithm>
#include <array>

namespace PresenzeMultiple {

namespace {

// Each item's multiplicity and wheels in the draw being counted, in one word (the
// multiplicity above bit 16, the wheels below), and the items touched.
struct Draw
{
    std::vector<std::uint32_t> segni;
    // At most ten pairs on each of eleven wheels, and one slot written past the last.
    std::array<int, 128> toccati{};
    int quanti = 0;

    explicit Draw(int voci) : segni(std::size_t(voci + 1)) {}
    void segna(int chiave, std::uint32_t bitRuota)
    {
        std::uint32_t &s = segni[std::size_t(chiave)];
        toccati[std::size_t(quanti)] = chiave;
        quanti += s == 0;
        s = (s + (1u << 16)) | bitRuota;
    }
};

QString testoRuote(std::uint16_t ruote)
{
    QStringList t;
    for (int w = 1; w <= 11; ++w)
        if (ruote & (1u << w))
            t << Principale::SiglaRuota(w);
    return t.join(QLatin1Char('.'));
}

} // namespace

Risultato Conta(const cl_archivio &a, Tipo tipo, int offset, Progress &progresso)
{
    Risultato r;
    r.tipo = tipo;
    std::array<bool, 256> scelti{};
    for (int n = 1; n <= 90; ++n)
        scelti[std::size_t(n)] = a.getNumero(n);
    std::vector<int> ruoteScelte;
    for (int w = 1; w <= 11; ++w)
        if (a.getRuotaSel(w))
            ruoteScelte.push_back(w);
    r.ruote = a.StringaRuoteSel();
    r.quanteRuote = a.contaRuoteSel(false);
    r.estremi = a.stringaEstremi(0, 0, true);

    const bool coppie = tipo == Tipo::Coppie;
    const int voci = coppie ? 4005 : 90;
    // Per item and multiplicity while counting: draws are kept as ordinals of the active
    // draws and turned into archive draws at the end.
    // An item's wheels lie apart, so that its figures fill one aligned 16 bytes.
    struct alignas(16) Stato
    {
        std::int32_t presenze = 0;
        std::int32_t ultima = 0;
        std::int32_t storico = 0;
        std::int32_t ordinaleStorico = 0;
    };
    // One block per multiplicity, made when first met: the presences of multiplicity 1, by
    // far the most, lie together, and the high multiplicities rarely need a block at all.
    const std::size_t righe = std::size_t(voci + 1);
    std::array<std::vector<Stato>, 12> stato;
    std::array<std::vector<std::uint16_t>, 12> ruoteStato;
    std::array<Stato *, 12> blocchi{};
    std::array<std::uint16_t *, 12> ruoteBlocchi{};
    std::vector<std::int32_t> estrazioni(1, 0);
    estrazioni.reserve(std::size_t(std::max(a.finric - a.iniric + 2, 1)));
    Draw d(voci);
    // For pairs: each number, or 0 when it is not selected, and the IndiceAmbo of two selected
    // numbers, 0 for a number with itself.
    std::array<std::uint8_t, 256> ridotto{};
    std::vector<std::uint16_t> ambi;
    if (coppie) {
        for (int n = 1; n <= 90; ++n)
            ridotto[std::size_t(n)] = scelti[std::size_t(n)] ? std::uint8_t(n) : 0;
        ambi.assign(91 * 91, 0);
        for (int x = 1; x <= 90; ++x)
            for (int y = 1; y <= 90; ++y)
                if (x != y)
                    ambi[std::size_t(x * 91 + y)] = std::uint16_t(Principale::IndiceAmbo(x, y));
    }
    const Archivi::MatriceEstrazioni &m = a.matriceEstr();
    const int ini = a.iniric;
    const int fin = a.finric;
    int conta = 0;
    for (int i = ini; i <= fin; ++i) {
        if (i > ini && i % 100 == 0)
            progresso.doPercent(ini, fin, i);
        if (!a.getEstrProc(i))
            continue;
        ++conta;
        estrazioni.push_back(i);
        const std::uint8_t *riga = m.riga(i);
        for (int w : ruoteScelte) {
            const std::uint8_t *x = riga + (w - 1) * 5;
            const std::uint32_t bit = 1u << w;
            if (!coppie) {
                for (int p = 0; p < 5 && x[p] != 0; ++p)
                    if (scelti[x[p]])
                        d.segna(x[p], bit);
                continue;
            }
            const std::size_t y[5] = {ridotto[x[0]], ridotto[x[1]], ridotto[x[2]], ridotto[x[3]], ridotto[x[4]]};
            if (y[0] && y[1] && y[2] && y[3] && y[4]) {
                // Five selected numbers, the common case: the ten pairs straight.
                for (int p = 0; p < 4; ++p) {
                    const std::uint16_t *ambiP = ambi.data() + y[p] * 91;
                    for (int q = p + 1; q < 5; ++q)
                        if (const int chiave = ambiP[y[q]])
                            d.segna(chiave, bit);
                }
                continue;
            }
            for (int p = 0; p < 4 && x[p] != 0; ++p) {
                if (y[p] == 0)
                    continue;
                const std::uint16_t *ambiP = ambi.data() + y[p] * 91;
                for (int q = p + 1; q < 5; ++q)
                    if (const int chiave = ambiP[y[q]])
                        d.segna(chiave, bit);
            }
        }
        std::uint32_t *const segni = d.segni.data();
        const int quanti = d.quanti;
        for (int t = 0; t < quanti; ++t) {
            const int chiave = d.toccati[std::size_t(t)];
            std::uint32_t &segno = segni[std::size_t(chiave)];
            const int k = int(segno >> 16);
            if (!blocchi[std::size_t(k)]) {
                stato[std::size_t(k)].resize(righe);
                ruoteStato[std::size_t(k)].resize(righe);
                blocchi[std::size_t(k)] = stato[std::size_t(k)].data();
                ruoteBlocchi[std::size_t(k)] = ruoteStato[std::size_t(k)].data();
            }
            Stato &v = blocchi[std::size_t(k)][std::size_t(chiave)];
            ++v.presenze;
            const std::int32_t ritardo = conta - v.ultima;
            v.ultima = conta;
            if (v.storico < ritardo + offset) {
                v.storico = ritardo + offset;
                v.ordinaleStorico = conta;
            }
            ruoteBlocchi[std::size_t(k)][std::size_t(chiave)] = std::uint16_t(segno);
            segno = 0;
        }
        d.quanti = 0;
    }
    r.attive = conta;
    // The highest multiplicity met is the last that needed a block.
    for (int k = 1; k <= 11; ++k)
        if (blocchi[std::size_t(k)])
            r.massimo = k;

    for (int x = 1; x <= 90; ++x) {
        if (!scelti[std::size_t(x)])
            continue;
        if (!coppie) {
            r.primo.push_back(x);
            r.secondo.push_back(0);
            r.chiavi.push_back(x);
            continue;
        }
        for (int y = x + 1; y <= 90; ++y)
            if (scelti[std::size_t(y)]) {
                r.primo.push_back(x);
                r.secondo.push_back(y);
                r.chiavi.push_back(Principale::IndiceAmbo(x, y));
            }
    }
    r.voci.resize(r.chiavi.size() * 12);
    for (std::size_t i = 0; i < r.chiavi.size(); ++i)
        for (int k = 1; k <= 11; ++k) {
            const std::vector<Stato> &blocco = stato[std::size_t(k)];
            const bool vuoto = blocco.empty();
            const Stato t = vuoto ? Stato{} : blocco[std::size_t(r.chiavi[i])];
            Voce &v = r.voci[i * 12 + std::size_t(k)];
            v.presenze = t.presenze;
            v.ritardo = conta - t.ultima;
            v.storico = std::max(t.storico, v.ritardo + offset);
            v.ruote = vuoto ? 0 : ruoteStato[std::size_t(k)][std::size_t(r.chiavi[i])];
            v.estrazioneUltima = estrazioni[std::size_t(t.ultima)];
            v.estrazioneStorico = estrazioni[std::size_t(t.ordinaleStorico)];
        }
    return r;
}

QString NomeVista(int vista)
{
    static const char *const nomi[kViste] = {"Presenze", "Ritardi", "Storici", "Rit/Sto", "Ultime Ruo.", "Data Ult.", "Data Sto."};
    return vista >= 0 && vista < kViste ? QString::fromLatin1(nomi[vista]) : QString();
}

QString TitoloVista(int vista)
{
    static const char *const titoli[kViste] = {"Presenze per Ripetizione", "Ritardi per Ripetizione", "Storici per Ripetizione",
                                               "Rapporto Ritardi / Storici", "Ruote di ultima presenza",
                                               "Data Ultima Ripetizione", "Data Storico"};
    return vista >= 0 && vista < kViste ? QString::fromLatin1(titoli[vista]) : QString();
}

QString TitoloColonna(int k)
{
    return QString::number(k) + QStringLiteral(" Ruot") + (k == 1 ? QStringLiteral("a") : QStringLiteral("e"));
}

QString Elemento(const Risultato &r, int riga)
{
    if (r.tipo == Tipo::Estratti)
        return QString::number(r.primo[std::size_t(riga)]);
    return Principale::StringaVettore({double(r.primo[std::size_t(riga)]), double(r.secondo[std::size_t(riga)])});
}

QString Cella(const cl_archivio &a, const Risultato &r, int riga, int k, int vista)
{
    const Voce &v = r.at(riga, k);
    const bool c = v.presenze > 0;
    const QString vuoto = r.tipo == Tipo::Coppie ? QStringLiteral("-") : QString();
    switch (vista) {
    case Presenze: return QString::number(v.presenze);
    case Ritardi: return QString::number(v.ritardo);
    case Storici: return c ? QString::number(v.storico) : QStringLiteral("(%1)").arg(v.storico);
    case RitSto: return c && v.storico != 0 ? TabelleEstratti::Decimali(double(v.ritardo) / v.storico, 2) : QStringLiteral("-");
    case UltimeRuote: return c ? testoRuote(v.ruote) : vuoto;
    case DataUltima: return c ? a.StrData(v.estrazioneUltima) : vuoto;
    case DataStorico: return c ? a.StrData(v.estrazioneStorico) : vuoto;
    default: return QString();
    }
}

QString Intestazione(const Risultato &r, int vista)
{
    return TitoloVista(vista) + QLatin1Char(' ') + (r.tipo == Tipo::Coppie ? QStringLiteral("Coppie") : QStringLiteral("Estratti"))
        + QStringLiteral("\r\nRuote:  ") + r.ruote + QStringLiteral("   [ ") + QString::number(r.quanteRuote)
        + QStringLiteral(" ruot") + (r.quanteRuote > 1 ? QStringLiteral("e") : QStringLiteral("a")) + QStringLiteral(" ]\r\n")
        + r.estremi;
}

} // namespace PresenzeMultiple
