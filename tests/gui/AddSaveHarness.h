#pragma once

// The real main window on a fixture data folder, one console page in front, driven
// through its widgets as a user drives them. Shared by the add and the save tests.

#include "app/console/CollectionViewColouring.h"
#include "app/console/ConsolePage.h"
#include "app/look/ButtonLook.h"
#include "app/shell/MainWindow.h"
#include "core/CollectionList.h"
#include "core/DataFolder.h"
#include "dashboard/FeedbackAnimation.h"
#include "tests/gui/GuiTestMain.h"
#include "tests/gui/ViewLooks.h"
#include "tests/support/ConsoleRows.h"
#include "tests/support/ScriptedDesktop.h"
#include "tests/support/TestSupport.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>

#include <sys/resource.h>

#include <array>
#include <memory>
#include <optional>

// Opens the console's page in a new window on the fixture folder (Harness::open) and ends
// the test function when that failed.
#define OPEN_PAGE(id)                                                                              \
    do {                                                                                           \
        open(id);                                                                                  \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

namespace addsave {

using namespace kestrova;

inline const QString AddRest = QStringLiteral("Add To Collection");
inline const QString AddDone = QStringLiteral("Added and Saved!!");
inline const QString SaveRest = QStringLiteral("Save Changes");
inline const QString SaveDone = QStringLiteral("Saved!!");

// tests/data/addsave/list.txt holds these three entries in another order.
inline const QStringList FixtureSorted{
    QStringLiteral("\u2022 Fable | September 14, 2004"),
    QStringLiteral("\u2022 Halo 2 | November 9, 2004 | * Complete *"),
    QStringLiteral("zeta custom game | Disc Only")};

inline QString fixturePath()
{
    return qEnvironmentVariable("KESTROVA_TEST_DATA") + QStringLiteral("/addsave/list.txt");
}

// Windows-1252 for the characters the tests use: the bullet is 0x95, Latin-1 is itself.
inline QByteArray ansi(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines) {
        for (QChar c : line) {
            Q_ASSERT(c == QChar(0x2022) || c.unicode() < 0x100);
            out += c == QChar(0x2022) ? '\x95' : char(c.unicode());
        }
        out += "\r\n";
    }
    return out;
}

inline QByteArray utf8WithBom(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

// The view's text for a file of these lines.
inline QString viewOf(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + u'\n';
    return text;
}

inline QStringList inserted(QStringList lines, qsizetype at, const QString& entry)
{
    lines.insert(at, entry);
    return lines;
}

// The looks of a stretch of the view, one letter per character (see letterFor).
inline QString looks(const QTextEdit* view, int from, int length)
{
    // The characters as the view's plain text has them (a line break as LF), read one by one
    // rather than by copying a long text for every stretch.
    const QTextDocument* document = view->document();
    QString out;
    for (int i = from; i < from + length; ++i) {
        QChar c = i < document->characterCount() - 1 ? document->characterAt(i) : QChar();
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
        out += letterFor(shownCharFormat(view, i), c);
    }
    return out;
}

// The looks of the last occurrence of the needle on line `line` of the view.
inline QString looksOnLine(const QTextEdit* view, int line, const QString& needle)
{
    const QString text = view->toPlainText();
    int start = 0;
    for (int i = 0; i < line && start >= 0; ++i)
        start = int(text.indexOf(u'\n', start)) + 1;
    const int end = int(text.indexOf(u'\n', start));
    const int at = int(text.lastIndexOf(needle, end < 0 ? text.size() : end - int(needle.size())));
    if (start <= 0 && line > 0)
        return QStringLiteral("<no line %1>").arg(line);
    if (at < start)
        return QStringLiteral("<\"%1\" not on line %2>").arg(needle).arg(line);
    return looks(view, at, int(needle.size()));
}

// Whole-view check of the colouring rules the tests rely on: every bar bold, every
// "Disc Only", "Complete" and "Sealed" in its colour; returns the first mismatch.
inline QString colouringMismatch(const QTextEdit* view)
{
    const QString text = view->toPlainText();
    const std::array<std::pair<QString, QChar>, 4> words{{{QStringLiteral("|"), u'B'},
                                                          {QStringLiteral("Disc Only"), u'R'},
                                                          {QStringLiteral("Complete"), u'G'},
                                                          {QStringLiteral("Sealed"), u'O'}}};
    for (const auto& [word, letter] : words) {
        for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
            const QString shown = looks(view, int(at), int(word.size()));
            if (shown != QString(word.size(), letter))
                return QStringLiteral("\"%1\" at %2 looks %3").arg(word).arg(at).arg(shown);
        }
    }
    return {};
}

// The question asked before a second copy of a catalogue game is added.
inline bool isDuplicateQuestion(const MessageRequest& request)
{
    return request.buttons == (QMessageBox::Yes | QMessageBox::No) &&
           request.text.startsWith(QStringLiteral("You already have "));
}

using testsupport::FileSizeLimit;
using testsupport::readBytes;

// How the list file is made unwritable.
enum class Breakage
{
    FolderInTheWay,
    MissingFolder,
    FileSizeLimit
};

} // namespace addsave

