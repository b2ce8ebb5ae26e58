// The games-list use cases without any widget: what lands on disk and in the list.

#include "ConsoleCollection.h"
#include "support/UnreadableFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrova;

Q_DECLARE_METATYPE(kestrova::ConsoleId)

namespace {

const QByteArray ThreeEntries = "\x95 Halo 2 | November 9, 2004\r\nzeta | Disc Only\r\n"
                                "\x95 Fable | September 14, 2004\r\n";

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class TestConsoleCollection : public QObject
{
    Q_OBJECT

    enum Action
    {
        Add,
        Save
    };

    static CollectionChange act(ConsoleCollection& c, int action)
    {
        if (action == Add)
            return c.add(QStringLiteral("\u2022 Jade Empire | April 12, 2005"), {}, {}).change;
        return c.saveChanges(QStringLiteral("new line\n"));
    }

    static void actionRows()
    {
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<int>("action");
        for (ConsoleId id : AllConsoles) {
            QTest::addRow("%s: add", qPrintable(ConsoleKey(id))) << id << int(Add);
            QTest::addRow("%s: save", qPrintable(ConsoleKey(id))) << id << int(Save);
        }
    }

private Q_SLOTS:
    // A list file the reader refused at start-up is never replaced: not by an add, not by
    // Save Changes, and the user is told which file and why.
    void unreadableListIsNeverOverwritten_data() { actionRows(); }
    void unreadableListIsNeverOverwritten()
    {
        QFETCH(ConsoleId, id);
        QFETCH(int, action);
        QTemporaryDir home;
        const QString folder = home.path() + QStringLiteral("/Kestrova/");
        QVERIFY(QDir().mkpath(folder));
        ConsoleCollection c(id, folder);
        QVERIFY(writeBytes(c.listFilePath(), ThreeEntries));

        {
            testsupport::UnreadableFile unreadable(folder, c.listFilePath());
            QVERIFY(unreadable.ok());

            const ConsoleCollection::ViewLoad view = c.readViewText();
            QVERIFY2(view.problem.contains(QDir::toNativeSeparators(c.listFilePath())),
                     qPrintable(view.problem));
            // The same file failing again at the next read is not reported twice.
            QCOMPARE(c.loadList(), QString());
            QVERIFY(!c.listWritable());

            const CollectionChange change = act(c, action);
            QVERIFY(!change.status);
            QVERIFY2(change.status.message.contains(QDir::toNativeSeparators(c.listFilePath())),
                     qPrintable(change.status.message));
            QVERIFY(change.status.message.contains(QStringLiteral("could not be read")));
            QVERIFY(change.status.message.contains(QStringLiteral("will not be overwritten")));
            QCOMPARE(c.list().count(), 0);
        }
        QCOMPARE(readBytes(c.listFilePath()), ThreeEntries);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{ProfileOf(id).listFile});

        // A new start that can read the file works as usual again.
        ConsoleCollection next(id, folder);
        QCOMPARE(next.readViewText().problem, QString());
        QCOMPARE(next.loadList(), QString());
        QCOMPARE(next.list().count(), 3);
        QVERIFY(act(next, action).status);
    }

    // A file that was read at the view's load but fails at the list's load is reported
    // there, once, and is not written either.
    void failureAtTheSecondReadIsReported()
    {
        QTemporaryDir home;
        const QString folder = home.path() + QStringLiteral("/Kestrova/");
        QVERIFY(QDir().mkpath(folder));
        ConsoleCollection c(ConsoleId::Xbox, folder);
        QVERIFY(writeBytes(c.listFilePath(), ThreeEntries));
        QCOMPARE(c.readViewText().problem, QString());

        testsupport::UnreadableFile unreadable(folder, c.listFilePath());
        QVERIFY(unreadable.ok());
        const QString problem = c.loadList();
        QVERIFY2(problem.contains(QDir::toNativeSeparators(c.listFilePath())), qPrintable(problem));
        QCOMPARE(c.loadList(), QString());
        QVERIFY(!act(c, Add).status);
    }

    // Without a data folder nothing is read from or written to the working folder.
    void noDataFolderRefusesEveryWrite_data() { actionRows(); }
    void noDataFolderRefusesEveryWrite()
    {
        QFETCH(ConsoleId, id);
        QFETCH(int, action);
        QTemporaryDir cwd;
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(cwd.path()));
        QVERIFY(writeBytes(ProfileOf(id).listFile, ThreeEntries));

        ConsoleCollection c(id, QString());
        QCOMPARE(c.readViewText().viewText, QString());
        c.loadList();
        const CollectionChange change = act(c, action);
        QVERIFY(QDir::setCurrent(before));

        QVERIFY(!change.status);
        QVERIFY2(change.status.message.contains(QStringLiteral("cannot keep your lists")),
                 qPrintable(change.status.message));
        QCOMPARE(c.list().count(), 0);
        QCOMPARE(readBytes(cwd.filePath(ProfileOf(id).listFile)), ThreeEntries);
        QCOMPARE(QDir(cwd.path()).entryList(QDir::Files), QStringList{ProfileOf(id).listFile});
    }
};

QTEST_GUILESS_MAIN(TestConsoleCollection)
#include "tst_consolecollection.moc"
