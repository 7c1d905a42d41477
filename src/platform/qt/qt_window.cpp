// A top-level window: an optional menu bar above a client area holding the controls, in twips.
#include "platform/qt/qt_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMoveEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "platform/qt/qt_font.h"
#include "platform/qt/qt_picture.h"
#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_translation.h"
#include "platform/qt/qt_work_area.h"
#include "platform/qt/qt_x11.h"
#include "platform/units.h"

namespace pomuru::platform {

namespace {

// How long after showing a window is watched for the manager's placement, asking again for its
// place until it stands there.
constexpr int kSettleChecks = 60;
constexpr int kPlacementHeldChecks = 3;
constexpr int kSettleIntervalMs = 50;

// A window with an owner is at least a dialog: Qt names the owner as the transient parent
// (WM_TRANSIENT_FOR) only for dialogs and tool windows.
Qt::WindowFlags flagsFor(const WindowStyle& style, bool owned) {
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (!style.showInTaskbar) {
        flags |= Qt::Tool;  // window managers leave tool windows out of the taskbar
    } else if (style.border == BorderStyle::FixedToolWindow) {
        flags |= Qt::Tool;
    } else if (style.border == BorderStyle::FixedDialog || owned) {
        flags |= Qt::Dialog;
    } else {
        flags |= Qt::Window;
    }
    if (style.controlBox) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (style.minButton && style.border == BorderStyle::FixedSingle) {
            flags |= Qt::WindowMinimizeButtonHint;
        }
    }
    return flags;
}

// What the window asks of the manager's title bar: Qt's flags say it for most managers, and
// _MOTIF_WM_HINTS (with explicit decorations) for those that read only that.
x11::TitleBar titleBarFor(const WindowStyle& style) {
    x11::TitleBar bar;
    bar.resizable = style.border == BorderStyle::SizableNoControlBox;
    bar.closeButton = style.controlBox;
    bar.minimizeButton =
        style.controlBox && style.minButton && style.border == BorderStyle::FixedSingle;
    return bar;
}

}  // namespace

void QtWindowWidget::closeEvent(QCloseEvent* event) {
    if (onClose) {
        onClose(*event);
    }
}

void QtWindowWidget::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (onMove) {
        onMove();
    }
}

void QtWindowWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (onResize) {
        onResize();
    }
}

QtWindow::QtWindow(std::shared_ptr<QtProgram> program, const WindowStyle& style)
    : program_(std::move(program)), style_(style), widget_(std::make_unique<QtWindowWidget>()) {
    widget_->setWindowFlags(flagsFor(style, false));
    layout_ = new QVBoxLayout(widget_.get());
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    client_ = new QWidget(widget_.get());
    layout_->addWidget(client_);
    widget_->onClose = [this](QCloseEvent& event) { closeRequested(event); };
    widget_->onResize = [this] {
        // The user may resize a sizable window; a fixed one only changes through fitToClient.
        if (!fixedSize()) {
            clientSize_ = QSize(widget_->width(),
                                std::max(widget_->height() - menuBarHeight(widget_->width()), 0));
        }
    };
    // A window manager tells the frame's size only after the window shows, often with a move.
    widget_->onMove = [this] {
        fitOuterRequest();
        settlePlacement();
        noticeFrame();
    };
    program_->addWindow(widget_.get());
    fitToClient(QSize(320, 240));
}

QtWindow::~QtWindow() = default;

// The title bar's close asks the program, which decides; at the end every window just closes.
void QtWindow::closeRequested(QCloseEvent& event) {
    if (program_->ended()) {
        event.accept();
        return;
    }
    event.ignore();
    // A disabled window takes no input, its title bar included.
    if (widget_->isEnabled()) {
        program_->dispatch(onUnload);
    }
}

