#include "viewer/core/viewerflags.h"

namespace tovel {

ViewerFlags &viewerFlags()
{
    static ViewerFlags flags;
    return flags;
}

} // namespace tovel
