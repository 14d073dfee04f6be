/*
 * Measures the CPU time, heap use and latency of the products under test and prints one line for
 * each figure, beside its budget. main registers closures through add, which wraps each in a
 * benchmark that stores the result in a counter called "figure". BestOfReporter reads that counter
 * and leaves the library's own timing aside. Nothing is measured until RunSpecifiedBenchmarks,
 * after all of them are registered. A figure over its budget is marked in the output and does not
 * change the exit code.
 */
#include "tests/support/Heap.h"
#include "tests/support/Product.h"

#include <benchmark/benchmark.h>

namespace
{
using namespace test;

constexpr int repetitions = 5;
constexpr double editorFrameBudgetMs = 8.0;
// No finite figure compares greater than infinity, so such a line is never marked OVER, and the
// reporter leaves its budget column empty.
constexpr double noBudget = INFINITY;
constexpr int numUserPresets = 5000;
constexpr double presetListBudgetMs = 50.0;
constexpr double presetListHeapBudgetKb = 1024.0;

/** The calling thread's CPU time, which a busy machine disturbs less than the clock on the wall. */
template <typename Work>
double cpuSecondsFor (Work&& work)
{
    // This clock counts the calling thread alone: time spent asleep, or work that is handed to
    // another thread, does not show in the figure.
    timespec start {}, end {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &start);
    work();
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &end);
    // The nanosecond difference may be negative, and the seconds make up for it: from 1 s
    // 900,000,000 ns to 2 s 100,000,000 ns gives 1 - 0.8 = 0.2 s.
    return static_cast<double> (end.tv_sec - start.tv_sec) + 1.0e-9 * static_cast<double> (end.tv_nsec - start.tv_nsec);
}

double nsPerFrame (const Product& product, const Product::Load& load)
{
    // Opening the host, making the noise and playing its first second all happen before the clock
    // starts, so set-up costs stay out of the figure.
    const auto host = product.open (load.settings, { .blockSize = load.preparedBlock });
    auto audio = noise (-18.0, samplesIn (2.0));
    juce::MidiBuffer midi;

    host->play (slice (audio, 0, samplesIn (1.0)), {}, load.fedBlock); // Ramps settle, detectors charge.

    const auto seconds = cpuSecondsFor (
        [&]
        {
            // Whole blocks only, so that each timed call has the size that the load asks for.
            for (int start = 0; start + load.fedBlock <= audio.getNumSamples(); start += load.fedBlock)
            {
                Audio block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start, load.fedBlock);
                host->base().processBlock (block, midi);
            }
        });

    // At 48 kHz the two seconds are 96,000 frames. If they take 0.02 s of CPU time, this gives 208
    // ns a frame, the 1 % of a core that the heading mentions.
    return 1.0e9 * seconds / audio.getNumSamples();
}

// The host is a local that lives until the return value has been worked out, so the second reading
// still includes it.
double heapMb (const Product& product)
{
    const auto before = heapBytesInUse();
    const auto host = product.open();
    return (heapBytesInUse() - before) / (1024.0 * 1024.0);
}

// For a later instance, another is opened untimed and kept alive throughout, so anything that
// instances share exists already. The new host is assigned to a variable outside the timed
// closure, which keeps its destruction out of the figure.
double instanceMs (const Product& product, bool isFirst)
{
    const auto earlier = isFirst ? nullptr : product.open();
    std::unique_ptr<Host> host;
    return 1000.0 * cpuSecondsFor ([&] { host = product.open(); });
}

/** A folder of user presets such as one fills over years, each the product's own state. Filled once. */
void fillPresetFolder (const Product& product)
{
    const auto host = product.open();
    auto& presets = host->base().presets;

    // A full folder ends the function here, so repetitions after the first, and the other list
    // measurements, do not write the files again.
    if (presets.userFolder.getNumberOfChildFiles (juce::File::findFiles) >= numUserPresets)
        return;

    // One preset goes through the real save, and its text is then copied to "Preset 1" up to
    // "Preset 4999", which makes 5000 files without 4999 more saves.
    presets.saveUserPreset ("Preset 0");
    const auto text = presets.userFolder.getChildFile ("Preset 0.xml").loadFileAsString();

    for (int i = 1; i < numUserPresets; ++i)
        if (! presets.userFolder.getChildFile ("Preset " + juce::String (i) + ".xml").replaceWithText (text))
            throw std::runtime_error ("The folder of user presets could not be filled");
}

enum class Listing
{
    first,         // In the only instance.
    laterInstance, // In a new one, beside another that has listed them.
    again          // In one that has listed them before.
};

/** What opening the preset menu, or stepping, costs. */
double presetListMs (const Product& product, Listing listing)
{
    // The host that fills the folder is closed on return, before the instances below open, so that
    // Listing::first does measure the only one.
    fillPresetFolder (product);
    std::unique_ptr<Host> earlier;

    if (listing == Listing::laterInstance)
    {
        earlier = product.open();
        earlier->base().presets.getVisiblePresets();
    }

    const auto host = product.open();
    const auto& presets = host->base().presets;

    if (listing == Listing::again)
        presets.getVisiblePresets();

    return 1000.0 * cpuSecondsFor ([&] { presets.getVisiblePresets(); });
}

