// "Save To Phone / PC" and "Print" at the foot of each console page, through the real
// widgets: what the dialogs are asked, the bytes that land in the chosen file, and the
// print-out read back from a PDF file.

#include "tests/gui/AddSaveHarness.h"
#include "tests/support/ScriptedDesktop.h"

#include <QApplication>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>

#include <functional>

#include <cmath>

using namespace addsave;

namespace {

// The designed texts of each console's export and print-out.
struct Texts
{
    QString fileName;
    QString exportGames;
    QString printGames;
    QString accessories;
};

Texts textsOf(ConsoleId id)
{
    switch (id) {
    case ConsoleId::Xbox:
        return {"XBOX.txt", "XBOX Games Collection", "XBOX Games List",
                "XBOX Systems and Accessories"};
    case ConsoleId::Xbox360:
        return {"XBOX360.txt", "XBOX360 Games Collection", "XBOX360 Games List",
                "XBOX360 Systems and Accessories"};
    case ConsoleId::XboxOne:
        return {"XBOXONE.txt", "XBOX ONE Games Collection", "XBOX ONE Games List",
                "XBOX ONE Systems and Accessories"};
    }
    return {};
}

// The fixture list as the view shows it after start-up: in file order.
const QStringList FixtureFileOrder{
    QStringLiteral("\u2022 Halo 2 | November 9, 2004 | * Complete *"),
    QStringLiteral("zeta custom game | Disc Only"),
    QStringLiteral("\u2022 Fable | September 14, 2004")};

QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>")
            .arg(program, QString::fromLocal8Bit(tool.readAllStandardError()));
    return QString::fromUtf8(tool.readAllStandardOutput());
}

const QString CsvFilter = QStringLiteral("CSV Files(*.csv)");
const QStringList SaveFilters{QStringLiteral("Text Files(*.txt)"), QStringLiteral("All Files(*.*)"),
                              CsvFilter};
const QStringList CsvHeader{"Console", "Title", "Release Date", "Note", "Condition"};

// The records of a CSV file as Python's csv module reads them (UTF-8, strict quoting), or
// one record that says why it could not.
QList<QStringList> csvRecords(const QString& python, const QString& path)
{
    const QString script =
        QStringLiteral("import csv, json, sys\n"
                       "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                       "    json.dump(list(csv.reader(f, strict=True)), sys.stdout)\n");
    const QString out = runTool(python, {QStringLiteral("-c"), script, path});
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(out.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !json.isArray())
        return {{QStringLiteral("<not read: %1>").arg(out)}};
    QList<QStringList> records;
    for (const QJsonValue& record : json.array()) {
        QStringList fields;
        for (const QJsonValue& field : record.toArray())
            fields << field.toString();
        records << fields;
    }
    return records;
}

// The printed lines as the PDF places them, read with pdftotext's word boxes: words on one
// line joined by a blank, and an empty line for every line pitch left blank (layout mode's
// text drops some of those). Empty lines at the foot of a page cannot be seen.
QStringList printedLines(const QString& pdf)
{
    struct Placed
    {
        int page;
        double top;
        QString text;
    };
    QList<Placed> placed;
    QXmlStreamReader xml(runTool(QStringLiteral("pdftotext"), {"-bbox-layout", pdf, "-"}));
    int page = -1;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++page;
        } else if (xml.name() == QLatin1String("line")) {
            placed.append({page, xml.attributes().value("yMin").toDouble(), QString()});
        } else if (xml.name() == QLatin1String("word") && !placed.isEmpty()) {
            QString& text = placed.last().text;
            text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + xml.readElementText();
        }
    }
    if (xml.hasError() || placed.isEmpty())
        return {QStringLiteral("<unreadable PDF: %1>").arg(xml.errorString())};

    double pitch = 1e9;
    for (qsizetype i = 1; i < placed.size(); ++i) {
        const double step = placed[i].top - placed[i - 1].top;
        if (placed[i].page == placed[i - 1].page && step > 0.5)
            pitch = std::min(pitch, step);
    }
    const double firstTop = placed.first().top;
    QStringList lines;
    int row = 0;
    for (qsizetype i = 0; i < placed.size(); ++i) {
        if (i > 0 && placed[i].page != placed[i - 1].page)
            row = 0;
        const int at = int(std::lround((placed[i].top - firstTop) / pitch));
        for (; row < at; ++row)
            lines << QString();
        lines << placed[i].text;
        row = at + 1;
    }
    return lines;
}

int pageCount(const QString& pdf)
{
    const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& line : info.split(u'\n')) {
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

// How the chosen export file refuses the write.
enum class ExportBreak
{
    FolderChosen,
    MissingFolder,
    FileSizeLimitOverOldFile,
    FileSizeLimitNewFile
};

} // namespace

Q_DECLARE_METATYPE(ExportBreak)

class TestExportPrint : public Harness
{
    Q_OBJECT

    QPlainTextEdit* txtAccessories = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdPrint = nullptr;
    std::unique_ptr<QTemporaryDir> elsewhere; // the place the user picks, e.g. a phone
    QList<SaveFileRequest> saveRequests;
    int printDialogs = 0;

    QString chosen(const QString& name) const { return elsewhere->filePath(name); }

