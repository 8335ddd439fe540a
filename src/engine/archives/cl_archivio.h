// The game-archive interface: what every one of the eight archive objects answers.
//
// One object per game lives for the whole run (Principale::ArchivioGioco hands them out).
// Callers work through this interface without knowing the class. Where the Lotto takes a
// wheel and the other games do not, both forms are declared; a form that a class does not
// have answers "nothing" (0, false, empty text). Where both forms have the same shape
// (ambataFre, amboFre, ternoFre ...) one declaration serves both and its argument is read
// by the class: the Lotto reads a wheel, the other games a Jolly flag (non-zero = true).
//
// Draw indices are 1-based, oldest draw first, and 32-bit; every lookup checks its indices
// and answers "nothing" outside the tables.
#pragma once

#include <core/notifiche.h>
#include <platform/progress.h>
#include <platform/vbnumerics.h>

#include <QList>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class cl_archivio;

namespace Archivi {

// Most draws an archive file can hold: the files store the count in 16 bits.
constexpr int kMassimoEstrazioni = 32767;

// A copy of a draw matrix: draws 1..estrazioni, wheels 1..ruote (Lotto 11, the other
// games 0 = no wheels), positions primaPosizione..ultimaPosizione. Reads outside give 0,
// writes outside are ignored.
class MatriceEstrazioni
{
public:
    MatriceEstrazioni() = default;
    MatriceEstrazioni(int estrazioni, int ruote, int primaPosizione, int ultimaPosizione);

    [[nodiscard]] int estrazioni() const { return m_estrazioni; }
    [[nodiscard]] int ruote() const { return m_ruote; }
    [[nodiscard]] int primaPosizione() const { return m_prima; }
    [[nodiscard]] int ultimaPosizione() const { return m_ultima; }
    // Cells of one draw: positions x wheels.
    [[nodiscard]] int larghezza() const { return m_larghezza; }

    // Games without wheels.
    [[nodiscard]] std::uint8_t at(int estrazione, int posizione) const;
    void set(int estrazione, int posizione, std::uint8_t numero);
    // The Lotto: wheel 1..11, position 1..5.
    [[nodiscard]] std::uint8_t at(int estrazione, int ruota, int posizione) const;
    void set(int estrazione, int ruota, int posizione, std::uint8_t numero);

    // The row of one draw (larghezza() bytes; wheel-major for the Lotto), or nullptr.
    [[nodiscard]] const std::uint8_t *riga(int estrazione) const;
    [[nodiscard]] std::uint8_t *riga(int estrazione);

    bool operator==(const MatriceEstrazioni &) const = default;

private:
    [[nodiscard]] int cella(int estrazione, int ruota, int posizione) const;

    int m_estrazioni = 0;
    int m_ruote = 0;
    int m_prima = 1;
    int m_ultima = 0;
    int m_larghezza = 0;
    std::vector<std::uint8_t> m_dati;
};

// A two-dimensional array of the insertion arguments, first index first: (position, draw)
// or (category, draw). Reads outside give T{}; contiene() tells whether a cell exists.
template <typename T>
class Matrice2
{
public:
    Matrice2() = default;
    Matrice2(int primo1, int ultimo1, int primo2, int ultimo2)
        : m_p1(primo1), m_u1(ultimo1), m_p2(primo2), m_u2(ultimo2),
          m_dati(std::size_t(std::max(0, ultimo1 - primo1 + 1)) * std::size_t(std::max(0, ultimo2 - primo2 + 1)))
    {
    }
    [[nodiscard]] bool contiene(int i, int j) const
    {
        return i >= m_p1 && i <= m_u1 && j >= m_p2 && j <= m_u2;
    }
    [[nodiscard]] T at(int i, int j) const { return contiene(i, j) ? m_dati[indice(i, j)] : T{}; }
    void set(int i, int j, T v)
    {
        if (contiene(i, j))
            m_dati[indice(i, j)] = v;
    }

private:
    [[nodiscard]] std::size_t indice(int i, int j) const
    {
        return std::size_t(j - m_p2) * std::size_t(m_u1 - m_p1 + 1) + std::size_t(i - m_p1);
    }
    int m_p1 = 0, m_u1 = -1, m_p2 = 0, m_u2 = -1;
    std::vector<T> m_dati;
};

// The prize record of one SuperEnalotto draw (144 bytes in the file).
struct QuoteConcorso
{
    std::array<std::int32_t, 6> nvincite{};
    std::array<Vb::Currency, 6> vincite{};
    std::array<std::int32_t, 6> nvincitess{};
    // SuperStar prizes in whole euros.
    std::array<std::int32_t, 6> vincitess{};
    Vb::Currency montepconc = 0;
    Vb::Currency ripjackpot = 0;
    Vb::Currency montepulter = 0;

