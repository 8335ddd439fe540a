#include "frmcfgquillex.h"

#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/dialoghicomuni.h>
#include <core/documenti.h>
#include <core/griglie.h>
#include <core/impostazioni.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <core/principale.h>
#include <platform/colorevb.h>
#include <script/editor/configurazionequillex.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString sezioneCfg = QStringLiteral("Quillex");

QCheckBox *casellaSpunta(QLayout *l, const char *nome, const char *testo)
{
    auto *c = new QCheckBox(QString::fromUtf8(testo));
    c->setObjectName(QLatin1String(nome));
    l->addWidget(c);
    return c;
}

std::uint32_t coloreDi(const QWidget *w)
{
    const QColor c = w->palette().color(w->backgroundRole());
    return std::uint32_t(c.red()) | (std::uint32_t(c.green()) << 8) | (std::uint32_t(c.blue()) << 16);
}

} // namespace

frmCfgQuillex::frmCfgQuillex(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCfgQuillex"));
    setWindowTitle(QStringLiteral("Configurazione Quillex"));
    auto *predefiniti = new QGroupBox(QStringLiteral("Default"));
    auto *lp = new QVBoxLayout(predefiniti);
    Check1[0] = casellaSpunta(lp, "Check1(0)", "Completamento automatico");
    Check1[1] = casellaSpunta(lp, "Check1(1)", "Suggerimenti durante la digitazione del testo");
    Check1[2] = casellaSpunta(lp, "Check1(2)", "Apri la finestra alle massime dimensioni");

    auto *carattere = new QGroupBox(QStringLiteral("Carattere"));
    auto *lc = new QGridLayout(carattere);
    const char *etichette[] = {"Dimensione font finestra di programmazione", "Dimensione font finestra di output"};
    for (int i = 0; i < 2; ++i) {
        Combo3[i] = new QComboBox;
        Combo3[i]->setObjectName(QStringLiteral("Combo3(%1)").arg(i));
        for (int s = ConfigurazioneQuillex::fontMinimo; s <= ConfigurazioneQuillex::fontMassimo; ++s)
            Combo3[i]->addItem(QString::number(s));
        lc->addWidget(new QLabel(QString::fromUtf8(etichette[i])), i, 0);
        lc->addWidget(Combo3[i], i, 1);
    }

    auto *uscita = new QGroupBox(QStringLiteral("Output (default)"));
    auto *lu = new QVBoxLayout(uscita);
    chkOutput[0] = casellaSpunta(lu, "chkOutput(0)", "Impedisci modifica");
    chkOutput[1] = casellaSpunta(lu, "chkOutput(1)", "Cancella contenuto a riavvio script");

    auto *tempo = new QGroupBox(QStringLiteral("Timeout"));
    comboTimeout = new QComboBox;
    comboTimeout->setObjectName(QStringLiteral("comboTimeout"));
    comboTimeout->addItems(ConfigurazioneQuillex::sceltaTimeout());
    (new QVBoxLayout(tempo))->addWidget(comboTimeout);

    auto *colori = new QGroupBox(QStringLiteral("Colori"));
    auto *lk = new QGridLayout(colori);
    const char *nomiColori[] = {"Colore parole VBScript", "Colore parole chiave Quillex", "Colore testo normale",
                                "Colore commenti", "Colore sfondo"};
    for (int i = 0; i < 5; ++i) {
        CmdColore[i] = new QPushButton;
        CmdColore[i]->setObjectName(QStringLiteral("CmdColore(%1)").arg(i));
        CmdColore[i]->setFixedSize(40, 20);
        CmdColore[i]->setAutoFillBackground(true);
        CmdColore[i]->setFlat(true);
        CmdColore[i]->setBackgroundRole(QPalette::Button);
        connect(CmdColore[i], &QPushButton::clicked, this,
                [this, i] { modCvDialog::ScegliColoreSfondo(CmdColore[i], this); });
        lk->addWidget(CmdColore[i], i, 0);
        lk->addWidget(new QLabel(QString::fromUtf8(nomiColori[i])), i, 1);
    }

    auto *cartella = new QGroupBox(QStringLiteral("Cartella di default per l'apertura degli script"));
    auto *lf = new QHBoxLayout(cartella);
    Label3 = new QLabel(QStringLiteral("#"));
    Label3->setObjectName(QStringLiteral("Label3"));
    auto *CmdCartella = new QPushButton(QStringLiteral("..."));
    CmdCartella->setObjectName(QStringLiteral("CmdCartella"));
    connect(CmdCartella, &QPushButton::clicked, this, [this] {
        const QString inizio = Label3->text();
        const QString scelta = modApiCommonDialog::ScegliCartella(this, QStringLiteral("Selezione cartella degli script"),
                                                                  inizio);
        // Cancelled, the chooser answers its start folder: the label stays as it was.
        if (!scelta.isEmpty() && scelta != modApiCommonDialog::AggiungiBarra(inizio))
            Label3->setText(scelta);
    });
    lf->addWidget(Label3, 1);
    lf->addWidget(CmdCartella);

    CmdOk = new vqButtons_H(QStringLiteral("Ok"), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setPictureId(2406);
    CmdAnnulla = new vqButtons_H(modLanguage::TestoLingua("annulla", "operazioni", "Annulla"), this);
    CmdAnnulla->setObjectName(QStringLiteral("CmdAnnulla"));
    CmdAnnulla->setPictureId(2405);
    connect(CmdOk, &vqButtons_H::Click, this, [this] {
        salva();
        accept();
    });
    connect(CmdAnnulla, &vqButtons_H::Click, this, &QDialog::reject);

    auto *griglia = new QGridLayout;
    griglia->addWidget(predefiniti, 0, 0);
    griglia->addWidget(carattere, 1, 0);
    griglia->addWidget(uscita, 2, 0);
    griglia->addWidget(tempo, 0, 1);
    griglia->addWidget(colori, 1, 1, 2, 1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(CmdOk);
    pulsanti->addWidget(CmdAnnulla);
    auto *l = new QVBoxLayout(this);
    l->addLayout(griglia);
    l->addWidget(cartella);
    l->addLayout(pulsanti);

    mostra(ConfigurazioneQuillex::leggi(
        [](const QString &chiave, const QString &predefinito) {
            return Principale::LeggiIni(sezioneCfg, chiave, predefinito);
        },
        Principale::CartellaDati()));
    Principale::CentraForm(*this, false);
}

void frmCfgQuillex::mostra(const ConfigurazioneQuillex &c)
{
    Check1[0]->setChecked(c.autoComplete);
    Check1[1]->setChecked(c.suggerimenti);
    Check1[2]->setChecked(c.finestraIngrandita);
    chkOutput[0]->setChecked(c.outputLocked);
    chkOutput[1]->setChecked(c.cancellaOutput);
    Combo3[0]->setCurrentIndex(c.fontProg - ConfigurazioneQuillex::fontMinimo);
    Combo3[1]->setCurrentIndex(c.fontOut - ConfigurazioneQuillex::fontMinimo);
    comboTimeout->setCurrentIndex(c.timeout);
    const std::uint32_t colori[] = {c.coloreParoleVB, c.coloreParoleCv, c.coloreTestoNormale, c.coloreCommenti,
                                    c.coloreSfondo};
    for (int i = 0; i < 5; ++i) {
        QPalette p = CmdColore[i]->palette();
        p.setColor(CmdColore[i]->backgroundRole(), ColoreVb(colori[i]));
        CmdColore[i]->setPalette(p);
    }
    Label3->setText(c.cartella);
}

ConfigurazioneQuillex frmCfgQuillex::scelta() const
{
    ConfigurazioneQuillex c;
    c.autoComplete = Check1[0]->isChecked();
    c.suggerimenti = Check1[1]->isChecked();
    c.finestraIngrandita = Check1[2]->isChecked();
    c.outputLocked = chkOutput[0]->isChecked();
    c.cancellaOutput = chkOutput[1]->isChecked();
    c.fontProg = Combo3[0]->currentIndex() + ConfigurazioneQuillex::fontMinimo;
    c.fontOut = Combo3[1]->currentIndex() + ConfigurazioneQuillex::fontMinimo;
    c.timeout = comboTimeout->currentIndex();
    c.coloreParoleVB = coloreDi(CmdColore[0]);
    c.coloreParoleCv = coloreDi(CmdColore[1]);
    c.coloreTestoNormale = coloreDi(CmdColore[2]);
    c.coloreCommenti = coloreDi(CmdColore[3]);
    c.coloreSfondo = coloreDi(CmdColore[4]);
    c.cartella = Label3->text();
    return c;
}

void frmCfgQuillex::salva()
{
    for (const auto &v : scelta().voci()) {
        QString errore;
        if (!Principale::ScriviIni(sezioneCfg, v.first, v.second, &errore)) {
            Avvisi::mostra(windowTitle(), errore, Avvisi::Icona::Avvertenza);
            return;
        }
    }
}

void frmCfgQuillex::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        Principale::ApriPaginaAiuto(QStringLiteral("guida-in-linea-cerulvane/configurazione/configurazione-quillex-229"));
        return;
    }
    QDialog::keyPressEvent(event);
}

namespace modCvDialog {

bool ConfiguraQuillex(QWidget *owner)
{
    frmCfgQuillex d(owner);
    return d.exec() == QDialog::Accepted;
}

} // namespace modCvDialog
