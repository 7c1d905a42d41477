// A top-level window: an optional menu bar above a client area holding the controls, in twips.
#include "platform/qt/qt_window.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMoveEvent>
#include <QPixmap>
#include <QTimer>
#include <algorithm>

#include "platform/qt/qt_picture.h"
#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_units.h"

namespace pomuru::platform {

namespace {

Qt::WindowFlags flagsFor(const WindowStyle& style) {
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (!style.showInTaskbar) {
        flags |= Qt::Tool;  // window managers leave tool windows out of the taskbar
    } else if (style.border == BorderStyle::FixedToolWindow) {
        flags |= Qt::Tool;
    } else if (style.border == BorderStyle::FixedDialog) {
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
    widget_->setWindowFlags(flagsFor(style));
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
    widget_->onMove = [this] { fitOuterRequest(); };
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
    return widget_->frameGeometry().x() * program_->twipsPerPixelX();
}
double QtWindow::Top() const {
    return widget_->frameGeometry().y() * program_->twipsPerPixelY();
}
double QtWindow::Width() const {
    return widget_->frameGeometry().width() * program_->twipsPerPixelX();
}
double QtWindow::Height() const {
    return widget_->frameGeometry().height() * program_->twipsPerPixelY();
}

void QtWindow::setLeft(double twips) {
    widget_->move(toPixels(twips, program_->twipsPerPixelX()), widget_->pos().y());
}

void QtWindow::setTop(double twips) {
    widget_->move(widget_->pos().x(), toPixels(twips, program_->twipsPerPixelY()));
}

void QtWindow::setWidth(double twips) {
    outerWidth_ = toPixels(twips, program_->twipsPerPixelX());
    fitOuterRequest();
}

void QtWindow::setHeight(double twips) {
    outerHeight_ = toPixels(twips, program_->twipsPerPixelY());
    fitOuterRequest();
}

QSize QtWindow::frameSize() const {
    return widget_->frameGeometry().size() - widget_->size();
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
    widget_->setWindowTitle(qtText(caption));
}

void QtWindow::setIcon(const Picture& icon) {
    widget_->setWindowIcon(QIcon(QPixmap::fromImage(qtPicture(icon).image())));
}

bool QtWindow::Visible() const {
    return widget_->isVisible();
}

void QtWindow::Show() {
    widget_->show();
    fitOuterRequest();
    // A window manager puts its frame around the window a moment after it maps.
    for (const int delayMs : {50, 300}) {
        QTimer::singleShot(delayMs, widget_.get(), [this] { fitOuterRequest(); });
    }
}

void QtWindow::Hide() {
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
    }
    QAction* title = menuBar_->addAction(qtText(caption));
    menus_.push_back(
        std::make_unique<QtMenuItem>(program_, widget_.get(), title, [this] { menuBarChanged(); }));
    menuBarChanged();
    return *menus_.back();
}

}  // namespace pomuru::platform
