#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QTextEdit;
class QUrl;

namespace kestrova {

class DesktopServices;

// The "About / Help" tab: about text, video pane, update pane and donate picture.
class AboutTab : public QWidget
{
    Q_OBJECT
public:
    // Its links and notes open their pages through the desktop given.
    explicit AboutTab(DesktopServices& desktop, QWidget* parent = nullptr);

    // Makes the two web panes, opening their start pages, unless they exist. Runs by itself
    // when the tab first shows: the engine is too costly to start with every start. Where
    // the engine cannot start, each pane's place shows a note with the page's address.
    void startPanes();
    bool panesStarted() const { return m_panesStarted; }

    // The panes' start pages again, as a new start of the window would show them.
    void resetToStart();

Q_SIGNALS:
    // Both panes have completed their first page (or show their note instead).
    void panesShown();

protected:
    void showEvent(QShowEvent* event) override;

private Q_SLOTS:
    void firstPageDone();

private:
    QWidget* makePane(QGroupBox* frame, const char* name, const QUrl& start);
    void paneDone();

    DesktopServices& m_desktop;
    QGroupBox* fraAbout = nullptr;
    QGroupBox* fraVideo = nullptr;
    QGroupBox* fraUpdate = nullptr;
    QGroupBox* fraDonate = nullptr;
    QTextEdit* txtAbout = nullptr;
    // The web views (QWebEngineView), or the notes that stand in their place.
    QWidget* webVideo = nullptr;
    QWidget* webUpdate = nullptr;
    QTextEdit* txtDonate = nullptr;
    QLabel* imgDonate = nullptr;
    bool m_panesStarted = false;
    int m_panesPending = 0;
};

} // namespace kestrova
