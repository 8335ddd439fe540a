#include "frmlettore.h"
#include "tastoaiuto.h"

#include <archives/cl_archivio.h>
#include <common/risorse.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/griglie.h>
#include <core/impostazioni.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <core/stringtable.h>
#include <platform/sintesivocale.h>
#include <platform/vbnumerics.h>
#include <shell/lettore.h>

#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>

#include <array>

namespace {

const QString kPaginaAiutoLettore = QStringLiteral("guida-in-linea-cerulvane/configurazione/configurazione-sintesi-vocale-232");
const QString kSezioneLettore = QStringLiteral("SpeakEngine");
const QString kEseguiTest = QStringLiteral("Esegui Test");

int leggiNumeroLettore(const QString &chiave, const QString &predefinito)
{
    bool ok = false;
    const std::int32_t v = Vb::CLng(Vb::Val(Principale::LeggiIni(kSezioneLettore, chiave, predefinito)), &ok);
    return ok ? v : 0;
}

QString testoInterrompi()
{
    return modLanguage::TestoLingua("interrompiU1", "singlewords", "Interrompi");
}

// The last Lotto draw on wheel 1, zeros without draws.
QString testoDiProva()
{
    std::array<int, 5> numeri{};
    if (const cl_archivio *lotto = Principale::ArchivioGioco(0); lotto && lotto->NumeroEstrazioni >= 1) {
        for (int p = 1; p <= 5; ++p)
            numeri[std::size_t(p - 1)] = lotto->getEstratto(lotto->NumeroEstrazioni, 1, p);
    }
    return Lettore::testoProva(Principale::NomeRuota(1), numeri);
}

} // namespace

QString frmreader::testoSenzaAudio()
{
    return QStringLiteral("Nessuna uscita audio disponibile: la sintesi vocale non può essere ascoltata.");
}

