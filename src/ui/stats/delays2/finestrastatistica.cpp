#include "finestrastatistica.h"

#include <stats/finestrestatistiche.h>
#include <stats/tables/strumentitabelle.h>

#include <common/tipog.h>
#include <controls/vqbuttons_h.h>
#include <core/notifiche.h>
#include <core/preparaform.h>
#include <core/principale.h>
#include <common/risorse.h>
#include <core/modlanguage.h>
#include <platform/flexgrid.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

FinestraStatistica::FinestraStatistica(const QString &nome, const QString &didascalia, const QString &tag,
                                       const QString &pagina, Forma forma, QWidget *parent)
    : FinestraFiglia(parent)
{
    setObjectName(nome);
    setCaption(didascalia);
    setProperty("Tag", tag);
    paginahelp = pagina;

    lbltitolo = new QLabel(this);
    lbltitolo->setObjectName(QStringLiteral("lbltitolo"));
    lbltitolo->setAlignment(Qt::AlignCenter);
    grid = new FlexGrid;
    grid->setObjectName(QStringLiteral("grid"));
    auto *sinistra = new QVBoxLayout;
    if (!forma.pannello) {
        m_sopra = new QHBoxLayout;
        m_sopra->addStretch(1);
        sinistra->addLayout(m_sopra);
    }
    sinistra->addWidget(lbltitolo);
    sinistra->addWidget(grid, 1);
    auto *riga = new QHBoxLayout;
    riga->addLayout(sinistra, 1);

    if (forma.pannello) {
        Frame1 = new QWidget(this);
        Frame1->setObjectName(QStringLiteral("Frame1"));
        m_campi = new QGridLayout(Frame1);
        m_campi->setContentsMargins(0, 0, 0, 0);
        if (forma.selettoreGioco) {
            tipog1 = new tipog(Frame1);
            tipog1->setObjectName(QStringLiteral("tipog1"));
            aggiungiOpzione(QString(), tipog1);
        }
        riga->addWidget(Frame1);
    }
    CmdElabora = StrumentiTabelle::PulsanteElabora(Frame1 ? Frame1 : this);
    CmdTabella = StrumentiTabelle::PulsanteTabella(Frame1 ? Frame1 : this);
    if (forma.grafico) {
        CmdGrafico = new vqButtons_H(modLanguage::TestoLingua("grafico", "operazioni", "Grafico"),
                                     Frame1 ? Frame1 : this);
        CmdGrafico->setObjectName(QStringLiteral("CmdGrafico"));
        CmdGrafico->setPicture(Risorse::icona(2414));
        CmdGrafico->setEnabled(false);
        connect(CmdGrafico, &vqButtons_H::Click, this, [this] { grafico(); });
    }
    disponiPulsanti();
    if (!forma.pannello) {
        CmdElabora->setVisible(false);
        auto *sotto = new QHBoxLayout;
        sotto->addStretch(1);
        sotto->addWidget(CmdTabella);
        sinistra->addLayout(sotto);
    }

    auto *tutto = new QVBoxLayout(this);
    tutto->setContentsMargins(4, 4, 4, 0);
    tutto->addLayout(riga, 1);
    if (forma.barraStato) {
        StatusBar1 = StrumentiTabelle::BarraStato(this);
        m_pannello = StrumentiTabelle::PannelloStato(*StatusBar1, 1);
        tutto->addWidget(StatusBar1);
    }

    connect(CmdElabora, &vqButtons_H::Click, this, [this] { elabora(); });
    connect(CmdTabella, &vqButtons_H::Click, this, [this] { StrumentiTabelle::MenuTabellaSotto(*grid, CmdTabella); });
    connect(grid, &FlexGrid::MouseDown, this, [this](int button, int, double, double) { mouseGriglia(button); });
    connect(grid, &FlexGrid::DblClick, this, [this] { doppioClic(); });
    if (tipog1)
        connect(tipog1, &tipog::giococambiato, this, [this] {
            if (tipog1->gioco() != m_gioco)
                impostaGioco(tipog1->gioco());
        });
    m_archivio = Principale::ArchivioGioco(0);
    if (forma.attivazione)
        FinestreStatistiche::barraAllAttivazione(this, [this] { return m_gioco; });
    Principale::PreparaForm(*this, true);
}

