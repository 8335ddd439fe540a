// One run of a script on a worker thread: a new engine with the window's library object
// added as "Quillex", the include statements, the code, then "main". One run at a time in
// the whole program; stop() ends it at the next loop or call. The script's message and input
// boxes open on the window thread while the run waits.
#pragma once

#include <script/library/inclusioniquillex.h>

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>

class cl_Quillex;
class QThread;
class QWidget;

class EsecuzioneScript : public QObject
{
    Q_OBJECT

public:
    EsecuzioneScript(cl_Quillex *motore, QWidget *proprietario);
    ~EsecuzioneScript() override;

    // Starts a run; false when a run of any window is in progress.
    bool avvia(const QString &sorgente, const QString &cartellaScript, int tempoLimiteMs);
    void ferma();
    [[nodiscard]] bool inCorso() const { return m_thread != nullptr; }
    // Waits for the run to end (the window closing).
    void attendi();
    // True while a run of any window is in progress.
    [[nodiscard]] static bool occupato();

signals:
    // numero 0: the run ended without error. riga counts in fileIncluso, or in the script
    // that ran when it is empty; rigaSegnata: the script's line to mark, 0 for none.
    void terminata(int numero, const QString &descrizione, int riga, const QString &fileIncluso, int rigaSegnata);

private:
    void esegui(const QString &sorgente, int tempoLimiteMs);
    void chiudi();

    cl_Quillex *m_motore;
    QPointer<QWidget> m_proprietario;
    QThread *m_thread = nullptr;
    std::atomic_bool m_ferma{false};
    int m_numero = 0;
    QString m_descrizione;
    LuogoErrore m_luogo;
};
