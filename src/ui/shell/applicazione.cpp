#include "applicazione.h"

#include "kvmain.h"

#include <archivewin/mini.h>
#include <core/avvio.h>
#include <core/cartelladati.h>
#include <core/impostazioni.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <core/principale.h>
#include <filter/installafinestrefiltro.h>
#include <platform/ambienteqt.h>
#include <platform/avvioprocesso.h>
#include <platform/vbnumerics.h>
#include <shell/avvioshell.h>
#include <shell/bloccocopia.h>
#include <shell/icone.h>
#include <shell/installaconfigurazione.h>
#include <shell/palette.h>
#include <shell/splash.h>
#include <shell/strumenti.h>
#include <shell/strumentidesktop.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocale>
#include <QTimer>
#include <QLockFile>
#include <QMessageBox>
#include <QProcess>
#include <QThread>
#include <QToolButton>

#include <archives/avvioarchivi.h>
#include <archives/dialoghiarchivio.h>
#include <archives/inserimento.h>
#include <archivewin/aprifinestrearchivio.h>
#include <common/dialogomodale.h>
#include <core/documenti.h>
#include <online/aggiornamentoprogramma.h>
#include <online/richiesteaggiornamento.h>
#include <print/stampantecorrente.h>
#include <print/stampaqt.h>
#include <systems/aprisistemi.h>
#include <systems/installafinestresistemi.h>
#include <script/frmquillex.h>
#include <stats/finestrestatistiche.h>
#include <usertables/cl_tabelle.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace Applicazione {
namespace {

void fine(const QString &testo, bool comeAvvertenza)
{
    if (comeAvvertenza) {
        modCvDialog::MsgBoxHelp(nullptr,
                                modLanguage::TestoLingua(QStringLiteral("avvertenza"), QStringLiteral("dialog")),
                                testo, QString(), 64);
    } else {
        QMessageBox::critical(nullptr, QLatin1String(AvvioShell::kTitoloAvvioImpossibile), testo);
    }
}

// Waits while the windows keep painting.
void attendi(int millisecondi)
{
    QEventLoop attesa;
    QTimer::singleShot(millisecondi, &attesa, &QEventLoop::quit);
    attesa.exec();
}

// The archive and statistics windows make their game current through the main window.
void collegaBarra(kvmain *finestra)
{
    std::function<void(int)> barra;
    if (finestra)
        barra = [finestra](int gioco) { finestra->mostraBarra(gioco); };
    // Every archive and statistics window makes its game current through this one hook.
    FinestreStatistiche::gestoreBarra() = barra;
    if (finestra)
        inserimento::apriAggiornamento() = [finestra] { finestra->ApriAggiornamentoArchivi(); };
    else
        inserimento::apriAggiornamento() = nullptr;
}

// Stage 2: the dialogs' hooks, the archives and user tables, the interface settings and the
// tools of the main window, with the splash up.
void avvioProgramma(kvmain &finestra, frmsplashw &splash)
{
    DialogoModale::impostaApriPagina([](const QString &pagina) { Principale::ApriPaginaAiuto(pagina); });
    DialoghiArchivio::InstallaDialoghiArchivio();
    InstallaFinestreArchivio();
    InstallaFinestreFiltro();
    InstallaFinestreSistemi();
    collegaBarra(&finestra);
    AvvioArchivi::CreaArchivi();
    finestra.abilitaParametri();
    splash.stato(1506);
    AvvioTabelle::CreaTabelle();
    splash.stato(1507);
    finestra.applicaImpostazioniInterfaccia();
    InstallaConfigurazione(finestra);
    InstallaPalette(finestra);
    InstallaStrumenti(finestra);
    InstallaStrumentiDesktop(finestra);
    finestra.DisegnaSfondo();
}

// The end of stage 2 once the splash has shown long enough: the caption, the splash closed,
// the print engine and the default printer.
void chiudiSplash(kvmain &finestra, frmsplashw *splash, const QElapsedTimer &mostrato, int minimo)
{
    attendi(int(std::max<qint64>(0, minimo - mostrato.elapsed())));
    finestra.setWindowTitle(Principale::TitoloProgramma());
    splash->close();
    StampaQt::installa();
    modApiCommonDialog::ImpostaStampante(
        Principale::LeggiIni(QStringLiteral("Stampa"), QStringLiteral("DefaultPrinter"), QString()));
}

// Stage 3: wheels, placement, the palettes and tools open at the last exit, the
// current game; the window shown.
void mostraFinestra(kvmain &finestra)
{
    finestra.aggiornaPulsRuote();
    finestra.applicaCollocazione();
    RipristinaPalette(finestra);
    finestra.impostaGiocoIniziale();
    finestra.show();
    finestra.activateWindow();
    // The archive-age prompt offers the online update window: only with an update server.
    if (RichiesteAggiornamento::serverImpostato()
        && Principale::LeggiIni(QStringLiteral("Archivio"), QStringLiteral("TestAgg"), QStringLiteral("1"))
               == QLatin1String("1"))
        finestra.ControllaArchivi();
    AvviaStrumentiDesktop(finestra);
    RipristinaLente(finestra);
    RipristinaMiniBrowser(finestra.pulsanteToolbar(QStringLiteral("mini")));
    RipristinaPaletteSistemi(finestra);
    // A system file on the command line opens in a system manager window, a script file in
    // a script window.
    const auto file = AvvioShell::classificaRigaComando(QApplication::arguments().mid(1).join(QLatin1Char(' ')));
    if (file.tipo == AvvioShell::TipoFile::Sistema)
        AperturaSistemi::apriFile(file.percorso);
    else if (file.tipo == AvvioShell::TipoFile::Script)
        frmQuillex::apri(file.percorso);
}

} // namespace

