#pragma once

#include "tests/support/User.h"

namespace test
{
/** One row of the table that the suite-wide tests, the benchmark and the picture tool run over. */
struct Product
{
    /** A preset, if one is named, and then values on top of it. */
    struct Settings
    {
        juce::String preset;
        Values values;
    };

    struct Load
    {
        juce::String name;
        Settings settings;
        double budgetNs = 0.0; // Per stereo frame.
        int preparedBlock = 128, fedBlock = 128;
    };

    struct View
    {
        juce::String name;
        Settings settings;
        std::function<void (Host&, tsq::EditorBase&)> arrange; // Turns to a page, selects a band, loads a file.
    };

    juce::String name;
    std::function<std::unique_ptr<TessaroProcessor>()> create;

    int numParameters = 0;
    int numPresets = 0; // Without "Init".
    bool hasSidechain = false;
    bool allowsMonoToStereo = false;
    bool isProbe = false; // Stands for the framework alone, and is not shipped.

    /** Every stage at work, the external key in use, and sound coming out for noise at -18 dBFS in input and key. */
    Settings busy;

    /** Settings with which the host's tempo is heard within a second, if there are any. */
    std::optional<Settings> tempoSynced;

    std::vector<Load> loads;
    double heapBudgetMb = 2.0;
    double firstInstanceBudgetMs = 20.0, laterInstanceBudgetMs = 20.0;

    /** Every theme and page. The first is the README's picture. */
    std::vector<View> views;

    /** A prepared instance that starts with these settings. */
    std::unique_ptr<Host> open (const Settings& settings = {}, const Setup& setup = {}) const;
};

/** All rows, by name. */
const std::vector<Product>& products();

/** A constant of this type in tests/products/ enters its row into the table. */
struct ProductRow
{
    explicit ProductRow (Product product);
};
} // namespace test
