#include "esportasistema.h"

#include <archives/cl_archivio.h>
#include <archivewin/sistemadaarchivio.h>
#include <common/frmselruote.h>
#include <common/selezruote.h>
#include <core/modcvdialog.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <systems/cl_sistema.h>
#include <systems/frmgestsist.h>

#include <memory>

namespace {

// The Lotto wheels chosen in the wheel dialog; false when cancelled.
bool chiediRuote(QWidget *owner, std::array<bool, 12> &ruote)
{
    frmSelRuote d(owner);
    d.setObjectName(QStringLiteral("frmSelRuote"));
    d.exec();
    if (!d.risposta)
        return false;
    QList<bool> v(12, false);
    d.SelezRuote1->getVettoreSel(v);
    for (int w = 1; w <= 11 && w < v.size(); ++w)
        ruote[std::size_t(w)] = v[w];
    return true;
}

// The question of the games without wheels; true for Yes.
bool conferma(QWidget *owner, const cl_archivio &a)
{
    // The bonus number (the SuperEnalotto's Jolly) is exported: only the extra numbers are not.
    const QString nota = a.getNX() > 0 ? QStringLiteral("\r\n\r\nNB: eventuali numeri extra dell'estrazione non saranno "
                                                        "esportati in quanto possono generare ripetizioni.")
                                       : QString();
    const QString testo = QStringLiteral("Questa procedura esporta in un sistema numero ")
                          + QString::number(a.finric - a.iniric + 1) + QStringLiteral(" estrazioni del ")
                          + Principale::NomeGioco(a.gioco()) + QStringLiteral(". Procedere?") + nota;
    return modMsgBox::MsgBoxPulsanti(owner, QStringLiteral("Esportazione archivio in sistema"), testo, 32 + 4,
                                     QStringLiteral("Sì"), QStringLiteral("No"))
           == modMsgBox::Primo;
}

} // namespace

frmGestSist *EsportaArchivioSistema(QWidget *owner, int gioco)
{
    const cl_archivio *a = Principale::ArchivioGioco(gioco);
    if (!a)
        return nullptr;
    std::array<bool, 12> ruote{};
    if (gioco == 0 ? !chiediRuote(owner, ruote) : !conferma(owner, *a))
        return nullptr;
    Progress &p = Notifiche::progresso();
    ProgressRun run(p, QString());
    auto s = std::make_unique<cl_sistema>();
    for (const QString &f : SistemaDaArchivio::formazioni(*a, ruote, p))
        (void)s->addFormazioneSil(f, false);
    s->ricalcola();
    frmGestSist *w = ApriGestioneSistemi();
    if (w)
        w->SistSet(std::move(s));
    return w;
}
