#include "monitorsistema.h"

#include <platform/vbnumerics.h>

#include <QFile>
#include <QHash>
#include <QList>
#include <QLocale>

#include <algorithm>

namespace modSystemMonitorSupport {
namespace {

QByteArray leggiFile(const char *percorso)
{
    // The /proc files report a size of 0: read them to the end.
    QFile f(QString::fromLatin1(percorso));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

float percentoUso(std::int64_t libera, std::int64_t totale)
{
    if (totale <= 0)
        return 0;
    return float((1.0 - double(libera) / double(totale)) * 100.0);
}

} // namespace

bool LeggiMemoria(InfoMemoria &info, const QByteArray &meminfo)
{
    // key -> bytes; values are in kB ("kB" means 1024 bytes in this file).
    QHash<QByteArray, std::int64_t> v;
    for (const QByteArray &riga : meminfo.split('\n')) {
        const int dp = riga.indexOf(':');
        if (dp <= 0)
            continue;
        const QList<QByteArray> parti = riga.mid(dp + 1).simplified().split(' ');
        bool ok = false;
        const std::int64_t n = parti.value(0).toLongLong(&ok);
        if (!ok || n < 0)
            continue;
        const bool kb = parti.size() > 1 && parti.at(1).compare("kB", Qt::CaseInsensitive) == 0;
        v.insert(riga.left(dp).trimmed(), kb ? n * 1024 : n);
    }
    if (!v.contains("MemTotal"))
        return false;
    InfoMemoria r;
    r.totaleFisica = v.value("MemTotal");
    r.liberaFisica = v.contains("MemAvailable")
        ? v.value("MemAvailable")
        : v.value("MemFree") + v.value("Buffers") + v.value("Cached");
    r.liberaFisica = std::clamp<std::int64_t>(r.liberaFisica, 0, r.totaleFisica);
    r.usoFisica = percentoUso(r.liberaFisica, r.totaleFisica);
    r.caricoMemoria = r.usoFisica;
    r.totalePaging = v.value("SwapTotal");
    r.liberaPaging = std::clamp<std::int64_t>(v.value("SwapFree"), 0, r.totalePaging);
    r.usoPaging = percentoUso(r.liberaPaging, r.totalePaging);
    r.totaleVirtuale = r.totaleFisica + r.totalePaging;
    r.liberaVirtuale = r.liberaFisica + r.liberaPaging;
    r.usoVirtuale = percentoUso(r.liberaVirtuale, r.totaleVirtuale);
    info = r;
    return true;
}

bool LeggiMemoria(InfoMemoria &info) { return LeggiMemoria(info, leggiFile("/proc/meminfo")); }

std::optional<CampioneCpu> LeggiCampione(const QByteArray &stat)
{
    CampioneCpu c;
    bool trovata = false;
    for (const QByteArray &riga : stat.split('\n')) {
        if (!riga.startsWith("cpu"))
            continue;
        const QList<QByteArray> parti = riga.simplified().split(' ');
        if (parti.at(0) == "cpu") {
            // user nice system idle iowait irq softirq steal [guest guest_nice]: guest time is
            // already counted in user and nice.
            if (parti.size() < 5)
                return std::nullopt;
            std::int64_t campi[8] = {};
            const int n = std::min<int>(int(parti.size()) - 1, 8);
            for (int i = 0; i < n; ++i) {
                bool ok = false;
                campi[i] = parti.at(i + 1).toLongLong(&ok);
                if (!ok || campi[i] < 0)
                    return std::nullopt;
            }
            c.inattivo = campi[3] + campi[4];
            for (std::int64_t x : campi)
                c.totale += x;
            trovata = true;
        } else {
            ++c.processori;
        }
    }
    if (!trovata || c.processori == 0)
        return std::nullopt;
    return c;
}

float CaricoCpu(StatoCpu &stato, const std::optional<CampioneCpu> &campione)
{
    if (!campione)
        return -1;
    const int n = campione->processori;
    const std::int64_t dInattivo = std::max<std::int64_t>(0, campione->inattivo - stato.inattivoPrecedente);
    // Elapsed time measured on one processor, as a system clock would give it.
    const double dSistema = double(campione->totale - stato.totalePrecedente) / n;
    if (dSistema <= 0)
        return stato.ultimoCarico;
    const double r = Vb::Round(double(dInattivo) / dSistema, 4);
    double carico = Vb::roundHalfEven(Vb::Round(100.0 - (100.0 * r) / n + 0.5, 4));
    carico = std::clamp(carico, 0.0, 100.0);
    stato.inattivoPrecedente = campione->inattivo;
    stato.totalePrecedente = campione->totale;
    stato.ultimoCarico = float(carico);
    return stato.ultimoCarico;
}

float CaricoCpu()
{
    static StatoCpu stato;
    return CaricoCpu(stato, LeggiCampione(leggiFile("/proc/stat")));
}

QString TestoMb(std::int64_t byte)
{
    return QLocale(QLocale::Italian).toString(double(byte) / 1048576.0, 'f', 0) + QStringLiteral(" Mb");
}

QString TestoPercento(double valore)
{
    return QLocale(QLocale::Italian).toString(valore, 'f', 2) + QStringLiteral(" %");
}

} // namespace modSystemMonitorSupport
