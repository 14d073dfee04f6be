#include "tests/support/Files.h"

#include "tests/support/Sandbox.h"

namespace test
{
juce::File writeFile (const juce::String& name, const juce::MemoryOutputStream& bytes)
{
    const auto file = homeFolder().getChildFile (name);
    file.getParentDirectory().createDirectory();
    file.replaceWithData (bytes.getData(), bytes.getDataSize());
    return file;
}

juce::File wavFile (const juce::String& name, const Audio& audio, int rate, int claimedBytes)
{
    const auto frameBytes = 4 * audio.getNumChannels();
    const auto dataBytes = std::max (claimedBytes, frameBytes * audio.getNumSamples());

    juce::MemoryOutputStream out;
    out << "RIFF";
    out.writeInt (36 + dataBytes);
    out << "WAVEfmt ";
    out.writeInt (16);
    out.writeShort (3); // Floats.
    out.writeShort (static_cast<short> (audio.getNumChannels()));
    out.writeInt (rate);
    out.writeInt (static_cast<int> (juce::int64 { rate } * frameBytes));
    out.writeShort (static_cast<short> (frameBytes));
    out.writeShort (32);
    out << "data";
    out.writeInt (dataBytes);

    for (int i = 0; i < audio.getNumSamples(); ++i)
        for (int channel = 0; channel < audio.getNumChannels(); ++channel)
            out.writeFloat (audio.getSample (channel, i));

    return writeFile (name + ".wav", out);
}
} // namespace test
