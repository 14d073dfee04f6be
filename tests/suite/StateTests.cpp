/*
 * Checks that the state and presets a product saves come back unchanged, and that input it refuses
 * leaves it as it was. A typical test opens a host around the product, gives it values that differ
 * from what is about to arrive, records them, feeds in a state block or a preset file, and
 * compares parameter values, preset name, zoom and undo history. Crafted XML goes through
 * stateBlockOf for a state, or straight into the user preset folder. The last test runs restores,
 * audio and the editor on separate threads at once.
 */
#include "shared/processor/StateXml.h"
#include "tests/suite/EveryProduct.h"
#include "tests/support/DecimalComma.h"

#include <fstream>
#include <thread>

namespace test
{
namespace
{
/** A state with a preset name, a zoom and as many attributes in all, the others on children of this many each, or on
    the root where that is 0. Their values, quotes and all, are taken from the list in turn. */
juce::String stateWithAttributes (int numAttributes, int perChild, const juce::StringArray& values)
{
    juce::String xml ("<Parameters presetName='Crafted' uiZoom='1.5'");
    // The root's presetName and uiZoom count towards the total, so only the rest are still to be
    // written.
    auto left = numAttributes - 2;

    // This drains the count to nothing, so the loop over children below does not run. With
    // perChild at 0 that loop could not end by itself.
    if (perChild == 0)
        for (; left > 0; --left)
            xml << " a" << left << "=" << values[left % values.size()];

    xml << ">";

    // The last child takes what is left: 12 attributes at 4 per child leave 10 after the root's
    // two, which gives children of 4, 4 and 2.
    for (; left > 0; left -= perChild)
    {
        xml << "<extra";

        for (int i = 0; i < std::min (left, perChild); ++i)
            xml << " a" << i << "=" << values[i % values.size()];

        xml << "/>";
    }

    return xml + "</Parameters>";
}
} // namespace

TEST_P (EveryProduct, HasItsNameAndItsParametersReadBackTheirOwnText)
{
    const auto instance = product.create();
    EXPECT_EQ (instance->getName(), product.name);
    EXPECT_EQ (instance->getParameters().size(), product.numParameters);

    for (const auto* parameter : instance->getParameters())
        for (const auto position : { 0.1f, 0.5f, 0.9f })
        {
            const auto text = parameter->getText (position, 100);
            // Texts are compared, not positions, since a text may round the value that it shows.
            // What must hold is that typing a shown text gives that text again.
            EXPECT_EQ (parameter->getText (parameter->getValueForText (text), 100), text) << parameter->getName (100);
        }
}

TEST_P (EveryProduct, StateCarriesEveryParameterThePresetNameAndTheZoom)
{
    juce::Random random (11);
    const auto original = product.open(), copy = product.open();

    randomise (*original, random);
    original->base().presets.setCurrentName ("Mine");
    original->base().uiZoom = 1.25f;

    // The same generator runs on, so the copy starts from other values than the original and
    // cannot match it unless the restore works.
    randomise (*copy, random);
    copy->restore (original->save());

    expectSameValues (*copy, original->allValues());
    EXPECT_EQ (copy->base().presets.getCurrentName(), "Mine");
    EXPECT_EQ (copy->base().uiZoom, 1.25f);
    // A restore leaves no step behind, so undo cannot bring back values from before the project
    // was loaded.
    EXPECT_FALSE (copy->base().history.canUndo());
}

TEST_P (EveryProduct, AStateAndAPresetSavedWhereTheLocaleHasADecimalCommaReadBackExactly)
{
    juce::Random random (12);
    const auto original = product.open(), copy = product.open();
    randomise (*original, random);
    original->base().uiZoom = 1.25f;
    // Saved before the comma locale is set, as the reference for the same save made under it.
    const auto expected = original->save();

    juce::MemoryBlock state;
    Values fromState, fromPreset;
    {
        const DecimalComma comma;
        state = original->save();
        original->base().presets.saveUserPreset ("Mine");

        // Read while the comma still holds, so both directions are tried under it. The values are
        // compared after the scope has put the old locale back.
        copy->restore (state);
        fromState = copy->allValues();
        EXPECT_EQ (copy->base().uiZoom, 1.25f);

        // Without this the values from the restore would still stand, and a preset load that did
        // nothing would pass.
        copy->base().presets.apply ({}); // Defaults, but for the bypass, which presets leave alone.
        copy->base().presets.loadPreset ("Mine");
        fromPreset = copy->allValues();
    }

    // A round trip alone would also pass if writer and reader both used the comma. Equal bytes
    // show that the locale does not reach the saved text.
    EXPECT_TRUE (state == expected);
    EXPECT_EQ (fromState, original->allValues());
    EXPECT_EQ (fromPreset, original->allValues());
}

TEST_P (EveryProduct, AFactoryPresetLoadedAgainAfterUndoAndRedoMakesNoStep)
{
    const auto host = product.open();
    auto& presets = host->base().presets;
    auto& history = host->base().history;

    for (const auto& preset : presets.factoryPresets)
    {
        SCOPED_TRACE (preset.name);
        presets.loadPreset (preset.name);
        history.undo();
        history.redo();

        // Taken after the redo, so that only the second load of the preset is measured. The
        // processor already holds that preset's values, so the load has nothing to record.
        const auto revision = history.getRevision();
        presets.loadPreset (preset.name);
        EXPECT_EQ (history.getRevision(), revision);
    }
}

TEST_P (EveryProduct, ARestoredProjectSoundsAsItWasSaved)
{
    const auto original = product.open (product.busy, keyed());

    auto instance = product.create();
    const auto state = original->save();
    // The state goes into the bare instance before a Host is built around it, where the other
    // tests restore into one that is already open.
    instance->setStateInformation (state.getData(), static_cast<int> (state.getSize()));
    Host copy (std::move (instance), {}, keyed());

    const auto input = music (samplesIn (0.3)), key = noise (-18.0, samplesIn (0.3));
    const auto expected = original->play (input, key);
    // The error must lie 50 dB below the sound itself: if the expected output measures -20 dB, the
    // difference must stay under -70 dB.
    EXPECT_LT (rmsDb (difference (copy.play (input, key), expected)), rmsDb (expected) - 50.0);
}

TEST_P (EveryProduct, ADamagedStateChangesNothing)
{
    const auto host = product.open (product.busy);
    const auto before = host->save();
    // A readable state with other values than the busy host's, so that a damaged copy taken even
    // in part would show.
    const auto other = product.open()->save();

    // In turn: nothing, four bytes alone, the first half of a state, a state shifted by one byte,
    // a wrong root, 200000 nested tags that never close, and an entity that refers to itself twice
    // and so would grow without end if expanded.
    const juce::MemoryBlock damaged[] {
        {},
        { "VC2!", 4 },
        { other.getData(), other.getSize() / 2 },
        { other.begin() + 1, other.getSize() - 1 },
        stateBlockOf ("<Other><PARAM id='bypass' value='1'/></Other>"),
        stateBlockOf ("<Parameters>" + juce::String::repeatedString ("<a>", 200000)),
        stateBlockOf ("<!DOCTYPE p [<!ENTITY a '&a;&a;'>]><Parameters presetName='&a;'/>"),
    };

    for (const auto& block : damaged)
    {
        host->restore (block);
        EXPECT_TRUE (host->save() == before) << "block " << &block - damaged;
    }
}

TEST_P (EveryProduct, AStateOrPresetCutShortAnywhereChangesNothing)
{
    const auto host = product.open (product.busy);
    auto& presets = host->base().presets;
    presets.saveUserPreset ("Mine");
    const auto file = presets.userFolder.getChildFile ("Mine.xml");
    const auto presetText = file.loadFileAsString();
    // Saved before the name changes below, so that restoring the whole of it at the end must make
    // a difference.
    const auto state = host->save();

    presets.setCurrentName ("Before"); // Which no cut of either holds.
    host->base().uiZoom = 1.25f;
    const auto before = host->save();
    const auto values = host->allValues();

    // What the user sees, at each cut; a save, which holds the rest of the tree too, after all of them.
    const auto looksUnchanged = [&]
    { return host->allValues() == values && presets.getCurrentName() == "Before" && host->base().uiZoom == 1.25f; };

    // Up to the whole text, less the space after its root and the terminating zero.
    const auto stateText =
        juce::String::createStringFromData (state.begin() + 8, static_cast<int> (state.getSize()) - 8);
    // Eight bytes precede the text. A cut that loses only trailing space still holds a whole
    // document and may rightly load, so the loop stops short of it: for a text of "<a/>" and a
    // line break this is 12, and the longest cut, 11 bytes, ends in "<a/".
    const auto stateLength = 8 + stateText.trimEnd().getNumBytesAsUTF8();

    for (size_t length = 0; length < stateLength; ++length)
    {
        host->restore ({ state.getData(), length });
        ASSERT_TRUE (looksUnchanged()) << "state cut after " << length << " bytes";
    }

    EXPECT_TRUE (host->save() == before);

    // Points into presetText, which must stay alive and unchanged while the loop writes from it.
    const auto presetBytes = presetText.toRawUTF8();
    const auto presetLength = presetText.trimEnd().getNumBytesAsUTF8();

    // JUCE's streams wait for the disk at each flush; a prefix needs only to be readable.
    std::ofstream growing (file.getFullPathName().toStdString(), std::ios::binary | std::ios::trunc);

    // On each pass the file holds exactly this many bytes: the load comes first, then one byte is
    // added. The first pass reads an empty file, because opening the stream truncated it. Without
    // the flush the byte could wait in the stream's buffer and the load would see a shorter file.
    for (size_t length = 0; length < presetLength; ++length)
    {
        presets.loadPreset ("Mine");
        ASSERT_TRUE (looksUnchanged()) << "preset cut after " << length << " bytes";
        ASSERT_TRUE (growing.write (presetBytes + length, 1).flush());
    }

    EXPECT_TRUE (host->save() == before);

    // The whole of each is still taken.
    host->restore (state);
    EXPECT_FALSE (host->save() == before);
    // Puts the name "Before" back, so that "Mine" below can only come from the preset file.
    host->restore (before);
    ASSERT_TRUE (growing.write (presetBytes + presetLength, presetText.getNumBytesAsUTF8() - presetLength).flush());
    presets.loadPreset ("Mine");
    EXPECT_EQ (presets.getCurrentName(), "Mine");
}

TEST_P (EveryProduct, AStateWithTooManyAttributesChangesNothing)
{
    using tsq::stateXml::maxAttributes;
    constexpr int fewPerTag = 4; // Few enough tags for their own bound.
    // Each value in the second list holds two equals signs and the other kind of quote. Counting
    // every '=' would make three of one attribute and refuse a state that is at the bound.
    const juce::StringArray plain { "'1'" }, equalsInBothQuotes { "'=\"='", "\"='=\"" };

    // The bound applies to the whole document, not to one tag: the spread cases carry few
    // attributes on each tag, yet one more than the bound in all is refused.
    const struct
    {
        const char* what;
        int numAttributes, perChild;
        juce::StringArray values;
        bool isRefused;
    } cases[] {
        { "at the bound, on one tag", maxAttributes, 0, plain, false },
        { "past it, on one tag", maxAttributes + 1, 0, plain, true },
        { "at the bound, spread over tags", maxAttributes, fewPerTag, plain, false },
        { "past it, spread over tags", maxAttributes + 1, fewPerTag, plain, true },
        { "at the bound, with '=' in values", maxAttributes, 0, equalsInBothQuotes, false },
        { "past it, with '=' in values", maxAttributes + 1, fewPerTag, equalsInBothQuotes, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto host = product.open (product.busy);
        auto& processor = host->base();
        processor.presets.apply ({}); // A step that only a restore may take from the history.
        processor.presets.setCurrentName ("Before");
        processor.uiZoom = 1.25f;
        ASSERT_TRUE (processor.history.canUndo());

        const auto before = host->save();
        host->restore (stateBlockOf (stateWithAttributes (c.numAttributes, c.perChild, c.values)));

        if (c.isRefused)
        {
            EXPECT_TRUE (host->save() == before);
            // A refused state must not clear the undo history either, while an accepted one does,
            // as the other branch checks.
            EXPECT_TRUE (processor.history.canUndo());
        }
        else
        {
            EXPECT_EQ (processor.presets.getCurrentName(), "Crafted");
            EXPECT_EQ (processor.uiZoom, 1.5f);
            EXPECT_FALSE (processor.history.canUndo());
        }
    }
}

TEST_P (EveryProduct, DamagedValuesInAStateOrPresetCountAsAbsentAndNoExponentOverflows)
{
    const auto defaults = product.open()->allValues();

    // Each value in turn for every parameter, in a state and in a preset. The parameter tree reads every child that
    // has a parameter's ID, whatever its tag, so each child also comes as another tag.
    const auto documentWith = [&] (const char* text)
    {
        juce::String xml ("<Parameters>");

        // With "nan", the bypass parameter gives a PARAM and an Other child, both with the id
        // 'bypass' and the value 'nan'.
        for (const auto& entry : defaults)
            for (const auto* tag : { "PARAM", "Other" })
                xml << "<" << tag << " id='" << entry.first << "' value='" << text << "'/>";

        return xml + "</Parameters>";
    };

    const auto expectValuesAfter = [&] (const char* text, const Values& expected)
    {
        SCOPED_TRACE (text);
        // Starts busy, so that reaching the expected values takes a real change.
        const auto host = product.open (product.busy);
        host->restore (stateBlockOf (documentWith (text)));
        expectSameValues (*host, expected);
        // Right values are not enough: noise played through the processor must still come out
        // above -60 dB.
        EXPECT_GT (rmsDb (host->play (noise (-18.0, 8000))), -60.0);

        auto& presets = host->base().presets;
        // Brings the busy values back. Otherwise the preset would find the expected values already
        // in place from the state.
        host->restore (product.open (product.busy)->save());
        const auto file = presets.userFolder.getChildFile ("Damaged.xml");
        ASSERT_TRUE (file.create() && file.replaceWithText (documentWith (text)));
        presets.loadPreset ("Damaged");
        expectSameValues (*host, expected);
    };

    // A value that is a number only in part counts as absent as a whole: "1.5x" must not give 1.5,
    // nor "0,5" give 0.
    for (const auto* damaged : { "nan", "inf", "-inf", "1e300", "3e299999952316284", "-1e-99999999999", "abc", "",
                                 "0x1p3", "+-1", "0,5", "1.5x" })
        expectValuesAfter (damaged, defaults);

    // A plain "0" sets the reference, as a parameter whose range leaves out 0 need not end up at
    // 0.
    const auto zeros = product.open (product.busy);
    zeros->restore (stateBlockOf (documentWith ("0")));

    // Zero stays zero whatever its exponent, so these are valid, unlike "-1e-99999999999" above.
    // The last exponent is one more than a 32-bit int can hold.
    for (const auto* zero : { "0e99999999999", "-0.0e-99999999999", "0e+2147483648" })
        expectValuesAfter (zero, zeros->allValues());
}

TEST_P (EveryProduct, SavesAndRestoresOnAnotherThreadWhileAudioAndTheEditorRun)
{
    const auto host = product.open (product.busy, keyed());
    const juce::MemoryBlock states[] { product.open()->save(), host->save() };
    const auto editor = openEditor (*host);
    auto& header = find<tsq::HeaderBar> (*editor);

    {
        // The two threads live in this inner scope. At its end each jthread asks its loop to stop
        // and joins it, the project thread first, so the check after the scope runs with no one
        // else touching the host.
        const std::jthread audio (
            [&] (std::stop_token stop)
            {
                for (const auto input = noise (-18.0, 512); ! stop.stop_requested(); juce::Thread::sleep (1))
                    EXPECT_TRUE (isFinite (host->play (input, input)));
            });

        const std::jthread project (
            [&] (std::stop_token stop)
            {
                for (int i = 0; ! stop.stop_requested(); ++i, juce::Thread::sleep (2))
                {
                    // Alternates between the default and the busy state, so that each restore has
                    // values to change.
                    host->restore (states[i % 2]);
                    EXPECT_FALSE (host->save().isEmpty());
                    EXPECT_GE (host->base().getTailLengthSeconds(), 0.0);
                }
            });

        // The message thread meanwhile drags a knob, steps to the next preset, undoes, ticks,
        // paints and lets queued messages run, so that edits from the editor meet the restores.
        for (int round = 0; round < 12; ++round)
        {
            Pointer (find<tsq::Knob> (*editor).slider).drag ({ 10.0f, 30.0f }, { 10.0f, 10.0f });
            click (header.nextButton);
            host->base().history.undo();
            editor->timerCallback();
            pictureOf (*editor, 0.25f);
            runMessageLoop (15);
        }
    }

    // Whatever order the threads ran in, one more restore must bring every value to the busy
    // state's.
    host->restore (states[1]);
    expectSameValues (*host, product.open (product.busy)->allValues());
}
} // namespace test
