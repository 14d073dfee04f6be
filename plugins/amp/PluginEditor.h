#pragma once

#include "plugins/amp/PluginProcessor.h"
#include "plugins/amp/ui/AmpPage.h"
#include "plugins/amp/ui/RackPage.h"
#include "plugins/amp/ui/Segments.h"
#include "shared/ui/EditorBase.h"

/** The amplifier's window: two pages, the selector between them, and a theme for each instrument. */
class KyrrelAudioProcessorEditor : public tsq::EditorBase
{
public:
    static constexpr int ampView = 0, rackView = 1;

    explicit KyrrelAudioProcessorEditor (KyrrelAudioProcessor& p);

    /** Turns to a page, which the processor remembers for the next editor. */
    void setView (int page);

    /** Follows the processor. Takes no lock but the cabinet's, and that only to copy, so that it never waits while a
        host saves or restores. */
    void tick() override;

private:
    void followInstrument();

    KyrrelAudioProcessor& ampProcessor;
    std::optional<bool> hasBassTheme;

    amp::Segments viewTabs { 16.0f };
    amp::AmpPage ampPage { *this, ampProcessor };
    amp::RackPage rackPage { *this, ampProcessor };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KyrrelAudioProcessorEditor)
};
