#include "frmevidenzia.h"
#include "coloriarchivio.h"

#include <archives/cl_archivio.h>
#include <common/frmselnum.h>
#include <controls/vqbuttons_h.h>
#include <core/formazione.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <core/testi.h>
#include <platform/safefile.h>
#include <platform/vbnumerics.h>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Principale;

namespace {

const QString kFiltro = QStringLiteral("Impostazioni di evidenziazione cerulvane (*.cvv)|*.cvv");
constexpr std::uint32_t kGiallo = 0xFFFF;

using ColoriArchivio::stileColore;

QList<bool> flagsNumeri(const GruppoEvidenza &g)
{
    QList<bool> f(91, false);
    for (int n = 1; n <= 90; ++n)
        f[n] = g.numeri[std::size_t(n)] != 0;
    return f;
}

} // namespace

frmEvidenzia::frmEvidenzia(QWidget *parent) : DialogoModale(parent)
{
    auto *vl = new QVBoxLayout(this);
    auto *griglia = new QGridLayout;
    griglia->setHorizontalSpacing(4);
    griglia->setVerticalSpacing(3);
    auto *capNumeri = new QLabel(QStringLiteral("Numeri"), this);
    m_capRuote = new QLabel(QStringLiteral("Ruote"), this);
    auto *capColore = new QLabel(QStringLiteral("Colore"), this);
    auto *capSorte = new QLabel(QStringLiteral("Sorte Minima"), this);
    for (QLabel *l : {capNumeri, m_capRuote, capColore, capSorte})
        l->setStyleSheet(QStringLiteral("font-weight: bold; border-bottom: 1px solid gray;"));
    griglia->addWidget(capNumeri, 0, 0, 1, 3);
    griglia->addWidget(m_capRuote, 0, 3, 1, 12);
    griglia->addWidget(capColore, 0, 15);
    griglia->addWidget(capSorte, 0, 16);
    auto *validatore = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), this);
    for (int r = 0; r < 10; ++r) {
        txtnumeri[std::size_t(r)] = new QLineEdit(this);
        txtnumeri[std::size_t(r)]->setValidator(validatore);
        txtnumeri[std::size_t(r)]->setMinimumWidth(220);
        cmdselnum[std::size_t(r)] = new QPushButton(QStringLiteral("…"), this);
        cmdselnum[std::size_t(r)]->setToolTip(QStringLiteral("Selezione numeri"));
        cmdselnum[std::size_t(r)]->setFixedWidth(26);
        Command1[std::size_t(r)] = new QPushButton(QStringLiteral("X"), this);
        Command1[std::size_t(r)]->setToolTip(QStringLiteral("Cancella selezione"));
        Command1[std::size_t(r)]->setFixedWidth(26);
        griglia->addWidget(txtnumeri[std::size_t(r)], r + 1, 0);
        griglia->addWidget(cmdselnum[std::size_t(r)], r + 1, 1);
        griglia->addWidget(Command1[std::size_t(r)], r + 1, 2);
        for (int w = 1; w <= 11; ++w) {
            auto *b = new QPushButton(Principale::SiglaRuota(w), this);
            b->setToolTip(Principale::NomeRuota(w));
            b->setFixedWidth(30);
            b->setProperty("sel", false);
            BtnRuote[std::size_t(r * 11 + w - 1)] = b;
            griglia->addWidget(b, r + 1, 2 + w);
            connect(b, &QPushButton::clicked, this, [this, r, w] { setRuotaSelezionata(r, w, !ruotaSelezionata(r, w)); });
        }
        cmdTu[std::size_t(r)] = new QPushButton(QStringLiteral("T/N"), this);
        cmdTu[std::size_t(r)]->setToolTip(QStringLiteral("Tutte/Nessuna"));
        cmdTu[std::size_t(r)]->setFixedWidth(36);
        griglia->addWidget(cmdTu[std::size_t(r)], r + 1, 14);
        CmdColore[std::size_t(r)] = new QPushButton(this);
        CmdColore[std::size_t(r)]->setFixedWidth(50);
        griglia->addWidget(CmdColore[std::size_t(r)], r + 1, 15);
        Combo1[std::size_t(r)] = new QComboBox(this);
        for (int s = 1; s <= 10; ++s)
            Combo1[std::size_t(r)]->addItem(QString::number(s));
        griglia->addWidget(Combo1[std::size_t(r)], r + 1, 16);
        connect(cmdTu[std::size_t(r)], &QPushButton::clicked, this, [this, r] { cmdTu_Click(r); });
        connect(Command1[std::size_t(r)], &QPushButton::clicked, this, [this, r] {
            txtnumeri[std::size_t(r)]->clear();
            for (int w = 1; w <= 11; ++w)
                setRuotaSelezionata(r, w, false);
        });
        connect(cmdselnum[std::size_t(r)], &QPushButton::clicked, this, [this, r] {
            QString t = txtnumeri[std::size_t(r)]->text();
            if (ScegliNumeri(t, false, m_gioco, this))
                txtnumeri[std::size_t(r)]->setText(t);
        });
        connect(CmdColore[std::size_t(r)], &QPushButton::clicked, this, [this, r] {
            std::uint32_t c = colore(r);
            if (modCvDialog::ScegliColore(c, true, true, false, this))
                setColore(r, c);
        });
    }
    vl->addLayout(griglia);
    auto *pulsanti = new QHBoxLayout;
    CmdOk = new vqButtons_H(QStringLiteral("Ok"), this);
    CmdAnnulla = new vqButtons_H(modLanguage::TestoLingua(QStringLiteral("annulla"), QStringLiteral("operazioni")), this);
    CmdAzzera = new vqButtons_H(QStringLiteral("Azzera"), this);
    CmdApri = new vqButtons_H(modLanguage::TestoLingua(QStringLiteral("apri"), QStringLiteral("operazioni")), this);
    CmdSalva = new vqButtons_H(modLanguage::TestoLingua(QStringLiteral("salva"), QStringLiteral("operazioni")), this);
    CmdOk->setPictureId(2406);
    CmdAnnulla->setPictureId(2405);
    CmdAzzera->setPictureId(2407);
    CmdApri->setPictureId(2402);
    CmdSalva->setPictureId(2403);
    pulsanti->addWidget(CmdApri);
    pulsanti->addWidget(CmdSalva);
    pulsanti->addWidget(CmdAzzera);
    pulsanti->addStretch();
    pulsanti->addWidget(CmdOk);
    pulsanti->addWidget(CmdAnnulla);
    vl->addLayout(pulsanti);
    connect(CmdOk, &vqButtons_H::clicked, this, &frmEvidenzia::CmdOk_Click);
    connect(CmdAnnulla, &vqButtons_H::clicked, this, [this] { annulla(); });
    connect(CmdAzzera, &vqButtons_H::clicked, this, &frmEvidenzia::CmdAzzera_Click);
    connect(CmdApri, &vqButtons_H::clicked, this, [this] {
        QString file;
        if (modCvDialog::DialogoApri(file, kFiltro, QStringLiteral("Apri impostazioni"), QStringLiteral("cvv"), this))
            apriDa(file);
    });
    connect(CmdSalva, &vqButtons_H::clicked, this, [this] {
        QString file;
        if (modCvDialog::DialogoSalva(file, kFiltro, QStringLiteral("Salva impostazioni"), QStringLiteral("cvv"), this))
            salvaSu(file);
    });
    CmdAzzera_Click();
    setGioco(0);
}

