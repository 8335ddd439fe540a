#include "verificaarchivi.h"

#include <archives/cl_archivio.h>
#include <archives/formatoarchivi.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <platform/vbnumerics.h>

#include <QDateTime>
#include <QLocale>
#include <QtEndian>

#include <array>
#include <cmath>
#include <map>

namespace {

const QString kFineReport = QStringLiteral("\r\n");

QString dataBreve(double serial)
{
    const QDateTime t = Vb::toDateTime(serial);
    QString s = t.date().toString(QStringLiteral("dd.MM.yyyy"));
    if (t.time() != QTime(0, 0))
        s += t.time().toString(QStringLiteral(" hh:mm"));
    return s;
}

QString dataLunga(double serial)
{
    const QDate d = Vb::toDateTime(serial).date();
    return QLocale(QLocale::Italian).dayName(d.dayOfWeek(), QLocale::LongFormat) + QLatin1Char(' ')
           + d.toString(QStringLiteral("dd.MM.yyyy"));
}

// Sunday 1 .. Saturday 7.
int giornoSettimana(double serial) { return Vb::toDateTime(serial).date().dayOfWeek() % 7 + 1; }

// The game whose file begins with this version word; -1 for none.
int giocoDelFile(const QByteArray &file)
{
    if (file.size() < 2)
        return -1;
    const int versione = qFromLittleEndian<qint16>(file.constData());
    for (int g = 0; g <= 7; ++g)
        if (FormatoArchivi::haFile(g) && FormatoArchivi::versione(g) == versione)
            return g;
    return -1;
}

QString nonValido(int e, int n)
{
    return QStringLiteral("estr. ") + QString::number(e) + QStringLiteral(" numero non valido: ") + QString::number(n)
           + kFineReport;
}

// The first pass over the Lotto draws: invalid numbers and missing draws; counts per wheel.
int passaLotto(const FormatoArchivi::DatiArchivio &d, QString &righe, std::array<int, 12> &perRuota,
               Progress &progresso)
{
    const int n = d.estrazioni();
    std::array<bool, 12> iniziata{};
    int totale = 0;
    for (int e = 1; e <= n; ++e) {
        if (e % 200 == 0)
            (void)progresso.doPercent(1, n, e);
        bool presente = false;
        for (int w = 1; w <= 11; ++w) {
            std::array<int, 6> x{};
            bool qualcuno = false;
            for (int p = 1; p <= 5; ++p) {
                x[std::size_t(p)] = d.estratti.at(e, w, p);
                qualcuno = qualcuno || x[std::size_t(p)] != 0;
            }
            if (x[1] != 0) {
                presente = true;
                ++perRuota[std::size_t(w)];
            }
            if (!iniziata[std::size_t(w)] || qualcuno) {
                for (int p = 1; p <= 5; ++p) {
                    const int vicino = x[std::size_t(p == 5 ? 1 : p + 1)];
                    if (x[std::size_t(p)] > 90 || (x[std::size_t(p)] == 0 && vicino != 0))
                        righe += nonValido(e, x[std::size_t(p)]);
                }
                iniziata[std::size_t(w)] = iniziata[std::size_t(w)] || x[1] != 0;
            } else {
                righe += QStringLiteral("Ruota ") + Principale::SiglaRuota(w) + QStringLiteral(" estr. ")
                         + QString::number(e) + QStringLiteral(" del ")
                         + Vb::toDateTime(d.date[std::size_t(e)]).date().toString(QStringLiteral("dd.MM.yyyy"))
                         + QStringLiteral(" estrazione mancante") + kFineReport;
            }
        }
        if (presente)
            ++totale;
    }
    return totale;
}

void passaAltri(const FormatoArchivi::DatiArchivio &d, const cl_archivio &a, QString &righe, Progress &progresso)
{
    const int n = d.estrazioni();
    const int k = a.gioco() == 1 ? 6 : a.getNE() + a.getNB() + a.getNX();
    for (int e = 1; e <= n; ++e) {
        if (e % 200 == 0)
            (void)progresso.doPercent(1, n, e);
        for (int p = 1; p <= k && p <= d.estratti.ultimaPosizione(); ++p)
            if (const int x = d.estratti.at(e, p); x > a.getNN())
                righe += nonValido(e, x);
    }
}

QString destra(const QString &t, int larghezza) { return t.rightJustified(larghezza, QLatin1Char(' ')); }

} // namespace

