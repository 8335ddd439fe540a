// Print dialog.
#include "prestampa.h"

#include "paginestampa.h"
#include "stampantecorrente.h"

#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/impostazioni.h>
#include <core/modlanguage.h>
#include <platform/dialogosalva.h>
#include <platform/twips.h>
#include <print/cl_stampa.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QString testoPrestampa(const char *chiave)
{
    return modLanguage::TestoLingua(QString::fromLatin1(chiave), QStringLiteral("print"));
}

} // namespace

QString ChiediFileTesto(QWidget *parent, const QString &proposto, bool appendi)
{
    QString iniziale = QDir::fromNativeSeparators(proposto);
    if (iniziale.isEmpty() || QDir::isRelativePath(iniziale))
        iniziale = Principale::CartellaDocumenti() + iniziale;
    // The dialog adds ".txt" to a name without an ending; appending asks nothing.
    return DialogoSalva::chiedi(parent, testoPrestampa("salvaimmagine"), iniziale, testoPrestampa("filtrotesto"),
                                QStringLiteral("txt"), !appendi);
}

preStampa::preStampa(QWidget *parent)
    : DialogoModale(parent)
{
    setObjectName(QStringLiteral("preStampa"));
    setWindowTitle(testoPrestampa("titolo"));
    auto *v = new QVBoxLayout(this);

    auto *uscita = new QGroupBox(testoPrestampa("uscita"), this);
    auto *gu = new QGridLayout(uscita);
    optStampante = new QRadioButton(testoPrestampa("stampante"), uscita);
    optStampante->setObjectName(QStringLiteral("optStampante"));
    optStampante->setToolTip(testoPrestampa("tt1"));
    lblStampante = new QLabel(uscita);
    lblStampante->setObjectName(QStringLiteral("lblStampante"));
    optFile = new QRadioButton(testoPrestampa("filetesto"), uscita);
    optFile->setObjectName(QStringLiteral("optFile"));
    optFile->setToolTip(testoPrestampa("tt2"));
    gu->addWidget(optStampante, 0, 0);
    gu->addWidget(lblStampante, 0, 1, 1, 2);
    gu->addWidget(optFile, 1, 0);
    v->addWidget(uscita);

    auto *copie = new QGroupBox(testoPrestampa("copie"), this);
    auto *gc = new QGridLayout(copie);
    chkAnteprima = new QCheckBox(testoPrestampa("anteprimadistampa"), copie);
    chkAnteprima->setObjectName(QStringLiteral("chkAnteprima"));
    gc->addWidget(chkAnteprima, 0, 0, 1, 2);
    gc->addWidget(new QLabel(testoPrestampa("numerocopie"), copie), 1, 0);
    txtCopie = new QSpinBox(copie);
    txtCopie->setObjectName(QStringLiteral("txtCopie"));
    txtCopie->setRange(1, 99);
    txtCopie->setToolTip(testoPrestampa("indicarecopie"));
    gc->addWidget(txtCopie, 1, 1);
    lblPagine = new QLabel(copie);
    lblPagine->setObjectName(QStringLiteral("lblPagine"));
    gc->addWidget(lblPagine, 2, 0, 1, 2);
    v->addWidget(copie);

    auto *file = new QGroupBox(testoPrestampa("salvaimmagine"), this);
    auto *gf = new QGridLayout(file);
    gf->addWidget(new QLabel(testoPrestampa("nomefile"), file), 0, 0);
    txtFile = new QLineEdit(file);
    txtFile->setObjectName(QStringLiteral("txtFile"));
    txtFile->setMinimumWidth(Twips::toPixelsX(4500));
    gf->addWidget(txtFile, 0, 1);
    CmdSfoglia = new vqButtons_H(testoPrestampa("sfoglia"), file);
    CmdSfoglia->setObjectName(QStringLiteral("CmdSfoglia"));
    gf->addWidget(CmdSfoglia, 0, 2);
    gf->addWidget(new QLabel(testoPrestampa("seesiste"), file), 1, 0);
    optSovrascrivi = new QRadioButton(testoPrestampa("sovrascrivi"), file);
    optSovrascrivi->setObjectName(QStringLiteral("optSovrascrivi"));
    optAppendi = new QRadioButton(testoPrestampa("appendi"), file);
    optAppendi->setObjectName(QStringLiteral("optAppendi"));
    auto *hs = new QHBoxLayout;
    hs->addWidget(optSovrascrivi);
    hs->addWidget(optAppendi);
    hs->addStretch(1);
    gf->addLayout(hs, 1, 1, 1, 2);
    v->addWidget(file);
    auto *gruppoFile = new QButtonGroup(this);
    gruppoFile->addButton(optSovrascrivi);
    gruppoFile->addButton(optAppendi);

    chkDatiRic = new QCheckBox(testoPrestampa("datiricevitoria"), this);
    chkDatiRic->setObjectName(QStringLiteral("chkDatiRic"));
    chkDatiRic->setToolTip(testoPrestampa("tt5"));
    v->addWidget(chkDatiRic);

    auto *pulsanti = new QHBoxLayout;
    CmdPagina = new vqButtons_H(testoPrestampa("pagina"), this);
    CmdPagina->setObjectName(QStringLiteral("CmdPagina"));
    CmdPagina->setToolTip(testoPrestampa("tt3"));
    CmdStampante = new vqButtons_H(testoPrestampa("stampanteimposta"), this);
    CmdStampante->setObjectName(QStringLiteral("CmdStampante"));
    CmdStampante->setToolTip(testoPrestampa("tt4"));
    pulsanti->addWidget(CmdPagina);
    pulsanti->addWidget(CmdStampante);
    pulsanti->addStretch(1);
    const PulsantiOkAnnulla okAnnulla = aggiungiOkAnnulla(pulsanti);
    CmdOk = okAnnulla.ok;
    CmdAnnulla = okAnnulla.annulla;
    v->addLayout(pulsanti);

    connect(optStampante, &QRadioButton::toggled, this, [this] { aggiornaStato(); });
    connect(optFile, &QRadioButton::toggled, this, [this] { aggiornaStato(); });
    connect(CmdSfoglia, &vqButtons_H::Click, this, &preStampa::sfoglia);
    connect(CmdPagina, &vqButtons_H::Click, this, [this] {
        modApiCommonDialog::ImpostaCentratura(1, 30);
        if (modApiCommonDialog::ImpostaPagina(this) && m_lavoro != nullptr)
            m_lavoro->leggiMargini();
        aggiornaStampante();
    });
    connect(CmdStampante, &vqButtons_H::Click, this, [this] {
        modApiCommonDialog::ImpostaCentratura(1, 30);
        modApiCommonDialog::ScegliStampante(
            this, modApiCommonDialog::NomeStampante(modApiCommonDialog::StampanteCorrente()));
        aggiornaStampante();
    });
    connect(CmdOk, &vqButtons_H::Click, this, &preStampa::confermaScelta);
    connect(CmdAnnulla, &vqButtons_H::Click, this, &preStampa::annulla);
}

