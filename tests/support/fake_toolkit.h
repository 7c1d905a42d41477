// An in-memory toolkit for the window tests: it keeps what the windows ask for (geometry,
// captions, menus, timers, drawing) and links no display library, so the windows' handlers run
// and are read back without Qt.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/toolkit.h"

namespace pomuru::testing {

class FakeToolkit;

// A picture known by the name it was loaded under; it has no pixels.
class FakePicture : public platform::Picture {
  public:
    explicit FakePicture(std::string name) : name(std::move(name)) {}
    std::string name;
};

// What a screen reader is told of a control.
struct FakeDescription {
    std::string name;
    std::string description;
};

class FakeMenuItem : public platform::MenuItem {
  public:
    FakeMenuItem(FakeToolkit& kit, std::string_view caption);

    MenuItem& addItem(std::string_view caption) override;
    std::string Caption() const override { return caption_; }
    void setCaption(std::string_view caption) override { caption_ = std::string(caption); }
    bool Checked() const override { return checked_; }
    void setChecked(bool checked) override { checked_ = checked; }
    bool Enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override { enabled_ = enabled; }
    bool Visible() const override { return visible_; }
    void setVisible(bool visible) override { visible_ = visible; }
    void popupAtPointer() override { ++popups; }

    // The user chooses the item (or opens its submenu), as the desktop delivers it.
    void choose();
    const std::vector<std::unique_ptr<FakeMenuItem>>& items() const { return items_; }
    // The item reached from this one by captions, one per level; null when there is none.
    FakeMenuItem* find(std::initializer_list<std::string_view> path);

    int popups = 0;

  private:
    FakeToolkit& kit_;
    std::string caption_;
    bool checked_ = false;
    bool enabled_ = true;
    bool visible_ = true;
    std::vector<std::unique_ptr<FakeMenuItem>> items_;
};

class FakeTimer : public platform::Timer {
  public:
    FakeTimer(FakeToolkit& kit, int intervalMs, bool enabled);
    ~FakeTimer() override;

    int Interval() const override { return interval_; }
    void setInterval(int milliseconds) override;
    bool Enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;
    void restUntilAnythingHappens() override;

    // Whether it would fire: enabled, with an interval, not resting and the program not ended.
    bool running() const;
    bool resting() const { return resting_; }
    // Its time came: raises onTimer as a handler, if it is running.
    void fire();
    void wake() { resting_ = false; }

  private:
    FakeToolkit& kit_;
    int interval_;
    bool enabled_;
    bool resting_ = false;
};

class FakeShape : public platform::Shape {
  public:
    FakeShape(const platform::ShapeStyle& style, const ShapeBox& box, bool visible)
        : style(style), box_(box), visible_(visible) {}
    ShapeBox box() const override { return box_; }
    void setBox(const ShapeBox& box) override { box_ = box; }
    bool Visible() const override { return visible_; }
    void setVisible(bool visible) override { visible_ = visible; }

    platform::ShapeStyle style;

  private:
    ShapeBox box_;
    bool visible_;
};

// A surface keeps its drawing as a list of operations and reads a pixel back from them: the last
// box, erase or picture over the pixel's centre decides it, and a filled shape above covers it.
class FakeSurface : public platform::Surface {
  public:
    // A picture's pixel reads as this colour: the fake's pictures have none of their own.
    static constexpr platform::Rgb kPicturePixel = platform::RGB(255, 0, 255);
    // Text is measured as this many twips per character at 9 points, and as high.
    static constexpr double kCharWidth = 120;
    static constexpr double kCharHeight = 180;

    struct Drawn {
        enum class What { Erase, Box, Picture } what;
        double x1, y1, x2, y2;  // drawing twips, ordered
        platform::Rgb colour;
        std::string picture;  // the picture's name, for a picture
    };

    FakeSurface(FakeToolkit& kit, double left, double top, double width, double height,
                const platform::SurfaceStyle& style);

