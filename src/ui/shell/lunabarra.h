// The Moon on the wheel toolbar: the picture of the current phase (Image3), which every 20
// seconds runs once through the 29 phases and rests on the current one; its tooltip gives the
// illuminated percentage, a click opens the window of the next phases.
#pragma once

#include <QObject>
#include <QPixmap>

#include <cstdint>
#include <functional>

class QLabel;
class QTimer;
class frmgrid;

class LunaBarra : public QObject
{
    Q_OBJECT

public:
    // immagine: the label that shows the picture (kvmain's Image3).
    explicit LunaBarra(QLabel *immagine, QObject *parent = nullptr);

    // Picture n (1..29) of the Moon at the given size: n - 1 days after the new moon.
    [[nodiscard]] static QPixmap MoonPics(int n, int lato = 50);

    // kvmain.AggiornaLuna: the picture of the current moment.
    void AggiornaLuna();
    // The picture number of the current moment.
    [[nodiscard]] int immagineAdesso() const;
    // One tick of Timer_Moon.
    void tick();
    // The tooltip text of the current moment.
    [[nodiscard]] QString testoSuggerimento() const;
    // Shows or hides the picture. In a toolbar that is its action's visibility (the toolbar
    // overrides the widget's own).
    static void impostaVisibile(QLabel *immagine, bool visibile);
    [[nodiscard]] static bool visibile(const QLabel *immagine);
    // The window of the next phases (a click on the picture).
    frmgrid *apriFinestraLuna();

    bool AnimaLuna = false;
    std::uint8_t FotogrammaLuna = 0;
    [[nodiscard]] int immagineMostrata() const { return m_mostrata; }
    [[nodiscard]] QTimer *timer() const { return m_timer; }

    // The local clock (tests set it): a day number.
    using Orologio = std::function<double()>;
    void impostaOrologio(Orologio orologio) { m_adesso = std::move(orologio); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void mostra(int n);
    [[nodiscard]] double adessoUniversale() const;

    QLabel *m_immagine = nullptr;
    QTimer *m_timer = nullptr;
    Orologio m_adesso;
    int m_mostrata = 0;
};