namespace VerificaArchivi {

Analisi analizza(const QByteArray &file, const QString &percorso, Progress &progresso)
{
    Analisi r;
    r.gioco = giocoDelFile(file);
    const cl_archivio *a = r.gioco >= 0 ? Principale::ArchivioGioco(r.gioco) : nullptr;
    FormatoArchivi::DatiArchivio d;
    const auto esito = a ? FormatoArchivi::decodifica(r.gioco, file, &d) : FormatoArchivi::Esito::GiocoSenzaFile;
    if (esito != FormatoArchivi::Esito::Ok && esito != FormatoArchivi::Esito::FileTroppoLungo)
        return r;
    r.ok = true;
    const int n = d.estrazioni();
    QString righe;
    std::array<int, 12> perRuota{};
    const int totale = r.gioco == 0 ? passaLotto(d, righe, perRuota, progresso) : n;
    if (r.gioco != 0)
        passaAltri(d, *a, righe, progresso);
    bool ordinate = true;
    std::array<int, 8> perGiorno{};
    for (int e = 1; e <= n; ++e) {
        if (e % 200 == 0)
            (void)progresso.doPercent(1, std::max(totale, 1), e);
        if (e > 1 && d.date[std::size_t(e)] <= d.date[std::size_t(e - 1)]) {
            ordinate = false;
            righe += QStringLiteral("Consecutività estrazioni non rispettata. Estrazioni ") + QString::number(e - 1)
                     + QStringLiteral("  (") + dataBreve(d.date[std::size_t(e - 1)]) + QStringLiteral(") e ")
                     + QString::number(e) + QStringLiteral("  (") + dataBreve(d.date[std::size_t(e)])
                     + QStringLiteral(")") + kFineReport;
        }
        ++perGiorno[std::size_t(giornoSettimana(d.date[std::size_t(e)]))];
    }
    QString &t = r.testo;
    t = QStringLiteral("File: ") + percorso + kFineReport + kFineReport;
    t += QStringLiteral("Numero estrazioni totali: ") + QString::number(totale) + kFineReport + kFineReport + kFineReport;
    t += QStringLiteral("Prima estrazione:  ") + dataLunga(d.date[1]) + kFineReport;
    t += QStringLiteral("Ultima estrazione: ") + dataLunga(d.date[std::size_t(n)]) + kFineReport;
    t += righe + kFineReport;
    if (r.gioco == 0) {
        t += kFineReport + QStringLiteral("Numero estrazioni rilevate suddivise per ruota:") + kFineReport + kFineReport;
        for (int w = 1; w <= 11; ++w)
            t += destra(Principale::NomeRuota(w), 10) + QLatin1Char('\t')
                 + destra(QString::number(perRuota[std::size_t(w)]), 6) + kFineReport;
    }
    t += kFineReport + (ordinate ? QStringLiteral("Consecutività estrazioni rispettata")
                           : QStringLiteral("Consecutività estrazioni non rispettata."))
         + kFineReport;
    t += kFineReport + kFineReport + QStringLiteral("Numero estrazioni rilevate suddivise per giorno della settimana:") + kFineReport + kFineReport;
    const QLocale it(QLocale::Italian);
    for (int g = 1; g <= 7; ++g)
        t += destra(it.dayName(g == 1 ? 7 : g - 1, QLocale::LongFormat), 10) + QLatin1Char('\t')
             + destra(QString::number(perGiorno[std::size_t(g)]), 5) + kFineReport;
    return r;
}

Confronto confronta(const cl_archivio &lotto, const QByteArray &altro, Progress &progresso)
{
    Confronto r;
    FormatoArchivi::DatiArchivio d;
    const auto esito = FormatoArchivi::decodifica(0, altro, &d);
    const bool letto = esito == FormatoArchivi::Esito::Ok || esito == FormatoArchivi::Esito::FileTroppoLungo;
    r.estrazioniFile = letto ? d.estrazioni() : 0;
    // The first draw of the file on each calendar day.
    std::map<long long, int> perGiorno;
    for (int k = r.estrazioniFile; k >= 1; --k)
        perGiorno[std::llround(std::floor(d.date[std::size_t(k)]))] = k;
    const int n = lotto.NumeroEstrazioni;
    auto inizio = [&](int t) {
        return QStringLiteral("d") + QString::number(++r.differenze) + QLatin1Char(' ')
               + QStringLiteral("%1").arg(t, 4, 10, QLatin1Char('0')) + QStringLiteral(" - ");
    };
    for (int t = 1; t <= n; ++t) {
        if (t % 200 == 0)
            (void)progresso.doPercent(1, n, t);
        const auto it = perGiorno.find(std::llround(std::floor(lotto.getData(t))));
        if (it == perGiorno.end()) {
            r.testo += inizio(t) + QStringLiteral("Estrazione ")
                       + Vb::toDateTime(lotto.getData(t)).date().toString(QStringLiteral("dd.MM.yyyy"))
                       + QStringLiteral(" non trovata nell'archivio in esame.") + kFineReport;
            continue;
        }
        for (int w = 1; w <= 11; ++w)
            for (int p = 1; p <= 5; ++p) {
                const int nostro = lotto.getEstratto(t, w, p);
                const int suo = d.estratti.at(it->second, w, p);
                if (nostro != suo)
                    r.testo += inizio(t) + lotto.StrData(t) + QLatin1Char(' ') + Principale::SiglaRuota(w)
                               + QLatin1Char(' ') + QString::number(p) + QStringLiteral("^ Cv: ")
                               + QString::number(nostro) + QStringLiteral(" cf: ") + QString::number(suo) + kFineReport;
            }
    }
    r.testo += kFineReport + QStringLiteral("Numero estrazioni file di archivio attuale: ") + QString::number(n) + kFineReport;
    r.testo += QStringLiteral("Numero estrazioni file selezionato per il confronto: ") + QString::number(r.estrazioniFile)
               + kFineReport;
    r.testo += QString::number(r.differenze) + QStringLiteral(" differenze rilevate.") + kFineReport;
    if (r.differenze == 0)
        r.testo += QStringLiteral("Tutte le estrazioni dell'archivio attuale sono incluse nel file selezionato.") + kFineReport;
    return r;
}

} // namespace VerificaArchivi