QRect QtWindow::pixels(double left, double top, double width, double height) const {
    const double tppX = program_->twipsPerPixelX();
    const double tppY = program_->twipsPerPixelY();
    return QRect(toPixels(left, tppX), toPixels(top, tppY), std::max(toPixels(width, tppX), 0),
                 std::max(toPixels(height, tppY), 0));
}

int QtWindow::menuBarHeight(int clientWidth) const {
    if (menuBar_ == nullptr || !menuBarShown_) {
        return 0;
    }
    const int height = menuBar_->heightForWidth(clientWidth);
    return height >= 0 ? height : menuBar_->sizeHint().height();
}

void QtWindow::fitToClient(QSize client) {
    clientSize_ = client.expandedTo(QSize(0, 0));
    const QSize outer(clientSize_.width(),
                      clientSize_.height() + menuBarHeight(clientSize_.width()));
    if (fixedSize()) {
        client_->setFixedSize(clientSize_);
        widget_->setFixedSize(outer);
    } else {
        widget_->resize(outer);
        clientSize_ = client.expandedTo(QSize(0, 0));
    }
}

void QtWindow::menuBarChanged() {
    const QList<QAction*> titles = menuBar_->actions();
    menuBarShown_ =
        std::any_of(titles.begin(), titles.end(), [](const QAction* a) { return a->isVisible(); });
    menuBar_->setVisible(menuBarShown_);
    fitToClient(clientSize_);
}

double QtWindow::Left() const {
    return outerTopLeft().x() * program_->twipsPerPixelX();
}
double QtWindow::Top() const {
    return outerTopLeft().y() * program_->twipsPerPixelY();
}
double QtWindow::Width() const {
    return (widget_->width() + frameSize().width()) * program_->twipsPerPixelX();
}
double QtWindow::Height() const {
    return (widget_->height() + frameSize().height()) * program_->twipsPerPixelY();
}

double QtWindow::ScaleWidth() const {
    return clientSize_.width() * program_->twipsPerPixelX();
}
double QtWindow::ScaleHeight() const {
    return clientSize_.height() * program_->twipsPerPixelY();
}

void QtWindow::setOwner(const Window& owner) {
    owner_ = static_cast<const QtWindow&>(owner).widget();
    widget_->setWindowFlags(flagsFor(style_, true));
}

double QtWindow::FrameHeight() const {
    return frameSize().height() * program_->twipsPerPixelY();
}

void QtWindow::setLeft(double twips) {
    placeAt(QPoint(toPixels(twips, program_->twipsPerPixelX()), outerTopLeft().y()));
}

void QtWindow::setTop(double twips) {
    placeAt(QPoint(outerTopLeft().x(), toPixels(twips, program_->twipsPerPixelY())));
}

QPoint QtWindow::outerTopLeft() const {
    if (!placement_ && !shownOnce_) {
        // A place read before the window first shows is where it will show, so a window placed
        // by it (the mini window at start-up) stands at the same corner.
        placement_ = widget_->frameGeometry().topLeft();
    }
    if (placement_) {
        return *placement_;
    }
    return placedFramePosition().value_or(widget_->frameGeometry().topLeft());
}

// Made when first needed, once the window has its size: a native window made earlier and resized
// later can come out a pixel short on a fractionally scaled screen.
QWindow& QtWindow::nativeWindow() const {
    widget_->winId();
    return *widget_->windowHandle();
}

std::optional<QPoint> QtWindow::placedFramePosition() const {
    if (widget_->windowHandle() == nullptr) {
        return std::nullopt;
    }
    const QWindow& handle = *widget_->windowHandle();
    if (x11::onX11()) {
        return x11::mappedFramePosition(handle);
    }
    if (widget_->isVisible() && handle.isExposed()) {
        return handle.framePosition();
    }
    return std::nullopt;
}

void QtWindow::placeAt(QPoint outer) {
    asked_ = outer;
    placement_ = keptOnScreen(outer);
    placementHeld_ = 0;
    askForPlacement();
}

