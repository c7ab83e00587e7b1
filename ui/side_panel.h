#pragma once

// The side panel, Panel4 of the window's design: right of the slider panel,
// what a lesson shows beside the picture, each in a section of its own
// (design::SidePanelSection) one below the other. A section shows while its
// view is on; the panel shows while any section does, and scrolls where
// the sections need more than its height.

#include "view/window_design.h"

#include <QFrame>

#include <array>

class QVBoxLayout;

namespace quorastel {

class SidePanel : public QFrame
{
    Q_OBJECT
public:
    // Panel4 on `form`, as designed, hidden, without sections.
    explicit SidePanel(QWidget *form);

    // `content` is `section` from now on, in its place among the others,
    // hidden until showSection(); the panel owns it.
    void setSection(design::SidePanelSection section, QWidget *content);
    QWidget *section(design::SidePanelSection section) const;

    // Shows or hides a section that has been set; the panel follows.
    void showSection(design::SidePanelSection section, bool shown);
    bool isSectionShown(design::SidePanelSection section) const;

signals:
    // The panel has come or gone with its sections.
    void shownChanged(bool shown);

private:
    void follow(); // the panel shows while a section does

    QVBoxLayout *m_column;
    std::array<QWidget *, design::kSidePanelSections> m_sections{};
};

} // namespace quorastel
