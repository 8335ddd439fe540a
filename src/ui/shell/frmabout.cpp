#include "frmabout.h"

#include "splash.h"

#include <controls/vqbuttons_h.h>
#include <core/modlanguage.h>
#include <core/principale.h>
#include <platform/larghezzatitolo.h>
#include <shell/configurazione.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString testoAbout(const char *chiave) { return modLanguage::TestoLingua(QLatin1String(chiave), QStringLiteral("about")); }

} // namespace

about::about(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("about"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(testoAbout("info"));
    auto *v = new QVBoxLayout(this);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(frmsplashw::immagine(QSize(420, 110)));
    Image1->setFrameShape(QFrame::Box);
    v->addWidget(Image1, 0, Qt::AlignHCenter);
    auto riga = [this, v](const char *nome, bool grassetto) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(nome));
        l->setWordWrap(true);
        QFont f = l->font();
        f.setBold(grassetto);
        l->setFont(f);
        v->addWidget(l);
        return l;
    };
    lbl1 = riga("lbl1", true);
    lbl2 = riga("lbl2", false);
    Label6 = riga("Label6", false);
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setFixedHeight(90);
    v->addWidget(Text1);
    cmdOk = new vqButtons_H(QStringLiteral("Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setPictureId(2406);
    cmdOk->setFixedSize(93, 41);
    v->addWidget(cmdOk, 0, Qt::AlignHCenter);
    connect(cmdOk, &vqButtons_H::Click, this, &QDialog::accept);

    lbl1->setText(testoAbout("descr1"));
    lbl2->setText(testoAbout("descr2"));
    Label6->setText(testoAbout("versione") + QLatin1Char(' ') + Principale::VersioneProgramma());
    // The text box shows CR LF as one line break.
    Text1->setPlainText(Configurazione::testoPerInfo(testoAbout("perinfo")).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    setFixedWidth(std::max(460, LarghezzaTitolo::minima(*this)));
    adjustSize();
    // A fixed box: no resize handle along its bottom.
    setFixedHeight(height());
    if (const QScreen *s = QApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

about *about::istanza(QWidget *owner)
{
    static QPointer<about> unica;
    if (!unica)
        unica = new about(owner);
    return unica;
}

void about::mostra(QWidget *owner) { istanza(owner)->exec(); }
