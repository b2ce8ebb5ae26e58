// Kills a writer at random moments while it saves growing files through the program's own
// safe write and restores a pair of lists from their backups, then checks what a user would
// find at the next start: every file holds either its old or its new content, never a mix or
// a cut; the restored pair is from one moment, also when the kill came between the restore's
// two renames (every fourth writer stops itself exactly there); and once the start-up has
// finished an interrupted restore and cleaned up, no temporary file is left. Exit status 0
// when every check held.
//
//   bench_savekill [--kills N] [--max-delay-ms M] [--seed S]

#include "core/DataFolder.h"
#include "core/StagedCopy.h"
#include "core/TextCodec.h"
#include "core/TextFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kestrova;

namespace {

// The three kinds of write the program makes: a list rewritten from its lines, a whole
// text replaced, a byte copy (a backup).
enum FileIndex
{
    List,
    Accessories,
    Backup,
    FileCount
};

const std::array<QString, FileCount> FileNames{"XBOX.txt", "XBOXstuff.txt", "XBOXbackup.txt"};

// The pair a restore replaces, and its backups.
enum PairIndex
{
    PairList,
    PairAccessories,
    PairListBackup,
    PairAccessoriesBackup,
    PairCount
};
const std::array<QString, PairCount> PairNames{"XBOX360.txt", "XBOX360stuff.txt",
                                               "XBOX360backup.txt", "XBOX360stuffbackup.txt"};

// Generation g of the list: its first line names g; sizes grow from a few kilobytes to
// about a megabyte and start again; every third one needs UTF-8.
QStringList listLines(int g)
{
    QStringList lines{QStringLiteral("\u2022 Generation %1 | May 1, 2005").arg(g)};
    const int count = 50 + (g % 400) * 50;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("\u2022 Game %1 of save %2 | November 9, 2004 | * Complete *")
                     .arg(i)
                     .arg(g);
    if (g % 3 == 0)
        lines << QStringLiteral("\u2022 \u0418\u0433\u0440\u0430 %1").arg(g);
    return lines;
}

QString accessoriesText(int g)
{
    QString text = QStringLiteral("Generation %1\r\n").arg(g);
    for (int i = 0, n = 20 + (g % 300) * 30; i < n; ++i)
        text += QStringLiteral("Controller %1, save %2\r\n").arg(i).arg(g);
    return text;
}

QByteArray expectedBytes(FileIndex file, int g)
{
    if (g == 0)
        return {};
    if (file == Accessories)
        return textcodec::encode(accessoriesText(g));
    return textcodec::encode(textcodec::joinLines(listLines(g)));
}

// The generation a file's first line names; 0 for an empty file, -1 when there is none.
int generationOf(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return 0;
    const QStringList lines = textcodec::splitLines(textcodec::decode(bytes.left(200)));
    if (lines.isEmpty())
        return -1;
    static const QRegularExpression re(QStringLiteral("Generation (\\d+)"));
    const QRegularExpressionMatch m = re.match(lines.first());
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void report(int fd, char what, int file, int g)
{
    char line[32];
    const int n = std::snprintf(line, sizeof line, "%c %d %d\n", what, file, g);
    // One write per message: a kill loses a whole message or none.
    [[maybe_unused]] const ssize_t written = ::write(fd, line, size_t(n));
}

// The writer: saves generation after generation until it is killed, saying before and
// after each save which generation it writes. Each round then backs up the pair at the
// round's generation and restores it; stopBetweenRenames ends the writer right after the
// first rename of its first restore.
[[noreturn]] void writer(const QString& folder, int fd, bool stopBetweenRenames)
{
    const auto restorePair = [&folder, stopBetweenRenames](int pair) {
        writeFileAtomically(folder + PairNames[PairListBackup],
                            textcodec::encode(textcodec::joinLines(listLines(pair))));
        writeFileAtomically(folder + PairNames[PairAccessoriesBackup],
                            textcodec::encode(accessoriesText(pair)));
        replaceWithCopies(
            {{folder + PairNames[PairListBackup], folder + PairNames[PairList]},
             {folder + PairNames[PairAccessoriesBackup], folder + PairNames[PairAccessories]}},
            interruptedCopiesRecord(folder), QStringLiteral("a restore"),
            [stopBetweenRenames](int done) {
                if (stopBetweenRenames && done == 1)
                    ::raise(SIGKILL);
            });
    };
    int g = generationOf(fileBytes(folder + FileNames[List]));
    // A writer that is to stop between the renames restores first, before the kill comes.
    if (stopBetweenRenames)
        restorePair(g + 1);
    for (;;) {
        ++g;
        report(fd, 'T', List, g);
        if (WriteLines(folder + FileNames[List], listLines(g)))
            report(fd, 'D', List, g);
        report(fd, 'T', Accessories, g);
        if (WriteWholeText(folder + FileNames[Accessories], accessoriesText(g)))
            report(fd, 'D', Accessories, g);
        report(fd, 'T', Backup, g);
        if (CopyFile(folder + FileNames[List], folder + FileNames[Backup]))
            report(fd, 'D', Backup, g);
        if (!stopBetweenRenames)
            restorePair(g);
    }
}

struct Figures
{
    int kills = 0;
    int filesChecked = 0;
    int oldContent = 0;
    int newContent = 0;
    int torn = 0;
    int leftoversRemoved = 0;
    int leftoversStaying = 0;
    int strayFiles = 0;
    int stopsBetweenRenames = 0;
    int restoresFinished = 0;
    int pairsChecked = 0;
    int pairsMixed = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    int kills = 1000;
    int maxDelayMs = 40;
    quint32 seed = QRandomGenerator::system()->generate();
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--kills"))
            kills = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--max-delay-ms"))
            maxDelayMs = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--seed"))
            seed = quint32(std::strtoul(argv[i + 1], nullptr, 10));
    }
    QRandomGenerator random(seed);

    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 2;
    }
    const QString folder = dir.path() + u'/';
    for (const QString& name : FileNames)
        writeFileAtomically(folder + name, {});
    for (const QString& name : PairNames)
        writeFileAtomically(folder + name, {});

