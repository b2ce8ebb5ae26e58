#pragma once

// What several test suites share: reading and writing file bytes, a lowered file-size limit,
// and a list file its own user cannot read.

#include "core/ConsoleProfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstdint>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {

// The live release fact of a console as it reads days and time after the launch.
inline QString releasedFact(kestrova::ConsoleId id, const QString& days, const QString& time)
{
    const kestrova::ConsoleProfile& p = kestrova::ProfileOf(id);
    return p.releasedPrefix + days + QStringLiteral(" Days, ") + time +
           QStringLiteral(" ago \r\n") + p.releasedSuffix;
}

// The file's bytes, or "<unreadable>".
inline QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Lowers the file-size limit of the process until it goes out of scope. The process must
// ignore SIGXFSZ (prepareProcess does), so that a write past it fails instead of killing.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit lowered = m_old;
        lowered.rlim_cur = bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool ok() const { return m_set; }

private:
    rlimit m_old{};
    bool m_set = false;
};

// A list file that its own user cannot read, as on a desktop where the file's mode lost its
// read bit. The reader must refuse it while the writer could still replace it, which is
// exactly the case where a program may overwrite what it never read. Root ignores file
// modes through its capabilities to override them; for as long as this object lives the
// process keeps its user but sets those capabilities aside, so the file's mode holds for it
// as for any owner. Nothing changes hands and no other user is involved, so it does not
// matter where the files lie (a checkout in a folder only its owner may enter included).
class UnreadableFile
{
public:
    // folder: the data folder (kept for callers; nothing in it changes but the file's mode).
    UnreadableFile(const QString& folder, const QString& path) : m_path(path)
    {
        Q_UNUSED(folder);
        if (::chmod(QFile::encodeName(m_path).constData(), 0200) != 0)
            return;
        if (::geteuid() == 0) {
            m_overrides = overrides();
            if (m_overrides && !setOverrides(false))
                return;
        }
        QFile probe(m_path);
        m_ok = !probe.open(QIODevice::ReadOnly);
    }

    ~UnreadableFile()
    {
        if (m_overrides)
            setOverrides(true);
        ::chmod(QFile::encodeName(m_path).constData(), 0644);
    }

    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;

    // The reader really refuses the file now.
    bool ok() const { return m_ok; }

private:
    // The effective capabilities that let root read and search past file modes.
    static constexpr std::uint32_t OverrideBits =
        (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

    static bool capabilities(__user_cap_data_struct (&data)[2])
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(SYS_capget, &header, data) == 0;
    }

    static bool overrides()
    {
        __user_cap_data_struct data[2]{};
        return capabilities(data) && (data[0].effective & OverrideBits) != 0;
    }

    // Capabilities belong to a thread: the one that reads the file (the test's own).
    static bool setOverrides(bool on)
    {
        __user_cap_data_struct data[2]{};
        if (!capabilities(data))
            return false;
        if (on)
            data[0].effective |= OverrideBits & data[0].permitted;
        else
            data[0].effective &= ~OverrideBits;
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(SYS_capset, &header, data) == 0;
    }

    QString m_path;
    bool m_overrides = false;
    bool m_ok = false;
};

// For as long as it lives, the process acts as an ordinary user, so that file modes count:
// root writes any file. When the tests run as root, the folder and everything in it is handed
// to the user "nobody" and the process takes that identity; otherwise nothing changes.
class OrdinaryUser
{
public:
    explicit OrdinaryUser(const QString& folder) : m_folder(folder)
    {
        if (::geteuid() != 0) {
            m_ok = true;
            return;
        }
        m_wasRoot = true;
        m_ok = handOver(NobodyId) && ::seteuid(NobodyId) == 0;
    }

    ~OrdinaryUser()
    {
        if (m_wasRoot && ::seteuid(0) == 0)
            handOver(0);
    }

    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

    bool ok() const { return m_ok; }

private:
    static constexpr uid_t NobodyId = 65534;

    bool handOver(uid_t owner) const
    {
        bool ok = ::chown(QFile::encodeName(m_folder).constData(), owner, gid_t(-1)) == 0;
        QDirIterator it(m_folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            ok = ::lchown(QFile::encodeName(it.next()).constData(), owner, gid_t(-1)) == 0 && ok;
        return ok;
    }

    QString m_folder;
    bool m_wasRoot = false;
    bool m_ok = false;
};

} // namespace testsupport