    void describe(std::string_view name, std::string_view description) override;
    double Top() const override { return top_; }
    double Width() const override { return width_; }
    double Height() const override { return height_; }
    void setWidth(double twips) override { width_ = twips; }
    void setHeight(double twips) override { height_ = twips; }
    double ScaleWidth() const override;
    double ScaleHeight() const override;
    platform::Rgb ForeColor() const override { return foreColour_; }
    void setForeColor(platform::Rgb colour) override { foreColour_ = colour; }
    bool AutoRedraw() const override { return autoRedraw_; }
    void setAutoRedraw(bool on) override { autoRedraw_ = on; }
    void Cls() override;
    using Surface::fillBox;
    void fillBox(double x1, double y1, double x2, double y2, platform::Rgb colour) override;
    void PaintPicture(const platform::Picture& picture, double destLeft, double destTop,
                      double destWidth, double destHeight, double srcLeft, double srcTop,
                      double srcWidth, double srcHeight) override;
    void setFont(const platform::FontSpec& font) override { font_ = font; }
    double TextWidth(std::string_view text) const override;
    double TextHeight(std::string_view text) const override;
    platform::Shape& addShape(const platform::ShapeStyle& style, const ShapeBox& box,
                              bool visible) override;
    platform::Rgb imagePixel(int x, int y) const override;
    platform::Rgb shownPixel(int x, int y) const override;

    // The user's pointer, as the desktop delivers it: each raises its handler as a handler.
    void press(int button, double x, double y);
    void move(double x, double y);
    void doubleClick();
    // The desktop repaints the surface (shown again, uncovered): onPaint while AutoRedraw is off.
    void repaint();
    // Its window was hidden: the screen keeps nothing of the transient layer.
    void dropTransient() { transient_.clear(); }

    const std::vector<Drawn>& image() const { return image_; }
    const std::vector<Drawn>& transient() const { return transient_; }
    const std::vector<std::unique_ptr<FakeShape>>& shapes() const { return shapes_; }
    const platform::FontSpec& font() const { return font_; }
    FakeDescription said;
    double left;
    platform::SurfaceStyle style;

  private:
    std::vector<Drawn>& layer() { return autoRedraw_ ? image_ : transient_; }

    FakeToolkit& kit_;
    double top_;
    double width_;
    double height_;
    platform::Rgb foreColour_{};
    bool autoRedraw_;
    platform::FontSpec font_;
    std::vector<Drawn> image_;
    std::vector<Drawn> transient_;
    std::vector<std::unique_ptr<FakeShape>> shapes_;
};

struct FakeBox {
    double left, top, width, height;
};

class FakePictureButton : public platform::PictureButton {
  public:
    FakePictureButton(FakeToolkit& kit, FakeBox box, std::string picture)
        : box(box), picture(std::move(picture)), kit_(kit) {}
    bool Enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override { enabled_ = enabled; }
    void describe(std::string_view name, std::string_view description) override {
        said = {std::string(name), std::string(description)};
    }
    // The user clicks it.
    void click();

    FakeBox box;
    std::string picture;
    FakeDescription said;

  private:
    FakeToolkit& kit_;
    bool enabled_ = true;
};

class FakeCommandButton : public platform::CommandButton {
  public:
    FakeCommandButton(FakeToolkit& kit, FakeBox box, std::string caption, bool isDefault,
                      bool isCancel)
        : box(box),
          caption(std::move(caption)),
          isDefault(isDefault),
          isCancel(isCancel),
          kit_(kit) {}
    void click() override;

    FakeBox box;
    std::string caption;
    bool isDefault;
    bool isCancel;

  private:
    FakeToolkit& kit_;
};

class FakeLabel : public platform::Label {
  public:
    FakeLabel(FakeBox box, std::string caption, platform::FontSpec font, bool wordWrap)
        : box(box), font(std::move(font)), wordWrap(wordWrap), caption_(std::move(caption)) {}
    std::string Caption() const override { return caption_; }
    void setCaption(std::string_view caption) override { caption_ = std::string(caption); }
    void setCaption(const platform::Sentence& caption) override {
        caption_ = platform::filled(caption.pattern, caption.args);
    }
    bool Visible() const override { return visible_; }
    void setVisible(bool visible) override { visible_ = visible; }
    void Refresh() override { ++refreshes; }