void preStampa::carica(const SceltaStampa &s, cl_stampa *lavoro)
{
    m_lavoro = lavoro;
    (s.file ? optFile : optStampante)->setChecked(true);
    chkAnteprima->setChecked(s.anteprima);
    txtCopie->setValue(std::clamp(s.copie, 1, 99));
    txtFile->setText(s.nomeFile);
    (s.sovrascrivi ? optSovrascrivi : optAppendi)->setChecked(true);
    chkDatiRic->setChecked(s.datiRic);
    aggiornaStampante();
    aggiornaStato();
}

void preStampa::aggiornaStampante()
{
    QPrinter &p = modApiCommonDialog::StampanteCorrente();
    const QString nome = modApiCommonDialog::NomeStampante(p);
    const QSizeF foglio = p.pageLayout().fullRect(QPageLayout::Millimeter).size();
    lblStampante->setText(nome + QStringLiteral(" - ") + testoPrestampa("foglio") + QStringLiteral(" ")
                          + QString::number(qRound(foglio.width())) + QStringLiteral(" x ")
                          + QString::number(qRound(foglio.height())) + QStringLiteral(" mm"));
    if (m_lavoro != nullptr) {
        PagineStampa pagine(*m_lavoro, p);
        lblPagine->setText(testoPrestampa("paginedastampare") + QStringLiteral(" ")
                           + QString::number(pagine.numeroPagine()));
    }
}

void preStampa::aggiornaStato()
{
    const bool file = optFile->isChecked();
    chkAnteprima->setEnabled(!file);
    txtCopie->setEnabled(!file);
    txtFile->setEnabled(file);
    CmdSfoglia->setEnabled(file);
    optSovrascrivi->setEnabled(file);
    optAppendi->setEnabled(file);
}

void preStampa::sfoglia()
{
    const QString scelto = ChiediFileTesto(this, txtFile->text(), optAppendi->isChecked());
    if (!scelto.isEmpty())
        txtFile->setText(QDir::toNativeSeparators(scelto));
}

SceltaStampa preStampa::scelta() const
{
    SceltaStampa s;
    s.file = optFile->isChecked();
    s.anteprima = chkAnteprima->isChecked();
    s.copie = txtCopie->value();
    QString nome = QDir::fromNativeSeparators(txtFile->text().trimmed());
    if (!nome.isEmpty() && QDir::isRelativePath(nome))
        nome = Principale::CartellaDocumenti() + nome;
    s.nomeFile = nome;
    s.sovrascrivi = optSovrascrivi->isChecked();
    s.datiRic = chkDatiRic->isChecked();
    return s;
}

void preStampa::confermaScelta()
{
    if (optFile->isChecked() && txtFile->text().trimmed().isEmpty()) {
        Avvisi::mostra(modLanguage::TestoLingua(QStringLiteral("attenzione"), QStringLiteral("dialog")),
                       testoPrestampa("nessunfile"), Avvisi::Icona::Avvertenza, paginahelp);
        txtFile->setFocus();
        return;
    }
    conferma();
}
