#pragma once

#include <QString>

namespace kestrova {

// Outcome of a file operation. Core never throws: failures come back as a value whose
// message names the file and the reason, ready to be shown to the user.
struct FileResult
{
    enum class Kind
    {
        Ok,
        Missing,
        Failed
    };

    Kind kind = Kind::Ok;
    QString message;

    static FileResult success() { return {}; }
    static FileResult missing(QString text) { return {Kind::Missing, std::move(text)}; }
    static FileResult failure(QString text) { return {Kind::Failed, std::move(text)}; }

    bool ok() const { return kind == Kind::Ok; }
    bool isMissing() const { return kind == Kind::Missing; }
    explicit operator bool() const { return ok(); }
};

} // namespace kestrova
