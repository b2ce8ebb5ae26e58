/*
 * Lays out and paints a horizontal bar chart from font metrics. columns() measures the widest
 * caption and the largest count, and from those and the current width it works out where the bars
 * start and how much room they have. barRect scales each count against the largest count to fit
 * that room. paintEvent and sizeHint work from the same Columns, so new bars or a new font must
 * renew the geometry; setBars and changeEvent do this through updateGeometry.
 */
#include "dashboard/BarChart.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace kestrova {

namespace {

constexpr int Gap = 6;     // between the captions, the bars and the counts
constexpr int Padding = 2; // above and below a bar within its row
// The least bar room that sizeHint asks for, besides the captions and the counts.
constexpr int MinBarRoom = 40;

} // namespace

BarChart::BarChart(QWidget* parent) : QWidget(parent)
{
    // Fixed vertically: the height is exactly one row per bar, as sizeHint gives it.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void BarChart::setNeutralColour(Rgb colour)
{
    m_neutral = colour;
    update();
}

void BarChart::setBars(std::vector<Bar> bars)
{
    // Bars equal to the current ones change nothing, so a repeated call neither repaints nor
    // rewrites the accessible description.
    if (bars == m_bars)
        return;
    m_bars = std::move(bars);
    QStringList read;
    for (const Bar& bar : m_bars)
        read << QStringLiteral("%1: %2").arg(bar.caption).arg(bar.count);
    // Bars "Owned" 3 and "Wanted" 0 read "Owned: 3; Wanted: 0".
    setAccessibleDescription(read.join(QStringLiteral("; ")));
    updateGeometry();
    update();
}

BarChart::Columns BarChart::columns() const
{
    const QFontMetrics metrics(font());
    Columns c;
    qsizetype most = 0;
    for (const Bar& bar : m_bars) {
        c.captionWidth = std::max(c.captionWidth, metrics.horizontalAdvance(bar.caption));
        most = std::max(most, bar.count);
    }
    c.countWidth = metrics.horizontalAdvance(QString::number(most));
    c.rowHeight = metrics.height() + 2 * Padding;
    c.barLeft = c.captionWidth + Gap;
    // barRoom never falls below 1, so a very narrow widget still gives bars a positive length.
    c.barRoom = std::max(width() - c.barLeft - Gap - c.countWidth, 1);
    return c;
}

QRect BarChart::barRect(int k) const
{
    // A bar with a count of 0 or less returns early, so most, the largest count, is above 0 in the
    // division below.
    if (k < 0 || k >= int(m_bars.size()) || m_bars[std::size_t(k)].count <= 0)
        return {};
    const Columns c = columns();
    qsizetype most = 0;
    for (const Bar& bar : m_bars)
        most = std::max(most, bar.count);
    const qint64 length =
        std::max<qint64>(1, qint64(c.barRoom) * m_bars[std::size_t(k)].count / most);
    return {c.barLeft, k * c.rowHeight + Padding, int(length), c.rowHeight - 2 * Padding};
}

QSize BarChart::sizeHint() const
{
    const Columns c = columns();
    return {c.barLeft + MinBarRoom + Gap + c.countWidth, c.rowHeight * int(m_bars.size())};
}

QSize BarChart::minimumSizeHint() const
{
    // The minimum equals the preferred size, so a layout never squeezes the chart below room for
    // every caption, every count and MinBarRoom.
    return sizeHint();
}

void BarChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const Columns c = columns();
    const QColor text = palette().color(QPalette::WindowText);
    for (int k = 0; k < int(m_bars.size()); ++k) {
        const Bar& bar = m_bars[std::size_t(k)];
        const QRect row(0, k * c.rowHeight, width(), c.rowHeight);
        painter.setPen(text);
        painter.drawText(QRect(row.left(), row.top(), c.captionWidth, row.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, bar.caption);
        const QRect filled = barRect(k);
        int countLeft = c.barLeft;
        if (!filled.isEmpty()) {
            // A dark outline keeps a light bar (the yellow one) apart from the background.
            const std::optional<Rgb> own = bar.colour ? bar.colour : m_neutral;
            painter.fillRect(filled, own ? QColor::fromRgb(*own) : palette().color(QPalette::Mid));
            painter.setPen(palette().color(QPalette::Dark));
            // The outline is shrunk by one pixel because drawRect with a one-pixel pen reaches one
            // pixel further right and down.
            painter.drawRect(filled.adjusted(0, 0, -1, -1));
            // The count comes Gap after the bar's end; when there is no bar, it sits where bars
            // start.
            countLeft = filled.right() + 1 + Gap;
        }
        painter.setPen(text);
        painter.drawText(QRect(countLeft, row.top(), width() - countLeft, row.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::number(bar.count));
    }
}

void BarChart::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

} // namespace kestrova
