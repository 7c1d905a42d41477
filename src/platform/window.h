// A top-level window and the controls it holds; positions and sizes in twips.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/controls.h"
#include "platform/described.h"
#include "platform/font.h"
#include "platform/menu.h"
#include "platform/picture.h"
#include "platform/surface.h"

namespace pomuru::platform {

enum class BorderStyle {
    FixedSingle,         // not resizable; control box and minimize button as the style says
    FixedToolWindow,     // small title bar, not resizable
    FixedDialog,         // dialog frame, not resizable
    SizableNoControlBox  // ordinary sizable frame without title-bar buttons
};

struct WindowStyle {
    BorderStyle border = BorderStyle::FixedSingle;
    bool controlBox = true;
    bool minButton = false;
    bool showInTaskbar = true;
};

class Window : public Described {
  public:
    virtual ~Window() = default;

    // Outer geometry, frame included. A place set through setLeft and setTop is kept inside the
    // work area of the monitor it lies on, moved in by the least amount, frame and all (also once
    // the manager's frame is known); a window that comes back where it stood is left there.
    virtual double Left() const = 0;
    virtual double Top() const = 0;
    virtual double Width() const = 0;
    virtual double Height() const = 0;
    virtual void setLeft(double twips) = 0;
    virtual void setTop(double twips) = 0;
    virtual void setWidth(double twips) = 0;
    virtual void setHeight(double twips) = 0;
    // The inner (client) area below the menu bar; the outer size follows the frame the window
    // manager draws.
    virtual void setClientSize(double width, double height) = 0;
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;
    // The window stays above `owner` whatever the user clicks: window managers keep a transient
    // window above the window it belongs to.
    virtual void setOwner(const Window& owner) = 0;
    // How much higher the manager's frame (title bar and borders) makes the window; 0 until it
    // has shown.
    virtual double FrameHeight() const = 0;

    virtual std::string Caption() const = 0;
    virtual void setCaption(std::string_view caption) = 0;
    virtual void setIcon(const Picture& icon) = 0;
    virtual bool Visible() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Above the other windows and given the focus, where the desktop allows it: a second start
    // brings the running tank forward this way.
    virtual void bringToFront() = 0;
    // Shows again, where it stood, a window the user minimised; any other is left as it is.
    virtual void restore() = 0;
    // Stands above `other` where the two overlap, both shown: asked once the manager has put
    // `other` on the screen, as a manager stacks a window it puts there above the others.
    virtual void standAbove(const Window& other) = 0;
    virtual bool Enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;

    // Children of the client area, positioned in its twips.
    virtual Surface& addSurface(double left, double top, double width, double height,
                                const SurfaceStyle& style) = 0;
    virtual PictureButton& addPictureButton(double left, double top, double width, double height,
                                            const Picture& picture) = 0;
    virtual CommandButton& addCommandButton(double left, double top, double width, double height,
                                            std::string_view caption, bool isDefault,
                                            bool isCancel) = 0;
    virtual Label& addLabel(double left, double top, double width, double height,
                            std::string_view caption, const FontSpec& font, bool wordWrap) = 0;
    virtual ImageBox& addImageBox(double left, double top, const Picture& picture) = 0;
    // A top-level menu on the window's menu bar (created on first use).
    virtual MenuItem& addMenu(std::string_view caption) = 0;
    // The menu bar's titles in this font whatever the desktop's menu font, so that they fit a
    // window of fixed width.
    virtual void setMenuFont(const FontSpec& font) = 0;

    // The user closed the window through its title bar.
    std::function<void()> onUnload;
    // The manager has framed the window, or framed it anew: FrameHeight has changed, and sizes
    // worked out from it may be worked out again.
    std::function<void()> onFramed;
};

}  // namespace pomuru::platform
