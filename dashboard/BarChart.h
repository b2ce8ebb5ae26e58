#pragma once

#include "core/ConsoleProfile.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

namespace kestrova {

// A small horizontal bar chart, painted by the widget itself: one row per bar with its
// caption on the left, the bar, and the count after it, so that every bar reads without
// its colour. The longest bar fills the room between the captions and the counts; a count
// of 0 draws no bar. The chart takes the font and the palette of the widget; what it shows
// is also its accessible description, one "caption: count" a bar.
class BarChart : public QWidget
{
    Q_OBJECT
public:
    struct Bar
    {
        QString caption;
        qsizetype count = 0;
        std::optional<Rgb> colour; // none: the chart's neutral colour

        friend bool operator==(const Bar&, const Bar&) = default;
    };

    explicit BarChart(QWidget* parent = nullptr);

    void setBars(std::vector<Bar> bars);

    // The colour of a bar that names none; until set, the palette's mid tone.
    void setNeutralColour(Rgb colour);
    const std::vector<Bar>& bars() const { return m_bars; }

    // The place of bar k's filled part, in the widget's coordinates; empty for a count of 0
    // or a k out of range.
    QRect barRect(int k) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Columns
    {
        int captionWidth = 0;
        int countWidth = 0;
        int rowHeight = 0;
        int barLeft = 0;
        int barRoom = 0;
    };
    Columns columns() const;

    std::vector<Bar> m_bars;
    std::optional<Rgb> m_neutral;
};

} // namespace kestrova
