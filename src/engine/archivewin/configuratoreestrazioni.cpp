#include "configuratoreestrazioni.h"

#include <archives/cl_archivio.h>
#include <core/nomi.h>
#include <platform/vbnumerics.h>
#include <script/interpreter/convert.h>
#include <script/interpreter/scriptapi.h>
#include <script/library/cl_quillex.h>

#include <QStringList>

namespace {

const QString kFineConfig = QStringLiteral("\r\n");

// The truth of a line's value; false in `valido` for a value that is neither.
bool verita(const Quillex::Value &v, bool &valido)
{
    valido = true;
    using T = Quillex::Type;
    switch (v.type()) {
    case T::Empty:
        return false;
    case T::Boolean:
        return Quillex::toBool(v);
    case T::Byte:
    case T::Integer:
    case T::Long:
    case T::Single:
    case T::Double:
    case T::Currency:
    case T::Date:
        return Vb::roundHalfEven(Quillex::toDouble(v)) != 0;
    case T::String: {
        double x = 0;
        if (Quillex::parseNumber(Quillex::toString(v), &x))
            return Vb::roundHalfEven(x) != 0;
        break;
    }
    default:
        break;
    }
    valido = false;
    return false;
}

QString messaggio(const Quillex::Engine &e, int riga)
{
    return QStringLiteral("Riga %1: ").arg(riga) + e.error().description;
}

} // namespace

namespace ConfiguratoreEstrazioni {

QString testoFile(const QString &formule)
{
    QString t = formule;
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + t + QStringLiteral("\"\r\n");
}

QString leggiFile(const QString &contenuto)
{
    if (!contenuto.startsWith(QLatin1Char('"'))) {
        qsizetype fine = contenuto.size();
        for (QChar c : {QLatin1Char(','), QLatin1Char('\r'), QLatin1Char('\n')})
            if (const qsizetype i = contenuto.indexOf(c); i >= 0)
                fine = std::min(fine, i);
        return contenuto.left(fine);
    }
    QString t;
    for (qsizetype i = 1; i < contenuto.size(); ++i) {
        if (contenuto[i] != QLatin1Char('"')) {
            t += contenuto[i];
            continue;
        }
        if (i + 1 < contenuto.size() && contenuto[i + 1] == QLatin1Char('"')) {
            t += QLatin1Char('"');
            ++i;
            continue;
        }
        break;
    }
    return t;
}

Esito calcola(const cl_archivio &a, int gioco, const QString &formule, bool conReport, int tempoMassimo,
              Progress &progresso)
{
    Esito r;
    const int n = a.NumeroEstrazioni;
    r.attive.assign(std::size_t(std::max(n, 0)) + 1, false);
    Quillex::Engine e;
    e.setTimeout(tempoMassimo);
    cl_Quillex libreria(gioco);
    libreria.aggiungiA(e, QStringLiteral("cvpmcode"));
    // Each non-blank line: first checked alone as an expression (with n defined), then
    // compiled once as a function of n.
    QStringList funzioni;
    const QStringList righe = formule.split(QStringLiteral("\r\n"));
    if (!e.addCode(QStringLiteral("Dim n\r\nn = 1")))
        return r;
    for (int i = 0; i < righe.size(); ++i) {
        const QString &riga = righe[i];
        if (riga.trimmed().isEmpty())
            continue;
        Quillex::Value prova;
        const bool espressione = !riga.contains(QLatin1Char('\r')) && !riga.contains(QLatin1Char('\n'))
                                 && (e.eval(riga, &prova) || e.error().number < 1000);
        const QString nome = QStringLiteral("cfgRiga%1").arg(i + 1);
        if (!espressione
            || !e.addCode(QStringLiteral("Function %1(n)\r\n%1 = %2\r\nEnd Function").arg(nome, riga))) {
            r.errore = messaggio(e, i + 1);
            return r;
        }
        funzioni << nome;
    }
    for (int d = 1; d <= n; ++d) {
        if (d % 100 == 0)
            (void)progresso.doPercent(1, n, d);
        bool attiva = true;
        for (const QString &f : funzioni) {
            Quillex::Value v;
            bool valido = false;
            if (!e.run(f, {Quillex::Value::lng(d)}, &v)) {
                r.errore = messaggio(e, f.mid(7).toInt());
                return r;
            }
            attiva = verita(v, valido) && attiva;
            if (!valido) {
                r.errore = QStringLiteral("Riga %1: valore non logico").arg(f.mid(7));
                return r;
            }
        }
        r.attive[std::size_t(d)] = attiva;
        if (attiva)
            ++r.attivate;
        if (conReport)
            r.report += QString::number(d) + QLatin1Char('\t') + a.DataLunga(d)
                        + (attiva ? QStringLiteral("\tAttivata  (%1)").arg(r.attivate) : QString()) + kFineConfig;
    }
    if (conReport)
        r.report = QStringLiteral("Report configuratore estrazioni") + kFineConfig + kFineConfig + r.report + kFineConfig
                   + Principale::NomeGioco(gioco) + kFineConfig + QStringLiteral("Sono state attivate %1 estrazioni").arg(r.attivate)
                   + kFineConfig + QStringLiteral("Estrazioni presenti in archivio: %1").arg(n) + kFineConfig;
    r.ok = true;
    return r;
}

void applica(cl_archivio &a, const Esito &esito)
{
    if (!esito.ok)
        return;
    for (int d = 1; d <= a.NumeroEstrazioni && d < int(esito.attive.size()); ++d)
        a.setEstrProc(d, esito.attive[std::size_t(d)]);
    a.daConfig = true;
    a.resettaAmbiTerni();
}

} // namespace ConfiguratoreEstrazioni
