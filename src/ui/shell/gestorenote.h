// The main window's desktop notes: the list (kept in "note.dat" in the data folder, written
// through a temporary file and a rename at every change), the note windows, the options
// dialog and the one-second alarm check.
#pragma once

#include <shell/notedesktop.h>

#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>

class frmNota;
class kvmain;
class QMdiArea;
class QTimer;

class GestoreNote : public QObject
{
    Q_OBJECT

public:
    // area: where the note windows live. The list's file is CartellaDati + "note.dat".
    explicit GestoreNote(QMdiArea *area, QObject *parent = nullptr);
    ~GestoreNote() override;

    // The manager installed on a main window (nullptr before InstallaStrumentiDesktop).
    [[nodiscard]] static GestoreNote *di(const kvmain &finestra);

    [[nodiscard]] const ElencoNote &elenco() const { return m_elenco; }

    // kvmain.LeggiNote: reads the file and opens one window per note.
    void LeggiNote();
    // kvmain.SalvaNote: writes the whole list (it is also written at every change).
    bool SalvaNote();
    // kvmain.NuovaNota: a new note centred in the area; returns its window.
    frmNota *NuovaNota();

    void NotaResize(std::int32_t idNota, float w, float h, float x, float y);
    void NotaScrivi(std::int32_t idNota, const QString &testo);
    void NotaCestina(std::int32_t idNota);
    // Runs the options dialog for the note and applies the answer to the list and to fo.
    void NotaOpzioni(std::int32_t idNota, frmNota *fo);
    // Sets a note's options in the list and writes it (what a confirmed options dialog does,
    // without the window); false when no note has the id.
    bool applicaOpzioni(std::int32_t idNota, const QString &titolo, const QString &indirizzo, bool allarme,
                        double dataAllarme, std::int32_t colore);
    // Opens the note's address: only http(s) addresses and existing files; false otherwise.
    bool NotaApriUrl(std::int32_t idNota);

    // Timer_Note: reports the alarms that are due, each once (disarmed before it shows).
    void controllaAllarmi();
    [[nodiscard]] QTimer *timerNote() const { return m_timer; }

    // The open note windows.
    [[nodiscard]] QList<frmNota *> finestre() const;

    // How an alarm is shown (tests replace the message box); returns the previous one.
    using Avviso = std::function<void(const NotaDesktop &)>;
    Avviso impostaAvviso(Avviso avviso);
    // How a note is read aloud; returns the previous reader.
    using Lettore = std::function<void(const QString &testo)>;
    static Lettore impostaLettore(Lettore lettore);
    static void leggiAdAltaVoce(const QString &testo);
    // The moment the alarms are checked against (tests move the clock); local day number.
    using Orologio = std::function<double()>;
    void impostaOrologio(Orologio orologio) { m_adesso = std::move(orologio); }

private:
    frmNota *apriFinestra(const NotaDesktop &n);
    // Where a note may lie: the area's inside once it is shown, the screen before.
    [[nodiscard]] QRect spazioNote() const;
    void pianificaSalvataggio();

    QPointer<QMdiArea> m_area;
    ElencoNote m_elenco;
    QTimer *m_timer = nullptr;
    QTimer *m_salvataggio = nullptr;
    Avviso m_avviso;
    Orologio m_adesso;
    bool m_avvisoAperto = false;
    QString m_ultimoErroreMostrato;
};
