/*
 * Writes audio files for tests to open, and makes files and folders resist change for a while. The
 * WAV writer lays out its header by hand, while encode leaves the layout to a JUCE format. The two
 * guard classes share setFlag, which changes a Linux file attribute; they remember what took
 * effect, and their destructors undo it.
 */
#include "tests/support/Files.h"

#include "tests/support/Sandbox.h"

#include <unistd.h>

#if JUCE_LINUX
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#endif

namespace test
{
juce::File writeFile (const juce::String& name, const juce::MemoryOutputStream& bytes)
{
    const auto file = homeFolder().getChildFile (name);
    // The name may hold folders that do not exist yet.
    file.getParentDirectory().createDirectory();
    file.replaceWithData (bytes.getData(), bytes.getDataSize());
    return file;
}

juce::File wavFile (const juce::String& name, const Audio& audio, int rate, int claimedBytes)
{
    const auto frameBytes = 4 * audio.getNumChannels();
    // A claim can only raise the length in the header. 100 stereo frames take 800 bytes: a claim
    // of 5000 is written as 5000 with 800 bytes following, and a claim of 0 gives the true 800.
    const auto dataBytes = std::max (claimedBytes, frameBytes * audio.getNumSamples());

    juce::MemoryOutputStream out;
    out << "RIFF";
    // The 36 bytes are "WAVE" (4), the format chunk with its head (8 + 16) and the head of the
    // data chunk (8).
    out.writeInt (36 + dataBytes);
    out << "WAVEfmt ";
    out.writeInt (16);
    out.writeShort (3); // Floats.
    out.writeShort (static_cast<short> (audio.getNumChannels()));
    out.writeInt (rate);
    // Multiplied in 64 bits, since an extreme rate times the frame size can pass the range of an
    // int.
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

juce::MemoryBlock encode (juce::AudioFormat& format, const Audio& audio, int bits,
                          const juce::StringPairArray& metadata)
{
    // The inner scope destroys the writer before the return. Only then are the header's final
    // sizes written and the block trimmed to what the stream holds.
    juce::MemoryBlock bytes;
    {
        constexpr double rate = 44100.0;
#if JUCE_MAJOR_VERSION >= 8
        auto options = juce::AudioFormatWriterOptions()
                           .withSampleRate (rate)
                           .withNumChannels (audio.getNumChannels())
                           .withBitsPerSample (bits);

        for (const auto& key : metadata.getAllKeys())
            options = options.withMetadata (key, metadata[key]);

        std::unique_ptr<juce::OutputStream> stream = std::make_unique<juce::MemoryOutputStream> (bytes, false);
        const auto writer = format.createWriterFor (stream, options);
#else
        const std::unique_ptr<juce::AudioFormatWriter> writer (
            format.createWriterFor (new juce::MemoryOutputStream (bytes, false), rate,
                                    static_cast<unsigned> (audio.getNumChannels()), bits, metadata, 0));
#endif
        // A format makes no writer for a channel count or bit depth it does not support, so
        // callers must pass ones that it does.
        jassert (writer != nullptr);
        writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    }
    return bytes;
}

namespace
{
bool setFlag (const juce::File& file, [[maybe_unused]] int flag, [[maybe_unused]] bool isSet)
{
#if JUCE_LINUX
    // Reading is enough to change attributes, and an immutable file could not be opened for
    // writing when its flag is to be cleared.
    const auto descriptor = open (file.getFullPathName().toRawUTF8(), O_RDONLY);

    if (descriptor < 0)
        return false;

    int flags = 0;
    auto done = ioctl (descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    flags = isSet ? flags | flag : flags & ~flag;
    // Written only if the read succeeded. Otherwise the file's other flags, unknown here, would be
    // lost.
    done = done && ioctl (descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    close (descriptor);
    return done;
#else
    juce::ignoreUnused (file);
    return false;
#endif
}

#if JUCE_LINUX
constexpr int appendOnlyFlag = FS_APPEND_FL, immutableFlag = FS_IMMUTABLE_FL;
#else
constexpr int appendOnlyFlag = 0, immutableFlag = 0;
#endif

bool canWriteInto (const juce::File& folder) { return access (folder.getFullPathName().toRawUTF8(), W_OK) == 0; }
} // namespace

MarkedFile::MarkedFile (juce::File fileToMark, Mark mark) : file (std::move (fileToMark))
{
    const auto wanted = mark == Mark::immutable ? immutableFlag : appendOnlyFlag;
    // Stays 0 when marking failed, so that the destructor clears nothing and holds() gives false.
    flag = setFlag (file, wanted, true) ? wanted : 0;
}

MarkedFile::~MarkedFile()
{
    if (flag != 0)
        setFlag (file, flag, false);
}

UnwritableFolder::UnwritableFolder (juce::File folderToHold) : folder (std::move (folderToHold))
{
    isImmutable = setFlag (folder, immutableFlag, true);

    // Dropping the permission does not bind root, so the result is tested by asking whether this
    // process can still write there.
    if (! isImmutable)
        isWithoutPermission = folder.setReadOnly (true) && ! canWriteInto (folder);
}

// The permission is given back even where dropping it did not hold, as for root, since the
// folder's mode may have changed all the same.
UnwritableFolder::~UnwritableFolder()
{
    // Or the sandbox could not empty the home folder.
    if (isImmutable)
        setFlag (folder, immutableFlag, false);
    else
        folder.setReadOnly (false);
}

bool UnwritableFolder::holds() const { return isImmutable || isWithoutPermission; }

} // namespace test
