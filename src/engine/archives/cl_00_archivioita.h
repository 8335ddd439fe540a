// The Lotto archive: five numbers on each of the wheels 1..10 (Bari .. Venezia) and 11
// (Nazionale) per draw, the selected wheels, counters by wheel (row 0 = all wheels), the
// delays at draw time and the update from text.
#pragma once

#include "archiviobase.h"

#include <memory>

class cl_00_archivioita final : public Archivi::ArchivioBase
{
public:
    // The start of the range comes from the settings; the wheels from "RuoteDefault".
    // The file is read afterwards with LeggiArchivio.
    cl_00_archivioita();

    using ArchivioBase::getEstratto;
    using ArchivioBase::getPosizione;
    using ArchivioBase::StringaEstr;

    // Files: the read sets finric to the last draw; scrivi writes only an existing file
    // and makes no backup; ScriviArchivio writes with the backup copy.
    bool LeggiArchivio() override;
    bool scrivi() override;
    bool ScriviArchivio() override;
    void setMatriceEstr(const Archivi::MatriceEstrazioni &matrice) override;
    void setMatriceDate(const std::vector<double> &matrice) override;

    // Draws.
    [[nodiscard]] int getEstratto(int estrazione, int ruota, int posizione) const override
    {
        return estrazione <= NumeroEstrazioni ? m_estr.at(estrazione, ruota, posizione) : 0;
    }
    [[nodiscard]] int getPosizione(int estratto, int ruota, int estrazione) const override;
    [[nodiscard]] int PosizioneEst(int, int, bool = false) const override { return 0; }
    [[nodiscard]] QString StringaEstr(int n, int r, const QString &separatore = QStringLiteral(".")) const override;
    void setData(int e, double D) override;
    void setEstratto(int estrazione, int ruota, int posizione, int numero) override;

    // Wheels.
    [[nodiscard]] bool almenoUnaR(int n) const override;
    [[nodiscard]] int contaRuoteSel(bool classiche = false) const override;
    bool ErroreRuoteSel() const override;
    [[nodiscard]] bool getRuotaSel(int ruota) const override;
    void setRuotaSel(int ruota, bool valore = true) override;
    [[nodiscard]] QString StringaRuoteSel() const override;

    // Counters: rows 0..11, row 0 the wheels together.
    void ContaEstratti(Progress &progresso = Notifiche::progresso()) override;
    [[nodiscard]] int ambataFre(int I, int r) const override;
    [[nodiscard]] int ambataRit(int I, int r) const override;
    [[nodiscard]] int ambataUlt(int ruo, int num) const override;
    void ContaAmbi(Progress &progresso = Notifiche::progresso()) override;
    void ContaTerni(Progress &progresso = Notifiche::progresso()) override;
    void resettaAmbiTerni() override;
    [[nodiscard]] int amboFre(int ruo, int n1, int n2) const override;
    [[nodiscard]] int amboRit(int ruo, int n1, int n2) const override;
    [[nodiscard]] int amboSto(int ruo, int n1, int n2) const override;
    [[nodiscard]] int amboUlt(int ruo, int n1, int n2) const override;
    [[nodiscard]] int ternoFre(int r, int ID) const override;
    [[nodiscard]] int ternoRit(int r, int ID) const override;

    // Delays at draw time.
    void AggiornaRitEstr() override;
    [[nodiscard]] int getRitardiEstr(int e, int r, int p) const override;
    [[nodiscard]] int getRitEstrTutte(int e, int r, int p) const override;
    // getRitardiEstr of every wheel of draw e side by side, five per wheel from wheel 1;
    // nullptr for a draw the last AggiornaRitEstr did not reach. For the passes that read
    // them all.
    [[nodiscard]] const std::int32_t *ritardiEstrRiga(int e) const;
    [[nodiscard]] int getRitardoNumero(int numero, int ruota, int efin = 0,
                                       bool contaNazInTutte = false) const override;

    // Update from text (at most 500 draws per call): the draws dated after the archive's last
    // day are appended, in date order (a text out of order is refused); the count appended.
    int aggiornaArchivio(const QString &stringaagg) override;

    // Most records read from one update text.
    static constexpr int kMassimoRecordAggiornamento = 500;

protected:
    int numeriCorrispondenza(int e, int r, int *numeri) const override;

private:
    static constexpr int kRighe = 12;
    struct CellaAmbo
    {
        std::int32_t fre = 0, rit = 0, sto = 0, ult = 0;
    };
    // Plain cells: a count clears each row itself right before filling it.
    struct CellaTerno
    {
        std::int32_t fre, rit;
    };
    [[nodiscard]] const CellaAmbo *cellaAmbo(int ruo, int n1, int n2) const;
    [[nodiscard]] const CellaTerno *cellaTerno(int r, int ID) const;
    void refuseAggiornamento(const QString &motivo) const;

    std::array<bool, 12> m_ruoteSel{};
    // Number tables (row * 91 + number), fixed from construction.
    std::vector<std::int32_t> m_freAmbata;
    std::vector<std::int32_t> m_ritAmbata;
    std::vector<std::int32_t> m_ultAmbata;
    std::vector<CellaAmbo> m_ambi;
    std::unique_ptr<CellaTerno[]> m_terni;
    // Delays at draw time: (draw * 11 + wheel - 1) * 5 + position - 1, and by 10 wheels.
    int m_ritEstrN = 0;
    std::vector<std::int32_t> m_ritardiEstr;
    std::vector<std::int32_t> m_ritardiEstrTutte;
};
