#include "principale.h"

#include "impostazioni.h"
#include "nomi.h"

#include <platform/vbnumerics.h>

#include <archives/cl_archivio.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Principale {
namespace {

struct Stato
{
    QString cartellaDati;
    std::array<bool, kGiochi> giochiAttivi{true, true, true, true, true, true, true, true};
    std::array<cl_archivio *, kGiochi> archivi{};
    std::array<cl_tabelle *, 5> tabelle{};
    int ritStorico = 0;
    int fasiLuna = 0;
    bool errorePendente = false;
};

// Never destroyed: objects with static lifetime (test fixtures, caches) may still reach the
// program-wide state while the program ends.
Stato &stato()
{
    static Stato *s = new Stato;
    return *s;
}

constexpr std::array<int, 5> kDimensioniTabelle = {90, 40, 50, 20, 55};

int indiceTabelle(int numeri)
{
    for (int i = 0; i < int(kDimensioniTabelle.size()); ++i) {
        if (kDimensioniTabelle[i] == numeri)
            return i;
    }
    return -1;
}

} // namespace

QString CartellaDati() { return stato().cartellaDati; }

void ImpostaCartellaDati(const QString &folder)
{
    QString f = QDir::fromNativeSeparators(folder);
    if (!f.isEmpty() && !f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    stato().cartellaDati = f;
}

const std::array<bool, kGiochi> &GiochiAttivi() { return stato().giochiAttivi; }

void ImpostaGiocoAttivo(int gioco, bool attivo)
{
    if (gioco >= 0 && gioco < kGiochi)
        stato().giochiAttivi[gioco] = attivo;
}

void LeggiGiochiAttivi()
{
    bool qualcuno = false;
    for (int g = 0; g < kGiochi; ++g) {
        const QString v = LeggiIni(QStringLiteral("GiochiAttivi"), SiglaGioco(g), QStringLiteral("1"));
        const bool attivo = Vb::Val(v) > 0;
        stato().giochiAttivi[g] = attivo;
        qualcuno = qualcuno || attivo;
    }
    if (!qualcuno)
        stato().giochiAttivi[0] = true;
}

cl_archivio *ArchivioGioco(int gioco)
{
    return (gioco >= 0 && gioco < kGiochi) ? stato().archivi[gioco] : nullptr;
}

void ImpostaArchivio(int gioco, cl_archivio *archivio)
{
    if (gioco >= 0 && gioco < kGiochi)
        stato().archivi[gioco] = archivio;
}

cl_tabelle *TabelleDaNumeri(int numeri)
{
    const int i = indiceTabelle(numeri);
    return i < 0 ? nullptr : stato().tabelle[i];
}

void ImpostaTabelle(int numeri, cl_tabelle *tabelle)
{
    const int i = indiceTabelle(numeri);
    if (i >= 0)
        stato().tabelle[i] = tabelle;
}

int RitStorico() { return stato().ritStorico; }
void ImpostaRitStorico(int valore) { stato().ritStorico = valore; }
int FasiLuna() { return stato().fasiLuna; }
void ImpostaFasiLuna(int valore) { stato().fasiLuna = valore; }

QString VersioneProgramma()
{
    return QStringLiteral("%1.%2.%3")
        .arg(CERULVANE_VERSION_MAJOR)
        .arg(CERULVANE_VERSION_MINOR)
        .arg(CERULVANE_VERSION_PATCH);
}

QString TitoloProgramma()
{
    return QStringLiteral("Cerulvane %1.%2 rev.%3")
        .arg(CERULVANE_VERSION_MAJOR)
        .arg(CERULVANE_VERSION_MINOR)
        .arg(CERULVANE_VERSION_PATCH);
}

bool EsisteFile(const QString &percorso, bool cartella)
{
    if (percorso.isEmpty())
        return false;
    const QFileInfo fi(percorso);
    if (!fi.exists())
        return false;
    return cartella || !fi.isDir();
}

QDateTime SoloData(const QDateTime &momento) { return QDateTime(momento.date(), QTime(0, 0)); }

int PassoAvanzamento(int iniric, int finric)
{
    const int passo = int(Vb::roundHalfEven(double(finric - iniric) / 80.0));
    return passo <= 0 ? 1 : passo;
}

int PassoAvanzamento(int gioco)
{
    const cl_archivio *a = ArchivioGioco(gioco);
    return a ? PassoAvanzamento(a->iniric, a->finric) : 1;
}

bool ErrorePendente()
{
    const bool e = stato().errorePendente;
    stato().errorePendente = false;
    return e;
}

void SegnalaErrore() { stato().errorePendente = true; }

} // namespace Principale
