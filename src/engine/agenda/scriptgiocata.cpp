#include "agenda/scriptgiocata.h"

#include "core/nomi.h"

namespace ScriptGiocata {

namespace {

// A stake as the script writes it: "." for the decimals, none for a whole value.
QString posta(Vb::Currency c)
{
    QString t = QString::number(c / Vb::kCurrencyScale);
    if (const Vb::Currency resto = c % Vb::kCurrencyScale; resto != 0) {
        QString decimali = QStringLiteral("%1").arg(resto, 4, 10, QLatin1Char('0'));
        while (decimali.endsWith(QLatin1Char('0')))
            decimali.chop(1);
        t += QLatin1Char('.') + decimali;
    }
    return t;
}

void ruote(const GiocataAgenda &g, QStringList &l)
{
    if (g.suTutte()) {
        l << QStringLiteral("ruote(1)=TU_");
        return;
    }
    for (int w = 1; w <= 11; ++w)
        if (g.ruote[std::size_t(w)] != 0)
            l << QStringLiteral("ruote(%1)=%2_").arg(w).arg(Principale::SiglaRuota(w).toUpper());
}

void poste(const GiocataAgenda &g, QStringList &l)
{
    if (g.progressione != 0) {
        for (int c = 1; c <= g.colpi; ++c)
            for (int k = 1; k <= 5; ++k)
                if (g.posta(k, c) > 0)
                    l << QStringLiteral("matriceprg(%1,%2)=%3").arg(k).arg(c).arg(posta(g.posta(k, c)));
        return;
    }
    for (int k = 1; k <= 5; ++k)
        l << QStringLiteral("poste(%1)=%2").arg(k).arg(posta(g.posta(k, 1)));
}

} // namespace

QStringList righe(const GiocataAgenda &g)
{
    const bool progressione = g.progressione != 0;
    QStringList l{QStringLiteral("Sub main()"), QString(),
                  QStringLiteral("'script generato automaticamente da Agenda Giocate")};
    // Every line of the note is a comment of its own.
    const QStringList note = QString(g.note).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
    l << QStringLiteral("'descrizione della giocata: ") + note.first();
    for (qsizetype i = 1; i < note.size(); ++i)
        l << QLatin1Char('\'') + note[i];
    l << QString() << QStringLiteral("Dim numeri(10)") << QStringLiteral("Dim ruote(11)") << QStringLiteral("Dim poste(5)");
    if (progressione)
        l << QStringLiteral("Dim matriceprg(5,100)");
    l << QStringLiteral("Dim n") << QString();
    ruote(g, l);
    l << QString();
    for (int i = 1; i <= GiocataAgenda::kNumeri; ++i)
        if (g.numeri[std::size_t(i)] > 0)
            l << QStringLiteral("numeri(%1)=%2").arg(i).arg(g.numeri[std::size_t(i)]);
    l << QString();
    poste(g, l);
    l << QString();
    QString imposta = QStringLiteral("Impostagiocata 1,numeri,ruote,poste,") + QString::number(g.colpi);
    // The simulation stops on a count of numbers hit (1..5) only.
    if (g.interrompi >= 1 && g.interrompi <= 5)
        imposta += QLatin1Char(',') + QString::number(g.interrompi);
    l << imposta << QString();
    if (progressione)
        l << QString() << QStringLiteral("Impostaprogressione 1,matriceprg");
    l << QStringLiteral("For n=EstrazioneFin-100 to EstrazioneFin") << QStringLiteral("  Gioca n") << QStringLiteral("Next")
      << QString() << QStringLiteral("ScriviResoconto 1") << QString() << QStringLiteral("End sub");
    return l;
}

QString testo(const GiocataAgenda &g) { return righe(g).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"); }

QString rifiuto(const GiocataAgenda &g)
{
    return g.posta(11, 1) > 0 ? QStringLiteral("La generazione di script su sorte Ambetto non è ancora stata implementata, "
                                               "sarà inserita nelle prossime release.")
                              : QString();
}

QString avviso(const GiocataAgenda &g)
{
    QStringList fuori;
    bool determinati = false;
    for (int c = 1; c <= g.colpi && !determinati; ++c)
        for (int k = 6; k <= 10; ++k)
            determinati = determinati || g.posta(k, c) > 0;
    if (determinati)
        fuori << QStringLiteral("le poste sull'estratto determinato");
    if (g.interrompi >= 6 && g.interrompi <= 11)
        fuori << QStringLiteral("la condizione di interruzione su ") + (g.interrompi == 11 ? QStringLiteral("ambetto")
                                                                                         : QStringLiteral("estratto determinato"));
    if (fuori.isEmpty())
        return {};
    return QStringLiteral("Lo script non comprende ") + fuori.join(QStringLiteral(" né ")) + QLatin1Char('.');
}

QString nomeProposto(const GiocataAgenda &g, int indice)
{
    QString nome = g.note.section(QLatin1Char('\n'), 0, 0);
    QString pulito;
    for (const QChar c : nome)
        if (c != QLatin1Char('/') && c != QLatin1Char('\\') && c.category() != QChar::Other_Control)
            pulito += c;
    pulito = pulito.trimmed();
    return pulito.isEmpty() ? QStringLiteral("Giocata ") + QString::number(indice) : pulito;
}

} // namespace ScriptGiocata
