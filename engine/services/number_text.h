#pragma once

#include <optional>
#include <string>
#include <string_view>

// Floats as text, with the decimal mark of the device's region. Integers are in core/strings.h.

namespace tl {

/// At most seven significant digits: "0.5", "1", "1.234568E+07".
std::string FloatText(float value);

/// With exactly so many decimals.
std::string FixedText(double value, int decimals);

/// Reads either decimal mark, whatever the region, so that a stored number survives a change of
/// region. A mark groups thousands only where it repeats, or where the other kind follows it.
std::optional<float> TryParseFloat(std::string_view text);

/// Throws std::invalid_argument, naming the text, where `TryParseFloat` gives none.
float ParseFloat(std::string_view text);

}  // namespace tl