    FakeBox box;
    platform::FontSpec font;
    bool wordWrap;
    int refreshes = 0;

  private:
    std::string caption_;
    bool visible_ = true;
};

class FakeImageBox : public platform::ImageBox {
  public:
    FakeImageBox(double left, double top, std::string picture)
        : left(left), picture(std::move(picture)), top_(top) {}
    double Top() const override { return top_; }
    void setTop(double twips) override { top_ = twips; }
    void describe(std::string_view name, std::string_view description) override {
        said = {std::string(name), std::string(description)};
    }

    double left;
    std::string picture;
    FakeDescription said;

  private:
    double top_;
};

// A window: no frame of its own, its menu bar kMenuBarHeight high while a top-level menu shows.
class FakeWindow : public platform::Window {
  public:
    static constexpr double kMenuBarHeight = 300;

    FakeWindow(FakeToolkit& kit, const platform::WindowStyle& style);
    ~FakeWindow() override;

    void describe(std::string_view name, std::string_view description) override {
        said = {std::string(name), std::string(description)};
    }
    double Left() const override { return left_; }
    double Top() const override { return top_; }
    double Width() const override { return clientWidth_; }
    double Height() const override { return clientHeight_ + menuBarHeight(); }
    void setLeft(double twips) override { left_ = twips; }
    void setTop(double twips) override { top_ = twips; }
    void setWidth(double twips) override { clientWidth_ = twips; }
    void setHeight(double twips) override { clientHeight_ = twips - menuBarHeight(); }
    void setClientSize(double width, double height) override;
    double ScaleWidth() const override { return clientWidth_; }
    double ScaleHeight() const override { return clientHeight_; }
    void setOwner(const Window& owner) override { this->owner = &owner; }
    double FrameHeight() const override { return 0; }
    std::string Caption() const override { return caption_; }
    void setCaption(std::string_view caption) override { caption_ = std::string(caption); }
    void setIcon(const platform::Picture& icon) override;
    bool Visible() const override { return visible_; }
    // A hidden window shown paints each surface, as a desktop does (onPaint where AutoRedraw is
    // off).
    void Show() override;
    // What the surfaces' transient layers hold goes with the hidden window.
    void Hide() override;
    void bringToFront() override;
    void restore() override;
    void standAbove(const Window& other) override { standsAbove = &other; }
    bool Enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override { enabled_ = enabled; }
    platform::Surface& addSurface(double left, double top, double width, double height,
                                  const platform::SurfaceStyle& style) override;
    platform::PictureButton& addPictureButton(double left, double top, double width, double height,
                                              const platform::Picture& picture) override;
    platform::CommandButton& addCommandButton(double left, double top, double width, double height,
                                              std::string_view caption, bool isDefault,
                                              bool isCancel) override;
    platform::Label& addLabel(double left, double top, double width, double height,
                              std::string_view caption, const platform::FontSpec& font,
                              bool wordWrap) override;
    platform::ImageBox& addImageBox(double left, double top,
                                    const platform::Picture& picture) override;
    platform::MenuItem& addMenu(std::string_view caption) override;
    void setMenuFont(const platform::FontSpec& font) override { menuFont = font; }

    // The user closes the window through its title bar: onUnload as a handler, while enabled.
    void close();
    // The user minimises it.
    void minimise() { minimised = true; }

    // The top-level menu under this caption, then down by captions; null when there is none.
    FakeMenuItem* menu(std::initializer_list<std::string_view> path);

    const std::vector<std::unique_ptr<FakeMenuItem>>& menus() const { return menus_; }
    const std::vector<std::unique_ptr<FakeSurface>>& surfaces() const { return surfaces_; }
    const std::vector<std::unique_ptr<FakePictureButton>>& pictureButtons() const {
        return pictureButtons_;
    }
    const std::vector<std::unique_ptr<FakeCommandButton>>& commandButtons() const {
        return commandButtons_;
    }
    const std::vector<std::unique_ptr<FakeLabel>>& labels() const { return labels_; }
    const std::vector<std::unique_ptr<FakeImageBox>>& imageBoxes() const { return imageBoxes_; }

