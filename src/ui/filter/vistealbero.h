// The filter drawn into Qt widgets: its tree into a QTreeWidget (the node key in the
// UserRole of column 0, pictures by image key) and its details into a FlexGrid.
#pragma once

#include <filter/finestrefiltro.h>

#include <QIcon>

class FlexGrid;
class QTreeWidget;
class QTreeWidgetItem;

// The pictures of the filter tree by image key ("g", "gg", "goff", "cfon", "udoff", "p"...).
[[nodiscard]] QIcon IconaFiltro(const QString &chiave);

class AlberoFiltriQt : public Filtri::VistaAlbero
{
public:
    explicit AlberoFiltriQt(QTreeWidget *albero) : m_albero(albero) {}

    [[nodiscard]] QHash<QString, bool> statiEspansi() const override;
    void ridisegna(const QList<Filtri::NodoFiltro> &nodi, const QString &chiaveDaMostrare) override;
    void espandiTutto() override;
    void seleziona(const QString &chiave) override;

    // The key of a node (empty for none) and the node of a key (nullptr when absent).
    [[nodiscard]] static QString chiave(const QTreeWidgetItem *nodo);
    [[nodiscard]] QTreeWidgetItem *nodo(const QString &chiave) const;

private:
    QTreeWidget *m_albero;
};

class DettagliFlexGrid : public Filtri::VistaDettagli
{
public:
    explicit DettagliFlexGrid(FlexGrid *griglia) : m_griglia(griglia) {}
    void mostra(const Filtri::Dettagli &d) override;

private:
    FlexGrid *m_griglia;
};
