#include "frmspoglioestr.h"

#include "frmspoglio.h"

#include <archives/cl_archivio.h>
#include <common/selezruote.h>
#include <controls/vqbuttons_h.h>
#include <core/griglie.h>
#include <core/nomi.h>
#include <core/poste.h>
#include <core/principale.h>
#include <core/testi.h>
#include <platform/flexgrid.h>
#include <platform/vbnumerics.h>
#include <systems/cl_sistema.h>
#include <systems/spoglioestrazione.h>

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr std::uint32_t kGialloNelSistema = Vb::RGB(255, 255, 0);
constexpr std::uint32_t kBiancoFuori = Vb::RGB(255, 255, 255);
constexpr std::uint32_t kGrigioNonGiocata = Vb::RGB(222, 222, 222);

void coloraCella(FlexGrid &g, int r, int c, std::uint32_t colore)
{
    if (g.setRow(r) && g.setCol(c))
        g.setCellBackColor(colore);
}

} // namespace

frmSpoglioEstr::frmSpoglioEstr(const cl_sistema &sist, QWidget *parent)
    : FinestraFiglia(parent), m_sistema(std::make_unique<cl_sistema>(sist))
{
    setObjectName(QStringLiteral("frmSpoglioEstr"));
    setAttribute(Qt::WA_DeleteOnClose);
    setCaption(QStringLiteral("Spoglio Sistema su Estrazione - ") + m_sistema->nomeFileSist);
    costruisci();
    Option1[1]->setEnabled(m_sistema->num1min >= 6);
    m_occupato = true;
    const cl_archivio *lotto = Principale::ArchivioGioco(0);
    const int n = lotto ? std::max(1, lotto->NumeroEstrazioni) : 1;
    HScroll1->setRange(1, n);
    HScroll1->setValue(n);
    SelezRuote1->selTutte(true);
    SelezRuote1->setSelected(10, true);
    m_occupato = false;
    EseguiSpoglio();
}

frmSpoglioEstr::~frmSpoglioEstr() = default;

void frmSpoglioEstr::costruisci()
{
    auto *l = new QGridLayout(this);
    lbldata = new QLabel(this);
    lbldata->setObjectName(QStringLiteral("lbldata"));
    lbldata->setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(11.25);
    lbldata->setFont(f);
    gridestr = new FlexGrid(this);
    gridestr->setObjectName(QStringLiteral("gridestr"));
    gridestr->setMinimumSize(260, 230);
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    gridsunto = new FlexGrid(this);
    gridsunto->setObjectName(QStringLiteral("gridsunto"));
    Principale::ImpostaGriglia(*gridsunto, false, 3, 2, 0, 0);
    Principale::LarghezzeColonne(*gridsunto, {2000, 2000});
    gridsunto->setTextMatrix(0, 0, QStringLiteral("Totale vincite"));
    gridsunto->setTextMatrix(1, 0, QStringLiteral("Totale spesa"));
    gridsunto->setTextMatrix(2, 0, QStringLiteral("Utile/Perdita"));
    gridsunto->setMinimumHeight(80);
    gridvincite = new FlexGrid(this);
    gridvincite->setObjectName(QStringLiteral("gridvincite"));
    auto *giochi = new QHBoxLayout;
    const char *nomi[3] = {"Lotto Italiano", "SuperEnalotto", "10eLotto"};
    for (int g = 0; g < 3; ++g) {
        Option1[std::size_t(g)] = new QRadioButton(QString::fromLatin1(nomi[g]), this);
        Option1[std::size_t(g)]->setObjectName(QStringLiteral("Option1(%1)").arg(g));
        giochi->addWidget(Option1[std::size_t(g)]);
        connect(Option1[std::size_t(g)], &QRadioButton::clicked, this, [this, g] { scegliGioco(g); });
    }
    Option1[0]->setChecked(true);
    SelezRuote1 = new SelezRuote(this);
    SelezRuote1->setObjectName(QStringLiteral("SelezRuote1"));
    cmdPoste = new vqButtons_H(QStringLiteral("Edita Poste"), this);
    cmdPoste->setObjectName(QStringLiteral("cmdPoste"));
    cmdPoste->setToolTip(QStringLiteral("Modifica le poste utilizzate per lo spoglio"));
    cmdPoste->setEnabled(bool(frmSpoglio::editorPoste()));
    connect(cmdPoste, &vqButtons_H::Click, this, [this] {
        if (!frmSpoglio::editorPoste())
            return;
        // The rows of the ticket sizes the system uses, painted.
        std::vector<int> misure;
        for (std::int32_t i = 1; i <= m_sistema->numeroserie; ++i)
            if (const int n = m_sistema->numeriSerie(i); std::find(misure.begin(), misure.end(), n) == misure.end())
                misure.push_back(n);
        frmSpoglio::editorPoste()(this, misure);
        Principale::LeggiPoste();
        EseguiSpoglio();
    });
    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(lbldata);
    sinistra->addWidget(gridestr, 1);
    sinistra->addWidget(HScroll1);
    sinistra->addLayout(giochi);
    sinistra->addWidget(SelezRuote1);
    sinistra->addWidget(cmdPoste, 0, Qt::AlignLeft);
    sinistra->addWidget(gridsunto);
    l->addLayout(sinistra, 0, 0);
    l->addWidget(gridvincite, 0, 1);
    l->setColumnStretch(1, 1);
    resize(980, 600);
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] {
        if (!m_occupato)
            EseguiSpoglio();
    });
    connect(SelezRuote1, &SelezRuote::Click, this, [this] {
        if (!m_occupato)
            EseguiSpoglio();
    });
}