    bool operator==(const QuoteConcorso &) const = default;
};

// The windows layer installs these: the archive operations that open a dialog call them.
// Without a handler they answer false and change nothing.
struct FinestreArchivio
{
    // mostraParametri(pannello): the search-parameters dialog.
    std::function<bool(cl_archivio &, int pannello)> mostraParametri;
    // Lotto inserisciEstrazione(fondo, puntodiinser, incolla).
    std::function<bool(cl_archivio &, bool fondo, int puntodiinser, bool incolla)> inserisciEstrazione;
    // addEstrazione(dopoestr, incolla, silente) of the file games.
    std::function<bool(cl_archivio &, int dopoestr, bool incolla, bool silente)> addEstrazione;
    std::function<bool(cl_archivio &, int estr)> editEstrazione;
    // Deleting and moving draws: CancEstrazione, MoveUp, MoveDown (file games), eliminaEstr,
    // scambiaEstr, spostaEstr (Lotto; the draw argument is 0 for the last two).
    enum class Modifica { CancEstrazione, MoveUp, MoveDown, eliminaEstr, scambiaEstr, spostaEstr };
    std::function<bool(cl_archivio &, Modifica, int estr)> modifica;
};
void impostaFinestre(const FinestreArchivio &finestre);
[[nodiscard]] const FinestreArchivio &finestre();

} // namespace Archivi

// Common base of the eight game archives.
class cl_archivio
{
public:
    virtual ~cl_archivio() = default;

    // ---- Public variables -------------------------------------------------------------
    // Number of draws (numbered 1..NumeroEstrazioni, oldest first) and the active range.
    std::int32_t NumeroEstrazioni = 0;
    std::int32_t iniric = 0;
    std::int32_t finric = 0;
    // The active flags were set by the draws configurator / by a script.
    bool daConfig = false;
    bool daScript = false;
    // The pair / triple tables are computed.
    bool modoambi = false;
    bool modoterni = false;
    // Largest monthly ordinal of the archive.
    std::int32_t massimoidmensile = 0;
    // Revision of the archive, the last four bytes of its file.
    std::int32_t indiceRevArchivio = 0;

    // ---- Per-game constants -----------------------------------------------------------
    [[nodiscard]] virtual int gioco() const = 0;
    [[nodiscard]] virtual int getNN() const = 0;
    [[nodiscard]] virtual int getNE() const = 0;
    [[nodiscard]] virtual int getNB() const = 0;
    [[nodiscard]] virtual int getNX() const = 0;
    [[nodiscard]] virtual int getNNX() const = 0;
    [[nodiscard]] virtual int getNMINDASEL() const = 0;
    [[nodiscard]] virtual int getNMAXDASEL() const = 0;
    [[nodiscard]] virtual int getSORTEVINCMIN() const = 0;
    [[nodiscard]] virtual int getSORTEVINCMAX() const = 0;
    // Draw weekdays, one digit each, Sunday = 1 (empty for the 10eLotto).
    [[nodiscard]] virtual QString getdays() const = 0;
    // Archive file name in "Archivi/" (empty for the 10eLotto).
    [[nodiscard]] virtual QString getNomeArcFile() const = 0;
    [[nodiscard]] virtual QString GetPaginaHelp() const = 0;
    // Numbers stored in drawing order (false for the Lotto, which has no such member).
    [[nodiscard]] virtual bool ordinecomeestrazione() const = 0;

