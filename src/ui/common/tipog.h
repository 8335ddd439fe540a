// The game selector: a button showing the current game; a click offers the games in a menu.
#pragma once

#include <QPushButton>

#include <array>

class QMenu;

// tipog: `gioco` (0..7) read/write; writing another game updates picture, tooltip and
// caption and raises giococambiato; writing the current one does nothing. A choice from the
// menu raises giococambiato also when the game stays the same.
class tipog : public QPushButton
{
    Q_OBJECT

public:
    explicit tipog(QWidget *parent = nullptr);

    [[nodiscard]] int gioco() const { return m_gioco; }
    void setGioco(int gioco);

    // Offers (true) or withholds (false) one game in the menu.
    void setgiocoattivo(int gioco, bool valore);
    [[nodiscard]] bool giocoattivo(int gioco) const;

    // The menu that a click pops up (built on each click; null when closed). For tests.
    [[nodiscard]] QMenu *menuAperto() const { return m_menu; }

signals:
    void giococambiato();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void mostraMenu();
    void scelta(int gioco);
    void aggiorna();

    int m_gioco = 0;
    std::array<bool, 8> m_attivi{};
    QMenu *m_menu = nullptr;
};
