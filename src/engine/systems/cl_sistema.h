// One betting system ("sistema"): an ordered list of series of 1..25 numbers of 1..90, kept
// as one development matrix and as texts, with its counts, the first-appearance map of its
// numbers, and its name, description and author.
#pragma once

#include "matricesviluppo.h"

#include <filter/recordfiltro.h>
#include <platform/vbnumerics.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

// Invariants after every public member (except inside a batch of silent appends): the
// matrix has numeroserie rows and one text per row; the counts and maps are those that
// ConteggiDaMatrice computes; no number repeats inside a series.
class cl_sistema
{
public:
    // ---- Public fields ----------------------------------------------------------------
    std::int32_t numeroserie = 0;
    std::int16_t numeronumeri = 0;
    bool salvato = false;
    std::int16_t num1max = 0;
    std::int16_t num1min = 0;
    QString nomeFileSist;

    // ---- Reading ------------------------------------------------------------------------
    [[nodiscard]] QString getDescrizione() const { return m_proprieta.descrizione; }
    [[nodiscard]] QString getNomeSistema() const { return m_proprieta.nome; }
    [[nodiscard]] const ProprietaFile &proprieta() const { return m_proprieta; }
    void setProprieta(const ProprietaFile &p);
    // The file path, or "[" + the unsaved-file text + "]".
    [[nodiscard]] QString getNomeFile() const;
    [[nodiscard]] const MatriceSviluppo &getSvilMatrix() const { return m_matrice; }
    // Replaces the matrix (rows = series) and rebuilds texts and counts; salvato unchanged.
    void setSvilMatrix(const MatriceSviluppo &s);
    [[nodiscard]] std::int32_t getFreNumero(int I) const { return m_frequenze[std::size_t(I)]; }
    [[nodiscard]] QString getStringa(std::int32_t I) const;
    [[nodiscard]] int getNumero(std::int32_t I, int J) const;
    [[nodiscard]] int getNumeroNorm(std::int32_t I, int J) const;
    [[nodiscard]] int RealeToNorm(int numreale) const { return m_mappa[std::size_t(numreale)]; }
    [[nodiscard]] std::optional<int> NormToReale(int numnorm) const;
    // Cells 1..num1max of a series (index 0 unused, 0 = empty).
    [[nodiscard]] QList<std::int16_t> getVettore(std::int32_t indiceserie) const;
    [[nodiscard]] int getNNSerie(std::int32_t I) const;
    [[nodiscard]] bool ceNumeroInSerie(int numero, std::int32_t nserie) const;
    [[nodiscard]] bool areTheSame(std::int32_t I, std::int32_t J) const;
    // The count of filled cells of a series (positions 1..width).
    [[nodiscard]] int numeriSerie(std::int32_t I) const;
    [[nodiscard]] const QStringList &testi() const { return m_testi; }

    // ---- Building -------------------------------------------------------------------------
    // Appends one series; false (after the parser's message) on a refused text. With
    // calcolaStrNum false texts and counts stay stale until ricalcola.
    bool addFormazioneSil(const QString &formazione, bool calcolaStrNum);
    // The same from numbers already checked (index 0 unused).
    void aggiungiNumeri(const QList<std::int16_t> &numeri, bool calcolaStrNum);
    void ricalcola();
    // Texts as read from a file; the matrix is rebuilt from them (a refused text: empty row).
    void impostaTesti(const QStringList &testi);

    // ---- Editing (each asks its own questions; true when the system changed) -----------
    bool Normalizza();
    bool Inverti();
    bool Trasla();
    bool AddNumber();
    bool DelNumber();
    bool CambiaNum();
    bool ScambiaNum();
    bool doDisordina();
    bool doOrdinaNum1();
    bool ordinaFormazioni(bool dialogo);
    bool estraiComb();
    bool esplodiComb();
    bool cancFormaz(std::int32_t indice, bool noconferma);
    bool editFormazione(std::int32_t I);

    // The steps of the editing members, without questions.
    void normalizzaSenzaDomande();
    void invertiSenzaDomande();
    void traslaDi(int valore);
    // Adds numero (0 = random, drawn among the candidates missing from each series) to every
    // series, or with limite > 0 to those shorter than limite; inclusi draws among the
    // system's numbers.
    void aggiungiNumero(int numero, int limite, bool inclusi);
    // False (nothing changed) when a series would be left empty.
    [[nodiscard]] bool eliminaNumero(int numero);
    void sostituisciNumero(int vecchio, int nuovo);
    void scambiaNumeri(int a, int b);
    void disordina();
    void ordinaPerLunghezza();
    void ordinaNumeri();
    void estraiColonne(std::int32_t a, std::int32_t b);
    // False when Esc stopped it (what was produced stays).
    bool esplodi(int lunghezza);
    void eliminaSerie(std::int32_t indice);
    [[nodiscard]] bool sostituisciSerie(std::int32_t I, const QString &testo);

    // ---- Files and properties -------------------------------------------------------------
    // Asks a name and writes the system file; false when cancelled or not written.
    bool salvaSistema();
    // Writes to a path; false and *errore when it could not be written.
    bool salvaSu(const QString &percorso, QString *errore = nullptr);
    // Reads a system or matrix file (empty name: asks it, and writes the choice back). The
    // whole file is checked before the object is replaced; a refused file changes nothing.
    bool apriSistema(QString &nomefile);
    // The same without dialog or message: false and *errore when refused.
    bool leggiDa(const QString &percorso, QString *errore = nullptr);
    void mostraPropSistema();

    // ---- Import, filter, cost, listing -----------------------------------------------------
    bool ImportaDaTesto(bool salvasist);
    // Keeps the series a filter file accepts; false when no filter was read or Esc stopped it.
    bool doFiltra();
    // The same with a filter already read (its weights evaluated here); Esc stops it with the
    // system unchanged and a notice, and gives false.
    bool filtraCon(class cl_filtro &filtro);
    [[nodiscard]] Vb::Currency calcolaCosto(bool superena) const;
    void stampaBollette();
    // The listing lines (entries in several columns when piuColonne).
    [[nodiscard]] QStringList righeTabulato(bool piuColonne) const;

private:
    void TestiDaMatrice();
    void ConteggiDaMatrice();
    void MatriceDaTesti();
    [[nodiscard]] QString TestoSerie(std::int32_t i) const;
    void allarga(int colonne);
    void modificato();

    MatriceSviluppo m_matrice;
    QStringList m_testi;
    ProprietaFile m_proprieta;
    std::array<std::int32_t, 91> m_frequenze{};
    std::array<std::int16_t, 91> m_mappa{};
};
