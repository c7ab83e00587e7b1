#include "ui/screen_view.h"

#include "scene/qt_box.h"
#include "scene/qt_colour.h"
#include "view/controls.h"
#include "view/measuring_screen.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <optional>

namespace quorastel {

namespace {

std::optional<measuringscreen::ScreenMove> MoveOf(int key)
{
    using measuringscreen::ScreenMove;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        return ScreenMove::Back;
    case Qt::Key_Down:
    case Qt::Key_Right:
        return ScreenMove::Forward;
    case Qt::Key_PageUp:
        return ScreenMove::PageBack;
    case Qt::Key_PageDown:
        return ScreenMove::PageForward;
    case Qt::Key_Home:
        return ScreenMove::First;
    case Qt::Key_End:
        return ScreenMove::Last;
    default:
        return std::nullopt;
    }
}

} // namespace

ScreenView::ScreenView(QWidget *form)
    : QWidget(form)
{
    setObjectName(QStringLiteral("PaintBox5"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    hide();
}

void ScreenView::standOn(const Screen &screen, const ScreenCrossings &crossings)
{
    const bool turned = screen.orientation != m_screen.orientation;
    m_screen = screen;
    m_crossings = crossings;
    setGeometry(
        ToQRect(measuringscreen::GripBox(screen)).translated(kPictureOffset, kPictureOffset));
    if (turned || cursor().shape() == Qt::ArrowCursor)
        setCursor(screen.orientation == ScreenOrientation::Horizontal ? Qt::SplitVCursor
                                                                      : Qt::SplitHCursor);
    update();
    show();
}

void ScreenView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The fills are in picture coordinates; this widget lies at the grip.
    const design::Box grip = measuringscreen::GripBox(m_screen);
    painter.translate(-grip.left, -grip.top);
    for (const design::Fill &fill : measuringscreen::ScreenFills(m_screen, m_crossings))
        painter.fillRect(ToQRect(fill.box), ToQColor(fill.colour));
}

void ScreenView::keyPressEvent(QKeyEvent *event)
{
    const std::optional<measuringscreen::ScreenMove> move = MoveOf(event->key());
    if (!move || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    emit moveAsked(measuringscreen::Moved(m_screen, *move));
}

void ScreenView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    dragTo(event->position());
}

void ScreenView::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        dragTo(event->position());
}

void ScreenView::dragTo(const QPointF &position)
{
    const design::Box grip = measuringscreen::GripBox(m_screen);
    const int x = static_cast<int>(std::floor(position.x())) + grip.left;
    const int y = static_cast<int>(std::floor(position.y())) + grip.top;
    const Screen moved = measuringscreen::DraggedTo(m_screen, x, y);
    if (moved != m_screen)
        emit moveAsked(moved);
}

} // namespace quorastel
