#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <optional>

// What the program and its web panes' helper (kestrova-webpanes) say to each other: one
// JSON object a line, the program's requests on the helper's standard input, the helper's
// answers on its standard output. Each message names what it is in "op". The helper is
// started with "--site <address>" and opens on request only pages under that address.
//
// From the program:
//   {"op":"pane","name":N,"url":U,"width":W,"height":H,"loading":L}
//                                                         make pane N, opening U, with the
//                                                         note L until its first page
//   {"op":"resize","name":N,"width":W,"height":H}
//   {"op":"open","name":N,"url":U}                        open U in pane N
//   {"op":"run","name":N,"id":I,"script":S}               run S in the page (tests only)
// From the helper:
//   {"op":"window","name":N,"id":"<native window id>"}   the pane's window, to embed
//   {"op":"loaded","name":N,"ok":B,"url":U,"title":T}     a page of pane N has completed
//   {"op":"result","id":I,"value":V}                      what script I gave, or
//   {"op":"result","id":I,"error":E}                      why it did not run
namespace kestrova::webpanes {

// The helper runs scripts only when started with this set to 1: the tests look into the
// pages that way. The program never asks it to.
inline constexpr char TestScriptsVariable[] = "KESTROVA_WEBPANES_TEST_SCRIPTS";

// The helper's program file, beside the program or in its private library folder.
inline constexpr char HelperName[] = "kestrova-webpanes";

// A line longer than this is no message of ours.
inline constexpr qsizetype MaxLine = 1 << 20;

// The message as one line, its end included.
inline QByteArray encodeMessage(const QJsonObject& message)
{
    return QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n';
}

// The message a line holds: a JSON object with a string "op"; nothing for anything else.
inline std::optional<QJsonObject> decodeMessage(const QByteArray& line)
{
    if (line.size() > MaxLine)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line.trimmed(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    QJsonObject message = document.object();
    if (!message.value(QStringLiteral("op")).isString())
        return std::nullopt;
    return message;
}

} // namespace kestrova::webpanes