void frmSpoglioEstr::scegliGioco(int g)
{
    m_occupato = true;
    m_gioco = g;
    SelezRuote1->setVisible(g == 0);
    cmdPoste->setVisible(g == 0);
    const cl_archivio *a = Principale::ArchivioGioco(g);
    const int n = a ? std::max(1, a->NumeroEstrazioni) : 1;
    HScroll1->setRange(1, n);
    HScroll1->setValue(n);
    m_occupato = false;
    EseguiSpoglio();
}

void frmSpoglioEstr::impostaVincite()
{
    FlexGrid &g = *gridvincite;
    const int colonne = m_gioco == 0 ? 13 : 9;
    Principale::ImpostaGriglia(g, true, 1, colonne, 1, 0);
    Principale::LarghezzaTutteColonne(g, 360);
    g.setColWidth(0, 800);
    g.setColWidth(1, 600);
    g.setTextMatrix(0, 0, QStringLiteral("N°Boll"));
    g.setTextMatrix(0, 1, QStringLiteral("Ruota"));
    if (m_gioco == 0) {
        for (int k = 1; k <= 10; ++k)
            g.setTextMatrix(0, k + 1, Principale::SiglaSorte(k));
        g.setTextMatrix(0, 12, QStringLiteral("Vincita"));
        g.setColWidth(12, 1200);
    } else if (m_gioco == 1) {
        const QStringList t = {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                               QStringLiteral("5+1"), QStringLiteral("6"), QStringLiteral("Vincita")};
        for (int c = 0; c < t.size(); ++c)
            g.setTextMatrix(0, c + 2, t[c]);
        g.setColWidth(8, 1200);
    } else {
        g.setTextMatrix(0, 2, QStringLiteral("0"));
        for (int h = 5; h <= 10; ++h)
            g.setTextMatrix(0, h - 2, QString::number(h));
    }
}

void frmSpoglioEstr::disegnaEstrazione(int d)
{
    FlexGrid &g = *gridestr;
    const cl_archivio *a = Principale::ArchivioGioco(m_gioco);
    const cl_sistema &s = *m_sistema;
    const auto colore = [&](int n, std::uint32_t altrimenti) {
        return n >= 1 && n <= 90 && s.getFreNumero(n) >= 1 ? kGialloNelSistema : altrimenti;
    };
    if (m_gioco == 0) {
        Principale::ImpostaGriglia(g, true, 11, 6, 1, 1);
        g.setColWidth(0, 1000);
        for (int c = 1; c <= 5; ++c)
            g.setColWidth(c, 380);
        for (int w = 1; w <= 11; ++w) {
            g.setTextMatrix(w - 1, 0, Principale::NomeRuota(w));
            for (int p = 1; p <= 5; ++p) {
                const int n = a ? a->getEstratto(d, w, p) : 0;
                g.setTextMatrix(w - 1, p, QString::number(n));
                coloraCella(g, w - 1, p, SelezRuote1->Selected(w - 1) ? colore(n, kBiancoFuori) : kGrigioNonGiocata);
            }
        }
    } else if (m_gioco == 1) {
        Principale::ImpostaGriglia(g, true, 2, 8, 0, 0);
        Principale::LarghezzaTutteColonne(g, 380);
        const QStringList t = {QStringLiteral("1°"), QStringLiteral("2°"), QStringLiteral("3°"), QStringLiteral("4°"),
                               QStringLiteral("5°"), QStringLiteral("6°"), QStringLiteral("J"), QStringLiteral("Ss")};
        for (int p = 1; p <= 8; ++p) {
            const std::uint32_t testata = p == 7 ? Vb::RGB(150, 255, 150) : p == 8 ? Vb::RGB(255, 150, 150) : kBiancoFuori;
            g.setTextMatrix(0, p - 1, t[p - 1]);
            if (p >= 7)
                coloraCella(g, 0, p - 1, testata);
            const int n = a ? a->getEstratto(d, p) : 0;
            g.setTextMatrix(1, p - 1, QString::number(n));
            coloraCella(g, 1, p - 1, colore(n, testata));
        }
    } else {
        Principale::ImpostaGriglia(g, true, 4, 5, 0, 0);
        Principale::LarghezzaTutteColonne(g, 650);
        for (int j = 1; j <= 20; ++j) {
            const int n = a ? a->getEstratto(d, j) : 0;
            g.setTextMatrix((j - 1) / 5, (j - 1) % 5, QString::number(n));
            coloraCella(g, (j - 1) / 5, (j - 1) % 5, colore(n, kBiancoFuori));
        }
    }
    lbldata->setText(a ? a->DataLunga(d) : QString());
}

