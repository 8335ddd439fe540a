#include "annullaeditor.h"

#include <script/editor/clsundo.h>

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

class AnnullaEditor::Casella : public CasellaUndo
{
public:
    explicit Casella(QPlainTextEdit *e) : m_e(e) {}

    QString testo() const override { return m_e->toPlainText(); }
    void sostituisci(int sinistra, int destra, const QString &blocco) override
    {
        QTextCursor c(m_e->document());
        const int fine = m_e->document()->characterCount() - 1;
        c.setPosition(sinistra);
        c.setPosition(fine - destra, QTextCursor::KeepAnchor);
        c.insertText(blocco);
    }
    int selStart() const override { return m_e->textCursor().selectionStart(); }
    int selLength() const override
    {
        const QTextCursor c = m_e->textCursor();
        return c.selectionEnd() - c.selectionStart();
    }
    void seleziona(int inizio, int lunghezza) override
    {
        const int fine = m_e->document()->characterCount() - 1;
        QTextCursor c(m_e->document());
        c.setPosition(std::clamp(inizio, 0, fine));
        c.setPosition(std::clamp(inizio + lunghezza, 0, fine), QTextCursor::KeepAnchor);
        m_e->setTextCursor(c);
    }
    int primaRigaVisibile() const override { return m_e->verticalScrollBar()->value(); }
    void mostraDallaRiga(int riga) override { m_e->verticalScrollBar()->setValue(riga); }
    void ridisegno(bool attivo) override { m_e->setUpdatesEnabled(attivo); }

private:
    QPlainTextEdit *m_e;
};

AnnullaEditor::AnnullaEditor(QPlainTextEdit *casella, int intervallo)
    : QObject(casella), m_casella(casella), m_adattatore(std::make_unique<Casella>(casella)),
      m_storia(new clsUndo(this))
{
    casella->setUndoRedoEnabled(false);
    // The document reports a change before the pane reports the caret it moved, so a group's
    // first change still finds the selection it was made on.
    connect(casella->document(), &QTextDocument::contentsChange, m_storia, [this](int, int tolti, int aggiunti) {
        if (tolti != 0 || aggiunti != 0)
            m_storia->testoCambiato();
    });
    connect(casella, &QPlainTextEdit::cursorPositionChanged, m_storia, &clsUndo::selezioneCambiata);
    connect(casella, &QPlainTextEdit::selectionChanged, m_storia, &clsUndo::selezioneCambiata);
    casella->installEventFilter(this);
    casella->viewport()->installEventFilter(this);
    m_storia->Attach(m_adattatore.get(), intervallo);
}

AnnullaEditor::~AnnullaEditor()
{
    m_casella->removeEventFilter(this);
    m_storia->Attach(nullptr, 0);
}

bool AnnullaEditor::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::MouseButtonPress && oggetto == m_casella->viewport()) {
        m_storia->mousePremuto();
    } else if (evento->type() == QEvent::KeyPress && oggetto == m_casella) {
        const auto *k = static_cast<QKeyEvent *>(evento);
        if (m_storia->tastoPremuto(k->key(), k->modifiers()))
            return true;
    }
    return QObject::eventFilter(oggetto, evento);
}
