/*
 * Tells an X11 window manager, through the Motif hints property, which functions and decorations a
 * window should have. The property goes out over the connection that Qt already holds, since the
 * call needs Qt's own window id.
 */
#include "platform/forms/window_manager.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace forms {
namespace {

// The five words of the property, and the bits that we set in its first three.
constexpr std::string_view kProperty = "_MOTIF_WM_HINTS";
constexpr std::uint32_t kHasFunctionsAndDecorations = 1 << 0 | 1 << 1;
constexpr std::uint32_t kMayMaximizeAndClose = 1 << 4 | 1 << 5;
constexpr std::uint32_t kBorderTitleAndMenu = 1 << 1 | 1 << 3 | 1 << 4;
constexpr std::uint32_t kHints[] = {kHasFunctionsAndDecorations, kMayMaximizeAndClose,
                                    kBorderTitleAndMenu, 0, 0};

}  // namespace

void ForbidMoving(const QWindow& window) {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  // Without an X11 connection, as under Wayland, there is nothing to send the request to.
  if (connection == nullptr) return;
  const auto request = xcb_intern_atom(connection, false, kProperty.size(), kProperty.data());
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, request, nullptr), &std::free);
  if (!reply) return;
  // The atom serves as both the name and the type of the property. The format 32 makes the length
  // count 32-bit words, here five.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window.winId(), reply->atom, reply->atom,
                      32, std::size(kHints), kHints);
  // xcb buffers requests, so without the flush this one could wait there unsent.
  xcb_flush(connection);
}

}  // namespace forms