void frmSpoglioEstr::EseguiSpoglio()
{
    const int d = HScroll1->value();
    gridestr->setVisible(false);
    gridvincite->setVisible(false);
    impostaVincite();
    disegnaEstrazione(d);
    SpoglioEstrazione::Risultato r;
    if (const cl_archivio *a = Principale::ArchivioGioco(m_gioco)) {
        if (m_gioco == 0) {
            std::array<bool, 12> ruote{};
            for (int w = 1; w <= 11; ++w)
                ruote[std::size_t(w)] = SelezRuote1->Selected(w - 1);
            r = SpoglioEstrazione::lotto(*m_sistema, *a, d, ruote, Principale::Poste());
        } else if (m_gioco == 1) {
            r = SpoglioEstrazione::superEnalotto(*m_sistema, *a, d, Principale::PrezzoColonnaSE());
        } else {
            r = SpoglioEstrazione::dieciELotto(*m_sistema, *a, d);
        }
    }
    const int colonne = gridvincite->Cols();
    GridSnapshot t = gridvincite->snapshot();
    t.setRows(int(r.righe.size()) + 1);
    const int celle = m_gioco == 0 ? 10 : m_gioco == 1 ? 6 : 7;
    for (int i = 0; i < int(r.righe.size()); ++i) {
        const SpoglioEstrazione::Riga &x = r.righe[std::size_t(i)];
        t.setText(i + 1, 0, QString::number(x.serie));
        t.setText(i + 1, 1, m_gioco == 0 ? Principale::SiglaRuota(x.ruota) : m_gioco == 1 ? QStringLiteral("SUP") : QStringLiteral("10L"));
        for (int c = 0; c < celle; ++c)
            t.setText(i + 1, c + 2, QString::number(x.celle[std::size_t(c)]));
        if (m_gioco != 2)
            t.setText(i + 1, colonne - 1, Principale::FormatoValuta(x.vincita));
        for (int c : {0, 1})
            t.setBackColor(i + 1, c, Vb::RGB(233, 233, 233));
        if (m_gioco == 0)
            for (int c = 7; c <= 11; ++c)
                t.setBackColor(i + 1, c, Vb::RGB(233, 255, 233));
        if (m_gioco != 2)
            t.setBackColor(i + 1, colonne - 1, Vb::RGB(233, 233, 200));
    }
    gridvincite->setSnapshot(t);
    gridsunto->setVisible(false);
    gridsunto->setTextMatrix(0, 1, Principale::FormatoValuta(r.vinto));
    gridsunto->setTextMatrix(1, 1, Principale::FormatoValuta(r.speso));
    gridsunto->setTextMatrix(2, 1, Principale::FormatoValuta(r.vinto - r.speso));
    if (gridsunto->setRow(2) && gridsunto->setCol(1))
        gridsunto->setCellForeColor(r.vinto - r.speso > 0 ? Vb::RGB(0, 0, 255) : Vb::RGB(255, 0, 0));
    gridsunto->setVisible(m_gioco != 2);
    gridestr->setVisible(true);
    gridvincite->setVisible(true);
}