    // ---- Archive files ----------------------------------------------------------------
    // Reads the archive file; false (with the read-failure message) when it is missing or
    // damaged, leaving the object as it was. The 10eLotto has no file: false.
    virtual bool LeggiArchivio() = 0;
    // Copies the archive file to "Backup_" + its name; errors are ignored. Nothing after a
    // refused file (fileRifiutato): the backup keeps the last good archive.
    virtual void salvaBackUp() = 0;
    // The file was refused at reading and kept aside, and no file has been read whole since:
    // whatever stands in its place is no backup of the draws.
    [[nodiscard]] virtual bool fileRifiutato() const = 0;
    // Lotto: writes the archive file when it exists. Other file games: same as ScriviArchivio.
    virtual bool scrivi() = 0;
    // File games: backup copy, then the whole file written anew (never lost on failure).
    virtual bool ScriviArchivio() = 0;
    [[nodiscard]] virtual Archivi::MatriceEstrazioni getMatriceEstr() const = 0;
    // The draw matrix itself, read in place by the passes over the archive (no copy). It is
    // the archive's own: valid while the archive lives and its draws are not changed.
    [[nodiscard]] virtual const Archivi::MatriceEstrazioni &matriceEstr() const = 0;
    // Lotto: replaces the matrix / the dates (NumeroEstrazioni is the caller's business, but
    // the object never reads beyond the tables it holds). Other games: ignored.
    virtual void setMatriceEstr(const Archivi::MatriceEstrazioni &matrice) = 0;
    [[nodiscard]] virtual std::vector<double> getMatriceDate() const = 0;
    virtual void setMatriceDate(const std::vector<double> &matrice) = 0;

    // ---- Calendar indices -------------------------------------------------------------
    [[nodiscard]] virtual int getIndiceAnn(int e) const = 0;
    [[nodiscard]] virtual int getIndiceMens(int e) const = 0;

    // ---- Draw access and texts --------------------------------------------------------
    // Other games (n, pos); the Lotto answers 0.
    [[nodiscard]] virtual int getEstratto(int n, int pos) const = 0;
    // Lotto (estrazione, ruota, posizione); the other games answer 0.
    [[nodiscard]] virtual int getEstratto(int estrazione, int ruota, int posizione) const = 0;
    // Other games (estratto, estrazione); the Lotto answers 0.
    [[nodiscard]] virtual int getPosizione(int estratto, int estrazione) const = 0;
    // Lotto (estratto, ruota, estrazione); the other games answer 0.
    [[nodiscard]] virtual int getPosizione(int estratto, int ruota, int estrazione) const = 0;
    // All but the Lotto: position of number e in draw n, 0 when absent.
    [[nodiscard]] virtual int PosizioneEst(int n, int e, bool anchebonus = false) const = 0;
    [[nodiscard]] virtual double getData(int estrazione) const = 0;
    [[nodiscard]] virtual QString StrData(int estr) const = 0;
    [[nodiscard]] virtual QString DataLunga(int e) const = 0;
    // Whether the dates carry the hour of the draw (the WinForLife, drawn hourly).
    [[nodiscard]] virtual bool dateConOra() const = 0;
    // Whether the game is drawn more than once on the same day.
    [[nodiscard]] virtual bool piuAlGiorno() const = 0;

