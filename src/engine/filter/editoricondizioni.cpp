// The table of the condition editors by kind, and the content of a new or stored
// condition's dialog.
#include "editoricondizioni.h"

namespace EditoriCondizione {

namespace {

// ORDER of TipoCondizione: index = kind.
const Editore kEditori[] = {
    {"", nullptr, nullptr, nullptr},
    {"Colonna Filtro", editCondColFiltro, leggiCondColFiltro, confermaColFiltro},
    {"Numeri Pari", editCondPD, leggiCondPD, confermaPD},
    {"Numeri Dispari", editCondPD, leggiCondPD, confermaPD},
    {"Somma", editCondSomma, leggiCondSomma, confermaSomma},
    {"Resti", editCondResti, leggiCondResti, confermaResti},
    {"Numeri Consecutivi", editCondConsSpecchi, leggiCondConsSpecchi, confermaPD},
    {"Rango", editCondRango, leggiCondRango, confermaSomma},
    {"Distanze", editCondDistanze, leggiCondDistanze, confermaDistanze},
    {"Specchi", editCondConsSpecchi, leggiCondConsSpecchi, confermaPD},
    {"Ripetizioni", editCondRipetizioni, leggiCondRipetizioni, confermaRipetizioni},
    {"Uguali - Distinte", editCondUD, leggiCondUD, confermaUD},
};

} // namespace

const Editore *editore(int tipo)
{
    if (tipo < 1 || tipo > 11)
        return nullptr;
    return &kEditori[tipo];
}

StatoEditore statoNuovo(int tipo, const QString &nomeGruppo, const QStringList &vociPeso)
{
    StatoEditore s;
    s.tipo = std::int16_t(tipo);
    s.nuova = true;
    s.nomeGruppo = nomeGruppo;
    if (const Editore *e = editore(tipo))
        s.titolo = QString::fromUtf8(e->titoloNuova);
    s.titolo += QStringLiteral(" - Nuova Condizione nel gruppo <") + nomeGruppo + QLatin1Char('>');
    s.vociPeso = vociPeso;
    s.posizioni.fill(true);
    if (tipo == 4)
        for (int i = 1; i <= 90; ++i)
            s.numeri[std::size_t(i)] = true;
    if (tipo == 10)
        for (int p = 1; p <= s.posizioniArchivio; ++p)
            s.posArchivio[std::size_t(p)] = true;
    return s;
}

StatoEditore statoModifica(const CondizioneFiltro &c, const QString &titolo, const QStringList &vociPeso)
{
    StatoEditore s;
    s.tipo = c.TipoCondizione;
    s.nuova = false;
    s.titolo = titolo;
    s.vociPeso = vociPeso;
    s.indicePeso = c.IndicePeso;
    s.attiva = c.CondizioneAttiva;
    for (int k = 1; k <= kPosizioniFiltro; ++k)
        s.posizioni[std::size_t(k - 1)] = c.PosizioniAttive[std::size_t(k)];
    if (const Editore *e = editore(c.TipoCondizione))
        e->apri(c, s);
    return s;
}

void scriviComuni(const StatoEditore &s, CondizioneFiltro &c)
{
    c.CondizioneAttiva = s.attiva;
    for (int k = 1; k <= kPosizioniFiltro; ++k)
        c.PosizioniAttive[std::size_t(k)] = s.posizioni[std::size_t(k - 1)];
    c.IndicePeso = std::int16_t(s.indicePeso);
}

} // namespace EditoriCondizione
