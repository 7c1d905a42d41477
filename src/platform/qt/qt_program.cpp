// What the toolkit's Qt objects share, and the end of the program.
#include "platform/qt/qt_program.h"

#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_timer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QThread>
#include <algorithm>

namespace pomuru::platform {

QtProgram::QtProgram(double twipsPerPixelX, double twipsPerPixelY)
    : twipsPerPixelX_(twipsPerPixelX), twipsPerPixelY_(twipsPerPixelY) {}

void QtProgram::addResting(QtTimer* timer) {
    if (std::find(resting_.begin(), resting_.end(), timer) == resting_.end()) {
        resting_.push_back(timer);
    }
}

void QtProgram::forgetResting(QtTimer* timer) {
    std::erase(resting_, timer);
}

void QtProgram::wakeRestingTimers() {
    // Waking takes the timer off the list.
    while (!resting_.empty()) {
        resting_.back()->wake();
    }
}

void QtProgram::paintWhenHandlerReturns(QtSurface* surface) {
    if (std::find(toPaint_.begin(), toPaint_.end(), surface) == toPaint_.end()) {
        toPaint_.emplace_back(surface);
    }
}

void QtProgram::paintPendingShapes() {
    // Painting runs no handler, so nothing is added while the list is worked through.
    std::vector<QPointer<QtSurface>> surfaces;
    surfaces.swap(toPaint_);
    for (const auto& surface : surfaces) {
        if (surface) {
            surface->paintPendingShapesNow();
        }
    }
}

void QtProgram::addWindow(QWidget* window) {
    std::erase_if(windows_, [](const QPointer<QWidget>& w) { return w.isNull(); });
    windows_.emplace_back(window);
}

QWidget* QtProgram::messageOwner() const {
    QWidget* active = QApplication::activeWindow();
    const auto isOurs = [](QWidget* w) {
        return [w](const QPointer<QWidget>& ours) { return ours == w; };
    };
    if (active != nullptr && active->isVisible() &&
        std::any_of(windows_.begin(), windows_.end(), isOurs(active))) {
        return active;
    }
    const auto shown = std::find_if(windows_.begin(), windows_.end(),
                                    [](const QPointer<QWidget>& w) { return w && w->isVisible(); });
    return shown != windows_.end() ? shown->data() : nullptr;
}

void QtProgram::addTimer(QTimer* timer) {
    std::erase_if(timers_, [](const QPointer<QTimer>& t) { return t.isNull(); });
    timers_.emplace_back(timer);
}

void QtProgram::end(int exitStatus) {
    if (ended_) {
        return;
    }
    ended_ = true;
    for (const auto& timer : timers_) {
        if (timer) {
            timer->stop();
        }
    }
    for (const auto& window : windows_) {
        if (window) {
            window->close();
        }
    }
    // exit() ends only the loops running now (a message box's among them); the queued one ends
    // the main loop too when it has not started yet.
    if (QThread::currentThread()->loopLevel() > 0) {
        QCoreApplication::exit(exitStatus);
    }
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [exitStatus] { QCoreApplication::exit(exitStatus); },
        Qt::QueuedConnection);
}

}  // namespace pomuru::platform
