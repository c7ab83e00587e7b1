#pragma once

// The window's own kinds of control: the picture, the transparent drawing
// surface over it that shows the last run's paths, and the target.

#include "scene_painter.h"

#include <QImage>
#include <QLabel>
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
// of the last run handed to it; it paints nothing else.
class PathView : public QWidget
{
    Q_OBJECT
public:
    explicit PathView(QWidget *parent = nullptr);

    // Keeps the run's paths for painting; call repaint() to show them.
    void setPaths(const BeamRun &run);
    const BeamPolylines &paths() const { return m_paths; }
    bool hasPaths() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    BeamPolylines m_paths;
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

// A label on its palette's window colour, which it paints itself.
//
// The target and this label lie over the picture and its paths. Were either
// marked opaque (as autoFillBackground marks a label), Qt would cut it out
// of the picture's repaint, and the picture's clip would become a region of
// many rectangles, which the raster engine draws span by span, spread over
// worker threads, instead of copying one block: on every run, several times
// slower and with stalls of milliseconds. So both paint their own
// background and leave the picture's clip a rectangle.
class FilledLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace quorastel
