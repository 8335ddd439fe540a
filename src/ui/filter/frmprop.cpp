#include "frmprop.h"

#include <controls/vqbuttons_h.h>

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

frmProp::frmProp(QWidget *parent) : DialogoModale(parent)
{
    setWindowTitle(QStringLiteral("Proprietà"));
    setProperty("Tag", QStringLiteral("prop"));
    auto *v = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    v->addWidget(SSTab1, 1);

    auto *t0 = new QWidget(SSTab1);
    auto *f = new QFormLayout(t0);
    const auto campo = [&](QLabel *&etichetta, const char *nome, const QString &testo) {
        etichetta = new QLabel(testo, t0);
        etichetta->setObjectName(QString::fromLatin1(nome));
    };
    campo(Label1, "Label1", QStringLiteral("Nome"));
    campo(Label2, "Label2", QStringLiteral("Autore"));
    campo(Label3, "Label3", QStringLiteral("Descrizione"));
    Text1 = new QLineEdit(t0);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2 = new QLineEdit(t0);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text3 = new QPlainTextEdit(t0);
    Text3->setObjectName(QStringLiteral("Text3"));
    Label4 = new QLabel(t0);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setWordWrap(true);
    f->addRow(Label1, Text1);
    f->addRow(Label2, Text2);
    f->addRow(Label3, Text3);
    f->addRow(Label4);
    SSTab1->addTab(t0, QStringLiteral("Proprietà"));

    auto *t1 = new QWidget(SSTab1);
    auto *v1 = new QVBoxLayout(t1);
    for (int i = 0; i < 4; ++i) {
        lblcaratt[std::size_t(i)] = new QLabel(t1);
        lblcaratt[std::size_t(i)]->setObjectName(QStringLiteral("lblcaratt(%1)").arg(i));
        v1->addWidget(lblcaratt[std::size_t(i)]);
    }
    v1->addStretch(1);
    SSTab1->addTab(t1, QStringLiteral("Caratteristiche numeriche"));
    SSTab1->addTab(new QWidget(SSTab1), QStringLiteral("Note"));
    SSTab1->setCurrentIndex(0);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    const auto p = aggiungiOkAnnulla(pulsanti);
    CmdOk = p.ok;
    CmdAnnulla = p.annulla;
    connect(CmdOk, &vqButtons_H::Click, this, &frmProp::conferma);
    connect(CmdAnnulla, &vqButtons_H::Click, this, &frmProp::annulla);
    v->addLayout(pulsanti);
    resize(460, 340);
}
