#pragma once

// PaintBox4: the five electrons' times of flight in the window, a row for
// each (design::kFlightTimeRow): its number, its path's colour, and once it
// has stopped how and after how long, "Target: 4,67".

#include <QColor>
#include <QString>
#include <QWidget>

#include <array>

namespace quorastel {

class FlightTimesView : public QWidget
{
    Q_OBJECT
public:
    struct Row
    {
        QColor colour;
        QString text; // empty while the electron flies
        friend bool operator==(const Row &, const Row &) = default;
    };
    using Rows = std::array<Row, 5>;

    explicit FlightTimesView(QWidget *parent = nullptr);

    // Repaints only where they change.
    void setRows(const Rows &rows);
    const Rows &rows() const { return m_rows; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Rows m_rows;
};

} // namespace quorastel
