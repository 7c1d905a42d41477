// A picture loaded by the toolkit: the sprite sheet, a toolbar picture, the program icon.
#pragma once

namespace pomuru::platform {

class Picture {
  public:
    virtual ~Picture() = default;
    virtual int widthPixels() const = 0;
    virtual int heightPixels() const = 0;
};

}  // namespace pomuru::platform
