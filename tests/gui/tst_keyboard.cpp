// What a keyboard and a screen-reader user meet: every control a person uses has a name, focus
// shows on the buttons and boxes, the editors that take Tab as text can be left with Escape,
// and Ctrl+S saves the view that has focus as its button does.
#include "app/console/ConsolePage.h"
#include "app/desktop/Links.h"
#include "app/look/ButtonLook.h"
#include "app/shell/MainWindow.h"
#include "core/DataFolder.h"
#include "core/TextFile.h"
#include "tests/gui/GuiTestMain.h"
#include "tests/support/ScriptedDesktop.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>

#include <memory>

using namespace kestrova;

namespace {

// The roles that count as something a person uses. Graphic is included so that images such as the
// legend and the box art also have to carry a name.
const QSet<QAccessible::Role> InputRoles{QAccessible::EditableText, QAccessible::ComboBox,
                                         QAccessible::CheckBox,     QAccessible::PushButton,
                                         QAccessible::Button,       QAccessible::List,
                                         QAccessible::Link,         QAccessible::Graphic};

// A name passes only if it has at least one letter or digit. An empty name or a lone "•" fails,
// while "Note" passes.
bool hasWords(const QString& name)
{
    return std::any_of(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// Hidden by the program itself (not merely on a tab behind another).
bool hiddenOnPurpose(const QWidget* w)
{
    // Tab pages sit inside a QStackedWidget, so a page hidden behind another tab is still walked.
    // Any other hidden widget is skipped together with its whole subtree. A null widget (an
    // interface with no widget object) is not hidden on purpose, so its children are still walked.
    return w && w->isHidden() && !qobject_cast<const QStackedWidget*>(w->parentWidget());
}

// Every input in the tree below, with what a screen reader would call it.
void collectInputs(QAccessibleInterface* iface, QList<QPair<QString, QString>>& inputs)
{
    // child(i) can hand back null, so the recursion stops quietly there.
    if (!iface)
        return;
    // Some interfaces stand for items rather than widgets; w is then null, and the recorded place
    // is left empty.
    auto* w = qobject_cast<QWidget*>(iface->object());
    if (hiddenOnPurpose(w))
        return;
    const QAccessible::Role role = iface->role();
    // The place is built by walking upward and prepending every ancestor whose name starts with
    // "page_" or "tab". For example, "txtNotes" inside "tabEdit" inside "page_X" becomes
    // "page_X/tabEdit/txtNotes".
    if (InputRoles.contains(role)) {
        QString where = w ? w->objectName() : QString();
        for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
            if (p->objectName().startsWith(u"page_") || p->objectName().startsWith(u"tab"))
                where = p->objectName() + u'/' + where;
        inputs.append({where, iface->text(QAccessible::Name)});
    }
    // A list's rows are its items, each named by its own text.
    if (role == QAccessible::List || role == QAccessible::ComboBox)
        return;
    for (int i = 0; i < iface->childCount(); ++i)
        collectInputs(iface->child(i), inputs);
}

// Wraps the Qt lookup so the tests read shorter. The interface it returns is shared by Qt and not
// owned by the caller.
QAccessibleInterface* accessibleOf(QWidget* w)
{
    return QAccessible::queryAccessibleInterface(w);
}

// QRect right() and bottom() are inclusive, so the loops use <=. It returns at the first pixel
// whose grey level is below 64.
bool hasDarkPixels(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 64)
                return true;
    return false;
}

} // namespace

// A single MainWindow and a single data folder are shared by every test in this class. Tests that
// type into the editors therefore remove what they typed, so later tests see the same text.
class TestKeyboard : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;

    // The tab widget whose pages are the console pages; tests switch consoles by setting its
    // current widget.
    QTabWidget* mainTabs() const { return m_window->findChild<QTabWidget*>("SSTab1"); }

    // Looks up a child of one console page by object name. It yields null when the name or type
    // does not match, so callers check it before use.
    template <class W> W* onPage(ConsoleId id, const char* name) const
    {
        return m_window->page(id)->findChild<W*>(QString::fromLatin1(name));
    }