frmreader::frmreader(QWidget *parent)
    : QDialog(parent)
    , m_ds(SintesiVocale::crea())
{
    setObjectName(QStringLiteral("frmreader"));
    setWindowTitle(QStringLiteral("Configurazione Sintesi Vocale"));
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint);

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Label2_0 = new QLabel(QStringLiteral("Velocità"), this);
    Label2_0->setObjectName(QStringLiteral("Label2(0)"));
    Slider1 = new QSlider(Qt::Horizontal, this);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setTickPosition(QSlider::TicksBelow);
    Slider1->setTickInterval(25);
    Label2_1 = new QLabel(this);
    Label2_1->setObjectName(QStringLiteral("Label2(1)"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Command2 = new QPushButton(QStringLiteral("Esegui test"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setToolTip(QStringLiteral("Avvia / interrompe  la lettura del testo di prova"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    CmdStop = new vqButtons_H(QStringLiteral("Stop"), this);
    CmdStop->setObjectName(QStringLiteral("CmdStop"));
    CmdAnnulla = new vqButtons_H(this);
    CmdAnnulla->setObjectName(QStringLiteral("CmdAnnulla"));
    CmdAnnulla->setVisible(false);
    for (vqButtons_H *b : {CmdStop, CmdAnnulla})
        b->setMinimumSize(90, 28);

    auto *griglia = new QGridLayout;
    griglia->addWidget(Combo1, 0, 0, 1, 3);
    griglia->addWidget(Label2_0, 1, 0);
    griglia->addWidget(Slider1, 1, 1, 1, 2);
    griglia->addWidget(Label2_1, 2, 0);
    griglia->addWidget(Text1, 2, 1);
    griglia->addWidget(Command2, 2, 2);
    griglia->setColumnStretch(1, 1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    pulsanti->addWidget(CmdStop);
    pulsanti->addWidget(CmdAnnulla);
    auto *tutto = new QVBoxLayout(this);
    tutto->addLayout(griglia);
    tutto->addWidget(Label1);
    tutto->addStretch(1);
    tutto->addLayout(pulsanti);
    tutto->setSizeConstraint(QLayout::SetFixedSize);
    Combo1->setMinimumWidth(360);

    // Load: captions, test text, voices, speed and pitch.
    CmdAnnulla->setPictureId(2405);
    CmdAnnulla->setCaption(modLanguage::TestoLingua("chiudi", "operazioni", "Chiudi"));
    Label1->setText(StringTable::testo(7069, "Lettura in corso. Per interromperla premere il tasto \"Stop\"."));
    Label2_1->setText(StringTable::testo(7068, "Testo di prova"));
    Text1->setText(testoDiProva());

    Slider1->setRange(m_ds->velocitaMinima(), m_ds->velocitaMassima());
    Slider1->setValue(leggiNumeroLettore(QStringLiteral("Velocità"), QStringLiteral("170")));
    connect(Slider1, &QSlider::valueChanged, this, [this](int v) { m_ds->impostaVelocita(v); });
    connect(Combo1, &QComboBox::activated, this, &frmreader::cambiaVoce);
    // The window opens at once; the voices come when the engine is ready.
    if (m_ds->pronta()) {
        caricaVoci();
    } else {
        Combo1->addItem(QStringLiteral("Ricerca delle voci installate..."));
        Combo1->setEnabled(false);
        m_ds->quandoPronta(this, [this] { caricaVoci(); });
    }

    connect(Command2, &QPushButton::clicked, this, &frmreader::premiTest);
    connect(CmdStop, &vqButtons_H::Click, this, [this] {
        m_ds->ferma();
        stopped = true;
    });
    connect(CmdAnnulla, &vqButtons_H::Click, this, &frmreader::reject);
    adjustSize();
    Principale::CentraForm(*this, false);
}

frmreader::~frmreader()
{
    m_ds->ferma();
    Principale::ScriviIni(kSezioneLettore, QStringLiteral("Velocità"), Vb::Str(Slider1->value()));
}

bool frmreader::parla(const QString &testo)
{
    m_ultimoTesto = testo;
    m_ds->parla(testo);
    // The window may be closed and deleted by its owner while the loop runs.
    QPointer<frmreader> io(this);
    QEventLoop attesa;
    QTimer passo;
    passo.setInterval(20);
    connect(&passo, &QTimer::timeout, &attesa, &QEventLoop::quit);
    passo.start();
    while (io && !stopped && m_ds->staParlando())
        attesa.exec();
    return io && !stopped;
}

void frmreader::setSoloLettore()
{
    setWindowTitle(modLanguage::TestoLingua("lettore", "operazioni", "Lettore"));
    Text1->setVisible(false);
    CmdAnnulla->setVisible(false);
    Label2_1->setVisible(false);
    Command2->setVisible(false);
}

void frmreader::setConfigurazione()
{
    CmdAnnulla->setVisible(true);
    Label1->setVisible(false);
    CmdStop->setVisible(false);
}

void frmreader::caricaVoci()
{
    Combo1->clear();
    Combo1->setEnabled(true);
    m_ds->impostaVoce(leggiNumeroLettore(QStringLiteral("Voce"), QStringLiteral("1")));
    const int voci = m_ds->numeroVoci();
    if (voci == 0)
        Avvisi::mostra(modLanguage::TestoLingua(QStringLiteral("avvertenza"), QStringLiteral("dialog")),
                       QStringLiteral("Nessun motore text-to-speech installato."), Avvisi::Icona::Informazione,
                       kPaginaAiutoLettore);
    for (int v = 1; v <= voci; ++v)
        Combo1->addItem(m_ds->nomeVoce(v));
    // The stored voice becomes the selection, which runs the voice change (a stored number
    // beyond the list selects nothing).
    const int indice = m_ds->voce() - 1;
    Combo1->setCurrentIndex(indice >= 0 && indice < voci ? indice : -1);
    if (Combo1->currentIndex() >= 0)
        cambiaVoce(Combo1->currentIndex());

    m_ds->impostaVelocita(Slider1->value());
    m_ds->impostaTono(leggiNumeroLettore(QStringLiteral("Tono"), QStringLiteral("170")));
    const QSignalBlocker fermo(Slider1);
    Slider1->setValue(m_ds->velocita());
}

void frmreader::cambiaVoce(int indice)
{
    m_ds->impostaVoce(indice + 1);
    Principale::ScriviIni(kSezioneLettore, QStringLiteral("Voce"), Vb::Str(m_ds->voce()));
    if (!m_ultimoTesto.isEmpty())
        m_ds->parla(m_ultimoTesto);
}

void frmreader::premiTest()
{
    const QString interrompi = testoInterrompi();
    // Without an audio output nothing can be heard: the user is told why, before or after
    // the engine finds out.
    const auto senzaAudio = [this] {
        if (!m_ds->audioAssente())
            return false;
        Command2->setText(kEseguiTest);
        Avvisi::mostra(modLanguage::TestoLingua(QStringLiteral("avvertenza"), QStringLiteral("dialog")),
                       testoSenzaAudio(), Avvisi::Icona::Informazione, kPaginaAiutoLettore);
        return true;
    };
    if (Command2->text() != interrompi) {
        if (senzaAudio())
            return;
        Command2->setText(interrompi);
        parla(Text1->text());
        senzaAudio();
    } else {
        Command2->setText(kEseguiTest);
        m_ds->ferma();
        stopped = true;
    }
}

void frmreader::keyPressEvent(QKeyEvent *event)
{
    if (!TastoAiuto(event, kPaginaAiutoLettore))
        QDialog::keyPressEvent(event);
}

void frmreader::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Above the program's other windows, not above the whole desktop.
    raise();
}

void frmreader::reject()
{
    m_ds->ferma();
    stopped = true;
    QDialog::reject();
}

void frmreader::closeEvent(QCloseEvent *event)
{
    // The window's own close box stops the reading like the close button.
    m_ds->ferma();
    stopped = true;
    QDialog::closeEvent(event);
}

bool LeggiTesti(const QStringList &testi, bool mostra, QWidget *owner)
{
    QPointer<frmreader> f = new frmreader(owner);
    f->setSoloLettore();
    if (mostra)
        f->show();
    bool tutti = true;
    for (const QString &t : testi) {
        if (!f || !f->parla(t)) {
            tutti = false;
            break;
        }
    }
    delete f.data();
    return tutti;
}

void ApriConfigurazioneSintesi(QWidget *owner)
{
    frmreader f(owner);
    f.setConfigurazione();
    f.exec();
}
