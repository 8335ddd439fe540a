#include "dialogotrova.h"

#include <core/avvisi.h>
#include <core/documenti.h>
#include <script/editor/modfind.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

QPointer<DialogoTrova> dialogoAperto;

// The longest text the dialog's buffers hold.
constexpr int lunghezzaMassima = 255;

QPushButton *azione(QVBoxLayout *l, const char *nome, const char *testo)
{
    auto *b = new QPushButton(QString::fromUtf8(testo));
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    l->addWidget(b);
    return b;
}

} // namespace

DialogoTrova *DialogoTrova::aperto()
{
    return dialogoAperto.data();
}

DialogoTrova *DialogoTrova::ApriTrova(QWidget *proprietario, QWidget *casella, int flag, const QString &trova,
                                      bool sostituzione, const QString &sostituto, const QString &pagina)
{
    if (dialogoAperto) {
        dialogoAperto->m_pagina = pagina;
        dialogoAperto->raise();
        dialogoAperto->activateWindow();
        return dialogoAperto;
    }
    auto *d = new DialogoTrova(proprietario, casella, flag, sostituzione);
    d->m_pagina = pagina;
    d->m_trova->setText(trova.left(lunghezzaMassima));
    if (d->m_sostituto)
        d->m_sostituto->setText(sostituto.left(lunghezzaMassima));
    dialogoAperto = d;
    d->show();
    return d;
}