void frmEvidenzia::setGioco(int tipo)
{
    m_gioco = tipo;
    if (cl_archivio *a = Principale::ArchivioGioco(tipo))
        m_NN = a->getNN();
    else
        m_NN = 90;
    setWindowTitle(QStringLiteral("Impostazioni Evidenziatore - ") + Principale::NomeGioco(tipo));
    const bool lotto = tipo == 0;
    m_capRuote->setVisible(lotto);
    for (QPushButton *b : BtnRuote)
        b->setVisible(lotto);
    for (QPushButton *b : cmdTu)
        b->setVisible(lotto);
}

bool frmEvidenzia::ruotaSelezionata(int r, int w) const { return BtnRuote[std::size_t(r * 11 + w - 1)]->property("sel").toBool(); }

void frmEvidenzia::setRuotaSelezionata(int r, int w, bool selezionata)
{
    QPushButton *b = BtnRuote[std::size_t(r * 11 + w - 1)];
    b->setProperty("sel", selezionata);
    b->setStyleSheet(selezionata ? stileColore(kGiallo) : QString());
}

std::uint32_t frmEvidenzia::colore(int r) const { return ColoriArchivio::coloreDi(CmdColore[std::size_t(r)]); }

void frmEvidenzia::setColore(int r, std::uint32_t c)
{
    ColoriArchivio::impostaColore(CmdColore[std::size_t(r)], c);
}

