/*
 * Turns an audio file into a user response that can be stored as text. The header's claims are
 * checked before anything is allocated from them, then the first channel is read, measured,
 * trimmed to its onset, scaled, faded and encoded. The result is assigned only after the last
 * check, so an earlier failure leaves it as it was.
 */
#include "plugins/amp/dsp/cabinet/IRFile.h"

#include "shared/dsp/Numeric.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <algorithm>
#include <span>

namespace amp
{
namespace
{
constexpr auto unreadableMessage = "This file can't be read as an impulse response.";
constexpr auto tooLongMessage = "This file is too long to be a cabinet IR.";
constexpr auto silentMessage = "This file is silent.";

constexpr double maxFileSeconds = 30.0;
constexpr float silentPeak = 1.0e-6f;

/** JUCE's WAV and AIFF readers trust the sizes in metadata chunks: a file cut off among its cue labels keeps them
    reading for ever, and one wrong byte makes them allocate gigabytes. We need none of it, so this stream passes such
    chunks off as padding. The readers take chunk names, but no samples, through readInt(). */
class StreamWithoutMetadata : public juce::FileInputStream
{
public:
    using FileInputStream::FileInputStream;

    int readInt() override
    {
        constexpr const char* metadataNames[] { "LIST", "bext", "smpl", "inst", "INST", "cue ", "axml",
                                                "iXML", "acid", "Trkn", "MARK", "COMT", "basc", "cate" };

        // Packs a name's four bytes in the order in which readInt() reads them, so that names
        // compare as integers. A word that matches none of them passes through unchanged.
        const auto wordFor = [] (const char* name)
        { return static_cast<int> (juce::ByteOrder::littleEndianInt (name)); };
        const auto word = FileInputStream::readInt();
        return std::ranges::count (metadataNames, word, wordFor) > 0 ? wordFor ("JUNK") : word;
    }
};

std::unique_ptr<juce::AudioFormatReader> readerFor (const juce::File& file)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();

    // Each format gets a stream of its own, since a failed attempt deletes the one that it was
    // given. The released stream otherwise belongs to the reader.
    for (auto* format : formats)
        if (auto stream = std::make_unique<StreamWithoutMetadata> (file);
            format->canHandleFile (file) && stream->openedOk())
            if (auto* reader = format->createReaderFor (stream.release(), /* deleteStreamIfOpeningFails */ true))
                return std::unique_ptr<juce::AudioFormatReader> (reader);

    return nullptr;
}

/** A header may claim anything. The rate bounds what we allocate, and JUCE's readers never return from a frame that
    is larger than their buffer. */
bool isPlausible (const juce::AudioFormatReader& reader)
{
    constexpr int minSamples = 16;
    constexpr unsigned maxChannels = 64, minBits = 8, maxBits = 32;

    // The rate must pass both comparisons, so NaN is refused too.
    return reader.lengthInSamples >= minSamples //
           && UserIR::minRate <= reader.sampleRate && reader.sampleRate <= UserIR::maxRate && 1 <= reader.numChannels
           && reader.numChannels <= maxChannels //
           && minBits <= reader.bitsPerSample && reader.bitsPerSample <= maxBits;
}

std::span<const float> fromOnset (std::span<const float> samples, float peak)
{
    constexpr float onsetRatio = 0.003f;
    constexpr std::ptrdiff_t leadInSamples = 2;

    // The peak must be the largest magnitude in these samples and above 0: then the search always
    // succeeds, at the peak itself if not before. With a peak of 0.5 the threshold is 0.0015. An
    // onset at sample 100 starts the span at 98, and one at sample 1 starts it at 0.
    const auto onset =
        std::find_if (samples.begin(), samples.end(), [=] (float x) { return std::abs (x) >= onsetRatio * peak; });
    return { onset - std::min (leadInSamples, onset - samples.begin()), samples.end() };
}

std::vector<float> tapsFrom (std::span<const float> samples, float peak, double rate)
{
    constexpr size_t lengthPerFade = 8;

    // At 48000 Hz a long file is cut to 9600 taps, of which the last 1200 fade.
    const auto length = std::min (static_cast<size_t> (UserIR::maxSeconds * rate), samples.size());
    // Below 8 taps the division gives 0, so the minimum of 1 prevents a division by zero in the
    // loop.
    const auto fadeLength = static_cast<float> (std::max<size_t> (1, length / lengthPerFade));
    std::vector<float> taps (length);

    // The gain stays at 1 until fadeLength taps remain, then falls in a straight line. The last
    // tap keeps 1 / fadeLength of its level rather than reaching 0.
    for (size_t k = 0; k < length; ++k)
        taps[k] = std::min (1.0f, static_cast<float> (length - k) / fadeLength) * (samples[k] / peak);

    return taps;
}
} // namespace

juce::Result readIRFile (const juce::File& file, UserIR& result)
{
    const auto reader = readerFor (file);

    if (reader == nullptr || ! isPlausible (*reader))
        return juce::Result::fail (unreadableMessage);

    // Must precede the cast to int: 30 seconds at the highest rate allowed are 23,040,000 samples,
    // which fit.
    if (static_cast<double> (reader->lengthInSamples) > maxFileSeconds * reader->sampleRate)
        return juce::Result::fail (tooLongMessage);

    const auto length = static_cast<int> (reader->lengthInSamples);
    std::vector<float> samples (static_cast<size_t> (length));
    float* const firstChannel[] { samples.data() };

    if (! reader->read (firstChannel, 1, 0, length))
        return juce::Result::fail (unreadableMessage);

    const auto range = juce::FloatVectorOperations::findMinAndMax (samples.data(), length);
    // The larger of the two extremes' magnitudes, so a response whose main spike is negative is
    // measured correctly.
    const auto peak = std::max (-range.getStart(), range.getEnd());

    // Past this point the peak is finite and large enough to divide by.
    if (! tsq::allFinite (samples.data(), length) || peak <= silentPeak)
        return juce::Result::fail (silentMessage);

    // The fresh id makes a second load of the same file count as a new response, so the cabinet is
    // rebuilt even if the name and path are the same.
    result = { .data = UserIR::encode (tapsFrom (fromOnset (samples, peak), peak, reader->sampleRate)),
               .rate = reader->sampleRate,
               .name = file.getFileNameWithoutExtension(),
               .path = file.getFullPathName(),
               .id = juce::Uuid().toString() };
    return juce::Result::ok();
}
} // namespace amp
