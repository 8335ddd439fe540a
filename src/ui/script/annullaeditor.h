// The script editor's undo history attached to its source pane: the pane's text, selection
// and view for clsUndo, its changes, clicks and keys delivered to it. The pane's own one-level
// undo is switched off, so Ctrl+Z has one handler.
#pragma once

#include <QObject>

#include <memory>

class clsUndo;
class QPlainTextEdit;

class AnnullaEditor : public QObject
{
    Q_OBJECT

public:
    AnnullaEditor(QPlainTextEdit *casella, int intervallo);
    ~AnnullaEditor() override;

    [[nodiscard]] clsUndo &storia() { return *m_storia; }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    class Casella;
    QPlainTextEdit *m_casella;
    std::unique_ptr<Casella> m_adattatore;
    clsUndo *m_storia;
};
