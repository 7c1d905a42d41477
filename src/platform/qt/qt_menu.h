// Menu items on QAction: titles on the menu bar, items of submenus, and pop-ups.
#pragma once

#include <QAction>
#include <QMenu>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/menu.h"
#include "platform/qt/qt_program.h"

namespace pomuru::platform {

class QtMenuItem : public MenuItem {
  public:
    // `action` is the item's entry on the menu bar or in its parent's submenu; `window` owns the
    // submenus. `onBarChanged` runs when a top-level title is shown or hidden.
    // `caption`: the source text the action shows translated.
    QtMenuItem(std::shared_ptr<QtProgram> program, QWidget* window, QAction* action,
               std::string_view caption, std::function<void()> onBarChanged = {});
    ~QtMenuItem() override;

    MenuItem& addItem(std::string_view caption) override;

    std::string Caption() const override { return caption_; }
    void setCaption(std::string_view caption) override;
    bool Checked() const override { return checked_; }
    void setChecked(bool checked) override;
    bool Enabled() const override { return action_->isEnabled(); }
    void setEnabled(bool enabled) override { action_->setEnabled(enabled); }
    bool Visible() const override { return action_->isVisible(); }
    void setVisible(bool visible) override;

    void popupAtPointer() override;

    // For tests and the window: the item's action and its submenu (null until the first child).
    QAction* action() const { return action_; }
    QMenu* submenu() const { return submenu_; }

  private:
    QMenu& ensureSubmenu();
    void chosen();

    std::shared_ptr<QtProgram> program_;
    QWidget* window_;
    QAction* action_;
    QMenu* submenu_ = nullptr;
    std::function<void()> onBarChanged_;
    std::string caption_;
    bool checked_ = false;
    std::vector<std::unique_ptr<QtMenuItem>> children_;
};

}  // namespace pomuru::platform
