// A picture loaded by the toolkit: the sprite sheet, a toolbar picture, the program icon.
#pragma once

namespace pomuru::platform {

class Picture {
  public:
    virtual ~Picture() = default;
};

}  // namespace pomuru::platform
