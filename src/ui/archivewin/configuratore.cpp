#include "configuratore.h"

#include "scrivireport.h"

#include <archives/cl_archivio.h>
#include <archivewin/configuratoreestrazioni.h>
#include <common/tipog.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/documenti.h>
#include <core/impostazioni.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <platform/ansicodec.h>
#include <platform/safefile.h>
#include <platform/serviziui.h>
#include <stats/finestrestatistiche.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

const QString kPaginaConfig = QStringLiteral("guida-in-linea-cerulvane/archivi/configuratore-estrazioni-20");

void erroreConfig(const QString &testo)
{
    Avvisi::mostra(modLanguage::TestoLingua("errore", "dialog"), testo, Avvisi::Icona::Informazione, kPaginaConfig);
}

QString filtroFormule()
{
    return modLanguage::TestoLingua("configestr", "filtrifiles", "Formule configuratore (*.for)|*.for");
}

} // namespace

configuratore::configuratore(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("configuratore"));
    setCaption(QStringLiteral("Configuratore Estrazioni"));
    paginahelp = kPaginaConfig;
    auto *l = new QGridLayout(this);
    auto *spiegazione = new QLabel(
        QStringLiteral("Attiva le estrazioni di archivio  che rispondono alle seguenti condizioni, nelle quali la "
                       "variabile n indica la generica estrazione. Si possono utilizzare tutte le funzioni di Quillex. "
                       "Sono disponibili alcuni esempi. Le condizioni su più righe diverse devono essere tutte "
                       "rispettate dall'estrazione."),
        this);
    spiegazione->setObjectName(QStringLiteral("Label1"));
    spiegazione->setWordWrap(true);
    tipog1 = new tipog(this);
    tipog1->setObjectName(QStringLiteral("tipog1"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems({modLanguage::TestoLingua("nessuno", "selezione", "Nessuno"), QStringLiteral("Estrazioni Pari"),
                      QStringLiteral("Estrazioni Dispari"), QStringLiteral("Multipli di 3"),
                      QStringLiteral("Prima del mese, se il mese è pari"),
                      QStringLiteral("Estrazioni effettuate in un giorno num.primo")});
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(QFont(QStringLiteral("Courier New"), 10));
    Check1 = new QCheckBox(QStringLiteral("Genera report"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    CmdOpen = new vqButtons_H(modLanguage::TestoLingua("apri", "operazioni", "Apri"), this);
    CmdOpen->setObjectName(QStringLiteral("CmdOpen"));
    CmdOpen->setPictureId(2402);
    CmdSave = new vqButtons_H(modLanguage::TestoLingua("salva", "operazioni", "Salva"), this);
    CmdSave->setObjectName(QStringLiteral("CmdSave"));
    CmdSave->setPictureId(2403);
    CmdOk = new vqButtons_H(QStringLiteral("Elabora"), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setPictureId(2412);
    l->addWidget(tipog1, 0, 0);
    l->addWidget(spiegazione, 1, 0, 1, 3);
    l->addWidget(new QLabel(QStringLiteral("Esempi"), this), 2, 0);
    l->addWidget(Combo1, 2, 1, 1, 2);
    l->addWidget(Text1, 3, 0, 1, 3);
    l->addWidget(Check1, 4, 0, 1, 3);
    l->addWidget(CmdOpen, 5, 0);
    l->addWidget(CmdSave, 5, 1);
    l->addWidget(CmdOk, 5, 2);
    l->setRowStretch(3, 1);

    connect(Combo1, &QComboBox::activated, this, [this](int i) {
        static const char *const formule[] = {"", "n mod 2 = 0", "n mod 2 = 1", "n mod 3 = 0",
                                              "Indicemensile(n) = 1\r\nMese(n) mod 2 = 0", "Primo(Giorno(n))"};
        Text1->setPlainText(QString::fromUtf8(formule[std::clamp(i, 0, 5)]).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    });
    connect(tipog1, &tipog::giococambiato, this, [this] {
        if (tipog1->gioco() != m_gioco)
            ImpostaGioco(tipog1->gioco());
    });
    connect(CmdOk, &QPushButton::clicked, this, [this] { elabora(); });
    connect(CmdOpen, &QPushButton::clicked, this, [this] {
        QString f;
        if (modCvDialog::DialogoApri(f, filtroFormule(), QStringLiteral("Apri formule"), QStringLiteral("for"), this))
            apri(f);
    });
    connect(CmdSave, &QPushButton::clicked, this, [this] {
        QString f;
        if (modCvDialog::DialogoSalva(f, filtroFormule(), QStringLiteral("Salva formule"), QStringLiteral("for"), this, true))
            salva(f);
    });
    resize(420, 420);
    FinestreStatistiche::barraAllAttivazione(this, [this] { return m_gioco; });
}

void configuratore::ImpostaGioco(int gioco)
{
    m_gioco = gioco;
    tipog1->setGioco(gioco);
    FinestreStatistiche::mostraBarra(gioco);
}

bool configuratore::elabora()
{
    const QString formule = Text1->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (formule.trimmed().isEmpty() && !formule.contains(QLatin1Char('\n'))) {
        erroreConfig(QStringLiteral("Nessuna formula inserita."));
        return false;
    }
    cl_archivio *a = Principale::ArchivioGioco(tipog1->gioco());
    if (!a)
        return false;
    Progress &p = Notifiche::progresso();
    ConfiguratoreEstrazioni::Esito r;
    {
        ProgressRun run(p, QString());
        r = ConfiguratoreEstrazioni::calcola(*a, tipog1->gioco(), formule, Check1->isChecked(), 5000, p);
    }
    if (!r.ok) {
        erroreConfig(QStringLiteral("Errore nelle formule.\n") + r.errore);
        return false;
    }
    ConfiguratoreEstrazioni::applica(*a, r);
    Notifiche::aggGrafEstremi();
    if (Check1->isChecked()) {
        const QString file = Principale::CartellaDocumenti() + QStringLiteral("configuratore.txt");
        if (ScriviReport(file, Ansi::encode(r.report)))
            Principale::ApriDocumento(file);
    }
    Avvisi::mostra(Principale::TitoloProgramma(), QStringLiteral("Configurazione completata."), Avvisi::Icona::Informazione);
    return true;
}

bool configuratore::apri(const QString &file)
{
    QByteArray b;
    QString errore;
    if (!SafeFile::load(file, &b, &errore)) {
        erroreConfig(QStringLiteral("Impossibile leggere il file ") + file + QStringLiteral(": ") + errore);
        return false;
    }
    Text1->setPlainText(ConfiguratoreEstrazioni::leggiFile(Ansi::decode(b)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    return true;
}

bool configuratore::salva(const QString &file)
{
    const QString t = Text1->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return ScriviReport(file, Ansi::encode(ConfiguratoreEstrazioni::testoFile(t)));
}

void configuratore::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        ServiziUi::apriAiuto(kPaginaConfig);
        event->accept();
        return;
    }
    FinestraFiglia::keyPressEvent(event);
}

configuratore *ApriConfiguratore(int gioco)
{
    auto *w = new configuratore;
    w->ImpostaGioco(gioco);
    FinestreStatistiche::mostraInArea(nullptr, w);
    return w;
}
