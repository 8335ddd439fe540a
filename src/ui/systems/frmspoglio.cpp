#include "frmspoglio.h"

#include <archives/cl_archivio.h>
#include <common/selezruote.h>
#include <common/tipog.h>
#include <controls/vqbuttons_h.h>
#include <core/griglie.h>
#include <core/avvisi.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/poste.h>
#include <core/principale.h>
#include <core/testi.h>
#include <platform/flexgrid.h>
#include <platform/twips.h>
#include <platform/vbnumerics.h>
#include <systems/finestresistemi.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kPaginaSpoglio = QStringLiteral("guida-in-linea-cerulvane/sistemi/spoglio-di-un-sistema-166");

frmSpoglio::EditorPoste &editorInstallato()
{
    static frmSpoglio::EditorPoste e;
    return e;
}

} // namespace

const frmSpoglio::EditorPoste &frmSpoglio::editorPoste() { return editorInstallato(); }

frmSpoglio::EditorPoste frmSpoglio::impostaEditorPoste(EditorPoste editor)
{
    EditorPoste prima = std::move(editorInstallato());
    editorInstallato() = std::move(editor);
    return prima;
}

frmSpoglio::frmSpoglio(QWidget *parent) : DialogoModale(parent)
{
    setObjectName(QStringLiteral("frmSpoglio"));
    setWindowTitle(QStringLiteral("Spoglio Storico del Sistema"));
    paginahelp = kPaginaSpoglio;
    costruisci();
    centra();
}

