// A one-line text box that takes only the characters a filter accepts, typed or pasted.
#pragma once

#include <QLineEdit>

#include <functional>

class CampoFiltrato : public QLineEdit
{
    Q_OBJECT

public:
    using Filtro = std::function<bool(QChar)>;

    explicit CampoFiltrato(Filtro filtro, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    Filtro m_filtro;
};
