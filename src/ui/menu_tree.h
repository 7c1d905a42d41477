// A window's menus described as data, one entry per item in build order, and the builder for them.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/menu.h"
#include "platform/window.h"

namespace pomuru::ui {

// `Owner` is the window class whose handlers the items call, `Menus` the struct that keeps them.
template <class Owner, class Menus>
struct MenuEntry {
    using Slot = platform::MenuItem* Menus::*;
    std::string_view caption;
    Slot item;                           // where the built item is kept
    Slot parent = nullptr;               // an entry built before; none: a title on the menu bar
    void (Owner::*onClick)() = nullptr;  // none: the item calls nothing
    bool checked = false;
    bool enabled = true;
    bool visible = true;
};

// Builds the entries of each part in order, each under its parent, and wires each to its handler.
template <class Owner, class Menus>
void buildMenuTree(platform::Window& window, Owner& owner, Menus& menus,
                   std::initializer_list<std::span<const MenuEntry<Owner, Menus>>> parts) {
    for (const std::span<const MenuEntry<Owner, Menus>> part : parts) {
        for (const MenuEntry<Owner, Menus>& entry : part) {
            platform::MenuItem& item = entry.parent ? (menus.*entry.parent)->addItem(entry.caption)
                                                    : window.addMenu(entry.caption);
            menus.*entry.item = &item;
            if (entry.checked) {
                item.setChecked(true);
            }
            if (!entry.enabled) {
                item.setEnabled(false);
            }
            if (!entry.visible) {
                item.setVisible(false);
            }
            if (const auto handler = entry.onClick) {
                item.onClick = [&owner, handler] { (owner.*handler)(); };
            }
        }
    }
}

}  // namespace pomuru::ui
