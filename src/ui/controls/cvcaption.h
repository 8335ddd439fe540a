// The caption label: a one-line heading over an etched rule (a grey line, a white one under it).
#pragma once

#include <QLabel>
#include <QString>

// CvCaption: titles a group of fields; with an empty caption it is a plain separator rule.
class CvCaption : public QLabel
{
    Q_OBJECT

public:
    explicit CvCaption(QWidget *parent = nullptr);
    CvCaption(const QString &caption, QWidget *parent = nullptr);

    [[nodiscard]] QString Caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Height of the text band above the rule, in pixels (195 twips).
    static constexpr int kTextHeight = 13;
};
