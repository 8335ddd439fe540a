// frmUpdate: the program update window. It shows the current and the offered version and
// the release notes; "Avvia il download" fetches the package the server names into the data
// folder and its "<name>.sha256" beside it and checks one against the other. A package that
// does not match is deleted; a verified one is left for the user to install: the window
// says where it is and opens its folder. The program never runs it and goes on starting.
// Esc stops the download; nothing downloaded is kept.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class InternetFile;
class QLabel;
class QProgressBar;
class QTextBrowser;
class vqButtons_H;

class frmUpdate : public QDialog
{
    Q_OBJECT
public:
    explicit frmUpdate(QWidget *parent = nullptr);

    QLabel *lblveratt = nullptr;
    QLabel *lblvernuova = nullptr;

    // The package's path below the server's base address ("<folder>/<file>").
    void setFileName(const QString &nome) { m_nomeRemoto = nome; }
    // The package's file name in the data folder (a plain name).
    void setLocalFileName(const QString &nome) { m_nomeLocale = nome; }
    // Downloads the release notes into a temporary file and shows their text.
    void CaricaNote(const QString &remoteurl);

    // The download and check ("Avvia il download"); true when a verified package is there.
    bool scarica();
    // Where the verified package is (empty before).
    [[nodiscard]] QString pacchetto() const { return m_pacchetto; }

    // Opens a folder on the desktop (tests replace it).
    static std::function<void(const QString &)> &apriCartella();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool scaricaIn(InternetFile &f, const QString &url, const QString &locale);

    QTextBrowser *m_txtnovita = nullptr;
    QProgressBar *m_progressBar1 = nullptr;
    QLabel *m_lbldownloadstatus = nullptr;
    vqButtons_H *m_cmdOk = nullptr;
    vqButtons_H *m_cmdAnnulla = nullptr;
    InternetFile *m_if1 = nullptr;
    InternetFile *m_ifnote = nullptr;
    QString m_nomeRemoto;
    QString m_nomeLocale;
    QString m_pacchetto;
    QString m_erroreDownload; // the last transfer's DownloadError, empty when none
    bool m_inCorso = false;
    bool m_annullato = false;
};
