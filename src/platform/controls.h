// Simple window controls: picture buttons, push buttons, labels and picture boxes.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/colour.h"
#include "platform/described.h"
#include "platform/shown_text.h"

namespace pomuru::platform {

class PictureButton : public Described {
  public:
    virtual ~PictureButton() = default;
    virtual bool Enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    std::function<void()> onClick;
};

class CommandButton {
  public:
    virtual ~CommandButton() = default;
    // Presses the button as a click, Enter (default button) or Escape (cancel button) would.
    virtual void click() = 0;
    std::function<void()> onClick;
};

class Label {
  public:
    virtual ~Label() = default;
    virtual std::string Caption() const = 0;
    virtual void setCaption(std::string_view caption) = 0;
    // A caption with numbered places, which a translation may word around them; Caption() then
    // reads it filled in as written.
    virtual void setCaption(const Sentence& caption) = 0;
    virtual bool Visible() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void Refresh() = 0;
};

// A borderless picture box that sizes itself to its picture.
class ImageBox : public Described {
  public:
    virtual ~ImageBox() = default;
    virtual double Top() const = 0;
    virtual void setTop(double twips) = 0;
};

}  // namespace pomuru::platform
