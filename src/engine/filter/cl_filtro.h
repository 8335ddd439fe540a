// One combination filter ("condizionamento"): a tree of groups of conditions that accepts or
// rejects one combination, the weights definitions its conditions may use in place of the
// numbers, and its name, description and author.
#pragma once

#include "finestrefiltro.h"
#include "presenzeripetizioni.h"
#include "recordfiltro.h"

#include <QString>

class FiltroCompilato;

#include <cstdint>
#include <span>
#include <vector>

// The tree invariants: group 1 is the root (parent 0); every other group has a parent with a
// lower index; a group holds conditions or sub-groups, never both; NumSottogruppi counts the
// groups naming the group as parent; the recovery table of a group of conditions covers the
// counts 0..2 x NumCondizioni. Gruppi and Pesi are 1-based: element 0 is unused.
//
// Filtra and FiltraGruppo only read the filter (and, for kind 10 and the weights, the
// archives), allocate nothing per call and may run on several threads on the same filter
// while nothing changes it.
class cl_filtro
{
public:
    cl_filtro();
    cl_filtro(const cl_filtro &altro);
    cl_filtro &operator=(const cl_filtro &altro);

    // ---- Public variables ---------------------------------------------------------------
    QString filtrofile;
    bool salvato = true;
    std::int16_t ea = 0;
    [[nodiscard]] std::int16_t numeroPesi() const { return std::int16_t(Pesi.size() - 1); }
    [[nodiscard]] std::int16_t numerogruppi() const { return std::int16_t(Gruppi.size() - 1); }

    ProprietaFile ProprietaFiltro;
    std::vector<DefinizionePesi> Pesi;  // 1..numeroPesi
    std::vector<GruppoFiltro> Gruppi;   // 1..numerogruppi

    // ---- Reading ----------------------------------------------------------------------------
    [[nodiscard]] std::int16_t getNCondiz(int ng) const { return Gruppi[std::size_t(ng)].NumCondizioni; }
    [[nodiscard]] std::int16_t getNGruppi(int ng) const { return Gruppi[std::size_t(ng)].NumSottogruppi; }
    [[nodiscard]] bool getStatoCond(int ng, int nc) const;
    [[nodiscard]] bool getStatoGruppo(int ng) const;
    [[nodiscard]] QString getStrNumsColsFiltro() const;
    [[nodiscard]] std::int16_t getValorePeso(int numero, int np) const;
    [[nodiscard]] QString getNomePeso(int I) const;
    [[nodiscard]] static std::int16_t DecinaCabalistica(int n);

    // ---- Evaluation -------------------------------------------------------------------------
    // The combination's numbers in order (position 1 first), padded with 0 where needed.
    // Through the compiled form while a CorsaFiltro of the filter lives (filtrocompilato.h).
    [[nodiscard]] bool Filtra(std::span<const std::int16_t> formazione) const;
    // The same verdict, always read from the records.
    [[nodiscard]] bool FiltraSemplice(std::span<const std::int16_t> formazione) const;
    [[nodiscard]] bool FiltraGruppo(int g, std::span<const std::int16_t> formazione) const;

    // ---- Conditions built here ----------------------------------------------------------
    void Auto_Fisse(int gr);

    // ---- Tree editing -------------------------------------------------------------------
    bool NuovoGruppo(int gruppopadre);
    bool ClonaGruppo(int ng);
    void spostaGruppo(int ng, int ngnuovopadre, bool copia);
    void copiaGruppo(int ngsorgente, int ngnuovopadre);
    void spostaCondizione(int ng, int co, int ngnuovopadre, bool copia);
    void RendiSottoGruppo(int ng);
    void rinominaGruppo(int ng);
    void rinominaCondizione(int ng, int co);
    void invertiStato(int ng, int nc);
    void ClonaCondizione(int co, int gr);
    void eliminaCond(int ng, int nc);
    void eliminaGruppo(int ng, bool epeso);
    // Appends a condition to a group of conditions, growing its recovery table.
    void aggiungiCondizione(int gr, const CondizioneFiltro &c);

    // ---- Conditions through their editor dialogs ----------------------------------------
    // num1sist: the length of the combinations being filtered (for the consistency warning).
    void NuovaCondizione(int tipo, int gr, int num1sist);
    void editCond(int gr, int co, int num1sist);

    // ---- Weights ------------------------------------------------------------------------
    void NuovoPeso();
    void EditaPeso(int p);
    void rinominaPeso(int ng);
    void valutaPesi();
    void MostraPeso(int np, Filtri::VistaDettagli &dett);
    // The description lines 0..94 ("label<TAB>value"; empty lines unused).
    [[nodiscard]] QStringList DescrizionePeso(int np);

    // ---- Links --------------------------------------------------------------------------
    void MostraLegami(int g, Filtri::VistaDettagli &dett);
    void setRecupero(bool recpredefinito, int numerogruppo, int predef, int minex, int maxex);

    // ---- File and properties ------------------------------------------------------------
    [[nodiscard]] QString FileSalvaFiltro();
    bool FileApriFiltro(const QString &nomefile);
    void MostraPropFiltro();
    // Writes the filter to a path (through a temporary file); false and *errore on failure.
    bool salvaSu(const QString &percorso, QString *errore = nullptr);

    // ---- Drawing ------------------------------------------------------------------------
    void setTree(Filtri::VistaAlbero *tv);
    [[nodiscard]] Filtri::VistaAlbero *AlberoFiltri() const { return m_albero; }
    void disAlberoFiltri(const QString &keydavisualizzare);
    void mostraGruppo(int numg, Filtri::VistaDettagli &dett) const;
    void mostraCondizione(int gr, int co, Filtri::VistaDettagli &dett) const;
    [[nodiscard]] QString EtichettaCondizione(int g, int c) const;

    // Forgets the kind-10 presence tables (they are rebuilt on the next evaluation).
    void azzeraPresenze() { m_presenze.svuota(); }

private:
    void modificato(const QString &chiave = QString());
    void attaccaPadre(int ng, int nuovoPadre);
    void limitaLegame(int g, bool perGruppo);
    void rimuoviGruppo(int k);
    // Moves group ng and its sub-tree after every other group; the new index of group `segui`.
    int spostaInFondo(int ng, int segui);
    [[nodiscard]] bool discendente(int g, int antenato) const;
    void clonaSottogruppi(int sorgente, int padre, int limite);
    void leggiScelta(DefinizionePesi &d, const Filtri::SceltaPeso &s, bool nuovo) const;
    // The items of ComboPeso: "numeri", then the definitions' names ("[P] " before them).
    [[nodiscard]] QStringList vociPeso(bool prefisso) const;

    Filtri::VistaAlbero *m_albero = nullptr;
    CachePresenze m_presenze;
    // The compiled form of the run in progress (set and cleared by CorsaFiltro).
    mutable const FiltroCompilato *m_compilato = nullptr;
    friend class FiltroCompilato;
    friend class CorsaFiltro;
};
