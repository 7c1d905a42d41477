// The controls' names and descriptions for screen readers, through Qt's accessibility, and the
// picture buttons' tooltips, all in the user's language.
#include <QLabel>
#include <QToolButton>
#include <QWidget>

#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_translation.h"
#include "platform/qt/qt_window.h"

namespace pomuru::platform {

namespace {

void describeWidget(QWidget& widget, std::string_view name, std::string_view description) {
    widget.setAccessibleName(shownText(name));
    widget.setAccessibleDescription(description.empty() ? QString() : shownText(description));
}

}  // namespace

void QtPictureButton::describe(std::string_view name, std::string_view description) {
    describeWidget(*button_, name, description);
    // Qt shows it when the pointer rests on the button, as the desktop's other tooltips.
    button_->setToolTip(shownText(name));
}

void QtImageBox::describe(std::string_view name, std::string_view description) {
    describeWidget(*label_, name, description);
}

void QtSurface::describe(std::string_view name, std::string_view description) {
    describeWidget(*this, name, description);
}

void QtWindow::describe(std::string_view name, std::string_view description) {
    describeWidget(*widget_, name, description);
}

}  // namespace pomuru::platform
