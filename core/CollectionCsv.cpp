/*
 * Converts a games view, and optionally wishlist lines, into CSV bytes. readGameRecord reads each
 * view line back into title, date, note and condition, relying on conditionSlotOf and
 * looksLikeReleaseDate, and appendRecord writes the fields with RFC 4180 quoting.
 * collectionCsvBytes scans the text for line ends itself, so CR LF counts once and blank lines are
 * dropped. Wishlist lines follow the games, and the Status column appears only when there are any.
 */
#include "core/CollectionCsv.h"

#include "core/CollectionEntry.h"

#include <QRegularExpression>

#include <initializer_list>

namespace kestrova {

namespace {

// The entry marker: a line whose trimmed text does not begin with it is read as a bare title.
const QChar Bullet(0x2022);

bool isLineEnd(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

bool needsQuotes(QStringView field)
{
    for (QChar c : field) {
        if (c == u',' || c == u'"' || c == u'\r' || c == u'\n')
            return true;
    }
    return false;
}

// A field without comma, quote, CR or LF goes out as it stands; otherwise it is quoted with each
// quote doubled, so a"b becomes "a""b".
void appendField(QString& out, QStringView field)
{
    if (!needsQuotes(field)) {
        out += field;
        return;
    }
    out += u'"';
    for (QChar c : field) {
        if (c == u'"')
            out += u'"';
        out += c;
    }
    out += u'"';
}

void appendRecord(QString& out, std::initializer_list<QStringView> fields)
{
    bool first = true;
    for (QStringView field : fields) {
        if (!first)
            out += u',';
        first = false;
        appendField(out, field);
    }
    out += QLatin1String("\r\n");
}

} // namespace

bool looksLikeReleaseDate(const QString& text)
{
    // Matched case-insensitively against the trimmed text and anchored at both ends: "Nov. 9 2004
    // - LAUNCH TITLE" matches, but "2004 edition" does not, since a remark needs blanks, a dash
    // and blanks.
    static const QRegularExpression date(
        QStringLiteral("^(?:"
                       // November 9, 2004 / Nov. 9 2004 / Sept 1, 2005
                       "(?:jan(?:uary)?|feb(?:ruary)?|mar(?:ch)?|apr(?:il)?|may|june?|july?|"
                       "aug(?:ust)?|sep(?:t(?:ember)?)?|oct(?:ober)?|nov(?:ember)?|"
                       "dec(?:ember)?)\\.? \\d{1,2},? \\d{4}"
                       // 11/9/2004, 11-9-2004, 11.9.2004
                       "|\\d{1,2}[/.-]\\d{1,2}[/.-]\\d{4}"
                       // 2004-11-09
                       "|\\d{4}-\\d{1,2}-\\d{1,2}"
                       // a year alone
                       "|\\d{4}"
                       ")"
                       // " - LAUNCH TITLE" and the like
                       "(?:\\s+-\\s+.*)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    return date.match(text.trimmed()).hasMatch();
}

GameRecord readGameRecord(const QString& line, const ConsoleProfile& profile)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(Bullet))
        return {trimmed, {}, {}, {}};

    // Split before trimming: a note of blanks still ends in " | ".
    QStringList parts = line.sliced(line.indexOf(Bullet) + 1).split(EntrySeparator.toString());
    GameRecord record;
    record.title = parts.takeFirst().trimmed();
    // The condition is judged on the whole line's end; when found, the last split part is that
    // label and is dropped.
    if (const std::optional<int> slot = conditionSlotOf(line, profile.conditionLabels);
        slot && !parts.isEmpty()) {
        record.condition = profile.conditionLabels[static_cast<std::size_t>(*slot)].text;
        parts.removeLast();
    }
    // Only the part right after the title may be a date: with "Disc Only" as a label, "• Halo |
    // Nov 15, 2001 | boxed | Disc Only" gives the date "Nov 15, 2001", the note "boxed" and the
    // condition.
    if (!parts.isEmpty() && looksLikeReleaseDate(parts.first()))
        record.releaseDate = parts.takeFirst().trimmed();
    // The leftover parts are rejoined with " | ", so a note that itself held the separator comes
    // back whole.
    record.note = parts.join(EntrySeparator).trimmed();
    return record;
}

QString csvRecord(const QStringList& fields)
{
    QString out;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += u',';
        appendField(out, fields[i]);
    }
    out += QLatin1String("\r\n");
    return out;
}

QByteArray collectionCsvBytes(const ConsoleProfile& profile, const QString& gamesText)
{
    return collectionCsvBytes(profile, gamesText, {});
}

QByteArray collectionCsvBytes(const ConsoleProfile& profile, const QString& gamesText,
                              const QStringList& wishlistLines)
{
    const bool status = !wishlistLines.isEmpty();
    QString out;
    // A size guess of the text plus half again for quotes, commas and captions; the string still
    // grows past it if needed.
    out.reserve(gamesText.size() + gamesText.size() / 2 + 64);
    if (status)
        appendRecord(out,
                     {u"Console", u"Title", u"Release Date", u"Note", u"Condition", u"Status"});
    else
        appendRecord(out, {u"Console", u"Title", u"Release Date", u"Note", u"Condition"});
    qsizetype start = 0;
    const qsizetype n = gamesText.size();
    // Runs to i == n so that a last line with no line end after it is still written.
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && !isLineEnd(gamesText[i]))
            continue;
        const QString line = gamesText.sliced(start, i - start);
        start = i + 1;
        // CR LF is one line end.
        if (i + 1 < n && gamesText[i] == u'\r' && gamesText[i + 1] == u'\n')
            start = ++i + 1;
        if (line.trimmed().isEmpty())
            continue;
        const GameRecord r = readGameRecord(line, profile);
        if (status)
            appendRecord(
                out, {profile.pageCaption, r.title, r.releaseDate, r.note, r.condition, u"Owned"});
        else
            appendRecord(out, {profile.pageCaption, r.title, r.releaseDate, r.note, r.condition});
    }
    // Wishlist lines come already split; they go through the same reader and always carry Wanted.
    for (const QString& line : wishlistLines) {
        if (line.trimmed().isEmpty())
            continue;
        const GameRecord r = readGameRecord(line, profile);
        appendRecord(out,
                     {profile.pageCaption, r.title, r.releaseDate, r.note, r.condition, u"Wanted"});
    }
    return out.toUtf8();
}

} // namespace kestrova
