#pragma once

#include <QPushButton>

namespace quorastel {

// A push button that Return and Enter press as Space does, when it has the
// keyboard focus. (QPushButton takes Return only as a dialog's default
// button, and this window is no dialog.)
class PushButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace quorastel
