// The yardstick for the desktop cost script: a bare Qt widget that moves a small square one
// pixel every 100 ms, with nothing of pomuru in it, started with pomuru's own Qt settings.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include "app/qt_defaults.h"

namespace {

class MovingSquare : public QWidget {
  public:
    MovingSquare() {
        setWindowTitle(QStringLiteral("bare Qt widget"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(271, 314);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { step(); });
        timer_.start(100);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(192, 255, 255));
        painter.fillRect(square(), QColor(0, 192, 0));
    }

  private:
    QRect square() const { return QRect(10 + position_, 100, 14, 14); }
    // Back and forth across the window, repainting the old and new place.
    void step() {
        const QRect before = square();
        position_ = (position_ + 1) % 200;
        update(before.united(square()));
    }

    QTimer timer_;
    int position_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    pomuru::app::preferLightQtDefaults();
    QApplication app(argc, argv);
    MovingSquare widget;
    widget.show();
    return QApplication::exec();
}
