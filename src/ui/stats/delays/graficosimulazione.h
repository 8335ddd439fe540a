// The chart of the draw simulation: the theoretical frequency of each delay length as a
// blue curve and the simulated frequencies as red dots, on a grey grid of 20 x 20 steps.
#pragma once

#include <QWidget>

#include <cstdint>
#include <vector>

class GraficoSimulazione : public QWidget
{
    Q_OBJECT

public:
    explicit GraficoSimulazione(QWidget *parent = nullptr);

    // p: probability of a presence per draw; attese: expected presences of the run; record
    // the longest closed delay; simulati: presences per closed delay length 0..record.
    void imposta(double p, double attese, std::int64_t record, std::vector<std::int64_t> simulati);
    void pulisci();
    [[nodiscard]] bool disegnato() const { return m_record > 0; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_p = 0;
    double m_attese = 0;
    std::int64_t m_record = -1;
    std::vector<std::int64_t> m_simulati;
};
