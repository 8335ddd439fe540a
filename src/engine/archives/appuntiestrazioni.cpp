#include "appuntiestrazioni.h"

#include "linguaarchivi.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QTime>

#include <cmath>

namespace Archivi {

namespace {

// The leading numeric part of a text (digits with an optional sign and decimal point);
// ok false when the text does not begin with a number.
double numeroIniziale(const QString &s, bool *ok)
{
    static const QRegularExpression re(QStringLiteral("^\\s*[-+]?(\\d+(\\.\\d*)?|\\.\\d+)"));
    const auto m = re.match(s);
    *ok = m.hasMatch();
    return *ok ? m.captured(0).trimmed().toDouble() : 0.0;
}

int mese(const QString &parte)
{
    const QLocale it(QLocale::Italian, QLocale::Italy);
    for (int m = 1; m <= 12; ++m) {
        if (parte == it.monthName(m, QLocale::LongFormat).toLower() ||
            parte == it.monthName(m, QLocale::ShortFormat).toLower())
            return m;
    }
    return 0;
}

} // namespace

int annoQuattroCifre(int anno, QDate oggi)
{
    if (anno < 0 || anno >= 100)
        return anno;
    const int a = 2000 + anno;
    return a > oggi.year() ? 1900 + anno : a;
}

bool leggiLottoDaTesto(const QString &t, LottoDaTesto *out, QString *errore, QDate oggi)
{
    const QString s = t.toLower();
    if (s.trimmed().isEmpty()) {
        *errore = QStringLiteral("Gli appunti non contengono dati.");
        return false;
    }
    static const QRegularExpression sep(QStringLiteral("[ ./\\-'|\\r\\n\\t]"));
    const QStringList parti = s.split(sep);
    std::vector<int> numeri;
    for (const QString &p : parti) {
        int v = 0;
        if (const int m = mese(p)) {
            v = m;
        } else {
            bool ok = false;
            const double x = numeroIniziale(p, &ok);
            if (!ok || p.isEmpty())
                continue;
            v = int(std::lround(x));
        }
        numeri.push_back(v);
        if (numeri.size() > 58) {
            *errore = QStringLiteral("L'estrazione copiata contiene un eccessivo numero di numeri.");
            return false;
        }
    }
    if (numeri.size() < 53) {
        *errore = QStringLiteral("Gli appunti non contengono un'estrazione valida.");
        return false;
    }
    const int anno = annoQuattroCifre(numeri[2], oggi);
    const QDate d(anno, numeri[1], numeri[0]);
    if (!d.isValid() || anno > 2100) {
        *errore = QStringLiteral("La data inserita non è valida.");
        return false;
    }
    LottoDaTesto r;
    r.data = d;
    for (std::size_t i = 3; i < numeri.size(); ++i)
        r.caselle[i - 2] = numeri[i];
    *out = r;
    return true;
}

bool leggiWinForLifeDaTesto(const cl_archivio &archivio, const QString &t, EstrazioneNuova *out, QString *errore,
                            QDate oggi)
{
    const QStringList parti = t.trimmed().split(QRegularExpression(QStringLiteral("\\s+")));
    const QString formato = testoModifica("appuntiwfl", "La riga copiata non contiene un'estrazione WinForLife valida "
                                                "(data, ora, dieci numeri e Numerone separati da spazi).");
    if (parti.size() != 13) {
        *errore = formato;
        return false;
    }
    const QStringList dmy = parti[0].split(QRegularExpression(QStringLiteral("[/.\\-]")));
    bool ok1 = false, ok2 = false, ok3 = false;
    QDate d;
    if (dmy.size() == 3) {
        const int g = dmy[0].toInt(&ok1), m = dmy[1].toInt(&ok2);
        int a = dmy[2].toInt(&ok3);
        if (ok3 && dmy[2].size() <= 2)
            a = annoQuattroCifre(a, oggi);
        if (ok1 && ok2 && ok3)
            d = QDate(a, m, g);
    }
    QTime ora = QTime::fromString(parti[1], QStringLiteral("H:mm"));
    if (!ora.isValid())
        ora = QTime::fromString(parti[1], QStringLiteral("H:mm:ss"));
    if (!d.isValid() || !ora.isValid()) {
        *errore = formato;
        return false;
    }
    EstrazioneNuova e;
    e.numeri.assign(12, 0);
    for (int i = 2; i <= 12; ++i) {
        bool ok = false;
        const int n = parti[i].toInt(&ok);
        if (!ok || n < 0 || n > 255) {
            *errore = formato;
            return false;
        }
        e.numeri[std::size_t(i - 1)] = std::uint8_t(n);
    }
    e.data = Vb::fromDate(d) + ora.msecsSinceStartOfDay() / 86400000.0;
    const QString motivo = controllaEstrazione(archivio, e);
    if (!motivo.isEmpty()) {
        *errore = motivo;
        return false;
    }
    *out = e;
    return true;
}

double dataProposta(double riferimento, const QString &giorni)
{
    double d = riferimento + 1.0;
    if (giorni.isEmpty())
        return d;
    for (int i = 0; i < 7; ++i) {
        const int wd = Vb::toDate(d).dayOfWeek() % 7 + 1; // Monday 1..Sunday 7 -> Sunday 1
        if (giorni.contains(QString::number(wd)))
            return d;
        d += 1.0;
    }
    return d;
}

double dataProssima(const cl_archivio &archivio, int dopo)
{
    const int riferimento = dopo > 0 ? dopo : archivio.NumeroEstrazioni;
    const double d = archivio.getData(riferimento);
    if (riferimento < 1 || !Vb::isDateSerial(d))
        return 0.0;
    if (archivio.gioco() != 6)
        return dataProposta(d, archivio.getdays());
    // WinForLife: hourly from 7:00 to 23:00.
    const QDateTime t = Vb::toDateTime(d);
    const int ora = t.time().hour();
    if (ora < 7)
        return Vb::fromDate(t.date()) + 7.0 / 24.0;
    if (ora < 23)
        return Vb::fromDate(t.date()) + (ora + 1) / 24.0;
    return Vb::fromDate(t.date().addDays(1)) + 7.0 / 24.0;
}

} // namespace Archivi