    platform::WindowStyle style;
    const Window* owner = nullptr;
    std::string icon;
    std::optional<platform::FontSpec> menuFont;
    FakeDescription said;
    bool minimised = false;
    int shows = 0;
    // The order of the kit's windows brought to the front or restored, counted over the kit.
    int broughtForwardAt = 0;
    int restoredAt = 0;
    // The window it was last asked to stand above.
    const Window* standsAbove = nullptr;

  private:
    double menuBarHeight() const;

    FakeToolkit& kit_;
    double left_ = 0;
    double top_ = 0;
    double clientWidth_ = 4800;
    double clientHeight_ = 3600;
    std::string caption_;
    bool visible_ = false;
    bool enabled_ = true;
    std::vector<std::unique_ptr<FakeMenuItem>> menus_;
    std::vector<std::unique_ptr<FakeSurface>> surfaces_;
    std::vector<std::unique_ptr<FakePictureButton>> pictureButtons_;
    std::vector<std::unique_ptr<FakeCommandButton>> commandButtons_;
    std::vector<std::unique_ptr<FakeLabel>> labels_;
    std::vector<std::unique_ptr<FakeImageBox>> imageBoxes_;
};

class FakeToolkit : public platform::Toolkit {
  public:
    // A screen of 1024 x 768 pixels at 15 twips each, with no panels.
    static constexpr platform::ScreenMetrics kScreen{0, 0, 15360, 11520, 15, 15};

    explicit FakeToolkit(platform::MessageService* messages,
                         platform::ScreenMetrics screen = kScreen);
    ~FakeToolkit() override;
    FakeToolkit(const FakeToolkit&) = delete;
    FakeToolkit& operator=(const FakeToolkit&) = delete;

    std::unique_ptr<platform::Window> createWindow(const platform::WindowStyle& style) override;
    std::unique_ptr<platform::Timer> createTimer(int intervalMs, bool enabled) override;
    std::unique_ptr<platform::Picture> loadPicture(std::string_view name) override;
    platform::ScreenMetrics screen() const override { return screen_; }
    platform::ScreenMetrics screenOf(const platform::Window& window) const override;
    platform::MessageService& messages() override { return *messages_; }
    platform::Language language() const override { return language_; }
    void endProgram(int exitStatus) override;

    // Runs `handler` as the program runs its handlers: resting timers wake first; after the end
    // no handler runs.
    void runAsHandler(const std::function<void()>& handler);
    bool endRequested() const { return exitStatus_.has_value(); }
    std::optional<int> exitStatus() const { return exitStatus_; }
    int endRequests() const { return endRequests_; }

    void setLanguage(platform::Language language) { language_ = language; }
    // Every window that is there now, in the order made.
    const std::vector<FakeWindow*>& windows() const { return windows_; }
    // The live window with this caption; null when there is none.
    FakeWindow* windowCaptioned(std::string_view caption) const;
    const std::vector<FakeTimer*>& timers() const { return timers_; }
    // Every picture asked for, by name, in order.
    const std::vector<std::string>& picturesLoaded() const { return picturesLoaded_; }

    // For the controls: their place in the order of front-bringing and restoring.
    int nextOrder() { return ++order_; }
    void forget(FakeWindow* window);
    void forget(FakeTimer* timer);

  private:
    platform::MessageService* messages_;
    platform::ScreenMetrics screen_;
    platform::Language language_ = platform::Language::Japanese;
    std::optional<int> exitStatus_;
    int endRequests_ = 0;
    int order_ = 0;
    std::vector<FakeWindow*> windows_;
    std::vector<FakeTimer*> timers_;
    std::vector<std::string> picturesLoaded_;
};

}  // namespace pomuru::testing
