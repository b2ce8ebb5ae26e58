#include "core/CollectionEntry.h"

namespace kestrova {

QString joinedToOneLine(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    // The view breaks lines at the Unicode separators too; left in an entry they would
    // show it as two lines and split it in two at the next Save Changes.
    text.replace(QChar::LineSeparator, u' ');
    text.replace(QChar::ParagraphSeparator, u' ');
    return text;
}

QString ComposeCollectionEntry(const QString& catalogueText, const QString& note,
                               const QString& conditionLabel)
{
    const QString separator = QStringLiteral(" | ");
    QString entry = joinedToOneLine(catalogueText);
    if (!note.isEmpty())
        entry += separator + joinedToOneLine(note);
    if (!conditionLabel.isEmpty())
        entry += separator + conditionLabel;
    return entry;
}

} // namespace kestrova
