// The settings dialog from its menu item, every control written and read back, the restart
// question, the start draws and presets; the background picture and its menu; the start
// presets of the Options menu; the about and splash windows.
#include "archivireali.h"
#include "support/allamodale.h"
#include "support/fotografie.h"
#include "support/qtprinters.h"
#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include <shell/cfgform.h>
#include <shell/frmabout.h>
#include <shell/installaconfigurazione.h>
#include <shell/kvmain.h>
#include <shell/splash.h>

#include <archives/cl_archivio.h>
#include <common/selezruote.h>
#include <common/tipog.h>
#include <controls/vqbuttons_h.h>
#include <core/avvio.h>
#include <core/avvisi.h>
#include <core/impostazioni.h>
#include <core/modcvdialog.h>
#include <core/principale.h>
#include <online/richiesteaggiornamento.h>
#include <platform/vbnumerics.h>
#include <shell/configurazione.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

namespace cfgform_test {

QByteArray contenuto(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Answers the next message box with the button of that id (6 first, 7 second) and keeps its text.
void rispondiBox(int pulsante, QString *testo = nullptr)
{
    Modali::allaProssima<QMessageBox>([pulsante, testo](QMessageBox *box) {
        if (testo)
            *testo = box->text();
        if (auto *b = box->findChild<QPushButton *>(QStringLiteral("pulsante%1").arg(pulsante)))
            b->click();
        else
            box->accept();
    });
}

void salvaPng(QWidget *w, const QString &nome)
{
    Fotografie::aRichiesta(*w, nome);
}

QString &rispostaFile()
{
    static QString r;
    return r;
}
QString risposta(const QString &, const QString &) { return rispostaFile(); }

class Configurazione_ : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Avvio::PreparaStatoComune(m_dati.path());
        modCvDialog::ImpostaRispostaDialoghi(risposta);
    }
    void TearDown() override
    {
        modCvDialog::ImpostaRispostaDialoghi(nullptr);
        for (int g = 0; g < 8; ++g)
            Principale::ImpostaGiocoAttivo(g, true);
        Principale::ImpostaFasiLuna(1);
    }
    TempDataFolder m_dati;
};

// The date from which no draw lacks a number on the ten regional wheels: the day of the draw
// after the last one that lacks one.
QDate inizioSenzaBuchi(const cl_archivio &a)
{
    int ultimaConBuchi = 0;
    for (int e = 1; e <= a.NumeroEstrazioni; ++e)
        for (int r = 1; r <= 10; ++r)
            for (int p = 1; p <= 5; ++p)
                if (a.getEstratto(e, r, p) == 0)
                    ultimaConBuchi = e;
    return Vb::toDate(a.getData(std::min(ultimaConBuchi + 1, a.NumeroEstrazioni)));
}

