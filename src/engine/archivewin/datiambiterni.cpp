#include "datiambiterni.h"

#include <archives/cl_archivio.h>
#include <core/combinatoria.h>
#include <core/nomi.h>
#include <platform/ansicodec.h>

namespace {

const QString kFineRiga = QStringLiteral("\r\n");

QString dueCifre(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

QString intestazione(const cl_archivio &a, int ruota, const QString &cosa)
{
    const QString titolo = a.gioco() == 0 ? cosa + QStringLiteral(" sulla ruota: ") + Principale::NomeRuota(ruota)
                                          : cosa + QLatin1Char(' ') + Principale::NomeGioco(a.gioco());
    return titolo + kFineRiga + QStringLiteral("Periodo: ") + a.DataLunga(a.iniric) + QStringLiteral("  --> ")
           + a.DataLunga(a.finric) + kFineRiga;
}

int numeri(const cl_archivio &a) { return a.gioco() == 0 ? 90 : a.getNN(); }

} // namespace

namespace DatiAmbiTerni {

QString campo(long long valore) { return QStringLiteral("%1").arg(valore, 4); }

QByteArray testoAmbi(const cl_archivio &a, int ruota, Progress &progresso)
{
    const bool lotto = a.gioco() == 0;
    const int n = numeri(a);
    QString t = intestazione(a, ruota, QStringLiteral("Dati degli ambi"));
    const QString tab = QStringLiteral("\t");
    int conta = 0;
    for (int x = 1; x < n; ++x) {
        if (!lotto)
            (void)progresso.doPercent(1, n, x);
        for (int y = x + 1; y <= n; ++y) {
            if (lotto)
                (void)progresso.doPercent(1, 4005, ++conta);
            const int rit = lotto ? a.amboRit(ruota, x, y) : a.amboRit(x, y, 0);
            const int fre = lotto ? a.amboFre(ruota, x, y) : a.amboFre(x, y, 0);
            const int sto = lotto ? a.amboSto(ruota, x, y) : a.amboSto(x, y, 0);
            t += dueCifre(x) + QLatin1Char('.') + dueCifre(y) + tab + QStringLiteral("rit: ") + tab + campo(rit) + tab
                 + QStringLiteral("fre: ") + tab + campo(fre) + tab + QStringLiteral("sto: ") + tab + campo(sto)
                 + kFineRiga;
        }
    }
    return Ansi::encode(t);
}

QByteArray testoTerni(const cl_archivio &a, int ruota, Progress &progresso)
{
    const bool lotto = a.gioco() == 0;
    const int n = numeri(a);
    QString t = intestazione(a, ruota, QStringLiteral("Dati dei terni"));
    const QString tab = QStringLiteral("\t");
    int conta = 0;
    for (int x = 1; x <= n - 2; ++x) {
        if (!lotto)
            (void)progresso.doPercent(1, n, x);
        for (int y = x + 1; y < n; ++y) {
            for (int z = y + 1; z <= n; ++z) {
                if (lotto && ++conta % 1000 == 0)
                    (void)progresso.doPercent(1, 117480, conta);
                const int id = Principale::IndiceTerni(x, y, z);
                const int rit = lotto ? a.ternoRit(ruota, id) : a.ternoRit(id, 0);
                const int fre = lotto ? a.ternoFre(ruota, id) : a.ternoFre(id, 0);
                t += dueCifre(x) + QLatin1Char('.') + dueCifre(y) + QLatin1Char('.') + dueCifre(z) + tab
                     + QStringLiteral("rit: ") + tab + campo(rit) + tab + QStringLiteral("fre: ") + tab + campo(fre)
                     + kFineRiga;
            }
        }
    }
    return Ansi::encode(t);
}

} // namespace DatiAmbiTerni
