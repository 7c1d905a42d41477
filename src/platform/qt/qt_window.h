// A top-level window: an optional menu bar above a client area holding the controls, in twips.
//
// The outer size includes the menu bar and the window frame (known once the window has been
// shown; before that it counts as no frame). Setting the outer width or height resizes the client
// area so that the outer size matches.
//
// Left and Top place the frame's top-left corner. A window manager places a window as it maps it,
// often after the program has asked for a place, so the place asked for is held, read back, and
// asked for again once the manager has framed the window, until the window stands there. A hidden
// window keeps the place it had, so it shows there again.
#pragma once

#include <optional>

#include <QMenuBar>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_menu.h"
#include "platform/qt/qt_program.h"
#include "platform/window.h"

class QScreen;

namespace pomuru::platform {

class QtSurface;

// The top-level widget: reports the title bar's close and the user's resizing.
class QtWindowWidget : public QWidget {
  public:
    std::function<void(QCloseEvent&)> onClose;
    std::function<void()> onResize;
    std::function<void()> onMove;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
};

class QtWindow : public Window {
  public:
    QtWindow(std::shared_ptr<QtProgram> program, const WindowStyle& style);
    ~QtWindow() override;

    double Left() const override;
    double Top() const override;
    double Width() const override;
    double Height() const override;
    void setLeft(double twips) override;
    void setTop(double twips) override;
    void setWidth(double twips) override;
    void setHeight(double twips) override;
    void setClientSize(double width, double height) override;
    double ScaleWidth() const override;
    double ScaleHeight() const override;
    void setOwner(const Window& owner) override;
    double FrameHeight() const override;

    std::string Caption() const override { return caption_; }
    void setCaption(std::string_view caption) override;
    void setIcon(const Picture& icon) override;
    bool Visible() const override;
    void Show() override;
    void Hide() override;
    void bringToFront() override;
    void restore() override;
    void standAbove(const Window& other) override;
    bool Enabled() const override;
    void setEnabled(bool enabled) override;
    // Defined with the controls' names, in qt_described.cpp.
    void describe(std::string_view name, std::string_view description) override;

    Surface& addSurface(double left, double top, double width, double height,
                        const SurfaceStyle& style) override;
    PictureButton& addPictureButton(double left, double top, double width, double height,
                                    const Picture& picture) override;
    CommandButton& addCommandButton(double left, double top, double width, double height,
                                    std::string_view caption, bool isDefault,
                                    bool isCancel) override;
    Label& addLabel(double left, double top, double width, double height, std::string_view caption,
                    const FontSpec& font, bool wordWrap) override;
    ImageBox& addImageBox(double left, double top, const Picture& picture) override;
    MenuItem& addMenu(std::string_view caption) override;
    void setMenuFont(const FontSpec& font) override;

    // The monitor under most of the window as it stands, or is asked to stand; the primary one
    // for a window never shown nor placed, as managers put new windows there.
    QScreen* screenItStandsOn() const;

    // For tests: the widgets behind the window.
    QtWindowWidget* widget() const { return widget_.get(); }
    QWidget* clientArea() const { return client_; }
    QMenuBar* menuBar() const { return menuBar_; }

  private:
    bool fixedSize() const { return style_.border != BorderStyle::SizableNoControlBox; }
    QRect pixels(double left, double top, double width, double height) const;
    int menuBarHeight(int clientWidth) const;
    void fitToClient(QSize client);
    // Applies the outer sizes asked for with the frame as now known; the frame of a window that
    // has never been shown is known only once it shows.
    void fitOuterRequest();
    QSize frameSize() const;
    QPoint outerTopLeft() const;
    std::optional<QPoint> placedFramePosition() const;
    QWindow& nativeWindow() const;
    void placeAt(QPoint outer);
    // The frame's top-left `outer` moved into the work area of the monitor the window would stand
    // on there, with the frame as now known.
    QPoint keptOnScreen(QPoint outer) const;
    QScreen* screenUnder(const QRect& outer) const;
    // Tells onFramed once the manager's frame is known or has changed.
    void noticeFrame();
    void askForPlacement();
    void settlePlacement();
    void menuBarChanged();
    void applyMenuFont();
    void closeRequested(QCloseEvent& event);

    std::shared_ptr<QtProgram> program_;
    WindowStyle style_;
    QPointer<QWidget> owner_;  // the window this one stays above
    std::string caption_;
    QSize clientSize_;  // pixels; the truth for the outer size, whatever the layout has done yet
    bool menuBarShown_ = false;
    std::optional<FontSpec> menuFont_;
    bool shownOnce_ = false;  // before, the frame counts as none
    // Outer sizes asked for by setWidth/setHeight, in pixels; kept until the client size is set.
    std::optional<int> outerWidth_;
    std::optional<int> outerHeight_;
    // The frame's top-left asked for, in pixels, until the window stands there.
    mutable std::optional<QPoint> placement_;
    int placementHeld_ = 0;  // checks in a row that found the window there
    // The place setLeft and setTop asked for, before it was kept on the screen; none for a window
    // coming back where it stood.
    std::optional<QPoint> asked_;
    QSize framed_;  // the frame as last told through onFramed
    std::vector<std::unique_ptr<QtMenuItem>> menus_;
    std::vector<std::unique_ptr<QtPictureButton>> pictureButtons_;
    std::vector<std::unique_ptr<QtCommandButton>> commandButtons_;
    std::vector<std::unique_ptr<QtLabel>> labels_;
    std::vector<std::unique_ptr<QtImageBox>> imageBoxes_;
    // Declared last, destroyed first: the widgets go before the objects that point at them.
    std::unique_ptr<QtWindowWidget> widget_;
    QVBoxLayout* layout_ = nullptr;
    QWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
};

}  // namespace pomuru::platform
