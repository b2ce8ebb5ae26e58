#pragma once

// A main() for GUI tests: the process is prepared as the program prepares it, and the
// data folder points into a fresh temporary folder before anything reads it.

#include "app/shell/Application.h"

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#define KESTROVA_GUI_TEST_MAIN(TestClass)                                                          \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        kestrova::prepareProcess();                                                                \
        QTemporaryDir home;                                                                        \
        qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());                                       \
        qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());       \
        QApplication app(argc, argv);                                                              \
        kestrova::prepareApplication();                                                            \
        TestClass tc;                                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }

namespace guitest {

// Brings the widget's tab to the front on every tab widget above it, as a user clicking
// through the tabs would, so that it is shown.
inline void bringToFront(QWidget* w)
{
    for (QWidget* a = w; a && a->parentWidget(); a = a->parentWidget()) {
        auto* tabs = qobject_cast<QTabWidget*>(a->parentWidget()->parentWidget());
        if (tabs && tabs->indexOf(a) >= 0)
            tabs->setCurrentWidget(a);
    }
    QCoreApplication::processEvents();
}

} // namespace guitest
