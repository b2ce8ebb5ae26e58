#pragma once

// The real main window on a data folder the test fills file by file, for the accessories
// editors and the Create Backup / Restore controls. Builds on the add and save harness for
// clicking, typing and looks, and records what every message box saw of the buttons.

#include "core/DataFolder.h"
#include "tests/gui/AddSaveHarness.h"
#include "tests/support/ScriptedDesktop.h"

#include <QCoreApplication>
#include <QPlainTextEdit>

#include <map>

namespace lists {

using namespace addsave;
using testsupport::writeBytes;

inline const QString RestoreRest = QStringLiteral("Restore Backup!");
inline const QString RestoreDone = QStringLiteral("Restore Backup");
inline const QString BackupRest = QStringLiteral("Create Backup!");
inline const QString BackupDone = QStringLiteral("Create Backup");
inline const QString Caution = QStringLiteral("Caution!!");
inline const QString RestoreQuestion =
    QStringLiteral("You're about to delete your lists and replace them with your backups.\r\n"
                   "\r\nKestrova will now restore your backups.");
inline const QString BackupQuestion = QStringLiteral("Are you sure you want to create a backup?");
inline const QString BackupsCreated = QStringLiteral("Your backups have been created!");
inline const QString NoBackup = QStringLiteral("You have no backup, create one first!");
inline const QString GamesList = QStringLiteral("Your Games");
inline const QString AccessoriesList = QStringLiteral("*Systems / Accessories");
inline const QMessageBox::StandardButtons UnsavedButtons =
    QMessageBox::SaveAll | QMessageBox::Discard | QMessageBox::Cancel;

// The question asked before unsaved lists would be thrown away, naming each page's lists
// ("XBOX 360: Your Games, *Systems / Accessories"), when the window closes or a restore is
// about to rebuild it. restoring: the caption of the restoring page when it has unsaved
// lists of its own, which the restore replaces even when they are saved.
inline QString unsavedQuestion(const QStringList& pages, bool restore,
                               const QString& restoring = {})
{
    QString question =
        QStringLiteral("These lists have changes that are not saved yet:\n\n") + pages.join(u'\n') +
        QStringLiteral("\n\n") +
        (restore ? QStringLiteral("The restore reloads every list from its file, so these "
                                  "changes would be lost. Save them before the restore?")
                 : QStringLiteral("Save them before Kestrova closes?"));
    if (!restoring.isEmpty())
        question += QStringLiteral("\n\nThe restore then replaces the %1 lists with their "
                                   "backups: the %1 changes are lost even when saved.")
                        .arg(restoring);
    return question;
}

// The restore's warning; missing: the live file that stays because only the other backup
// exists.
inline QString restoreQuestion(const QString& missing = {})
{
    QString question =
        QStringLiteral("You're about to delete your lists and replace them with your backups.\r\n"
                       "\r\nKestrova will now restore your backups.");
    if (!missing.isEmpty())
        question +=
            QStringLiteral("\r\n\r\nThere is no backup of %1: it stays as it is.").arg(missing);
    return question;
}

// A message box and the page's controls as they were while it was up.
struct SeenMessage
{
    MessageRequest request;
    QString accessoriesCaption;
    std::optional<Rgb> accessoriesBackground;
    QString backupCaption;
    std::optional<Rgb> backupBackground;
    QString restoreCaption;
    std::optional<Rgb> restoreBackground;
    bool restorePressed = false;
    int frontTab = -1;
};

// The files of the data folder, by name: the test writes them before the window loads.
using Files = std::map<QString, QByteArray>;

class ListsHarness : public addsave::Harness
{
    Q_OBJECT

protected:
    QTabWidget* SSTab1 = nullptr;
    QPlainTextEdit* txtAccessories = nullptr;
    QPushButton* cmdSaveAccessories = nullptr;
    QPushButton* cmdCreateBackup = nullptr;
    QPushButton* chkRestore = nullptr;
    QList<SeenMessage> seen;
    // The answer to every question (a box with Cancel); reports get OK.
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    // The answer to the question about unsaved lists (Save All, Discard or Cancel).
    QMessageBox::StandardButton unsavedAnswer = QMessageBox::Discard;

    QString dataFile(const QString& name) const { return DataFolder() + name; }
    const ConsoleProfile& profile() const { return ProfileOf(console); }
    QString accessoriesPath() const { return dataFile(profile().accessoriesFile); }

    // The fixture list as every console's list, then the given files; a file named
    // unreadableName is one the reader refuses. Then the window loads and shows with the
    // console's page in front.
    void openWith(ConsoleId which, const Files& files, const QString& unreadableName = {})
    {
        console = which;
        QDir(DataFolder()).removeRecursively();
        QVERIFY(QDir().mkpath(DataFolder()));
        for (ConsoleId c : AllConsoles)
            QVERIFY(QFile::copy(fixturePath(), listFilePath(c)));
        for (const auto& [name, bytes] : files) {
            QFile::remove(dataFile(name));
            QVERIFY(writeBytes(dataFile(name), bytes));
        }
        if (!unreadableName.isEmpty()) {
            unreadable = std::make_unique<testsupport::UnreadableFile>(DataFolder(),
                                                                       dataFile(unreadableName));
            QVERIFY(unreadable->ok());
        }
        window = std::make_unique<MainWindow>(testsupport::testDesktop(), DataFolder());
        window->load();
        if (unreadableName.isEmpty())
            QCOMPARE(window->loadProblems(), QStringList());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        SSTab1 = window->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        QVERIFY(SSTab1);
        SSTab1->setCurrentIndex(profile().pageTabIndex);
        findControls();
    }

