#include "shared/processor/ValueText.h"

#include "shared/dsp/Numeric.h"

#include <charconv>

namespace tsq
{
namespace
{
juce::String whole (float x) { return juce::String (juce::roundToInt (x)); }
} // namespace

juce::String textHz (float hz)
{
    // The thresholds are where rounding would show one digit too many.
    if (hz >= 999.5f)
        return juce::String (hz / 1000.0, hz >= 9995.0f ? 1 : 2) + " kHz";

    return whole (hz) + " Hz";
}

juce::String textMs (float ms)
{
    if (ms >= 1000.0f)
        return juce::String (ms / 1000.0, 2) + " s";

    return (ms < 10.0f ? juce::String (ms, ms < 1.0f ? 2 : 1) : whole (ms)) + " ms";
}

juce::String textDb (float db)
{
    if (std::abs (db) < 0.05f)
        db = 0.0f;

    return (db > 0.0f ? "+" : "") + juce::String (db, 1) + " dB";
}

juce::String textPct (float percent) { return whole (percent) + " %"; }

juce::String textRatio (float ratio) { return juce::String (ratio, 1) + " : 1"; }

std::optional<double> readNumber (const juce::String& text)
{
    const auto start = text.trimStart();
    std::string_view rest (start.toRawUTF8(), start.getNumBytesAsUTF8());

    // std::from_chars takes no '+', and a '-' only before the digits; a second sign begins no number.
    const auto isNegative = rest.starts_with ('-');

    if (isNegative || rest.starts_with ('+'))
        rest.remove_prefix (1);

    if (rest.starts_with ('-'))
        return 0.0;

    auto value = 0.0;
    const auto read = std::from_chars (rest.data(), rest.data() + rest.size(), value);

    if (read.ec == std::errc::invalid_argument)
        return 0.0;

    if (read.ec != std::errc() || ! std::isfinite (value))
        return std::nullopt;

    return isNegative ? -value : value;
}

float parseValue (const juce::String& text)
{
    const auto typed = text.trim().toLowerCase().replaceCharacter (',', '.');
    const auto unit = typed.trimCharactersAtStart ("+-0123456789. ");
    const auto isThousands = unit.startsWith ("k") || (unit.startsWith ("s") && ! unit.startsWith ("st"));

    return finiteOrZero (static_cast<float> (readNumber (typed).value_or (0.0) * (isThousands ? 1000.0 : 1.0)));
}
} // namespace tsq
