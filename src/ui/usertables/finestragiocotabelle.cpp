#include "finestragiocotabelle.h"

#include <archives/cl_archivio.h>
#include <archivewin/aprifinestrearchivio.h>
#include <common/tipog.h>
#include <core/liste.h>
#include <core/principale.h>
#include <stats/finestrestatistiche.h>

#include <QComboBox>

FinestraGiocoTabelle::FinestraGiocoTabelle(QWidget *parent) : FinestraFiglia(parent)
{
    FinestreStatistiche::barraAllAttivazione(this, [this] { return m_gioco; });
}

void FinestraGiocoTabelle::creaSceltaGioco()
{
    tipog1 = new tipog(this);
    tipog1->setObjectName(QStringLiteral("tipog1"));
    connect(tipog1, &tipog::giococambiato, this, [this] {
        if (tipog1->gioco() != m_gioco)
            ImpostaGioco(tipog1->gioco());
    });
}

void FinestraGiocoTabelle::creaSceltaSorte()
{
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
}

void FinestraGiocoTabelle::ImpostaGioco(int gioco)
{
    m_gioco = gioco;
    tipog1->setGioco(gioco);
    if (cl_archivio *a = Principale::ArchivioGioco(gioco)) {
        giocoImpostato(*a);
        Principale::RiempiListaSorti(gioco, a->getSORTEVINCMAX(), *Combo1);
    }
    FinestreStatistiche::mostraBarra(gioco);
}

void FinestraGiocoTabelle::giocoImpostato(const cl_archivio &) {}

namespace FinestreGiocoTabelle {

void prepara()
{
    InstallaFinestreArchivio();
}

void mostra(QMdiArea *area, FinestraGiocoTabelle *finestra, int gioco)
{
    finestra->ImpostaGioco(gioco);
    FinestreStatistiche::mostraInArea(area, finestra);
}

} // namespace FinestreGiocoTabelle
