#include "autocomposizionequillex.h"

#include <QStringList>

namespace AutocomposizioneQuillex {

QString scheletro(const Scelte &s)
{
    const QString da = s.inizioIntervallo ? QStringLiteral("EstrazioneIni") : QString::number(s.inizio);
    const QString a = s.fine == Fine::Specifica       ? QString::number(s.estrazioneFine)
                      : s.fine == Fine::FineIntervallo ? QStringLiteral("EstrazioneFin")
                                                       : QStringLiteral("EstrazioniArchivio ");
    QStringList r = {QStringLiteral("Sub main()"), QString(), QStringLiteral("Dim numeri(10)"),
                     QStringLiteral("Dim ruote(10)"), QStringLiteral("Dim poste(5)"), QStringLiteral("Dim n"),
                     QString(), QString(), QStringLiteral("For n = ") + da + QStringLiteral(" to ") + a};
    if (s.avanzamento)
        r << QStringLiteral("  AvanzamentoElab ") + da + QStringLiteral(", ") + a + QStringLiteral(", n");
    r << QString();
    const QString codice = QStringLiteral("'scrivere qui il codice del metodo da testare");
    if (s.pronostico == Pronostico::Tutte) {
        r << codice << QString();
    } else {
        r << (s.pronostico == Pronostico::PrimaDelMese ? QStringLiteral("If IndiceMensile(n)=1 then ")
                                                        : QStringLiteral("If IndiceMensile(n+1)=1 then "))
          << QString() << codice << QString() << QStringLiteral("End If") << QString();
    }
    r << QStringLiteral("Next") << QString() << QString() << QStringLiteral("End Sub");
    return r.join(QStringLiteral("\r\n"));
}

void allinea(int &primo, int &secondo, bool mossoPrimo)
{
    if (secondo >= primo)
        return;
    if (mossoPrimo)
        secondo = primo;
    else
        primo = secondo;
}

} // namespace AutocomposizioneQuillex
