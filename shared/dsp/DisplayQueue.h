#pragma once

#include <array>
#include <juce_core/juce_core.h>

namespace tsq
{
/** Carries items from the audio thread to one reader, without locks. It holds one fewer than its capacity, and while
    it is full, as it is when no editor is open, new items are dropped. */
template <typename Item, int capacity>
class DisplayQueue
{
public:
    /** On the audio thread. Claims room for up to this many items, and returns for how many it found it. */
    int reserve (int numWanted) noexcept
    {
        int numToEnd = 0, wrappedStart = 0, numWrapped = 0;
        fifo.prepareToWrite (numWanted, reservedStart, numToEnd, wrappedStart, numWrapped);
        return numToEnd + numWrapped;
    }

    Item& reserved (int index) noexcept { return items[(reservedStart + index) % capacity]; }

    /** Lets the reader see this many of the reserved items. */
    void publish (int numItems) noexcept { fifo.finishedWrite (numItems); }

    void push (const Item& item) noexcept
    {
        fifo.write (1).forEach ([&] (int index) { items[index] = item; });
    }

    /** On the reader's thread: hands over every waiting item, oldest first, and returns their number. */
    template <typename Take>
    int drain (Take take)
    {
        const auto numReady = fifo.getNumReady();
        fifo.read (numReady).forEach ([&] (int index) { take (items[index]); });
        return numReady;
    }

private:
    juce::AbstractFifo fifo { capacity };
    std::array<Item, capacity> items {};
    int reservedStart = 0;
};
} // namespace tsq