Q_DECLARE_METATYPE(addsave::Breakage)

namespace addsave {

// The ways a list file can refuse a write, on every page, with a word the message names.
inline void addBreakageRows()
{
    QTest::addColumn<ConsoleId>("id");
    QTest::addColumn<Breakage>("how");
    QTest::addColumn<QString>("reason");

    for (ConsoleId id : AllConsoles) {
        const QString key = consoleKey(id);
        QTest::addRow("%s: folder in the way", qPrintable(key))
            << id << Breakage::FolderInTheWay << "folder";
        QTest::addRow("%s: missing folder", qPrintable(key))
            << id << Breakage::MissingFolder << "does not exist";
        QTest::addRow("%s: file-size limit", qPrintable(key))
            << id << Breakage::FileSizeLimit << "too large";
    }
}

struct ShownMessage
{
    MessageRequest request;
    QString addCaption; // cmdAdd while the box is up
    std::optional<Rgb> addBackground;
    bool barHidden = false; // prgFeedback while the box is up
};

class Harness : public QObject
{
    Q_OBJECT

protected:
    std::unique_ptr<MainWindow> window;
    ConsoleId console = ConsoleId::Xbox;
    ConsolePage* page = nullptr;
    QComboBox* cboPreset = nullptr;
    QLineEdit* txtNotes = nullptr;
    std::array<QCheckBox*, 5> chkCondition{};
    QPushButton* cmdAdd = nullptr;
    QTextEdit* rtbGames = nullptr;
    QLineEdit* txtTotal = nullptr;
    QPushButton* cmdSaveChanges = nullptr;
    QProgressBar* prgFeedback = nullptr;
    QList<ShownMessage> messages;
    QStringList unsavedQuestions;   // asked before unsaved edits would be dropped
    QStringList duplicateQuestions; // asked before a second copy of a game is added
    QMessageBox::StandardButton duplicateAnswer = QMessageBox::Yes;
    // Set while the console's list file is one the reader refuses.
    std::unique_ptr<testsupport::UnreadableFile> unreadable;

    QString listPath() const { return listFilePath(console); }