    // StringaEstr. Lotto (n, r, separatore); the games without wheels (n, separatore,
    // noJforjolly); SuperEnalotto (estr, ordinaprimi6, anchess, anchejolly) and 10eLotto
    // (estr, ordinati) through the Boolean form. StringaEstr(n) gives each game's default text.
    [[nodiscard]] virtual QString StringaEstr(int n, const QString &separatore = QStringLiteral("."),
                                              bool noJforjolly = false) const = 0;
    [[nodiscard]] virtual QString StringaEstr(int n, int r, const QString &separatore = QStringLiteral(".")) const = 0;
    [[nodiscard]] virtual QString StringaEstr(int estr, bool opzione1, bool anchess = true,
                                              bool anchejolly = true) const = 0;
    // Forms for literal separators, which would otherwise turn into Booleans.
    [[nodiscard]] QString StringaEstr(int n, const char *separatore, bool noJforjolly = false) const
    {
        return StringaEstr(n, QString::fromUtf8(separatore), noJforjolly);
    }
    [[nodiscard]] QString StringaEstr(int n, int r, const char *separatore) const
    {
        return StringaEstr(n, r, QString::fromUtf8(separatore));
    }

    // "Da <DataLunga(ini)> [ini] a <DataLunga(fin)> [fin]" and " (k estrazioni)" with n_estr;
    // 0 stands for iniric / finric. The pointer form writes the replacements back.
    [[nodiscard]] QString stringaEstremi(int ini = 0, int fin = 0, bool n_estr = false) const;
    QString stringaEstremi(int *ini, int *fin, bool n_estr = false) const;

    // How many entries 1..size-1 of vett (entry 0 is the count and is not read) that are
    // above 0 match the numbers of draw e. Lotto: terzo = the wheel; other games: terzo =
    // the Jolly / extra flag, kPredefinito giving each game's default.
    static constexpr int kPredefinito = -32768;
    template <typename V>
    [[nodiscard]] int CorrispVettore(const V &vett, int e, int terzo = kPredefinito) const
    {
        std::array<int, 24> numeri{};
        const int k = numeriCorrispondenza(e, terzo, numeri.data());
        int conta = 0;
        const int quanti = int(std::size(vett));
        for (int p = 0; p < k; ++p) {
            for (int i = 1; i < quanti; ++i) {
                const auto v = vett[i];
                if (v > 0 && int(v) == numeri[std::size_t(p)])
                    ++conta;
            }
        }
        return conta;
    }

    // ---- Draws by date ----------------------------------------------------------------
    [[nodiscard]] virtual int getFirstAfter(double datain) const = 0;
    [[nodiscard]] virtual int getFirstBefore(double datain) const = 0;
    [[nodiscard]] virtual int getNearest(double datain) const = 0;
    // SuperEnalotto: the first draw held on that calendar day; 0 elsewhere.
    [[nodiscard]] virtual int getNestrDaData(double datain) const = 0;

    // ---- Filters and active flags -----------------------------------------------------
    virtual void attivaTutte() = 0;
    // Active draws in limiteinf..limitesup; limiteinf 0 counts iniric..finric.
    [[nodiscard]] virtual int estrAttive(int limiteinf = 0, int limitesup = 0) const = 0;
    [[nodiscard]] virtual bool getEstrProc(int e) const = 0;
    virtual void setEstrProc(int e, bool v) = 0;
    [[nodiscard]] virtual QString getStrIdSett() const = 0;
    [[nodiscard]] virtual QString getStrIdMesi() const = 0;
    [[nodiscard]] virtual QString getStrIdAnniPD() const = 0;
    [[nodiscard]] virtual QString getStrIdMensili() const = 0;
    [[nodiscard]] virtual QString getStrIdPD() const = 0;

