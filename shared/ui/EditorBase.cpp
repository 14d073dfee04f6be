#include "shared/ui/EditorBase.h"

namespace tsq
{
namespace
{
constexpr auto brandMark = "Zelm";

/** The largest scale at which an editor leaves room for the host's window around it. */
float largestScaleOnScreen (int baseW, int baseH)
{
    const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();

    if (display == nullptr)
        return TessaroProcessor::maxZoom;

#if JUCE_MAJOR_VERSION >= 9
    const auto area = display->userBounds.toFloat();
#else
    const auto area = display->userArea.toFloat();
#endif

    return std::min (0.98f * area.getWidth() / static_cast<float> (baseW),
                     0.9f * area.getHeight() / static_cast<float> (baseH));
}
} // namespace

EditorBase::EditorBase (TessaroProcessor& p, const juce::String& productTitle, int baseWidth, int baseHeight)
    : AudioProcessorEditor (p),
      proc (p),
      apvts (p.apvts),
      title (productTitle),
      baseW (baseWidth),
      baseH (baseHeight)
{
    setOpaque (true);
    setLookAndFeel (&look);
    addAndMakeVisible (canvas);
    place (header, { baseW, HeaderBar::height });
    tooltipWindow.setOpaque (false); // Its corners are round, and the editor shows through them.

    header.onZoomChosen = [this] (float scale)
    {
        zoomTo (scale);
        TessaroProcessor::savePreferredZoom (proc.uiZoom);
    };
}

EditorBase::~EditorBase()
{
    stopTimer();
    look.dismissMenus(); // Before the look goes, which they paint with.
    setLookAndFeel (nullptr);

    // The editor that supplied these is gone, and a host may yet move a knob in answer to the end of its gesture.
    for (auto& owned : knobs)
    {
        owned->textFn = nullptr;
        owned->onChange = nullptr;
    }
}

void EditorBase::finishSetup()
{
    setResizable (true, true);
    getConstrainer()->setFixedAspectRatio (static_cast<double> (baseW) / baseH);
    setResizeLimits (baseW * 6 / 10, baseH * 6 / 10, 2 * baseW, 2 * baseH);

    place (header.note, header.noteBounds()); // Last, above all that the plug-in has placed.

    ready = true; // Only now, or the size that the limits forced would have replaced the stored zoom.
    zoomTo (proc.uiZoom);

    startTimerHz (ticksPerSecond);
    timerCallback();
}

void EditorBase::zoomTo (float scale)
{
    scale = juce::jlimit (TessaroProcessor::minZoom, TessaroProcessor::maxZoom,
                          std::min (scale, largestScaleOnScreen (baseW, baseH)));

    setSize (juce::roundToInt (static_cast<float> (baseW) * scale),
             juce::roundToInt (static_cast<float> (baseH) * scale));
    resized(); // Even at an unchanged size: a restore may have left another zoom in the processor.
}

void EditorBase::resized()
{
    if (! ready)
        return;

    const auto scale = static_cast<float> (getWidth()) / static_cast<float> (baseW);
    canvas.setTransform (juce::AffineTransform::scale (scale));
    canvas.setBounds (0, 0, baseW, baseH);

    // The tooltip window is the editor's child, above everything on the canvas, and is scaled as the canvas is. A tip
    // placed at the old scale would stand in the wrong place.
    tooltipWindow.hideTip();
    tooltipWindow.setTransform (canvas.getTransform());
    look.canvasScale = scale;
    proc.uiZoom = scale;
}

void EditorBase::timerCallback()
{
    header.refresh();
    tick();
}

void EditorBase::applyTheme (const Theme& theme)
{
    look.setTheme (theme);
    sendLookAndFeelChange(); // Repaints everything, and makes the knobs restyle themselves.
}

void EditorBase::place (juce::Component& component, juce::Rectangle<int> bounds)
{
    canvas.addAndMakeVisible (component);
    component.setBounds (bounds);
}

Knob* EditorBase::knob (const juce::String& paramID, const juce::String& name, juce::Rectangle<int> bounds,
                        const juce::String& tooltip)
{
    place (*knobs.emplace_back (std::make_unique<Knob> (apvts, paramID, name, tooltip)), bounds);
    return knobs.back().get();
}

Toggle* EditorBase::toggle (const juce::String& paramID, const juce::String& name, juce::Rectangle<int> bounds,
                            const juce::String& tooltip)
{
    place (*toggles.emplace_back (std::make_unique<Toggle> (apvts, paramID, name, tooltip)), bounds);
    return toggles.back().get();
}

void EditorBase::paint (juce::Graphics& g) { g.fillAll (look.theme.bgBottom); }

void EditorBase::Canvas::paint (juce::Graphics& g)
{
    const auto& theme = owner.look.theme;
    g.setGradientFill (
        juce::ColourGradient::vertical (theme.bgTop, 0.0f, theme.bgBottom, static_cast<float> (getHeight())));
    g.fillAll();

    owner.paintTitle (g);
    owner.paintCanvas (g);
}

void EditorBase::paintTitle (juce::Graphics& g) const
{
    const auto font = look.fonts->get (31.0f, true);
    const auto word = title.upToFirstOccurrenceOf (brandMark, false, false);
    const auto width = textWidth (font, word);

    g.setFont (font);
    g.setColour (look.theme.text);
    g.drawText (word, 22, 10, static_cast<int> (width) + 6, 36, juce::Justification::centredLeft, false);
    g.setColour (look.theme.accent);
    g.drawText (brandMark, juce::roundToInt (width) + 23, 10, 50, 36, juce::Justification::centredLeft, false);
}

void EditorBase::drawPanel (juce::Graphics& g, juce::Rectangle<int> bounds, const juce::String& panelTitle,
                            juce::Colour titleColour) const
{
    g.setColour (look.theme.panel);
    g.fillRoundedRectangle (bounds.toFloat(), 8.0f);

    g.setColour (titleColour.isTransparent() ? look.theme.textDim : titleColour);
    g.setFont (look.fonts->get (17.0f, true));
    g.drawText (panelTitle, bounds.getX() + 14, bounds.getY() + 9, bounds.getWidth() - 28, 18,
                juce::Justification::centredLeft, false);
}
} // namespace tsq
