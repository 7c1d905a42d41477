// The in-memory toolkit for the window tests.
#include "fake_toolkit.h"

#include <algorithm>
#include <cmath>

namespace pomuru::testing {

namespace {

// Characters, not bytes, of a UTF-8 text.
double characters(std::string_view text) {
    // A UTF-8 continuation byte has 10 as its top two bits, so it masks to 0x80 and is passed
    // over: a character of three bytes counts once, by its lead byte.
    return static_cast<double>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Whether a pixel's centre lies in the box [x1, x2) x [y1, y2).
bool covers(const FakeSurface::Drawn& drawn, double cx, double cy) {
    // The right and bottom edges stay out, so of two boxes sharing an edge only one takes a centre
    // lying on it, and a box of no width or height takes none.
    return cx >= drawn.x1 && cx < drawn.x2 && cy >= drawn.y1 && cy < drawn.y2;
}

}  // namespace

// Menus.

FakeMenuItem::FakeMenuItem(FakeToolkit& kit, std::string_view caption)
    : kit_(kit), caption_(caption) {}

platform::MenuItem& FakeMenuItem::addItem(std::string_view caption) {
    // Each item has its own allocation, so the reference handed out stays good when later siblings
    // make the vector grow.
    items_.push_back(std::make_unique<FakeMenuItem>(kit_, caption));
    return *items_.back();
}

void FakeMenuItem::choose() {
    // Visible() is not consulted, so a hidden item can still be chosen; a disabled one does
    // nothing.
    if (enabled_ && onClick) {
        kit_.runAsHandler(onClick);
    }
}

// Captions are compared whole and as they stand now, and among siblings with the same caption the
// first added wins. An empty path gives this item itself.
FakeMenuItem* FakeMenuItem::find(std::initializer_list<std::string_view> path) {
    FakeMenuItem* at = this;
    for (const std::string_view caption : path) {
        const auto& items = at->items_;
        const auto found = std::find_if(items.begin(), items.end(), [&](const auto& item) {
            return item->caption_ == caption;
        });
        if (found == items.end()) {
            return nullptr;
        }
        at = found->get();
    }
    return at;
}

// Timers.

FakeTimer::FakeTimer(FakeToolkit& kit, int intervalMs, bool enabled)
    : kit_(kit), interval_(intervalMs), enabled_(enabled) {}

FakeTimer::~FakeTimer() {
    // The kit holds a bare pointer to each timer and walks them in runAsHandler, so the timer must
    // leave that list before it dies. The kit therefore has to outlive its timers.
    kit_.forget(this);
}

void FakeTimer::setInterval(int milliseconds) {
    interval_ = milliseconds;
    // Setting the interval ends a rest, even when the value is the same as before.
    resting_ = false;
}

void FakeTimer::setEnabled(bool enabled) {
    enabled_ = enabled;
    resting_ = false;
}

void FakeTimer::restUntilAnythingHappens() {
    // Only a timer that could fire goes to rest. The rest ends with the next handler run through
    // the kit, or when the interval or enabled state is set.
    if (running()) {
        resting_ = true;
    }
}

bool FakeTimer::running() const {
    return enabled_ && interval_ > 0 && !resting_ && !kit_.endRequested();
}

void FakeTimer::fire() {
    // A rest asked for inside onTimer lasts beyond it, because runAsHandler wakes the timers
    // before the call and not after.
    if (running() && onTimer) {
        kit_.runAsHandler(onTimer);
    }
}

// Surfaces.

FakeSurface::FakeSurface(FakeToolkit& kit, double left, double top, double width, double height,
                         const platform::SurfaceStyle& style)
    : left(left),
      style(style),
      kit_(kit),
      top_(top),
      width_(width),
      height_(height),
      autoRedraw_(style.autoRedraw) {}

void FakeSurface::describe(std::string_view name, std::string_view description) {
    said = {std::string(name), std::string(description)};
}

// The border takes its pixels on both sides.
double FakeSurface::ScaleWidth() const {
    // The border is in pixels and the width in twips: at 15 twips per pixel, a one-pixel border
    // turns a width of 300 into 270. A surface narrower than its borders gives 0, not a negative
    // width.
    const double border = 2 * platform::borderPixels(style.border);
    return std::max(width_ - border * kit_.screen().TwipsPerPixelX, 0.0);
}
double FakeSurface::ScaleHeight() const {
    const double border = 2 * platform::borderPixels(style.border);
    return std::max(height_ - border * kit_.screen().TwipsPerPixelY, 0.0);
}

void FakeSurface::Cls() {
    // What lies under an erase no longer counts.
    layer().clear();
    // The erase stays as an entry because it carries the background colour and, in the transient
    // layer, marks where shownPixel turns to the image. Its box is all zeros since the readers
    // take it to cover the whole surface.
    layer().push_back(Drawn{Drawn::What::Erase, 0, 0, 0, 0, style.backColour, {}});
}

void FakeSurface::fillBox(double x1, double y1, double x2, double y2, platform::Rgb colour) {
    // The corners may come in any order; covers() needs the smaller one first.
    layer().push_back(Drawn{Drawn::What::Box,
                            std::min(x1, x2),
                            std::min(y1, y2),
                            std::max(x1, x2),
                            std::max(y1, y2),
                            colour,
                            {}});
}

void FakeSurface::PaintPicture(const platform::Picture& picture, double destLeft, double destTop,
                               double destWidth, double destHeight, double, double, double,
                               double) {
    // The source rectangle is ignored, as the picture has no pixels to choose from. A negative
    // size is put in order below: left 300 with width -300 is kept as 0 to 300. A picture of
    // another class is kept with an empty name.
    const auto* known = dynamic_cast<const FakePicture*>(&picture);
    layer().push_back(Drawn{Drawn::What::Picture, std::min(destLeft, destLeft + destWidth),
                            std::min(destTop, destTop + destHeight),
                            std::max(destLeft, destLeft + destWidth),
                            std::max(destTop, destTop + destHeight), kPicturePixel,
                            known != nullptr ? known->name : std::string()});
}

double FakeSurface::TextWidth(std::string_view text) const {
    // Four characters measure 480 twips at 9 points and 960 at 18.
    return characters(text) * kCharWidth * font_.points / 9.0;
}

double FakeSurface::TextHeight(std::string_view) const {
    // The text itself does not matter: line breaks add no height.
    return kCharHeight * font_.points / 9.0;
}

platform::Shape& FakeSurface::addShape(const platform::ShapeStyle& style, const ShapeBox& box,
                                       bool visible) {
    // Order of adding is order of stacking: shownPixel searches from the last shape back.
    shapes_.push_back(std::make_unique<FakeShape>(style, box, visible));
    return *shapes_.back();
}

platform::Rgb FakeSurface::imagePixel(int x, int y) const {
    const platform::ScreenMetrics screen = kit_.screen();
    // A pixel is judged by its centre: at 15 twips per pixel, pixel 2 has its centre at 37.5, so a
    // box from 30 to 45 covers just that pixel, while one from 0 to 7 covers none.
    const double cx = (x + 0.5) * screen.TwipsPerPixelX;
    const double cy = (y + 0.5) * screen.TwipsPerPixelY;
    // Newest first, so the first hit is what was drawn on top. Transient drawing and shapes play
    // no part here.
    for (auto drawn = image_.rbegin(); drawn != image_.rend(); ++drawn) {
        if (drawn->what == Drawn::What::Erase || covers(*drawn, cx, cy)) {
            return drawn->colour;
        }
    }
    return style.backColour;
}

platform::Rgb FakeSurface::shownPixel(int x, int y) const {
    const platform::ScreenMetrics screen = kit_.screen();
    const double cx = (x + 0.5) * screen.TwipsPerPixelX;
    const double cy = (y + 0.5) * screen.TwipsPerPixelY;
    // Shapes lie above both layers. Those without a fill are passed over, and so are those with no
    // area, which would divide by zero below.
    for (auto shape = shapes_.rbegin(); shape != shapes_.rend(); ++shape) {
        const ShapeBox box = (*shape)->box();
        if (!(*shape)->Visible() || !(*shape)->style.filled || box.Width <= 0 || box.Height <= 0) {
            continue;
        }
        // The offset from the middle is measured in half-widths and half-heights, so the ellipse
        // that fits the box is the unit circle: in a box from 0 to 300, a centre at 150 gives 0
        // and one at 277.5 gives 0.85.
        const double dx = (cx - (box.Left + box.Width / 2.0)) / (box.Width / 2.0);
        const double dy = (cy - (box.Top + box.Height / 2.0)) / (box.Height / 2.0);
        if (dx * dx + dy * dy < 1) {
            return (*shape)->style.fillColour;
        }
    }
    // Transient drawing hides the image even if AutoRedraw has been turned on since it was made.
    for (auto drawn = transient_.rbegin(); drawn != transient_.rend(); ++drawn) {
        if (drawn->what == Drawn::What::Erase) {
            break;  // the transient layer is clear here: the image shows through
        }
        if (covers(*drawn, cx, cy)) {
            return drawn->colour;
        }
    }
    return imagePixel(x, y);
}

void FakeSurface::press(int button, double x, double y) {
    if (onMouseDown) {
        // Capturing by reference works because runAsHandler makes the call before it returns.
        kit_.runAsHandler([&] { onMouseDown(button, 0, x, y); });
    }
}

void FakeSurface::move(double x, double y) {
    if (onMouseMove) {
        kit_.runAsHandler([&] { onMouseMove(0, 0, x, y); });
    }
}

void FakeSurface::doubleClick() {
    if (onDblClick) {
        kit_.runAsHandler(onDblClick);
    }
}

void FakeSurface::repaint() {
    // Painting does not go through runAsHandler, so it wakes no resting timer and still happens
    // after the program's end. What onPaint draws goes to the transient layer as long as
    // AutoRedraw stays off.
    if (!autoRedraw_ && onPaint) {
        onPaint();
    }
}

// Buttons.

void FakePictureButton::click() {
    if (enabled_ && onClick) {
        kit_.runAsHandler(onClick);
    }
}

void FakeCommandButton::click() {
    if (onClick) {
        kit_.runAsHandler(onClick);
    }
}

// Windows.

FakeWindow::FakeWindow(FakeToolkit& kit, const platform::WindowStyle& style)
    : style(style), kit_(kit) {}

FakeWindow::~FakeWindow() {
    // The kit lists windows by bare pointer, so it must outlive them too.
    kit_.forget(this);
}

double FakeWindow::menuBarHeight() const {
    // The bar is worked out at each call: with the default client height of 3600, Height() is 3900
    // while a top-level menu shows and 3600 once all are hidden. The client area itself does not
    // change.
    const bool shown =
        std::any_of(menus_.begin(), menus_.end(), [](const auto& menu) { return menu->Visible(); });
    return shown ? kMenuBarHeight : 0;
}

void FakeWindow::setClientSize(double width, double height) {
    clientWidth_ = width;
    clientHeight_ = height;
}

void FakeWindow::setIcon(const platform::Picture& picture) {
    const auto* known = dynamic_cast<const FakePicture*>(&picture);
    icon = known != nullptr ? known->name : std::string();
}

void FakeWindow::Show() {
    // Read before the flag changes, since only a hidden window paints. Showing a visible one again
    // still counts in `shows` and ends its minimised state.
    const bool wasHidden = !visible_;
    visible_ = true;
    minimised = false;
    ++shows;
    if (wasHidden) {
        for (const auto& surface : surfaces_) {
            surface->repaint();
        }
    }
}

void FakeWindow::Hide() {
    visible_ = false;
    // The image layer survives hiding; the transient one must be drawn again by onPaint at the
    // next Show().
    for (const auto& surface : surfaces_) {
        surface->dropTransient();
    }
}

void FakeWindow::bringToFront() {
    // The kit's one counter starts at 1, so the numbers of different windows can be compared and 0
    // means it never happened.
    broughtForwardAt = kit_.nextOrder();
}

void FakeWindow::restore() {
    // A window that is not minimised keeps its old restoredAt. Show() also ends the minimised
    // state, but takes no number.
    if (minimised) {
        minimised = false;
        restoredAt = kit_.nextOrder();
    }
}

platform::Surface& FakeWindow::addSurface(double left, double top, double width, double height,
                                          const platform::SurfaceStyle& style) {
    surfaces_.push_back(std::make_unique<FakeSurface>(kit_, left, top, width, height, style));
    return *surfaces_.back();
}

platform::PictureButton& FakeWindow::addPictureButton(double left, double top, double width,
                                                      double height,
                                                      const platform::Picture& picture) {
    const auto* known = dynamic_cast<const FakePicture*>(&picture);
    pictureButtons_.push_back(std::make_unique<FakePictureButton>(
        kit_, FakeBox{left, top, width, height}, known != nullptr ? known->name : std::string()));
    return *pictureButtons_.back();
}

platform::CommandButton& FakeWindow::addCommandButton(double left, double top, double width,
                                                      double height, std::string_view caption,
                                                      bool isDefault, bool isCancel) {
    commandButtons_.push_back(std::make_unique<FakeCommandButton>(
        kit_, FakeBox{left, top, width, height}, std::string(caption), isDefault, isCancel));
    return *commandButtons_.back();
}

platform::Label& FakeWindow::addLabel(double left, double top, double width, double height,
                                      std::string_view caption, const platform::FontSpec& font,
                                      bool wordWrap) {
    labels_.push_back(std::make_unique<FakeLabel>(FakeBox{left, top, width, height},
                                                  std::string(caption), font, wordWrap));
    return *labels_.back();
}

platform::ImageBox& FakeWindow::addImageBox(double left, double top,
                                            const platform::Picture& picture) {
    const auto* known = dynamic_cast<const FakePicture*>(&picture);
    imageBoxes_.push_back(
        std::make_unique<FakeImageBox>(left, top, known != nullptr ? known->name : std::string()));
    return *imageBoxes_.back();
}

platform::MenuItem& FakeWindow::addMenu(std::string_view caption) {
    menus_.push_back(std::make_unique<FakeMenuItem>(kit_, caption));
    return *menus_.back();
}

void FakeWindow::close() {
    // This only raises onUnload; hiding or destroying the window is left to the handler.
    if (enabled_ && onUnload) {
        kit_.runAsHandler(onUnload);
    }
}

FakeMenuItem* FakeWindow::menu(std::initializer_list<std::string_view> path) {
    // There is no item to stand for an empty path, unlike in FakeMenuItem::find, and the first
    // caption is read next.
    if (path.size() == 0) {
        return nullptr;
    }
    const std::string_view title = *path.begin();
    const auto found = std::find_if(menus_.begin(), menus_.end(),
                                    [&](const auto& menu) { return menu->Caption() == title; });
    if (found == menus_.end()) {
        return nullptr;
    }
    FakeMenuItem* at = found->get();
    for (auto step = path.begin() + 1; step != path.end() && at != nullptr; ++step) {
        at = at->find({*step});
    }
    return at;
}

// The toolkit.

FakeToolkit::FakeToolkit(platform::MessageService* messages, platform::ScreenMetrics screen)
    : messages_(messages), screen_(screen) {}

FakeToolkit::~FakeToolkit() = default;

std::unique_ptr<platform::Window> FakeToolkit::createWindow(const platform::WindowStyle& style) {
    auto window = std::make_unique<FakeWindow>(*this, style);
    // The caller owns the window; the kit only notes it until its destructor calls forget().
    windows_.push_back(window.get());
    return window;
}

std::unique_ptr<platform::Timer> FakeToolkit::createTimer(int intervalMs, bool enabled) {
    auto timer = std::make_unique<FakeTimer>(*this, intervalMs, enabled);
    timers_.push_back(timer.get());
    return timer;
}

std::unique_ptr<platform::Picture> FakeToolkit::loadPicture(std::string_view name) {
    // Names are not checked, and loading one twice makes two entries and two pictures.
    picturesLoaded_.emplace_back(name);
    return std::make_unique<FakePicture>(std::string(name));
}

platform::ScreenMetrics FakeToolkit::screenOf(const platform::Window&) const {
    return screen_;
}

void FakeToolkit::endProgram(int exitStatus) {
    ++endRequests_;
    // The first status stands: ending with 2 and then with 0 leaves 2, with two requests counted.
    // From here on running() is false for the kit's timers, but the handler that asked still runs
    // to its end.
    if (!exitStatus_) {
        exitStatus_ = exitStatus;
    }
}

void FakeToolkit::runAsHandler(const std::function<void()>& handler) {
    if (endRequested() || !handler) {
        return;
    }
    // Waking comes before the call so that a rest the handler asks for is not undone.
    for (FakeTimer* timer : timers_) {
        timer->wake();
    }
    // A copy, so that a handler that destroys its own control does not pull the rug.
    const std::function<void()> keep = handler;
    keep();
}

FakeWindow* FakeToolkit::windowCaptioned(std::string_view caption) const {
    // When captions are shared, the window made first is found.
    const auto found = std::find_if(windows_.begin(), windows_.end(),
                                    [&](const FakeWindow* w) { return w->Caption() == caption; });
    return found != windows_.end() ? *found : nullptr;
}

void FakeToolkit::forget(FakeWindow* window) {
    std::erase(windows_, window);
}

void FakeToolkit::forget(FakeTimer* timer) {
    std::erase(timers_, timer);
}

}  // namespace pomuru::testing
