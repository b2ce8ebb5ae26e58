#pragma once

#include <QString>
#include <QStringView>

// The fixed texts (app/look/FixedTexts.h) as the window shows them, in its language: the
// English text itself when there is no translation. The constants stay what is compared.
namespace kestrova::fixed {

QString shownText(QStringView english);
QString shownAboutText();
QString shownReviewLinkCaption();

} // namespace kestrova::fixed
