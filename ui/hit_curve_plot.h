#pragma once

// The hit curve's plot "Treffer über B" as a control of the window: it
// paints the plot that view/hit_curve_plot.h describes, in the words of texts/,
// and tells where the mouse (or a finger) presses and drags in it, which
// the window turns into a field slider position.

#include "sim/beam_hits.h"

#include <QPixmap>
#include <QWidget>

#include <vector>

namespace quorastel {

class HitCurvePlot : public QWidget
{
    Q_OBJECT
public:
    explicit HitCurvePlot(QWidget *parent = nullptr);

    // The hits at every field slider position, for the settings on show.
    void setCurve(std::vector<HitMask> curve);
    // The settings have changed: the curve on show is no longer theirs and
    // shows as pending until the next setCurve().
    void setPending();
    // The marker at field slider position `position`.
    void setMarker(int position);

    const std::vector<HitMask> &curve() const { return m_curve; }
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

private:
    void paintPlot(); // into m_plot, all but the marker

    std::vector<HitMask> m_curve;
    bool m_pending = true; // until the first curve comes
    int m_marker = 0;
    QPixmap m_plot; // made anew only when the curve changes, not for the marker
};

} // namespace quorastel
