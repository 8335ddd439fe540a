#include "apriclassi.h"

#include "frmmetsom.h"
#include "frmomog.h"
#include "frmscommesse.h"
#include "frmsodi.h"

#include <stats/finestrestatistiche.h>

#include <core/avvisi.h>
#include <core/modlanguage.h>

frmOmog *ApriOmog(QMdiArea *area, int gioco)
{
    const int g = frmOmog::giocoIniziale(gioco);
    if (g < 0) {
        Avvisi::mostra(modLanguage::TestoLingua("avvertenza", "dialog", "Avvertenza"),
                       QStringLiteral("I Gruppi Omogenei lavorano sul Lotto, sul SuperEnalotto, sul 10eLotto e sul "
                                      "SiVinceTutto: attivare almeno uno di questi giochi."),
                       Avvisi::Icona::Informazione, frmOmog::paginaAiuto());
        return nullptr;
    }
    auto *f = new frmOmog;
    f->setGioco(g);
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}

frmSoDi *ApriSoDi(QMdiArea *area, int gioco)
{
    auto *f = new frmSoDi;
    f->impostaGioco(gioco);
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}

frmScommesse *ApriScommesse(QMdiArea *area, int gioco)
{
    auto *f = new frmScommesse;
    f->impostaGioco(gioco);
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}

frmMetSom *ApriMetSom(QMdiArea *area, int gioco)
{
    auto *f = new frmMetSom;
    f->impostaGioco(gioco);
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}
