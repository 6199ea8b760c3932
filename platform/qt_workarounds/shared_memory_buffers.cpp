// Qt 6.4 only, on Wayland: the first window of any kind loads OpenGL (EGL, and through it Mesa
// and LLVM) to ask whether Qt may draw window frames, which a program that paints with Qt's
// raster engine, as the game does, never otherwise needs. Checked in Debian 12's Qt 6.4.2 (its
// sources, and opengl_tests on sway, weston, KWin and mutter, which find an OpenGL driver mapped
// without this). Mended in Qt: in Debian 13's Qt 6.8.2 QWaylandDisplay::supportsWindowDecoration()
// no longer loads the buffer integration to answer (read in its sources; opengl_tests pass there
// without this).
//
// Qt 6.4: QWaylandIntegration::initializeClientBufferIntegration() takes the buffer integration
// named by QT_WAYLAND_CLIENT_BUFFER_INTEGRATION, "wayland-egl" when it is unset, and the first
// window of any kind initialises it: QWaylandWindow::createDecoration() asks
// QWaylandDisplay::supportsWindowDecoration(), which is
//     clientBufferIntegration() && clientBufferIntegration()->supportsWindowDecoration()
// So a raster program pays for EGL (about 44 MiB and half its start-up on a machine without a
// GPU). Naming an integration that does not exist keeps EGL out, but Qt warns, and with no
// integration Qt 6.4 draws no frames of its own: on compositors that leave the frame to the
// program (weston, mutter, cage) the windows would lose their title and close box. So the game
// offers Qt a buffer integration of its own, through Qt's plugin factory: valid, asking for Qt's
// frames as wayland-egl does, and with no OpenGL. The raster windows never touch it otherwise:
// QWaylandIntegration::createPlatformWindow() asks it only for OpenGL surfaces, and makes
// QWaylandShmWindow for the rest.
//
// Debian 12 packages no private headers of QtWaylandClient, so the two classes it needs are
// declared here as qtwayland 6.4.2 declares them (hardwareintegration/
// qwaylandclientbufferintegration_p.h and qwaylandclientbufferintegrationplugin_p.h); their
// code is in libQt6WaylandClient. So it is built for that release alone (PRIVATE_CLASSES_OF in
// workarounds.cmake).

#define QT_STATICPLUGIN // the plugin below is built into the game

#include "qt_workarounds.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtPlugin>
#include <QtGlobal>

QT_BEGIN_NAMESPACE

class QPlatformOpenGLContext;
class QSurfaceFormat;
class QWindow;

namespace QtWaylandClient {

class QWaylandDisplay;
class QWaylandWindow;

class QWaylandClientBufferIntegration {
public:
    QWaylandClientBufferIntegration();
    virtual ~QWaylandClientBufferIntegration();

    virtual void initialize(QWaylandDisplay* display) = 0;

    virtual bool isValid() const { return true; }

    virtual bool supportsThreadedOpenGL() const { return false; }
    virtual bool supportsWindowDecoration() const { return false; }

    virtual QWaylandWindow* createEglWindow(QWindow* window) = 0;
    virtual QPlatformOpenGLContext* createPlatformOpenGLContext(const QSurfaceFormat& glFormat,
                                                                QPlatformOpenGLContext* share) const = 0;

    enum NativeResource { EglDisplay, EglConfig, EglContext };
    virtual void* nativeResource(NativeResource) { return nullptr; }
    virtual void* nativeResourceForContext(NativeResource, QPlatformOpenGLContext*) { return nullptr; }
};

// Its meta-object functions (what Q_OBJECT declares) are libQt6WaylandClient's.
class QWaylandClientBufferIntegrationPlugin : public QObject {
public:
    static const QMetaObject staticMetaObject;
    const QMetaObject* metaObject() const override;
    void* qt_metacast(const char*) override;
    int qt_metacall(QMetaObject::Call, int, void**) override;

    explicit QWaylandClientBufferIntegrationPlugin(QObject* parent = nullptr);
    ~QWaylandClientBufferIntegrationPlugin() override;

    virtual QWaylandClientBufferIntegration* create(const QString& key, const QStringList& paramList) = 0;
};

} // namespace QtWaylandClient

QT_END_NAMESPACE

namespace platform::qt_workarounds {

namespace {

// The name under which the game offers Qt's Wayland platform its buffer integration.
constexpr const char* SharedMemoryBufferIntegration = "pondrigo-shared-memory";

// Shared-memory buffers with Qt's frames, and no OpenGL: a window or context that asks for
// OpenGL is refused (Qt then reports that it could not make it), none of the game's does.
class SharedMemoryIntegration final : public QtWaylandClient::QWaylandClientBufferIntegration {
public:
    void initialize(QtWaylandClient::QWaylandDisplay*) override {}
    bool supportsWindowDecoration() const override { return true; }
    QtWaylandClient::QWaylandWindow* createEglWindow(QWindow*) override { return nullptr; }
    QPlatformOpenGLContext* createPlatformOpenGLContext(const QSurfaceFormat&, QPlatformOpenGLContext*) const override {
        return nullptr;
    }
};

} // namespace

class SharedMemoryIntegrationPlugin final : public QtWaylandClient::QWaylandClientBufferIntegrationPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.WaylandClient.QWaylandClientBufferIntegrationFactoryInterface.5.3" FILE
                      "shared_memory_buffers.json")
public:
    QtWaylandClient::QWaylandClientBufferIntegration* create(const QString& key, const QStringList&) override {
        return key == QLatin1String(SharedMemoryBufferIntegration) ? new SharedMemoryIntegration : nullptr;
    }
};

} // namespace platform::qt_workarounds

// Made by moc below, from Q_PLUGIN_METADATA.
extern const QStaticPlugin qt_static_plugin_SharedMemoryIntegrationPlugin();

namespace platform::qt_workarounds {

void OfferSharedMemoryBuffers() {
    // Widgets composed through OpenGL (QT_WIDGETS_RHI) are a player's request for OpenGL; a
    // buffer integration the player named is theirs.
    if (qEnvironmentVariableIsSet("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION") || qEnvironmentVariableIsSet("QT_WIDGETS_RHI"))
        return;
    qRegisterStaticPluginFunction(qt_static_plugin_SharedMemoryIntegrationPlugin());
    qputenv("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", SharedMemoryBufferIntegration);
}

} // namespace platform::qt_workarounds

#include "shared_memory_buffers.moc"
