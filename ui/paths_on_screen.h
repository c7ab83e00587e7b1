#pragma once

// The fast way of a run's paths to the screen: only the pixels that changed
// are written into the window's backing store and shown, instead of Qt
// repainting every widget under them in the rectangles round the changes,
// which are fifty times as many pixels when the paths fan out.
//
// It is exact because each pixel it writes gets the value that Qt's paint
// would give it, taken from the same sources: where a path lies, the path's
// own opaque pixel, which PaintPaths draws over whatever lies under it;
// elsewhere, what the widgets under the paths paint there, which it keeps in
// an image that Qt renders with the window's own painting, the paths left
// out, in the backing store's format and density. A widget that changes
// what it shows repaints through Qt, which paints the view over it too, and
// the view's paint tells that the image is stale there (underChanged);
// before a run the view lets Qt paint what is pending, so that the image
// is rendered anew from what the widgets show now. Every pixel of the
// region it opens in the backing store is written, as Qt's own painting
// must (a backing store with an alpha channel clears that region first).
//
// It writes only at a whole scale factor, where a picture pixel covers a
// square of whole device pixels, only into a backing store of 32-bit pixels
// (where an opaque pixel has one form), and only where the view is the
// topmost widget; otherwise show() declines and Qt repaints as ever.

#include "view/path_layer.h"

#include <QImage>
#include <QRect>
#include <QRegion>

#include <vector>

class QWidget;

namespace quorastel {

class PathsOnScreen
{
public:
    // Writes the pixels that the last show() of `layer` changed into the
    // backing store of the window of `view`, the widget that shows `layer`
    // pixel for pixel from its top-left corner, and shows them. Returns
    // false, having shown nothing, where it cannot: then Qt must repaint
    // layer.changedParts().
    bool show(QWidget &view, const PathLayer &layer);

    // Qt painted `region` of the view anew: what lies under the paths there
    // may have changed.
    void underChanged(const QRegion &region);

    // While it renders what lies under the paths, the view must paint no
    // paths.
    bool rendersUnder() const { return m_rendering; }

private:
    // The image of what lies under the paths, up to date in `shown`, the
    // part of the view that the window has; false if there is not memory
    // enough for it.
    bool renderUnder(QWidget &view, const QRect &shown, QImage::Format format, int scale);

    QImage m_under;       // the view's area without paths, at `scale` device pixels a pixel
    QRegion m_underValid; // where it is up to date, in the view's coordinates
    bool m_rendering = false;
    std::vector<PixelRun> m_runs;
    std::vector<QRect> m_rects;
};

} // namespace quorastel
