// A descriptor watched on the event loop.
#include "platform/qt/qt_descriptor_watch.h"

#include <utility>

namespace pomuru::platform {

QtDescriptorWatch::QtDescriptorWatch(int fd, std::function<void()> readable, QObject* parent)
    : QObject(parent), notifier_(fd, QSocketNotifier::Read), readable_(std::move(readable)) {
    connect(&notifier_, &QSocketNotifier::activated, this, [this] { readable_(); });
}

}  // namespace pomuru::platform
