#pragma once

// The window's own kinds of control: the picture, the transparent drawing
// surface over it that shows the last run's paths, the target and the
// dispersion read-out. Each paints its part of the scene with the scene's
// own painters.

#include "scene/scene_painter.h"
#include "scene/speed_legend.h"
#include "ui/paths_on_screen.h"
#include "view/motion_raster.h"

#include <QImage>
#include <QLabel>
#include <QRegion>
#include <QWidget>

namespace quorastel {

// Shows an image unscaled from its top-left corner. An opaque image is
// painted without a background under it.
class PictureView : public QWidget
{
    Q_OBJECT
public:
    explicit PictureView(QWidget *parent = nullptr);

    void setImage(QImage image);
    const QImage &image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
};

// A transparent surface that lets mouse events through and shows the paths
// of the last run handed to it; it paints nothing else. It lies exactly over
// the picture, and shows the paths' layer (view/path_layer.h) over it, pixel
// for pixel: on a denser screen each path pixel covers the device pixels of
// its picture pixel.
class PathView : public QWidget
{
    Q_OBJECT
public:
    // A surface of the picture's `size`.
    explicit PathView(QSize size, QWidget *parent = nullptr);

    // Shows the run's paths in place of the last ones on the screen at
    // once, having Qt paint first what is pending: only the pixels that
    // changed, where that can be done exactly (PathsOnScreen), otherwise by
    // repainting what changed: where only the old paths or only the new
    // ones lie, in a few rectangles (PathLayer::changedParts).
    void showPaths(const BeamRun &run);
    // The beam in motion of `run` from now on, which must stay as it is
    // until the next run: showFrame() shows its frames, each on the screen
    // at once in place of what shows, as showPaths() shows a run's paths.
    void followMotion(const BeamRun &run);
    void showFrame(const MotionFrame &frame);
    // Each particle in its colour by speed, or all in the design's blue,
    // from the next showPaths() on.
    void setColoursBySpeed(bool bySpeed);
    // The last run's whole paths, still or in motion.
    const BeamPolylines &paths() const
    {
        return m_inMotion ? m_motion.polylines() : m_raster.polylines();
    }
    bool hasPaths() const;
    const PathLayer &layer() const { return m_layer; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void takePaths(const BeamRun &run); // the run's pixels into the layer
    void showChanges();                 // what the layer's last show changed, on the screen
    QRegion changedRegion() const;      // what the last run changed, for repaint()

    BeamRaster m_raster;
    MotionRaster m_motion;
    bool m_inMotion = false; // the layer shows the beam in motion's frames
    PathLayer m_layer;
    PixelRect m_changed; // round all that the last run changed
    PathsOnScreen m_screen;
};

// The target: a filled rectangle with a black outline.
class TargetShape : public QWidget
{
    Q_OBJECT
public:
    explicit TargetShape(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The dispersion read-out: a label that draws itself, text, background and
// size, with the read-out's own painter, as the exported picture does.
//
// The target and this label lie over the picture, under its paths. Were
// either marked opaque (as autoFillBackground marks a label), Qt would cut
// it out of the picture's repaint, and the picture's clip would become a
// region of many rectangles: more blocks to copy at a whole scale factor,
// and at a fractional one, where the picture is painted under Qt's clip,
// drawn span by span, spread over worker threads, instead of copying one
// block: on every run, several times slower and with stalls of
// milliseconds. So both paint their own background.
// The legend of the paths' colours by speed: it paints itself with the
// scene's painter, as the exported picture does, and sizes itself to its
// words from its top-left corner.
class SpeedLegendView : public QWidget
{
    Q_OBJECT
public:
    explicit SpeedLegendView(QWidget *parent = nullptr);

    void setWords(const SpeedLegendWords &words);
    const SpeedLegendWords &words() const { return m_words; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SpeedLegendWords m_words;
};

class ReadOutLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ReadOutLabel(const QString &text, QWidget *parent = nullptr);

    // Exactly its text's read-out, so that adjustSize() fits it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // ReadOutSize(text()), measured once for each text: the label is
    // repainted whenever a path crosses it.
    QSize textSize() const;
    mutable QString m_measuredText;
    mutable QSize m_textSize;
};

} // namespace quorastel
