// Menu items: a top-level title or an item of a submenu.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pomuru::platform {

class MenuItem {
  public:
    virtual ~MenuItem() = default;

    // Adds an item to this item's submenu (creating the submenu on first use).
    virtual MenuItem& addItem(std::string_view caption) = 0;

    virtual std::string Caption() const = 0;
    virtual void setCaption(std::string_view caption) = 0;
    virtual bool Checked() const = 0;
    virtual void setChecked(bool checked) = 0;
    virtual bool Enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    // A hidden top-level menu shows nothing on the menu bar but can still pop up.
    virtual bool Visible() const = 0;
    virtual void setVisible(bool visible) = 0;

    // Opens this item's submenu as a pop-up at the pointer.
    virtual void popupAtPointer() = 0;

    // An item without a submenu: raised when chosen. A top-level title with a submenu: raised
    // each time the submenu opens.
    std::function<void()> onClick;
};

}  // namespace pomuru::platform
