#include "destroyedwindowwatch.h"

#include <QCoreApplication>
#include <QWidget>

#include <cstdint>

namespace {

// DestroyNotify as xcb hands it over: the X protocol's wire layout, the same on every system.
struct XDestroyNotify {
    std::uint8_t responseType;
    std::uint8_t pad;
    std::uint16_t sequence;
    std::uint32_t event;
    std::uint32_t window;
};
constexpr std::uint8_t XDestroyNotifyCode = 17;
// The top bit marks an event sent by another client rather than by the server.
constexpr std::uint8_t XSentEventBit = 0x80;

} // namespace

DestroyedWindowWatch::DestroyedWindowWatch(const QWidget *window) : window(window)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool DestroyedWindowWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const XDestroyNotify *>(message);
    if ((event->responseType & ~XSentEventBit) == XDestroyNotifyCode &&
        event->window == window->internalWinId())
        QCoreApplication::quit();
    return false;
}