DialogoTrova::DialogoTrova(QWidget *proprietario, QWidget *casella, int flag, bool sostituzione)
    : QDialog(proprietario), m_casella(casella)
{
    setObjectName(sostituzione ? QStringLiteral("dialogoSostituisci") : QStringLiteral("dialogoTrova"));
    setWindowTitle(sostituzione ? QStringLiteral("Sostituisci") : QStringLiteral("Trova"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    auto *campi = new QGridLayout;
    m_trova = new QLineEdit;
    m_trova->setObjectName(QStringLiteral("testoTrova"));
    m_trova->setMaxLength(lunghezzaMassima);
    campi->addWidget(new QLabel(QStringLiteral("Trova:")), 0, 0);
    campi->addWidget(m_trova, 0, 1);
    if (sostituzione) {
        m_sostituto = new QLineEdit;
        m_sostituto->setObjectName(QStringLiteral("testoSostituto"));
        m_sostituto->setMaxLength(lunghezzaMassima);
        campi->addWidget(new QLabel(QStringLiteral("Sostituisci con:")), 1, 0);
        campi->addWidget(m_sostituto, 1, 1);
    }
    m_intera = new QCheckBox(QStringLiteral("Solo parole intere"));
    m_intera->setObjectName(QStringLiteral("parolaIntera"));
    m_intera->setChecked(flag & modFind::FR_WHOLEWORD);
    m_maiuscole = new QCheckBox(QStringLiteral("Maiuscole/minuscole"));
    m_maiuscole->setObjectName(QStringLiteral("maiuscole"));
    m_maiuscole->setChecked(flag & modFind::FR_MATCHCASE);
    auto *sinistra = new QVBoxLayout;
    sinistra->addLayout(campi);
    auto *opzioni = new QHBoxLayout;
    auto *caselle = new QVBoxLayout;
    caselle->addWidget(m_intera);
    caselle->addWidget(m_maiuscole);
    opzioni->addLayout(caselle);
    if (!sostituzione) {
        auto *direzione = new QGroupBox(QStringLiteral("Direzione"));
        auto *su = new QRadioButton(QStringLiteral("Su"));
        su->setObjectName(QStringLiteral("su"));
        m_giu = new QRadioButton(QStringLiteral("Giù"));
        m_giu->setObjectName(QStringLiteral("giu"));
        (flag & modFind::FR_DOWN ? m_giu : su)->setChecked(true);
        auto *ld = new QHBoxLayout(direzione);
        ld->addWidget(su);
        ld->addWidget(m_giu);
        opzioni->addWidget(direzione);
    }
    sinistra->addLayout(opzioni);
    sinistra->addStretch();

    auto *destra = new QVBoxLayout;
    QPushButton *successivo = azione(destra, "trovaSuccessivo", "Trova successivo");
    successivo->setDefault(true);
    connect(successivo, &QPushButton::clicked, this, &DialogoTrova::TrovaSuccessivo);
    m_azioni = {successivo};
    if (sostituzione) {
        QPushButton *uno = azione(destra, "sostituisci", "Sostituisci");
        connect(uno, &QPushButton::clicked, this, &DialogoTrova::Sostituisci);
        QPushButton *tutti = azione(destra, "sostituisciTutto", "Sostituisci tutto");
        connect(tutti, &QPushButton::clicked, this, &DialogoTrova::SostituisciTutto);
        m_azioni << uno << tutti;
    }
    connect(azione(destra, "annulla", "Annulla"), &QPushButton::clicked, this, &QDialog::close);
    if (flag & modFind::FR_SHOWHELP)
        connect(azione(destra, "aiuto", "?"), &QPushButton::clicked, this,
                [this] { Principale::ApriPaginaAiuto(m_pagina); });
    destra->addStretch();
    auto *l = new QHBoxLayout(this);
    l->addLayout(sinistra, 1);
    l->addLayout(destra);
    connect(m_trova, &QLineEdit::textChanged, this, &DialogoTrova::aggiornaPulsanti);
    aggiornaPulsanti();
    // The pane searched goes: so does the dialog.
    if (casella)
        connect(casella, &QObject::destroyed, this, &QDialog::close);
}

void DialogoTrova::aggiornaPulsanti()
{
    for (QPushButton *b : m_azioni)
        b->setEnabled(!m_trova->text().isEmpty());
}

int DialogoTrova::flag() const
{
    int f = 0;
    if (!m_giu || m_giu->isChecked())
        f |= modFind::FR_DOWN;
    if (m_intera->isChecked())
        f |= modFind::FR_WHOLEWORD;
    if (m_maiuscole->isChecked())
        f |= modFind::FR_MATCHCASE;
    return f;
}

bool DialogoTrova::solaLettura() const
{
    if (auto *p = qobject_cast<QPlainTextEdit *>(m_casella.data()))
        return p->isReadOnly();
    if (auto *t = qobject_cast<QTextEdit *>(m_casella.data()))
        return t->isReadOnly();
    return true;
}

QTextCursor DialogoTrova::cursore() const
{
    if (auto *p = qobject_cast<QPlainTextEdit *>(m_casella.data()))
        return p->textCursor();
    if (auto *t = qobject_cast<QTextEdit *>(m_casella.data()))
        return t->textCursor();
    return {};
}

void DialogoTrova::impostaCursore(const QTextCursor &c)
{
    if (auto *p = qobject_cast<QPlainTextEdit *>(m_casella.data()))
        p->setTextCursor(c);
    else if (auto *t = qobject_cast<QTextEdit *>(m_casella.data()))
        t->setTextCursor(c);
}

bool DialogoTrova::trovaVerso(bool avanti, bool messaggio)
{
    QTextCursor c = cursore();
    if (c.isNull())
        return false;
    const QString testo = c.document()->toPlainText();
    const modFind::Selezione sel{c.selectionStart(), c.selectionEnd() - c.selectionStart()};
    const int p = (avanti ? modFind::TrovaAvanti : modFind::TrovaIndietro)(testo, sel, m_trova->text(), flag());
    if (p < 0) {
        if (messaggio)
            Avvisi::mostra(modFind::titolo, modFind::nessunaUlteriore, Avvisi::Icona::Informazione);
        return false;
    }
    c.setPosition(p);
    c.setPosition(p + int(m_trova->text().size()), QTextCursor::KeepAnchor);
    impostaCursore(c);
    return true;
}

void DialogoTrova::TrovaSuccessivo()
{
    trovaVerso((flag() & modFind::FR_DOWN) != 0, true);
    // The found text shows in the pane.
    if (m_casella)
        m_casella->update();
}

void DialogoTrova::Sostituisci()
{
    QTextCursor c = cursore();
    if (c.isNull() || !m_sostituto)
        return;
    if (!solaLettura() && modFind::selezioneDaSostituire(c.selectedText(), m_trova->text())) {
        c.insertText(m_sostituto->text());
        impostaCursore(c);
    }
    trovaVerso(true, true);
}

void DialogoTrova::SostituisciTutto()
{
    QTextCursor c = cursore();
    if (c.isNull() || !m_sostituto || solaLettura())
        return;
    const QString trova = m_trova->text();
    const modFind::EsitoTutto e = modFind::SostituisciTutto(c.document()->toPlainText(), trova,
                                                           m_sostituto->text(), flag());
    if (!e.posizioni.empty()) {
        QTextCursor r(c.document());
        r.beginEditBlock();
        for (int p : e.posizioni) {
            r.setPosition(p);
            r.setPosition(p + int(trova.size()), QTextCursor::KeepAnchor);
            r.insertText(m_sostituto->text());
        }
        r.endEditBlock();
        impostaCursore(r);
    }
    Avvisi::mostra(modFind::titolo, modFind::messaggioTutto(int(e.posizioni.size())), Avvisi::Icona::Informazione);
}

void DialogoTrova::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_F1) {
        Principale::ApriPaginaAiuto(m_pagina);
        return;
    }
    QDialog::keyPressEvent(evento);
}
