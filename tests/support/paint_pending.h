// Painting what is pending at once, for tests and benchmarks that look at frames.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace pomuru::testing {

// Paints and flushes every pending repaint now, as the window system's next update request
// would.
inline void paintPending() {
    QCoreApplication::processEvents();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            QEvent request(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(window, &request);
        }
    }
}

}  // namespace pomuru::testing
