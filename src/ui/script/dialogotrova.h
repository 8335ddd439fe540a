// The find and replace dialog of the script window: modeless, one at a time in the whole
// program, searching the pane it was opened on until it closes.
#pragma once

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextCursor;

class DialogoTrova : public QDialog
{
    Q_OBJECT

public:
    // Opens the Find dialog (sostituzione false) or the Replace dialog on a QPlainTextEdit or
    // QTextEdit; while a dialog is open a new request is ignored and the open one answered.
    static DialogoTrova *ApriTrova(QWidget *proprietario, QWidget *casella, int flag,
                                   const QString &trova, bool sostituzione,
                                   const QString &sostituto, const QString &pagina);
    // The open dialog, or nullptr.
    static DialogoTrova *aperto();

    void TrovaSuccessivo();
    void Sostituisci();
    void SostituisciTutto();

protected:
    void keyPressEvent(QKeyEvent *evento) override;

private:
    DialogoTrova(QWidget *proprietario, QWidget *casella, int flag, bool sostituzione);
    [[nodiscard]] int flag() const;
    [[nodiscard]] QTextCursor cursore() const;
    // A read-only pane is searched, never changed.
    [[nodiscard]] bool solaLettura() const;
    void impostaCursore(const QTextCursor &c);
    bool trovaVerso(bool avanti, bool messaggio);
    void aggiornaPulsanti();

    QPointer<QWidget> m_casella;
    QString m_pagina;
    QLineEdit *m_trova = nullptr;
    QLineEdit *m_sostituto = nullptr;
    QCheckBox *m_intera = nullptr;
    QCheckBox *m_maiuscole = nullptr;
    QRadioButton *m_giu = nullptr;
    QList<QPushButton *> m_azioni;
};
