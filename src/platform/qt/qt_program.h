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

class QtSurface;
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
        const HandlerScope scope(*this);
        keep(std::forward<Args>(args)...);
    }

    // While a handler runs, shapes that move ask for their repaint here, and it is painted at
    // once when the handler returns (or before a message box waits): a posted update request
    // would wake the event loop a second time on every tick.
    bool inHandler() const { return handlerDepth_ > 0; }
    void paintWhenHandlerReturns(QtSurface* surface);

    void enterModal() {
        paintPendingShapes();
        ++modalDepth_;
    }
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
    struct HandlerScope {
        explicit HandlerScope(QtProgram& p) : program(p) { ++program.handlerDepth_; }
        ~HandlerScope() {
            if (--program.handlerDepth_ == 0) {
                program.paintPendingShapes();
            }
        }
        HandlerScope(const HandlerScope&) = delete;
        HandlerScope& operator=(const HandlerScope&) = delete;
        QtProgram& program;
    };
    void paintPendingShapes();

    double twipsPerPixelX_;
    double twipsPerPixelY_;
    bool ended_ = false;
    int modalDepth_ = 0;
    int handlerDepth_ = 0;
    std::vector<QPointer<QtSurface>> toPaint_;
    std::vector<QPointer<QWidget>> windows_;
    std::vector<QPointer<QTimer>> timers_;
    std::vector<QtTimer*> resting_;
};

}  // namespace pomuru::platform