/** What the instances of a plug-in keep of a listing for as long as any of them lives. */
double presetListHeapKb (const Product& product)
{
    fillPresetFolder (product);
    // The instance is opened before the first reading, so its own memory is not counted. What
    // getVisiblePresets returns is dropped at the end of its statement, which leaves just what is
    // kept.
    const auto host = product.open();
    const auto before = heapBytesInUse();
    host->base().presets.getVisiblePresets();
    return (heapBytesInUse() - before) / 1024.0;
}

/** A tick, and painting what it asked to have repainted, as a window would. */
double editorFrameMs (const Product& product, const Product::View& view)
{
    constexpr int numFrames = 30;
    const auto perFrame = samplesIn (1.0 / tsq::EditorBase::ticksPerSecond);
    const auto signal = music (numFrames * perFrame);

    const auto host = product.open (view.settings);
    const auto editor = openEditor (*host);

    if (view.arrange != nullptr)
        view.arrange (*host, *editor);

    // One untimed pass over the same signal, then a full picture, come before the watcher exists.
    // The first timed frame therefore pays for its own changes and not for the window's first
    // painting.
    playWhileTicking (*host, *editor, signal);
    auto window = pictureOf (*editor).convertedToFormat (juce::Image::ARGB);
    RepaintWatcher repaints (*editor);
    double seconds = 0.0;

    for (int frame = 0; frame < numFrames; ++frame)
    {
        host->play (slice (signal, frame * perFrame, perFrame));

        seconds += cpuSecondsFor (
            [&]
            {
                editor->timerCallback();

                // reduceClipRegion is false when the region is empty, so a tick that asked for no
                // repaint costs no painting.
                if (juce::Graphics g (window); g.reduceClipRegion (repaints.take()))
                    editor->paintEntireComponent (g, false);
            });
    }

    return 1000.0 * seconds / numFrames;
}

void add (const juce::String& name, const char* unit, double budget, std::function<double()> measure)
{
    // Captured by value, since the benchmark runs long after add has returned and its parameters
    // are gone.
    const auto run = [=] (benchmark::State& state)
    {
        for ([[maybe_unused]] auto _ : state)
            state.counters["figure"] = measure();

        state.counters["budget"] = budget;
        state.SetLabel (unit);
    };

    // One iteration, or the library would choose its own count and call measure many times. The
    // repetitions supply the figures from which the reporter takes the best.
    benchmark::RegisterBenchmark (name.toRawUTF8(), run)->Iterations (1)->Repetitions (repetitions);
}

/** One line for each measurement: the best of its repetitions, beside its budget. */
class BestOfReporter : public benchmark::BenchmarkReporter
{
    bool ReportContext (const Context&) override
    {
        std::printf ("Stereo, 48 kHz, noise at -18 dBFS, best of %d. 208 ns a frame is 1 %% of a core.\n\n",
                     repetitions);
        std::printf ("%-64s %9s %9s\n", "", "measured", "budget");
        // Returning false here would make the library skip the benchmarks.
        return true;
    }

    void ReportRuns (const std::vector<Run>& runs) override
    {
        // With repetitions the library also reports aggregates such as the mean. They are passed
        // over, or each measurement would print more than one line.
        if (runs.empty() || runs.front().run_type != Run::RT_Iteration)
            return;

        const auto figureOf = [] (const Run& run) { return run.counters.at ("figure").value; };
        const auto& best = *std::ranges::min_element (runs, {}, figureOf);
        const auto budget = best.counters.at ("budget").value;
        const auto budgetText = budget == noBudget ? juce::String() : juce::String (budget, 1);

        // The comparison is strict and uses the best run: 9.1 and 7.9 ms against a budget of 8.0
        // print 7.9, unmarked.
        std::printf ("%-64s %9.1f %9s  %s%s\n", best.run_name.function_name.c_str(), figureOf (best),
                     budgetText.toRawUTF8(), best.report_label.c_str(), figureOf (best) > budget ? "   OVER" : "");
    }
};
} // namespace

int main (int argc, char** argv)
{
    const Sandbox sandbox;
    benchmark::Initialize (&argc, argv);

    for (const auto& product : products())
    {
        const auto prefix = product.name + ": ";

        // The closures hold references to product and load, which must stay alive until the
        // benchmarks have run, well after these loops end.
        for (const auto& load : product.loads)
            add (prefix + load.name, "ns a frame", load.budgetNs, [&] { return nsPerFrame (product, load); });

        add (prefix + "latency", "samples", noBudget, [&] { return product.open()->base().getLatencySamples(); });
        add (prefix + "heap", "MB", product.heapBudgetMb, [&] { return heapMb (product); });
        add (prefix + "first instance", "ms", product.firstInstanceBudgetMs,
             [&] { return instanceMs (product, true); });
        add (prefix + "later instance", "ms", product.laterInstanceBudgetMs,
             [&] { return instanceMs (product, false); });

        const auto presetList = prefix + "list of " + juce::String (numUserPresets) + " user presets, ";
        add (presetList + "first", "ms", noBudget, [&] { return presetListMs (product, Listing::first); });
        add (presetList + "in a later instance", "ms", presetListBudgetMs,
             [&] { return presetListMs (product, Listing::laterInstance); });
        add (presetList + "again", "ms", presetListBudgetMs, [&] { return presetListMs (product, Listing::again); });
        add (presetList + "heap held", "kB", presetListHeapBudgetKb, [&] { return presetListHeapKb (product); });

        for (const auto& view : product.views)
            add (prefix + "editor frame, " + view.name, "ms", editorFrameBudgetMs,
                 [&] { return editorFrameMs (product, view); });
    }

    BestOfReporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);
    benchmark::Shutdown();
}