    // Clicks Save To Phone / PC with the real dialog and, once the dialog is up, hands it to
    // answer every 20 ms until answer says it is done with it. False when no dialog came; a
    // dialog that never takes its answer is cancelled rather than left to hang the test.
    bool saveThroughRealDialog(const std::function<bool(QFileDialog*)>& answer)
    {
        testsupport::testDesktop().setSaveFileHandler({});
        bool found = false;
        int tries = 0;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (++tries > 500) {
                poll.stop();
                if (dialog)
                    dialog->reject();
                return;
            }
            if (!dialog)
                return;
            found = true;
            if (answer(dialog))
                poll.stop();
        });
        poll.start();
        click(cmdSave);
        poll.stop();
        return found;
    }

    QStringList elsewhereEntries() const
    {
        return QDir(elsewhere->path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

    // The save dialog answers with the path (empty: Cancel), recording what it was asked.
    void answerSave(const QString& path)
    {
        testsupport::testDesktop().setSaveFileHandler(
            [this, path](QWidget*, const SaveFileRequest& request) {
                saveRequests << request;
                return path;
            });
    }

    // The same, with the user's pick of the filter.
    void answerSave(const QString& path, const QString& filter)
    {
        testsupport::testDesktop().setSaveFileHandler(
            [this, path, filter](QWidget*, const SaveFileRequest& request) {
                saveRequests << request;
                return SaveFileChoice(path, filter);
            });
    }

    // The print dialog sets the printer to write a PDF file at the path and answers.
    void answerPrint(const QString& pdf, bool print)
    {
        testsupport::testDesktop().setPrintDialogHandler(
            [this, pdf, print](QWidget*, QPrinter& printer) {
                ++printDialogs;
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(pdf);
                return print;
            });
    }

    void openPage(ConsoleId id)
    {
        saveRequests.clear();
        printDialogs = 0;
        // A test that forgets to answer a dialog cancels it rather than hanging.
        answerSave(QString());
        answerPrint(QString(), false);
        elsewhere = std::make_unique<QTemporaryDir>();
        QVERIFY(elsewhere->isValid());
        open(id);
        if (QTest::currentTestFailed())
            return;
        txtAccessories = page->findChild<QPlainTextEdit*>(QStringLiteral("txtAccessories"));
        cmdSave = page->findChild<QPushButton*>(QStringLiteral("cmdSave"));
        cmdPrint = page->findChild<QPushButton*>(QStringLiteral("cmdPrint"));
        QVERIFY(txtAccessories && cmdSave && cmdPrint);
        QCOMPARE(cmdSave->text(), QStringLiteral("Save To Phone / PC"));
        QCOMPARE(cmdPrint->text(), QStringLiteral("Print"));
        QVERIFY(cmdSave->isVisible() && cmdPrint->isVisible());
    }

    // Brings a tab of the view panel to the front with a click on its caption.
    void showViewTab(QWidget* inside)
    {
        auto* tabView = page->findChild<QTabWidget*>(QStringLiteral("tabView"));
        QVERIFY(tabView);
        for (int i = 0; i < tabView->count(); ++i) {
            if (tabView->widget(i)->isAncestorOf(inside)) {
                QTabBar* bar = tabView->tabBar();
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                QTRY_VERIFY(inside->isVisible());
                return;
            }
        }
        QFAIL("no tab holds the widget");
    }

    // Replaces the games view's text with a paste (an empty text is deleted).
    void editGames(const QString& text)
    {
        showViewTab(rtbGames);
        click(rtbGames);
        selectAll(rtbGames);
        if (text.isEmpty())
            QTest::keyClick(rtbGames, Qt::Key_Delete);
        else
            paste(rtbGames, text);
        QCOMPARE(rtbGames->toPlainText(), text);
    }

    // Types the accessories editor's whole text, key by key.
    void typeAccessories(const QString& text)
    {
        showViewTab(txtAccessories);
        click(txtAccessories);
        selectAll(txtAccessories);
        QTest::keyClick(txtAccessories, Qt::Key_Delete);
        type(txtAccessories, text);
        QCOMPARE(txtAccessories->toPlainText(), text);
    }

    // Stores the entries as the page's list, the way a user does: pasted into the view and
    // saved.
    void storeEntries(const QStringList& entries)
    {
        editGames(entries.join(u'\n'));
        click(cmdSaveChanges);
        QCOMPARE(page->collection().count(), entries.size());
    }

    void expectOneWarningNaming(const QString& path, const QString& reason)
    {
        QCOMPARE(messages.size(), 1);
        const MessageRequest& shown = messages.first().request;
        QVERIFY2(shown.text.contains(QDir::toNativeSeparators(path)), qPrintable(shown.text));
        QVERIFY2(shown.text.contains(reason, Qt::CaseInsensitive), qPrintable(shown.text));
        QCOMPARE(shown.icon, QMessageBox::Warning);
        QCOMPARE(shown.title, QStringLiteral("Kestrova"));
    }

private Q_SLOTS:
    void cleanupTestCase()
    {
        testsupport::testDesktop().setSaveFileHandler({});
        testsupport::testDesktop().setPrintDialogHandler({});
    }

    // What the save dialog is asked on each page; Cancel writes nothing and says nothing.
    void saveDialogRequestAndCancel_data() { testsupport::addConsoleRows(); }

    void saveDialogRequestAndCancel()
    {
        QFETCH(ConsoleId, id);
        openPage(id);
        if (QTest::currentTestFailed())
            return;
        typeAccessories(QStringLiteral("unsaved pad"));
        const QMap<QString, QByteArray> folder = folderState();

        click(cmdSave);

        QCOMPARE(saveRequests.size(), 1);
        const SaveFileRequest asked = saveRequests.first();
        QCOMPARE(asked.title, QStringLiteral("Save - Browse To Phone Dir."));
        QCOMPARE(asked.proposedName, textsOf(id).fileName);
        QCOMPARE(asked.filters, SaveFilters);
        QCOMPARE(QDir(asked.folder).canonicalPath(), QDir::home().canonicalPath());
        QVERIFY(messages.isEmpty());
        QCOMPARE(folderState(), folder);
        QCOMPARE(elsewhereEntries(), QStringList());

        // Asked afresh each time.
        click(cmdSave);
        QCOMPARE(saveRequests.size(), 2);
        QCOMPARE(saveRequests.last().proposedName, textsOf(id).fileName);
        QCOMPARE(saveRequests.last().folder, asked.folder);
    }

    // The exported file, byte for byte, for what the view and the editor show, saved or not.
    void exportedBytes_data()
    {
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<QString>("games");       // the view's text after an edit; null: as loaded
        QTest::addColumn<QString>("accessories"); // typed into the editor
        QTest::addColumn<QStringList>("lines");   // the file's lines, each ending in CR LF
        QTest::addColumn<bool>("utf8");

        for (ConsoleId id : AllConsoles) {
            const Texts t = textsOf(id);
            const QByteArray key = consoleKey(id).toLatin1();
            QTest::addRow("%s: as loaded, empty editor", key.constData())
                << id << QString() << QString()
                << QStringList{t.exportGames} + FixtureFileOrder +
                       QStringList{"", "", t.accessories, ""}
                << false;
            QTest::addRow("%s: both emptied", key.constData())
                << id << QStringLiteral("") << QString()
                << QStringList{t.exportGames, "", "", t.accessories, ""} << false;
        }
        QTest::newRow("Xbox360: unsaved edits in both, final line break")
            << ConsoleId::Xbox360 << "b game\nA game | Disc Only\n"
            << "pad\nwheel"
            << QStringList{"XBOX360 Games Collection",
                           "b game",
                           "A game | Disc Only",
                           "",
                           "",
                           "XBOX360 Systems and Accessories",
                           "pad",
                           "wheel"}
            << false;
        QTest::newRow("XboxOne: games without final line break, editor with one")
            << ConsoleId::XboxOne << "c game\nB game"
            << "pad\n"
            << QStringList{"XBOX ONE Games Collection",        "c game", "B game", "",
                           "XBOX ONE Systems and Accessories", "pad",    ""}
            << false;
        QTest::newRow("Xbox: empty lines inside both")
            << ConsoleId::Xbox << "\n\u2022 Fable\n\nz\n"
            << "\npad\n\n"
            << QStringList{"XBOX Games Collection",        "", "\u2022 Fable", "", "z", "", "",
                           "XBOX Systems and Accessories", "", "pad",          "", ""}
            << false;
        QTest::newRow("Xbox: a note outside Windows-1252 in the view")
            << ConsoleId::Xbox << QStringLiteral("\u2022 Fable | \u03A9mega edition\n") << QString()
            << QStringList{"XBOX Games Collection",
                           QStringLiteral("\u2022 Fable | \u03A9mega edition"),
                           "",
                           "",
                           "XBOX Systems and Accessories",
                           ""}
            << true;
        QTest::newRow("XboxOne: the editor outside Windows-1252")
            << ConsoleId::XboxOne << QString() << QStringLiteral("\u65E5\u672C pad")
            << QStringList{"XBOX ONE Games Collection"} + FixtureFileOrder +
                   QStringList{"", "", "XBOX ONE Systems and Accessories",
                               QStringLiteral("\u65E5\u672C pad")}
            << true;
        QTest::newRow("Xbox360: Windows-1252 text stays one byte a character")
            << ConsoleId::Xbox360 << QStringLiteral("\u00E9t\u00E9 \u20AC5\n")
            << QStringLiteral("caf\u00E9")
            << QStringList{"XBOX360 Games Collection",
                           QStringLiteral("\u00E9t\u00E9 \u20AC5"),
                           "",
                           "",
                           "XBOX360 Systems and Accessories",
                           QStringLiteral("caf\u00E9")}
            << false;
    }

    void exportedBytes()
    {
        QFETCH(ConsoleId, id);
        QFETCH(QString, games);
        QFETCH(QString, accessories);
        QFETCH(QStringList, lines);
        QFETCH(bool, utf8);

        openPage(id);
        if (QTest::currentTestFailed())
            return;
        if (!games.isNull())
            editGames(games);
        if (!accessories.isEmpty())
            typeAccessories(accessories);
        const QMap<QString, QByteArray> folder = folderState();
        const QString view = rtbGames->toPlainText();
        const QString path = chosen(textsOf(id).fileName);
        answerSave(path);

        click(cmdSave);

        QByteArray expected;
        if (utf8) {
            expected = utf8WithBom(lines);
        } else {
            // Windows-1252 for the few characters above Latin-1 that the rows use.
            for (const QString& line : lines) {
                for (QChar c : line)
                    expected += c == QChar(0x2022)   ? '\x95'
                                : c == QChar(0x20AC) ? '\x80'
                                                     : char(c.unicode());
                expected += "\r\n";
            }
        }
        QCOMPARE(readBytes(path), expected);
        QCOMPARE(elsewhereEntries(), QStringList{textsOf(id).fileName});
        QVERIFY(messages.isEmpty());
        // The page's own files and what the user sees stay as they were.
        QCOMPARE(folderState(), folder);
        QCOMPARE(rtbGames->toPlainText(), view);
        QCOMPARE(txtAccessories->toPlainText(), accessories);
    }

    // The file is written where and as the user named it, replacing any file there whole.
    void chosenFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("existing"); // null: no file there yet

        QTest::newRow("a new file") << "XBOX.txt" << QByteArray();
        QTest::newRow("over a longer file") << "XBOX.txt" << QByteArray(20000, 'x');
        QTest::newRow("over a shorter file") << "XBOX.txt" << QByteArray("old\r\n");
        QTest::newRow("a name without extension") << "my games" << QByteArray();
        QTest::newRow("another extension") << "games.csv" << QByteArray();
        QTest::newRow("a name without extension over a file")
            << "my games" << QByteArray(50000, 'y');
    }

    void chosenFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, existing);

        openPage(ConsoleId::Xbox);
        if (QTest::currentTestFailed())
            return;
        const QString path = chosen(name);
        if (!existing.isNull())
            QVERIFY(testsupport::writeBytes(path, existing));
        answerSave(path);

        click(cmdSave);

        QCOMPARE(readBytes(path), ansi(QStringList{"XBOX Games Collection"} + FixtureFileOrder +
                                       QStringList{"", "", "XBOX Systems and Accessories", ""}));
        QCOMPARE(elsewhereEntries(), QStringList{name});
        QVERIFY(messages.isEmpty());
    }

    // A place that refuses the file: one message naming it and why; nothing else changes.
    void failedExport_data()
    {
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<ExportBreak>("how");
        QTest::addColumn<QString>("reason");
        for (ConsoleId id : AllConsoles) {
            const QByteArray key = consoleKey(id).toLatin1();
            QTest::addRow("%s: a folder chosen", key.constData())
                << id << ExportBreak::FolderChosen << "folder";
            QTest::addRow("%s: missing folder", key.constData())
                << id << ExportBreak::MissingFolder << "does not exist";
            QTest::addRow("%s: file-size limit over an old file", key.constData())
                << id << ExportBreak::FileSizeLimitOverOldFile << "too large";
            QTest::addRow("%s: file-size limit, new file", key.constData())
                << id << ExportBreak::FileSizeLimitNewFile << "too large";
        }
    }

    void failedExport()
    {
        QFETCH(ConsoleId, id);
        QFETCH(ExportBreak, how);
        QFETCH(QString, reason);

        openPage(id);
        if (QTest::currentTestFailed())
            return;
        typeAccessories(QStringLiteral("pad\nwheel"));
        const QByteArray old("an older export\r\n");
        QString path = chosen(textsOf(id).fileName);
        switch (how) {
        case ExportBreak::FolderChosen:
            QVERIFY(QDir().mkpath(path));
            QVERIFY(testsupport::writeBytes(path + "/inside.txt", old));
            break;
        case ExportBreak::MissingFolder:
            path = chosen(QStringLiteral("gone/") + textsOf(id).fileName);
            break;
        case ExportBreak::FileSizeLimitOverOldFile:
            QVERIFY(testsupport::writeBytes(path, old));
            break;
        case ExportBreak::FileSizeLimitNewFile:
            break;
        }
        const QStringList before = elsewhereEntries();
        const QMap<QString, QByteArray> folder = folderState();
        const QString view = rtbGames->toPlainText();
        answerSave(path);

        if (how == ExportBreak::FileSizeLimitOverOldFile ||
            how == ExportBreak::FileSizeLimitNewFile) {
            const FileSizeLimit limit(rlim_t(old.size()));
            QVERIFY(limit.ok());
            click(cmdSave);
        } else {
            click(cmdSave);
        }

        expectOneWarningNaming(path, reason);
        QCOMPARE(elsewhereEntries(), before);
        switch (how) {
        case ExportBreak::FolderChosen:
            QVERIFY(QFileInfo(path).isDir());
            QCOMPARE(readBytes(path + "/inside.txt"), old);
            break;
        case ExportBreak::MissingFolder:
            QVERIFY(!QFileInfo::exists(QFileInfo(path).path()));
            break;
        case ExportBreak::FileSizeLimitOverOldFile:
            QCOMPARE(readBytes(path), old);
            break;
        case ExportBreak::FileSizeLimitNewFile:
            QVERIFY(!QFileInfo::exists(path));
            break;
        }
        QCOMPARE(folderState(), folder);
        QCOMPARE(rtbGames->toPlainText(), view);
        QCOMPARE(txtAccessories->toPlainText(), QStringLiteral("pad\nwheel"));

        // The window goes on: the next export to a good place works.
        messages.clear();
        answerSave(chosen(QStringLiteral("next.txt")));
        click(cmdSave);
        QVERIFY(messages.isEmpty());
        QVERIFY(readBytes(chosen(QStringLiteral("next.txt"))).endsWith("pad\r\nwheel\r\n"));
    }

    // The real save dialog, as the page sets it up, cancelled by the user.
    void realSaveDialog()
    {
        openPage(ConsoleId::Xbox360);
        if (QTest::currentTestFailed())
            return;
        struct Seen
        {
            QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
            QFileDialog::FileMode fileMode = QFileDialog::ExistingFile;
            QString title, selectedFilter, directory, defaultSuffix;
            QStringList filters, selectedFiles;
            bool confirmsOverwrite = false;
        } seen;
        const bool found = saveThroughRealDialog([&seen](QFileDialog* dialog) {
            seen.title = dialog->windowTitle();
            seen.acceptMode = dialog->acceptMode();
            seen.fileMode = dialog->fileMode();
            seen.filters = dialog->nameFilters();
            seen.selectedFilter = dialog->selectedNameFilter();
            seen.directory = dialog->directory().canonicalPath();
            seen.defaultSuffix = dialog->defaultSuffix();
            seen.selectedFiles = dialog->selectedFiles();
            seen.confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            dialog->reject();
            return true;
        });

        QVERIFY(found);
        QCOMPARE(seen.title, QStringLiteral("Save - Browse To Phone Dir."));
        QCOMPARE(seen.acceptMode, QFileDialog::AcceptSave);
        QCOMPARE(seen.fileMode, QFileDialog::AnyFile);
        QCOMPARE(seen.filters, SaveFilters);
        QCOMPARE(seen.selectedFilter, QStringLiteral("Text Files(*.txt)"));
        QCOMPARE(seen.directory, QDir::home().canonicalPath());
        QCOMPARE(seen.defaultSuffix, QString());
        QVERIFY(seen.confirmsOverwrite);
        QCOMPARE(seen.selectedFiles.size(), 1);
        QCOMPARE(QFileInfo(seen.selectedFiles.first()).fileName(), QStringLiteral("XBOX360.txt"));
        QVERIFY(messages.isEmpty());
    }

    // With the CSV filter picked, the file is the games view as a table, read back with
    // Python's csv module: one record per line of the view, the accessories left out.
    void csvExport_data()
    {
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("games"); // the view's text after an edit; null: as loaded
        QTest::addColumn<QList<QStringList>>("records"); // after the header

        for (ConsoleId id : AllConsoles) {
            const QString caption = ProfileOf(id).pageCaption;
            QTest::addRow("%s: as loaded", qPrintable(consoleKey(id)))
                << id << QStringLiteral("games.csv") << QString()
                << QList<QStringList>{{caption, "Halo 2", "November 9, 2004", "", "* Complete *"},
                                      {caption, "zeta custom game | Disc Only", "", "", ""},
                                      {caption, "Fable", "September 14, 2004", "", ""}};
        }
        QTest::newRow("Xbox360: unsaved edits in every shape")
            << ConsoleId::Xbox360 << QStringLiteral("XBOX360.csv")
            << QStringLiteral("\u2022 Gears of War | November 7, 2006\n"
                              "\n"
                              "\u2022 Halo 3 | September 25, 2007 | \"Legendary\", boxed, "
                              "2 discs | * Sealed *\n"
                              "\u2022 Fable II | October 21, 2008 | my copy\n"
                              "\u2022 Viva Pi\u00F1ata | November 9, 2006 | Disc & Case\n"
                              "\u2022 11eyes CrossOver - (Not released | import, JP\n"
                              "wanted: \"Rez HD\", cheap\n")
            << QList<QStringList>{
                   {"XBOX 360", "Gears of War", "November 7, 2006", "", ""},
                   {"XBOX 360", "Halo 3", "September 25, 2007", "\"Legendary\", boxed, 2 discs",
                    "* Sealed *"},
                   {"XBOX 360", "Fable II", "October 21, 2008", "my copy", ""},
                   {"XBOX 360", QStringLiteral("Viva Pi\u00F1ata"), "November 9, 2006", "",
                    "Disc & Case"},
                   {"XBOX 360", "11eyes CrossOver - (Not released", "", "import, JP", ""},
                   {"XBOX 360", "wanted: \"Rez HD\", cheap", "", "", ""}};
        QTest::newRow("XboxOne: launch title with its TAB, other scripts, no extension")
            << ConsoleId::XboxOne << QStringLiteral("my games")
            << QStringLiteral("\u2022 Battlefield 4 | November 19, 2013 - LAUNCH TITLE\t | "
                              "\u65E5\u672C \u20AC5 | Disc Only\n"
                              "\u2022 Forza Motorsport 5 | November 22, 2013 - LAUNCH TITLE\t")
            << QList<QStringList>{
                   {"XBOX ONE", "Battlefield 4", "November 19, 2013 - LAUNCH TITLE",
                    QStringLiteral("\u65E5\u672C \u20AC5"), "Disc Only"},
                   {"XBOX ONE", "Forza Motorsport 5", "November 22, 2013 - LAUNCH TITLE", "", ""}};
        QTest::newRow("Xbox: empty view")
            << ConsoleId::Xbox << QStringLiteral("XBOX.csv") << "" << QList<QStringList>{};
    }

    void csvExport()
    {
        QFETCH(ConsoleId, id);
        QFETCH(QString, name);
        QFETCH(QString, games);
        QFETCH(QList<QStringList>, records);
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("python3 is not installed, so the CSV file cannot be read back with Python's "
                  "csv module (tools/setup.sh installs it)");

        openPage(id);
        if (QTest::currentTestFailed())
            return;
        if (!games.isNull())
            editGames(games);
        typeAccessories(QStringLiteral("unsaved pad, wheel"));
        const QMap<QString, QByteArray> folder = folderState();
        const QString view = rtbGames->toPlainText();
        const QString path = chosen(name);
        answerSave(path, CsvFilter);

        click(cmdSave);

        QCOMPARE(saveRequests.size(), 1);
        QVERIFY(messages.isEmpty());
        QCOMPARE(elsewhereEntries(), QStringList{name});
        const QByteArray bytes = readBytes(path);
        // UTF-8 without a byte-order mark, every record ended by CR LF.
        QVERIFY2(bytes.startsWith("Console,Title,Release Date,Note,Condition\r\n"),
                 bytes.constData());
        QVERIFY(bytes.endsWith("\r\n"));
        QCOMPARE(bytes.count("\r\n"), qsizetype(records.size() + 1));
        QVERIFY(!bytes.contains("pad"));
        QCOMPARE(csvRecords(python, path), QList<QStringList>{CsvHeader} + records);
        // The page's own files and what the user sees stay as they were.
        QCOMPARE(folderState(), folder);
        QCOMPARE(rtbGames->toPlainText(), view);
        QCOMPARE(txtAccessories->toPlainText(), QStringLiteral("unsaved pad, wheel"));
    }

    // A name in a folder that does not exist is refused inside the real dialog, which stays
    // open; nothing is written anywhere.
    void realSaveDialogRefusesAMissingFolder()
    {
        openPage(ConsoleId::Xbox);
        if (QTest::currentTestFailed())
            return;
        const QString path = chosen(QStringLiteral("no such folder/games.txt"));
        bool acceptTried = false;
        bool openAfterAccept = false;
        const bool found = saveThroughRealDialog([&](QFileDialog* dialog) {
            if (!acceptTried) {
                if (dialog->selectedFiles() != QStringList{path}) {
                    dialog->selectFile(path);
                    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                        name->setText(path);
                    return false;
                }
                acceptTried = true;
                QMetaObject::invokeMethod(dialog, "accept");
                return false;
            }
            openAfterAccept = dialog->isVisible();
            dialog->reject();
            return true;
        });

        QVERIFY(found);
        QVERIFY(acceptTried);
        QVERIFY(openAfterAccept);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().request.icon, QMessageBox::Warning);
        QCOMPARE(messages.first().request.text,
                 QStringLiteral("The folder \"%1\" does not exist. Choose a folder that exists.")
                     .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
        QCOMPARE(elsewhereEntries(), QStringList());
    }

    // The next export starts in the folder the last one went to, on any page; a folder that
    // is gone since gives the home folder again.
    void nextExportStartsWhereTheLastWent()
    {
        openPage(ConsoleId::Xbox);
        if (QTest::currentTestFailed())
            return;
        answerSave(chosen(QStringLiteral("first.txt")));
        click(cmdSave);
        QVERIFY(messages.isEmpty());
        QVERIFY(QFileInfo::exists(chosen(QStringLiteral("first.txt"))));
        QCOMPARE(QDir(saveRequests.first().folder).canonicalPath(), QDir::home().canonicalPath());

        window->findChild<QTabWidget*>(QStringLiteral("SSTab1"))
            ->setCurrentIndex(ProfileOf(ConsoleId::XboxOne).pageTabIndex);
        auto* otherSave = window->findChild<ConsolePage*>(u"page_" + consoleKey(ConsoleId::XboxOne))
                              ->findChild<QPushButton*>(QStringLiteral("cmdSave"));
        QVERIFY(otherSave);
        answerSave(QString());
        click(otherSave);
        QCOMPARE(saveRequests.size(), 2);
        QCOMPARE(QDir(saveRequests.last().folder).canonicalPath(),
                 QDir(elsewhere->path()).canonicalPath());

        elsewhere.reset();
        click(otherSave);
        QCOMPARE(saveRequests.size(), 3);
        QCOMPARE(QDir(saveRequests.last().folder).canonicalPath(), QDir::home().canonicalPath());
    }

    // The real dialog hands back the filter the user picked: CSV gives the table.
    void realSaveDialogCsv()
    {
        openPage(ConsoleId::Xbox);
        if (QTest::currentTestFailed())
            return;
        const QString path = chosen(QStringLiteral("picked.csv"));
        QString proposedForCsv;
        bool filterPicked = false;
        const bool found = saveThroughRealDialog([&](QFileDialog* dialog) {
            if (!filterPicked) {
                filterPicked = true;
                dialog->selectNameFilter(CsvFilter);
                proposedForCsv = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            }
            // The dialog goes on reading its folder, and while its name field has the focus
            // selectFile leaves the name alone: the name is typed, as a user would, and the
            // dialog accepted once it holds the path, as its Save button would accept it.
            if (dialog->selectedFiles() != QStringList{path}) {
                dialog->selectFile(path);
                if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    name->setText(QFileInfo(path).fileName());
                return false;
            }
            QMetaObject::invokeMethod(dialog, "accept");
            return true;
        });

        QVERIFY(found);
        // Picking the filter turns the proposed name's extension to .csv.
        QCOMPARE(proposedForCsv, QStringLiteral("XBOX.csv"));
        QVERIFY(messages.isEmpty());
        QCOMPARE(readBytes(path), QByteArray("Console,Title,Release Date,Note,Condition\r\n"
                                             "XBOX,Halo 2,\"November 9, 2004\",,* Complete *\r\n"
                                             "XBOX,zeta custom game | Disc Only,,,\r\n"
                                             "XBOX,Fable,\"September 14, 2004\",,\r\n"));
    }

    // The print-out: heading, the stored list, an empty line, the accessories heading and
    // the editor's text as it stands.
    void printOut_data()
    {
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<QString>("accessories");
        QTest::addColumn<QStringList>("after"); // the lines after the entries
        for (ConsoleId id : AllConsoles) {
            const QByteArray key = consoleKey(id).toLatin1();
            QTest::addRow("%s: two accessories", key.constData())
                << id << "pad\nwheel" << QStringList{"", textsOf(id).accessories, "pad", "wheel"};
        }
        QTest::newRow("Xbox: empty editor")
            << ConsoleId::Xbox << QString() << QStringList{"", "XBOX Systems and Accessories"};
        QTest::newRow("XboxOne: empty lines in the editor")
            << ConsoleId::XboxOne << "\npad\n\nwheel"
            << QStringList{"", "XBOX ONE Systems and Accessories", "", "pad", "", "wheel"};
    }

    void printOut()
    {
        QFETCH(ConsoleId, id);
        QFETCH(QString, accessories);
        QFETCH(QStringList, after);

        openPage(id);
        if (QTest::currentTestFailed())
            return;
        // Unsaved edits: the view's stay off the print-out, the editor's are on it.
        editGames(QStringLiteral("an unsaved game\n"));
        if (!accessories.isEmpty())
            typeAccessories(accessories);
        const QMap<QString, QByteArray> folder = folderState();
        const QString pdf = chosen(QStringLiteral("out.pdf"));
        answerPrint(pdf, true);

        click(cmdPrint);

        QCOMPARE(printDialogs, 1);
        QVERIFY(messages.isEmpty());
        QCOMPARE(pageCount(pdf), 1);
        QCOMPARE(printedLines(pdf), QStringList{textsOf(id).printGames} + FixtureSorted + after);
        QCOMPARE(folderState(), folder);
        QCOMPARE(rtbGames->toPlainText(), QStringLiteral("an unsaved game\n"));
    }

    // The print-out keeps 15 mm of paper round its text on every paper size, and its
    // words are the letters typed, each its own glyph (no ligature for "fl", "ffi", ...),
    // so that a search of the PDF finds them.
    void printOutMarginsAndWords_data()
    {
        QTest::addColumn<int>("paper"); // a QPageSize::PageSizeId
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("font"); // the program's font for the run; empty: its own
        QTest::newRow("A4") << int(QPageSize::A4) << "flea office" << QString();
        QTest::newRow("Letter, DejaVu Sans") << int(QPageSize::Letter) << "fluffy affinity flea"
                                             << "DejaVu Sans";
        QTest::newRow("A5, Liberation Serif") << int(QPageSize::A5) << "waffle flight office"
                                              << "Liberation Serif";
    }

    void printOutMarginsAndWords()
    {
        QFETCH(int, paper);
        QFETCH(QString, words);
        QFETCH(QString, font);
        const QFont programFont = QApplication::font();
        const auto restoreFont = qScopeGuard([&] { QApplication::setFont(programFont); });
        if (!font.isEmpty())
            QApplication::setFont(QFont(font, 10));

        openPage(ConsoleId::Xbox);
        if (QTest::currentTestFailed())
            return;
        QStringList wide;
        for (int i = 0; i < 40; ++i)
            wide << QStringLiteral("wide%1").arg(i);
        typeAccessories(words + u'\n' + wide.join(u' '));
        const QString pdf = chosen(QStringLiteral("margins.pdf"));
        testsupport::testDesktop().setPrintDialogHandler([pdf, paper](QWidget*, QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::PageSizeId(paper)));
            // What a print dialog leaves: the printer's own small margins.
            printer.setPageMargins(QMarginsF(3.5, 3.5, 3.5, 3.5), QPageLayout::Millimeter);
            return true;
        });

        click(cmdPrint);
        QVERIFY(messages.isEmpty());

        const QString text = runTool(QStringLiteral("pdftotext"), {pdf, "-"});
        for (const QString& word : words.split(u' '))
            QVERIFY2(text.contains(word), qPrintable(text.left(400)));

        // Every word box at least 15 mm (42.5 points) inside the paper's edges.
        QXmlStreamReader xml(runTool(QStringLiteral("pdftotext"), {"-bbox", pdf, "-"}));
        constexpr double Margin = 15.0 / 25.4 * 72.0 - 0.5;
        double width = 0, height = 0;
        int boxes = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes a = xml.attributes();
            if (xml.name() == QLatin1String("page")) {
                width = a.value("width").toDouble();
                height = a.value("height").toDouble();
            } else if (xml.name() == QLatin1String("word")) {
                ++boxes;
                const QRectF box(QPointF(a.value("xMin").toDouble(), a.value("yMin").toDouble()),
                                 QPointF(a.value("xMax").toDouble(), a.value("yMax").toDouble()));
                const QString where = xml.readElementText() + QStringLiteral(" at %1,%2 - %3,%4")
                                                                  .arg(box.left())
                                                                  .arg(box.top())
                                                                  .arg(box.right())
                                                                  .arg(box.bottom());
                QVERIFY2(box.left() >= Margin && box.top() >= Margin &&
                             box.right() <= width - Margin && box.bottom() <= height - Margin,
                         qPrintable(where));
            }
        }
        QVERIFY(!xml.hasError());
        QVERIFY(boxes > 40);
    }

    // A long list runs over several pages, in order, every entry once.
    void longListOverSeveralPages()
    {
        openPage(ConsoleId::Xbox360);
        if (QTest::currentTestFailed())
            return;
        QStringList entries;
        for (int i = 0; i < 2000; ++i)
            entries << QStringLiteral("\u2022 Game %1 | Disc Only").arg(i, 4, 10, QChar(u'0'));
        storeEntries(entries);
        typeAccessories(QStringLiteral("pad"));
        const QString pdf = chosen(QStringLiteral("long.pdf"));
        answerPrint(pdf, true);

        click(cmdPrint);

        QVERIFY(messages.isEmpty());
        QVERIFY2(pageCount(pdf) > 1, qPrintable(QString::number(pageCount(pdf))));
        const QStringList printed = printedLines(pdf);
        for (const QString& entry : entries)
            QVERIFY2(printed.count(entry) == 1, qPrintable(entry));
        QStringList expected = QStringList{"XBOX360 Games List"} + entries +
                               QStringList{"", "XBOX360 Systems and Accessories", "pad"};
        // The empty line before the accessories cannot be seen where it is the last line of
        // a page (see printedLines); where the pages break depends on the paper's margins.
        if (printed.size() == expected.size() - 1)
            expected.removeAt(expected.size() - 3);
        QCOMPARE(printed, expected);
    }

    // A line longer than the page is wide wraps; nothing of it is cut off.
    void longLineWraps()
    {
        openPage(ConsoleId::XboxOne);
        if (QTest::currentTestFailed())
            return;
        QStringList words;
        for (int i = 0; i < 60; ++i)
            words << QStringLiteral("word%1").arg(i);
        typeAccessories(words.join(u' '));
        const QString pdf = chosen(QStringLiteral("wide.pdf"));
        answerPrint(pdf, true);

        click(cmdPrint);

        QVERIFY(messages.isEmpty());
        const QStringList printed = printedLines(pdf);
        const qsizetype heading = printed.indexOf("XBOX ONE Systems and Accessories");
        QVERIFY(heading > 0);
        const QStringList wrapped = printed.mid(heading + 1);
        QVERIFY2(wrapped.size() > 1, qPrintable(wrapped.join(u'|')));
        QCOMPARE(wrapped.join(u' ').simplified(), words.join(u' '));
    }

    void cancelledPrintPrintsNothing()
    {
        openPage(ConsoleId::Xbox);
        if (QTest::currentTestFailed())
            return;
        const QString pdf = chosen(QStringLiteral("out.pdf"));
        answerPrint(pdf, false);

        click(cmdPrint);

        QCOMPARE(printDialogs, 1);
        QVERIFY(messages.isEmpty());
        QCOMPARE(elsewhereEntries(), QStringList());
    }

    // A printer that refuses the job: a message, and the window carries on.
    void refusedPrintIsReported()
    {
        openPage(ConsoleId::Xbox360);
        if (QTest::currentTestFailed())
            return;
        const QString pdf = chosen(QStringLiteral("gone/out.pdf"));
        answerPrint(pdf, true);

        click(cmdPrint);

        expectOneWarningNaming(pdf, QStringLiteral("refused"));
        QVERIFY(!QFileInfo::exists(QFileInfo(pdf).path()));
        QVERIFY(window->isVisible());

        messages.clear();
        const QString good = chosen(QStringLiteral("out.pdf"));
        answerPrint(good, true);
        click(cmdPrint);
        QVERIFY(messages.isEmpty());
        QCOMPARE(printedLines(good).first(), QStringLiteral("XBOX360 Games List"));
    }
};

KESTROVA_GUI_TEST_MAIN(TestExportPrint)
#include "tst_exportprint.moc"
