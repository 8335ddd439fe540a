#include "finestrapronostici.h"

#include <common/frmmultitab.h>
#include <common/listaimmagini.h>
#include <core/griglie.h>
#include <platform/finestrafiglia.h>
#include <platform/flexgrid.h>
#include <script/library/tabellapronostici.h>

#include <QTabBar>

namespace Principale {

QPointer<frmMultiTab> &FinestraPronostici()
{
    static QPointer<frmMultiTab> f;
    return f;
}

} // namespace Principale

namespace FinestraPronostici {

namespace {

// A grid of the window holds the snapshot, every column centred, widths in twips.
void riempi(FlexGrid &g, const GridSnapshot &contenuto, const QList<double> &larghezze)
{
    g.setSnapshot(contenuto);
    for (int c = 0; c < contenuto.cols(); ++c)
        g.setColAlignment(c, 4);
    Principale::LarghezzeColonne(g, larghezze);
}

frmMultiTab *nuova(const QStringList &schede, const QString &titolo, const QString &icona)
{
    auto *f = new frmMultiTab;
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->setTabs(int(schede.size()), schede);
    f->setCaption(titolo);
    f->setWindowIcon(ImmaginiProgramma::lista().immagine(icona));
    return f;
}

// The plays table's heading and the colour of its grid's empty area.
const QString kIntestazione = QStringLiteral("Pronostici generati dal metodo ");
constexpr std::uint32_t kGrigioVuoto = 0x8C8C8C; // RGB(140, 140, 140)

// 800 twips right of and below the calling window.
void accanto(frmMultiTab &f, const FinestraFiglia &chiamante)
{
    f.setTop(chiamante.Top() + 800);
    f.setLeft(chiamante.Left() + 800);
}

} // namespace

frmMultiTab *mostra(const TabellaPronostici::Tabella &tabella, FinestraFiglia *script, const QString &nomeFile)
{
    if (!tabella.creata())
        return nullptr;
    Principale::ChiudiFinestrePerTitolo(kTitolo);
    QStringList schede;
    for (const TabellaPronostici::Scheda &s : tabella.schede())
        schede << s.titolo;
    frmMultiTab *f = nuova(schede, kTitolo, QStringLiteral("outputtab"));
    f->setObjectName(QStringLiteral("FinestraPronostici"));
    for (std::size_t i = 0; i < tabella.schede().size(); ++i)
        riempi(*f->grid(int(i)), tabella.schede()[i].griglia, tabella.schede()[i].larghezze);
    FlexGrid *prima = f->grid(0);
    prima->setTag(kIntestazione + QStringLiteral("\r\n") + nomeFile);
    prima->setBackColorBkg(kGrigioVuoto);
    Principale::FinestraPronostici() = f;
    if (script && script->WindowState() == 2) {
        script->setWindowState(0);
        script->setTop(0);
        script->setLeft(0);
    }
    f->Show();
    if (script) {
        f->setWindowState(0);
        accanto(*f, *script);
    }
    return f;
}

frmMultiTab *mostraResoconto(const ResocontoGiocate::Resoconto &resoconto, QWidget *chiamante)
{
    frmMultiTab *f = nuova(resoconto.schede, resoconto.titolo, QStringLiteral("doc"));
    f->setObjectName(QStringLiteral("ResocontoGiocate"));
    for (std::size_t i = 0; i < resoconto.griglie.size() && int(i) < f->gridCount(); ++i)
        riempi(*f->grid(int(i)), resoconto.griglie[i], resoconto.larghezze.size() > i ? resoconto.larghezze[i] : QList<double>{});
    f->Show();
    if (auto *editor = qobject_cast<FinestraFiglia *>(chiamante))
        accanto(*f, *editor);
    return f;
}

} // namespace FinestraPronostici
