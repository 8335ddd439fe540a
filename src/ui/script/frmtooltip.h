// The parameter hint of the script editor: a frameless window under the caret line showing a
// library function's signature with the current parameter in bold blue, shown without
// taking the focus.
#pragma once

#include <QWidget>

class frmTooltip : public QWidget
{
    Q_OBJECT

public:
    explicit frmTooltip(QWidget *parent = nullptr);

    void imposta(const QString &firma, int parametro);
    [[nodiscard]] const QString &firma() const { return m_firma; }
    [[nodiscard]] int parametro() const { return m_parametro; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QFont carattere(bool grassetto) const;

    QString m_firma;
    int m_parametro = 0;
};
