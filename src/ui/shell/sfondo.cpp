#include "sfondo.h"

#include "kvmain.h"

#include <common/frmsfondo.h>
#include <core/dialoghicomuni.h>
#include <core/impostazioni.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <core/stringtable.h>
#include <platform/modgdiplusresize.h>
#include <platform/picturebox.h>
#include <platform/twips.h>
#include <shell/sfondologica.h>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QMdiArea>
#include <QPainter>
#include <QScreen>

namespace {

constexpr const char *kPaginaSfondo = "guida-in-linea-cerulvane/configurazione/configurazione-pannello-interfaccia-228";
const QColor kSfondoVuoto(0x80, 0x80, 0x80);

QString cartellaProgramma() { return QApplication::applicationDirPath(); }

// Repaints when the main window shows on a monitor of another size: the picture covers the
// whole monitor, so a resize on the same monitor needs no new picture (and no new message
// about a missing file).
class OsservatoreSfondo : public QObject
{
public:
    explicit OsservatoreSfondo(kvmain &f) : QObject(&f), m_finestra(f) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_finestra && event->type() == QEvent::Resize) {
            QAction *s = m_finestra.voce(QStringLiteral("sfondomenu"));
            const modMonitor::DatiMonitor m = modMonitor::InfoMonitor(&m_finestra);
            const QSize monitor(m.width, m.height);
            if (s && s->isChecked() && monitor != m_finestra.property("monitorSfondo").toSize())
                m_finestra.DisegnaSfondo();
        }
        return false;
    }

private:
    kvmain &m_finestra;
};

} // namespace

void kvmain::DisegnaSfondo()
{
    QAction *interruttore = voce(QStringLiteral("sfondomenu"));
    if (!interruttore || !interruttore->isChecked()) {
        m_area->setBackground(kSfondoVuoto);
        setProperty("monitorSfondo", QSize());
        AggiornaCornice();
        return;
    }
    const modMonitor::DatiMonitor m = modMonitor::InfoMonitor(this);
    setProperty("monitorSfondo", QSize(m.width, m.height));
    const QSize tela(Twips::toPixelsX(m.width), Twips::toPixelsY(m.height));
    frmsfondo canvas;
    canvas.Picture1->setAutoSize(false);
    canvas.resize(tela);
    canvas.Picture1->setDimensioni(tela.width(), tela.height());
    canvas.Picture1->Cls();
    const QString valore = Principale::LeggiIni(QStringLiteral("Interfaccia"), QStringLiteral("FileImmSfondo"), QString());
    if (!valore.isEmpty()) {
        const QString file = SfondoLogica::percorsoDaImpostazione(valore, cartellaProgramma());
        if (!QFileInfo(file).isFile()) {
            modCvDialog::MsgBoxHelp(this, modLanguage::TestoLingua(QStringLiteral("avvertenza"), QStringLiteral("dialog")),
                                    StringTable::testo(3016, "Immagine di sfondo non trovata. Correggere l'impostazione del file di "
                                        "immagine (Menu Opzioni/Sfondo)."),
                                    QLatin1String(kPaginaSfondo), 64);
        } else {
            QImageReader lettore(file);
            lettore.setAutoTransform(true);
            const QImage img = lettore.read();
            const QScreen *primario = QApplication::primaryScreen();
            const QSize schermo = primario ? primario->geometry().size() : tela;
            const SfondoLogica::Disposizione d = SfondoLogica::disponi(img.size(), tela, schermo);
            QPainter p(&canvas.Picture1->immagine());
            if (d.affiancata) {
                for (const QPoint &pt : d.posizioni)
                    p.drawImage(pt, img);
            } else if (!img.isNull()) {
                const long gdi = modGDIPlusResize::avviaGDIPlus();
                const QImage grande = modGDIPlusResize::ridimensionaImmagine(img, 1, d.dimensione.width(),
                                                                             d.dimensione.height(), 0xFFFFFF, false);
                modGDIPlusResize::chiudiGDIPlus(gdi);
                p.drawImage(QPoint(0, 0), grande);
            }
        }
    }
    m_area->setBackground(QBrush(QPixmap::fromImage(canvas.Picture1->Image())));
    AggiornaCornice();
}

void kvmain::AggiornaCornice()
{
    m_area->viewport()->update();
    update();
}

bool CaricaSfondo(kvmain &finestra)
{
    QString file;
    const QString filtro = modLanguage::TestoLingua(QStringLiteral("immagine"), QStringLiteral("filtrifiles"));
    const QString titolo = StringTable::testo(7192, "Carica immagine di sfondo");
    if (!modCvDialog::DialogoApri(file, filtro, titolo, QStringLiteral("jpg"), &finestra))
        return false;
    const QString valore = SfondoLogica::impostazioneDaPercorso(file, cartellaProgramma());
    if (!Principale::ScriviIni(QStringLiteral("Interfaccia"), QStringLiteral("FileImmSfondo"), valore)) {
        modCvDialog::MsgBoxHelp(&finestra, modLanguage::TestoLingua(QStringLiteral("errore"), QStringLiteral("dialog")),
                                QStringLiteral("Errore:\r\nImpossibile scrivere il file delle impostazioni."),
                                QString(), 16);
        return false;
    }
    finestra.voce(QStringLiteral("sfondomenu"))->setChecked(true);
    finestra.DisegnaSfondo();
    return true;
}

void InstallaSfondo(kvmain &finestra)
{
    QAction *carica = finestra.voce(QStringLiteral("menucaricasf"));
    QAction *mostra = finestra.voce(QStringLiteral("sfondomenu"));
    if (!carica || !mostra)
        return;
    carica->setEnabled(true);
    mostra->setEnabled(true);
    QObject::connect(carica, &QAction::triggered, &finestra, [&finestra] { CaricaSfondo(finestra); });
    // A click has already inverted the tick: paint what it now says.
    QObject::connect(mostra, &QAction::triggered, &finestra, [&finestra] { finestra.DisegnaSfondo(); });
    finestra.installEventFilter(new OsservatoreSfondo(finestra));
}
