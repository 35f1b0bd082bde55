#pragma once

namespace tovel {

// What the program remembers about its three viewer windows (the articles,
// the worked examples and the manual) for the run; all false at start. A
// minimised flag is cleared when its viewer is next opened; the others, once
// set, stay set.
struct ViewerFlags
{
    bool articlesMinimised = false;
    bool articlesMaximisedOnce = false;
    bool articlesLoaded = false;
    bool examplesMinimised = false;
    bool examplesLoaded = false;
    bool manualMinimised = false;
    bool manualLoaded = false;
};

ViewerFlags &viewerFlags();

} // namespace tovel
