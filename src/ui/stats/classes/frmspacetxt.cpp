#include "frmspacetxt.h"

#include <stats/tables/strumentitabelle.h>

#include <archives/cl_archivio.h>
#include <common/risorse.h>
#include <common/tipog.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/liste.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/preparaform.h>
#include <core/principale.h>
#include <platform/safefile.h>
#include <stats/classes/spaziometriatesto.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

const QString kPaginaSpazioTesto = QStringLiteral("guida-in-linea-cerulvane/funzioni/spaziometria-23");

} // namespace

QString frmspacetxt::paginaAiuto() { return kPaginaSpazioTesto; }

frmspacetxt::frmspacetxt(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmspacetxt"));
    setProperty("Tag", QStringLiteral("spacetxt"));
    setCaption(QStringLiteral("Spaziometria - Tabella Testuale"));
    paginahelp = kPaginaSpazioTesto;

    text1 = new QTextEdit(this);
    text1->setObjectName(QStringLiteral("text1"));
    text1->setLineWrapMode(QTextEdit::NoWrap);
    text1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto *colonna = new QWidget(this);
    auto *v = new QVBoxLayout(colonna);
    v->setContentsMargins(0, 0, 0, 0);
    tipog1 = new tipog(colonna);
    tipog1->setObjectName(QStringLiteral("tipog1"));
    chkjolly = new QCheckBox(QStringLiteral("Jolly"), colonna);
    chkjolly->setObjectName(QStringLiteral("chkjolly"));
    Label2 = new QLabel(QStringLiteral("Ruota"), colonna);
    Label2->setObjectName(QStringLiteral("Label2"));
    Combo1 = new QComboBox(colonna);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Principale::RiempiListaRuote(*Combo1, 10);
    Combo1->addItem(Principale::NomeRuota(11));
    Combo1->setCurrentIndex(0);
    Frame1 = new QGroupBox(QStringLiteral("Raggruppa"), colonna);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *opzioni = new QVBoxLayout(Frame1);
    for (int k = 0; k < 5; ++k) {
        Option1[std::size_t(k)] = new QRadioButton(QString::number(SpaziometriaTesto::kGruppi[k]), Frame1);
        Option1[std::size_t(k)]->setObjectName(QStringLiteral("Option1_%1").arg(k));
        opzioni->addWidget(Option1[std::size_t(k)]);
    }
    CmdSave = new vqButtons_H(modLanguage::TestoLingua("salva", "operazioni", "Salva"), colonna);
    CmdSave->setObjectName(QStringLiteral("CmdSave"));
    CmdSave->setPicture(Risorse::icona(2403));
    CmdElabora = StrumentiTabelle::PulsanteElabora(colonna);
    for (QWidget *w : {static_cast<QWidget *>(tipog1), static_cast<QWidget *>(chkjolly), static_cast<QWidget *>(Label2),
                       static_cast<QWidget *>(Combo1), static_cast<QWidget *>(Frame1)})
        v->addWidget(w);
    v->addStretch(1);
    v->addWidget(CmdSave);
    v->addWidget(CmdElabora);
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 8);
    l->addWidget(text1, 1);
    l->addWidget(colonna);

    connect(CmdElabora, &vqButtons_H::Click, this, [this] { elabora(); });
    connect(CmdSave, &vqButtons_H::Click, this, [this] { salva(); });
    connect(tipog1, &tipog::giococambiato, this, [this] { impostaGioco(tipog1->gioco()); });
    impostaGioco(0);
    setHeight(7000);
    setWidth(12000);
    Principale::PreparaForm(*this, true);
}

frmspacetxt::~frmspacetxt() = default;

void frmspacetxt::impostaGioco(int gioco)
{
    m_gioco = gioco;
    {
        const QSignalBlocker b(tipog1);
        tipog1->setGioco(gioco);
    }
    m_archivio = Principale::ArchivioGioco(gioco);
    Combo1->setVisible(gioco == 0);
    Combo1->setEnabled(gioco == 0);
    Label2->setVisible(gioco == 0);
    chkjolly->setVisible(m_archivio && m_archivio->getNB() > 0);
    const int nn = m_archivio ? m_archivio->getNN() : 90;
    const std::vector<bool> abilitati = SpaziometriaTesto::gruppiAbilitati(nn);
    for (std::size_t k = 0; k < Option1.size(); ++k)
        Option1[k]->setEnabled(abilitati[k]);
    Option1[std::size_t(SpaziometriaTesto::gruppoPredefinito(nn))]->setChecked(true);
}

int frmspacetxt::gruppo() const
{
    for (std::size_t k = 0; k < Option1.size(); ++k)
        if (Option1[k]->isChecked())
            return SpaziometriaTesto::kGruppi[k];
    return 10;
}

void frmspacetxt::elabora()
{
    if (!m_archivio)
        return;
    ProgressRun corsa(Notifiche::progresso(), QString());
    SpaziometriaTesto::Opzioni o;
    o.gioco = m_gioco;
    o.ruota = Combo1->currentIndex() + 1;
    o.gruppo = gruppo();
    o.jolly = chkjolly->isChecked();
    const std::vector<SpaziometriaTesto::Pezzo> pezzi = SpaziometriaTesto::Tabella(*m_archivio, o, Notifiche::progresso());
    text1->setVisible(false);
    text1->clear();
    QFont carattere = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    QTextCursor c(text1->document());
    c.beginEditBlock();
    for (const SpaziometriaTesto::Pezzo &x : pezzi) {
        QTextCharFormat f;
        carattere.setPointSize(x.dimensione);
        f.setFont(carattere);
        f.setForeground(QColor::fromRgb(x.colore));
        c.insertText(x.testo, f);
    }
    c.endEditBlock();
    text1->moveCursor(QTextCursor::Start);
    text1->setVisible(true);
}

bool frmspacetxt::salvaFile(const QString &percorso)
{
    QString errore;
    if (SafeFile::save(percorso, SpaziometriaTesto::File(text1->toPlainText()), &errore))
        return true;
    Avvisi::mostra(modLanguage::TestoLingua("errore", "dialog", "Errore"),
                   QStringLiteral("Impossibile scrivere il file %1.\n%2").arg(percorso, errore), Avvisi::Icona::Errore,
                   kPaginaSpazioTesto);
    return false;
}

void frmspacetxt::salva()
{
    QString file = Caption();
    if (!modCvDialog::DialogoSalva(file, modLanguage::TestoLingua(QStringLiteral("filetesto"), QStringLiteral("filtrifiles")),
                                   QStringLiteral("Salva testo"), QStringLiteral("txt"), this, true))
        return;
    salvaFile(file);
}