FinestraStatistica::~FinestraStatistica() = default;

void FinestraStatistica::aggiungiSopra(QWidget *controllo)
{
    if (m_sopra)
        m_sopra->insertWidget(m_sopra->count() - 1, controllo);
}

void FinestraStatistica::aggiungiOpzione(const QString &etichetta, QWidget *controllo)
{
    if (!m_campi)
        return;
    if (!etichetta.isEmpty()) {
        m_campi->addWidget(new QLabel(etichetta, Frame1), m_righeCampi, 0);
        m_campi->addWidget(controllo, m_righeCampi++, 1);
    } else {
        m_campi->addWidget(controllo, m_righeCampi++, 0, 1, 2);
    }
    disponiPulsanti();
}

// The buttons below the options, the free space under them.
void FinestraStatistica::disponiPulsanti()
{
    if (!m_campi)
        return;
    int r = m_righeCampi;
    for (QWidget *b : {static_cast<QWidget *>(CmdElabora), static_cast<QWidget *>(CmdTabella),
                       static_cast<QWidget *>(CmdGrafico)})
        if (b) {
            m_campi->removeWidget(b);
            m_campi->addWidget(b, r++, 0, 1, 2);
        }
    for (int i = 0; i <= std::max(r, m_campi->rowCount() - 1); ++i)
        m_campi->setRowStretch(i, i == r ? 1 : 0);
}

QLabel *FinestraStatistica::etichetta(QWidget *controllo) const
{
    if (!m_campi)
        return nullptr;
    const int i = m_campi->indexOf(controllo);
    if (i < 0)
        return nullptr;
    int r = 0, c = 0, rs = 0, cs = 0;
    m_campi->getItemPosition(i, &r, &c, &rs, &cs);
    QLayoutItem *sinistra = c == 1 ? m_campi->itemAtPosition(r, 0) : nullptr;
    return sinistra ? qobject_cast<QLabel *>(sinistra->widget()) : nullptr;
}

void FinestraStatistica::impostaGioco(int gioco)
{
    m_gioco = gioco;
    m_archivio = Principale::ArchivioGioco(gioco);
    giocoImpostato();
    if (tipog1) {
        const QSignalBlocker b(tipog1);
        tipog1->setGioco(gioco);
    }
    FinestreStatistiche::mostraBarra(gioco);
}

bool FinestraStatistica::elabora()
{
    if (!m_archivio || !controlla())
        return false;
    bool fatto = false;
    {
        ProgressRun corsa(Notifiche::progresso(), QString());
        fatto = calcola(Notifiche::progresso());
        CmdTabella->setEnabled(fatto);
        if (CmdGrafico)
            CmdGrafico->setEnabled(fatto);
    }
    grid->setVisible(true);
    return true;
}

void FinestraStatistica::ordina(int colonna)
{
    m_discendente = !m_discendente;
    FinestreStatistiche::OrdinaIntestazione(*grid, colonna, m_discendente);
}

QString FinestraStatistica::testoTrascinamento(int riga, int colonna) const
{
    if (m_suffisso.isEmpty() || riga < 1 || riga >= grid->Rows() || colonna < 0 || colonna >= grid->Cols()
        || grid->TextMatrix(riga, colonna).isEmpty())
        return {};
    return grid->TextMatrix(riga, 0) + QLatin1Char('\t') + m_suffisso;
}

QString FinestraStatistica::stato() const { return m_pannello ? m_pannello->text() : QString(); }

void FinestraStatistica::setStato(const QString &testo)
{
    if (m_pannello)
        m_pannello->setText(testo);
}

void FinestraStatistica::setTitoli(const QStringList &righe) { grid->setTag(righe.join(QStringLiteral("\r\n"))); }

void FinestraStatistica::mouseGriglia(int button)
{
    if (button == 2) {
        StrumentiTabelle::MenuTabellaAlMouse();
        return;
    }
    if (button != 1)
        return;
    const int r = grid->MouseRow(), c = grid->MouseCol();
    if (r >= 0 && r < std::max(1, grid->FixedRows())) {
        clicIntestazione(r, c);
        return;
    }
    FinestreStatistiche::trascina(grid, testoTrascinamento(r, c));
}
