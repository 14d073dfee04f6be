#include "shared/processor/UserFiles.h"

#include "shared/processor/Trash.h"

namespace tsq::userFiles
{
namespace
{
bool writeText (const juce::File& file, const juce::String& text)
{
    juce::FileOutputStream stream (file);

    if (! stream.openedOk() || ! stream.write (text.toRawUTF8(), text.getNumBytesAsUTF8()))
        return false;

    stream.flush(); // Takes a short write, as on a full disk, for success.
    return stream.getStatus().wasOk() && file.getSize() == static_cast<juce::int64> (text.getNumBytesAsUTF8());
}
} // namespace

juce::File suiteFolder()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile ("Vornell");
}

juce::File directlyIn (const juce::File& folder, const juce::String& fileName)
{
    if (fileName.containsChar ('/') || fileName.containsChar (juce::File::getSeparatorChar()))
        return {};

    // Not getChildFile, which takes a name that starts with a tilde for an absolute path.
    return juce::File (juce::File::addTrailingSeparator (folder.getFullPathName()) + fileName);
}

bool replaceText (const juce::File& file, const juce::String& text, Temporary temporary)
{
    const auto folder = file.getParentDirectory();

    if (file == juce::File() || file.isDirectory() || folder.createDirectory().failed())
        return false;

    const auto temporaryName = (temporary == Temporary::hidden ? "." : "") + juce::Uuid().toString() + ".tmp";
    const juce::TemporaryFile replacement (file, folder.getChildFile (temporaryName));

    return writeText (replacement.getFile(), text) && replacement.overwriteTargetFileWithTemporary();
}

bool moveToTrash (const juce::File& file)
{
    if (! file.exists())
        return true;

#if JUCE_LINUX
    // Not JUCE's version, which writes no record, needs the trash to exist and misplaces a file whose name starts with
    // a tilde.
    const auto moved = trash::moveToUsersTrash (file);
    return moved.wasOk();
#else
    return file.moveToTrash();
#endif
}
} // namespace tsq::userFiles