Sessione::Sessione() = default;
Sessione::~Sessione() = default;

std::unique_ptr<Sessione> avvia(int splashMinimo)
{
    // Stage 1: data folder, enabled games, language file, the checks of the files and of a
    // second running copy, each of which ends the program at once.
    const QString cartella = CartellaDatiSetup::percorsoPredefinito();
    QString errore;
    if (!CartellaDatiSetup::preparaCartella(cartella, CartellaDatiSetup::cartellaModello(), &errore)) {
        QMessageBox::critical(nullptr, QLatin1String(AvvioShell::kTitoloAvvioImpossibile), errore);
        return nullptr;
    }
    Principale::ImpostaCartellaDati(cartella);
    modLanguage::ImpostaFileLingua(Principale::CartellaDati() + QLatin1String("lang.ita"));
    if (const auto g = AvvioShell::archivioMancante(Principale::CartellaDati())) {
        fine(AvvioShell::testoArchivioMancante(*g), false);
        return nullptr;
    }
    auto sessione = std::make_unique<Sessione>();
    const bool riavvio = QApplication::arguments().mid(1).contains(QStringLiteral("--riavvio"));
    // A restarted copy waits a little for the old one to end.
    BloccoCopia::Esito copia = BloccoCopia::prendi(Principale::CartellaDati(), riavvio ? 10000 : 0);
    if (!copia.blocco) {
        if (copia.erroreCartella.isEmpty())
            fine(AvvioShell::testoSecondaCopia(), true);
        else
            fine(copia.erroreCartella, false);
        return nullptr;
    }
    sessione->blocco = std::move(copia.blocco);
    if (!AvvioShell::tabellePresenti(Principale::CartellaDati())) {
        fine(AvvioShell::testoTabelleMancanti(), true);
        return nullptr;
    }
    // The splash shows first; the shared tables, the main window, the archives, the user
    // tables and the interface are prepared while it is up.
    frmsplashw *splash = frmsplashw::avvia();
    QElapsedTimer mostrato;
    mostrato.start();
    Avvio::PreparaStatoComune(cartella);
    modCvDialog::ImpostaUltimaCartella(Principale::CartellaDati());
    sessione->finestra = std::make_unique<kvmain>();
    // Leftover update packages, then the program update check (at most 10 s, and only with
    // an update server), before the archives exist.
    AggiornamentoProgramma::RimuoviFileAggiornamento(nullptr);
    if (RichiesteAggiornamento::serverImpostato())
        AggiornamentoProgramma::CercaAggiornamenti(sessione->finestra.get());
    avvioProgramma(*sessione->finestra, *splash);
    chiudiSplash(*sessione->finestra, splash, mostrato, splashMinimo);
    mostraFinestra(*sessione->finestra);
    return sessione;
}

bool chiudi(std::unique_ptr<Sessione> sessione)
{
    if (!sessione)
        return false;
    const bool riavviare = sessione->finestra && sessione->finestra->restartKV;
    collegaBarra(nullptr);
    AvvioTabelle::RilasciaTabelle();
    AvvioArchivi::RilasciaArchivi();
    // Then the main window, then the lock.
    sessione.reset();
    return riavviare;
}

int esegui(int argc, char **argv)
{
    AvvioProcesso::prepara();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cerulvane"));
    QApplication::setWindowIcon(IconeShell::iconaProgramma());
    // Day and month names follow the system language; a system without one gets Italian.
    if (QLocale::system().language() == QLocale::C)
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    AmbienteQt::prepara();
    modCvDialog::InstallaAvvisi();

    std::unique_ptr<Sessione> sessione = avvia(kSplashMinimo);
    if (!sessione)
        return 1;
    const int codice = app.exec();
    const bool riavviare = chiudi(std::move(sessione));
    if (riavviare) {
        Principale::ScriviIni(QStringLiteral("Generale"), QStringLiteral("consentiMI"), QStringLiteral("1"));
        QProcess::startDetached(QApplication::applicationFilePath(), {QStringLiteral("--riavvio")});
    }
    return codice;
}

} // namespace Applicazione
