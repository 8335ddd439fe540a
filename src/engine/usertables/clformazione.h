// One formation (numbers 1..90, Lotto wheels 1..11, 22 draw positions) and its statistics for
// one sorte over the active draws of any game: current delay, frequency, record delay, last hit
// and the index derived from them. Callers fill it, call calcolaStat and read the fields.
#pragma once

#include <QString>

#include <array>

class clFormazione
{
public:
    clFormazione();

    int ritardo = 0;
    long long frequenza = 0;
    int storico = 0;
    int lastRuota = 0;
    QString LastPos;
    double ics = 0.0;
    int datastorico = 0;
    int dataultimo = 0;
    double dataultimodata = 0.0; // days since 1899-12-30; 1 January 1900 when there was no hit
    int ur = 0;
    int numeronumeri = 0;

    void addNum(int I);
    void addNumFromStr(const QString &s);
    // sorte 1..5, 11 the ambetto (Lotto); ini/fin 0 take the game's active range.
    void calcolaStat(int sorte, int ini, int fin, int tipogioco, bool NoestrparzialiRUNITE = false);
    void copiaruotesel();
    [[nodiscard]] int getNumero(int pos) const;
    [[nodiscard]] bool getStatoRuota(int r) const;
    [[nodiscard]] QString getStrNumeri() const;
    void Reset();
    void setPosizione(int I, bool attiva);
    void setRuota(int r, bool valore);
    void setRuoteDaStr(const QString &stringaruote);

    // True when n is one of the formation's numbers.
    [[nodiscard]] bool contiene(int n) const { return n >= 1 && n <= 90 && m_numeri[std::size_t(n)]; }

    // 1 January 1900 as a date serial.
    static constexpr double kNessunaData = 2.0;

private:
    void esito(int e, bool colpito, double data, int &record);

    std::array<bool, 91> m_numeri{};
    std::array<bool, 12> m_ruote{};
    std::array<bool, 23> m_posizioni{};
};