    // The filters themselves, for the search-parameters dialog. Out-of-range indices read
    // false and are not written.
    [[nodiscard]] virtual bool getFiltroSett(int giorno) const = 0;      // 1 Monday .. 7 Sunday
    virtual void setFiltroSett(int giorno, bool v) = 0;
    [[nodiscard]] virtual bool getFiltroPD(int pari0dispari1) const = 0;
    virtual void setFiltroPD(int pari0dispari1, bool v) = 0;
    [[nodiscard]] virtual bool getFiltroAnniPD(int pari0dispari1) const = 0;
    virtual void setFiltroAnniPD(int pari0dispari1, bool v) = 0;
    [[nodiscard]] virtual bool getFiltroMesi(int mese) const = 0;         // 1..12
    virtual void setFiltroMesi(int mese, bool v) = 0;
    [[nodiscard]] virtual int dimFiltroMensili() const = 0;
    [[nodiscard]] virtual bool getFiltroMensili(int ordinale) const = 0;
    virtual void setFiltroMensili(int ordinale, bool v) = 0;
    [[nodiscard]] virtual int dimFiltroGiornalieri() const = 0;           // WinForLife 24, else 0
    [[nodiscard]] virtual bool getFiltroGiornalieri(int ordinale) const = 0;
    virtual void setFiltroGiornalieri(int ordinale, bool v) = 0;
    // The filter test of one draw, and the recomputation of every active flag from it.
    [[nodiscard]] virtual bool estrazioneAttiva(int e) const = 0;
    virtual void ricalcolaAttive() = 0;

    // ---- Selected numbers and wheels --------------------------------------------------
    [[nodiscard]] virtual bool getNumero(int num) const = 0;
    // Writes a number flag (the Lotto's member; the dialog uses it for every game).
    virtual void setNumero(int num, bool valore) = 0;
    [[nodiscard]] virtual int ContaNumeriSel() const = 0;
    // Shows the message and answers true when fewer than minnums numbers are selected.
    virtual bool ErroreNumeriSel(int minnums = 1) const = 0;
    // Flags 1..getNN (element 0 unused).
    [[nodiscard]] virtual QList<bool> getVettoreNriSel() const = 0;
    // Lotto only (the other games answer false / 0 / empty and ignore the writes).
    [[nodiscard]] virtual bool almenoUnaR(int n) const = 0;
    [[nodiscard]] virtual int contaRuoteSel(bool classiche = false) const = 0;
    virtual bool ErroreRuoteSel() const = 0;
    [[nodiscard]] virtual int getAmpiezzaInterv() const = 0;
    [[nodiscard]] virtual bool getRuotaSel(int ruota) const = 0;
    virtual void setRuotaSel(int ruota, bool valore = true) = 0;
    [[nodiscard]] virtual QString StringaRuoteSel() const = 0;

    // ---- Number counters ---------------------------------------------------------------
    // Long loops report on a progress strip (default: the main window's).
    virtual void ContaEstratti(Progress &progresso = Notifiche::progresso()) = 0;
    // Lotto (I, r: wheel 0..11); other games (I, jolly).
    [[nodiscard]] virtual int ambataFre(int I, int rOJolly) const = 0;
    [[nodiscard]] virtual int ambataRit(int I, int rOJolly) const = 0;
    // Lotto (ruo, num).
    [[nodiscard]] virtual int ambataUlt(int ruo, int num) const = 0;

    // ---- Pair and triple counters ------------------------------------------------------
    virtual void ContaAmbi(Progress &progresso = Notifiche::progresso()) = 0;
    virtual void ContaTerni(Progress &progresso = Notifiche::progresso()) = 0;
    virtual void resettaAmbiTerni() = 0;
    // Lotto (ruo, n1, n2); other games (I, J, jolly). Smaller number first, else 0.
    [[nodiscard]] virtual int amboFre(int a, int b, int c) const = 0;
    [[nodiscard]] virtual int amboRit(int a, int b, int c) const = 0;
    [[nodiscard]] virtual int amboSto(int a, int b, int c) const = 0;
    // Lotto (ruo, n1, n2).
    [[nodiscard]] virtual int amboUlt(int ruo, int n1, int n2) const = 0;
    // Lotto (r, ID); other games (ID, jolly).
    [[nodiscard]] virtual int ternoFre(int a, int b) const = 0;
    [[nodiscard]] virtual int ternoRit(int a, int b) const = 0;

