// A widget's own Visible and Enabled settings, apart from those of the window around it.
#pragma once

#include <QWidget>

namespace pomuru::platform {

// Qt counts the children of a window not shown yet as hidden; only an explicit hide counts here.
inline bool visibleSetting(const QWidget& widget) {
    return !(widget.isHidden() && widget.testAttribute(Qt::WA_WState_ExplicitShowHide));
}

// False only when the widget itself was disabled, not when its window was.
inline bool enabledSetting(const QWidget& widget) {
    return !widget.testAttribute(Qt::WA_ForceDisabled);
}

}  // namespace pomuru::platform
