// agg: the archive update window. It lists the seven stored archives with their last draw
// and draw count; on opening it asks the server for the archives' revisions and offers the
// corrected ones (frmaggtutto) for a whole download; its command fetches the draws published
// since each archive's last draw. The 10eLotto follows the Lotto. While it works (revision
// check, downloads, draws update) the busy flag keeps the command disabled; Esc, read at
// least every 100 ms also while a reply or a download trickles in, stops the request or the
// download under way, the archives not reached left as they are. The close box stops the
// work as Esc does and the window closes once it has stopped.
#pragma once

#include <platform/finestrafiglia.h>

#include <QString>

#include <functional>

class InternetFile;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class vqButtons_H;

class agg : public FinestraFiglia
{
    Q_OBJECT
public:
    explicit agg(QWidget *parent = nullptr);

    // A new window: loaded, revision check run, then shown (not modal).
    static agg *Apri();

    // Rewrites the date and count of every row from the archive objects.
    void scriviStatoArchivi();
    // The incremental update of every game (the command's click).
    void AggiornaEstrazioni();
    // The revision check with the offer of the corrected archives; true when at least one
    // was installed.
    bool VerificaRevisioni();

    [[nodiscard]] bool aggiornamentoInCorso() const { return m_occupata; }
    // The row of a game (0-based): 0 Lotto, 1 SuperEnalotto, g - 1 for the games 3..7.
    [[nodiscard]] static int riga(int gioco) { return gioco <= 1 ? gioco : gioco - 1; }
    [[nodiscard]] QString stato(int gioco) const;
    // Closes the window by code: never refused.
    void Unload();

    // The main window's message line, keeping the progress bar (installed by the main window).
    static std::function<void(const QString &)> &soloMessaggio();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Raises the busy flag for its lifetime; at its end a close asked meanwhile is done.
    struct Occupata
    {
        explicit Occupata(agg &w) : w(w) { w.m_occupata = true; }
        ~Occupata() { w.fineLavoro(); }
        agg &w;
    };
    void fineLavoro();
    // Whether to stop: Esc pressed (read now) or the window closed since the run began.
    [[nodiscard]] bool fermare();
    // Cancels the download when fermare().
    void annullaSeRichiesto();
    void impostaStato(int gioco, const QString &testo);
    // The progress bar of a run of passi steps (values 1..passi): Esc on the main window's
    // strip, noted at each step or block downloaded, ends the run after the step under way.
    void avviaBarra(double passi);
    void avanzaBarra(double passo);
    [[nodiscard]] bool esc();
    void installaScelti(const std::vector<int> &giochi);
    void aperturaArchivio(QTreeWidgetItem *item);

    QTreeWidget *m_lista = nullptr;
    vqButtons_H *m_aggiorna = nullptr;
    vqButtons_H *m_guida = nullptr;
    QTimer *m_timer = nullptr;
    InternetFile *m_if1 = nullptr;
    bool m_occupata = false;
    bool m_daCodice = false;
    int m_giocoInDownload = 0;
    double m_passi = 1;
    double m_passo = 1;
    bool m_esc = false;
    bool m_chiudiAllaFine = false;
};