void frmEvidenzia::cmdTu_Click(int r)
{
    m_tutte[std::size_t(r)] = !m_tutte[std::size_t(r)];
    for (int w = 1; w <= 11; ++w)
        setRuotaSelezionata(r, w, !m_tutte[std::size_t(r)]);
}

void frmEvidenzia::CmdAzzera_Click()
{
    for (int r = 0; r < 10; ++r) {
        txtnumeri[std::size_t(r)]->clear();
        for (int w = 1; w <= 11; ++w)
            setRuotaSelezionata(r, w, false);
        Combo1[std::size_t(r)]->setCurrentIndex(0);
        setColore(r, std::uint32_t(cl_evidenziatore::coloriPredefiniti()[std::size_t(r + 1)]));
    }
}

void frmEvidenzia::CmdOk_Click()
{
    for (int r = 0; r < 10; ++r) {
        QString t = txtnumeri[std::size_t(r)]->text();
        if (t.isEmpty())
            continue;
        QList<std::int16_t> numeri;
        if (!Principale::LeggiFormazione(t, m_NN, numeri, m_NN, false, false))
            return;
    }
    conferma();
}

void frmEvidenzia::caricaGruppi(const GruppiEvidenza &g)
{
    for (int r = 0; r < 10; ++r) {
        const GruppoEvidenza &gr = g[std::size_t(r + 1)];
        txtnumeri[std::size_t(r)]->setText(Principale::StringaSelezionati(flagsNumeri(gr)));
        setColore(r, std::uint32_t(gr.colore));
        for (int w = 1; w <= 11; ++w)
            setRuotaSelezionata(r, w, gr.ruote[std::size_t(w)] != 0);
        if (gr.sorteMin >= 1 && gr.sorteMin <= 10)
            Combo1[std::size_t(r)]->setCurrentIndex(gr.sorteMin - 1);
    }
}

GruppiEvidenza frmEvidenzia::gruppiDaRighe(bool messaggi) const
{
    GruppiEvidenza g{};
    for (int r = 0; r < 10; ++r) {
        GruppoEvidenza &gr = g[std::size_t(r + 1)];
        QString t = txtnumeri[std::size_t(r)]->text().trimmed();
        QList<std::int16_t> numeri;
        if (!t.isEmpty() && Principale::LeggiFormazione(t, 90, numeri, 90, false, !messaggi))
            for (qsizetype i = 1; i < numeri.size(); ++i)
                if (numeri[i] >= 1 && numeri[i] <= 90)
                    gr.numeri[std::size_t(numeri[i])] = -1;
        for (int w = 1; w <= 11; ++w)
            gr.ruote[std::size_t(w)] = ruotaSelezionata(r, w) ? -1 : 0;
        gr.colore = std::int32_t(colore(r));
        gr.sorteMin = std::int16_t(Combo1[std::size_t(r)]->currentIndex() + 1);
    }
    return g;
}

bool frmEvidenzia::salvaSu(const QString &file)
{
    QString errore;
    if (SafeFile::save(file, FileEvidenziatore::codifica(gruppiDaRighe(true)), &errore))
        return true;
    modCvDialog::MsgBoxHelp(this, modLanguage::TestoLingua(QStringLiteral("errore"), QStringLiteral("dialog")), errore,
                            QString(), 48);
    return false;
}

bool frmEvidenzia::apriDa(const QString &file)
{
    QByteArray dati;
    if (!SafeFile::load(file, &dati))
        return false;
    GruppiEvidenza g = gruppiDaRighe(false);
    if (FileEvidenziatore::decodifica(dati, g) == 0)
        return false;
    caricaGruppi(g);
    return true;
}

void InstallaEditorEvidenziatore()
{
    cl_evidenziatore::impostaEditor([](cl_evidenziatore &m) {
        frmEvidenzia d;
        d.setGioco(m.gioco());
        d.caricaGruppi(m.gruppi());
        d.exec();
        if (!d.risposta)
            return false;
        GruppiEvidenza g = m.gruppi();
        const GruppiEvidenza righe = d.gruppiDaRighe(false);
        for (int i = 1; i <= 10; ++i) {
            g[std::size_t(i)].numeri = righe[std::size_t(i)].numeri;
            g[std::size_t(i)].colore = righe[std::size_t(i)].colore;
            g[std::size_t(i)].sorteMin = righe[std::size_t(i)].sorteMin;
            if (m.numeriGioco() == 90)
                g[std::size_t(i)].ruote = righe[std::size_t(i)].ruote;
        }
        m.impostaGruppi(g);
        return true;
    });
}