    // A fresh data folder with the fixture as every console's list, and the window on
    // the page, shown, with the page in front. With listUnreadable the page's list file is
    // one the reader refuses, and the start reports just that.
    void open(ConsoleId which, bool listUnreadable = false)
    {
        console = which;
        QDir(DataFolder()).removeRecursively();
        QVERIFY(QDir().mkpath(DataFolder()));
        for (ConsoleId c : AllConsoles)
            QVERIFY(QFile::copy(fixturePath(), listFilePath(c)));
        if (listUnreadable) {
            unreadable = std::make_unique<testsupport::UnreadableFile>(DataFolder(), listPath());
            QVERIFY(unreadable->ok());
        }

        window = std::make_unique<MainWindow>(testsupport::testDesktop(), DataFolder());

        window->load();
        if (listUnreadable) {
            QCOMPARE(window->loadProblems().size(), 1);
            QVERIFY(window->loadProblems().first().contains(QDir::toNativeSeparators(listPath())));
        } else {
            QVERIFY(window->loadProblems().isEmpty());
        }
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        QVERIFY(tabs);
        page = window->findChild<ConsolePage*>(u"page_" + consoleKey(console));
        QVERIFY(page);
        tabs->setCurrentWidget(page);
        cboPreset = page->findChild<QComboBox*>(QStringLiteral("cboPreset"));
        txtNotes = page->findChild<QLineEdit*>(QStringLiteral("txtNotes"));
        cmdAdd = page->findChild<QPushButton*>(QStringLiteral("cmdAdd"));
        rtbGames = page->findChild<QTextEdit*>(QStringLiteral("rtbGames"));
        txtTotal = page->findChild<QLineEdit*>(QStringLiteral("txtTotal"));
        cmdSaveChanges = page->findChild<QPushButton*>(QStringLiteral("cmdSaveChanges"));
        prgFeedback = page->findChild<QProgressBar*>(QStringLiteral("prgFeedback"));
        for (int k = 0; k < 5; ++k) {
            chkCondition[k] = page->findChild<QCheckBox*>(u"chkCondition" + QString::number(k + 1));
            QVERIFY(chkCondition[k]);
        }
        QVERIFY(cboPreset && txtNotes && cmdAdd && rtbGames && txtTotal && cmdSaveChanges &&
                prgFeedback);
        QVERIFY(cboPreset->isEditable());
        QVERIFY(cmdAdd->isVisible() && prgFeedback->isVisible());
        QCOMPARE(txtTotal->text(), QStringLiteral("Total Games %1").arg(listUnreadable ? 0 : 3));
    }

    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

    void tick(int slot)
    {
        QCheckBox* box = chkCondition[slot - 1];
        const bool was = box->isChecked();
        click(box);
        QCOMPARE(box->isChecked(), !was);
    }

