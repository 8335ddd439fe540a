#include "resocontoclassifica.h"

#include <archives/cl_archivio.h>
#include <core/combinatoria.h>
#include <core/nomi.h>
#include <core/premi.h>
#include <systems/filesistema.h>

#include <QLocale>

#include <algorithm>

namespace ResocontoClassifica {
namespace {

using namespace ClassificaRitardi;

const QString kFine = QStringLiteral("\r\n");

QString nomeSorte(int sorte)
{
    return Principale::NomeSorte(sorte).value_or(QString());
}

// Decimals in the locale's form without digit grouping.
QString decimali(double x, int cifre)
{
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(x, 'f', cifre);
}

} // namespace

Teoria Calcola(const cl_archivio &a, const Opzioni &o, int numeroRuote)
{
    Teoria t;
    const int l = o.lunghezza, s = o.sorte;
    if (a.gioco() == 0) {
        const bool singole = o.modo == ModoRuote::Singole;
        const int ruote = singole ? 1 : std::max(1, numeroRuote);
        t.fattore = Principale::PremioLotto(s, l) * 0.92 / ruote;
        t.ritardoNaturale = Principale::RitardoNaturale(l, s) / ruote;
        t.mtmrResoconto = Principale::MTMR(a.getAmpiezzaInterv(), l, s, ruote, 5, 90);
        t.mtmrGriglia = Principale::MTMR(a.estrAttive(), l, s, ruote, 5, 90);
        return t;
    }
    const int estratti = PosizioniGioco(a, o);
    const double p = Principale::ProbabilitaSorte(l, s, 1, 1, estratti, a.getNN(), false);
    t.ritardoNaturale = p > 0 ? 1.0 / p : 0.0;
    t.mtmrResoconto = Principale::MTMR(a.estrAttive(), l, s, 1, estratti, a.getNN());
    t.mtmrGriglia = t.mtmrResoconto;
    return t;
}

QString Intestazione(const cl_archivio &a, const Opzioni &o, int attivi)
{
    const QString righe(20, QLatin1Char('='));
    QString t = QStringLiteral("Classifica Ritardi e Presenze") + kFine + righe + kFine
                + QStringLiteral("RESOCONTO RICERCA") + kFine + righe + kFine + FileSistema::nomeColonne(o.lunghezza)
                + QStringLiteral(" per ") + nomeSorte(o.sorte) + QLatin1Char('\t') + Principale::NomeGioco(a.gioco()) + kFine;
    if (a.getNB() > 0)
        t += QStringLiteral("Numero Jolly ") + (o.jolly ? QStringLiteral("attivo") : QStringLiteral("non attivo")) + kFine;
    t += (a.gioco() == 0 ? QStringLiteral("Combinazioni per ruota:") : QStringLiteral("Combinazioni totali:"))
         + QLatin1Char('\t') + QLocale().toString(Principale::Combinazioni(attivi, o.lunghezza), 'f', 0) + kFine;
    return t;
}

QString Esito(const cl_archivio &a, const Opzioni &o, const Risultato &r, const Teoria &t)
{
    const QLocale l;
    QString s;
    if (a.gioco() == 0)
        s += QStringLiteral("Fattore di guadagno:\t")
             + (o.lunghezza <= 10 ? l.toString(t.fattore, 'f', 2) : QStringLiteral("formazioni non giocabili")) + kFine;
    s += QStringLiteral("Ritardo Naturale:\t") + l.toString(t.ritardoNaturale, 'f', 2) + QStringLiteral(" estrazioni")
         + kFine;
    if (o.presenze)
        return s;
    std::int32_t massimo = 0;
    for (const Voce &v : r.righe)
        massimo = std::max(massimo, v.ritardo);
    s += QStringLiteral("Max ritardo rilevato:\t") + QString::number(massimo) + kFine;
    if (t.mtmrResoconto <= 0)
        return s + QStringLiteral("MTMR: n.c.") + kFine + QStringLiteral("Scarto: n.c.") + kFine;
    const double scarto = massimo - t.mtmrResoconto;
    s += QStringLiteral("MTMR:").leftJustified(20) + QLatin1Char('\t') + l.toString(t.mtmrResoconto, 'f', 1) + kFine;
    s += QStringLiteral("Scarto:").leftJustified(20) + QLatin1Char('\t') + l.toString(scarto, 'f', 1)
         + (scarto > 0 ? QStringLiteral(" (!)") : QString()) + kFine;
    return s;
}

QString Tempo(double secondi)
{
    return QStringLiteral("Tempo di elaborazione:\t") + QLocale().toString(secondi, 'f', 3) + QStringLiteral(" sec.")
           + kFine;
}

QStringList Colonne(const Opzioni &o)
{
    const bool completa = o.tabellaCompleta;
    QStringList c{QStringLiteral("Pos"), QStringLiteral("Ruota"), QStringLiteral("Formazione")};
    if (!o.presenze || completa)
        c << QStringLiteral("Rc");
    if (completa)
        c << QStringLiteral("Ultima") << QStringLiteral("UltRuo") << QStringLiteral("UltPos") << QStringLiteral("RMedComb")
          << QStringLiteral("RMaxComb") << QStringLiteral("Sto") << QStringLiteral("Estr. Sto.");
    if (o.presenze || completa)
        c << QStringLiteral("Fre");
    if (completa)
        c << QStringLiteral("ICs") << QStringLiteral("Rc/Sto");
    if (!o.presenze || completa)
        c << QStringLiteral("Rc/RN") << QStringLiteral("Rc/MTMR");
    if (completa)
        c << QStringLiteral("UR");
    return c;
}

QStringList Celle(const cl_archivio &a, const Opzioni &o, const Voce &v, int posizione, const Teoria &t)
{
    const int attive = a.estrAttive();
    const QString data = a.StrData(v.dataultimo);
    QStringList c;
    for (const QString &nome : Colonne(o)) {
        if (nome == QLatin1String("Pos"))
            c << QString::number(posizione);
        else if (nome == QLatin1String("Ruota"))
            c << v.ruote;
        else if (nome == QLatin1String("Formazione"))
            c << v.formazione;
        else if (nome == QLatin1String("Rc"))
            c << (v.ritardo < 0 ? QStringLiteral("n.c.")
                  : v.ritardo == attive ? QStringLiteral("mai s.")
                                        : QString::number(v.ritardo));
        else if (nome == QLatin1String("Ultima"))
            c << (data.isEmpty() ? QStringLiteral("-") : data);
        else if (nome == QLatin1String("UltRuo"))
            c << (a.gioco() == 0 && v.lastRuota >= 1 ? Principale::SiglaRuota(v.lastRuota) : QStringLiteral("-"));
        else if (nome == QLatin1String("UltPos"))
            c << v.LastPos;
        else if (nome == QLatin1String("RMedComb"))
            c << decimali(v.ritMedioComb, 1);
        else if (nome == QLatin1String("RMaxComb"))
            c << QString::number(v.ritMaxComb);
        else if (nome == QLatin1String("Sto"))
            c << QString::number(v.storico);
        else if (nome == QLatin1String("Estr. Sto."))
            c << QStringLiteral("%1 [%2]").arg(v.datastorico).arg(a.StrData(v.datastorico));
        else if (nome == QLatin1String("Fre"))
            c << QString::number(v.frequenza);
        else if (nome == QLatin1String("ICs"))
            c << decimali(attive > 0 ? double(v.ritardo) / attive * double(v.frequenza) : 0.0, 2);
        else if (nome == QLatin1String("Rc/Sto"))
            c << (v.storico < 1 ? QStringLiteral("-") : decimali(double(v.ritardo) / v.storico, 3));
        else if (nome == QLatin1String("Rc/RN"))
            c << (t.ritardoNaturale > 0 ? decimali(v.ritardo / t.ritardoNaturale, 3) : QStringLiteral("n.c."));
        else if (nome == QLatin1String("Rc/MTMR"))
            c << (t.mtmrGriglia <= 0 ? QStringLiteral("n.c.") : decimali(v.ritardo / t.mtmrGriglia, 3));
        else if (nome == QLatin1String("UR"))
            c << QString::number(v.ur);
    }
    return c;
}

std::array<double, 5> ValoriGrafico(const cl_archivio &a, const Voce &v)
{
    const int attive = a.estrAttive();
    return {double(v.ritardo), double(std::max(0, v.storico - v.ritardo)), double(v.frequenza),
            v.storico < 1 ? 0.0 : double(v.ritardo) / v.storico,
            attive > 0 ? double(v.ritardo) / attive * double(v.frequenza) : 0.0};
}

} // namespace ResocontoClassifica
