// What the toolkit's Qt objects share: the screen's twips per pixel, the guard that keeps handlers
// from running after the end or during a message box, and what to shut down at the end.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

namespace pomuru::platform {

class QtTimer;

class QtProgram {
  public:
    QtProgram(double twipsPerPixelX, double twipsPerPixelY);

    double twipsPerPixelX() const { return twipsPerPixelX_; }
    double twipsPerPixelY() const { return twipsPerPixelY_; }

    // Handlers run one at a time: none while a message box waits for its answer (its event loop
    // would otherwise run timers inside the handler that asked), and none after the end.
    bool mayRunHandlers() const { return !ended_ && modalDepth_ == 0; }
    bool ended() const { return ended_; }

    template <typename Handler, typename... Args>
    void dispatch(const Handler& handler, Args&&... args) {
        if (!mayRunHandlers() || !handler) {
            return;
        }
        wakeRestingTimers();
        // A copy, so that a handler that destroys its own control does not pull the rug.
        const Handler keep = handler;
        keep(std::forward<Args>(args)...);
    }

    void enterModal() { ++modalDepth_; }
    void leaveModal() { --modalDepth_; }

    // Timers that rest until the next handler runs.
    void addResting(QtTimer* timer);
    void forgetResting(QtTimer* timer);
    void wakeRestingTimers();

    void addWindow(QWidget* window);
    // The window a message box belongs to: the program's active window, else its first shown one;
    // null while none shows.
    QWidget* messageOwner() const;
    void addTimer(QTimer* timer);

    // No handler runs again; timers stop, windows close and the event loop is asked to quit.
    void end(int exitStatus);

  private:
    double twipsPerPixelX_;
    double twipsPerPixelY_;
    bool ended_ = false;
    int modalDepth_ = 0;
    std::vector<QPointer<QWidget>> windows_;
    std::vector<QPointer<QTimer>> timers_;
    std::vector<QtTimer*> resting_;
};

}  // namespace pomuru::platform
