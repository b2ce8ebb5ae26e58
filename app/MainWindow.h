/*
 * Declares the fixed-size main window. Its constructor builds a tab widget holding the home tab,
 * one page per console inserted at its profile's tab index, and the About tab. It then runs the
 * load step, which gathers every problem into one list. The window is centred again once the
 * window manager adds a frame. A close by the user also closes the program's other visible
 * windows.
 */
#pragma once

#include "ConsoleProfile.h"

#include <QMainWindow>
#include <QStringList>

#include <array>

class QTabWidget;
class QTimer;

namespace kestrova {

class AboutTab;
class ConsolePage;
class FeedbackAnimation;
class HomeTab;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    // Indexes by the numeric ConsoleId. The slots are filled in buildWindow, so they are null
    // before then.
    ConsolePage* page(ConsoleId id) const { return m_pages[static_cast<std::size_t>(id)]; }
    FeedbackAnimation* feedback() const { return m_feedback; }

    // What the load step could not read or create, for one message once the window shows.
    const QStringList& loadProblems() const { return m_loadProblems; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildWindow();
    void runLoadStep();
    void centreOnScreen();
    // Retries every 50 ms until the frame appears, up to the count given; showEvent starts it with
    // 20.
    void centreOnceFramed(int triesLeft);

    QTabWidget* SSTab1 = nullptr;
    HomeTab* m_home = nullptr;
    // Three slots, one per ConsoleId, matching the three feedback control sets.
    std::array<ConsolePage*, 3> m_pages{};
    AboutTab* m_about = nullptr;
    QTimer* Timer1 = nullptr;
    // Started at 100 ms during the load step.
    QTimer* Timer2 = nullptr;
    FeedbackAnimation* m_feedback = nullptr;
    QStringList m_loadProblems;
    // Set on the first show, so that the framed re-centring is scheduled only once.
    bool m_centredWithFrame = false;
};

} // namespace kestrova
