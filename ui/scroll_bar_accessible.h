#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace quorastel {

class ScrollBar;

// A ScrollBar as assistive technology sees it: a slider (it sets a value of
// the simulation, it scrolls nothing), whose value is the number its value
// label shows (2.011 for the field slider's position 2011, picture row 492
// for the target slider's 500) and whose value in words is its tooltip's
// ("B = 2,011"). A screen reader that sets a number sets the nearest
// position.
class ScrollBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit ScrollBarAccessible(ScrollBar *bar);

    // Makes assistive technology ask this class about every ScrollBar.
    static void install();

    QString text(QAccessible::Text kind) const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    ScrollBar *bar() const;
};

} // namespace quorastel
