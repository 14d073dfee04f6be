/*
 * Formats values as text with a unit, dropping decimals as hertz and milliseconds grow, and reads
 * typed text back into those base units, so that "1.50 kHz" from textHz parses as 1500.
 */
#include "shared/processor/ValueText.h"

#include "shared/dsp/Numeric.h"
#include "shared/processor/NumberText.h"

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
    // Without this, -0.04 would read "-0.0 dB" and 0.04 "+0.0 dB".
    if (std::abs (db) < 0.05f)
        db = 0.0f;

    return (db > 0.0f ? "+" : "") + juce::String (db, 1) + " dB";
}

juce::String textPct (float percent) { return whole (percent) + " %"; }

juce::String textRatio (float ratio) { return juce::String (ratio, 1) + " : 1"; }

float parseValue (const juce::String& text)
{
    const auto typed = text.trim().toLowerCase().replaceCharacter (',', '.');
    const auto unit = typed.trimCharactersAtStart ("+-0123456789. ");
    // "1,5 kHz" leaves "khz" here, so 1.5 is multiplied to 1500. "ms" starts with neither letter
    // and keeps its number; "st" is excluded, or "3 st" would become 3000.
    const auto isThousands = unit.startsWith ("k") || (unit.startsWith ("s") && ! unit.startsWith ("st"));

    return finiteOrZero (
        static_cast<float> (readTypedNumber (typed.toStdString()).value_or (0.0) * (isThousands ? 1000.0 : 1.0)));
}
} // namespace tsq
