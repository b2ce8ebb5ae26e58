#include "dashboard/ProgressColor.h"

#include <QProgressBar>

namespace kestrova::modProgressColor {

void SetProgressBarColors(QProgressBar* bar, Rgb background, Rgb barColour)
{
    if (!bar)
        return;
    // A style sheet is the one way that holds on every platform style.
    bar->setStyleSheet(
        QStringLiteral("QProgressBar { background-color: #%1; border: 1px solid #808080; "
                       "text-align: center; }"
                       "QProgressBar::chunk { background-color: #%2; }")
            .arg(background, 6, 16, QLatin1Char('0'))
            .arg(barColour, 6, 16, QLatin1Char('0')));
}

} // namespace kestrova::modProgressColor
