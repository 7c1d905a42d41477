// Reading one value of the tank file as a number or a flag, whatever the locale.
#include "persist/number_parse.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace pomuru::persist {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// What the syntax check learns about a number on the way.
struct NumberShape {
    bool negative = false;
    std::string_view magnitude;  // the number without its sign
    bool tiny = false;           // its magnitude is below 1, so out of range means it underflows
};

// Checks the form; from_chars alone would also take "inf", "nan" and a bare "1e".
bool checkNumber(std::string_view text, NumberShape& shape) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        shape.negative = text[i] == '-';
        ++i;
    }
    shape.magnitude = text.substr(i);

    // The decimal exponent of the first non-zero digit, as far as the mantissa shows it.
    long long leading = 0;
    bool seenNonZero = false;
    std::size_t digits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i, ++digits) {
        if (seenNonZero) {
            ++leading;
        } else if (text[i] != '0') {
            seenNonZero = true;
        }
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        for (; i < text.size() && isDigit(text[i]); ++i, ++digits) {
            if (!seenNonZero) {
                --leading;
                seenNonZero = text[i] != '0';
            }
        }
    }
    if (digits == 0) {
        return false;
    }
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        const std::size_t first = i;
        for (; i < text.size() && isDigit(text[i]); ++i) {
            // Saturates far beyond any range; only the sign of the sum matters below.
            if (exponent < 1'000'000'000) {
                exponent = exponent * 10 + (text[i] - '0');
            }
        }
        if (i == first) {
            return false;
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    shape.tiny = leading + exponent < 0;
    return i == text.size();
}

template <typename T>
ValueError parse(std::string_view text, T& result) {
    NumberShape shape;
    if (!checkNumber(text, shape)) {
        return ValueError::NotANumber;
    }
    T value{};
    const char* first = shape.magnitude.data();
    const char* last = first + shape.magnitude.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc::result_out_of_range) {
        // Too small to hold is as near to 0 as it can get; too large would be infinity.
        if (!shape.tiny) {
            return ValueError::OutOfRange;
        }
        value = 0;
    } else if (error != std::errc() || end != last) {
        return ValueError::NotANumber;
    }
    result = shape.negative ? -value : value;
    return ValueError::None;
}

}  // namespace

ValueError parseNumber(std::string_view text, double& result) {
    return parse(text, result);
}

ValueError parseSingle(std::string_view text, float& result) {
    return parse(text, result);
}

ValueError parseFlag(std::string_view text, bool& result) {
    if (text == "#TRUE#") {
        result = true;
        return ValueError::None;
    }
    if (text == "#FALSE#") {
        result = false;
        return ValueError::None;
    }
    double number = 0;
    const ValueError error = parseNumber(text, number);
    if (error == ValueError::NotANumber) {
        return ValueError::NotAFlag;
    }
    if (error == ValueError::None) {
        result = number != 0;
    }
    return error;
}

}  // namespace pomuru::persist