    // ---- Lotto delays at draw time -----------------------------------------------------
    virtual void AggiornaRitEstr() = 0;
    [[nodiscard]] virtual int getRitardiEstr(int e, int r, int p) const = 0;
    [[nodiscard]] virtual int getRitEstrTutte(int e, int r, int p) const = 0;
    [[nodiscard]] virtual int getRitardoNumero(int numero, int ruota, int efin = 0,
                                               bool contaNazInTutte = false) const = 0;

    // ---- Updates ------------------------------------------------------------------------
    // Lotto: appends the draws of the update text; the count appended, 0 when nothing is new,
    // -1 when the text is refused or the file cannot be written (the reason already shown).
    virtual int aggiornaArchivio(const QString &stringaagg) = 0;
    // Simple games: n draws after draw dopoestr; estrattiins (position, draw 1..n),
    // dateins[1..n] (element 0 unused). False (with a message) when refused.
    virtual bool addEstrazioniSil(int NumEstrIns, const Archivi::Matrice2<std::uint8_t> &estrattiins,
                                  const std::vector<double> &dateins, int dopoestr) = 0;
    // SuperEnalotto: appended after the last draw, with their prize data; the arrays are
    // (category 0..5, draw 1..n) and [1..n].
    virtual bool addEstrazioniSil(int NumEstrIns, const Archivi::Matrice2<std::uint8_t> &estrattiins,
                                  const std::vector<double> &dateins,
                                  const Archivi::Matrice2<std::int32_t> &nv,
                                  const Archivi::Matrice2<Vb::Currency> &vi,
                                  const Archivi::Matrice2<std::int32_t> &nvss,
                                  const Archivi::Matrice2<Vb::Currency> &viss,
                                  const std::vector<Vb::Currency> &ripj,
                                  const std::vector<Vb::Currency> &montepc,
                                  const std::vector<Vb::Currency> &monteulter) = 0;
    // SuperEnalotto prize record of one draw; getQuote answers false outside the archive.
    virtual bool getQuote(int nestr, std::array<std::int32_t, 6> &nvincite, std::array<Vb::Currency, 6> &vincite,
                          std::array<std::int32_t, 6> &nvincitess, std::array<Vb::Currency, 6> &vincitess,
                          Vb::Currency &montepconc, Vb::Currency &ripjackpot, Vb::Currency &montepulter) const = 0;
    virtual bool setQuote(int nestr, const std::array<std::int32_t, 6> &nvincite,
                          const std::array<Vb::Currency, 6> &vincite,
                          const std::array<std::int32_t, 6> &nvincitess,
                          const std::array<Vb::Currency, 6> &vincitess, Vb::Currency montepconc,
                          Vb::Currency ripjackpot, Vb::Currency montepulter) = 0;
    // 10eLotto: rebuilds the draws from the Lotto / derives one draw (entries 1..22).
    virtual void calcola(Progress &progresso = Notifiche::progresso()) = 0;
    [[nodiscard]] virtual std::array<int, 23> getNumbers(int estrazione) const = 0;
    // Lotto: one date / one number of the matrix (used by the insert dialog).
    virtual void setData(int e, double D) = 0;
    virtual void setEstratto(int estrazione, int ruota, int posizione, int numero) = 0;

    // ---- Operations that open a window (handled by the windows layer) -------------------
    virtual bool mostraParametri(int pannello = 0);
    virtual bool inserisciEstrazione(bool fondo, int puntodiinser = 0, bool incolla = false);
    virtual bool addEstrazione(int dopoestr, bool incolla = false, bool silente = false);
    virtual bool editEstrazione(int estr);
    virtual bool CancEstrazione(int r);
    virtual bool MoveUp(int n_estr);
    virtual bool MoveDown(int n_estr);
    virtual bool eliminaEstr(int estr);
    virtual bool scambiaEstr();
    virtual bool spostaEstr();

protected:
    // The numbers of draw e that CorrispVettore compares (at most 24); their count.
    virtual int numeriCorrispondenza(int e, int terzo, int *numeri) const = 0;
};