class ConfigurazioneReale : public Configurazione_
{
protected:
    void SetUp() override
    {
        Configurazione_::SetUp();
        if (TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt")).isEmpty())
            FAIL() << "real archive lotto-storico.txt missing (the build unpacks data/estrazioni)";
        ASSERT_TRUE(ArchiviReali::prepara());
    }
    void TearDown() override
    {
        ArchiviReali::rilascia();
        Configurazione_::TearDown();
    }
};

// Every check box of the dialog with its place in the table.
QList<QCheckBox *> caselle(cfgform &f)
{
    QList<QCheckBox *> c{f.chkBordoHtml, f.chkRuoTA, f.chkavvio2, f.chkFileDialogo, f.chkDatiRic, f.chkCentraDatiRic,
                         f.chkArcTest, f.chkmeminizio, f.chkMenu3D, f.ChkSfondoMenu};
    for (auto *x : f.chkStampa) c << x;
    for (auto *x : f.chkBarSel) c << x;
    for (auto *x : f.ChkBarPuls) c << x;
    for (auto *x : f.chkInterfaccia) c << x;
    return c;
}

// What the dialog shows, control by control.
QStringList stato(cfgform &f)
{
    QStringList s;
    for (QCheckBox *c : caselle(f))
        s << c->objectName() + QLatin1Char('=') + QString::number(c->isChecked());
    for (QRadioButton *r : f.findChildren<QRadioButton *>())
        s << r->objectName() + QLatin1Char('=') + QString::number(r->isChecked());
    for (QComboBox *c : {f.CmbHtml, f.Combo1})
        s << c->objectName() + QLatin1Char('=') + QString::number(c->currentIndex());
    for (int i = 0; i < 11; ++i)
        s << QStringLiteral("ruota%1=%2").arg(i).arg(f.SelezRuote1->Selected(i));
    for (int i = 0; i < f.ListView1->count(); ++i)
        s << QStringLiteral("gioco%1=%2").arg(i).arg(f.ListView1->item(i)->checkState() == Qt::Checked);
    s << f.lblCartellaDoc->text() << f.Label4->text() << f.lblnomefile->text() << f.txtdatiric->toPlainText()
      << f.txtpie->text() << f.txtAggUrl->text();
    return s;
}

TEST_F(Configurazione_, MenuItemOpensTheDialogAndAnUntouchedOkChangesNothing)
{
    kvmain w;
    w.chiediConferma = false;
    EXPECT_FALSE(w.voce(QStringLiteral("mnuopzioni(12)"))->isEnabled());
    InstallaConfigurazione(w);
    ASSERT_TRUE(w.voce(QStringLiteral("mnuopzioni(12)"))->isEnabled());
    EXPECT_TRUE(w.pulsanteToolbar(QStringLiteral("config"))->isEnabled());
    w.show();
    const QByteArray prima = contenuto(Principale::FileIni());
    int scheda = -1;
    QString domanda;
    Modali::allaProssima<cfgform>([&](cfgform *f) {
        scheda = f->SSTab2->currentIndex();
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Configurazione"));
        EXPECT_EQ(f->SSTab2->count(), 5);
        EXPECT_EQ(f->SSTab2->tabText(4), QStringLiteral("  Interfaccia"));
        rispondiBox(7, &domanda); // "No" to the restart
        f->CmdSalva->click();
    });
    w.voce(QStringLiteral("mnuopzioni(12)"))->trigger();
    EXPECT_EQ(scheda, 0);
    EXPECT_TRUE(domanda.contains(QStringLiteral("riavviare")));
    EXPECT_EQ(contenuto(Principale::FileIni()), prima);
    EXPECT_FALSE(QFile::exists(Configurazione::fileDatiRicevitoria()));
    EXPECT_FALSE(w.restartKV);
    EXPECT_TRUE(w.isVisible());

    // The toolbar button opens it too; Annulla writes nothing.
    bool aperto = false;
    Modali::allaProssima<cfgform>([&](cfgform *f) {
        aperto = true;
        f->chkMenu3D->setChecked(!f->chkMenu3D->isChecked());
        f->CmdAnnulla->click();
    });
    w.pulsanteToolbar(QStringLiteral("config"))->click();
    EXPECT_TRUE(aperto);
    EXPECT_EQ(contenuto(Principale::FileIni()), prima);
}

TEST_F(Configurazione_, YesToTheRestartClosesTheMainWindowForARestart)
{
    kvmain w;
    InstallaConfigurazione(w);
    w.show();
    Modali::allaProssima<cfgform>([](cfgform *d) {
        rispondiBox(6);
        d->CmdSalva->click();
    });
    w.voce(QStringLiteral("mnuopzioni(12)"))->trigger();
    EXPECT_TRUE(w.restartKV);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(Configurazione_, EveryControlIsWrittenAndShownAgain)
{
    kvmain w;
    QDir().mkpath(m_dati.file(QStringLiteral("miei documenti")));
    QFile bmp(m_dati.file(QStringLiteral("menu.bmp")));
    ASSERT_TRUE(bmp.open(QIODevice::WriteOnly));
    bmp.close();
    QStringList cambiato;
    {
        cfgform f(&w);
        const QStringList iniziale = stato(f);
        for (QCheckBox *c : caselle(f))
            c->setChecked(!c->isChecked());
        f.optSorte[4]->setChecked(true);
        f.OptSto[0]->setChecked(true);
        f.optStampa[2]->setChecked(true);
        f.optSovrascrivi[0]->setChecked(true);
        f.CmbHtml->setCurrentIndex(1);
        f.Combo1->setCurrentIndex(0);
        for (int i = 0; i < 11; ++i)
            f.SelezRuote1->setSelected(i, i % 2 == 0);
        for (int i = 1; i < 8; i += 2)
            f.ListView1->item(i)->setCheckState(Qt::Unchecked);
        f.lblCartellaDoc->setText(m_dati.file(QStringLiteral("miei documenti/")));
        rispostaFile() = m_dati.file(QStringLiteral("gioco.age"));
        f.cmdAgenda->click();
        EXPECT_EQ(f.Label4->text(), rispostaFile());
        rispostaFile() = m_dati.file(QStringLiteral("menu.bmp"));
        f.cmdSfondoMenu->click();
        EXPECT_EQ(f.lblnomefile->text(), rispostaFile());
        f.txtdatiric->setPlainText(QStringLiteral("Ricevitoria \"Il Quadrifoglio\"\nPiazza Garibaldi 3, Lecce"));
        f.txtpie->setText(QStringLiteral("Buona fortuna da \"Cerulvane\""));
        f.txtAggUrl->setText(QStringLiteral("https://esempio.it/archivi"));
        cambiato = stato(f);
        for (int i = 0; i < iniziale.size(); ++i) {
            if (!iniziale[i].startsWith(QLatin1String("optStampa")) && !iniziale[i].startsWith(QLatin1String("optSorte"))
                && !iniziale[i].startsWith(QLatin1String("ruota")) && !iniziale[i].startsWith(QLatin1String("gioco"))) {
                EXPECT_NE(iniziale[i], cambiato[i]) << i; // every control really changed
            }
        }
        rispondiBox(7);
        f.salva();
        EXPECT_FALSE(f.risposta);
    }
    cfgform riaperto(&w);
    EXPECT_EQ(stato(riaperto), cambiato);
    // Written as the program's readers take them.
    EXPECT_EQ(Principale::LeggiIni(QStringLiteral("Generale"), QStringLiteral("SorteDefault"), QString()), QStringLiteral("5"));
    EXPECT_EQ(Principale::LeggiIni(QStringLiteral("Archivio"), QStringLiteral("RitStorico"), QString()), QStringLiteral("0"));
    EXPECT_EQ(Principale::LeggiIni(QStringLiteral("Stampa"), QStringLiteral("StampaOutput"), QString()), QStringLiteral("2"));
    EXPECT_EQ(Principale::LeggiIni(QStringLiteral("Stampa"), QStringLiteral("AllineaPie"), QString()), QStringLiteral("0"));
    EXPECT_EQ(Principale::LeggiIni(QStringLiteral("Generale"), QStringLiteral("FontHtml"), QString()), QStringLiteral("10"));
    EXPECT_EQ(Principale::LeggiIni(QStringLiteral("RuoteDefault"), QStringLiteral("Cagliari"), QString()), QStringLiteral("0"));
    EXPECT_EQ(Principale::LeggiIni(QStringLiteral("GiochiAttivi"), QStringLiteral("SUP"), QString()), QStringLiteral("0"));
    // The active games changed in memory at once, and the moon flag with its picture.
    EXPECT_FALSE(Principale::GiochiAttivi()[1]);
    EXPECT_TRUE(Principale::GiochiAttivi()[2]);
    EXPECT_EQ(Principale::FasiLuna(), 0);
    if (auto *luna = w.findChild<QWidget *>(QStringLiteral("Image3"))) {
        EXPECT_TRUE(luna->isHidden());
    }
    // The print engine reads the shop data whole.
    EXPECT_EQ(Configurazione::leggiDatiRicevitoria(),
              QStringLiteral("Ricevitoria \"Il Quadrifoglio\"\r\nPiazza Garibaldi 3, Lecce"));
}

// The field "Sito per l'aggiornamento da Internet:" is the address the updater reads: empty
// in a new data folder, showing the address of a settings file written before it was read
// (left there while untouched), and what is typed in it, emptied too, is the one in use.
TEST_F(Configurazione_, TheUpdateSiteFieldIsTheAddressTheUpdaterReads)
{
    kvmain w;
    {
        cfgform f(&w);
        EXPECT_EQ(f.txtAggUrl->text(), QString());
        EXPECT_FALSE(RichiesteAggiornamento::serverImpostato());
    }
    Principale::ScriviIni(QStringLiteral("Generale"), QStringLiteral("IndirizzoAggiornamenti"),
                          QStringLiteral("http://127.0.0.1:8080"));
    const QByteArray prima = contenuto(Principale::FileIni());
    {
        cfgform f(&w);
        EXPECT_EQ(f.txtAggUrl->text(), QStringLiteral("http://127.0.0.1:8080"));
        rispondiBox(7);
        f.salva();
        EXPECT_EQ(contenuto(Principale::FileIni()), prima);
        EXPECT_EQ(RichiesteAggiornamento::indirizzoBase(), QStringLiteral("http://127.0.0.1:8080/"));
    }
    for (const QString &scritto : {QStringLiteral("https://esempio.it/archivi"), QString()}) {
        cfgform f(&w);
        f.txtAggUrl->setText(scritto);
        rispondiBox(7);
        f.salva();
        EXPECT_EQ(RichiesteAggiornamento::indirizzoImpostato(), scritto);
        EXPECT_EQ(RichiesteAggiornamento::serverImpostato(), !scritto.isEmpty());
        cfgform riaperto(&w);
        EXPECT_EQ(riaperto.txtAggUrl->text(), scritto);
    }
}

TEST_F(Configurazione_, NoActiveGameIsRefusedAndSelectAllChecksEveryGame)
{
    kvmain w;
    const QByteArray prima = contenuto(Principale::FileIni());
    cfgform f(&w);
    f.show();
    f.cmbGiochi->setCurrentIndex(2);
    emit f.cmbGiochi->activated(2);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(f.ListView1->item(i)->checkState(), Qt::Unchecked);
    f.chkMenu3D->setChecked(false);
    QString messaggio;
    rispondiBox(6, &messaggio);
    f.salva();
    EXPECT_EQ(messaggio, QStringLiteral("Occorre attivare almeno un gioco."));
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(contenuto(Principale::FileIni()), prima);
    emit f.cmbGiochi->activated(1);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(f.ListView1->item(i)->checkState(), Qt::Checked);
    EXPECT_EQ(f.cmbGiochi->currentIndex(), 2); // the combo keeps the entry shown
}

TEST_F(Configurazione_, ClearButtonsAndMissingFilesShowTheirPlaceholders)
{
    Principale::ScriviIni(QStringLiteral("Interfaccia"), QStringLiteral("FileSfondoMenu"), QStringLiteral("/non/esiste.bmp"));
    Principale::ScriviIni(QStringLiteral("Default"), QStringLiteral("FileAgenda"), QStringLiteral("/tmp/a.age"));
    kvmain w;
    cfgform f(&w);
    EXPECT_EQ(f.lblnomefile->text(), cfgform::testoSelezionaBmp());
    EXPECT_EQ(f.Label4->text(), QStringLiteral("/tmp/a.age"));
    f.cmdNoAgenda->click();
    EXPECT_EQ(f.Label4->text(), QStringLiteral("<nessuno>"));
    rispondiBox(7);
    f.salva();
    EXPECT_EQ(Principale::LeggiIni(QStringLiteral("Default"), QStringLiteral("FileAgenda"), QStringLiteral("x")), QStringLiteral("x"));
}

TEST_F(ConfigurazioneReale, StartDrawSliderAndPresetsOfTheDialog)
{
    Principale::ScriviIni(QStringLiteral("Archivio"), QStringLiteral("InizioITA"), QStringLiteral("999999"));
    Principale::ScriviIni(QStringLiteral("Archivio"), QStringLiteral("InizioVCA"), QStringLiteral("999999"));
    kvmain w;
    w.mostraBarra(0);
    cfgform f(&w);
    f.SSTab2->setCurrentIndex(3);
    f.show();
    salvaPng(&f, QStringLiteral("cfgform3_reale.png"));
    const cl_archivio *lotto = Principale::ArchivioGioco(0);
    ASSERT_NE(lotto, nullptr);
    // A start beyond the archive shows draw 1.
    EXPECT_EQ(f.Slider1->maximum(), lotto->NumeroEstrazioni);
    EXPECT_EQ(f.Slider1->value(), 1);
    EXPECT_EQ(f.lblestrinizio->text(), QStringLiteral("Estrazione n. 1 / %1  di  %2").arg(lotto->NumeroEstrazioni).arg(lotto->DataLunga(1)));
    EXPECT_FALSE(f.cmbIniPredef->isHidden());
    ASSERT_EQ(f.cmbIniPredef->count(), 9);
    // The archive without gaps starts where the archive says.
    const QDate senzaBuchi = inizioSenzaBuchi(*lotto);
    EXPECT_EQ(f.cmbIniPredef->itemText(5),
              senzaBuchi.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral("  Inizio archivio privo di 'buchi'"));

    // A preset: the first draw of its date.
    f.cmbIniPredef->setCurrentIndex(5);
    emit f.cmbIniPredef->activated(5);
    const int k = f.Slider1->value();
    EXPECT_EQ(Vb::toDate(lotto->getData(k)), senzaBuchi);
    EXPECT_TRUE(k == 1 || Vb::toDate(lotto->getData(k - 1)) < senzaBuchi);
    // A date before the archive's first draw: the message, and the slider stays.
    QString messaggio;
    rispondiBox(6, &messaggio);
    emit f.cmbIniPredef->activated(1);
    EXPECT_TRUE(messaggio.contains(QStringLiteral("non risulta completo")));
    EXPECT_EQ(f.Slider1->value(), k);

    // Games without presets hide the combo.
    f.tipog1->setGioco(3);
    EXPECT_TRUE(f.cmbIniPredef->isHidden());
    f.tipog1->setGioco(5);
    EXPECT_FALSE(f.cmbIniPredef->isHidden());
    EXPECT_EQ(f.cmbIniPredef->count(), 2);
    emit f.cmbIniPredef->activated(1);
    EXPECT_EQ(Vb::toDate(Principale::ArchivioGioco(5)->getData(f.Slider1->value())), QDate(2022, 3, 25));
    f.tipog1->setGioco(0);
    EXPECT_EQ(f.Slider1->value(), k); // the start of each game is kept while the dialog is open

    rispondiBox(7);
    f.salva();
    EXPECT_EQ(Principale::LeggiIni(QStringLiteral("Archivio"), QStringLiteral("InizioITA"), QString()), QString::number(k));
    // A game never shown keeps its stored start.
    EXPECT_EQ(Principale::LeggiIni(QStringLiteral("Archivio"), QStringLiteral("InizioVCA"), QString()), QStringLiteral("999999"));
    EXPECT_EQ(Principale::LeggiIni(QStringLiteral("Archivio"), QStringLiteral("InizioEJP"), QString()),
              QString::number(Configurazione::estrazioneDelGiorno(*Principale::ArchivioGioco(5), QDate(2022, 3, 25))));
}

TEST_F(ConfigurazioneReale, OptionsMenuPresetsStartTheRangeAtTheirDate)
{
    kvmain w;
    w.show();
    w.mostraBarra(3);
    cl_archivio *lotto = Principale::ArchivioGioco(0);
    lotto->finric = lotto->NumeroEstrazioni - 10;
    w.voce(QStringLiteral("menuinizio(5)"))->trigger();
    EXPECT_EQ(w.giocobarra, 0);
    EXPECT_EQ(Vb::toDate(lotto->getData(lotto->iniric)), inizioSenzaBuchi(*lotto));
    EXPECT_EQ(lotto->finric, lotto->NumeroEstrazioni);
    EXPECT_TRUE(w.voce(QStringLiteral("menuinizio(5)"))->isChecked());
    EXPECT_FALSE(w.voce(QStringLiteral("menuinizio(6)"))->isChecked());
    // A date the archive does not hold: message, nothing changes.
    const int ini = lotto->iniric;
    QString messaggio;
    Modali::allaProssima<QMessageBox>([&](QMessageBox *m) {
        messaggio = m->text();
        m->accept();
    });
    w.voce(QStringLiteral("menuinizio(1)"))->trigger();
    EXPECT_TRUE(messaggio.contains(QStringLiteral("non risulta completo")));
    EXPECT_EQ(lotto->iniric, ini);
    // EuroJackpot: the start moves, the end stays.
    cl_archivio *ejp = Principale::ArchivioGioco(5);
    const int fine = ejp->NumeroEstrazioni - 3;
    ejp->finric = fine;
    w.voce(QStringLiteral("menuinizioejp(1)"))->trigger();
    EXPECT_EQ(w.giocobarra, 5);
    EXPECT_EQ(Vb::toDate(ejp->getData(ejp->iniric)), QDate(2022, 3, 25));
    EXPECT_EQ(ejp->finric, fine);
}

// A picture of w x h pixels, red with a blue top-left pixel.
QString immagine(const QString &percorso, int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::red);
    img.setPixel(0, 0, qRgb(0, 0, 255));
    img.save(percorso);
    return percorso;
}

QImage sfondoDi(kvmain &w) { return w.area()->background().textureImage(); }

TEST_F(Configurazione_, BackgroundPictureIsTiledOrStretchedAndSwitchedFromTheMenu)
{
    kvmain w;
    InstallaConfigurazione(w);
    w.show();
    EXPECT_TRUE(w.voce(QStringLiteral("menucaricasf"))->isEnabled());
    EXPECT_TRUE(w.voce(QStringLiteral("sfondomenu"))->isEnabled());
    const QSize schermo = QApplication::primaryScreen()->geometry().size();

    // Narrow picture: tiled at its natural size.
    Principale::ScriviIni(QStringLiteral("Interfaccia"), QStringLiteral("FileImmSfondo"),
                          immagine(m_dati.file(QStringLiteral("piccola.png")), 40, 30));
    w.voce(QStringLiteral("sfondomenu"))->setChecked(true);
    w.DisegnaSfondo();
    QImage s = sfondoDi(w);
    ASSERT_FALSE(s.isNull());
    EXPECT_EQ(s.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(s.pixel(40, 30), qRgb(0, 0, 255));
    EXPECT_EQ(s.pixel(41, 30), qRgb(255, 0, 0));

    // Wide picture: stretched over the screen, nothing white left.
    Principale::ScriviIni(QStringLiteral("Interfaccia"), QStringLiteral("FileImmSfondo"),
                          immagine(m_dati.file(QStringLiteral("grande.png")), schermo.width() / 2, 50));
    w.DisegnaSfondo();
    s = sfondoDi(w);
    EXPECT_EQ(s.pixel(schermo.width() - 2, schermo.height() - 2), qRgb(255, 0, 0));

    // The switch off: no picture; a click on the item switches it back on.
    w.voce(QStringLiteral("sfondomenu"))->trigger();
    EXPECT_FALSE(w.voce(QStringLiteral("sfondomenu"))->isChecked());
    EXPECT_TRUE(sfondoDi(w).isNull());
    w.voce(QStringLiteral("sfondomenu"))->trigger();
    EXPECT_FALSE(sfondoDi(w).isNull());

    // No file set: white, without a message.
    Principale::ScriviIni(QStringLiteral("Interfaccia"), QStringLiteral("FileImmSfondo"), QString());
    w.DisegnaSfondo();
    EXPECT_EQ(sfondoDi(w).pixel(10, 10), qRgb(255, 255, 255));

    // A missing file: the message, then white.
    Principale::ScriviIni(QStringLiteral("Interfaccia"), QStringLiteral("FileImmSfondo"), QStringLiteral("/non/esiste.jpg"));
    QString messaggio;
    rispondiBox(6, &messaggio);
    w.DisegnaSfondo();
    EXPECT_TRUE(messaggio.startsWith(QStringLiteral("Immagine di sfondo non trovata")));
    EXPECT_EQ(sfondoDi(w).pixel(10, 10), qRgb(255, 255, 255));
}

TEST_F(Configurazione_, LoadingAPictureInsideTheProgramFolderStoresItWithApp)
{
    kvmain w;
    InstallaConfigurazione(w);
    QTemporaryDir dentro(QApplication::applicationDirPath() + QStringLiteral("/sfondo-XXXXXX"));
    ASSERT_TRUE(dentro.isValid());
    rispostaFile() = immagine(dentro.filePath(QStringLiteral("mare.png")), 30, 30);
    w.voce(QStringLiteral("sfondomenu"))->setChecked(false);
    w.voce(QStringLiteral("menucaricasf"))->trigger();
    const QString valore = Principale::LeggiIni(QStringLiteral("Interfaccia"), QStringLiteral("FileImmSfondo"), QString());
    EXPECT_EQ(valore, QStringLiteral("[app]/") + QDir(QApplication::applicationDirPath()).relativeFilePath(rispostaFile()));
    EXPECT_TRUE(w.voce(QStringLiteral("sfondomenu"))->isChecked());
    EXPECT_EQ(sfondoDi(w).pixel(0, 0), qRgb(0, 0, 255));
    // Cancelled: nothing changes.
    rispostaFile().clear();
    w.voce(QStringLiteral("menucaricasf"))->trigger();
    EXPECT_EQ(Principale::LeggiIni(QStringLiteral("Interfaccia"), QStringLiteral("FileImmSfondo"), QString()), valore);
}

TEST_F(Configurazione_, AboutOpensFromTheHelpMenuWithItsTexts)
{
    kvmain w;
    InstallaConfigurazione(w);
    w.show();
    ASSERT_TRUE(w.voce(QStringLiteral("mnuhelp(12)"))->isEnabled());
    QString titolo, versione;
    int righe = 0;
    Modali::allaProssima<about>([&](about *a) {
        titolo = a->windowTitle();
        versione = a->Label6->text();
        righe = a->Text1->document()->blockCount();
        EXPECT_FALSE(a->lbl1->text().isEmpty());
        salvaPng(a, QStringLiteral("about.png"));
        a->cmdOk->click();
    });
    w.voce(QStringLiteral("mnuhelp(12)"))->trigger();
    EXPECT_EQ(titolo, QStringLiteral("Informazioni su Cerulvane"));
    EXPECT_EQ(versione, QStringLiteral("Versione ") + Principale::VersioneProgramma());
    EXPECT_EQ(righe, 3); // "perinfo" holds "%1" twice
    EXPECT_FALSE(about::istanza(&w)->isVisible());
    EXPECT_EQ(about::istanza(&w), about::istanza(nullptr)); // one instance
}

TEST_F(Configurazione_, SplashShowsTheVersionAndTheStatusLine)
{
    frmsplashw *s = frmsplashw::avvia();
    EXPECT_TRUE(s->isVisible());
    const QStringList v = Principale::VersioneProgramma().split(QLatin1Char('.'));
    EXPECT_EQ(s->Label4[0]->text(), v[0] + QLatin1Char('.') + v[1]);
    EXPECT_EQ(s->Label4[1]->text(), QLatin1Char('.') + v[2]);
    EXPECT_FALSE(s->Label3->text().isEmpty());
    s->stato(1507);
    EXPECT_EQ(s->Label1->text(), QStringLiteral("Inizializzazione interfaccia..."));
    s->stato(1506);
    EXPECT_EQ(s->Label1->text(), QStringLiteral("Lettura configurazione..."));
    salvaPng(s, QStringLiteral("splash.png"));
    QPointer<frmsplashw> p(s);
    s->chiudiTra(10);
    QTest::qWait(100);
    EXPECT_TRUE(p.isNull()); // closed and deleted
}

TEST_F(Configurazione_, F1OpensTheDialogsHelpPage)
{
    QString pagina;
    const DialogoModale::ApriPagina prima = DialogoModale::impostaApriPagina([&](const QString &p) { pagina = p; });
    kvmain w;
    cfgform f(&w);
    f.show();
    f.SSTab2->setCurrentIndex(2);
    QTest::keyClick(f.txtpie, Qt::Key_F1);
    DialogoModale::impostaApriPagina(prima);
    EXPECT_EQ(pagina, QStringLiteral("guida-in-linea-cerulvane/configurazione/configurazione-di-cerulvane-224"));
    EXPECT_TRUE(f.txtpie->text().isEmpty());
}

TEST_F(Configurazione_, GrabOfTheDialogTabs)
{
    if (qEnvironmentVariable("CERULVANE_GRAB").isEmpty())
        GTEST_SKIP() << "set CERULVANE_GRAB to a folder to save the pictures";
    kvmain w;
    cfgform f(&w);
    f.show();
    for (int i = 0; i < f.SSTab2->count(); ++i) {
        f.SSTab2->setCurrentIndex(i);
        QApplication::processEvents();
        salvaPng(&f, QStringLiteral("cfgform%1.png").arg(i));
    }
}

} // namespace cfgform_test
