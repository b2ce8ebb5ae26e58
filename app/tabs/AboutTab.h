#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QTextEdit;
class QUrl;

namespace kestrova {

class DesktopServices;
class WebPane;
class WebPaneHelper;

// The "About / Help" tab: about text, video pane, update pane and donate picture.
class AboutTab : public QWidget
{
    Q_OBJECT
public:
    // Its links and notes open their pages through the desktop given.
    explicit AboutTab(DesktopServices& desktop, QWidget* parent = nullptr);
    ~AboutTab() override;

    // Starts making the two web panes, opening their start pages, unless that has begun.
    // Runs by itself when the tab first shows: the engine is too costly to start with every
    // start. The engine runs in a helper process of its own (WebPaneHelper), whose windows
    // the panes embed as they come, so the window paints and answers input meanwhile. Where
    // the engine cannot start, or its helper ends, each pane's place shows a note with the
    // page's address.
    void startPanes();
    bool panesStarted() const { return m_panesStarted; }

    // The web pane `name` (webVideo or webUpdate); null before the panes are made or where
    // a note stands instead.
    WebPane* webPane(const QString& name) const;
    // The helper the panes' pages run in; null before they are started.
    WebPaneHelper* webPaneHelper() const { return m_helper; }

    // The panes' start pages again, as a new start of the window would show them.
    void resetToStart();

Q_SIGNALS:
    // Both panes have completed their first page (or show their note instead).
    void panesShown();
    // One step of the start is done: "helper" (started), then each pane by its name when
    // its window is shown; "notes" where notes stand in for the panes.
    void startStepDone(const QString& step);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // One of the two panes: its frame, what stands in it, and the note shown until the
    // page (or the note that replaces it) is there.
    struct Pane
    {
        QGroupBox* frame = nullptr;
        const char* name = "";
        QWidget* shown = nullptr; // the WebPane or the note with the address
        QLabel* loading = nullptr;
    };

    void showLoadingNotes();
    void startHelper();
    void showPaneNotes(const QString& why);
    void makePane(Pane& pane);
    void paneDone();

    DesktopServices& m_desktop;
    QGroupBox* fraAbout = nullptr;
    QGroupBox* fraVideo = nullptr;
    QGroupBox* fraUpdate = nullptr;
    QGroupBox* fraDonate = nullptr;
    QTextEdit* txtAbout = nullptr;
    // The web panes (webVideo and webUpdate), or the notes that stand in their place.
    Pane m_panes[2];
    WebPaneHelper* m_helper = nullptr;
    QTextEdit* txtDonate = nullptr;
    QLabel* imgDonate = nullptr;
    bool m_panesStarted = false;
    int m_panesPending = 0;
};

} // namespace kestrova
