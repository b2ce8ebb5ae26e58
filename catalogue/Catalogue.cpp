#include "catalogue/Catalogue.h"

#include "core/AppFolder.h"
#include "core/DataFolder.h"
#include "core/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringDecoder>

#include <array>

namespace kestrova {

namespace {

constexpr QChar Bullet{0x2022};

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Whole-file failures leave the page with the custom row only; say so with the reason.
CatalogueLoad customRowOnly(const QString& why)
{
    return {{customCatalogueRow()},
            why + QCoreApplication::translate("kestrova::Catalogue",
                                              " The preset list offers only the custom row.")};
}

CatalogueLoad unreadable(const QString& path, const QString& reason)
{
    return customRowOnly(
        QCoreApplication::translate("kestrova::Catalogue", "Could not read \"%1\": %2.")
            .arg(shown(path), reason));
}

// Why a line (after the first) is not a row, or an empty string when it is one.
QString lineFault(QStringView picture, QStringView text)
{
    if (picture.contains(u'/') || picture.contains(u'\\') || picture == u"." || picture == u"..")
        return QCoreApplication::translate("kestrova::Catalogue",
                                           "the picture name is not a plain file name");
    if (text.size() < 2 || text[0] != Bullet || text[1] != u' ')
        return QCoreApplication::translate("kestrova::Catalogue",
                                           "the entry does not begin with \"\u2022 \"");
    // A dated entry (launch titles included) has exactly one " | "; only the entries of games
    // that never came out have none.
    const qsizetype bars = text.count(u'|');
    const bool dated = bars == 1 && text.contains(u" | ");
    const bool notReleased = bars == 0 && text.endsWith(u" - (Not released");
    if (!dated && !notReleased)
        return QCoreApplication::translate("kestrova::Catalogue",
                                           "the entry has %1 '|' where a title and date need one")
            .arg(bars);
    return {};
}

} // namespace

const CatalogueRow& customCatalogueRow()
{
    static const CatalogueRow row{QStringLiteral("\u2022 Custom | Company | Release Date"), {}};
    return row;
}

QString catalogueFilePath(ConsoleId id, const QString& appFolder)
{
    return appFolder + QStringLiteral("/catalogue/") + consoleKey(id) + QStringLiteral(".txt");
}

CatalogueLoad LoadCatalogue(const QString& path)
{
    BytesResult read = readFileBytes(path);
    if (!read.status)
        return customRowOnly(read.status.message);
    if (read.bytes.isEmpty())
        return unreadable(path,
                          QCoreApplication::translate("kestrova::Catalogue", "the file is empty"));

    // One decode of the whole file; a leading byte-order mark is dropped by the decoder.
    // Stateless, so that a sequence cut off at the end is an error rather than held back
    // for more input that never comes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString content = decoder.decode(read.bytes);
    if (decoder.hasError())
        return unreadable(
            path, QCoreApplication::translate("kestrova::Catalogue", "the file is not UTF-8 text"));
    if (content.isEmpty())
        return unreadable(
            path, QCoreApplication::translate("kestrova::Catalogue", "the file holds no text"));

    CatalogueLoad load;
    load.rows.reserve(size_t(read.bytes.count('\n')) + 1);
    int lineNumber = 0;
    int skipped = 0;
    int firstBadLine = 0;
    QString firstFault;

    const QStringView all(content);
    qsizetype start = 0;
    while (start < all.size()) {
        qsizetype end = all.indexOf(u'\n', start);
        if (end < 0)
            end = all.size();
        QStringView line = all.sliced(start, end - start);
        start = end + 1;
        ++lineNumber;
        // A copy that went through a Windows checkout has CR LF line ends; the CR is not
        // part of the entry (a launch title's own TAB comes before it).
        if (line.endsWith(u'\r'))
            line.chop(1);

        const qsizetype tab = line.indexOf(u'\t');
        if (lineNumber == 1) {
            if (tab != 0 || line.sliced(1) != customCatalogueRow().text)
                return unreadable(
                    path, QCoreApplication::translate("kestrova::Catalogue",
                                                      "it does not begin with the custom row "
                                                      "\"%1\"")
                              .arg(customCatalogueRow().text));
            load.rows.push_back(customCatalogueRow());
            continue;
        }
        // A blank line (say, one an editor left at the end) holds no row and loses nothing.
        if (line.isEmpty())
            continue;

        QString fault;
        QStringView picture;
        QStringView text;
        if (tab < 0) {
            fault = QCoreApplication::translate(
                "kestrova::Catalogue", "there is no TAB between the picture name and the entry");
        } else {
            picture = line.first(tab);
            text = line.sliced(tab + 1);
            fault = lineFault(picture, text);
        }
        if (!fault.isEmpty()) {
            if (skipped++ == 0) {
                firstBadLine = lineNumber;
                firstFault = fault;
            }
            continue;
        }
        load.rows.push_back({text.toString(), picture.toString()});
    }

    if (skipped > 0) {
        const QString lost =
            skipped == 1 ? QCoreApplication::translate("kestrova::Catalogue",
                                                       "one of its lines could not be read and is")
                         : QCoreApplication::translate("kestrova::Catalogue",
                                                       "%1 of its lines could not be read and are")
                               .arg(skipped);
        load.problem =
            //: %1: the catalogue file; %2: "one of its lines could not be read and is" or its
            //: plural; %3: the first bad line's number; %4: what is wrong with it
            QCoreApplication::translate("kestrova::Catalogue",
                                        "\"%1\" is damaged: %2 missing from the preset list "
                                        "(line %3: %4).")
                .arg(shown(path), lost)
                .arg(firstBadLine)
                .arg(firstFault);
    }
    return load;
}

CatalogueLoad LoadCatalogue(ConsoleId id, const QString& appFolder)
{
    return LoadCatalogue(catalogueFilePath(id, appFolder));
}

CatalogueLoad LoadCatalogue(ConsoleId id)
{
    return LoadCatalogue(id, AppFolder());
}

std::optional<CatalogueRow> CatalogueRowAt(const Catalogue& catalogue, int position)
{
    if (position < 0 || size_t(position) >= catalogue.size())
        return std::nullopt;
    return catalogue[size_t(position)];
}

QStringList rowTexts(const Catalogue& catalogue)
{
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(catalogue.size()));
    for (const CatalogueRow& row : catalogue)
        texts.append(row.text);
    return texts;
}

QString shownRowText(QStringView rowText)
{
    qsizetype end = rowText.size();
    while (end > 0 && rowText[end - 1].isSpace())
        --end;
    return rowText.first(end).toString();
}

} // namespace kestrova