QPoint QtWindow::keptOnScreen(QPoint outer) const {
    const QRect wanted(outer, widget_->size() + frameSize());
    const QScreen* screen = screenUnder(wanted);
    if (screen == nullptr) {
        return outer;
    }
    const QRect area = workAreaOf(*screen);
    const PixelRect kept =
        keptInside(PixelRect{wanted.x(), wanted.y(), wanted.width(), wanted.height()},
                   PixelRect{area.x(), area.y(), area.width(), area.height()});
    return QPoint(kept.left, kept.top);
}

void QtWindow::noticeFrame() {
    if (!shownOnce_ || !program_->mayRunHandlers()) {
        return;  // told later, once handlers may run
    }
    const QSize frame = frameSize();
    if (frame == framed_) {
        return;
    }
    framed_ = frame;
    program_->dispatch(onFramed);
}

// With the frame known, the client's own place is asked for, which managers take as it is;
// before, the frame's corner, which the manager turns into the client's place as it frames the
// window.
void QtWindow::askForPlacement() {
    QWindow& handle = nativeWindow();
    std::optional<QMargins> frame = x11::frameExtents(handle);
    if (!x11::onX11() && shownOnce_) {
        frame = handle.frameMargins();
    }
    if (frame && !frame->isNull()) {
        handle.setPosition(*placement_ + QPoint(frame->left(), frame->top()));
    } else {
        handle.setFramePosition(*placement_);
    }
}

void QtWindow::settlePlacement() {
    if (!placement_ || !widget_->isVisible()) {
        return;
    }
    if (asked_) {
        // The frame known by now may take the window over the work area's edge.
        const QPoint kept = keptOnScreen(*asked_);
        if (kept != *placement_) {
            placement_ = kept;
            placementHeld_ = 0;
        }
    }
    const std::optional<QPoint> at = placedFramePosition();
    if (!at) {
        return;  // not yet mapped: the manager has not placed it
    }
    if (*at == *placement_) {
        // Held for a few checks in a row, so a late resize by the manager cannot undo it unseen.
        if (++placementHeld_ < kPlacementHeldChecks) {
            return;
        }
        placement_.reset();
        asked_.reset();
        // From here on the client's own position is kept as it is when the window is resized.
        QWindow& handle = nativeWindow();
        const QMargins frame = x11::frameExtents(handle).value_or(handle.frameMargins());
        handle.setPosition(*at + QPoint(frame.left(), frame.top()));
        return;
    }
    placementHeld_ = 0;
    // Asking again is harmless while the manager is still busy with the last request.
    askForPlacement();
}

void QtWindow::setWidth(double twips) {
    outerWidth_ = toPixels(twips, program_->twipsPerPixelX());
    fitOuterRequest();
}

void QtWindow::setHeight(double twips) {
    outerHeight_ = toPixels(twips, program_->twipsPerPixelY());
    fitOuterRequest();
}

// On X11 the frame is the one the manager announces, as for the window's place: a manager that
// announces none (weston's) draws shadows around the window that Qt would count as frame, and
// that would eat the whole client area of a small window.
QSize QtWindow::frameSize() const {
    if (!shownOnce_) {
        return QSize(0, 0);
    }
    if (x11::onX11()) {
        const QMargins frame = x11::frameExtents(nativeWindow()).value_or(QMargins());
        return QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    }
    return widget_->frameGeometry().size() - widget_->size();
}

QScreen* QtWindow::screenItStandsOn() const {
    if (!shownOnce_ && !placement_) {
        return QGuiApplication::primaryScreen();
    }
    return screenUnder(QRect(outerTopLeft(), widget_->size() + frameSize()));
}

