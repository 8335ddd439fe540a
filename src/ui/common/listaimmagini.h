// The program's image list: pictures by text key, in a fixed order (ImageList1 of the main
// window). Menus take their icons from it, windows their icon by their "Tag" property,
// buttons and toolbars their pictures by key.
#pragma once

#include <QHash>
#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>

class ImageList
{
public:
    // Appends a picture; a key already present keeps its first picture.
    void Add(const QString &chiave, const QIcon &immagine);
    [[nodiscard]] int Count() const { return int(m_immagini.size()); }
    // 0-based position of the key; -1 when absent.
    [[nodiscard]] int indice(const QString &chiave) const { return m_indici.value(chiave, -1); }
    [[nodiscard]] bool contiene(const QString &chiave) const { return m_indici.contains(chiave); }
    // The picture at a position (null outside the list) or of a key (null when absent).
    [[nodiscard]] QIcon immagine(int indice) const;
    [[nodiscard]] QIcon immagine(const QString &chiave) const { return immagine(indice(chiave)); }
    [[nodiscard]] const QStringList &chiavi() const { return m_chiavi; }

private:
    QList<QIcon> m_immagini;
    QStringList m_chiavi;
    QHash<QString, int> m_indici;
};

namespace ImmaginiProgramma {

// The program's list, drawn on first use; its first image has the key "selnums".
[[nodiscard]] const ImageList &lista();

} // namespace ImmaginiProgramma