    // The page's controls, found afresh: a rebuild may give new ones.
    void findControls()
    {
        page = window->findChild<ConsolePage*>(u"page_" + consoleKey(console));
        QVERIFY(page);
        rtbGames = page->findChild<QTextEdit*>(QStringLiteral("rtbGames"));
        txtTotal = page->findChild<QLineEdit*>(QStringLiteral("txtTotal"));
        txtAccessories = page->findChild<QPlainTextEdit*>(QStringLiteral("txtAccessories"));
        cmdSaveAccessories = page->findChild<QPushButton*>(QStringLiteral("cmdSaveAccessories"));
        cmdSaveChanges = page->findChild<QPushButton*>(QStringLiteral("cmdSaveChanges"));
        cmdCreateBackup = page->findChild<QPushButton*>(QStringLiteral("cmdCreateBackup"));
        chkRestore = page->findChild<QPushButton*>(QStringLiteral("chkRestore"));
        QVERIFY(rtbGames && txtTotal && txtAccessories && cmdSaveAccessories && cmdSaveChanges &&
                cmdCreateBackup && chkRestore);
        // The tabs a user opens to reach them.
        for (QWidget* control :
             {static_cast<QWidget*>(txtAccessories), static_cast<QWidget*>(cmdCreateBackup)}) {
            for (auto* tabs : page->findChildren<QTabWidget*>()) {
                for (int i = 0; i < tabs->count(); ++i) {
                    if (tabs->widget(i)->isAncestorOf(control))
                        tabs->setCurrentIndex(i);
                }
            }
            QVERIFY(control->isVisible());
        }
    }

    template <typename W> W* controlOf(ConsoleId id, const char* name) const
    {
        auto* p = window->findChild<ConsolePage*>(u"page_" + consoleKey(id));
        return p ? p->findChild<W*>(QLatin1String(name)) : nullptr;
    }

    // The editor's text as loaded from these file bytes: every line end one line break.
    static QString shownText(const QByteArray& bytes)
    {
        QString text = QString::fromLatin1(bytes);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
        return text;
    }

    // Types into the editor at its end, as a user who clicked into it.
    void typeAtEndOf(QPlainTextEdit* editor, const QString& text)
    {
        click(editor);
        QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
        type(editor, text);
    }

    QStringList seenTexts() const
    {
        QStringList out;
        for (const SeenMessage& m : seen)
            out << m.request.text;
        return out;
    }

    void expectMessage(int at, QMessageBox::Icon icon, const QString& text,
                       QMessageBox::StandardButtons buttons)
    {
        QVERIFY2(at < seen.size(), qPrintable(seenTexts().join(u'|')));
        const MessageRequest& r = seen[at].request;
        QCOMPARE(r.text, text);
        QCOMPARE(r.icon, icon);
        QCOMPARE(r.title, QStringLiteral("Kestrova"));
        QCOMPARE(r.buttons, buttons);
    }

    // Objects the window holds now, once what was handed for later deletion is gone.
    int objectCount() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return int(window->findChildren<QObject*>().size());
    }

private Q_SLOTS:
    void init()
    {
        seen.clear();
        messages.clear();
        answer = QMessageBox::Ok;
        unsavedAnswer = QMessageBox::Discard;
        testsupport::testDesktop().setMessageHandler(
            [this](QWidget*, const MessageRequest& request) {
                // A second copy of a game: the user adds it (its own tests answer otherwise).
                if (addsave::isDuplicateQuestion(request))
                    return QMessageBox::Yes;
                SeenMessage m;
                m.request = request;
                if (cmdCreateBackup) {
                    m.accessoriesCaption = cmdSaveAccessories->text();
                    m.accessoriesBackground = buttonBackground(cmdSaveAccessories);
                    m.backupCaption = cmdCreateBackup->text();
                    m.backupBackground = buttonBackground(cmdCreateBackup);
                    m.restoreCaption = chkRestore->text();
                    m.restoreBackground = buttonBackground(chkRestore);
                    m.restorePressed = chkRestore->isChecked();
                }
                m.frontTab = SSTab1 ? SSTab1->currentIndex() : -1;
                seen.append(m);
                messages.append({request, {}, std::nullopt, false});
                if (request.buttons.testFlag(QMessageBox::Discard))
                    return unsavedAnswer;
                return request.buttons.testFlag(QMessageBox::Cancel) ? answer : QMessageBox::Ok;
            });
    }

    void cleanup()
    {
        window.reset();
        unreadable.reset();
        page = nullptr;
        SSTab1 = nullptr;
        txtAccessories = nullptr;
        cmdSaveAccessories = nullptr;
        cmdCreateBackup = nullptr;
        chkRestore = nullptr;
        cboPreset = nullptr;
        cmdAdd = nullptr;
        testsupport::testDesktop().setMessageHandler({});
    }
};

} // namespace lists
