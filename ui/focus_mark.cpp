#include "ui/focus_mark.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace quorastel {

FocusMark::FocusMark(QWidget *window, QWidget *home)
    : QWidget(home)
    , m_window(window)
{
    setObjectName(QStringLiteral("focusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { follow(now); });
}

QWidget *FocusMark::markedControl() const
{
    return isVisible() ? m_control.data() : nullptr;
}

void FocusMark::follow(QWidget *control)
{
    // A control in another window, or one without a parent to hold the mark beside it, counts as
    // no focus.
    if (control && (control->window() != m_window || !control->parentWidget()))
        control = nullptr;
    if (m_control)
        m_control->removeEventFilter(this);
    m_control = control;
    if (!control) {
        hide();
        return;
    }
    control->installEventFilter(this);
    // Geometry is relative to the parent, so this precedes place(). Changing the parent also hides
    // a widget, hence the show() at the end.
    if (parentWidget() != control->parentWidget())
        setParent(control->parentWidget());
    place();
    raise();
    show();
}

void FocusMark::place()
{
    constexpr int kReach = kGap + kWidth;
    setGeometry(m_control->geometry().adjusted(-kReach, -kReach, kReach, kReach));
}

bool FocusMark::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_control) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            place();
            break;
        case QEvent::Hide:
            hide();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusMark::paintEvent(QPaintEvent *)
{
    // Four bands of whole pixels, sharp at any scale.
    const QRect outer = rect();
    QPainter painter(this);
    // Clipping away the inside leaves the gap and the control unpainted, although the mark lies on
    // top.
    painter.setClipRegion(
        QRegion(outer).subtracted(outer.adjusted(kWidth, kWidth, -kWidth, -kWidth)));
    painter.fillRect(outer, Qt::white);
}

} // namespace quorastel
