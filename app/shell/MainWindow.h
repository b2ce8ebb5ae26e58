#pragma once

#include "app/console/ConsolePage.h"
#include "core/ConsoleProfile.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <array>

class QTabWidget;

namespace kestrova {

class AboutTab;
class DesktopServices;
class ClockAndFacts;
class FeedbackAnimation;
class HomeTab;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // Builds the widgets only; load() fills them from the data folder (DataFolder()'s form).
    // Every dialog, message and link of the window goes through the desktop given.
    MainWindow(DesktopServices& desktop, const QString& dataFolder, QWidget* parent = nullptr);

    // The designed load step, in its order. What could not be read or created is kept in
    // loadProblems() for one message once the window shows.
    void load();

    // Every control back to its start state, then load() again: the window as a new start
    // would show it, from the files as they are now (after a restore).
    void reload();

    ConsolePage* page(ConsoleId id) const { return m_pages[static_cast<std::size_t>(id)]; }
    FeedbackAnimation* feedback() const { return m_feedback; }
    ClockAndFacts* clockAndFacts() const { return m_clock; }

    const QStringList& loadProblems() const { return m_loadProblems; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildWindow();
    // One step of the load on every page, in page order.
    void loadPages(ConsolePage::LoadStep step);
    // The accessories editors, in the order given.
    void loadAccessories(const std::array<ConsoleId, 3>& order);
    // After a page restored its backups: the window rebuilt from the files, that page in
    // front, the user told.
    void rebuildAfterRestore(ConsoleId id);
    void centreOnScreen();
    // The window's size: its client area, kept from the last run, fitted to the screen.
    QSize designedClientSize() const;
    QWidget* makeClientArea();
    void restoreWindowSettings();
    void saveWindowSettings() const;
    void fitIntoScreen();
    void centreOnceFramed(int triesLeft);
    // The keyboard focus back where the user had it before a rebuild, if it lies on the page
    // in front.
    void keepFocusOn(QWidget* focused);

    DesktopServices& m_desktop;
    const QString m_dataFolder;
    QTabWidget* SSTab1 = nullptr;
    HomeTab* m_home = nullptr;
    std::array<ConsolePage*, 3> m_pages{};
    AboutTab* m_about = nullptr;
    FeedbackAnimation* m_feedback = nullptr;
    ClockAndFacts* m_clock = nullptr; // owns Timer2
    QStringList m_loadProblems;
    bool m_centredWithFrame = false;
};

} // namespace kestrova
