// Picture buttons, push buttons, labels and picture boxes on Qt widgets.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QToolButton>
#include <memory>
#include <string>

#include "platform/controls.h"
#include "platform/font.h"
#include "platform/qt/qt_picture.h"
#include "platform/qt/qt_program.h"

namespace pomuru::platform {

// The widgets belong to the client area they are made in; these objects only point at them.

class QtPictureButton : public PictureButton {
  public:
    QtPictureButton(std::shared_ptr<QtProgram> program, QWidget* client, const QRect& pixels,
                    const QtPicture& picture);
    bool Enabled() const override;
    void setEnabled(bool enabled) override;
    void describe(std::string_view name, std::string_view description) override;
    QToolButton* widget() const { return button_; }

  private:
    std::shared_ptr<QtProgram> program_;
    QToolButton* button_;
};

class QtCommandButton : public CommandButton {
  public:
    // A default button is pressed by Enter and a cancel button by Escape anywhere in `window`.
    QtCommandButton(std::shared_ptr<QtProgram> program, QWidget* window, QWidget* client,
                    const QRect& pixels, std::string_view caption, bool isDefault, bool isCancel);
    void click() override;
    QPushButton* widget() const { return button_; }

  private:
    void pressByKey();

    std::shared_ptr<QtProgram> program_;
    QPushButton* button_;
    std::string caption_;
};

class QtLabel : public Label {
  public:
    QtLabel(QWidget* client, const QRect& pixels, std::string_view caption, const FontSpec& font,
            bool wordWrap);
    std::string Caption() const override { return caption_; }
    void setCaption(std::string_view caption) override;
    void setCaption(const Sentence& caption) override;
    bool Visible() const override;
    void setVisible(bool visible) override;
    void Refresh() override;
    QLabel* widget() const { return label_; }

  private:
    // The caption in the user's language, in the requested font or the smaller one it needs.
    void show(const QString& text);

    QLabel* label_;
    QFont font_;
    std::string caption_;
};

class QtImageBox : public ImageBox {
  public:
    QtImageBox(std::shared_ptr<QtProgram> program, QWidget* client, QPoint topLeft,
               const QtPicture& picture);
    double Top() const override;
    void setTop(double twips) override;
    void describe(std::string_view name, std::string_view description) override;
    QLabel* widget() const { return label_; }

  private:
    std::shared_ptr<QtProgram> program_;
    QLabel* label_;
};

}  // namespace pomuru::platform