QScreen* QtWindow::screenUnder(const QRect& outer) const {
    QScreen* most = nullptr;
    qint64 mostArea = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->geometry() & outer;
        const qint64 area = common.isEmpty() ? 0 : qint64(common.width()) * common.height();
        if (area > mostArea) {
            most = screen;
            mostArea = area;
        }
    }
    if (most == nullptr) {
        most = QGuiApplication::screenAt(outer.center());
    }
    return most != nullptr ? most : QGuiApplication::primaryScreen();
}

void QtWindow::fitOuterRequest() {
    if (!outerWidth_ && !outerHeight_) {
        return;
    }
    const QSize frame = frameSize();
    QSize client = clientSize_;
    if (outerWidth_) {
        client.setWidth(*outerWidth_ - frame.width());
    }
    if (outerHeight_) {
        client.setHeight(*outerHeight_ - frame.height() - menuBarHeight(client.width()));
    }
    if (client != clientSize_) {
        fitToClient(client);
    }
}

void QtWindow::setClientSize(double width, double height) {
    outerWidth_.reset();
    outerHeight_.reset();
    fitToClient(pixels(0, 0, width, height).size());
}

void QtWindow::setCaption(std::string_view caption) {
    caption_ = std::string(caption);
    widget_->setWindowTitle(shownText(caption));
}

void QtWindow::setIcon(const Picture& icon) {
    widget_->setWindowIcon(QIcon(QPixmap::fromImage(qtPicture(icon).image())));
}

bool QtWindow::Visible() const {
    return widget_->isVisible();
}

void QtWindow::Show() {
    if (widget_->isVisible()) {
        return;
    }
    if (placement_) {
        askForPlacement();
    }
    // Before mapping, so the manager reads them as it frames the window; again each time, as Qt
    // writes its own whenever it makes the native window anew, and a manager drops the window's
    // states when it is hidden.
    x11::askForTitleBar(nativeWindow(), titleBarFor(style_));
    if (!style_.showInTaskbar) {
        x11::leaveOutOfTaskbar(nativeWindow());
    }
    if (owner_) {
        owner_->winId();
        nativeWindow().setTransientParent(owner_->windowHandle());
    }
    widget_->show();
    shownOnce_ = true;
    fitOuterRequest();
    // A window manager places and frames the window a moment after it maps.
    auto* settle = new QTimer(widget_.get());
    settle->setInterval(kSettleIntervalMs);
    QObject::connect(settle, &QTimer::timeout, settle, [this, settle, checks = 0]() mutable {
        fitOuterRequest();
        settlePlacement();
        noticeFrame();
        if (++checks >= kSettleChecks || !widget_->isVisible()) {
            // A place the manager would not give is given up: where it put the window counts.
            if (widget_->isVisible()) {
                placement_.reset();
                asked_.reset();
            }
            settle->deleteLater();
        }
    });
    settle->start();
}

void QtWindow::Hide() {
    if (!widget_->isVisible()) {
        return;
    }
    // Shown again, the window comes back where it stood, wherever the user had moved it.
    if (!placement_) {
        placement_ = placedFramePosition().value_or(widget_->frameGeometry().topLeft());
        asked_.reset();
    }
    widget_->hide();
}

bool QtWindow::Enabled() const {
    return widget_->isEnabled();
}

void QtWindow::setEnabled(bool enabled) {
    widget_->setEnabled(enabled);
}

Surface& QtWindow::addSurface(double left, double top, double width, double height,
                              const SurfaceStyle& style) {
    auto* surface = new QtSurface(program_, client_, left, top, width, height, style);
    surface->show();
    return *surface;
}

PictureButton& QtWindow::addPictureButton(double left, double top, double width, double height,
                                          const Picture& picture) {
    pictureButtons_.push_back(std::make_unique<QtPictureButton>(
        program_, client_, pixels(left, top, width, height), qtPicture(picture)));
    return *pictureButtons_.back();
}

CommandButton& QtWindow::addCommandButton(double left, double top, double width, double height,
                                          std::string_view caption, bool isDefault, bool isCancel) {
    commandButtons_.push_back(std::make_unique<QtCommandButton>(program_, widget_.get(), client_,
                                                                pixels(left, top, width, height),
                                                                caption, isDefault, isCancel));
    return *commandButtons_.back();
}