void frmSpoglio::costruisci()
{
    auto *l = new QVBoxLayout(this);
    Label18 = new QLabel(QStringLiteral("Intervallo di spoglio:"), this);
    l->addWidget(Label18);
    for (int i = 0; i < 2; ++i) {
        auto *riga = new QHBoxLayout;
        slid[std::size_t(i)] = new QScrollBar(Qt::Horizontal, this);
        slid[std::size_t(i)]->setObjectName(QStringLiteral("slid(%1)").arg(i));
        slid[std::size_t(i)]->setMinimumWidth(Twips::toPixelsX(4200));
        Label9[std::size_t(i)] = new QLabel(this);
        Label9[std::size_t(i)]->setObjectName(QStringLiteral("Label9(%1)").arg(i));
        riga->addWidget(slid[std::size_t(i)]);
        riga->addWidget(Label9[std::size_t(i)], 1);
        l->addLayout(riga);
        connect(slid[std::size_t(i)], &QScrollBar::valueChanged, this, [this, i] { barraMossa(i); });
    }
    auto *riga2 = new QHBoxLayout;
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Command1 = new vqButtons_H(QStringLiteral("Parametri di ricerca"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    tipog1 = new tipog(this);
    tipog1->setObjectName(QStringLiteral("tipog1"));
    for (int g = 3; g <= 7; ++g)
        tipog1->setgiocoattivo(g, true);
    riga2->addWidget(Label2, 1);
    riga2->addWidget(Command1);
    riga2->addWidget(tipog1);
    l->addLayout(riga2);

    auto *centro = new QHBoxLayout;
    auto *sinistra = new QVBoxLayout;
    SelezRuote1 = new SelezRuote(this);
    SelezRuote1->setObjectName(QStringLiteral("SelezRuote1"));
    chktutte = new QCheckBox(QStringLiteral("Giocata su Tutte"), this);
    chktutte->setObjectName(QStringLiteral("chktutte"));
    chktutte->setToolTip(QStringLiteral("Giocata sulla ruota 'Tutte'"));
    fraedet = new QGroupBox(QStringLiteral("Estratto Determinato"), this);
    fraedet->setObjectName(QStringLiteral("fraedet"));
    auto *ed = new QHBoxLayout(fraedet);
    for (int p = 0; p < 5; ++p) {
        chkedet[std::size_t(p)] = new QCheckBox(QStringLiteral("pos %1").arg(p + 1), fraedet);
        chkedet[std::size_t(p)]->setObjectName(QStringLiteral("chkedet(%1)").arg(p));
        ed->addWidget(chkedet[std::size_t(p)]);
    }
    chkgrafico = new QCheckBox(QStringLiteral("Grafico"), this);
    chkgrafico->setObjectName(QStringLiteral("chkgrafico"));
    sinistra->addWidget(SelezRuote1);
    sinistra->addWidget(chktutte);
    sinistra->addWidget(fraedet);
    sinistra->addWidget(chkgrafico);
    sinistra->addStretch();
    auto *destra = new QVBoxLayout;
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    grid = new FlexGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    Principale::ImpostaGriglia(*grid, true, 11, 9, 1, 0);
    Principale::LarghezzaTutteColonne(*grid, 660);
    grid->setMinimumSize(Twips::toPixelsX(9 * 660 + 120), Twips::toPixelsY(11 * 255 + 120));
    cmdPoste = new vqButtons_H(QStringLiteral("Edita Poste"), this);
    cmdPoste->setObjectName(QStringLiteral("cmdPoste"));
    cmdPoste->setToolTip(QStringLiteral("Modifica le poste utilizzate per lo spoglio"));
    cmdPoste->setEnabled(bool(editorInstallato()));
    destra->addWidget(Label1);
    destra->addWidget(grid);
    destra->addWidget(cmdPoste, 0, Qt::AlignLeft);
    centro->addLayout(sinistra);
    centro->addLayout(destra, 1);
    l->addLayout(centro);

    auto *pulsanti = new QHBoxLayout;
    CmdOk = new vqButtons_H(QStringLiteral("Ok"), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setToolTip(QStringLiteral("Avvia lo spoglio"));
    CmdOk->setPictureId(2406);
    CmdAnnulla = new vqButtons_H(modLanguage::TestoLingua("annulla", "operazioni", "Annulla"), this);
    CmdAnnulla->setObjectName(QStringLiteral("CmdAnnulla"));
    CmdAnnulla->setToolTip(QStringLiteral("Ritorna alla finestra gestione sistemi"));
    CmdAnnulla->setPictureId(2405);
    pulsanti->addStretch();
    pulsanti->addWidget(CmdOk);
    pulsanti->addWidget(CmdAnnulla);
    l->addLayout(pulsanti);

    // Bari .. Venezia as selected in the Lotto archive; Nazionale unticked.
    if (const cl_archivio *lotto = Principale::ArchivioGioco(0))
        for (int w = 1; w <= 10; ++w)
            SelezRuote1->setSelected(w - 1, lotto->getRuotaSel(w));

    connect(tipog1, &tipog::giococambiato, this, [this] { setGioco(tipog1->gioco()); });
    connect(chktutte, &QCheckBox::toggled, this, [this](bool t) { SelezRuote1->setEnabled(!t); });
    connect(Command1, &vqButtons_H::Click, this, [this] {
        if (m_archivio && m_archivio->mostraParametri())
            barraMossa(0);
    });
    connect(cmdPoste, &vqButtons_H::Click, this, &frmSpoglio::editaPoste);
    connect(CmdOk, &vqButtons_H::Click, this, &frmSpoglio::ok);
    connect(CmdAnnulla, &vqButtons_H::Click, this, &frmSpoglio::annulla);
}

void frmSpoglio::setNN(int NN)
{
    if (NN >= 1 && NN <= 10)
        m_lunghezze[std::size_t(NN)] = true;
}

void frmSpoglio::setGioco(int nuovogioco)
{
    m_gioco = nuovogioco;
    m_archivio = Principale::ArchivioGioco(nuovogioco);
    if (tipog1->gioco() != nuovogioco) {
        const QSignalBlocker b(tipog1);
        tipog1->setGioco(nuovogioco);
    }
    m_inAggiornamento = true;
    const int n = m_archivio ? std::max(1, m_archivio->NumeroEstrazioni) : 1;
    for (QScrollBar *s : slid)
        s->setRange(1, n);
    slid[1]->setValue(m_archivio ? std::clamp(m_archivio->finric, 1, n) : 1);
    slid[0]->setValue(m_archivio ? std::clamp(m_archivio->iniric, 1, n) : 1);
    m_inAggiornamento = false;
    barraMossa(0);
    barraMossa(1);
    const bool lotto = nuovogioco == 0;
    if (lotto) {
        Label1->setText(QStringLiteral("Valori attualmente impostati per le poste di gioco (euro)"));
        riempiPoste();
    } else if (nuovogioco == 1) {
        Label1->setText(QStringLiteral("Costo di una colonna: ")
                        + Principale::FormatoValuta(Principale::PrezzoColonnaSE()) + QStringLiteral(" euro"));
    } else {
        Label1->clear();
    }
    for (QWidget *w : std::initializer_list<QWidget *>{grid, SelezRuote1, chktutte, chkgrafico, cmdPoste, fraedet})
        w->setVisible(lotto);
}

void frmSpoglio::riempiPoste()
{
    Principale::LeggiPoste();
    FlexGrid &g = *grid;
    g.setVisible(false);
    const QStringList titoli = {QStringLiteral("Nums."), Principale::SiglaSorte(1), Principale::SiglaSorte(2),
                                Principale::SiglaSorte(3), Principale::SiglaSorte(4), Principale::SiglaSorte(5),
                                QStringLiteral("E.Det."), QStringLiteral("Ambetto"), QStringLiteral("Tot.")};
    for (int c = 0; c < 9; ++c)
        g.setTextMatrix(0, c, titoli[c]);
    for (int n = 1; n <= 10; ++n) {
        g.setTextMatrix(n, 0, QString::number(n));
        Vb::Currency totale = 0;
        for (int s = 1; s <= 7; ++s) {
            const bool mostra = (n >= s || s > 5) && !(s == 7 && n == 1);
            const Vb::Currency p = Principale::Posta(s, n);
            g.setTextMatrix(n, s, mostra ? Principale::FormatoValuta(p) : QString());
            if (mostra)
                totale += p;
        }
        g.setTextMatrix(n, 8, Principale::FormatoValuta(totale));
        const std::uint32_t colore = m_lunghezze[std::size_t(n)] ? Vb::RGB(0, 0, 0) : Vb::RGB(215, 215, 215);
        for (int c = 0; c < 9; ++c)
            if (g.setRow(n) && g.setCol(c))
                g.setCellForeColor(colore);
    }
    Principale::ColoraColonna(g, 0, Vb::RGB(222, 222, 222), 1);
    Principale::ColoraColonna(g, 7, Vb::RGB(255, 255, 222), 1);
    // Columns as wide as their captions and stakes, the grid as wide as its columns.
    g.setMinimumWidth(std::max(g.minimumWidth(), Twips::toPixelsX(Principale::AdattaColonneAlTesto(g) + 120)));
    g.setVisible(m_gioco == 0);
}

void frmSpoglio::barraMossa(int i)
{
    if (m_inAggiornamento)
        return;
    if (slid[1]->value() < slid[0]->value()) {
        m_inAggiornamento = true;
        slid[std::size_t(1 - i)]->setValue(slid[std::size_t(i)]->value());
        m_inAggiornamento = false;
        barraMossa(1 - i);
    }
    const int v = slid[std::size_t(i)]->value();
    Label9[std::size_t(i)]->setText((m_archivio ? m_archivio->DataLunga(v) : QString()) + QStringLiteral("  [")
                                    + QString::number(v) + QLatin1Char(']'));
    Label2->setText(QStringLiteral("Estrazioni attive nell'intervallo: ")
                    + QString::number(m_archivio ? m_archivio->estrAttive(slid[0]->value(), slid[1]->value()) : 0));
}

void frmSpoglio::ok()
{
    if (m_gioco == 0 && SelezRuote1->SelCount() == 0 && !chktutte->isChecked()) {
        Avvisi::mostra(modLanguage::TestoLingua("errore", "dialog"), modLanguage::TestoLingua("nessunaruota", "dialog"),
                       Avvisi::Icona::Informazione, kPaginaSpoglio);
        return;
    }
    conferma();
}

void frmSpoglio::editaPoste()
{
    if (!editorInstallato())
        return;
    hide();
    editorInstallato()(parentWidget(), {});
    riempiPoste();
    exec();
}
