// pictures [--all] [--zoom=<percent>] <folder>: draws each plug-in's editor with signal running; with --all, every
// theme and page, each with the tooltip of the zoom button showing; with --zoom, at that size of the window.

#include "shared/processor/NumberText.h"
#include "tests/support/Product.h"

namespace
{
using namespace test;

// Long enough to fill the histories, and ending just after a beat, so that the meters are up.
constexpr double playSeconds = 6.06;

bool draw (const Product& product, const Product::View& view, const juce::File& file, bool withTooltip, float zoom)
{
    const auto host = product.open (view.settings);
    const auto editor = openEditor (*host);
    editor->setSize (juce::roundToInt (zoom * static_cast<float> (editor->getWidth())),
                     juce::roundToInt (zoom * static_cast<float> (editor->getHeight())));

    if (view.arrange != nullptr)
        view.arrange (*host, *editor);

    runMessageLoop (120);
    playWhileTicking (*host, *editor, music (samplesIn (playSeconds)));

    if (withTooltip) // The longest tip of the header, to show whether a tip fits its box.
        showTooltip (*editor, find<tsq::HeaderBar> (*editor).zoomButton);

    juce::MemoryOutputStream png;
    std::puts (file.getFullPathName().toRawUTF8());

    return juce::PNGImageFormat().writeImageToStream (pictureOf (*editor), png) && file.create().wasOk()
           && file.replaceWithData (png.getData(), png.getDataSize());
}

// The command line is UTF-8: juce::ArgumentList (argc, argv) would take each of its bytes for a character.
juce::ArgumentList argumentsOf (int argc, char** argv)
{
    juce::StringArray texts;

    for (int i = 1; i < argc; ++i)
        texts.add (juce::String::fromUTF8 (argv[i]));

    return { juce::String::fromUTF8 (argv[0]), texts };
}
} // namespace

int main (int argc, char** argv)
{
    auto arguments = argumentsOf (argc, argv);
    const auto drawAll = arguments.removeOptionIfFound ("--all");
    const auto zoomText = arguments.removeValueForOption ("--zoom");
    const auto zoom = zoomText.isEmpty()
                          ? 1.0f
                          : static_cast<float> (tsq::readTypedNumber (zoomText.toStdString()).value_or (0.0) / 100.0);

    if (arguments.size() != 1 || ! (zoom > 0.0f))
    {
        std::fputs ("Usage: pictures [--all] [--zoom=<percent>] <folder>\n", stderr);
        return 2;
    }

    const auto folder = arguments[0].resolveAsFile();
    const Sandbox sandbox;

    for (const auto& product : products())
        for (const auto& view : product.views)
        {
            if (! drawAll && (product.isProbe || &view != &product.views.front()))
                continue;

            const auto name = product.name + (drawAll ? "-" + view.name.replaceCharacter (' ', '-') : juce::String());

            if (! draw (product, view, folder.getChildFile (juce::File::createLegalFileName (name) + ".png"), drawAll,
                        zoom))
                return 1;
        }
}