Label& QtWindow::addLabel(double left, double top, double width, double height,
                          std::string_view caption, const FontSpec& font, bool wordWrap) {
    labels_.push_back(std::make_unique<QtLabel>(client_, pixels(left, top, width, height), caption,
                                                font, wordWrap));
    return *labels_.back();
}

ImageBox& QtWindow::addImageBox(double left, double top, const Picture& picture) {
    imageBoxes_.push_back(std::make_unique<QtImageBox>(
        program_, client_, pixels(left, top, 0, 0).topLeft(), qtPicture(picture)));
    return *imageBoxes_.back();
}

MenuItem& QtWindow::addMenu(std::string_view caption) {
    if (menuBar_ == nullptr) {
        menuBar_ = new QMenuBar(widget_.get());
        // In the window, not in a desktop-wide global menu: the window's fixed size counts on it.
        menuBar_->setNativeMenuBar(false);
        layout_->setMenuBar(menuBar_);
        applyMenuFont();
    }
    QAction* title = menuBar_->addAction(shownMenuText(caption));
    menus_.push_back(std::make_unique<QtMenuItem>(program_, widget_.get(), title, caption,
                                                  [this] { menuBarChanged(); }));
    menuBarChanged();
    return *menus_.back();
}

void QtWindow::setMenuFont(const FontSpec& font) {
    menuFont_ = font;
    applyMenuFont();
}

// The bar's own font outranks the desktop's menu font; against an application style sheet only a
// style sheet of the bar's own holds. Without one the bar keeps the plain style: a style-sheet
// style answers the bar's question about the Alt key, asked on every event its window receives,
// at a cost that was about a tenth of the program's time with the ball moving fast.
void QtWindow::applyMenuFont() {
    if (menuBar_ == nullptr || !menuFont_) {
        return;
    }
    const QFont font = qtFont(*menuFont_);
    menuBar_->setFont(font);
    if (qApp->styleSheet().isEmpty()) {
        menuBar_->setStyleSheet(QString());
        menuBarChanged();
        return;
    }
    menuBar_->setStyleSheet(QStringLiteral("QMenuBar { font-family: \"%1\"; font-size: %2pt; }")
                                .arg(font.family())
                                .arg(font.pointSizeF()));
    menuBarChanged();
}

void QtWindow::bringToFront() {
    if (!widget_->isVisible()) {
        return;
    }
    if (widget_->isMinimized()) {
        widget_->showNormal();
    }
    widget_->raise();
    widget_->activateWindow();
}

void QtWindow::standAbove(const Window& other) {
    const QPointer<QWidget> lower = static_cast<const QtWindow&>(other).widget();
    auto* wait = new QTimer(widget_.get());
    wait->setInterval(kSettleIntervalMs);
    QObject::connect(wait, &QTimer::timeout, wait, [this, lower, wait, checks = 0]() mutable {
        const bool gone = lower.isNull() || !lower->isVisible() || !widget_->isVisible();
        if (gone || ++checks >= kSettleChecks) {
            wait->deleteLater();
            return;
        }
        QWindow* lowerHandle = lower->windowHandle();
        if (lowerHandle == nullptr || (x11::onX11() && !x11::mappedFramePosition(*lowerHandle))) {
            return;  // not yet put on the screen by the manager
        }
        x11::restackBelow(*lowerHandle, nativeWindow());
        wait->deleteLater();
    });
    wait->start();
}

void QtWindow::restore() {
    // Only the minimised state goes: a hidden window stays hidden.
    if (widget_->isVisible() && widget_->isMinimized()) {
        widget_->setWindowState(widget_->windowState() & ~Qt::WindowMinimized);
    }
}

}  // namespace pomuru::platform