    std::array<int, FileCount> onDisk{}; // the generation each file is known to hold
    Figures f;
    QElapsedTimer clock;
    clock.start();
    for (; f.kills < kills; ++f.kills) {
        int fds[2];
        if (::pipe(fds) != 0)
            return 2;
        const bool stopBetweenRenames = random.bounded(4) == 0;
        f.stopsBetweenRenames += int(stopBetweenRenames);
        const pid_t child = ::fork();
        if (child < 0)
            return 2;
        if (child == 0) {
            ::close(fds[0]);
            writer(folder, fds[1], stopBetweenRenames);
        }
        ::close(fds[1]);
        // A writer that stops itself between the renames is left to do so.
        const useconds_t delay = useconds_t(random.bounded(maxDelayMs * 1000 + 1));
        if (!stopBetweenRenames) {
            ::usleep(delay);
            ::kill(child, SIGKILL);
        }
        int status = 0;
        ::waitpid(child, &status, 0);

        // What the writer had started and finished for each file before it died.
        std::array<int, FileCount> tried{-1, -1, -1}, done{-1, -1, -1};
        QByteArray messages;
        char buffer[4096];
        for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
            messages.append(buffer, n);
        ::close(fds[0]);
        for (const QByteArray& line : messages.split('\n')) {
            char what = 0;
            int file = 0, g = 0;
            if (std::sscanf(line.constData(), "%c %d %d", &what, &file, &g) == 3 && file >= 0 &&
                file < FileCount)
                (what == 'T' ? tried : done)[size_t(file)] = g;
        }

        // The next start: an interrupted restore finished, the clean-up, then every file is
        // the old or the new content.
        f.restoresFinished += int(finishInterruptedCopies(interruptedCopiesRecord(folder)).size());
        f.leftoversRemoved += int(QDir(folder).entryList(QDir::Files | QDir::Hidden).size()) -
                              int(FileNames.size() + PairNames.size());
        removeLeftoverTemporaries(folder);
        const QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                        QDir::System | QDir::NoDotAndDotDot);
        for (const QString& name : left) {
            if (std::find(FileNames.begin(), FileNames.end(), name) == FileNames.end() &&
                std::find(PairNames.begin(), PairNames.end(), name) == PairNames.end()) {
                ++f.strayFiles;
                std::fprintf(stderr, "kill %d: %s stays\n", f.kills, qPrintable(name));
            }
        }
        for (int file = 0; file < FileCount; ++file) {
            ++f.filesChecked;
            const QByteArray bytes = fileBytes(folder + FileNames[size_t(file)]);
            const int old = done[size_t(file)] >= 0 ? done[size_t(file)] : onDisk[size_t(file)];
            const int fresh = tried[size_t(file)];
            const int g = generationOf(bytes);
            const bool allowed = g == old || (fresh > old && g == fresh);
            if (!allowed || bytes != expectedBytes(FileIndex(file), g)) {
                ++f.torn;
                std::fprintf(stderr,
                             "kill %d: %s holds %lld bytes of generation %d; "
                             "expected generation %d or %d\n",
                             f.kills, qPrintable(FileNames[size_t(file)]), qint64(bytes.size()), g,
                             old, fresh);
                continue;
            }
            ++(g == old ? f.oldContent : f.newContent);
            onDisk[size_t(file)] = g;
        }
        // The restored pair: both lists of one generation, each whole.
        ++f.pairsChecked;
        const QByteArray pairList = fileBytes(folder + PairNames[PairList]);
        const QByteArray pairAccessories = fileBytes(folder + PairNames[PairAccessories]);
        const int listGeneration = generationOf(pairList);
        const int accessoriesGeneration = generationOf(pairAccessories);
        if (listGeneration != accessoriesGeneration ||
            pairList != expectedBytes(List, listGeneration) ||
            pairAccessories != expectedBytes(Accessories, accessoriesGeneration)) {
            ++f.pairsMixed;
            std::fprintf(stderr,
                         "kill %d: the restored pair holds generations %d and %d (%lld and "
                         "%lld bytes)\n",
                         f.kills, listGeneration, accessoriesGeneration, qint64(pairList.size()),
                         qint64(pairAccessories.size()));
        }
    }
    f.leftoversStaying = f.strayFiles;

    std::printf("seed %u, %d kills in %.1f s (delay up to %d ms): %d files checked, %d old "
                "content, %d new content, %d torn; %d temporary files removed at the next "
                "start, %d stayed; list at generation %d; %d restored pairs checked (%d writers "
                "stopped between the renames, %d restores finished at the next start), %d "
                "mixed\n",
                seed, f.kills, double(clock.elapsed()) / 1000.0, maxDelayMs, f.filesChecked,
                f.oldContent, f.newContent, f.torn, f.leftoversRemoved, f.leftoversStaying,
                onDisk[List], f.pairsChecked, f.stopsBetweenRenames, f.restoresFinished,
                f.pairsMixed);
    return f.torn == 0 && f.strayFiles == 0 && f.pairsMixed == 0 ? 0 : 1;
}
