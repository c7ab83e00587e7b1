#include "ui/scroll_bar_accessible.h"

#include "ui/scroll_bar.h"

#include <cmath>
#include <mutex>

namespace quorastel {

namespace {

QAccessibleInterface *ForScrollBar(const QString &, QObject *object)
{
    auto *bar = qobject_cast<ScrollBar *>(object);
    // Null leaves other objects to the remaining factories.
    return bar ? new ScrollBarAccessible(bar) : nullptr;
}

} // namespace

ScrollBarAccessible::ScrollBarAccessible(ScrollBar *bar)
    : QAccessibleWidget(bar, QAccessible::Slider)
{}

void ScrollBarAccessible::install()
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(ForScrollBar); });
}

ScrollBar *ScrollBarAccessible::bar() const
{
    return static_cast<ScrollBar *>(widget());
}

QString ScrollBarAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return bar()->valueText();
    return QAccessibleWidget::text(kind);
}

void *ScrollBarAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast shifts the pointer to the second base, which a caller holding a void * could not
    // do.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant ScrollBarAccessible::currentValue() const
{
    return bar()->shownNumber(bar()->value());
}

void ScrollBarAccessible::setCurrentValue(const QVariant &value)
{
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    // NaN would slip through positionOf()'s clamp into an undefined conversion to int.
    if (isNumber && std::isfinite(number))
        bar()->setValue(bar()->positionOf(number));
}

QVariant ScrollBarAccessible::maximumValue() const
{
    return bar()->shownNumber(bar()->maximum());
}

QVariant ScrollBarAccessible::minimumValue() const
{
    return bar()->shownNumber(bar()->minimum());
}

QVariant ScrollBarAccessible::minimumStepSize() const
{
    // The difference cancels the offset: with offset -8 and divisor 1, a step of 1 gives -7 - (-8)
    // = 1.
    return bar()->shownNumber(bar()->singleStep()) - bar()->shownNumber(0);
}

} // namespace quorastel
