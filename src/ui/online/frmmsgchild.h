// frmmsgchild: the news window, a child of the main window showing one page the update
// server publishes, as plain HTML (no scripts, nothing fetched beyond the page itself).
// Links open in the desktop's browser; the page has no context menu.
#pragma once

#include <platform/finestrafiglia.h>

#include <QUrl>

class QTextBrowser;

class frmmsgchild : public FinestraFiglia
{
    Q_OBJECT
public:
    explicit frmmsgchild(QWidget *parent = nullptr);

    // Fetches the page (http or https only) and shows it; false when it could not be read.
    bool naviga(const QUrl &indirizzo);
    // A new window on the page, 11000 twips wide, at the top-left of the main window's
    // area, shown not modal; nothing when the computer is offline or the page cannot be read.
    static frmmsgchild *mostra(const QUrl &indirizzo);

private:
    QTextBrowser *m_wb1 = nullptr;
};
