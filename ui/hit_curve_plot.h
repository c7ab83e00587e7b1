#pragma once

// The hit curve's plot "Treffer über B" as a control of the window: it
// paints the plot that view/hit_curve_plot.h describes, in the words of texts/,
// with its widest band's edges in numbers and, while the mouse is over it or
// pressed in it, the value under the pointer; and it tells where the mouse
// (or a finger) presses and drags in it, which the window turns into a
// field slider position.

#include "sim/beam_hits.h"
#include "sim/hit_curve.h"

#include <QPixmap>
#include <QWidget>

#include <optional>
#include <vector>

namespace quorastel {

class HitCurvePlot : public QWidget
{
    Q_OBJECT
public:
    explicit HitCurvePlot(QWidget *parent = nullptr);

    // The hits at every field slider position, for the settings on show,
    // and which of them came after a loop (as long as `curve`, or empty).
    void setCurve(std::vector<HitMask> curve, std::vector<HitMask> loops = {});
    // The settings have changed: the curve on show is no longer theirs and
    // shows as pending until the next setCurve().
    void setPending();
    // The marker at field slider position `position`.
    void setMarker(int position);

    const std::vector<HitMask> &curve() const { return m_curve; }
    const std::vector<HitMask> &loops() const { return m_loops; }
    // What the caption's row says now: the value under the pointer while it
    // is over the plot, else the caption and the widest band's edges.
    QString captionRowText() const;
    bool isPending() const { return m_pending; }
    int marker() const { return m_marker; }

signals:
    // The left button went down, or moved while down, `x` pixels from the
    // plot's left edge.
    void mouseDown(int x);
    void mouseMove(int x);

protected:
    void changeEvent(QEvent *event) override; // a new language: new words
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void paintPlot();       // into m_plot, all but the marker and the caption's row
    void paintCaptionRow(); // the caption and the band, or the pointer's value
    bool showsPointerValue() const;
    void point(int x); // the pointer is over column x of the plot
    void stopPointing();

    std::vector<HitMask> m_curve;
    std::vector<HitMask> m_loops;
    std::optional<FieldBand> m_widestBand; // of m_curve and m_loops
    std::optional<int> m_pointer; // the position under the pointer, while it is over the plot
    bool m_pending = true;        // until the first curve comes
    int m_marker = 0;
    QPixmap m_plot; // made anew only when the curve changes, not for the marker
};

} // namespace quorastel
