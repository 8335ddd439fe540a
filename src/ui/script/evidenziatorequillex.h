// The script editor's colouring on a text document: keywords, library names and comments in
// the settings' colours, every line coloured as if a line break closed it.
#pragma once

#include <QColor>
#include <QSyntaxHighlighter>

class EvidenziatoreQuillex : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    struct Colori
    {
        QColor paroleVB, paroleCv, commenti, testoNormale;
    };

    explicit EvidenziatoreQuillex(QTextDocument *documento);
    void impostaColori(const Colori &c);
    // The colours stored in settings section "Quillex" (blue-green-red numbers).
    [[nodiscard]] static Colori coloriSalvati();

protected:
    void highlightBlock(const QString &testo) override;

private:
    Colori m_colori;
};
