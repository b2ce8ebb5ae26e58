#include "dashboard/webpanes/WebPaneHolder.h"

#include <QGridLayout>
#include <QLabel>
#include <QUrl>
#include <QWebEngineView>
#include <QWindow>

namespace kestrova {

namespace {

// The children one over the other, each filling the parent; the last on top.
void fill(QWidget* parent, std::initializer_list<QWidget*> children)
{
    auto* layout = new QGridLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QWidget* child : children)
        layout->addWidget(child, 0, 0);
}

} // namespace

WebPaneHolder::WebPaneHolder(QWidget* parent, const QString& name, const QUrl& start)
    : QWidget(parent)
{
    setObjectName(name);
    m_viewWindow = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
    m_viewWindow->setObjectName(name + QStringLiteral("Window"));
    m_viewWindow->setWindowTitle(name);
    // It never counts as the program's last window.
    m_viewWindow->setAttribute(Qt::WA_QuitOnClose, false);
    m_view = new QWebEngineView(m_viewWindow);
    m_view->setObjectName(name);
    // Until the first page is there, which takes the engine a moment to start.
    auto* loading = new QLabel(QStringLiteral("Loading\u2026"), m_viewWindow);
    loading->setObjectName(name + QStringLiteral("Starting"));
    loading->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    loading->setAutoFillBackground(true);
    fill(m_viewWindow, {m_view, loading});
    connect(m_view, &QWebEngineView::loadFinished, loading, &QObject::deleteLater);
    connect(m_view, &QWebEngineView::loadFinished, this, &WebPaneHolder::loadFinished);
    m_view->load(start);
    // The view has made its drawing surface by now, so the native window is made once, for
    // OpenGL, before it is embedded.
    m_viewWindow->winId();
    QWidget* container = QWidget::createWindowContainer(m_viewWindow->windowHandle());
    container->setObjectName(name + QStringLiteral("Container"));
    // The container alone is native: the widgets around it stay drawn as before.
    container->setAttribute(Qt::WA_DontCreateNativeAncestors);
    container->setParent(this);
    fill(this, {container});
    setFocusProxy(container);
}

WebPaneHolder::~WebPaneHolder()
{
    // Before the container goes, which would delete the window's native side behind the
    // widget's back.
    delete m_viewWindow;
}

} // namespace kestrova
