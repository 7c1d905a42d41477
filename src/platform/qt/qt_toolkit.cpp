// The toolkit on Qt 6 Widgets.
#include "platform/qt/qt_toolkit.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QtGlobal>

#include "platform/qt/qt_font.h"
#include "platform/qt/qt_message_service.h"
#include "platform/qt/qt_picture.h"
#include "platform/qt/qt_program.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_timer.h"
#include "platform/qt/qt_translation.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/qt_work_area.h"

namespace pomuru::platform {

namespace {

constexpr double kTwipsPerInch = 1440;

double twipsPerPixel(qreal logicalDpi) {
    // At 96 dpi this gives 1440 / 96 = 15 twips per pixel, at 144 dpi 10. A dpi of zero or less
    // can't be divided by, so it takes the 96 dpi value.
    return logicalDpi > 0 ? kTwipsPerInch / logicalDpi : 15.0;
}

// Runs in the constructor's initialiser list, before any other member exists, so a missing
// application stops the program ahead of anything that needs one.
std::shared_ptr<QtProgram> startProgram() {
    if (QGuiApplication::instance() == nullptr) {
        qFatal("pomuru: the Qt toolkit needs a QApplication, made before it");
    }
    installFonts();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return std::make_shared<QtProgram>(15.0, 15.0);
    }
    // The scale is read once, from the primary screen, and kept by the program: later conversions
    // use it for whichever screen a window stands on.
    return std::make_shared<QtProgram>(twipsPerPixel(screen->logicalDotsPerInchX()),
                                       twipsPerPixel(screen->logicalDotsPerInchY()));
}

}  // namespace

// The initialisers follow the declaration order, which matters: the message service takes the
// program, and messages_ may point at that service. Qt's service is made even when the caller
// passes its own; messages_ owns nothing.
QtToolkit::QtToolkit(MessageService* messages)
    : program_(startProgram()),
      qtMessages_(std::make_unique<QtMessageService>(program_)),
      messages_(messages != nullptr ? messages : qtMessages_.get()) {}

// Defaulted here, where the program and message service types are complete; the header only
// declares them, and a unique_ptr can't delete an incomplete type.
QtToolkit::~QtToolkit() = default;

Language QtToolkit::language() const {
    return shownLanguage();
}

std::unique_ptr<Window> QtToolkit::createWindow(const WindowStyle& style) {
    return std::make_unique<QtWindow>(program_, style);
}

std::unique_ptr<Timer> QtToolkit::createTimer(int intervalMs, bool enabled) {
    return std::make_unique<QtTimer>(program_, intervalMs, enabled);
}

std::unique_ptr<Picture> QtToolkit::loadPicture(std::string_view name) {
    const QString path = QStringLiteral(":/pomuru/") + qtText(name);
    QImage image(path);
    if (image.isNull()) {
        // qFatal doesn't return, so a null image never becomes a picture.
        qFatal("pomuru: the built-in picture %s is missing or unreadable", qPrintable(path));
    }
    return std::make_unique<QtPicture>(std::move(image));
}

ScreenMetrics QtToolkit::screen() const {
    return workArea(QGuiApplication::primaryScreen());
}

ScreenMetrics QtToolkit::screenOf(const Window& window) const {
    // The cast is unchecked: the window must be a QtWindow, as those from createWindow are.
    return workArea(static_cast<const QtWindow&>(window).screenItStandsOn());
}

// Qt's geometry is in logical pixels, so the work area comes out in twips at any scale.
ScreenMetrics QtToolkit::workArea(const QScreen* screen) const {
    ScreenMetrics metrics;
    metrics.TwipsPerPixelX = program_->twipsPerPixelX();
    metrics.TwipsPerPixelY = program_->twipsPerPixelY();
    // Without a screen only the twips per pixel are set, and the rectangle keeps its initial
    // values. With one, at 15 twips per pixel, an area 1920 by 1040 pixels comes out as 28800 by
    // 15600 twips.
    if (screen != nullptr) {
        const QRect area = workAreaOf(*screen);
        metrics.Left = area.x() * metrics.TwipsPerPixelX;
        metrics.Top = area.y() * metrics.TwipsPerPixelY;
        metrics.Width = area.width() * metrics.TwipsPerPixelX;
        metrics.Height = area.height() * metrics.TwipsPerPixelY;
    }
    return metrics;
}

MessageService& QtToolkit::messages() {
    return *messages_;
}

void QtToolkit::endProgram(int exitStatus) {
    program_->end(exitStatus);
}

void QtToolkit::runAsHandler(const std::function<void()>& handler) {
    // Takes the same dispatch path as a timer's tick.
    program_->dispatch(handler);
}

bool QtToolkit::endRequested() const {
    return program_->ended();
}

}  // namespace pomuru::platform