    // The console's page in front, the view's tab given in front, the window active.
    void showView(ConsoleId id, int viewTab)
    {
        // The steps run in this order: choose the console page, then the view tab, then activate
        // the window and wait until it is active, so that later key clicks reach the focused
        // editor.
        mainTabs()->setCurrentWidget(m_window->page(id));
        onPage<QTabWidget>(id, "tabView")->setCurrentIndex(viewTab);
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The data folder is emptied and created again, so the window loads from a known empty
        // state. It must report no load problems.
        QDir(DataFolder()).removeRecursively();
        QVERIFY(QDir().mkpath(DataFolder()));
        m_window = std::make_unique<MainWindow>(testsupport::testDesktop(), DataFolder());
        m_window->load();
        QVERIFY(m_window->loadProblems().isEmpty());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // The window is destroyed here, while the application object still exists.
    void cleanupTestCase() { m_window.reset(); }

    // Whatever page is in front, no input is left for the screen reader to call by its
    // type alone ("check box, not checked", "•").
    void noUnnamedInput_data()
    {
        QTest::addColumn<int>("tab");
        // One row for each of the four main tabs, indices 0 to 3.
        for (int tab = 0; tab < 4; ++tab)
            QTest::addRow("tab %d", tab) << tab;
    }

    void noUnnamedInput()
    {
        QFETCH(int, tab);
        mainTabs()->setCurrentIndex(tab);
        // Lets the tab switch take effect before the tree is walked, so the visibility of the
        // pages matches the tab in front.
        QCoreApplication::processEvents();
        QList<QPair<QString, QString>> inputs;
        collectInputs(accessibleOf(m_window.get()), inputs);
        // Guards against a walk that found almost nothing, which would otherwise pass with no
        // unnamed inputs.
        QVERIFY(inputs.size() > 20);
        QStringList unnamed;
        for (const auto& [where, name] : inputs)
            if (!hasWords(name))
                unnamed << where + u" \"" + name + u'"';
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", ")));
    }

    void controlNames_data()
    {
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        // Every console gets the same set of rows. Condition k (0 to 4) is checked on
        // chkCondition(k+1) against that console's own label text.
        for (ConsoleId id : AllConsoles) {
            const ConsoleProfile& p = ProfileOf(id);
            const QByteArray key = consoleKey(id).toLatin1();
            QTest::addRow("%s game picker", key.constData()) << id << "cboPreset"
                                                             << "Game";
            QTest::addRow("%s note", key.constData()) << id << "txtNotes"
                                                      << "Note";
            for (int k = 0; k < 5; ++k)
                QTest::addRow("%s condition %d", key.constData(), k + 1)
                    << id << QStringLiteral("chkCondition%1").arg(k + 1)
                    << p.conditionLabels[std::size_t(k)].text;
            QTest::addRow("%s games view", key.constData()) << id << "rtbGames"
                                                            << "Your Games";
            QTest::addRow("%s total", key.constData()) << id << "txtTotal"
                                                       << "Total";
            QTest::addRow("%s accessories", key.constData()) << id << "txtAccessories"
                                                             << "Systems / Accessories";
            QTest::addRow("%s legend", key.constData()) << id << "imgLegend"
                                                        << "Legend";
            QTest::addRow("%s box art", key.constData()) << id << "picBoxArt"
                                                         << "Box art";
            // The banner's name is made from the page caption, so it differs from console to
            // console.
            QTest::addRow("%s banner", key.constData())
                << id << "imgBanner" << p.pageCaption + QStringLiteral(" banner");
        }
    }

    void controlNames()
    {
        QFETCH(ConsoleId, id);
        QFETCH(QString, control);
        QFETCH(QString, name);
        auto* w = m_window->page(id)->findChild<QWidget*>(control);
        QVERIFY(w);
        QAccessibleInterface* iface = accessibleOf(w);
        QVERIFY(iface);
        // An exact match, so extra words or a missing word in the accessible name fail.
        QCOMPARE(iface->text(QAccessible::Name), name);
    }

    // The picker's name stays "Game" whatever it shows; its value is what it shows.
    void pickerValueAndBoxArtName()
    {
        for (ConsoleId id : AllConsoles) {
            auto* picker = onPage<QComboBox>(id, "cboPreset");
            QVERIFY(picker->count() > 1);
            // Before any pick, the picker's value is a bullet followed by a space.
            QCOMPARE(accessibleOf(picker)->text(QAccessible::Value), QStringLiteral("\u2022 "));
            picker->setCurrentIndex(1);
            // setCurrentIndex does not emit activated, so it is emitted by hand, letting the page
            // react as it would to a user's pick.
            Q_EMIT picker->activated(1);
            // Trimmed, because the box art name must contain the game's name without the padding
            // that the item text may carry.
            const QString game = picker->itemText(1).trimmed();
            QCOMPARE(accessibleOf(picker)->text(QAccessible::Name), QStringLiteral("Game"));
            QCOMPARE(accessibleOf(picker)->text(QAccessible::Value), picker->itemText(1));
            QAccessibleInterface* boxArt = accessibleOf(onPage<QLabel>(id, "picBoxArt"));
            QVERIFY2(boxArt->text(QAccessible::Name).contains(game),
                     qPrintable(boxArt->text(QAccessible::Name)));
            // The box art description must equal the trimmed game name exactly, while its name
            // only has to contain it.
            QCOMPARE(boxArt->text(QAccessible::Description), game);
        }
    }

    void legendDescription()
    {
        for (ConsoleId id : AllConsoles) {
            const QString description =
                accessibleOf(onPage<QLabel>(id, "imgLegend"))->text(QAccessible::Description);
            // The legend's description must mention every condition label of that console.
            for (const ConditionLabel& label : ProfileOf(id).conditionLabels)
                QVERIFY2(description.contains(label.text), qPrintable(description));
        }
    }

    void linksAreLinks_data()
    {
        QTest::addColumn<QString>("label");
        // Five link labels, and each row is checked on every console.
        for (const char* name :
             {"lblPriceGuide", "lblForumLink", "lblHomeLink", "lblDownloadOther", "lblReviewLink"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void linksAreLinks()
    {
        QFETCH(QString, label);
        for (ConsoleId id : AllConsoles) {
            auto* w = m_window->page(id)->findChild<QLabel*>(label);
            QVERIFY(w);
            QAccessibleInterface* iface = accessibleOf(w);
            QCOMPARE(iface->role(), QAccessible::Link);
            // The accessible name is the visible text, trimmed. The value is the address that
            // linkAddress gives for this label and console.
            QCOMPARE(iface->text(QAccessible::Name), w->text().trimmed());
            QCOMPARE(iface->text(QAccessible::Value), linkAddress(label, id).toString());
        }
    }

    // The links look and behave like links: their text in the link colour, underlined
    // while the mouse is over them, a pointing hand, reached with Tab and framed while
    // they have focus, opened with Enter.
    void linksLookLikeLinks_data() { linksAreLinks_data(); }

    void linksLookLikeLinks()
    {
        QFETCH(QString, label);
        // Checked on one console only. The links sit on tab 1 of tabEdit, which is set back to tab
        // 0 at the end.
        const ConsoleId id = ConsoleId::Xbox360;
        mainTabs()->setCurrentWidget(m_window->page(id));
        auto* edit = onPage<QTabWidget>(id, "tabEdit");
        edit->setCurrentIndex(1);
        auto* link = m_window->page(id)->findChild<QLabel*>(label);
        QVERIFY(link);
        // QTRY, because the label becomes visible only once the tab switch has been processed.
        QTRY_VERIFY(link->isVisible());

        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(link->focusPolicy() & Qt::TabFocus);
        // Pixels of the link's blue, and grey to black ones (the dotted frame is smoothed).
        const auto count = [](const QImage& image, bool blue) {
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    n += blue ? c.blue() > 150 && c.red() < 100 && c.green() < 100
                              : c.red() < 160 && c.green() < 160 && c.blue() < 160;
                }
            return n;
        };
        const QImage plain = link->grab().toImage();
        QVERIFY2(count(plain, true) > 10, "the text is not in the link colour");

        QVERIFY(!link->font().underline());
        // The events are sent directly and handled at once, so the underline can be checked
        // straight after each event without waiting.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(link, &enter);
        QVERIFY(link->font().underline());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(link, &leave);
        QVERIFY(!link->font().underline());

        link->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(link->hasFocus());
        const QImage focused = link->grab().toImage();

        // Focus has to add more than 10 grey-to-dark pixels compared with the unfocused image.
        QVERIFY2(count(focused, false) > count(plain, false) + 10, "no focus frame");

        int opened = 0;
        // The desktop's opener is replaced so that Return counts calls instead of opening an
        // address. Passing {} afterwards clears it for later tests.
        testsupport::testDesktop().setAddressOpener([&opened](const QUrl&) {
            ++opened;
            return true;
        });
        QTest::keyClick(link, Qt::Key_Return);
        QCOMPARE(opened, 1);
        testsupport::testDesktop().setAddressOpener({});
        edit->setCurrentIndex(0);
    }

    // Tab stays text in the editors; Escape goes on to the view's own button, without
    // switching a tab.
    void escapeLeavesEditor_data()
    {
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<int>("viewTab");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("button");
        for (ConsoleId id : AllConsoles) {
            const QByteArray key = consoleKey(id).toLatin1();
            QTest::addRow("%s games", key.constData()) << id << 0 << "rtbGames"
                                                       << "cmdSaveChanges";
            QTest::addRow("%s accessories", key.constData()) << id << 1 << "txtAccessories"
                                                             << "cmdSaveAccessories";
        }
    }

    void escapeLeavesEditor()
    {
        QFETCH(ConsoleId, id);
        QFETCH(int, viewTab);
        QFETCH(QString, editor);
        QFETCH(QString, button);
        showView(id, viewTab);
        auto* edit = m_window->page(id)->findChild<QWidget*>(editor);
        auto* save = m_window->page(id)->findChild<QPushButton*>(button);
        edit->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(edit->hasFocus());
        // The editor keeps focus after Tab and gains a tab character, which one Backspace removes
        // at the end.
        QTest::keyClick(edit, Qt::Key_Tab);
        QVERIFY(edit->hasFocus());
        const QString text = qobject_cast<QTextEdit*>(edit)
                                 ? qobject_cast<QTextEdit*>(edit)->toPlainText()
                                 : qobject_cast<QPlainTextEdit*>(edit)->toPlainText();
        QVERIFY(text.contains(u'\t'));
        QTest::keyClick(edit, Qt::Key_Escape);
        // QTRY, because the focus move can land only after event processing. The page and the view
        // tab must both be unchanged.
        QTRY_VERIFY(save->hasFocus());
        QCOMPARE(mainTabs()->currentWidget(), m_window->page(id));
        QCOMPARE(onPage<QTabWidget>(id, "tabView")->currentIndex(), viewTab);
        // Undo what the test typed, for the tests after.
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Backspace);
    }

    // Alt+7 types a bullet in the editors, from the main row and from the number pad (where
    // the key is Home without Num Lock); the editor's undo takes it back.
    void alt7TypesBullet_data()
    {
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<int>("viewTab");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // With Num Lock off, the key-pad 7 arrives as Home with the key-pad modifier, so Home is
        // tried as well.
        const struct
        {
            const char* name;
            int key;
            int modifiers;
        } keys[] = {
            {"main row", Qt::Key_7, Qt::AltModifier},
            {"number pad", Qt::Key_7, Qt::AltModifier | Qt::KeypadModifier},
            {"number pad, no Num Lock", Qt::Key_Home, Qt::AltModifier | Qt::KeypadModifier}};
        // Only two consoles are covered, each with its games view and its accessories editor.
        for (ConsoleId id : {ConsoleId::Xbox, ConsoleId::XboxOne}) {
            const QByteArray console = consoleKey(id).toLatin1();
            for (const auto& k : keys) {
                QTest::addRow("%s games, %s", console.constData(), k.name)
                    << id << 0 << "rtbGames" << k.key << k.modifiers;
                QTest::addRow("%s accessories, %s", console.constData(), k.name)
                    << id << 1 << "txtAccessories" << k.key << k.modifiers;
            }
        }
    }

    void alt7TypesBullet()
    {
        QFETCH(ConsoleId, id);
        QFETCH(int, viewTab);
        QFETCH(QString, editor);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        showView(id, viewTab);
        auto* edit = m_window->page(id)->findChild<QWidget*>(editor);
        QVERIFY(edit);
        const auto text = [edit] {
            return qobject_cast<QTextEdit*>(edit)
                       ? qobject_cast<QTextEdit*>(edit)->toPlainText()
                       : qobject_cast<QPlainTextEdit*>(edit)->toPlainText();
        };
        edit->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(edit->hasFocus());
        const QString before = text();
        QTest::keyClicks(edit, QStringLiteral("a"));
        QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTest::keyClicks(edit, QStringLiteral("b"));
        QVERIFY2(text().contains(QStringLiteral("a\u2022b")), qPrintable(text()));
        // No stray "7" may be typed along with the bullet.
        QVERIFY(!text().contains(u'7'));
        // Undo what the test typed, for the tests after.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(edit, Qt::Key_Backspace);
        // Three Backspaces remove "b", the bullet and "a", one character each, which works only
        // because the bullet is a single character.
        QCOMPARE(text(), before);
    }

    // Ctrl+S in a view saves that view, with its button's caption and colour, and only it.
    void ctrlSSavesView_data() { escapeLeavesEditor_data(); }

    void ctrlSSavesView()
    {
        QFETCH(ConsoleId, id);
        QFETCH(int, viewTab);
        QFETCH(QString, editor);
        QFETCH(QString, button);
        showView(id, viewTab);
        const ConsoleProfile& p = ProfileOf(id);
        // The file this view saves to, inside the shared data folder.
        const QString file = DataFolder() + (viewTab == 0 ? p.listFile : p.accessoriesFile);
        // Reads every console's list file and accessories file in turn, so a missing file compares
        // as empty. The index 2*id, plus 1 for accessories, drops this view's own file; for
        // example, id 2 in the accessories view drops index 5. That index holds only if
        // AllConsoles lists consoles in ConsoleId order starting from zero.
        const auto otherFiles = [&] {
            QList<QByteArray> bytes;
            for (ConsoleId other : AllConsoles) {
                QFile f(DataFolder() + ProfileOf(other).listFile);
                QFile g(DataFolder() + ProfileOf(other).accessoriesFile);
                bytes << (f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray())
                      << (g.open(QIODevice::ReadOnly) ? g.readAll() : QByteArray());
            }
            const qsizetype mine = 2 * qsizetype(id) + (viewTab == 0 ? 0 : 1);
            bytes.removeAt(mine);
            return bytes;
        };
        // Taken before any typing, so that any change to another file shows up.
        const QList<QByteArray> othersBefore = otherFiles();
        auto* edit = m_window->page(id)->findChild<QWidget*>(editor);
        auto* save = m_window->page(id)->findChild<QPushButton*>(button);
        edit->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(edit->hasFocus());
        // Ctrl+End puts the cursor at the end of the text, so the words are added after the last
        // line.
        QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(edit, QStringLiteral("Zzyzx Keyboard Test"));
        QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
        // Ctrl+S has to leave the same caption and green face that the button's own save gives.
        QCOMPARE(save->text(), QStringLiteral("Saved!!"));
        QCOMPARE(buttonBackground(save), std::optional<Rgb>(FeedbackGreen));
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().contains("Zzyzx Keyboard Test"));
        // The other views and consoles were left alone.
        QCOMPARE(otherFiles(), othersBefore);
        m_window->page(id)->restButtons();
    }

    // Keyboard focus draws a dark dotted frame inside the edge, and the face keeps its colour.
    void focusShows_data()
    {
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<QString>("control");
        for (ConsoleId id : AllConsoles) {
            const QByteArray key = consoleKey(id).toLatin1();
            // Three buttons and one check box on each console.
            for (const char* name : {"cmdAdd", "cmdPrint", "cmdSave", "chkCondition1"})
                QTest::addRow("%s %s", key.constData(), name) << id << QString::fromLatin1(name);
        }
    }

    void focusShows()
    {
        QFETCH(ConsoleId, id);
        QFETCH(QString, control);
        showView(id, 0);
        auto* w = m_window->page(id)->findChild<QWidget*>(control);
        QVERIFY(w);
        // Focus is moved to the notes box first, so the "before" image shows the control without
        // focus.
        m_window->page(id)->findChild<QWidget*>("txtNotes")->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!w->hasFocus());
        const QImage before = w->grab().toImage();
        w->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(w->hasFocus());
        const QImage after = w->grab().toImage();
        QVERIFY(before != after);
        if (qobject_cast<QPushButton*>(w)) {
            // The edge along the left side: no dark frame before, a dotted one after; the
            // face between the frame and the caption keeps its colour.
            const QRect strip(0, 4, 2, before.height() - 8);
            // The strip covers x 0 to 1 and y 4 to height-5; for a button 30 high that is rows 4
            // to 25. Dark pixels must appear there only with focus.
            QVERIFY(!hasDarkPixels(before, strip));
            QVERIFY(hasDarkPixels(after, strip));
            // A point midway across and 5 pixels above the bottom edge must keep its colour, so
            // focus must not recolour the face.
            const QPoint faceAt(before.width() / 2, before.height() - 5);
            QCOMPARE(after.pixelColor(faceAt), before.pixelColor(faceAt));
        }
    }
};

// Provides main() for this test class.
KESTROVA_GUI_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
