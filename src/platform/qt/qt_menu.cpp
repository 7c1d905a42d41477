// Menu items on QAction.
#include "platform/qt/qt_menu.h"

#include <QCursor>

#include "platform/qt/qt_translation.h"

namespace pomuru::platform {

// Ties a menu item to a QAction that is either a plain choice or, once it has a child, the title
// of a submenu. A plain choice dispatches onClick when triggered; a title dispatches it just
// before its submenu opens, so the handler can still update the items.
QtMenuItem::QtMenuItem(std::shared_ptr<QtProgram> program, QWidget* window, QAction* action,
                       std::string_view caption, std::function<void()> onBarChanged)
    : program_(std::move(program)),
      window_(window),
      action_(action),
      onBarChanged_(std::move(onBarChanged)),
      caption_(caption) {
    QObject::connect(action_, &QAction::triggered, action_, [this] { chosen(); });
}

QtMenuItem::~QtMenuItem() = default;

void QtMenuItem::chosen() {
    if (submenu_ != nullptr) {
        return;  // a title: its handler runs when the submenu opens
    }
    // Qt ticks a checkable action by itself; the program's handler decides the check instead.
    action_->setChecked(checked_);
    program_->dispatch(onClick);
}

QMenu& QtMenuItem::ensureSubmenu() {
    if (submenu_ == nullptr) {
        submenu_ = new QMenu(window_);
        submenu_->setTitle(shownMenuText(caption_));
        // A menu open on its own says nothing of the title it drops from.
        submenu_->setAccessibleName(shownMenuText(caption_));
        action_->setMenu(submenu_);
        QObject::connect(submenu_, &QMenu::aboutToShow, submenu_,
                         [this] { program_->dispatch(onClick); });
    }
    return *submenu_;
}

MenuItem& QtMenuItem::addItem(std::string_view caption) {
    QAction* child = ensureSubmenu().addAction(shownMenuText(caption));
    children_.push_back(std::make_unique<QtMenuItem>(program_, window_, child, caption));
    return *children_.back();
}

void QtMenuItem::setCaption(std::string_view caption) {
    caption_ = std::string(caption);
    action_->setText(shownMenuText(caption));
    if (submenu_ != nullptr) {
        submenu_->setTitle(shownMenuText(caption));
        submenu_->setAccessibleName(shownMenuText(caption));
    }
}

void QtMenuItem::setChecked(bool checked) {
    // Remembered because chosen() restores the action from it.
    checked_ = checked;
    action_->setCheckable(true);
    action_->setChecked(checked);
}

void QtMenuItem::setVisible(bool visible) {
    action_->setVisible(visible);
    if (onBarChanged_) {
        onBarChanged_();
    }
}

// Does nothing for an item that has no children yet.
void QtMenuItem::popupAtPointer() {
    if (submenu_ != nullptr) {
        submenu_->popup(QCursor::pos());
    }
}

}  // namespace pomuru::platform
