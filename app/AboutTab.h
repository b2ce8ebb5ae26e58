#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QTextEdit;
class QWebEngineView;

namespace kestrova {

// The "About / Help" tab: about text, video pane, update pane and donate picture.
class AboutTab : public QWidget
{
    Q_OBJECT
public:
    explicit AboutTab(QWidget* parent = nullptr);

private:
    QGroupBox* fraAbout = nullptr;
    QGroupBox* fraVideo = nullptr;
    QGroupBox* fraUpdate = nullptr;
    QGroupBox* fraDonate = nullptr;
    QTextEdit* txtAbout = nullptr;
    QWebEngineView* webVideo = nullptr;
    QWebEngineView* webUpdate = nullptr;
    QTextEdit* txtDonate = nullptr;
    QLabel* imgDonate = nullptr;
};

} // namespace kestrova
