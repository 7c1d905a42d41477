// The position and size of a toolkit shape, in single precision as the toolkit's shapes hold them.
#pragma once

namespace pomuru {

struct ShapeBox {
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
    friend constexpr bool operator==(const ShapeBox&, const ShapeBox&) = default;
};

}  // namespace pomuru
