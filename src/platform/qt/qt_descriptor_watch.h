// A descriptor watched on the event loop: a callback runs whenever it can be read. The one place
// the program's own descriptors (the forwarding socket and its callers, the end-signal pipe) meet
// Qt's socket notifier.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <functional>

namespace pomuru::platform {

class QtDescriptorWatch : public QObject {
  public:
    // Watches `fd`, which the caller keeps open while the watch is enabled and closes itself.
    QtDescriptorWatch(int fd, std::function<void()> readable, QObject* parent = nullptr);

    // A watch stopped before its descriptor is closed never watches a number the system gives
    // out again.
    void setEnabled(bool on) { notifier_.setEnabled(on); }

  private:
    QSocketNotifier notifier_;
    std::function<void()> readable_;
};

}  // namespace pomuru::platform
