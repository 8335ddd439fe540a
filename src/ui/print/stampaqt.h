// The windows' side of the print job: installs the driver through which cl_stampa shows the
// cell chooser and the print dialog, asks for files, prints on the current printer (with
// the preview first when asked) and opens written text files with the desktop's handler.
#pragma once

#include <print/cl_stampa.h>

class QImage;
class QPrintPreviewDialog;
class QWidget;

class StampaQt : public PilotaStampa
{
public:
    // Installs the one driver of the program (called once at start-up; harmless again).
    static void installa();

    bool dimensioniFoglio(int *larghezza, int *altezza) override;
    bool scegliCelle(GrigliaStampa &griglia, int *colspace) override;
    bool dialogoStampa(cl_stampa &lavoro, const QString &paginahelp,
                       SceltaStampa &scelta) override;
    QString chiediFileTesto(const QString &proposto) override;
    void stampa(cl_stampa &lavoro, bool anteprima) override;
    void apriFile(const QString &percorso) override;

    // The preview of a job on the current printer, not yet shown (the caller runs it).
    [[nodiscard]] static QPrintPreviewDialog *creaAnteprima(cl_stampa &lavoro, QWidget *parent);
    // Prints a job on the current printer without preview: its copies, the busy window.
    // False when nothing was printed.
    static bool stampaDiretta(cl_stampa &lavoro);
    // Prints one picture as a page with the page heading, one copy, as the print settings
    // say (the chart and picture menus).
    static void stampaImmagine(const QImage &immagine);
};
