// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/window/WindowCaption.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace toolkit {

// Empties the native X11 title of top-level widgets whose Qt title is empty. An application-wide
// event filter picks out title changes and shows, and hands each created, untitled window to
// ClearNativeTitle, which overwrites two title properties through xcb. On platforms other than xcb
// nothing is written.
void WindowCaption::Install(QObject* application) {
    application->installEventFilter(new WindowCaption(application));
}

bool WindowCaption::ClearNativeTitle(QWidget* window) {
#if QT_CONFIG(xcb)
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
    const QWindow* handle = window->windowHandle();
    if (handle == nullptr || handle->handle() == nullptr) return false;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return false;
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(handle->winId());
    // Waits for the server's answer; a failed request gives a null reply, which std::free accepts,
    // and yields XCB_ATOM_NONE.
    const auto atom = [connection](const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr);
        xcb_atom_t result = XCB_ATOM_NONE;
        if (reply != nullptr) result = reply->atom;
        std::free(reply);
        return result;
    };
    const xcb_atom_t netWmName = atom("_NET_WM_NAME");
    const xcb_atom_t utf8 = atom("UTF8_STRING");
    if (netWmName == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE) return false;
    // Zero elements of 8 bits leave the property present but empty, so no data pointer is needed.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, netWmName, utf8, 8, 0, nullptr);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        0, nullptr);
    // xcb buffers requests; without the flush the old title could stay until later traffic.
    xcb_flush(connection);
    return true;
#else
    Q_UNUSED(window);
    return false;
#endif
}

bool WindowCaption::eventFilter(QObject* watched, QEvent* event) {
    // Qt has written the title when the change event comes, and again when the native
    // window is made.
    const QEvent::Type type = event->type();
    if ((type == QEvent::WindowTitleChange || type == QEvent::Show) && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        // A title emptied before the native window exists is skipped here and caught at the Show
        // event.
        if (window->isWindow() && window->windowTitle().isEmpty() &&
            window->testAttribute(Qt::WA_WState_Created)) {
            ClearNativeTitle(window);
        }
    }
    // The event always goes on to its receiver.
    return false;
}

}  // namespace toolkit