    // Types the text as key presses; characters without a key of their own arrive as
    // text, the way an input method delivers them.
    static void type(QWidget* w, const QString& text)
    {
        for (QChar c : text) {
            if (c == u'\n')
                QTest::keyClick(w, Qt::Key_Return);
            else if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
                QTest::keyClick(w, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    static void paste(QWidget* w, const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
    }

    // Types the text at the end of the games view, as a user who clicked into it and
    // pressed Ctrl+End.
    void typeAtEndOfView(const QString& text)
    {
        click(rtbGames);
        QTest::keyClick(rtbGames, Qt::Key_End, Qt::ControlModifier);
        type(rtbGames, text);
    }

    static void selectAll(QWidget* w) { QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier); }

    // Replaces the text of a line edit (or the drop-down's edit field) by typing over it;
    // an empty text is deleted.
    void retype(QLineEdit* edit, const QString& text)
    {
        click(edit);
        selectAll(edit);
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            type(edit, text);
        QCOMPARE(edit->text(), text);
    }

    // Opens the drop-down with its arrow and picks the row with Return.
    void pickPreset(int index)
    {
        QVERIFY(index >= 0 && index < cboPreset->count());
        QTest::mouseClick(cboPreset, Qt::LeftButton, {},
                          QPoint(cboPreset->width() - 4, cboPreset->height() / 2));
        QAbstractItemView* list = cboPreset->view();
        QTRY_VERIFY(list->isVisible());
        list->setCurrentIndex(cboPreset->model()->index(index, 0));
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(cboPreset->currentIndex(), index);
    }

    void pickPreset(const QString& text)
    {
        pickPreset(cboPreset->findText(text, Qt::MatchExactly));
    }

    void breakListFile(Breakage how)
    {
        switch (how) {
        case Breakage::FolderInTheWay:
            QVERIFY(QFile::remove(listPath()));
            QVERIFY(QDir().mkpath(listPath()));
            break;
        case Breakage::MissingFolder:
            QVERIFY(QDir(DataFolder()).removeRecursively());
            break;
        case Breakage::FileSizeLimit:
            break; // set around the click
        }
    }

    // What the data folder holds, by name and content (a folder shows as "<folder>").
    QMap<QString, QByteArray> folderState() const
    {
        QMap<QString, QByteArray> state;
        const QDir dir(DataFolder());
        if (!dir.exists())
            return state;
        for (const QFileInfo& info :
             dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            state.insert(info.fileName(),
                         info.isDir() ? QByteArray("<folder>") : readBytes(info.filePath()));
        return state;
    }

    // Clicks the button with the list file made unwritable the given way.
    void clickWhileBroken(QPushButton* button, Breakage how)
    {
        if (how != Breakage::FileSizeLimit) {
            click(button);
            return;
        }
        const FileSizeLimit limit(rlim_t(QFileInfo(listPath()).size()));
        QVERIFY(limit.ok());
        click(button);
    }

    void expectRestLook(QPushButton* button, const QString& caption, std::optional<Rgb> colour)
    {
        QCOMPARE(button->text(), caption);
        QCOMPARE(buttonBackground(button), colour);
        expectControlFont(button);
    }

    // Rows "<console>: <whenFalse>" and "<console>: <whenTrue>" for each console, with the
    // columns "id" and the flag.
    static void addConsoleFlagRows(const char* flag, const char* whenFalse, const char* whenTrue)
    {
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<bool>(flag);
        for (ConsoleId id : AllConsoles) {
            QTest::addRow("%s: %s", qPrintable(consoleKey(id)), whenFalse) << id << false;
            QTest::addRow("%s: %s", qPrintable(consoleKey(id)), whenTrue) << id << true;
        }
    }

    // One warning, naming the list file and the reason, with OK alone.
    void expectWriteFailureMessage(const QString& reason)
    {
        QCOMPARE(messages.size(), 1);
        const MessageRequest& shown = messages.first().request;
        QVERIFY2(shown.text.contains(QDir::toNativeSeparators(listPath())), qPrintable(shown.text));
        QVERIFY2(shown.text.contains(reason, Qt::CaseInsensitive), qPrintable(shown.text));
        QCOMPARE(shown.icon, QMessageBox::Warning);
        QCOMPARE(shown.title, QStringLiteral("Kestrova"));
        QCOMPARE(shown.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    // A new look must not change the caption's font.
    static void expectControlFont(const QWidget* widget)
    {
        QCOMPARE(widget->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(widget->font().pointSizeF(), 8.25);
    }

private Q_SLOTS:
    void init()
    {
        messages.clear();
        unsavedQuestions.clear();
        duplicateQuestions.clear();
        duplicateAnswer = QMessageBox::Yes;
        testsupport::testDesktop().setMessageHandler(
            [this](QWidget*, const MessageRequest& request) {
                // The question before unsaved edits would be dropped: its own tests answer it;
                // here the edits are discarded, as the user who goes on with the add chooses.
                if (request.buttons.testFlag(QMessageBox::Discard)) {
                    unsavedQuestions << request.text;
                    return QMessageBox::Discard;
                }
                // A second copy of a game: its own tests answer it; here the user adds it.
                if (isDuplicateQuestion(request)) {
                    duplicateQuestions << request.text;
                    return duplicateAnswer;
                }
                messages.append({request, cmdAdd ? cmdAdd->text() : QString(),
                                 cmdAdd ? buttonBackground(cmdAdd) : std::nullopt,
                                 prgFeedback && prgFeedback->isHidden()});
                return QMessageBox::Ok;
            });
    }

    void cleanup()
    {
        window.reset();
        unreadable.reset();
        page = nullptr;
        cmdAdd = nullptr;
        prgFeedback = nullptr;
        testsupport::testDesktop().setMessageHandler({});
    }
};

} // namespace addsave
